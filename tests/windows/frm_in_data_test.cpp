// The data-input wizard on the offscreen platform, driven with key presses and clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "engine/input/design_file.h"
#include "engine/forms/forms.h"
#include "scratch_design.h"
#include "temp_dir.h"
#include "windows/form_binding.h"
#include "windows/frm_in_data.h"

namespace veltrano {
namespace {

// A scripted host that also switches the wizard's page and focus, as the program's host does.
class WizardHost : public test::FakeHost {
 public:
  FrmInData* wizard = nullptr;
  void ShowPage(WindowId window, int page, const std::string& control, bool selectText) override {
    FakeHost::ShowPage(window, page, control, selectText);
    if (wizard && window == WindowId::InData) wizard->ShowPageAndFocus(page, control, selectText);
  }
};

class FrmInDataTest : public ::testing::Test, protected test::ScratchDesignOn<WizardHost> {
 protected:
  void SetUp() override {
    wizard = std::make_unique<FrmInData>(ctx);
    host.wizard = wizard.get();
    wizard->show();
    wizard->activateWindow();
    // The key and focus checks need the wizard to be the active window: a box focused in an
    // inactive window does not report hasFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
  }
  template <class W>
  W* Find(const char* name) {
    W* w = wizard->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void TypeInto(const char* box, const QString& keys) {
    QLineEdit* e = Find<QLineEdit>(box);
    wizard->Tabs()->setCurrentIndex(ctx.input->Get(box).page);
    e->setFocus();
    QTest::keyClicks(e, keys);
  }

  std::unique_ptr<FrmInData> wizard;
};

TEST_F(FrmInDataTest, DecimalBoxKeepsDigitsAndOnePoint) {
  TypeInto("Txtg", "12.5.");
  EXPECT_EQ(Find<QLineEdit>("Txtg")->text(), "12.5");
  EXPECT_EQ(ctx.input->Text("Txtg"), "12.5");
  TypeInto("TxtDi2", "-a1b.7x");
  EXPECT_EQ(Find<QLineEdit>("TxtDi2")->text(), "1.7");
  TypeInto("TxtS1", "2.4");
  EXPECT_EQ(Find<QLineEdit>("TxtS1")->text(), "24");
}

// A decimal comma, an input method's full stop or full-width digits reach the box as the number
// they mean, whether typed, composed by an input method or pasted; so does nothing a key would
// drop.
TEST_F(FrmInDataTest, TypedComposedOrPastedTheBoxHoldsWhatIsRead) {
  enum class Road { Typed, Composed, Pasted };
  struct Case {
    const char* box;
    const char* start;
    Road road;
    QString input;
    const char* text;
  } cases[] = {
      {"TxtL1", "", Road::Typed, "6,5", "6.5"},
      {"TxtL1", "", Road::Typed, QString::fromUtf8("０，８２"), "0.82"},
      {"TxtL1", "", Road::Typed, QString::fromUtf8("6。5．1"), "6.51"},
      {"TxtS1", "", Road::Typed, QString::fromUtf8("２４，"), "24"},
      // what cannot be part of a number is dropped without a word
      {"TxtL1", "", Road::Typed, "0.5x2", "0.52"},
      {"TxtL1", "", Road::Typed, "0 82", "082"},
      {"TxtL1", "", Road::Composed, QString::fromUtf8("１２，５"), "12.5"},
      {"TxtL1", "12", Road::Composed, QString::fromUtf8("。5"), "12.5"},
      {"TxtS1", "", Road::Composed, QString::fromUtf8("３６"), "36"},
      {"TxtL1", "", Road::Pasted, "6,5", "6.5"},
      {"TxtL1", "", Road::Pasted, "-1e5 abc", "15"},
      {"TxtL1", "2.5", Road::Pasted, ",5", "2.55"},  // one point per box, as typed
      {"TxtS1", "", Road::Pasted, "24.5", "245"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " <- " + c.input.toStdString());
    ctx.input->SetText(c.box, c.start);
    QLineEdit* e = Find<QLineEdit>(c.box);
    wizard->Tabs()->setCurrentIndex(ctx.input->Get(c.box).page);
    e->setFocus();
    e->end(false);
    switch (c.road) {
      case Road::Typed:  // each character a key of its own, as a keyboard or an input method types it
        for (const QChar ch : c.input) {
          QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
          QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
          QApplication::sendEvent(e, &press);
          QApplication::sendEvent(e, &release);
        }
        break;
      case Road::Composed: {
        QInputMethodEvent composed;
        composed.setCommitString(c.input);
        QApplication::sendEvent(e, &composed);
        break;
      }
      case Road::Pasted:
        QApplication::clipboard()->setText(c.input);
        e->paste();
        break;
    }
    EXPECT_EQ(e->text().toStdString(), c.text);
    EXPECT_EQ(ctx.input->Text(c.box), c.text);
  }
}

TEST_F(FrmInDataTest, EnterMovesOnOnlyFromAPositiveNumber) {
  QLineEdit* u = Find<QLineEdit>("TxtU");
  u->setFocus();
  u->clear();
  ctx.input->SetText("TxtU", "");
  QTest::keyClick(u, Qt::Key_Return);
  EXPECT_TRUE(u->hasFocus());
  QTest::keyClicks(u, "220");
  QTest::keyClick(u, Qt::Key_Return);
  EXPECT_TRUE(Find<QLineEdit>("Txtf")->hasFocus());
  EXPECT_EQ(u->text(), "220");
}

TEST_F(FrmInDataTest, EnterOnThePowerFactorTurnsToPageTwo) {
  QLineEdit* cos = Find<QLineEdit>("TxtCosn");
  cos->setFocus();
  QTest::keyClick(cos, Qt::Key_Return);  // reads 0.9
  EXPECT_EQ(wizard->Tabs()->currentIndex(), DesignInput::kPageMain);
  EXPECT_TRUE(Find<QLineEdit>("TxtD1")->hasFocus());
}

// On every pass through the wizard, Enter at the last box of a page leads to the first box of
// the next page, wherever the designer left the focus on that page before: the tab widget's
// own memory of a page's last box does not decide.
TEST_F(FrmInDataTest, EnterTurnsToTheNextPagesFirstBoxOnEveryPass) {
  QLineEdit* cos = Find<QLineEdit>("TxtCosn");
  QLineEdit* al = Find<QLineEdit>("TxtAl");
  // First pass: page 1 to page 2, then page 2 to 3 (the aluminium resistivity box proposes
  // 4.34 when it takes the focus).
  cos->setFocus();
  QTest::keyClick(cos, Qt::Key_Return);
  ASSERT_TRUE(Find<QLineEdit>("TxtD1")->hasFocus());
  TypeInto("TxtAl", "");
  QTest::keyClick(al, Qt::Key_Return);
  ASSERT_EQ(wizard->Tabs()->currentIndex(), DesignInput::kPageSlots);
  ASSERT_TRUE(Find<QLineEdit>("TxtW10")->hasFocus());
  TypeInto("Txtd14", "");  // the designer leaves page 3 from another box

  // Second pass: back to page 1 with Alt+1, Enter in the power factor.
  QTest::keyClick(wizard.get(), Qt::Key_1, Qt::AltModifier);
  ASSERT_EQ(wizard->Tabs()->currentIndex(), DesignInput::kPageRated);
  cos->setFocus();
  QTest::keyClick(cos, Qt::Key_Return);
  EXPECT_EQ(wizard->Tabs()->currentIndex(), DesignInput::kPageMain);
  EXPECT_TRUE(Find<QLineEdit>("TxtD1")->hasFocus()) << "not the resistivity box left last time";
  QTest::keyClicks(QApplication::focusWidget(), "12");
  EXPECT_EQ(ctx.input->Text("TxtD1"), "12");
  EXPECT_EQ(ctx.input->Text("TxtAl"), "4.34");

  al->setFocus();
  QTest::keyClick(al, Qt::Key_Return);
  EXPECT_EQ(wizard->Tabs()->currentIndex(), DesignInput::kPageSlots);
  EXPECT_TRUE(Find<QLineEdit>("TxtW10")->hasFocus());
}

// The Enter keys lead through the last usable rotor box to "下一步(&N)", and Enter on that
// focused button presses it: the intake hands a complete motor over to the winding window.
TEST_F(FrmInDataTest, EnterOnTheFocusedNextButtonPressesIt) {
  DesignFile file = ReadDesignFile(VELTRANO_DESIGNS_DIR "/yy-4p-250w-cn.design");
  ASSERT_TRUE(ApplyDesignInput(file, *ctx.input).empty());
  ASSERT_EQ(ctx.input->rotorSlot(), RotorSlotShape::Pear);
  TypeInto("Txtd24lx", "");
  QTest::keyClick(Find<QLineEdit>("Txtd24lx"), Qt::Key_Return);
  QPushButton* next = Find<QPushButton>("Cmdok");
  ASSERT_TRUE(next->hasFocus());
  QTest::keyClick(next, Qt::Key_Return);
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_NE(ctx.winding, nullptr);
  EXPECT_EQ(host.events, (std::vector<std::string>{"hide FrmInData", "show FrmYou"}));
}

TEST_F(FrmInDataTest, MarketPresetsAndRatingLabels) {
  Find<QRadioButton>("OptRi")->click();
  EXPECT_EQ(Find<QLineEdit>("TxtU")->text(), "100");
  EXPECT_EQ(Find<QLineEdit>("Txtf")->text(), "55");
  EXPECT_EQ(Find<QLabel>("Label4")->text(), "输入电流 I1n=");
  EXPECT_EQ(Find<QLabel>("Label9")->text(), "安培（A）");
  EXPECT_TRUE(Find<QRadioButton>("OptRi")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("OptChinaGB")->isChecked());
}

TEST_F(FrmInDataTest, UnusedSlotBoxesAreGreyedAndD1IsCopied) {
  EXPECT_FALSE(Find<QLineEdit>("TxtW13")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>("TxtW20pd")->isEnabled());
  Find<QRadioButton>("OptZhuanyx")->click();
  EXPECT_TRUE(Find<QLineEdit>("Txtr21yx")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>("TxtW20lx")->isEnabled());
  TypeInto("TxtD1", "10");
  EXPECT_EQ(Find<QLineEdit>("TxtD1x")->text(), "10");
  EXPECT_EQ(Find<QLineEdit>("TxtD1y")->text(), "10");
}

TEST_F(FrmInDataTest, SteelListShowsTheGrade) {
  EXPECT_EQ(Find<QComboBox>("CmbCL")->currentText(), "DR510-50");
  EXPECT_EQ(Find<QComboBox>("CmbCL")->count(), 19);
}

TEST_F(FrmInDataTest, NextWithABadFieldShowsTheWarningOnItsPage) {
  // A complete motor but for an air gap above the limit (refused, page 2, text selected).
  DesignFile file = ReadDesignFile(VELTRANO_DESIGNS_DIR "/yy-4p-250w-cn.design");
  ASSERT_TRUE(ApplyDesignInput(file, *ctx.input).empty());
  wizard->Binding()->Refresh("");
  wizard->Tabs()->setCurrentIndex(DesignInput::kPageSlots);
  TypeInto("Txtg", "");  // focus the gap box on its page
  QLineEdit* gap = Find<QLineEdit>("Txtg");
  gap->selectAll();
  QTest::keyClicks(gap, "0.16");
  QTest::mouseClick(Find<QPushButton>("Cmdok"), Qt::LeftButton);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "错误");
  EXPECT_NE(host.messages[0].text.find("0.16"), std::string::npos);
  EXPECT_EQ(wizard->Tabs()->currentIndex(), DesignInput::kPageMain);
  EXPECT_TRUE(gap->hasFocus());
  EXPECT_EQ(gap->selectedText(), "0.16");
  EXPECT_EQ(ctx.winding, nullptr);
}

TEST_F(FrmInDataTest, NextWithAReferenceDesignHandsOverToTheWindingWindow) {
  DesignFile file = ReadDesignFile(VELTRANO_DESIGNS_DIR "/yc-4p-750w-na.design");
  ASSERT_TRUE(ApplyDesignInput(file, *ctx.input).empty());
  ctx.state.Nm = 5;
  QTest::mouseClick(Find<QPushButton>("Cmdok"), Qt::LeftButton);
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_NE(ctx.winding, nullptr);
  EXPECT_EQ(ctx.state.Nm, 0);  // no main winding designed yet
  EXPECT_EQ(host.events, (std::vector<std::string>{"hide FrmInData", "show FrmYou"}));
  EXPECT_EQ(Find<QLineEdit>("TxtP2")->text().toStdString(), ctx.input->Text("TxtP2"));
}

TEST_F(FrmInDataTest, OpenDatabaseHidesTheWizardAndShowsTheDataManager) {
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton);
  EXPECT_EQ(host.events, (std::vector<std::string>{"hide FrmInData", "show FrmShuju"}));
}

// A form made afresh under the wizard (the data manager's reload) is the one the wizard shows
// and types into from its next showing; the one before is let go of, also when it is freed at
// once.
TEST_F(FrmInDataTest, FollowsAFormMadeAfreshAndLetsGoOfAFreedOne) {
  struct FreeingHost : WizardHost {
    void DisposeLater(std::unique_ptr<Form> form) override { form.reset(); }
  };
  for (bool freedAtOnce : {false, true}) {
    SCOPED_TRACE(freedAtOnce ? "freed at once" : "freed later");
    FreeingHost freeing;
    test::TempDir here;
    DesignContext context(freedAtOnce ? static_cast<Host&>(freeing) : host, here.path());
    FrmInData window(context);
    window.show();

    DiscardDesignInput(context);
    if (freedAtOnce) {
      EXPECT_FALSE(window.isVisible());  // the window went with its form
    }
    DesignInput& fresh = EnsureDesignInput(context);
    window.show();
    QLineEdit* voltage = window.findChild<QLineEdit*>("TxtU");
    window.Tabs()->setCurrentIndex(fresh.Get("TxtU").page);
    voltage->setFocus();
    voltage->selectAll();
    QTest::keyClicks(voltage, "230");
    EXPECT_EQ(fresh.Text("TxtU"), "230");
    ASSERT_NE(window.Binding(), nullptr);
  }
}

// With VELTRANO_SNAPSHOT_DIR set, saves a picture of each page there to be looked at.
TEST_F(FrmInDataTest, Snapshots) {
  QString dirName = qEnvironmentVariable("VELTRANO_SNAPSHOT_DIR");
  if (dirName.isEmpty()) GTEST_SKIP() << "VELTRANO_SNAPSHOT_DIR not set";
  for (int page = 0; page < 3; ++page) {
    wizard->Tabs()->setCurrentIndex(page);
    QApplication::processEvents();
    EXPECT_TRUE(wizard->grab().save(dirName + QString("/wizard-page%1.png").arg(page + 1)));
  }
}

}  // namespace
}  // namespace veltrano
