// Derived geometry of the three slot-shape combinations, the steel loss figures, the
// resistivities, degenerate inputs and the input block of data.tmp as a golden text.
#include "engine/input/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/input/intake.h"
#include "intake_fixtures.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

using test::Fill;

class GeometryTest : public ::testing::Test, protected test::ScratchDesign {
 protected:
  GeometryTest() { ctx.today = test::TestDate; }

  void RunDesign(const char* text) {
    Fill(ctx, text);
    ASSERT_TRUE(RunInputIntake(ctx));
    ASSERT_TRUE(host.messages.empty()) << host.messages.front().text;
  }
};

struct Expected {
  const char* name;
  Single DesignState::*var;
  double value;
};

void ExpectState(const DesignState& s, std::initializer_list<Expected> table) {
  for (const Expected& e : table) {
    // results are Singles: about 1e-5 relative
    EXPECT_NEAR(s.*e.var, e.value, 1e-5 * std::max(1.0, std::fabs(e.value))) << e.name;
  }
}

#define V(name, value) Expected{#name, &DesignState::name, value}

TEST_F(GeometryTest, PearStatorPearRotor) {
  RunDesign(test::kPearPear);
  // Worked independently by hand from the motor's data (intake_fixtures.h), twice with the same
  // digits, every named quantity held as a single and the arithmetic in double. For example
  // D2 = Di1 - 2g = 6.5 - 0.06 = 6.44; Tau = pi*6.5/4 = 5.10509; t1 = pi*6.5/24 = .850848;
  // t2 = pi*6.44/30 = .674395; Hc1 = (12 - 6.5)/2 - (0.08 + 0.1 + 1.2) - 0.8*0.45 = 1.01;
  // Kd1 = n/(n - 0.25^2) with n = t1*(4.4*0.03 + 0.75*0.25), = 1.29855;
  // GapEf = Kd1*Kd2*(0.03 + 0.008) for an unannealed lamination = .0531523;
  // Dav = 6.5 + 1.55*1.38 = 8.639; AR = 0.5*0.8*(1 + 0.5*(5.6 - 3)) = .92;
  // KLoss = 2.1*2.15 = 4.515 (DR510-50 not annealed).
  ExpectState(ctx.state,
              {V(D1ef, 12), V(D2, 6.44), V(Tau, 5.10509), V(t1, .850848), V(t2, .674395),
               V(Wt1, .324078), V(Hc1, 1.01), V(Lc1, 4.31576), V(Wt2, .232851), V(Hc2, 1.39),
               V(Lc2, 1.09563), V(As2, .31854), V(KR, .980124), V(AR, .92), V(Kd1, 1.29855),
               V(Kd2, 1.07716), V(GapEf, .0531523), V(Dav, 8.639), V(Aslot, 105.537),
               V(KL1, .344589), V(KL2, .468113), V(LamLx1, .895409), V(LamPd1, .708025),
               V(Gfe1, 1148.33), V(Gfe2, 843.0003), V(Gal, 196), V(KLoss, 4.515)});
  // Gfe = Int(7.85 * D1ef^2 * L1) = Int(7.85 * 144 * 5): the double nearest 7.85 lies below it,
  // so the product is 5651.999... and the whole part is 5651 (a regrouped product gives 5652).
  EXPECT_EQ(ctx.state.Gfe, 5651.0f);
  // Worked out by hand from the formulas (a short script that follows them, holding every
  // named quantity as a Single): the pear rotor's lower-slot terms and the rest.
  ExpectState(ctx.state,
              {V(Ht1, 1.38), V(Ht2, 1.05), V(W21, 0.4), V(W23, 0.2), V(d21, 0.2), V(DR, 4.3),
               V(Beta1, 0.6111112), V(HB1, 1.333333), V(Beta2, 2), V(HB2, 4),
               V(KL1r, 0.3607868), V(KL2r, 0.08623654), V(KL3r, 0.692444), V(LamLx2, 1.149938),
               V(LamPd2, 1.441399), V(Kd, 1.398746), V(Ap, 25.52544), V(W13, 0.9)});
}

