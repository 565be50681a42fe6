// The performance curves: the swept slips, the axis labels, and the chart drawn on the reference
// designs.
#include "engine/performance/performance_curves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano {
namespace {

// The sweeps add their step in single precision: 200 main-winding slips from 0.00005 and 332
// two-winding slips from 0.008 to 1.001, each the previous one plus the step as a Single.
TEST(CurveSlips, CountsEndsAndSinglePrecisionSteps) {
  struct Case {
    CurvePage page;
    std::size_t count;
    Single first, step;
    double last;
  };
  for (const Case& c : {Case{CurvePage::Main, 200, 0.00005f, 0.005f, 0.99505},
                        Case{CurvePage::TwoWindings, 332, 0.008f, 0.003f, 1.001}}) {
    const std::vector<Single> slips = CurveSlips(c.page);
    ASSERT_EQ(slips.size(), c.count);
    EXPECT_FLOAT_EQ(slips.front(), c.first);
    EXPECT_NEAR(slips.back(), c.last, 1e-5);
    for (std::size_t i = 1; i < slips.size(); ++i)
      ASSERT_EQ(slips[i], Single(slips[i - 1] + c.step)) << i;
  }
  // The first two-winding slip is 0.005 + 0.003 added as Singles, not the Single nearest 0.008.
  EXPECT_EQ(CurveSlips(CurvePage::TwoWindings).front(), Single(0.005f + 0.003f));
}

// The speed axis reads Int(120 f / p (100 - k) / 100) r/min at grid line k.
TEST(CurveAxes, SpeedLabels) {
  struct Case {
    Integer f, p;
    int k;
    double speed;
  };
  const Case cases[] = {
      {50, 4, 0, 1500}, {50, 4, 50, 750}, {50, 4, 100, 0},    {50, 4, 10, 1350},
      {60, 4, 0, 1800}, {60, 2, 30, 2520}, {50, 6, 10, 900},  {50, 14, 10, 385},  // 385.71
      {60, 4, 70, 540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << " Hz, " << c.p << " poles, k = " << c.k);
    const std::optional<Double> v = SpeedAxisLabel(c.f, c.p, c.k);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, c.speed);
  }
  // no poles: the label cannot be formed
  EXPECT_FALSE(SpeedAxisLabel(50, 0, 10));
}

// The value labels truncate at the places the formulas say; the efficiency truncates the full
// scale first on the main page and the product on the auxiliary page. The full scales are
// Singles (Imax a Double) and the formulas are worked in double, so a Single just below a round
// value stays below it.
TEST(CurveAxes, ValueLabels) {
  DesignState s;
  s.Tmax = 25.5f;     // kgf cm
  s.CosMax = 0.95f;   // held as 0.949999988
  s.EffMax = 0.719f;  // held as 0.718999982
  s.Imax = 4.567;     // A
  s.AJmax = 1234.5f;  // A/cm x A/mm2
  struct Case {
    CurvePage page;
    CurveQuantity q;
    int k;
    double label;
  };
  constexpr auto M = CurvePage::Main;
  constexpr auto A = CurvePage::TwoWindings;
  const Case cases[] = {
      {M, CurveQuantity::Torque, 0, 0},          // Int(0)/1000
      {M, CurveQuantity::Torque, 10, 0.249},     // Int(25.5 98/100 10 = 249.9)/1000
      {A, CurveQuantity::Torque, 100, 2.499},    // Int(2499)/1000
      {M, CurveQuantity::PowerFactor, 10, 0.09}, // Int(Int(949.99998)/100 = 9.49)/100
      {A, CurveQuantity::PowerFactor, 100, 0.94},
      {M, CurveQuantity::PowerFactor, 50, 0.47},  // Int(4749.9999)/100 = 47.49 -> 47
      {M, CurveQuantity::Efficiency, 70, 49},    // Int(Int(71.9) 70/100 = 49.7)
      {A, CurveQuantity::Efficiency, 70, 50},    // Int(Int(5032.9999)/100 = 50.32)
      {M, CurveQuantity::Efficiency, 100, 71},
      {A, CurveQuantity::Efficiency, 100, 71},   // Int(7189.9998)/100 = 71.89 -> 71
      {M, CurveQuantity::Current, 10, 0.45},     // Int(10 456/100 = 45.6)/100
      {A, CurveQuantity::Current, 100, 4.56},
      {M, CurveQuantity::ThermalLoad, 10, 123},  // Int(123.45)
      {A, CurveQuantity::ThermalLoad, 100, 1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ValueAxisOf(c.page, c.q).name << " k = " << c.k
                                    << (c.page == M ? " main" : " both windings"));
    EXPECT_DOUBLE_EQ(ValueAxisLabel(s, c.page, c.q, c.k), c.label);
  }
}

// A point is 100 value / full scale; a full scale of 0 plots nothing; values above the recorded
// maximum plot above 100 and negative values below the axis.
TEST(CurvePercent, ShareOfTheFullScale) {
  EXPECT_DOUBLE_EQ(*CurvePercent(2.0, 4.0), 50.0);
  EXPECT_DOUBLE_EQ(*CurvePercent(4.2, 4.0), 105.0);
  EXPECT_DOUBLE_EQ(*CurvePercent(-1.0, 4.0), -25.0);
  EXPECT_FALSE(CurvePercent(1.0, 0.0));
  EXPECT_FALSE(CurvePercent(0.0, 0.0));
}

}  // namespace
}  // namespace veltrano
