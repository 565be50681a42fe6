// `FrmCao`: slot fill ("槽满率计算") over the `SlotFillForm`.
#pragma once
#include "tools/tool_window.h"

namespace veltrano {

class FrmCao : public ToolWindow {
 public:
  explicit FrmCao(ToolForms& tools, QWidget* parent = nullptr);
};

}  // namespace veltrano
