// The Qt host: message boxes and input boxes as the core asks for them, the answers it gets
// back, and the requests it hands to registered windows.
#include "windows/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <thread>

#include "windows/busy_pointer.h"
#include "windows/core_call.h"

namespace veltrano {
namespace {

// What a box showed, read while it was open.
struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers the next message box by clicking `press`, or with Esc when `press` is NoButton.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton press) {
  QTimer::singleShot(0, [&seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.buttons.push_back(box->standardButton(b));
    std::sort(seen.buttons.begin(), seen.buttons.end());
    if (box->defaultButton()) seen.defaultButton = box->standardButton(box->defaultButton());
    if (press == QMessageBox::NoButton)
      QTest::keyClick(box, Qt::Key_Escape);
    else
      box->button(press)->click();
  });
}

TEST(QtHostMessage, ButtonsAnswersAndWayOut) {
  using SB = QMessageBox::StandardButton;
  struct Case {
    MsgButtons buttons;
    SB press;  // NoButton: Esc
    QList<SB> shown;
    MsgResult expected;
  };
  const Case cases[] = {
      {MsgButtons::Ok, QMessageBox::Ok, {QMessageBox::Ok}, MsgResult::Ok},
      {MsgButtons::Ok, QMessageBox::NoButton, {QMessageBox::Ok}, MsgResult::Ok},
      {MsgButtons::YesNo, QMessageBox::Yes, {QMessageBox::Yes, QMessageBox::No}, MsgResult::Yes},
      {MsgButtons::YesNo, QMessageBox::No, {QMessageBox::Yes, QMessageBox::No}, MsgResult::No},
      {MsgButtons::YesNo, QMessageBox::NoButton, {QMessageBox::Yes, QMessageBox::No}, MsgResult::No},
      {MsgButtons::OkCancel, QMessageBox::Cancel, {QMessageBox::Ok, QMessageBox::Cancel},
       MsgResult::Cancel},
      {MsgButtons::OkCancel, QMessageBox::NoButton, {QMessageBox::Ok, QMessageBox::Cancel},
       MsgResult::Cancel},
      {MsgButtons::YesNoCancel, QMessageBox::No,
       {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, MsgResult::No},
      {MsgButtons::YesNoCancel, QMessageBox::NoButton,
       {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, MsgResult::Cancel},
  };
  QtHost host;
  for (const Case& c : cases) {
    SeenBox seen;
    AnswerNextBox(seen, c.press);
    const MsgResult r = host.Message("文本", "错误", MsgIcon::None, c.buttons);
    QList<SB> shown = c.shown;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(seen.buttons, shown);
    EXPECT_EQ(seen.defaultButton, c.shown.front()) << "the first button is the default";
    EXPECT_EQ(r, c.expected);
  }
}

TEST(QtHostMessage, TitleTextAndIcon) {
  struct Case {
    std::string title;
    MsgIcon icon;
    QString expectedTitle;
    QMessageBox::Icon expectedIcon;
  };
  const Case cases[] = {
      {"", MsgIcon::None, "Veltrano", QMessageBox::NoIcon},
      {"错误", MsgIcon::Exclamation, "错误", QMessageBox::Warning},
      {"", MsgIcon::Question, "Veltrano", QMessageBox::Question},
      {"Veltrano", MsgIcon::Critical, "Veltrano", QMessageBox::Critical},
      {"", MsgIcon::Information, "Veltrano", QMessageBox::Information},
  };
  QtHost host;
  for (const Case& c : cases) {
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    host.Message("定子槽形尺寸W10没有输入，请输入", c.title, c.icon, MsgButtons::Ok);
    EXPECT_EQ(seen.title, c.expectedTitle);
    EXPECT_EQ(seen.text, QStringLiteral("定子槽形尺寸W10没有输入，请输入"));
    EXPECT_EQ(seen.icon, c.expectedIcon);
  }
}

TEST(QtHostInputBox, AnswerIsTheTypedTextOrEmptyOnCancel) {
  QtHost host;
  for (bool accept : {true, false}) {
    QString title, label, preset;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      label = box->labelText();
      preset = box->textValue();
      box->setTextValue(QStringLiteral("0.62"));
      if (accept)
        box->accept();
      else
        box->reject();
    });
    const std::string answer = host.InputBox("请输入线径", "", "0.55", 4000, 3000);
    EXPECT_EQ(title, QStringLiteral("Veltrano"));
    EXPECT_EQ(label, QStringLiteral("请输入线径"));
    EXPECT_EQ(preset, QStringLiteral("0.55"));
    EXPECT_EQ(answer, accept ? "0.62" : "");
  }
}

// The answer's line types no key pressed with Alt or Meta held (a digit meant for an accelerator
// of the window below), nor with Ctrl held (AltGr, Ctrl with Alt, too); plain keys type.
TEST(QtHostInputBox, KeysHeldWithAltOrCtrlTypeNothing) {
  QtHost host;
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* line = box->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    QTest::keyClick(line, '2');
    for (Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::AltModifier | Qt::ControlModifier,
          Qt::AltModifier | Qt::ShiftModifier})
      QTest::keyClick(line, '1', held);
    QTest::keyClick(line, '5');
    box->accept();
  });
  EXPECT_EQ(host.InputBox("请输入线径", "", "", 0, 0), "25");
}