TEST_F(GeometryTest, FlatBottomStatorFlatBottomRotorTwoPolesWithFlats) {
  RunDesign(test::kFlatFlat);
  // Worked out by hand from the formulas (script as above). Flats at the small slots: D1ef = D1;
  // two poles: Di2 = 1.8 / 3; DR530-50 annealed: KLoss = 2.2 * 1.15, no gap addition.
  ExpectState(ctx.state,
              {V(D1ef, 12), V(D1x, 11.2), V(D1y, 11.2), V(D2, 6.15), V(Di2, 0.6), V(KLoss, 2.53),
               V(Tau, 9.738937), V(t1, 0.8115781), V(t2, 1.073377), V(Wt1, 0.3767551),
               V(Ht1, 1.4), V(Hc1, 1.5), V(Lc1, 8.24668), V(Wt2, 0.4582447), V(Ht2, 1.05),
               V(Hc2, 1.725), V(Lc2, 1.826051), V(As2, 0.3975), V(DR, 5), V(KR, 0.9111111),
               V(AR, 0.76), V(Beta1, 0.6), V(HB1, 1.5375), V(KL1, 0.3454126),
               V(KL2, 0.3939766), V(LamLx1, 1.020569), V(LamPd1, 0.8297998), V(Beta2, 2.24),
               V(HB2, 3.6), V(KL1r, 0.371462), V(KL2r, 0.09350714), V(KL3r, 0.9807475),
               V(LamLx2, 1.004342), V(LamPd2, 0.8125803), V(Kd1, 1.276913), V(Kd2, 1.053029),
               V(Kd, 1.344627), V(Ap, 53.56416), V(GapEf, 0.03361568), V(Dav, 8.37),
               V(Aslot, 69.13), V(Gfe, 6217), V(Gfe1, 2146.844), V(Gfe2, 961.4199),
               V(Gal, 170)});
}

TEST_F(GeometryTest, PearStatorRoundRotor) {
  RunDesign(test::kPearRound);
  // Worked out by hand from the formulas (script as above). 50W600 not annealed:
  // KLoss = 2.3 / 1.5 and a gap addition of 0.006 cm.
  ExpectState(ctx.state,
              {V(D1ef, 11), V(D2, 6.65), V(Di2, 1.7), V(KLoss, 1.533333), V(Tau, 5.262167),
               V(t1, 0.8770279), V(t2, 0.6963863), V(Wt1, 0.397141), V(Ht1, 1),
               V(Hc1, 0.8540001), V(Lc1, 3.984325), V(Wt2, 0.3103096), V(Ht2, 0.1133333),
               V(Hc2, 2.119), V(Lc2, 1.499718), V(As2, 0.09079203), V(W21, 0.34), V(DR, 5.9),
               V(KR, 0.9627412), V(AR, 0.33), V(Beta1, 0.7027026), V(HB1, 1.148649),
               V(KL1, 0.3392253), V(KL2, 0.5389127), V(LamLx1, 0.708437),
               V(LamPd1, 0.5375982), V(Kd1, 1.25106), V(Kd2, 1.05715), V(Kd, 1.322558),
               V(Ap, 31.57301), V(GapEf, 0.0409993), V(Dav, 8.25), V(Aslot, 64.07726),
               V(Gfe, 5699), V(Gfe1, 1366.822), V(Gfe2, 1400.693), V(Gal, 77)});
  // Class F: Rho = 2.17 * 1.13, Rho2 = 8.68 * 1.13.
  ExpectState(ctx.state, {V(Rho, 2.4521), V(Rho2, 9.8084)});
}

// The intake reads only the boxes of the chosen rotor slot: a motor accepted after another one
// keeps none of the other shapes' sizes and slot-body terms (0, as in a newly started program).
TEST_F(GeometryTest, RotorSlotSizesOfOtherShapesAreNoneAfterAnotherMotor) {
  struct Case {
    const char* before;
    const char* after;
    std::vector<Single DesignState::*> none;
  };
  const Case cases[] = {
      {test::kPearPear, test::kPearRound,
       {&DesignState::R23, &DesignState::W23, &DesignState::d21, &DesignState::d24,
        &DesignState::Beta2, &DesignState::HB2, &DesignState::KL1r, &DesignState::KL2r,
        &DesignState::KL3r, &DesignState::LamLx2, &DesignState::LamPd2}},
      {test::kPearPear, test::kFlatFlat, {&DesignState::R21, &DesignState::R23}},
  };
  for (const Case& c : cases) {
    RunDesign(c.before);
    for (Single DesignState::*var : c.none) ASSERT_NE(ctx.state.*var, 0.0f);
    RunDesign(c.after);
    for (Single DesignState::*var : c.none) EXPECT_EQ(ctx.state.*var, 0.0f);
  }
}

