// The reload of a stored design into the two design windows: the stored texts come back exactly,
// over the defaults and through the hooks in the order they need, and nothing is calculated.
#include "engine/record/reload.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/forms/wizard_form.h"
#include "engine/record/coded_groups.h"
#include "engine/record/record_writer.h"
#include "model/numbers.h"
#include "reference_motor_fixture.h"
#include "stored_design.h"

namespace veltrano {
namespace {

using test::Shown;

class ReloadTest : public test::ReferenceMotorFixture {
 protected:
  // The stored design `name`, its main winding checked, as the data manager shows it; then the
  // forms are made to hold another design.
  StoredDesign StoreThenLoadAnother(const std::string& name, const std::string& other) {
    ReadyMainWinding(name);
    stored = BuildDesignRecord(ctx);
    Load(other);
    return Shown(stored);
  }

  // Every value the record takes from the two windows, as the row built now holds it.
  static void ExpectSameFormValues(const DesignRecordRow& now, const DesignRecordRow& before) {
    for (std::size_t i = 0; i < now.size(); ++i) {
      const RecordColumn& c = kRecordColumns[i];
      if (c.source != RecordSource::Wizard && c.source != RecordSource::Winding) continue;
      EXPECT_EQ(now[i].text, before[i].text) << c.name;
      EXPECT_EQ(now[i].integer, before[i].integer) << c.name;
    }
  }

  void WriteFile(const char* name) { std::ofstream(dir.path() / name) << "block"; }

  DesignRecordRow stored;
};

class ReloadEachExample : public ReloadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReloadEachExample, BothFormsHoldTheStoredTextsExactly) {
  const std::string name = GetParam();
  const StoredDesign shown =
      StoreThenLoadAnother(name, name == "yu-2p-370w-kr" ? "yc-4p-750w-na" : "yu-2p-370w-kr");
  ReloadStoredDesign(ctx, shown);

