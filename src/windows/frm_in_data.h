// `FrmInData`: the three-page data-input wizard over the `DesignInput` form.
#pragma once
#include <QWidget>
#include <functional>

#include "model/context.h"
#include "windows/qt_host.h"

class QTabWidget;

namespace veltrano {

class FormBinding;
class FormFollower;

class FrmInData : public QWidget, public PageSwitching {
 public:
  // Creates the wizard's form when it does not exist yet (its load defaults run then). The
  // window follows the current form: one made afresh under it (a reload of a stored design)
  // is bound at the next show, and one freed under it is let go of.
  explicit FrmInData(DesignContext& ctx, QWidget* parent = nullptr);
  ~FrmInData() override;

  void ShowPageAndFocus(int page, const std::string& control, bool selectText) override;

  QTabWidget* Tabs() const { return tabs_; }
  // The binding of the current form, null while there is none.
  FormBinding* Binding() const;

  void setVisible(bool visible) override;

 private:
  void BuildPageRated(QWidget* page);
  void BuildPageMain(QWidget* page);
  void BuildPageSlots(QWidget* page);
  void SetFocusOrder();

  DesignContext& ctx_;
  QTabWidget* tabs_ = nullptr;
  FormFollower* follower_ = nullptr;  // the widgets bound to ctx.input
  bool placed_ = false;
};

}  // namespace veltrano
