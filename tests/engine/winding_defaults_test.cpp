// The proposals of the winding window, computed when its form is created.
#include "engine/forms/winding_defaults.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "winding_test_motor.h"

namespace veltrano {
namespace {

using test::TestMotor;
using test::WindingWindow;

using Boxes = std::vector<std::pair<const char*, const char*>>;

void ExpectBoxes(const WindingInput& w, const Boxes& boxes) {
  for (const auto& [box, text] : boxes) EXPECT_EQ(w.Text(box), text) << box;
}

bool Greyed(const WindingInput& w, const char* box) {
  return !w.Get(box).enabled && w.Get(box).backColour == kButtonFace;
}

// Three motors whose proposals are worked by hand from the window's rules:
//   ImEst = P2n / (U cos phi eta), divided by sqrt 2 for the capacitor-run types (YY, YL);
//   MaxIst = Int(8 ImEst + 1); Pfw = Int(P2n * 0.6 fan-cooled, 0.4 self-cooled) / 10;
//   MaxAJ = 900 KIns KCool and MaxJ = Int(58 KIns KCool) / 10 (KIns 1.0 for class B, 1.1 for F;
//   KCool 1.66 fan-cooled, 1.33 self-cooled); Dm = Int(130 sqrt(4 ImEst / (pi MaxJ)) + 0.5) / 100;
//   Nn = Int(0.9333 * 120 f / p + 0.5); above 369 W single layer, else sine class B, with
//   Int(S1/p/4 + 1) main coils; Da = Int(100 sqrt(4 I / (pi MaxJ)) + 0.5) / 100 with the run
//   capacitor's current I = MaxUc * 2 pi f C1.
// YY 250 W, 220 V 50 Hz, 24 slots, eta 70, cos phi 0.9, class B, fan-cooled:
//   ImEst = 250/220/0.9/0.7/sqrt 2 = 1.2754, MaxIst = Int(11.2) = 11, Pfw = Int(150)/10 = 15,
//   MaxAJ = 1494, MaxJ = Int(96.28)/10 = 9.6, Dm = Int(53.47 + 0.5)/100 = 0.53, Nn = 1400,
//   2 coils; C1 8 uF: I = 430 * 2 pi 50 * 8e-6 = 1.0807 A, Da = Int(37.86 + 0.5)/100 = 0.38.
// YC 550 W with 36 slots: ImEst = 550/220/0.9/0.7 = 3.968, MaxIst = Int(32.7) = 32, Pfw = 33,
//   Dm = Int(94.31 + 0.5)/100 = 0.94; single layer with Int(36/16 + 1) = 3 and 36/4/2 - 3 = 1.5
//   coils; start capacitor 150 uF for 371 ... 550 W.
struct DefaultsCase {
  const char* name;
  TestMotor motor;
  Boxes boxes;
  const char* selectedType;
  int mainBoxes, auxBoxes;  // coil boxes shown
  double imEst, nn;
};

const DefaultsCase kWorkedMotors[] = {
    {"YY 250 W",
     {},
     {{"Txt2n", "250"},
      {"TxtTst", "0.4"},
      {"TxtIst", "11"},
      {"TxtTmax", "1.7"},
      {"TxtPfw", "15"},
      {"TxtAJmax", "1494"},
      {"TxtJm", "9.6"},
      {"TxtDm", "0.53"},
      {"TxtEffn", "70"},
      {"TxtCosn", "0.9"},
      {"TxtNn", "1400"},
      {"Txtmaster", "2"},
      {"Txtvice", "2"},
      {"TxtUc0", "430"},
      {"TxtC1", "8"},
      {"TxtC2", "75"},
      {"TxtDa", "0.38"},
      // untouched by the defaults
      {"TxtCaoman", "80"},
      {"TxtJAP", "6.7"},
      {"TxtJAQ", "28"},
      {"TxtJAZ", "14"}},
     "OptBL",
     2,
     2,
     1.2754,
     1400},
    {"YC 550 W, 36 slots",
     {.type = MotorType::YC, .S1 = "36", .rating = "550"},
     {{"Txt2n", "550"},
      {"TxtTst", "2.5"},
      {"TxtIst", "32"},
      {"TxtPfw", "33"},
      {"TxtDm", "0.94"},
      {"Txtmaster", "3"},
      {"Txtvice", "1.5"},
      {"TxtC2", "150"},
      {"TxtC1", "8"},
      {"TxtUc0", "430"},
      {"TxtDa", "0.38"}},
     "OptFZ",
     3,
     1,
     3.968,
     1400},
    // ImEst = 750/115/0.95/0.75/sqrt 2 = 6.4724, MaxIst = Int(52.8) = 52, Pfw = Int(300)/10 =
    // 30, MaxAJ = 1.1*1.33*900 = 1316.7, MaxJ = Int(84.85)/10 = 8.4, Dm = Int(128.8 + 0.5)/100 =
    // 1.29, Nn = Int(0.9333 * 1800 + 0.5) = 1680. Below 170 V the capacitors are doubled (16 and
    // 150 uF) and MaxUc is 230; then the band of 750 W gives 20 and 75 uF, and
    // I = 230 * 2 pi 60 * 20e-6 = 1.7342 A, Da = Int(51.27 + 0.5)/100 = 0.51.
    {"YL 750 W, 115 V 60 Hz",
     {.type = MotorType::YL,
      .cls = InsulationClass::F,
      .cooling = CoolingMode::SelfCooled,
      .U = "115",
      .f = "60",
      .S1 = "36",
      .rating = "750",
      .eta = "75",
      .cosPhi = "0.95"},
     {{"TxtC1", "20"},
      {"TxtC2", "75"},
      {"TxtUc0", "230"},
      {"TxtTst", "1.8"},
      {"TxtAJmax", "1316.7"},
      {"TxtJm", "8.4"},
      {"TxtNn", "1680"},
      {"TxtIst", "52"},
      {"TxtPfw", "30"},
      {"TxtDm", "1.29"},
      // 0.46 would come from the doubled 16 uF left over from the voltage step
      {"TxtDa", "0.51"}},
     "OptFZ",
     3,
     1,
     6.4724,
     1680},
};

TEST(WindingDefaults, WorkedMotors) {
  for (const DefaultsCase& c : kWorkedMotors) {
    SCOPED_TRACE(c.name);
    WindingWindow win(c.motor);
    WindingInput& w = win.w();
    ExpectBoxes(w, c.boxes);
    EXPECT_TRUE(w.Checked(c.selectedType));
    for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
      EXPECT_EQ(w.Get(WindingInput::MainCoilBox(i)).shown, i <= c.mainBoxes) << i;
      EXPECT_EQ(w.Get(WindingInput::AuxCoilBox(i)).shown, i <= c.auxBoxes) << i;
    }
    const DesignState& s = win.ctx.state;
    EXPECT_NEAR(s.ImEst, c.imEst, 5e-4);
    EXPECT_FLOAT_EQ(s.Nn, c.nn);
    EXPECT_EQ(s.P2n, ReadNumber(c.motor.rating));
    EXPECT_EQ(s.U, ReadNumber(c.motor.U));
    EXPECT_EQ(s.f, ReadNumber(c.motor.f));
    EXPECT_EQ(s.p, 4);
    EXPECT_EQ(s.S1, ReadNumber(c.motor.S1));
    EXPECT_FLOAT_EQ(s.CosPhi, static_cast<float>(ReadNumber(c.motor.cosPhi)));
    // the last wire sizing leaves the run capacitor in the capacitor model
    EXPECT_FLOAT_EQ(s.C, static_cast<float>(w.Number("TxtC1")));
    EXPECT_LT(s.Xc, 0);
  }
}

TEST(WindingDefaults, YyStateAndEnabledBoxes) {
  WindingWindow win;  // the YY 250 W motor of the defaults above
  const DesignState& s = win.ctx.state;
  EXPECT_NEAR(s.Tn, 17.41, 0.005);  // 97.5 * 250 / 1400
  EXPECT_FLOAT_EQ(s.KIns, 1.0f);
  EXPECT_FLOAT_EQ(s.KBt, 1.01f);
  EXPECT_FLOAT_EQ(s.KCool, 1.66f);
  EXPECT_NEAR(s.Xc, -397.887, 1e-3);  // 8 uF at 50 Hz

  WindingInput& w = win.w();
  EXPECT_EQ(w.ratedPointBasis(), RatedPointBasis::OutputPower);
  EXPECT_EQ(w.Get(WindingControl("RatedValueUnit")).caption, "W");
  EXPECT_TRUE(w.Checked("OptZhuBL"));
  EXPECT_TRUE(w.Checked("OptFuBL"));
  EXPECT_TRUE(w.Get("TxtC1").enabled);
  EXPECT_TRUE(w.Get("TxtUc0").enabled);
  EXPECT_TRUE(Greyed(w, "TxtC2"));
  EXPECT_EQ(w.Get("TxtIst").backColour, 0xFFFFFFu);  // white: no quick-design condition
  EXPECT_TRUE(w.Get("Check2").enabled);
  EXPECT_FALSE(w.Checked("Check2"));
}

TEST(WindingDefaults, CapacitorBoxesByMotorType) {
  struct Case {
    MotorType type;
    bool c1, c2, uc;  // box usable
    bool istCondition;
  };
  const Case cases[] = {
      {MotorType::YY, true, false, true, false},
      {MotorType::YC, false, true, false, true},
      {MotorType::YU, false, false, false, true},
      {MotorType::YL, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    WindingWindow win({.type = c.type});
    WindingInput& w = win.w();
    EXPECT_EQ(!Greyed(w, "TxtC1"), c.c1);
    EXPECT_EQ(!Greyed(w, "TxtC2"), c.c2);
    EXPECT_EQ(!Greyed(w, "TxtUc0"), c.uc);
    EXPECT_EQ(w.Get("TxtIst").backColour == kCyan, c.istCondition);
    // identical windings only for the capacitor-run types
    EXPECT_EQ(w.Get("Check2").enabled, !c.istCondition);
  }
}

// Band edges: the starting torque bands start at their bound, the capacitor bands include it.
TEST(WindingDefaults, BandEdges) {
  struct Case {
    const char* name;
    TestMotor motor;
    Boxes boxes;
    const char* selectedType = nullptr;
  };
  const Case cases[] = {
      {"YY 40 W", {.rating = "40"}, {{"TxtTst", "0.6"}, {"TxtC1", "2"}}},
      {"YY 41 W", {.rating = "41"}, {{"TxtTst", "0.5"}, {"TxtC1", "4"}}},
      {"YY 10 W", {.rating = "10"}, {{"TxtC1", "1"}}},
      {"YY 16 W 2 poles", {.p = "2", .rating = "16"}, {{"TxtC1", "1"}}},
      {"YY 17 W 2 poles", {.p = "2", .rating = "17"}, {{"TxtC1", "2"}}},
      {"YY 16 W 4 poles", {.rating = "16"}, {{"TxtC1", "2"}}},
      {"YY 370 W", {.rating = "370"}, {{"TxtTst", "0.4"}, {"TxtC1", "10"}}},
      {"YY 371 W", {.rating = "371"}, {{"TxtTst", "0.3"}, {"TxtC1", "16"}}},
      {"YY 3001 W", {.rating = "3001"}, {{"TxtC1", "60"}}},
      {"YC 370 W", {.type = MotorType::YC, .rating = "370"}, {{"TxtTst", "2.8"}, {"TxtC2", "100"}}},
      {"YC 371 W", {.type = MotorType::YC, .rating = "371"}, {{"TxtTst", "2.5"}, {"TxtC2", "150"}}},
      {"YC 1501 W", {.type = MotorType::YC, .rating = "1501"}, {{"TxtTst", "2"}, {"TxtC2", "500"}}},
      {"YU 60 W", {.type = MotorType::YU, .rating = "60"}, {{"TxtTst", "1.5"}}},
      {"YU 61 W", {.type = MotorType::YU, .rating = "61"}, {{"TxtTst", "1.4"}}},
      {"YU 551 W", {.type = MotorType::YU, .rating = "551"}, {{"TxtTst", "1.1"}}},
      {"YL 250 W", {.type = MotorType::YL, .rating = "250"}, {{"TxtC1", "12"}, {"TxtC2", "75"}}},
      {"YL 3001 W", {.type = MotorType::YL, .rating = "3001"}, {{"TxtC1", "60"}, {"TxtC2", "400"}}},
      {"369 W", {.rating = "369"}, {}, "OptBL"},
      {"369.5 W", {.rating = "369.5"}, {}, "OptFZ"},
      // below 170 V both capacitors are doubled first; YY keeps the doubled start capacitor
      {"YY 169 V", {.U = "169"}, {{"TxtUc0", "230"}, {"TxtC1", "8"}, {"TxtC2", "150"}}},
      {"YY 170 V", {.U = "170"}, {{"TxtUc0", "430"}, {"TxtC2", "75"}}},
      {"YC 169 V", {.type = MotorType::YC, .U = "169"}, {{"TxtUc0", "230"}, {"TxtC1", "16"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindingWindow win(c.motor);
    ExpectBoxes(win.w(), c.boxes);
    if (c.selectedType) {
      EXPECT_TRUE(win.w().Checked(c.selectedType));
    }
  }
}

TEST(WindingDefaults, RatedPointBasisByMarket) {
  struct Case {
    MarketStandard market;
    RatedPointBasis basis;
    const char* unit;
  };
  const Case cases[] = {
      {MarketStandard::China, RatedPointBasis::OutputPower, "W"},
      {MarketStandard::Custom, RatedPointBasis::OutputPower, "W"},
      {MarketStandard::Korea, RatedPointBasis::OutputPower, "W"},
      {MarketStandard::NorthAmerica, RatedPointBasis::InputCurrent, "A"},
      {MarketStandard::Japan, RatedPointBasis::InputCurrent, "A"},
      {MarketStandard::Europe, RatedPointBasis::InputPower, "W"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.market));
    // the rating as the market states it: 2.5 A, or W; the intake's output lies in P2n
    TestMotor m{.market = c.market, .rating = "2.5", .P2n = "250"};
    WindingWindow win(m);
    EXPECT_EQ(win.w().ratedPointBasis(), c.basis);
    EXPECT_EQ(win.w().Get(WindingControl("RatedValueUnit")).caption, c.unit);
    EXPECT_EQ(win.w().Text("Txt2n"), "2.5");  // as typed, whatever its unit
  }
}

TEST(WindingDefaults, FourteenthStepProposalIsOverwrittenButAuxCoilsStay) {
  // 16 slots, 4 poles, single layer: the handler corrects 2 / 0 to 1 / 1; the main count is
  // then written again as Int(16/4/4 + 1) = 2 while the auxiliary count keeps its 1.
  WindingWindow win({.S1 = "16", .rating = "400"});
  EXPECT_TRUE(win.w().Checked("OptFZ"));
  EXPECT_EQ(win.w().Text("Txtmaster"), "2");
  EXPECT_EQ(win.w().Text("Txtvice"), "1");
}

TEST(WindingDefaults, SizeAuxWireFollowsItsThreeBoxes) {
  WindingWindow win;  // YY 250 W: Da 0.38 from 8 uF at 430 V and 9.6 A/mm2
  WindingInput& w = win.w();
  w.SetText("TxtUc0", "");  // emptied by the user: the wire stays
  w.SetText("TxtC1", "20");
  EXPECT_EQ(w.Text("TxtDa"), "0.38");
  // 20 uF at 430 V: I = 430 * 2 pi 50 * 20e-6 = 2.702 A; sqrt(4 I / pi / 9.6) = 0.5986 -> 0.6
  w.SetText("TxtUc0", "430");
  EXPECT_EQ(w.Text("TxtDa"), "0.6");
  EXPECT_FLOAT_EQ(win.ctx.state.C, 20.0f);
  w.SetText("TxtJm", "0");
  w.SetText("TxtC1", "8");
  EXPECT_EQ(w.Text("TxtDa"), "0.6");
}

TEST(WindingDefaults, ZeroPolesSkipTheStepsThatNeedThem) {
  // The intake never lets such a motor through; the window must still come up sound.
  WindingWindow win({.p = "0"});
  WindingInput& w = win.w();
  EXPECT_EQ(w.Text("TxtNn"), "0");     // speed estimate not computable: initial text stays
  EXPECT_EQ(w.Text("Txtmaster"), "");  // no coil proposal
  EXPECT_EQ(w.Text("TxtDa"), "0.38");  // the capacitor does not depend on the poles
  EXPECT_EQ(win.ctx.state.Nn, 0);
  EXPECT_EQ(win.ctx.state.Tn, 0);
}

TEST(WindingDefaults, RecomputedForTheNewTypeAfterTheWindowWasDiscarded) {
  WindingWindow win;
  win.w().SetText("TxtC1", "33");
  win.in().Select(MotorType::YC);  // discards the winding window
  EXPECT_EQ(win.ctx.winding, nullptr);
  WindingInput& w = EnsureWindingInput(win.ctx);
  EXPECT_EQ(w.Text("TxtC1"), "8");
  EXPECT_EQ(w.Text("TxtTst"), "2.8");
  EXPECT_FALSE(w.Get("Check2").enabled);
}

}  // namespace
}  // namespace veltrano
