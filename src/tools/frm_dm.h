// `FrmDm`: wire-size conversion ("线径换算") over the `WireSizeForm`.
#pragma once
#include "tools/tool_window.h"

namespace veltrano {

class FrmDm : public ToolWindow {
 public:
  explicit FrmDm(ToolForms& tools, QWidget* parent = nullptr);
};

}  // namespace veltrano