TEST_F(GeometryTest, EffectiveOuterDiameter) {
  struct Case {
    const char* d1x;
    const char* d1y;
    bool flats;
    float d1ef;
  };
  // (8 * 12 + 11 + 11) / 10 = 11.8; empty or zero sizes count as D1; flats at the small slots
  // keep D1.
  const Case cases[] = {{"", "", false, 12.0f}, {"11", "11", false, 11.8f},
                        {"11", "11", true, 12.0f}, {"0", "-1", false, 12.0f},
                        {"11", "", false, 11.9f}};
  for (const Case& c : cases) {
    DesignInput& in = Fill(ctx, test::kPearPear);
    in.SetText("TxtD1x", c.d1x);
    in.SetText("TxtD1y", c.d1y);
    in.SetChecked("ChkCao", c.flats);
    ASSERT_TRUE(RunInputIntake(ctx));
    EXPECT_FLOAT_EQ(ctx.state.D1ef, c.d1ef) << c.d1x << " " << c.d1y << " " << c.flats;
  }
  // The block shows D1x and D1y after they took D1.
  EXPECT_NE(ctx.sheet.ReadWhole(kDataFile).find("X向尺寸 11 cm  Y向尺寸 12 cm\r\n"),
            std::string::npos);
}

TEST_F(GeometryTest, ParallelSidedStatorSlotBodyTakesTheEqualWidthBranch) {
  DesignInput& in = Fill(ctx, test::kPearPear);
  in.Select(StatorSlotShape::FlatBottom);
  in.SetText("TxtW11", "0.5");
  in.SetText("TxtW13", "0.5");
  ASSERT_TRUE(RunInputIntake(ctx));
  // beta = 1, h = 1.2 / 0.5 = 2.4: KL1 = 1/3, KL2 = (2 pi^3 - 9 pi) / 1536 / h^3 + (pi/16) / h,
  // LamPd1 = 4 h KL1 / 4 = 0.8.
  const double h = 2.4;
  EXPECT_FLOAT_EQ(ctx.state.KL1, static_cast<float>(1.0 / 3.0));
  EXPECT_NEAR(ctx.state.KL2,
              (2 * Pi * Pi * Pi - 9 * Pi) / 1536 / (h * h * h) + (Pi / 16) / h, 1e-6);
  EXPECT_NEAR(ctx.state.LamPd1, 0.8, 1e-6);
}

TEST_F(GeometryTest, NearlyClosedRotorSlotActsWithAThirdOfItsWidth) {
  struct Case {
    const char* w20;
    double opening;
  };
  // The pear rotor slot of kPearPear (W21 = 0.4): W20 up to 0.04 acts as 0.4 / 3.
  const Case cases[] = {{"0.04", 0.4 / 3}, {"0", 0.4 / 3}, {"0.05", 0.05}};
  for (const Case& c : cases) {
    DesignInput& in = Fill(ctx, test::kPearPear);
    in.SetText("TxtW20lx", c.w20);
    ASSERT_TRUE(RunInputIntake(ctx));
    const double t2 = ctx.state.t2, g = ctx.state.g;
    const double n = t2 * (4.4 * g + 0.75 * c.opening);
    EXPECT_NEAR(ctx.state.Kd2, n / (n - c.opening * c.opening), 1e-6) << c.w20;
  }
}

TEST_F(GeometryTest, SteelLossFigureWithAnnealingAndGapAddition) {
  struct Case {
    const char* grade;
    bool annealed;
    float kloss;
    double gapAddition;
  };
  // The derived-geometry edge cases: DR510-50 2.1 * 2.15 = 4.515 with d = 0.008, annealed
  // 2.1 * 1.15 = 2.415; 50W470 1.8 / 1.5 = 1.2 with d = 0.006, annealed 0.9.
  const Case cases[] = {{"DR510-50", false, 4.515f, 0.008}, {"DR510-50", true, 2.415f, 0.0},
                        {"50W470", false, 1.2f, 0.006},     {"50W470", true, 0.9f, 0.0},
                        {"铸钢或厚板", false, 25.8f, 0.008}, {"50W1300", true, 2.475f, 0.0}};
  for (const Case& c : cases) {
    DesignInput& in = Fill(ctx, test::kPearPear);
    in.SetText("CmbCL", c.grade);
    in.SetChecked("Check1", c.annealed);
    EXPECT_DOUBLE_EQ(DeriveCoreSteelAndPitches(ctx), c.gapAddition) << c.grade;
    EXPECT_FLOAT_EQ(ctx.state.KLoss, c.kloss) << c.grade;
  }
  for (std::string_view grade : kSteelGrades)
    EXPECT_TRUE(SteelLossFigure(grade).has_value()) << grade;
  EXPECT_FALSE(SteelLossFigure("").has_value());
  EXPECT_FALSE(SteelLossFigure("DR510").has_value());
}