  ExpectSameFormValues(BuildDesignRecord(ctx), stored);
  for (const FieldDef& f : DesignInput::Fields()) {
    if (f.control == "TxtP2" || f.control == "ChkCao" || f.control == "Check1") continue;
    const int column = [&] {
      for (int i = 0; i < kRecordColumnCount; ++i)
        if (kRecordColumns[static_cast<std::size_t>(i)].control == f.control &&
            kRecordColumns[static_cast<std::size_t>(i)].source == RecordSource::Wizard)
          return i;
      return -1;
    }();
    ASSERT_GE(column, 0) << f.control;
    EXPECT_EQ(In().Text(std::string(f.control)), shown.Value(kRecordColumns[static_cast<std::size_t>(column)].name))
        << f.control;
  }
}

// The quick design of a reloaded design gives the sheet stored with it, whatever was designed in
// between. The design is stored after a second quick design: the first one starts from the main
// wire the window proposed and leaves the one it designed in the window, from which the second
// starts, so only the second gives the sheet of the windows as they are stored. Every other
// example is then quick-designed in the same windows before the reload.
TEST_P(ReloadEachExample, QuickDesignAfterTheReloadGivesTheStoredSheet) {
  const std::string name = GetParam();
  const auto quickDesign = [this] {
    W().ChoosePage(WindingInput::kPageAuto);
    W().Click(WindingControl("QuickDesign"));
  };
  Load(name);
  quickDesign();
  quickDesign();
  const DesignRecordRow row = BuildDesignRecord(ctx);
  const StoredDesign shown = Shown(row);
  const std::string sheet = shown.Value("设计计算单");
  ASSERT_NE(sheet.find("主绕组"), std::string::npos);

  for (const char* other :
       {"yy-4p-250w-cn", "yc-4p-750w-na", "yl-4p-550w-cn", "yu-2p-370w-kr", "yu-4p-180w-eu"}) {
    if (name == other) continue;
    Load(other);
    quickDesign();
    ReloadStoredDesign(ctx, shown);
    In().Click(WizardControl("Next"));  // the designer's Next
    ASSERT_TRUE(ctx.winding);
    quickDesign();
    EXPECT_EQ(RecordSheetText(ctx), sheet) << name << " after " << other;
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ReloadEachExample,
                         ::testing::Values("yy-4p-250w-cn", "yc-4p-750w-na", "yl-4p-550w-cn",
                                           "yu-2p-370w-kr", "yu-4p-180w-eu"));

TEST_F(ReloadTest, ReloadedDesignGivesTheSameInputBlockAndMainWindingAsBeforeTheStore) {
  ReadyMainWinding("yc-4p-750w-na");
  const std::string data = ctx.sheet.ReadWhole(kDataFile);
  const std::string zhu = Zhu();
  const std::string danxing = Danxing();
  const StoredDesign shown = Shown(BuildDesignRecord(ctx));
  Load("yy-4p-250w-cn");

  ReloadStoredDesign(ctx, shown);
  WizardNext(ctx);  // the intake, as the designer's Next
  ASSERT_TRUE(ctx.winding);
  W().ChoosePage(WindingInput::kPageMain);
  W().Click(WindingControl("CheckMain"));
  EXPECT_EQ(ctx.sheet.ReadWhole(kDataFile), data);
  EXPECT_EQ(Zhu(), zhu);
  EXPECT_EQ(Danxing(), danxing);
}

// The reload makes the winding window before any intake, from the wizard's rough conversion of
// a North-American rating (13 A x 115 V x 0.75 = 1121.25 W); the intake's Next then derives the
// rated output exactly (13 A x 115 V x 0.72 x 0.70 = 753 W), and the rated torque and current
// estimate behind the proposals must follow it, while the reloaded boxes stay as stored.
TEST_F(ReloadTest, NextAfterTheReloadFormsTheEstimatesFromTheExactRatedOutput) {
  const StoredDesign shown = StoreThenLoadAnother("yc-4p-750w-na", "yu-2p-370w-kr");
  ReloadStoredDesign(ctx, shown);
  ASSERT_EQ(In().Text(WizardField("P2n")), "1121.25");  // the wizard's own conversion
  const std::string maxIst = W().Text(WindingField("MaxIst"));

  In().Click(WizardControl("Next"));
  EXPECT_EQ(ctx.state.P2n, 753.0f);
  EXPECT_NEAR(ctx.state.Tn, 97.5 * 753 / 1680, 1e-3);        // kgf cm
  EXPECT_NEAR(ctx.state.ImEst, 753.0 / 115 / 0.72 / 70 * 100, 1e-3);  // A
  EXPECT_EQ(W().Text(WindingField("MaxIst")), maxIst);
}

// A stored value that the calculation cannot use comes back as stored, and is refused where it
// is then used: the wizard's "下一步" on its page with the focus in its box, the winding window's
// check with the focus in its box.
TEST_F(ReloadTest, AStoredValueTheCalculationCannotUseIsRefusedAfterTheReload) {
  StoredDesign shown = StoreThenLoadAnother("yl-4p-550w-cn", "yy-4p-250w-cn");
  shown.values["kfe"] = "0.9";
  shown.values["风耗"] = "1e309";
  ReloadStoredDesign(ctx, shown);
  ClearHost();
  In().Click(WizardControl("Next"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "叠压系数应在0.92到0.97之间（0为默认值），现在为0.9，请重新输入");
  ASSERT_EQ(host.pages.size(), 1u);
  EXPECT_EQ(host.pages[0].window, WindowId::InData);
  EXPECT_EQ(host.pages[0].control, WizardField("Kfe"));
  EXPECT_EQ(In().CurrentPage(), DesignInput::kPageMain);

  In().SetText(WizardField("Kfe"), "0.95");
  ClearHost();
  In().Click(WizardControl("Next"));
  ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
  W().ChoosePage(WindingInput::kPageMain);
  W().Click(WindingControl("CheckMain"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "机械损耗及风耗应不小于0W且小于550W（额定输出功率），现在为1e309，请重新输入");
  ASSERT_EQ(host.pages.size(), 1u);
  EXPECT_EQ(host.pages[0].control, WindingField("Pfw"));
  EXPECT_TRUE(Zhu().empty());
}

TEST_F(ReloadTest, RecordTextsWinOverThePresetsOfTheOptionsAndTheCopyOfD1) {
  StoredDesign shown = StoreThenLoadAnother("yc-4p-750w-na", "yy-4p-250w-cn");
  shown.values["电压"] = "115";  // North America presets 120
  shown.values["频率"] = "61";
  shown.values["输出功率"] = "13";  // the market option clears the rating
  shown.values["定子直径"] = "14.5";
  shown.values["X向尺寸"] = "14";
  shown.values["Y向尺寸"] = "13.6";
  shown.values["额定值"] = "12.5";  // the rated-point option writes its own value
  ReloadStoredDesign(ctx, shown);
  EXPECT_EQ(In().Text("TxtU"), "115");
  EXPECT_EQ(In().Text("Txtf"), "61");
  EXPECT_EQ(In().Text("TxtErDing"), "13");
  EXPECT_EQ(In().Text("TxtD1x"), "14");
  EXPECT_EQ(In().Text("TxtD1y"), "13.6");
  EXPECT_EQ(W().Text("Txt2n"), "12.5");
  // the rating reached the existing winding window before its own value replaced it
  EXPECT_EQ(In().market(), MarketStandard::NorthAmerica);
  EXPECT_EQ(In().motorType(), MotorType::YC);
}

struct GradeCase {
  const char* stored;
  const char* shown;
};

TEST_F(ReloadTest, OlderGradeNamesAreRenamedAndUnknownGradesKeepTheDefault) {
  const GradeCase cases[] = {
      {"DW400-50", "50W350"}, {"DW470-50", "50W470"}, {"DW540-50", "50W540"},
      {"DW620-50", "50W600"}, {"DW800-50", "50W800"}, {"50W1300", "50W1300"},
      {"DT1纯铁", "DT1纯铁"},  {"dw620-50", "DR510-50"}, {"DW620-50 ", "DR510-50"},
      {"XYZ", "DR510-50"},    {"", "DR510-50"},
  };
  const StoredDesign base = StoreThenLoadAnother("yy-4p-250w-cn", "yc-4p-750w-na");
  for (const GradeCase& c : cases) {
    StoredDesign shown = base;
    shown.values["冲片材料"] = c.stored;
    ReloadStoredDesign(ctx, shown);
    EXPECT_EQ(In().steelGrade(), c.shown) << c.stored;
  }
  EXPECT_EQ(UpdatedGradeName("DW620-50"), "50W600");
  EXPECT_EQ(UpdatedGradeName("DR510-50"), "DR510-50");
}

TEST_F(ReloadTest, CodesTheGroupsCannotTakeKeepTheWizardDefaultsAndClearTheWindingGroups) {
  const StoredDesign stored = StoreThenLoadAnother("yc-4p-750w-na", "yl-4p-550w-cn");
  // No code, a code beyond the group, and numbers far outside every group.
  for (const char* unknown : {"", "9", "1e30", "-1e30", "99999999999", "2147483648", "1e999"}) {
    StoredDesign shown = stored;
    for (const char* column : {"电机型式", "绝缘级别", "冷却方式", "设计标准", "定子槽", "转子槽",
                               "额定点", "绕组型式"})
      shown.values[column] = unknown;
    shown.values["转子槽"] = unknown[0] ? unknown : "9";
    ReloadStoredDesign(ctx, shown);
    EXPECT_EQ(In().motorType(), MotorType::YY) << unknown;
    EXPECT_EQ(In().insulationClass(), InsulationClass::B) << unknown;
    EXPECT_EQ(In().cooling(), CoolingMode::FanCooled) << unknown;
    EXPECT_EQ(In().market(), MarketStandard::China) << unknown;
    EXPECT_EQ(In().statorSlot(), StatorSlotShape::Pear) << unknown;
    EXPECT_EQ(In().rotorSlot(), RotorSlotShape::Pear) << unknown;
    EXPECT_EQ(W().Selected(kGroupRatedPointBasis), "") << unknown;
    EXPECT_EQ(W().Selected(kGroupWindingType), "") << unknown;
  }
}

// A stored text names a code of a group only as a whole number within the group.
TEST(CodedGroups, CodeInGroupTakesWholeNumbersOfTheGroupOnly) {
  struct Case {
    const char* text;
    std::size_t count;
    int code;
  };
  const Case cases[] = {{" 2", 4, 2},   {"2", 4, 2},          {" 3 ", 6, 3},     {"4", 4, 4},
                        {"1", 1, 1},    {"2.0", 4, 2},        {"", 4, 0},        {"abc", 4, 0},
                        {"0", 4, 0},    {"5", 4, 0},          {"-1", 4, 0},      {"2.5", 4, 0},
                        {"1e30", 6, 0}, {"-1e30", 6, 0},      {"99999999999", 6, 0},
                        {"1e999", 6, 0}, {"2147483649", 6, 0}, {"-2147483648", 6, 0}};
  for (const Case& c : cases) EXPECT_EQ(CodeInGroup(c.text, c.count), c.code) << c.text;
}

// Texts made at random from what numbers are written with: every one gives a code of the group
// or 0, and a code only when the text reads as that whole number.
TEST(CodedGroups, RandomTextsGiveACodeOfTheGroupOrNone) {
  const char* const pieces[] = {"0", "1", "2", "3", "9", "-", "+", ".", "e", "E", "5", " ", "\t", "\u3000", "x", "99999999999"};
  std::mt19937 random(7);
  for (int n = 0; n < 5000; ++n) {
    std::string text;
    for (int k = static_cast<int>(random() % 8); k > 0; --k) text += pieces[random() % std::size(pieces)];
    const std::size_t count = 1 + random() % 6;
    const int code = CodeInGroup(text, count);
    ASSERT_GE(code, 0) << text;
    ASSERT_LE(code, static_cast<int>(count)) << text;
    if (code > 0) {
      EXPECT_EQ(ReadNumber(text), code) << text;
    }
  }
}

TEST_F(ReloadTest, CodesWithBlanksSelectTheirOptions) {
  StoredDesign shown = StoreThenLoadAnother("yy-4p-250w-cn", "yc-4p-750w-na");
  shown.values["设计标准"] = " 3 ";
  shown.values["额定点"] = " 4";
  shown.values["绕组型式"] = "3";
  ReloadStoredDesign(ctx, shown);
  EXPECT_EQ(In().market(), MarketStandard::Custom);
  EXPECT_EQ(W().ratedPointBasis(), RatedPointBasis::Speed);
  EXPECT_EQ(W().windingTypeIndex(), 2);
}

TEST_F(ReloadTest, EmptyStackingFactorStaysEmptyAndCheckBoxesFollowTheRecord) {
  StoredDesign shown = StoreThenLoadAnother("yc-4p-750w-na", "yy-4p-250w-cn");
  shown.values["kfe"] = "";
  shown.values["小槽"] = "1";
  shown.values["高温处理"] = "0";
  ReloadStoredDesign(ctx, shown);
  EXPECT_EQ(In().Text("TxtPianYa"), "");
  EXPECT_TRUE(In().flatAtSmallSlot());
  EXPECT_FALSE(In().annealed());
}

TEST_F(ReloadTest, AllTenTurnsOfEachWindingAreCopiedAfterTheCoilCounts) {
  StoredDesign shown = StoreThenLoadAnother("yy-4p-250w-cn", "yc-4p-750w-na");
  shown.values["主线个数"] = "3";
  shown.values["付线个数"] = "2";
  for (int i = 1; i <= 10; ++i) {
    shown.values["Nm" + std::to_string(i)] = std::to_string(100 + i);
    shown.values["Na" + std::to_string(i)] = std::to_string(200 + i);
  }
  ReloadStoredDesign(ctx, shown);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Box(i), std::to_string(100 + i));
    EXPECT_EQ(W().Text(WindingInput::AuxCoilBox(i)), std::to_string(200 + i));
    EXPECT_EQ(W().Get(WindingInput::MainCoilBox(i)).shown, i <= 3);
    EXPECT_EQ(W().Get(WindingInput::AuxCoilBox(i)).shown, i <= 2);
  }
}

TEST_F(ReloadTest, ReloadDeletesTheBlocksShowsTheWizardAndCalculatesNothing) {
  const StoredDesign shown = StoreThenLoadAnother("yc-4p-750w-na", "yy-4p-250w-cn");
  for (const char* f : {kDataFile, kZhuFile, kFuFile, kCurvePictureFile, kDanxingFile}) WriteFile(f);
  const float nm = ctx.state.Nm;
  const DesignInput* before = ctx.input.get();
  ClearHost();
  ReloadStoredDesign(ctx, shown);

  EXPECT_NE(ctx.input.get(), before);  // made afresh
  for (const char* f : {kDataFile, kZhuFile, kFuFile, kCurvePictureFile, kDanxingFile})
    EXPECT_FALSE(std::filesystem::exists(dir.path() / f)) << f;
  EXPECT_EQ(ctx.state.Nm, nm);
  EXPECT_TRUE(host.messages.empty());
  ASSERT_EQ(host.pages.size(), 1u);
  EXPECT_EQ(host.pages[0].window, WindowId::InData);
  EXPECT_EQ(host.pages[0].page, DesignInput::kPageRated);
  EXPECT_EQ(host.events, std::vector<std::string>{"hide FrmYou"});
  EXPECT_EQ(In().CurrentPage(), DesignInput::kPageRated);
  // as at every creation of the winding window
  EXPECT_FALSE(W().Get(WindingControl("JoinSheet")).enabled);
}

}  // namespace
}  // namespace veltrano
