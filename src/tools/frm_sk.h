// `FrmSK`: skew width and harmonic strength ("斜槽设计与谐波强度计算") over the `SkewForm`.
#pragma once
#include "tools/tool_window.h"

namespace veltrano {

class FrmSK : public ToolWindow {
 public:
  explicit FrmSK(ToolForms& tools, QWidget* parent = nullptr);
};

}  // namespace veltrano
