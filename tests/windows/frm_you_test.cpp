// The winding design window on the offscreen platform: a mirror of the engine's winding form,
// driven with key presses and clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <set>

#include "engine/forms/forms.h"
#include "engine/forms/winding_form.h"
#include "fake_host.h"
#include "reference_motor.h"
#include "temp_dir.h"
#include "platform/twips.h"
#include "windows/frm_in_data.h"
#include "windows/frm_you.h"
#include "windows/panel_painter.h"
#include "windows/qt_host.h"
#include "windows/result_panel_view.h"
#include "winding_window_fixture.h"

namespace veltrano {
namespace {

using test::FreeDiscardedForms;
using test::FrmYouTest;

// Every control of the form has its widget, showing the form's state.
TEST_F(FrmYouTest, ShowsTheFormsState) {
  for (const std::string& name : Form().Order()) {
    if (name == WindingInput::MainCoilBox(0) || name == WindingInput::AuxCoilBox(0)) continue;
    const Control& c = Form().Get(name);
    QWidget* w = window->findChild<QWidget*>(QString::fromStdString(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(!w->testAttribute(Qt::WA_ForceDisabled), c.enabled) << name;  // itself, not its frame
    EXPECT_EQ(!w->isHidden(), c.shown) << name;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(edit->text().toStdString(), c.text) << name;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(button->text().toStdString(), c.caption) << name;
      if (button->isCheckable()) {
        EXPECT_EQ(button->isChecked(), c.checked) << name;
      }
    }
  }
  // the motor's own values: output-power basis in W, sine class B, three coils each
  EXPECT_EQ(Find<QLineEdit>("Txt2n")->text(), "550");
  EXPECT_EQ(Find<QLabel>("Label15")->text(), "W");
  EXPECT_TRUE(Find<QRadioButton>("OptChuGong")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("OptBL")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("OptAL")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("TxtNm(1)")->text(), "52");
  EXPECT_FALSE(Find<QLineEdit>("TxtNm(4)")->isVisibleTo(window.get()));
  EXPECT_TRUE(Find<QCheckBox>("Check2")->isEnabled());  // identical windings: YY and YL
  EXPECT_EQ(Find<QLineEdit>("Txtmaster")->palette().color(QPalette::Base), QColor(0x80, 0xFF, 0xFF));
  EXPECT_EQ(window->Tabs()->currentIndex(), WindingInput::kPageMain);
  EXPECT_EQ(window->windowTitle(), "绕组设计-[设计数据]");
}

struct TypedCase {
  const char* box;
  const char* keys;
  const char* shown;
};

TEST_F(FrmYouTest, TypingPassesTheBoxsKeyFilter) {
  const TypedCase cases[] = {
      {"TxtPfw", "1a2.5.3", "12.53"},   // decimal: one point, no letters
      {"TxtDm", "-0.7x5", "0.75"},      // decimal on the main page
      {"TxtNm(2)", "4.5", "45"},        // integer: no point
      {"Txtvice", "2.", "2"},           // integer coil count
      {"TxtNa(1)", "7a0", "70"},        // integer on the auxiliary page
  };
  for (const TypedCase& c : cases) {
    QLineEdit* e = TypeInto(c.box, c.keys);
    EXPECT_EQ(e->text(), c.shown) << c.box;
    EXPECT_EQ(Form().Text(c.box), c.shown) << c.box;
  }
}

TEST_F(FrmYouTest, EnterMovesOnOnlyFromAPositiveNumber) {
  QLineEdit* c2 = TypeInto("TxtC2", "");
  QTest::keyClick(c2, Qt::Key_Return);
  EXPECT_TRUE(c2->hasFocus());
  QTest::keyClicks(c2, "100");
  QTest::keyClick(c2, Qt::Key_Return);
  EXPECT_TRUE(Find<QLineEdit>("TxtC1")->hasFocus());
  EXPECT_EQ(Form().Text("TxtC2"), "100");
}

struct CoilCase {
  const char* typed;
  const char* text;  // what the box then reads
  int shown;         // coil boxes shown
};

TEST_F(FrmYouTest, CoilBoxesFollowTheCoilCount) {
  const CoilCase cases[] = {{"12", "10", 10}, {"4", "4", 4}, {"", "", 0}, {"1", "1", 1}};
  for (const char* count : {"Txtmaster", "Txtvice"}) {
    const bool main = std::string(count) == "Txtmaster";
    for (const CoilCase& c : cases) {
      EXPECT_EQ(TypeInto(count, c.typed)->text(), c.text) << count << " " << c.typed;
      for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
        const std::string box = main ? WindingInput::MainCoilBox(i) : WindingInput::AuxCoilBox(i);
        EXPECT_EQ(!Find<QLineEdit>(box)->isHidden(), i <= c.shown) << box << " after " << c.typed;
      }
    }
  }
}

TEST_F(FrmYouTest, CheckButtonFillsTheMainPanelAndClearEmptiesIt) {
  ASSERT_TRUE(window->MainPanelView()->Lines().isEmpty());
  Click("CmdZhuXS");
  ASSERT_GT(ctx.state.Nm, 0);
  QStringList expected;
  for (const std::string& line : ctx.mainPanel.Lines()) expected << QString::fromStdString(line);
  EXPECT_FALSE(expected.isEmpty());
  EXPECT_EQ(window->MainPanelView()->Lines(), expected);
  EXPECT_TRUE(Find<QPushButton>("Cmdok")->isEnabled());
  // the lines are drawn: black on white
  const QImage drawn = window->MainPanelView()->grab().toImage();
  int dark = 0;
  for (int y = 0; y < drawn.height(); y += 2)
    for (int x = 0; x < drawn.width(); x += 2) dark += qGray(drawn.pixel(x, y)) < 100;
  EXPECT_GT(dark, 50);

  Click("Command5");
  EXPECT_TRUE(window->MainPanelView()->Lines().isEmpty());
}

// Whether the `index`-th line of a panel's view lies wholly in sight.
bool LineInSight(const ResultPanelView& view, int index) {
  const QFontMetrics metrics(view.font());
  const QRect line(0, static_cast<int>(kPanelTextTop) + index * metrics.lineSpacing(), 1,
                   metrics.lineSpacing());
  return view.Surface()->visibleRegion().boundingRect().contains(line);
}

// A panel shows everything printed into it: it scrolls, and after each output the newest line
// is in sight. The runs of the first use: the two-value capacitor motor's auxiliary page after
// 校算, 起动 and 最大 (where only the heading "最  大" was to be seen), and the resistance-start
// motor's main page after 设计, 校算 and 最大 (where the maximum block fell below the bottom
// edge); then 最大 twice more, each block appended below, to more than a panel's height.
TEST_F(FrmYouTest, PanelsShowEverythingPrintedAndFollowTheNewestLine) {
  struct Case {
    const char* design;
    bool aux;
    std::vector<const char*> clicks;
  };
  const Case cases[] = {
      {"yl-4p-550w-cn", true, {"CmdZhuXS", "CmdFuXS", "Command7", "Command9"}},
      {"yu-4p-180w-eu", false, {"CmdZhuSJ", "CmdZhuXS", "Command2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    window->hide();
    ASSERT_EQ(test::LoadReferenceMotor(ctx, c.design), "");
    FreeDiscardedForms();
    window->show();
    ResultPanelView& view = *(c.aux ? window->AuxPanelView() : window->MainPanelView());
    const ResultPanel& panel = c.aux ? ctx.auxPanel : ctx.mainPanel;
    const QFontMetrics metrics(view.font());
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      if (round == 0) {
        for (const char* button : c.clicks) Click(button);
      } else {
        Click(c.clicks.back());
      }
      QApplication::processEvents();
      ASSERT_EQ(view.Lines().size(), static_cast<qsizetype>(panel.Lines().size()));
      const int count = static_cast<int>(view.Lines().size());
      ASSERT_EQ(view.Lines().count(QStringLiteral("最  大")), round + 1);
      // all of it on the scrolled surface, the newest line in sight
      EXPECT_GE(view.Surface()->height(),
                static_cast<int>(kPanelTextTop) + metrics.lineSpacing() * count);
      int widest = 0;
      for (const QString& line : view.Lines())
        widest = std::max(widest, metrics.horizontalAdvance(line));
      EXPECT_GE(view.Surface()->width(), widest);
      EXPECT_TRUE(view.ShowsNewest());
      EXPECT_TRUE(LineInSight(view, count - 1));
    }
    // more than a panel's height: the first line is out of sight until scrolled back to
    const int count = static_cast<int>(view.Lines().size());
    ASSERT_GT(metrics.lineSpacing() * count, view.viewport()->height());
    EXPECT_FALSE(LineInSight(view, 0));
    view.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(LineInSight(view, 0));
  }
}

// The panels belong to the window's form: after 上一步 and 下一步 the window is made afresh with
// its defaults, and its panels start empty (no lines, drawing or picture of the design before,
// which a designer would take for results of the new input).
TEST_F(FrmYouTest, ANewFormStartsWithEmptyPanels) {
  Click("CmdZhuXS");
  Click("CmdFuXS");
  Picture picture;
  picture.Line(0, 0, 100, 100);
  ctx.mainPanel.SetPicture(picture);
  ctx.auxPanel.Draw(picture);
  ASSERT_FALSE(window->MainPanelView()->Lines().isEmpty());
  ASSERT_FALSE(window->AuxPanelView()->Lines().isEmpty());

  Click("CmdBack");
  FreeDiscardedForms();
  FrmInData wizard(ctx);
  QTest::mouseClick(wizard.findChild<QPushButton*>("Cmdok"), Qt::LeftButton);
  ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
  ASSERT_NE(ctx.winding, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->BoundForm(), ctx.winding.get());
  for (const ResultPanel* panel : {&ctx.mainPanel, &ctx.auxPanel}) {
    EXPECT_TRUE(panel->Lines().empty());
    EXPECT_TRUE(panel->Drawing().Empty());
    EXPECT_EQ(panel->Background(), nullptr);
  }
  EXPECT_TRUE(window->MainPanelView()->Lines().isEmpty());
  EXPECT_TRUE(window->AuxPanelView()->Lines().isEmpty());
}

TEST_F(FrmYouTest, PagesGoBothWays) {
  ctx.auxPanel.Print({PrintItem("old")});
  ASSERT_LE(ctx.state.Nm, 0);
  Find<QCheckBox>("Check2")->click();  // identical windings
  ASSERT_TRUE(Form().Checked("Check2"));
  window->Tabs()->setCurrentIndex(WindingInput::kPageAux);
  // the auxiliary page's rule: panel cleared, main winding checked as none exists, the main
  // winding copied into the auxiliary boxes
  EXPECT_EQ(Form().CurrentPage(), WindingInput::kPageAux);
  EXPECT_TRUE(window->AuxPanelView()->Lines().isEmpty());
  EXPECT_GT(ctx.state.Nm, 0);
  EXPECT_EQ(Find<QLineEdit>("TxtNa(1)")->text(), "52");
  EXPECT_EQ(Find<QLineEdit>("TxtDa")->text(), "0.75");

  Form().ChoosePage(WindingInput::kPageAuto);  // the program turns the page
  EXPECT_EQ(window->Tabs()->currentIndex(), WindingInput::kPageAuto);
}

TEST_F(FrmYouTest, BackDiscardsTheFormAndTheNextShowBindsTheNewOne) {
  Click("CmdBack");
  EXPECT_EQ(ctx.winding, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->BoundForm(), nullptr);
  EXPECT_EQ(host.events.back(), "show FrmInData");
  FreeDiscardedForms();

  // the intake's way back: a new form with its defaults, then the window shown
  EnsureWindingInput(ctx);
  ASSERT_NE(ctx.winding.get(), nullptr);
  window->show();
  EXPECT_EQ(window->BoundForm(), ctx.winding.get());
  EXPECT_EQ(Find<QLineEdit>("TxtPfw")->text().toStdString(), Form().Text("TxtPfw"));
  EXPECT_EQ(TypeInto("TxtPfw", "35")->text(), "35");
  EXPECT_EQ(Form().Text("TxtPfw"), "35");
  ctx.mainPanel.Print({PrintItem("x")});
  Click("Command5");
  EXPECT_TRUE(window->MainPanelView()->Lines().isEmpty());
}

// The wizard's new motor type discards the form while the window shows it.
TEST_F(FrmYouTest, AFormFreedUnderTheWindowIsLetGo) {
  DiscardWindingInput(ctx);
  FreeDiscardedForms();
  EXPECT_EQ(window->BoundForm(), nullptr);
  EXPECT_FALSE(window->isVisible());
  QTest::mouseClick(Find<QPushButton>("Command5"), Qt::LeftButton);  // hidden: goes nowhere

  EnsureWindingInput(ctx);
  window->show();
  EXPECT_EQ(window->BoundForm(), ctx.winding.get());
  // the new form's defaults, not the turns of the file
  EXPECT_EQ(Form().Text("TxtNm(1)"), "");
  EXPECT_EQ(Find<QLineEdit>("TxtNm(1)")->text(), "");
  EXPECT_EQ(Find<QLineEdit>("TxtPfw")->text().toStdString(), Form().Text("TxtPfw"));
}

// A run moves its progress bar once per step: that redraws the bar, not every control of the
// window (a control the form did not change keeps what it shows).
TEST_F(FrmYouTest, ProgressRedrawsOnlyTheBar) {
  QLineEdit* untouched = Find<QLineEdit>("TxtPfw");
  untouched->setText("marker");
  Form().SetProgress(12);
  EXPECT_EQ(Find<QProgressBar>("PBar1")->value(), 12);
  EXPECT_EQ(untouched->text(), "marker");
  Form().SetBusyPointer(false);  // a whole refresh shows the form's text again
  EXPECT_EQ(untouched->text().toStdString(), Form().Text("TxtPfw"));
}

TEST_F(FrmYouTest, RunStateShowsProgressPointerAndEsc) {
  Form().SetProgress(40);
  EXPECT_EQ(Find<QProgressBar>("PBar1")->value(), 40);
  Form().SetBusyPointer(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Form().SetBusyPointer(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  int presses = 0;
  Form().OnChange("CmdST", [&presses] { ++presses; });  // in place of the optimisation
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(presses, 0);
  Form().SetEscPresses("CmdST", true);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(presses, 1);

  // a window that lets go of its form while busy gives the pointer back
  Form().SetBusyPointer(true);
  DiscardWindingInput(ctx);
  FreeDiscardedForms();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// While a calculation runs (here the main check, at its yields), the user can start nothing
// else, turn no page, type into no box, go back to the wizard or close the window, in this
// window or any other; the run's cancel (the button that Esc presses, and Esc) stays live and
// the boxes the run opens take their answers. Once the run has returned, everything is live.
TEST_F(FrmYouTest, NothingButTheCancelReachesTheFormWhileACalculationRuns) {
  int cancels = 0, clears = 0;
  Form().OnChange("CmdST", [&cancels] { ++cancels; });  // stands for the optimisation's cancel
  Form().OnChange("Command5", [&clears] { ++clears; });
  QWidget other;  // another window of the program, e.g. the frame
  auto* otherButton = new QPushButton("other", &other);
  int otherClicks = 0;
  QObject::connect(otherButton, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
  other.show();

  bool tried = false;
  QString typedDuringRun, dialogText;
  bool closed = true;
  host.onYield = [&] {
    if (tried) return;
    tried = true;
    ASSERT_TRUE(Form().Running());
    QTest::mouseClick(Find<QPushButton>("Command5"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("CmdBack"), Qt::LeftButton);
    Find<QPushButton>("CmdZhuSJ")->click();  // a click that no event brought
    QTabBar* bar = window->Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(WindingInput::kPageAux).center());
    window->Tabs()->setCurrentIndex(WindingInput::kPageAuto);
    QLineEdit* pfw = Find<QLineEdit>("TxtPfw");
    QTest::keyClicks(pfw, "9");
    typedDuringRun = pfw->text();
    closed = window->close();
    QTest::mouseClick(otherButton, Qt::LeftButton);
    // the run's cancel
    Form().SetEscPresses("CmdST", true);
    QTest::mouseClick(Find<QPushButton>("CmdST"), Qt::LeftButton);
    QTest::keyClick(Find<QLineEdit>("TxtDm"), Qt::Key_Escape);
    Form().SetEscPresses("CmdST", false);
    // a box the run opens
    QInputDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QTest::keyClicks(box.findChild<QLineEdit*>(), "1.5");
    dialogText = box.textValue();
  };
  const std::string pfwBefore = Form().Text("TxtPfw");
  Click("CmdZhuXS");
  ASSERT_TRUE(tried);
  EXPECT_GT(ctx.state.Nm, 0);  // the check itself ran to its end
  EXPECT_EQ(clears, 0);
  EXPECT_NE(ctx.winding, nullptr);
  EXPECT_EQ(Form().CurrentPage(), WindingInput::kPageMain);
  EXPECT_EQ(window->Tabs()->currentIndex(), WindingInput::kPageMain);
  EXPECT_EQ(Form().Text("TxtPfw"), pfwBefore);
  EXPECT_EQ(typedDuringRun.toStdString(), pfwBefore);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(dialogText, "1.5");

  // the run is over: the window and the others take the user's actions again
  EXPECT_FALSE(Form().Running());
  QTest::mouseClick(Find<QPushButton>("Command5"), Qt::LeftButton);
  EXPECT_EQ(clears, 1);
  QTest::mouseClick(otherButton, Qt::LeftButton);
  EXPECT_EQ(otherClicks, 1);
  QTabBar* bar = window->Tabs()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(WindingInput::kPageAuto).center());
  EXPECT_EQ(Form().CurrentPage(), WindingInput::kPageAuto);
  EXPECT_TRUE(window->close());
}

// The window opens at its design size or larger, centred on the screen at the size it opens
// at (or from the screen's edge when larger), and the result panels take what it grows by.
TEST_F(FrmYouTest, OpensAtItsDesignSizeAndThePanelsTakeTheRoomItGrowsBy) {
  EXPECT_GE(window->width(), TwipsToPixels(9285, window->logicalDpiX()));
  EXPECT_GE(window->height(), TwipsToPixels(5505, window->logicalDpiY()));
  EXPECT_EQ(window->size(), window->sizeHint().expandedTo(window->size()));
  // placed again once exposed, its own frame known
  const auto placed = [this] {
    const QRect area = window->screen()->availableGeometry(), f = window->frameGeometry();
    const bool x = f.width() <= area.width() ? std::abs(f.center().x() - area.center().x()) <= 1
                                             : f.left() == area.left();
    const bool y = f.height() <= area.height() ? std::abs(f.center().y() - area.center().y()) <= 1
                                               : f.top() == area.top();
    return x && y;
  };
  EXPECT_TRUE(QTest::qWaitFor(placed));
  const QRect area = window->screen()->availableGeometry(), f = window->frameGeometry();
  if (f.width() <= area.width())
    EXPECT_LE(std::abs(f.center().x() - area.center().x()), 1);
  else
    EXPECT_EQ(f.left(), area.left());
  if (f.height() <= area.height())
    EXPECT_LE(std::abs(f.center().y() - area.center().y()), 1);
  else
    EXPECT_EQ(f.top(), area.top());
  for (int page : {WindingInput::kPageMain, WindingInput::kPageAux}) {
    window->Tabs()->setCurrentIndex(page);
    QApplication::processEvents();
    const ResultPanelView* view =
        page == WindingInput::kPageMain ? window->MainPanelView() : window->AuxPanelView();
    const QSize before = view->size();
    window->resize(window->size() + QSize(200, 150));
    QApplication::processEvents();
    EXPECT_EQ(view->size(), before + QSize(200, 150)) << page;
    window->resize(window->size() - QSize(200, 150));
    QApplication::processEvents();
  }
}

// The reference motors: each example design loaded through the wizard and the intake.
constexpr const char* kReferenceMotors[] = {"yy-4p-250w-cn", "yc-4p-750w-na", "yu-4p-180w-eu",
                                            "yu-2p-370w-kr", "yl-4p-550w-cn"};

// The quick design on each reference motor, started by a click: both panels fill while it runs
// (the join at its end clears them), the calculation sheet is joined, and the window is back on
// page 0 and takes the user's actions again.
TEST_F(FrmYouTest, QuickDesignOfEachReferenceMotorFillsBothPanelsAndTheSheet) {
  for (const char* name : kReferenceMotors) {
    SCOPED_TRACE(name);
    Load(name);
    qsizetype mainLines = 0, auxLines = 0;
    host.onYield = [&] {
      mainLines = std::max(mainLines, window->MainPanelView()->Lines().size());
      auxLines = std::max(auxLines, window->AuxPanelView()->Lines().size());
    };
    Click("Command12");
    host.onYield = nullptr;
    EXPECT_GT(mainLines, 3);
    EXPECT_GT(auxLines, 3);
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), "join sheet");
    for (const char* file : {kDataFile, kZhuFile, kFuFile})
      EXPECT_NE(ctx.sheet.ReadWhole(file), "") << file;
    if (IsStartType(ctx.input->motorType())) {
      EXPECT_NE(ctx.sheet.ReadWhole(kDanxingFile), "");
    }
    EXPECT_EQ(window->Tabs()->currentIndex(), WindingInput::kPageAuto);
    EXPECT_FALSE(Form().Running());
  }
}

// Esc at the n-th yield of the optimisation cancels it: the window is restored (caption, Esc,
// the run's controls, the bar, the pointer), nothing is announced, the sheet keeps the best
// design found so far; meanwhile no other run started and the page stayed. Esc afterwards
// starts nothing.
TEST_F(FrmYouTest, OptimisationCancelledByEscKeepsTheBestSoFarAndRestoresTheWindow) {
  Load("yc-4p-750w-na");
  QTabBar* bar = window->Tabs()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(WindingInput::kPageAuto).center());
  ASSERT_EQ(Form().CurrentPage(), WindingInput::kPageAuto);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  host.yields = 0;
  Click("CmdST");  // a whole run first, to know its length
  const int total = host.yields;
  ASSERT_GT(total, 100);
  host.messages.clear();
  host.events.clear();

  const int n = total / 2;
  host.yields = 0;
  int quickRuns = 0;
  bool pressed = false;
  host.onYield = [&] {
    if (host.yields != n) return;
    EXPECT_EQ(Find<QPushButton>("CmdST")->text().toStdString(), kCancelCaption);
    EXPECT_EQ(Find<QProgressBar>("PBar1")->maximum(), Form().ProgressMax());
    EXPECT_GT(Find<QProgressBar>("PBar1")->value(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(WindingInput::kPageMain).center());
    Form().OnChange("Command12", [&quickRuns] { ++quickRuns; });
    Find<QPushButton>("Command12")->click();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    pressed = true;
  };
  Click("CmdST");
  host.onYield = nullptr;
  ASSERT_TRUE(pressed);
  EXPECT_LE(host.yields, n + 2);  // the sweep ended at its next stop test
  EXPECT_EQ(quickRuns, 0);
  EXPECT_EQ(Form().CurrentPage(), WindingInput::kPageAuto);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.events.empty() || host.events.back() != "join after optimisation");
  EXPECT_EQ(Find<QPushButton>("CmdST")->text().toStdString(), kOptimiseCaption);
  for (const char* c : {"Command12", "CmdShuJu", "CmdBack", "Cmdok", "Cmdend", "Fra2", "Fra4"})
    EXPECT_TRUE(Find<QWidget>(c)->isEnabled()) << c;
  EXPECT_EQ(Find<QProgressBar>("PBar1")->value(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_NE(ctx.sheet.ReadWhole(kZhuFile).find("优化设计结果"), std::string::npos);

  const int after = host.yields;
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(host.yields, after);
}

// Counts the frames of one window (its update requests).
class FrameCounter : public QObject {
 public:
  int frames = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) ++frames;
    return false;
  }
};

// The window paints only in passes of the event loop, which the program's host takes at most
// every few milliseconds during a run: a run whose host takes none (as here) paints no frame
// before it returns, however often its bar moves. The bar still holds each value at once, and
// after the run it shows the last one and paints again.
TEST_F(FrmYouTest, ARunPaintsOnlyInPassesOfTheEventLoop) {
  Load("yc-4p-750w-na");
  QTabBar* bar = window->Tabs()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(WindingInput::kPageAuto).center());
  ASSERT_EQ(Form().CurrentPage(), WindingInput::kPageAuto);
  QApplication::processEvents();
  FrameCounter counter;
  window->installEventFilter(&counter);
  auto* progress = Find<QProgressBar>("PBar1");
  std::set<int> shown;
  host.onYield = [&] {
    EXPECT_EQ(progress->value(), std::min(Form().Progress(), progress->maximum()));
    shown.insert(progress->value());
  };
  Find<QPushButton>("CmdST")->click();  // a click that paints nothing itself
  host.onYield = nullptr;
  EXPECT_GT(shown.size(), 10u);  // the bar moved step by step
  EXPECT_EQ(counter.frames, 0);
  EXPECT_EQ(progress->value(), Form().Progress());
  EXPECT_TRUE(progress->updatesEnabled());
  // the end of the run is painted
  EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.frames > 0; }));
  window->removeEventFilter(&counter);
}

