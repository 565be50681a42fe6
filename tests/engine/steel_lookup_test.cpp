// The steel-curve lookup: grade to curve with its correction, the scaled iron loss, the yoke and
// tooth MMF coefficients, and the yield with its stop test.
#include <gtest/gtest.h>

#include <string>

#include "engine/magnetic/steel_lookup.h"
#include "scratch_design.h"
#include "materials/curves.h"

namespace veltrano {
namespace {

class SteelLookup : public ::testing::Test, protected test::ScratchDesign {
 protected:
  DesignState& s = ctx.state;

  void SetUp() override {
    s.KLoss = 4.515f;  // DR510-50 not annealed
    s.p = 4;
    s.Tau = 5.0f;
    s.Hc1 = 1.0f;
    s.Hc2 = 1.0f;
  }
  void Lookup(const std::string& grade, float b) { LookupSteelCurve(ctx, SteelCurveOf(grade), b); }
};

// Expected corrected values, worked by hand from the curve values at B: H = curve(B) * factor +
// a term per kGs (-0.31 B for DR530-50, +0.18 B for DR490-50).
TEST_F(SteelLookup, GradeCorrections) {
  struct Case {
    const char* grade;
    float b;
    float h;
  };
  const Case cases[] = {
      {"DR530-50", 14.5f, 17.105f},  // 21.6 - 0.31 * 14.5
      {"DR490-50", 14.5f, 16.41f},   // 13.8 + 0.18 * 14.5
      {"DR510-50", 14.5f, 15.5f},    // no correction
      {"DR400-50", 14.5f, 15.5f},    // the DR510-50 curve
      {"50W1300", 14.0f, 4.84869f},  // 4.6178 * 1.05
      {"50W540", 14.0f, 4.6178f},
  };
  for (const Case& c : cases) {
    Lookup(c.grade, c.b);
    EXPECT_NEAR(s.HCurve, c.h, 1e-5 * c.h) << c.grade;
  }
}

// Every grade of the list reaches its own curve and factor (the curves themselves are tested
// with the materials); a row matched to the wrong curve shows here.
TEST_F(SteelLookup, EveryGradeSelectsItsCurve) {
  struct Case {
    const char* grade;
    float (*curve)(float);
    double factor;
  };
  const Case cases[] = {
      {"DR420-50", CalcHDR510, 1},     {"DR450-50", CalcHDR510, 1},
      {"DR510-50", CalcHDR510, 1},     {"50W310", CalcH50W310, 1},
      {"50W350", CalcH50W350, 1},      {"50W470", CalcH50W470, 1},
      {"50W600", CalcH50W540, 1.01},   {"50W700", CalcH50W540, 1.02},
      {"50W800", CalcH50W540, 1.03},   {"50W1000", CalcH50W540, 1.04},
      {"DT1纯铁", CalcHPureIron, 1},   {"10#钢板", CalcHSteel10, 1},
      {"1-1.75薄板", CalcHThinSheet, 1}, {"铸钢或厚板", CalcHCastSteel, 1},
  };
  for (const Case& c : cases) {
    Lookup(c.grade, 16.35f);
    EXPECT_FLOAT_EQ(s.HCurve, static_cast<float>(c.curve(16.35f) * c.factor)) << c.grade;
  }
}

// An empty grade text matches no row: no magnetizing force, but the loss is still scaled.
TEST_F(SteelLookup, EmptyGradeGivesNoMagnetizingForceButALoss) {
  s.HCurve = 99;
  Lookup("", 10.0f);
  EXPECT_EQ(s.HCurve, 0.0f);
  EXPECT_NEAR(s.PCurve, 35.475f, 1e-4);
}

// 16.5 on the reference curve at 10 kGs, scaled by the loss figure: 16.5 * 4.515 / 2.1 = 35.475.
TEST_F(SteelLookup, IronLossScaledByTheLossFigure) {
  Lookup("DR510-50", 10.0f);
  EXPECT_NEAR(s.PCurve, 35.475f, 1e-4);
  s.KLoss = 2.1f;
  Lookup("50W470", 10.0f);
  EXPECT_NEAR(s.PCurve, 16.5f, 1e-5);
}

// Yoke coefficients by pole count, by hand with Tau = 5, so Hc1/Tau = 0.3 and mostly
// Hc2/Tau = 0.5: 2 poles Cc1 = (71 + 200 * 0.3) / 15^2 = 0.58222 and
// Cc2 = (71 + 120 * |0.5 - 0.2|) / 12^2 = 0.74306; 4 poles Cc2 = (65 + 40 * |0.15 - 0.15|) / 10^2
// = 0.65 and Cc1 = (71 + 129 * 0.3) / 15^2 = 0.48756; 6 poles Cc1 = (71 + 60 * 0.3) / 15^2 =
// 0.39556 and Cc2 = (71 + 65 * 0.5) / 12^2 = 0.71875.
TEST_F(SteelLookup, YokeCoefficientsByPoleCount) {
  struct Case {
    int p;
    float hc1, hc2, b;
    float cc1, cc2;
  };
  const Case cases[] = {
      {2, 1.5f, 2.5f, 15.0f, 0.58222f, (71 + 120 * 0.3f) / 225.0f},
      {6, 1.5f, 2.5f, 12.0f, (71 + 18) / 144.0f, 0.71875f},
      {4, 1.5f, 0.75f, 10.0f, (71 + 129 * 0.3f) / 100.0f, 0.65f},
      {2, 1.5f, 2.5f, 12.0f, (71 + 60) / 144.0f, 0.74306f},
      {6, 1.5f, 2.5f, 15.0f, 0.39556f, (71 + 65 * 0.5f) / 225.0f},
      {4, 1.5f, 2.5f, 15.0f, 0.48756f, (65 + 40 * 0.35f) / 225.0f},
  };
  for (const Case& c : cases) {
    s.p = static_cast<Integer>(c.p);
    s.Hc1 = c.hc1;
    s.Hc2 = c.hc2;
    Lookup("DR510-50", c.b);
    EXPECT_NEAR(s.Cc1, c.cc1, 2e-5) << c.p << " poles at " << c.b;
    EXPECT_NEAR(s.Cc2, c.cc2, 2e-5) << c.p << " poles at " << c.b;
  }
}

// A yoke coefficient that cannot be divided keeps the previous lookup's value; the lookup
// goes on with the tooth coefficient.
TEST_F(SteelLookup, UndividableYokeCoefficientsKeepTheirValues) {
  s.Cc1 = 7;
  s.Cc2 = 8;
  Lookup("DR510-50", 0.0f);
  EXPECT_EQ(s.Cc1, 7.0f);
  EXPECT_EQ(s.Cc2, 8.0f);
  EXPECT_NEAR(s.Kt, 1.1076f, 1e-6);  // B = 0 is a whole number: phi = 1 in the first band
  s.Tau = 0;
  Lookup("DR510-50", 12.0f);
  EXPECT_EQ(s.Cc1, 7.0f);
  EXPECT_EQ(s.Cc2, 8.0f);
}

// Tooth coefficient by band, by hand as a + b * phi with phi the position of B in its
// whole-kGs band (1 on a whole number): 14.5 -> 0.6508 - 0.0936 * 0.5 = 0.604, 16.0 -> 0.5572 -
// 0.0969 = 0.4603, 17.2 -> 0.4167 - 0.02075 * 0.2 = 0.41255, 18.0 -> 0.4084 + 0.0176 * (1 - 0.4)
// = 0.41896, 3.5 -> 1.1232 - 0.0156 * 0.5 = 1.1154, 0.42 above 19. The bands meet below 17.4
// and rise slightly above it; 17.4 is compared as a float.
TEST_F(SteelLookup, ToothCoefficientByBand) {
  struct Case {
    float b;
    float kt;
  };
  const Case cases[] = {
      {14.5f, 0.604f},   {16.0f, 0.4603f}, {16.5f, 0.4385f},  {17.2f, 0.41255f},
      {17.4f, 0.4084f},  {18.0f, 0.41896f}, {18.5f, 0.4179f}, {19.0f, 0.4194f},
      {19.5f, 0.42f},    {3.5f, 1.1154f},   {5.0f, 1.1076f},  {13.7f, 0.66355f},
      {17.0f, 0.4167f},  {25.0f, 0.42f},
  };
  for (const Case& c : cases) {
    Lookup("DR510-50", c.b);
    EXPECT_NEAR(s.Kt, c.kt, 2e-6) << "B = " << c.b;
  }
  // just above 18 the next band starts lower than 18 ended
  Lookup("DR510-50", 18.001f);
  EXPECT_NEAR(s.Kt, 0.4164f, 1e-5);
}

TEST_F(SteelLookup, YieldsOncePerLookup) {
  Lookup("DR510-50", 12.0f);
  Lookup("DR510-50", 13.0f);
  EXPECT_EQ(host.yields, 2);
}

// With a stop requested, before or during the lookup's own yield, nothing changes.
TEST_F(SteelLookup, StopLeavesEveryOutput) {
  for (int stopAtYield : {0, 1}) {
    test::ScratchDesign scratch;
    test::FakeHost& h = scratch.host;
    DesignContext& c = scratch.ctx;
    c.state.StopRequested = stopAtYield == 0;
    if (stopAtYield) h.StopAtYield(c.state, stopAtYield);
    c.state.HCurve = 1;
    c.state.PCurve = 2;
    c.state.Kt = 3;
    c.state.Cc1 = 4;
    c.state.Cc2 = 5;
    c.state.KLoss = 4.515f;
    c.state.p = 4;
    c.state.Tau = 5;
    c.state.Hc1 = c.state.Hc2 = 1;
    LookupSteelCurve(c, SteelCurveOf("DR510-50"), 14.0f);
    EXPECT_EQ(c.state.HCurve, 1.0f);
    EXPECT_EQ(c.state.PCurve, 2.0f);
    EXPECT_EQ(c.state.Kt, 3.0f);
    EXPECT_EQ(c.state.Cc1, 4.0f);
    EXPECT_EQ(c.state.Cc2, 5.0f);
  }
}

}  // namespace
}  // namespace veltrano
