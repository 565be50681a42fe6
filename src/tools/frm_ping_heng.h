// `FrmPingHeng`: permitted residual unbalance ("允许不平衡量计算") over the `UnbalanceForm`.
#pragma once
#include "tools/tool_window.h"

namespace veltrano {

class FrmPingHeng : public ToolWindow {
 public:
  explicit FrmPingHeng(ToolForms& tools, QWidget* parent = nullptr);
};

}  // namespace veltrano