TEST_F(GeometryTest, ResistivitiesAreClampedThenRaisedForTheHotClasses) {
  struct Case {
    InsulationClass cls;
    const char* tong;
    const char* al;
    double rho;
    double rho2;
  };
  // Class H with 4.34: Rho2 = 8.68 * 1.13; with 12: Rho2 = 18 * 1.13 (derived-geometry edge
  // cases). Below and above the bounds by hand.
  const Case cases[] = {{InsulationClass::H, "2.17", "4.34", 2.17 * 1.13, 8.68 * 1.13},
                        {InsulationClass::H, "2.17", "12", 2.17 * 1.13, 18 * 1.13},
                        {InsulationClass::E, "1.5", "0.5", 2, 2},
                        {InsulationClass::B, "3.5", "9.5", 3, 18},
                        {InsulationClass::F, "3.5", "0.9", 3 * 1.13, 2 * 1.13}};
  for (const Case& c : cases) {
    DesignInput& in = EnsureDesignInput(ctx);
    in.Select(c.cls);
    in.SetText("TxtTong", c.tong);
    in.SetText("TxtAl", c.al);
    DeriveResistivities(ctx);
    EXPECT_NEAR(ctx.state.Rho, c.rho, 1e-5) << c.tong;
    EXPECT_NEAR(ctx.state.Rho2, c.rho2, 1e-5) << c.al;
  }
}

// The intake refuses these inputs before it derives anything from them; the derivations
// themselves still leave a quantity they cannot form as it was, and form nothing infinite.
TEST_F(GeometryTest, DegenerateInputsLeaveTheirQuantitiesUnchanged) {
  RunDesign(test::kPearPear);
  DesignState& s = ctx.state;
  const float kr = s.KR;
  // Dre equal to Dri: the end-ring factor is 0/0.
  s.Dre = s.Dri = 3.0f;
  // A rotor bigger than its bore leaves D2 below zero; a negative body height gives a negative
  // relative height.
  EnsureDesignInput(ctx).Select(StatorSlotShape::FlatBottom);
  s.W13 = 0.5f;
  s.d14 = -1.2f;
  s.g = 0.1f;
  s.Di1 = 0.1f;
  DeriveRotorOuterDiameter(ctx);
  DeriveCoreSteelAndPitches(ctx);
  DeriveStatorToothAndYoke(ctx);
  DeriveRotorToothAndYoke(ctx);
  DeriveCageSlotsAndGap(ctx, 0.0);
  EXPECT_EQ(s.KR, kr);
  EXPECT_FLOAT_EQ(s.DR, 3.0f);
  EXPECT_LT(s.D2, 0.0f);
  for (auto var : {&DesignState::KL1, &DesignState::KL2, &DesignState::LamLx1,
                   &DesignState::LamPd1, &DesignState::Wt1, &DesignState::GapEf})
    EXPECT_TRUE(std::isfinite(s.*var));
}

