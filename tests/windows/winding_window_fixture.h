// The winding window over a reference motor on the offscreen platform, for the window tests.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>

#include "engine/forms/forms.h"
#include "reference_motor.h"
#include "scratch_design.h"
#include "windows/frm_you.h"
#include "windows/qt_host.h"

namespace veltrano::test {

// A scripted host that shows, hides and pages the winding window as the program's host does,
// and frees a discarded form as the program's host does: once control is back in the event
// loop (here: when the test delivers the deferred deletions).
class WindowHost : public FakeHost {
 public:
  FrmYou* window = nullptr;
  void ShowWindow(WindowId w) override {
    FakeHost::ShowWindow(w);
    if (window && w == WindowId::You) window->show();
  }
  void HideWindow(WindowId w) override {
    FakeHost::HideWindow(w);
    if (window && w == WindowId::You) window->hide();
  }
  void ShowPage(WindowId w, int page, const std::string& control, bool selectText) override {
    FakeHost::ShowPage(w, page, control, selectText);
    if (window && w == WindowId::You) window->ShowPageAndFocus(page, control, selectText);
  }
  void DisposeLater(std::unique_ptr<Form> form) override { DeleteFormLater(std::move(form)); }
};

inline void FreeDiscardedForms() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FrmYouTest : public ::testing::Test, protected ScratchDesignOn<WindowHost> {
 protected:
  // The two-value capacitor reference motor: its file gives the wire and the turns of both
  // windings.
  void SetUp() override {
    ASSERT_EQ(LoadReferenceMotor(ctx, "yl-4p-550w-cn"), "");
    window = std::make_unique<FrmYou>(ctx);
    host.window = window.get();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    host.window = nullptr;
    window.reset();
    FreeDiscardedForms();
  }
  template <class W>
  W* Find(const std::string& name) {
    W* w = window->findChild<W*>(QString::fromStdString(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  WindingInput& Form() { return *ctx.winding; }
  // Another reference motor through the wizard and the intake; the window shows its new form.
  void Load(const char* name) {
    ASSERT_EQ(LoadReferenceMotor(ctx, name), "");
    FreeDiscardedForms();
    window->show();
    ASSERT_EQ(window->BoundForm(), ctx.winding.get());
    host.events.clear();
    host.messages.clear();
  }
  void Click(const char* button) {
    QPushButton* b = Find<QPushButton>(button);
    window->Tabs()->setCurrentIndex(std::max(Form().Get(button).page, 0));
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Empties a box as the program would, then types into it.
  QLineEdit* TypeInto(const std::string& box, const QString& keys) {
    Form().SetText(box, "");
    QLineEdit* e = Find<QLineEdit>(box);
    window->Tabs()->setCurrentIndex(Form().Get(box).page);
    e->setFocus();
    QTest::keyClicks(e, keys);
    return e;
  }

  std::unique_ptr<FrmYou> window;
};

}  // namespace veltrano::test
