// The tool windows in the program's frame: opened from the menus, their checks' focus and the
// lamination tool's hand-over reach the real windows through the Qt host.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "app/help_window.h"
#include "app/mframe.h"
#include "engine/forms/forms.h"
#include "model/context.h"
#include "platform/twips.h"
#include "program_windows_fixture.h"
#include "windows/frm_in_data.h"

namespace veltrano {
namespace {

class ToolWindowsInFrame : public test::ProgramWindows {
 protected:
  void Open(const char* menu, const char* item) {
    for (QAction* top : frame->menuBar()->actions())
      if (top->text() == menu)
        for (QAction* a : top->menu()->actions())
          if (a->text() == item) a->trigger();
  }
  static void Type(QWidget* window, const char* box, const char* text) {
    auto* edit = window->findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static void Click(QWidget* window, const char* button) {
    auto* b = window->findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
};

TEST_F(ToolWindowsInFrame, EveryToolOpensFromItsMenu) {
  const std::pair<const char*, const char*> items[] = {
      {"设计(&D)", "允许动平衡量(&Y)"}, {"设计(&D)", "冲片(&E)"}, {"设计(&D)", "端环(&U)"},
      {"设计(&D)", "斜槽(&C)"},         {"工具(&G)", "槽满率(&C)"}, {"工具(&G)", "线径换算(&X)"}};
  const char* names[] = {kFrmPingHeng, kFrmSheet, kFrmDuan, kFrmSK, kFrmCao, kFrmDm};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    Open(items[i].first, items[i].second);
    QWidget* w = frame->WorkWindow(names[i]);
    ASSERT_NE(w, nullptr) << names[i];
    EXPECT_TRUE(w->isVisible()) << names[i];
    EXPECT_TRUE(w->isWindow()) << names[i];
    EXPECT_EQ(w->parent(), frame.get()) << names[i];
  }
}

// Every window the menus open comes up whole on the screen's free area, title bar included,
// where its rule puts it: the wizard, the data manager and three tools centred, the wire-size
// and slot-fill tools at the top right corner, the balance tool's content at its point.
TEST_F(ToolWindowsInFrame, EveryWindowOpensWholeOnTheScreenWhereItsRulePutsIt) {
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  enum class Rule { Centre, TopRight, Client };
  struct Case {
    const char* menu;
    const char* item;
    const char* window;
    Rule rule;
  };
  const Case cases[] = {
      {"设计(&D)", "绕组(&R)", kFrmInData, Rule::Centre},
      {"工具(&G)", "数据管理(&M)", kFrmShuju, Rule::Centre},
      {"设计(&D)", "冲片(&E)", kFrmSheet, Rule::Centre},
      {"设计(&D)", "端环(&U)", kFrmDuan, Rule::Centre},
      {"设计(&D)", "斜槽(&C)", kFrmSK, Rule::Centre},
      {"工具(&G)", "槽满率(&C)", kFrmCao, Rule::TopRight},
      {"工具(&G)", "线径换算(&X)", kFrmDm, Rule::TopRight},
      {"设计(&D)", "允许动平衡量(&Y)", kFrmPingHeng, Rule::Client},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Open(c.menu, c.item);
    QWidget* w = frame->WorkWindow(c.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QRect area = w->screen()->availableGeometry();
    const QRect f = w->frameGeometry();
    SCOPED_TRACE(QStringLiteral("frame %1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()).toStdString());
    // on each axis within the screen; a window larger than the screen (the offscreen screen is
    // small) from the screen's left or top edge
    if (f.width() <= area.width())
      EXPECT_TRUE(f.left() >= area.left() && f.right() <= area.right());
    else
      EXPECT_EQ(f.left(), area.left());
    if (f.height() <= area.height())
      EXPECT_TRUE(f.top() >= area.top() && f.bottom() <= area.bottom());
    else
      EXPECT_EQ(f.top(), area.top());
    switch (c.rule) {
      case Rule::Centre:
        if (f.width() <= area.width()) EXPECT_LE(std::abs(f.center().x() - area.center().x()), 1);
        else EXPECT_EQ(f.left(), area.left());
        if (f.height() <= area.height()) EXPECT_LE(std::abs(f.center().y() - area.center().y()), 1);
        else EXPECT_EQ(f.top(), area.top());
        break;
      case Rule::TopRight:
        EXPECT_EQ(f.top(), area.top());
        EXPECT_EQ(f.right(), area.right());
        break;
      case Rule::Client: {
        const double dpi = w->screen()->logicalDotsPerInch();
        EXPECT_EQ(w->geometry().topLeft(), QPoint(TwipsToPixels(6750, dpi), TwipsToPixels(3990, dpi)));
        break;
      }
    }
    w->hide();
  }
}

// The fixture of the manual's test: the program's frame with its work windows.
class HelpWindow : public ToolWindowsInFrame {
 protected:
  // A caption as the manual writes it: without its access key ("保存(&S)", "&1输入参数"), its
  // blanks ("确   定") and a page's number in front.
  static QString Plain(QString caption) {
    static const QRegularExpression key(QStringLiteral("\\(&?[A-Za-z0-9]\\)$"));
    caption.remove(key).remove(QLatin1Char('&'));
    caption.remove(QRegularExpression(QStringLiteral("\\s")));
    return caption.remove(QRegularExpression(QStringLiteral("^[0-9]+")));
  }
  // Every caption of the frame and of every work window, each taken as the window is shown:
  // titles, menus, toolbar, pages, frames, buttons, labels.
  QSet<QString> Captions() {
    QSet<QString> captions;
    const auto take = [&](QWidget* window) {
      captions << Plain(window->windowTitle());
      for (QAction* a : window->findChildren<QAction*>()) captions << Plain(a->text());
      for (QMenu* m : window->findChildren<QMenu*>()) captions << Plain(m->title());
      for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) captions << Plain(b->text());
      for (QLabel* l : window->findChildren<QLabel*>()) captions << Plain(l->text());
      for (QGroupBox* g : window->findChildren<QGroupBox*>()) captions << Plain(g->title());
      for (QTabWidget* t : window->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) captions << Plain(t->tabText(i));
    };
    take(frame.get());
    EnsureWindingInput(ctx);  // the winding window shows the form the wizard's intake makes
    for (const char* name : {kFrmInData, kFrmYou, kFrmShuju, kFrmPingHeng, kFrmSheet, kFrmDuan,
                             kFrmSK, kFrmCao, kFrmDm}) {
      QWidget* window = frame->ShowWorkWindow(QString::fromUtf8(name));
      EXPECT_NE(window, nullptr) << name;
      if (window) take(window);
    }
    return captions;
  }
};

// Help ("帮助主题", F1, the toolbar's "帮助") shows the designer's manual, in Chinese, in one
// window of the frame: what the program does for a motor designer, with no set-up or test
// commands. The manual names every work window by its title, every caption it names in 【】 is
// one the program shows, and Esc closes the window.
TEST_F(HelpWindow, ShowsTheDesignersManual) {
  QFile source(QStringLiteral(VELTRANO_MANUAL));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QString manual = QString::fromUtf8(source.readAll());
  EXPECT_EQ(ManualText(), manual);

  frame->show();
  Open("帮助(&H)", "帮助主题(&C)");
  auto* help = dynamic_cast<veltrano::HelpWindow*>(frame->WorkWindow(kFrmHelp));
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isWindow());
  EXPECT_EQ(help->parentWidget(), frame.get());
  const QString shown = help->Browser()->toPlainText();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Veltrano 单相异步电动机设计程序 使用说明书")))
      << shown.left(80).toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("## ")));  // shown formatted, not as Markdown source
  for (const char* builders : {"cmake", "ctest", "scripts/", "apt-get", "sudo", "sanitizer",
                               "design-run", "golden", ".ci"})
    EXPECT_FALSE(shown.contains(QString::fromUtf8(builders), Qt::CaseInsensitive)) << builders;

