// `FrmDuan`: end-ring sizing ("端环设计") over the `EndRingForm`.
#pragma once
#include "tools/tool_window.h"

namespace veltrano {

class FrmDuan : public ToolWindow {
 public:
  explicit FrmDuan(ToolForms& tools, QWidget* parent = nullptr);
};

}  // namespace veltrano