// With VELTRANO_SNAPSHOT_DIR set, saves pictures of the three pages there to be looked at: a
// capacitor-run and a capacitor-start motor after a quick design (whose join clears the panels),
// with both windings checked again and the starting calculated so that the panels hold results;
// then the main page of a window grown to a 1024 x 768 screen.
TEST_F(FrmYouTest, Snapshots) {
  QString dirName = qEnvironmentVariable("VELTRANO_SNAPSHOT_DIR");
  if (dirName.isEmpty()) GTEST_SKIP() << "VELTRANO_SNAPSHOT_DIR not set";
  auto save = [&](const QString& file) {
    // the relayout after a caption change, then the window's new size, each one pass
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(dirName + "/" + file));
  };
  for (const char* name : {"yy-4p-250w-cn", "yc-4p-750w-na"}) {
    Load(name);
    Click("Command12");
    Click("CmdZhuXS");
    Click("CmdFuXS");
    Click("Command7");
    // the auxiliary page first: choosing it again would clear its panel
    for (int page : {WindingInput::kPageAux, WindingInput::kPageMain, WindingInput::kPageAuto}) {
      window->Tabs()->setCurrentIndex(page);
      save(QString("winding-%1-page%2.png").arg(name).arg(page + 1));
    }
  }
  window->resize(1024, 740);
  window->Tabs()->setCurrentIndex(WindingInput::kPageMain);
  Click("CmdZhuXS");
  save("winding-1024-page2.png");
}

