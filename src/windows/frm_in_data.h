// `FrmInData`: the three-page data-input wizard over the `DesignInput` form.
#pragma once
#include <QWidget>
#include <functional>

#include "model/context.h"
#include "windows/qt_host.h"

class QTabWidget;

namespace veltrano {

class FormBinding;

class FrmInData : public QWidget, public PageSwitching {
 public:
  // Creates the wizard's form when it does not exist yet (its load defaults run then).
  explicit FrmInData(DesignContext& ctx, QWidget* parent = nullptr);
  ~FrmInData() override;

  void ShowPageAndFocus(int page, const std::string& control, bool selectText) override;

  // "打开数据库(&O)": hides the wizard, then runs this (the data manager shows itself).
  std::function<void()> openDatabase;

  QTabWidget* Tabs() const { return tabs_; }
  FormBinding& Binding() { return *binding_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPageRated(QWidget* page);
  void BuildPageMain(QWidget* page);
  void BuildPageSlots(QWidget* page);
  void SetFocusOrder();

  DesignContext& ctx_;
  QTabWidget* tabs_ = nullptr;
  FormBinding* binding_ = nullptr;
  bool placed_ = false;
};

}  // namespace veltrano