// A box belongs to the window whose action raised it, whichever window is active when it comes
// (closing it brings that window back, not another); outside an action, to the active window,
// else to the frame. Both boxes, message and input, show the arrow while the busy pointer is
// held, and the busy pointer again after.
TEST(QtHostBoxes, BelongToTheWindowWhoseActionRaisedThemAndShowTheArrow) {
  QtHost host;
  QWidget frame, actedIn, other;
  for (QWidget* w : {&frame, &actedIn, &other}) w->show();
  host.SetDialogParent(&frame);
  struct Seen {
    QWidget* owner = nullptr;
    bool arrow = false;
  };
  // Answers the next box, noting its owner and the pointer over it.
  auto answerNext = [](Seen& seen) {
    QTimer::singleShot(0, [&seen] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      seen.owner = box->parentWidget();
      seen.arrow = QApplication::overrideCursor() == nullptr;
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    });
  };
  BusyPointer::Hold();
  Seen message, input, outside;
  CallCore("设计", [&] {
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    answerNext(message);
    host.Message("超出合理范围", "", MsgIcon::Exclamation, MsgButtons::Ok);
    answerNext(input);
    host.InputBox("请输入", "", "", 0, 0);
  }, &actedIn);
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  answerNext(outside);
  host.Message("x", "", MsgIcon::None, MsgButtons::Ok);
  EXPECT_EQ(message.owner, &actedIn);
  EXPECT_EQ(input.owner, &actedIn);
  EXPECT_EQ(outside.owner, &other);
  EXPECT_TRUE(message.arrow && input.arrow && outside.arrow);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  BusyPointer::Release();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // a window that is gone or hidden owns no box
  actedIn.hide();
  Seen hidden;
  CallCore("设计", [&] {
    answerNext(hidden);
    host.Message("x", "", MsgIcon::None, MsgButtons::Ok);
  }, &actedIn);
  EXPECT_NE(hidden.owner, &actedIn);
}

TEST(QtHostWindows, RequestsGoToTheRegisteredWindow) {
  QtHost host;
  std::vector<std::string> seen;
  // Nobody registered: nothing happens.
  host.ShowWindow(WindowId::InData);
  host.HideWindow(WindowId::You);
  host.ShowPage(WindowId::InData, 1, "TxtD1", true);
  host.EnableFrame(false);
  host.JoinReport(ReportJoin::Sheet);

  QtHost::WindowHooks wizard;
  wizard.show = [&] { seen.push_back("show wizard"); };
  wizard.hide = [&] { seen.push_back("hide wizard"); };
  wizard.showPage = [&](int page, const std::string& control, bool select) {
    seen.push_back("page " + std::to_string(page) + " " + control + (select ? " selected" : ""));
  };
  host.RegisterWindow(WindowId::InData, wizard);
  QtHost::WindowHooks winding;
  winding.show = [&] { seen.push_back("show winding"); };
  host.RegisterWindow(WindowId::You, winding);
  host.SetFrameEnabler([&](bool on) { seen.push_back(on ? "frame on" : "frame off"); });
  host.SetReportJoiner([&](ReportJoin j) {
    seen.push_back(j == ReportJoin::Sheet ? "join sheet" : "join after optimisation");
  });

  host.ShowWindow(WindowId::InData);
  host.ShowPage(WindowId::InData, 2, "TxtW10", false);
  host.ShowPage(WindowId::You, 1, "TxtDm", true);  // no page hook: shown only
  host.HideWindow(WindowId::InData);
  host.HideWindow(WindowId::You);  // no hide hook: nothing
  host.ShowWindow(WindowId::Frame);  // not registered: nothing
  host.EnableFrame(false);
  host.EnableFrame(true);
  host.JoinReport(ReportJoin::AfterOptimisation);

  const std::vector<std::string> expected = {
      "show wizard", "page 2 TxtW10", "show winding", "hide wizard",
      "frame off",   "frame on",      "join after optimisation"};
  EXPECT_EQ(seen, expected);
}

TEST(QtHostYield, GivesTheEventLoopAPass) {
  QtHost host;
  int ran = 0;
  QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
  host.Yield();
  EXPECT_EQ(ran, 1);
  // Once the interval has gone by, the next yield passes again.
  std::this_thread::sleep_for(std::chrono::milliseconds(QtHost::kYieldIntervalMs * 3));
  QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
  host.Yield();
  EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace veltrano