// The input block of the 250 W pear-slot motor, line by line from the block's layout: each figure
// in the print form (0.03 as .03), the resistivities as the defaults the intake wrote (2.17 and
// 4.34 for class B), the last line without a line end.
const char* const kPearPearBlock =
    "     单相电容运转电机 YY7124 设计计算单\r\n"
    "\r\n"
    "03-07-2024    Veltrano 单相异步电动机设计程序 0.1版\r\n"
    "\r\n"
    "************************输入数据************************\r\n"
    "\r\n"
    "额定数据\r\n"
    "    电压 220 V  频率 50 Hz  极数 4 极  输出功率250W\r\n"
    "\r\n"
    "工作条件\r\n"
    "    B级绝缘  风冷电机  参照中国大陆用户一般惯例进行设计\r\n"
    "\r\n"
    "基本参数\r\n"
    "    定子直径 12 cm  X向尺寸 12 cm  Y向尺寸 12 cm\r\n"
    "    定子内径 6.5 cm  气隙尺寸 .03 cm  转子内径 1.4 cm\r\n"
    "    定子槽数 24 槽  转子槽数 30 槽  定子叠长 5 cm  转子叠长 5 cm\r\n"
    "\r\n"
    "定子梨形槽\r\n"
    "    W10= .25 cm   W11= .55 cm   R13= .45 cm \r\n"
    "    d10= .08 cm   d11= .1 cm   d14= 1.2 cm \r\n"
    "\r\n"
    "转子梨形槽\r\n"
    "    W20= .1 cm   R21= .2 cm   R23= .1 cm \r\n"
    "    d20= .05 cm   d24= .8 cm \r\n"
    "\r\n"
    "转子端环尺寸\r\n"
    "    端环内径 3 cm   端环外径 5.6 cm  端环厚度 .8 cm\r\n"
    "    上部宽度 1 cm  斜槽 .6 cm\r\n"
    "\r\n"
    "材料参数\r\n"
    "    硅钢片材料DR510-50  叠压系数0.95  冲裁后没有高温退火处理\r\n"
    "    绕组导体电阻率2.17E-6欧*cm  转子铝电阻率4.34E-6欧*cm  电容损耗角正切0.05";

TEST_F(GeometryTest, InputBlockGolden) {
  RunDesign(test::kPearPear);
  EXPECT_EQ(ctx.sheet.ReadWhole(kDataFile), kPearPearBlock);
  // On disk: GBK, and the last line without a line end.
  std::ifstream raw(dir.path() / kDataFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "\xC7\xD0" "0.05");  // "切0.05" in GBK
  EXPECT_EQ(bytes.substr(0, 9), "     \xB5\xA5\xCF\xE0");  // "单相" in GBK
}

TEST_F(GeometryTest, InputBlockLinesOfTheOtherShapesAndMarkets) {
  struct Case {
    const char* design;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {test::kFlatFlat,
       {"     单相电阻起动电机 YU8012 设计计算单\r\n",
        "    电压 220 V  频率 60 Hz  极数 2 极  输出功率370W\r\n",
        "    E级绝缘  风冷电机  参照韩国用户一般惯例进行设计\r\n",
        "    定子直径 12 cm  X向尺寸 11.2 cm  Y向尺寸 11.2 cm\r\n",
        "  转子内径 1.8 cm\r\n",  // typed, before the two-pole reduction
        "定子平底槽\r\n    W10= .22 cm   W11= .48 cm   W13= .8 cm \r\n",
        "转子平底槽\r\n    W20= .1 cm   W21= .56 cm   W23= .25 cm \r\n"
        "    d20= .05 cm   d21= .1 cm   d24= .9 cm \r\n\r\n",
        "  冲裁后经过高温退火处理\r\n"}},
      {test::kPearRound,
       {"     单相电阻起动电机 YU7124 设计计算单\r\n",
        "    电压 230 V  频率 50 Hz  极数 4 极  输入功率310W\r\n",
        "    F级绝缘  风冷电机  参照欧盟用户一般惯例进行设计\r\n",
        "转子圆形槽\r\n    W20= .08 cm    R21= .17 cm    d20= .05 cm  \r\n\r\n转子端环尺寸\r\n",
        "    硅钢片材料50W600  叠压系数0.95  冲裁后没有高温退火处理\r\n"}},
  };
  for (const Case& c : cases) {
    RunDesign(c.design);
    const std::string block = ctx.sheet.ReadWhole(kDataFile);
    for (const std::string& line : c.lines) EXPECT_NE(block.find(line), std::string::npos) << line;
  }
  // North America and Japan state an input current.
  DesignInput& in = Fill(ctx, test::kPearPear);
  in.Select(MarketStandard::Japan);
  in.Select(MotorType::YL);
  in.Select(CoolingMode::Submersible);
  in.SetText("TxtU", "100");
  in.SetText("Txtf", "55");
  in.SetText("TxtErDing", "3");
  ASSERT_TRUE(RunInputIntake(ctx));
  const std::string block = ctx.sheet.ReadWhole(kDataFile);
  EXPECT_EQ(block.substr(0, block.find("\r\n")), "     单相双值电容电机 YY7124 设计计算单");
  EXPECT_NE(block.find("    电压 100 V  频率 55 Hz  极数 4 极  输入电流3A\r\n"), std::string::npos);
  EXPECT_NE(block.find("    B级绝缘  潜水电机  参照日本用户一般惯例进行设计\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace veltrano
