// The tool windows on the offscreen platform: each mirrors its tool's form, passes typed keys
// through the box's filter, puts the focus where a check asks, and binds a fresh form after its
// form was discarded (the close box, or the tool closing itself).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>

#include "model/design_input.h"
#include "scratch_design.h"
#include "tools/core/end_ring.h"
#include "tools/core/lamination.h"
#include "tools/core/skew.h"
#include "tools/core/slot_fill.h"
#include "tools/core/unbalance.h"
#include "tools/core/wire_size.h"
#include "tools/core/tool_forms.h"
#include "tools/frm_cao.h"
#include "tools/frm_dm.h"
#include "tools/frm_duan.h"
#include "tools/frm_ping_heng.h"
#include "tools/frm_sheet.h"
#include "tools/frm_sk.h"
#include "windows/qt_host.h"

namespace veltrano {
namespace {

// A scripted host that shows, hides and focuses the tool windows as the program's host does,
// and frees a discarded form once control is back in the event loop (here: when the test
// delivers the deferred deletions).
class WindowHost : public test::FakeHost {
 public:
  // Non-owning map from window id to the open window, filled by the fixture's Open; the windows
  // themselves are owned by the fixture's owned list.
  std::map<WindowId, ToolWindow*> windows;
  // Returns null for a window the test never opened, so the overrides below then only record the
  // call through FakeHost and touch no widget.
  ToolWindow* Of(WindowId w) {
    auto it = windows.find(w);
    return it == windows.end() ? nullptr : it->second;
  }
  // The base call runs first and the offscreen window follows, so the recorded host calls and the
  // real window agree.
  void ShowWindow(WindowId w) override {
    FakeHost::ShowWindow(w);
    if (ToolWindow* t = Of(w)) t->show();
  }
  void HideWindow(WindowId w) override {
    FakeHost::HideWindow(w);
    if (ToolWindow* t = Of(w)) t->hide();
  }
  // Forwards the page, the control's name and selectText to the window, which sets the page and
  // focus that the assertions then read through QApplication::focusWidget and selectedText.
  void ShowPage(WindowId w, int page, const std::string& control, bool selectText) override {
    FakeHost::ShowPage(w, page, control, selectText);
    if (ToolWindow* t = Of(w)) t->ShowPageAndFocus(page, control, selectText);
  }
  // The form is not freed here: it lives on until the deferred deletions are delivered, which is
  // why the tests call FreeDiscardedForms before they show the window again.
  void DisposeLater(std::unique_ptr<Form> form) override { DeleteFormLater(std::move(form)); }
};

// Delivers only the pending deferred deletions, for every receiver; other posted events stay
// queued.
void FreeDiscardedForms() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ToolWindowsTest : public ::testing::Test, protected test::ScratchDesignOn<WindowHost> {
 protected:
  // The windows are destroyed first, then the deferred deletions are delivered, so no form
  // discarded during the test outlives it.
  void TearDown() override {
    owned.clear();
    FreeDiscardedForms();
  }
  template <class W>
  W& Open() {
    auto w = std::make_unique<W>(tools);
    W& ref = *w;
    // Id reads the object name, which must already be set when the window is constructed; an
    // unknown name makes the map lookup throw.
    host.windows[Id(ref)] = &ref;
    owned.push_back(std::move(w));
    ref.show();
    // EXPECT rather than ASSERT, because this function returns a reference and cannot use ASSERT's
    // early return.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&ref));
    return ref;
  }
  template <class W>
  static W* Find(QWidget& window, const char* name) {
    // findChild searches all descendants by object name; the failure message carries the name, so
    // a missing control is reported by what it was asked for.
    W* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Focus goes to the box first so the keys pass through its key filter as typing would; the keys
  // are appended to the text already there, so callers clear a box before retyping it.
  static void Type(QWidget& window, const char* box, const char* keys) {
    QLineEdit* edit = Find<QLineEdit>(window, box);
    edit->setFocus();
    QTest::keyClicks(edit, keys);
  }
  // The lamination of the tool's worked example (S1 24, Di1 6, p 4, D1 11, g 0.025, S2 30, Di2 2).
  static void TypeWorkedLamination(QWidget& sheet) {
    // Each value is typed through its box's filter, in this order.
    for (auto [box, text] : {std::pair{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"},
                             {"TxtD1", "11"}, {"Txtg", "0.025"}, {"TxtS2", "30"}, {"TxtDi2", "2"}})
      Type(sheet, box, text);
  }
  // Looked up as QAbstractButton so push buttons and radio buttons, such as the rotor options, are
  // clicked the same way.
  static void Click(QWidget& window, const char* button) {
    Find<QAbstractButton>(window, button)->click();
  }
  static WindowId Id(const QWidget& w) {
    // Built once, keyed by each window's object name.
    static const std::map<QString, WindowId> ids{
        {"FrmSheet", WindowId::Sheet}, {"FrmDuan", WindowId::Duan}, {"FrmSK", WindowId::SK},
        {"FrmCao", WindowId::Cao},     {"FrmDm", WindowId::Dm},     {"FrmPingHeng", WindowId::PingHeng}};
    return ids.at(w.objectName());
  }

  // Declared before owned, so members are destroyed in reverse order and the windows go before the
  // forms they show.
  ToolForms tools{ctx};
  std::vector<std::unique_ptr<QWidget>> owned;
};

TEST_F(ToolWindowsTest, TypedKeysPassTheFiltersAndReachTheForm) {
  FrmSheet& sheet = Open<FrmSheet>();
  Type(sheet, "TxtS1", "2a4.");  // an integer box: no letter, no point
  Type(sheet, "TxtDi1", "6.5.1");  // one point only
  // The form holds the filtered text, not the keys typed, and the widget shows the same: the
  // letter and the second point were refused before reaching either.
  EXPECT_EQ(tools.sheet->Text("TxtS1"), "24");
  EXPECT_EQ(tools.sheet->Text("TxtDi1"), "6.51");
  EXPECT_EQ(Find<QLineEdit>(sheet, "TxtS1")->text(), "24");
  // D1x is optional: Enter moves on also while it is empty
  QLineEdit* d1x = Find<QLineEdit>(sheet, "TxtD1x");
  d1x->setFocus();
  // Return in the empty D1x box still moves the focus on, to the next box in tab order, g.
  QTest::keyClick(d1x, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(sheet, "Txtg"));
}

TEST_F(ToolWindowsTest, LaminationProposalsAndTheFocusOfAFailedCheck) {
  FrmSheet& sheet = Open<FrmSheet>();
  TypeWorkedLamination(sheet);
  Click(sheet, "CmdOK");
  EXPECT_EQ(Find<QLineEdit>(sheet, "TxtR13")->text(), "0.34");
  EXPECT_EQ(Find<QLineEdit>(sheet, "Txtr21lx")->text(), "0.12");
  EXPECT_FALSE(Find<QLineEdit>(sheet, "TxtW13")->isEnabled());

  // Switching to the slot page first lets the test see that the refusal brings the input page
  // back.
  sheet.Tabs()->setCurrentIndex(1);
  // Written to the form directly, not typed: the value is above the air-gap bound that Confirm
  // checks.
  tools.sheet->SetText("Txtg", "0.31");
  Click(sheet, "CmdOK");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
  QLineEdit* g = Find<QLineEdit>(sheet, "Txtg");
  EXPECT_EQ(QApplication::focusWidget(), g);
  EXPECT_EQ(g->selectedText(), "0.31");
}

// A bore larger than the outer diameter, typed after a proposal: "确 定" refuses it with the focus
// in the bore and its text selected, and the slot page shows no proposal.
class LaminationRefusals : public ToolWindowsTest {};
TEST_F(LaminationRefusals, TheBoreToCorrectIsSelectedAndNoSlotIsShown) {
  FrmSheet& sheet = Open<FrmSheet>();
  TypeWorkedLamination(sheet);
  Click(sheet, "CmdOK");
  ASSERT_EQ(Find<QLineEdit>(sheet, "TxtR13")->text(), "0.34");

  // The dimensions are edited on the input page; clear is needed because Type appends.
  sheet.Tabs()->setCurrentIndex(0);
  Find<QLineEdit>(sheet, "TxtD1")->clear();
  Type(sheet, "TxtD1", "11.6");
  Find<QLineEdit>(sheet, "TxtDi1")->clear();
  Type(sheet, "TxtDi1", "12");
  // On the slot page again, so that the refusal must switch back to the input page.
  sheet.Tabs()->setCurrentIndex(1);
  Click(sheet, "CmdOK");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "定子内径Di1应小于11.6cm（定子外径D1），现在为12，请重新输入");
  EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
  QLineEdit* bore = Find<QLineEdit>(sheet, "TxtDi1");
  EXPECT_EQ(QApplication::focusWidget(), bore);
  EXPECT_EQ(bore->selectedText(), "12");
  // The proposals from the first Confirm are taken back by the refusal.
  for (const char* box : {"TxtR13", "Txtd14", "TxtW11", "Txtr21lx", "Txtd24lx", "Txtr23lx"})
    EXPECT_EQ(Find<QLineEdit>(sheet, box)->text(), "") << box;
}

TEST_F(ToolWindowsTest, CloseBoxDiscardsTheFormAndTheNextShowingStartsAfresh) {
  FrmSheet& sheet = Open<FrmSheet>();
  Type(sheet, "TxtS1", "24");
  sheet.Tabs()->setCurrentIndex(1);
  // Selecting the round rotor changes the form, so the fresh form's defaults can be told apart
  // from it.
  Click(sheet, "OptZhuanyx");
  EXPECT_EQ(tools.sheet->rotorSlot(), RotorSlotShape::Round);
  sheet.close();
  // Closing unbinds the form at once, before the deferred deletion frees it.
  EXPECT_FALSE(tools.sheet);
  FreeDiscardedForms();
  sheet.show();
  ASSERT_TRUE(tools.sheet);
  EXPECT_EQ(sheet.BoundForm(), tools.sheet.get());
  EXPECT_EQ(Find<QLineEdit>(sheet, "TxtS1")->text(), "");
  // A fresh form's defaults: pear rotor checked, the round-slot radius disabled, the first page
  // shown.
  EXPECT_TRUE(Find<QRadioButton>(sheet, "OptZhuanlx")->isChecked());
  EXPECT_FALSE(Find<QLineEdit>(sheet, "Txtr21yx")->isEnabled());
  EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
}

TEST_F(ToolWindowsTest, AToolThatClosesItselfLetsGoOfItsForm) {
  FrmCao& cao = Open<FrmCao>();
  Type(cao, "TxtZa", "40");
  Click(cao, "CmdClose");
  EXPECT_FALSE(cao.isVisible());
  EXPECT_EQ(cao.BoundForm(), nullptr);
  FreeDiscardedForms();  // the old form is freed; the window no longer looks at it
  cao.show();
  EXPECT_EQ(Find<QLineEdit>(cao, "TxtZa")->text(), "");
  // A fresh form fills its default thickness box again.
  EXPECT_EQ(Find<QLineEdit>(cao, "TxtQieHou")->text(), "0.9");

  FrmDuan& duan = Open<FrmDuan>();
  Type(duan, "TxtSK", "0.72");
  Click(duan, "Command4");
  EXPECT_FALSE(duan.isVisible());
  // Command4 hands the skew over to the wizard's input before the end-ring form is discarded.
  EXPECT_EQ(ctx.input->Text("TxtSK"), "0.72");
  FreeDiscardedForms();
  duan.show();
  EXPECT_EQ(Find<QLineEdit>(duan, "TxtSK")->text(), "");
}

TEST_F(ToolWindowsTest, SkewTableInItsTextArea) {
  FrmSK& sk = Open<FrmSK>();
  Type(sk, "Txtp", "4");
  Type(sk, "TxtDi1", "6");
  Type(sk, "TxtS1", "24");
  Click(sk, "OptAL");
  // The answer is queued before the click because CmdOK asks the host for an input during its
  // computation.
  host.inputAnswers = {"3"};
  Click(sk, "CmdOK");
  const QString table = Find<QPlainTextEdit>(sk, "Text1")->toPlainText();
  EXPECT_EQ(table.count('\n'), 24);
  EXPECT_TRUE(table.contains(" 11 次谐波强度为 -.0909"));
  EXPECT_EQ(Find<QLineEdit>(sk, "TxtSK")->text(), "0.856");
  EXPECT_EQ(Find<QLabel>(sk, "Lblvcmax")->text(), "11");

  // refused poles: the table and the results of the 4 poles go from the window
  QLineEdit* poles = Find<QLineEdit>(sk, "Txtp");
  // selectAll so the typed pole count replaces the old one rather than being appended.
  poles->selectAll();
  QTest::keyClicks(poles, "3");
  Click(sk, "CmdOK");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Find<QPlainTextEdit>(sk, "Text1")->toPlainText(), "");
  EXPECT_EQ(Find<QLineEdit>(sk, "TxtSK")->text(), "");
  EXPECT_EQ(Find<QLabel>(sk, "Lblvcmax")->text(), "");
}

TEST_F(ToolWindowsTest, BalanceGradeTypedOrChosenFromTheList) {
  FrmPingHeng& form = Open<FrmPingHeng>();
  QComboBox* grade = form.findChild<QComboBox*>();
  ASSERT_NE(grade, nullptr);
  // The list is editable, with eleven grades and a default; typed text goes through the same
  // filter as a line edit.
  EXPECT_EQ(grade->count(), 11);
  EXPECT_EQ(grade->currentText(), "6.3");
  grade->lineEdit()->selectAll();
  QTest::keyClicks(grade->lineEdit(), "1x.5");
  EXPECT_EQ(tools.pingHeng->Text("Combo1"), "1.5");
  grade->setCurrentIndex(4);
  // setCurrentIndex alone emits no activated signal, since Qt emits it only on a user's choice, so
  // the test emits it to stand for one.
  emit grade->activated(4);
  EXPECT_EQ(tools.pingHeng->Text("Combo1"), "16");
  for (auto [box, text] : {std::pair{"Text1(0)", "1"}, {"Text1(1)", "100"}, {"Text1(2)", "3000"}})
    Type(form, box, text);
  grade->setCurrentIndex(3);
  emit grade->activated(3);
  Click(form, "Command1");
  EXPECT_EQ(Find<QLineEdit>(form, "Text1(3)")->text(), "0.20055000");
}

TEST_F(ToolWindowsTest, WireSizeAndSlotFillAppearAtTheTopRightCorner) {
  // Both windows are cast to ToolWindow* so the initializer list has one element type.
  for (ToolWindow* w : {static_cast<ToolWindow*>(&Open<FrmDm>()), static_cast<ToolWindow*>(&Open<FrmCao>())}) {
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_EQ(w->frameGeometry().top(), screen.top()) << w->objectName().toStdString();
    EXPECT_EQ(w->frameGeometry().right(), screen.right()) << w->objectName().toStdString();
  }
  // The host's map gives back the registered window, here the one Open made.
  FrmDm& dm = *static_cast<FrmDm*>(host.Of(WindowId::Dm));
  Type(dm, "TxtDm1", "1");
  Click(dm, "Image1");
  EXPECT_EQ(Find<QLineEdit>(dm, "TxtDm2")->text(), " .7071");

  // 0 wires on the right: refused, the focus in that count, the diameter of 2 wires gone
  QLineEdit* count = Find<QLineEdit>(dm, "TxtGeng2");
  // selectAll so the typed 0 replaces the count.
  count->selectAll();
  QTest::keyClicks(count, "0");
  Click(dm, "Image1");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Find<QLineEdit>(dm, "TxtDm2")->text(), "");
  // QWidget::focusWidget gives the child that takes focus when its window is activated, which
  // holds even while another window is in front.
  EXPECT_EQ(dm.focusWidget(), count);  // the window behind the slot-fill tool
}

// Pictures of every tool window with a computed result, to look at: set VELTRANO_SNAPSHOT_DIR.
TEST_F(ToolWindowsTest, Snapshots) {
  const QString dirName = qEnvironmentVariable("VELTRANO_SNAPSHOT_DIR");
  // Pictures are written only when a directory is given.
  if (dirName.isEmpty()) GTEST_SKIP() << "VELTRANO_SNAPSHOT_DIR not set";
  const auto save = [&](QWidget& w, const char* name) {
    // Pending events are processed so layout and painting are complete before the grab, and the
    // frame must fit 1024 by 768.
    QApplication::processEvents();
    EXPECT_LE(w.frameGeometry().width(), 1024) << name;
    EXPECT_LE(w.frameGeometry().height(), 768) << name;
    EXPECT_TRUE(w.grab().save(dirName + "/" + name + ".png"));
  };
  FrmSheet& sheet = Open<FrmSheet>();
  for (auto [box, text] : {std::pair{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"},
                           {"TxtD1", "11"}, {"Txtg", "0.025"}, {"TxtS2", "30"}, {"TxtDi2", "2"}})
    tools.sheet->SetText(box, text);
  // Driven through the forms themselves rather than by typing: each window mirrors its form's
  // values.
  tools.sheet->Click("CmdOK");
  save(sheet, "lamination-page1");
  sheet.Tabs()->setCurrentIndex(1);
  save(sheet, "lamination-page2");

  FrmDuan& duan = Open<FrmDuan>();
  duan.findChild<QPushButton*>("Command1")->click();
  save(duan, "end-ring");

  FrmSK& sk = Open<FrmSK>();
  for (auto [box, text] : {std::pair{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}})
    tools.sk->SetText(box, text);
  tools.sk->Select("OptAL");
  // Answers the input prompt that the skew computation asks during CmdOK.
  host.inputAnswers = {"3"};
  tools.sk->Click("CmdOK");
  save(sk, "skew");

  FrmCao& cao = Open<FrmCao>();
  for (auto [box, text] : {std::pair{"TxtW11", "0.6"}, {"TxtR13", "0.3"}, {"Txtd14", "1.2"},
                           {"TxtZa", "40"}, {"TxtDm", "0.9"}})
    tools.cao->SetText(box, text);
  tools.cao->Click("CmdJiSuan");
  save(cao, "slot-fill");

  FrmDm& dm = Open<FrmDm>();
  tools.dm->SetText("TxtDm1", "1");
  tools.dm->Click("Image1");
  for (auto [box, text] : {std::pair{"TxtDm3", "1"}, {"TxtDm4", "0.5"}, {"Text2", "1"}})
    tools.dm->SetText(box, text);
  tools.dm->Click("Image3");
  save(dm, "wire-size");

  FrmPingHeng& ph = Open<FrmPingHeng>();
  for (auto [box, text] : {std::pair{"Text1(0)", "1"}, {"Text1(1)", "100"}, {"Text1(2)", "3000"}})
    tools.pingHeng->SetText(box, text);
  tools.pingHeng->Click("Command1");
  save(ph, "unbalance");
}

}  // namespace
}  // namespace veltrano
