// The wizard form's behaviour: load defaults, market presets, rating, greying, D1 copy, focus
// proposals and the Enter keys. Expected values are the form's own defaults and presets, and
// derived figures worked by hand beside their checks.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/forms/forms.h"
#include "engine/forms/wizard_form.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

// Each test builds the wizard form on the scratch context through EnsureDesignInput, then drives
// it only by typing texts, selecting options, focusing boxes or pressing keys, and checks the
// captions, enabled states, colours and texts the form derives. The form reacts at once to each
// SetText and Select, so the order of steps inside a test is part of what it checks. Touch lets a
// test seed the scratch folder with stale files before the form is created.
class WizardFormTest : public ::testing::Test, protected test::ScratchDesign {
 protected:
  // The temporary stream writes "old" and closes at the end of the statement, so the file exists
  // on disk before the next line runs.
  void Touch(const char* name) { std::ofstream(dir.path() / name) << "old"; }
};

TEST_F(WizardFormTest, LoadDefaultsAndBlockFilesDeleted) {
  // These files are made before EnsureDesignInput so that only creating the form with its load
  // defaults can be what deletes them.
  for (const char* f : {"data.tmp", "zhu.tmp", "fu.tmp", "temtu", "danxing.tmp"}) Touch(f);
  DesignInput& in = EnsureDesignInput(ctx);
  EXPECT_EQ(in.market(), MarketStandard::China);
  EXPECT_EQ(in.Text("TxtU"), "220");
  EXPECT_EQ(in.Text("Txtf"), "50");
  EXPECT_EQ(in.Get(WizardControl("RatingCaption")).caption, "输出功率 P2n=");
  EXPECT_EQ(in.Get(WizardControl("RatingUnit")).caption, "瓦特（W）");
  EXPECT_EQ(in.insulationClass(), InsulationClass::B);
  EXPECT_EQ(in.cooling(), CoolingMode::FanCooled);
  EXPECT_EQ(in.motorType(), MotorType::YY);
  EXPECT_EQ(in.steelGrade(), "DR510-50");
  EXPECT_TRUE(in.Get("TxtR13").enabled);
  EXPECT_FALSE(in.Get("TxtW13").enabled);
  EXPECT_EQ(in.Get("TxtW13").backColour, kButtonFace);
  for (const char* b : {"TxtW20pd", "Txtd24pd", "TxtW20yx", "Txtr21yx"}) EXPECT_FALSE(in.Get(b).enabled) << b;
  EXPECT_TRUE(in.Get("TxtW20lx").enabled);
  EXPECT_FALSE(in.Get(WizardControl("SavePicture")).enabled);
  // every block, danxing.tmp too: it would be joined with the next motor's sheet
  for (const char* f : {"data.tmp", "zhu.tmp", "fu.tmp", "danxing.tmp", "temtu"})
    EXPECT_FALSE(std::filesystem::exists(dir.path() / f)) << f;
}

TEST_F(WizardFormTest, MarketPresetsLabelsAndRatingCleared) {
  DesignInput& in = EnsureDesignInput(ctx);
  struct Case {
    MarketStandard m;
    const char* U;
    const char* f;
    const char* label;
    const char* unit;
  } cases[] = {
      {MarketStandard::Japan, "100", "55", "输入电流 I1n=", "安培（A）"},
      {MarketStandard::NorthAmerica, "120", "60", "输入电流 I1n=", "安培（A）"},
      {MarketStandard::Europe, "230", "50", "输入功率 P1n=", "瓦特（W）"},
      {MarketStandard::Korea, "220", "60", "输出功率 P2n=", "瓦特（W）"},
      {MarketStandard::Custom, "220", "60", "输出功率 P2n=", "瓦特（W）"},  // keeps U and f
      {MarketStandard::China, "220", "50", "输出功率 P2n=", "瓦特（W）"},
  };
  // The cases run in order on one form: Custom expects 220 V and 60 Hz only because the Korea case
  // just before it left those texts.
  for (const Case& c : cases) {
    // A non-empty rating is typed before every selection, so each market, even one that repeats
    // the previous voltage, must be seen clearing it.
    in.SetText("TxtErDing", "7");
    in.Select(c.m);
    EXPECT_EQ(in.Text("TxtU"), c.U);
    EXPECT_EQ(in.Text("Txtf"), c.f);
    EXPECT_EQ(in.Get(WizardControl("RatingCaption")).caption, c.label);
    EXPECT_EQ(in.Get(WizardControl("RatingUnit")).caption, c.unit);
    EXPECT_EQ(in.Text("TxtErDing"), "");
  }
}

TEST_F(WizardFormTest, RatingGivesTheHiddenOutputPower) {
  DesignInput& in = EnsureDesignInput(ctx);
  struct Case {
    MarketStandard m;
    const char* U;
    const char* eff;
    const char* rating;
    const char* p2;
  } cases[] = {
      {MarketStandard::NorthAmerica, "120", "70", "2", "180"},  // 2 A x 120 V x 0.75
      {MarketStandard::NorthAmerica, "", "70", "2", "160"},     // no voltage: 2 x 80
      {MarketStandard::Europe, "230", "70", "200", "140"},      // 200 W x 70 %
      {MarketStandard::Europe, "230", "", "200", "140"},        // no efficiency: 200 x 0.7
      {MarketStandard::China, "220", "70", "250abc", "250abc"}, // the text as it is
      {MarketStandard::Japan, "100", "70", "1.5", "112.5"},
  };
  for (const Case& c : cases) {
    // The market is selected first, because a preset would overwrite U typed before it. The rating
    // is typed last, since typing it is what computes TxtP2. For example, Japan with 1.5 A at 100
    // V gives 1.5 x 100 x 0.75 = 112.5.
    in.Select(c.m);
    in.SetText("TxtU", c.U);
    in.SetText("TxtEff", c.eff);
    in.SetText("TxtErDing", c.rating);
    EXPECT_EQ(in.Text("TxtP2"), c.p2) << c.rating;
  }
}

