// The capacitor model of the auxiliary branch. Expected values by hand from Xc = -1e6/(2 pi f C)
// and Rc = |Xc| tan delta: 8 uF at 50 Hz gives Xc = -1e6/(2 pi 50 8) = -397.887 and with
// tan delta 0.05 Rc = 19.894, with the band default 12/318 Rc = 15.015; 75 uF gives -42.441 and,
// as 0.4 is above the accepted 0.3, the default 4.3/42.5: Rc = 4.294.
#include "engine/windings/capacitor.h"

#include <gtest/gtest.h>

#include "engine/forms/forms.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

class CapacitorTest : public ::testing::Test, protected test::ScratchDesign {
 protected:
  CalcOutcome Run(float c, int f, const char* tanDelta) {
    EnsureDesignInput(ctx).SetText("TxtCxishu", tanDelta);
    ctx.state.C = c;
    ctx.state.f = static_cast<Integer>(f);
    return CalcCapacitor(ctx);
  }
};

TEST_F(CapacitorTest, ReactanceAndLossResistance) {
  struct Case {
    float c;
    int f;
    const char* tanDelta;
    double xc, rc;
  };
  const Case cases[] = {
      {8, 50, "0.05", -397.887, 19.894},
      {8, 50, "0", -397.887, 15.015},     // default 12/318
      {75, 50, "0.4", -42.441, 4.294},    // above 0.3: default 4.3/42.5
      {8, 50, "0.3", -397.887, 119.366},  // by hand: 0.3 taken as typed
      {8, 50, "0.31", -397.887, 15.015},
      {8, 50, "", -397.887, 15.015},
      {8, 50, "-0.05", -397.887, 15.015},
      {8, 50, "abc", -397.887, 15.015},
      {0, 50, "0.05", 0, 0},  // resistance-start motor: no capacitor
      {8, 0, "0.05", 0, 0},
      {8, 60, "0.05", -331.573, 16.579},  // by hand: 1e6 / (2 pi 60 8)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.c) + " uF, tan " + c.tanDelta);
    ctx.state.Xc = 123;  // stale values must not survive
    ctx.state.Rc = 456;
    EXPECT_EQ(Run(c.c, c.f, c.tanDelta), CalcOutcome::Done);
    EXPECT_NEAR(ctx.state.Xc, c.xc, 1e-3);
    EXPECT_NEAR(ctx.state.Rc, c.rc, 1e-3);
  }
}

TEST(CapacitorDefaultTanDelta, BandsIncludeTheirUpperBound) {
  struct Case {
    float c;
    double tanDelta;
  };
  const Case cases[] = {
      {0.5f, 2.0 / 318},   {1, 2.0 / 318},    {1.01f, 16.0 / 1590}, {3, 15.5 / 1060},
      {4, 15.0 / 795},     {5, 14.5 / 637},   {6, 14.0 / 530},      {7, 13.0 / 398},
      {8, 12.0 / 318},     {10, 12.0 / 318},  {10.5f, 4.3 / 42.5},  {75, 4.3 / 42.5},
      {75.5f, 3.2 / 31.8}, {150, 2.2 / 21.2}, {200, 1.6 / 15.9},    {250, 0.1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(DefaultTanDelta(c.c), c.tanDelta) << c.c;
}

// The model reports a stop to its caller; the run it belongs to is ended by the button's action
// that holds it, never from inside the model.
TEST_F(CapacitorTest, ReportsAStandingStopAndEndsNothing) {
  EXPECT_EQ(Run(8, 50, "0.05"), CalcOutcome::Done);
  EXPECT_TRUE(host.events.empty());

  // a stop requested before the call: both values are still computed, then the stop is
  // reported, without a message
  ctx.state.StopRequested = true;
  EXPECT_EQ(Run(75, 50, "0.05"), CalcOutcome::Stopped);
  EXPECT_NEAR(ctx.state.Xc, -42.441, 1e-3);
  EXPECT_TRUE(host.events.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CapacitorTest, StopArrivingDuringTheSecondYieldIsHonoured) {
  host.StopAtYield(ctx.state, 2);
  EXPECT_EQ(Run(8, 50, "0.05"), CalcOutcome::Stopped);
  EXPECT_NEAR(ctx.state.Rc, 19.894, 1e-3);
  EXPECT_TRUE(host.events.empty());
}

}  // namespace
}  // namespace veltrano