  // Esc in its text closes it; F1 brings the same window back
  QTest::keyClick(help->Browser(), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  QTest::keyClick(frame.get(), Qt::Key_F1);
  EXPECT_EQ(frame->WorkWindow(kFrmHelp), help);
  EXPECT_TRUE(help->isVisible());
  for (const std::string& m : host.messages) ADD_FAILURE() << m;

  // what the manual names is on the screen, and every window is in the manual
  const QSet<QString> captions = Captions();
  static const QRegularExpression named(QStringLiteral("【([^】]+)】"));
  int names = 0;
  for (auto it = named.globalMatch(manual); it.hasNext(); ++names) {
    const QString caption = it.next().captured(1);
    EXPECT_TRUE(captions.contains(Plain(caption))) << "not on the screen: " << caption.toStdString();
  }
  EXPECT_GT(names, 50);
  for (const char* name : {kFrmInData, kFrmYou, kFrmShuju, kFrmPingHeng, kFrmSheet, kFrmDuan,
                           kFrmSK, kFrmCao, kFrmDm}) {
    const QString title = frame->WorkWindow(QString::fromUtf8(name))->windowTitle();
    EXPECT_TRUE(manual.contains(QStringLiteral("【%1】").arg(title))) << title.toStdString();
  }
}

TEST_F(ToolWindowsInFrame, LaminationCheckFocusAndHandOverToTheWizard) {
  Open("设计(&D)", "冲片(&E)");
  QWidget* sheet = frame->WorkWindow(kFrmSheet);
  ASSERT_NE(sheet, nullptr);
  for (auto [box, text] : {std::pair{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "3"}, {"TxtD1", "11"},
                           {"Txtg", "0.025"}, {"TxtS2", "30"}, {"TxtDi2", "2"}})
    Type(sheet, box, text);
  Click(sheet, "CmdOK");
  ASSERT_EQ(host.messages, std::vector<std::string>{"p应输入偶数，请重新输入"});
  EXPECT_EQ(sheet->findChild<QLineEdit*>("Txtp")->selectedText(), "3");

  Type(sheet, "Txtp", "4");
  Click(sheet, "OptDingpd");
  Click(sheet, "OptZhuanyx");
  Click(sheet, "CmdOK");
  Click(sheet, "CmdWire");
  QWidget* wizard = frame->WorkWindow(kFrmInData);
  ASSERT_NE(wizard, nullptr);
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(wizard->findChild<QLineEdit*>("TxtW13")->text(), "0.75");
  EXPECT_EQ(wizard->findChild<QLineEdit*>("Txtr21yx")->text(), "0.12");
  EXPECT_TRUE(wizard->findChild<QLineEdit*>("TxtW13")->isEnabled());
}

}  // namespace
}  // namespace veltrano
