// `FrmSheet`: lamination slot sizing ("冲片设计") over the `LaminationForm`.
#pragma once
#include "tools/tool_window.h"

namespace veltrano {

class FrmSheet : public ToolWindow {
 public:
  explicit FrmSheet(ToolForms& tools, QWidget* parent = nullptr);
  QTabWidget* Tabs() const { return tabs_; }

 protected:
  KeyDecision Key(const Form& form, const std::string& control, char32_t ch) const override;

 private:
  QTabWidget* tabs_ = nullptr;
};

}  // namespace veltrano
