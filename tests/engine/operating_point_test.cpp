// The running point of each model as the searches, the curves, the starting performance and the
// automatic designs see it: the model it evaluates at which slip, the figures it reads, its
// page's maximum output, and the search step that ends at a stop.
#include "engine/performance/operating_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fake_host.h"
#include "worked_model_point.h"

namespace veltrano {
namespace {

class OperatingPointTest : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadWorkedModelPoint(ctx.state); }
  test::FakeHost host;
  DesignContext ctx{host};
  DesignState& st = ctx.state;
};

// The 250 W capacitor-run model point at s = 0.05 on each model, its figures worked by hand in
// circuit_model_test.cpp; the speed by hand, 120 f (1 - s) / p.
TEST_F(OperatingPointTest, EvaluatesItsModelAtItsSlipAndReadsItsFigures) {
  struct Case {
    const OperatingPoint& point;
    PointFigures expected;  // the thermal load is compared with the model's own output
  };
  const Case cases[] = {
      {kMainWindingPoint, {285.601, 569.9735, 4.184481, 0.5010777, 0.6191422, 19.54112, 0, 1425}},
      {kTwoWindingPoint,
       {374.5497, 564.8591, 3.22766, 374.5497 / 564.8591, 0.7954808, 25.62708, 0, 1425}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.TwoWindings() ? "two windings" : "main winding");
    st.Slip = st.Slipc = 0.5f;
    EXPECT_EQ(c.point.EvaluateAt(ctx, 0.05f), CalcOutcome::Done);
    EXPECT_EQ(c.point.Slip(st), 0.05f);
    EXPECT_EQ(c.point.TwoWindings() ? st.Slip : st.Slipc, 0.5f);  // the other model's slip
    const PointFigures f = c.point.Read(st);
    const auto close = [](double actual, double expected) {
      return std::fabs(actual - expected) <= 2e-6 * std::fabs(expected);
    };
    EXPECT_TRUE(close(f.p2, c.expected.p2)) << f.p2;
    EXPECT_TRUE(close(f.p1, c.expected.p1)) << f.p1;
    EXPECT_TRUE(close(f.i1, c.expected.i1)) << f.i1;
    EXPECT_TRUE(close(f.eff, c.expected.eff)) << f.eff;
    EXPECT_TRUE(close(f.cos, c.expected.cos)) << f.cos;
    EXPECT_TRUE(close(f.t, c.expected.t)) << f.t;
    EXPECT_EQ(f.n, c.expected.n);
    EXPECT_EQ(f.aj, c.point.TwoWindings() ? st.AJ : double(st.Ajm));
    EXPECT_GT(f.aj, 0.0);
  }
}

TEST_F(OperatingPointTest, EachPointKeepsTheMaximumOutputOfItsPage) {
  st.P2max = 11.0f;
  st.P2maxc = 22.0f;
  EXPECT_EQ(kMainWindingPoint.MaxOutput(st), 11.0f);
  EXPECT_EQ(kTwoWindingPoint.MaxOutput(st), 22.0f);
  kTwoWindingPoint.MaxOutput(st) = 0.0f;
  EXPECT_EQ(st.P2maxc, 0.0f);
  EXPECT_EQ(st.P2max, 11.0f);
}

// A search step is the search's own yield and stop test, then the model (which yields once on
// the main winding, twice on both). A stop at any of these ends the search, and a stop before
// the model leaves the previous point in place.
TEST_F(OperatingPointTest, ASearchStepEndsAtAStopWhereverItIsMet) {
  struct Case {
    const OperatingPoint& point;
    int stopAt;  // the yield of the step that raises the stop, 0 for none
    bool goesOn;
    bool evaluated;
    int yields;
  };
  const Case cases[] = {
      {kMainWindingPoint, 0, true, true, 2},   {kMainWindingPoint, 1, false, false, 1},
      {kMainWindingPoint, 2, false, false, 2}, {kTwoWindingPoint, 0, true, true, 3},
      {kTwoWindingPoint, 1, false, false, 1},  {kTwoWindingPoint, 3, false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.point.TwoWindings() ? "two windings" : "main winding")
                                    << ", stop at yield " << c.stopAt);
    st.StopRequested = false;
    host.yields = 0;
    host.StopAtYield(st, c.stopAt);
    st.P2 = st.P2c = -1.0f;
    c.point.Slip(st) = 0.05f;
    EXPECT_EQ(c.point.SearchStep(ctx), c.goesOn);
    EXPECT_EQ(c.point.P2(st) != -1.0f, c.evaluated);
    EXPECT_EQ(host.yields, c.yields);
  }
}

}  // namespace
}  // namespace veltrano