// With VELTRANO_SNAPSHOT_DIR set, saves the two runs of the first use to be looked at: the
// two-value capacitor motor's auxiliary page after 校算, 起动 and 最大, and the resistance-start
// motor's main page after 校算 and 最大, each as the window and as the whole screen, then with
// two more maximum blocks below.
TEST_F(FrmYouTest, ResultSnapshots) {
  QString dirName = qEnvironmentVariable("VELTRANO_SNAPSHOT_DIR");
  if (dirName.isEmpty()) GTEST_SKIP() << "VELTRANO_SNAPSHOT_DIR not set";
  struct Case {
    const char* design;
    std::vector<const char*> clicks;
    const char* name;
  };
  const Case cases[] = {
      {"yl-4p-550w-cn", {"CmdZhuXS", "CmdFuXS", "Command7", "Command9"}, "yl-aux-max"},
      {"yu-4p-180w-eu", {"CmdZhuSJ", "CmdZhuXS", "Command2"}, "yu-main-max"},
  };
  for (const Case& c : cases) {
    window->hide();
    ASSERT_EQ(test::LoadReferenceMotor(ctx, c.design), "");
    FreeDiscardedForms();
    window->show();
    for (const char* button : c.clicks) Click(button);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(dirName + "/" + c.name + ".png"));
    QScreen* screen = window->screen();
    EXPECT_TRUE(screen->grabWindow(0).save(dirName + "/" + c.name + "-screen.png"));
    // two more maximum blocks: more than the panel holds, the newest in sight
    Click(c.clicks.back());
    Click(c.clicks.back());
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(screen->grabWindow(0).save(dirName + "/" + c.name + "-more-screen.png"));
  }
}

}  // namespace
}  // namespace veltrano