TEST_F(WizardFormTest, RatingWritesOnlyIntoAnExistingWindingForm) {
  DesignInput& in = EnsureDesignInput(ctx);
  in.SetText("TxtErDing", "250");
  EXPECT_EQ(ctx.winding, nullptr);  // never created for the rating
  ctx.winding = std::make_unique<WindingInput>();  // a bare form stands in for the window
  // The rating is typed again because only a rating typed while the winding form exists is written
  // into it.
  in.SetText("TxtErDing", "250");
  EXPECT_EQ(ctx.winding->Text("TxtPfw"), "15");  // Int(250 x 0.6) / 10, fan-cooled
  EXPECT_EQ(ctx.winding->Text("Txt2n"), "250");
  in.Select(CoolingMode::Submersible);
  // After the cooling mode changes, the same 250 W rating gives 20 instead of the fan-cooled 15.
  in.SetText("TxtErDing", "250");
  EXPECT_EQ(ctx.winding->Text("TxtPfw"), "20");
  in.Select(MotorType::YC);  // another type discards the winding form
  EXPECT_EQ(ctx.winding, nullptr);
}

TEST_F(WizardFormTest, SlotShapesGreyTheOtherBoxesAndKeepTexts) {
  DesignInput& in = EnsureDesignInput(ctx);
  in.SetText("TxtW20lx", "0.1");
  // Selecting the round rotor slot greys TxtW20lx but keeps its text. It also enables Txtr21yx
  // with the default colour.
  in.Select(RotorSlotShape::Round);
  EXPECT_FALSE(in.Get("TxtW20lx").enabled);
  EXPECT_EQ(in.Text("TxtW20lx"), "0.1");
  EXPECT_TRUE(in.Get("Txtr21yx").enabled);
  EXPECT_EQ(in.Get("Txtr21yx").backColour, kDefaultColour);
  in.Select(StatorSlotShape::FlatBottom);
  EXPECT_TRUE(in.Get("TxtW13").enabled);
  EXPECT_FALSE(in.Get("TxtR13").enabled);
}

TEST_F(WizardFormTest, D1IsCopiedAndFocusProposals) {
  DesignInput& in = EnsureDesignInput(ctx);
  in.SetText("TxtD1x", "9.5");
  // Typing D1 overwrites the 9.5 already in TxtD1x, and it fills TxtD1y as well.
  in.SetText("TxtD1", "10");
  EXPECT_EQ(in.Text("TxtD1x"), "10");
  EXPECT_EQ(in.Text("TxtD1y"), "10");
  in.SetText("TxtD1y", "");
  // Focusing an emptied TxtD1y proposes D1 again, and focusing TxtL1 proposes the value of TxtL2.
  // An empty TxtAl is proposed 4.34.
  WizardFocusIn(ctx, "TxtD1y");
  EXPECT_EQ(in.Text("TxtD1y"), "10");
  in.SetText("TxtL2", "5");
  WizardFocusIn(ctx, "TxtL1");
  EXPECT_EQ(in.Text("TxtL1"), "5");
  in.Select(InsulationClass::H);
  in.SetText("TxtTong", "2.3");
  WizardFocusIn(ctx, "TxtTong");
  EXPECT_EQ(in.Text("TxtTong"), "2.3");  // a typed value stays; the class factor comes later
  in.SetText("TxtAl", "");
  WizardFocusIn(ctx, "TxtAl");
  EXPECT_EQ(in.Text("TxtAl"), "4.34");
}

TEST_F(WizardFormTest, EnterKeysTurnThePages) {
  DesignInput& in = EnsureDesignInput(ctx);
  struct Case {
    const char* box;
    const char* text;
    int page;
    bool tab;
  } cases[] = {
      {"TxtCosn", "0.9", DesignInput::kPageMain, true},
      {"TxtCosn", "1.2", -1, true},  // only the filter's Tab
      {"TxtCosn", "", -1, false},
      {"TxtAl", "4.34", DesignInput::kPageSlots, true},
      {"TxtAl", "12", -1, true},
      {"TxtU", "", -1, false},
      {"TxtU", "220", -1, true},
      {"TxtType", "", -1, true},
  };
  for (const Case& c : cases) {
    in.SetText(c.box, c.text);
    // A turnToPage of -1 means Enter turns no page. sendTab tells whether Enter moves on to the
    // next box. An empty TxtType still tabs, while an empty TxtU does not.
    WizardKeyDecision d = WizardKey(in, c.box, kKeyEnter);
    EXPECT_EQ(d.turnToPage, c.page) << c.box << " " << c.text;
    EXPECT_EQ(d.sendTab, c.tab) << c.box << " " << c.text;
  }
  // The key filter refuses a minus sign in Txtg and a decimal point in TxtS1. Backspace is
  // accepted in TxtS1, and letters are accepted in TxtType.
  EXPECT_FALSE(WizardKey(in, "Txtg", U'-').accept);
  EXPECT_FALSE(WizardKey(in, "TxtS1", U'.').accept);
  EXPECT_TRUE(WizardKey(in, "TxtS1", kKeyBackspace).accept);
  EXPECT_TRUE(WizardKey(in, "TxtType", U'x').accept);
}

}  // namespace
}  // namespace veltrano
