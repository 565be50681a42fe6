// The host's throttle of the event-loop passes.
#include "platform/yield_throttle.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

TEST(YieldThrottle, PassesFirstThenWaitsForTheInterval) {
  YieldThrottle throttle(1000);
  EXPECT_TRUE(throttle.Due());  // nothing passed yet
  throttle.Passed();
  EXPECT_FALSE(throttle.Due());
  EXPECT_FALSE(throttle.Due());  // asking does not count as a pass

  YieldThrottle always(0);
  always.Passed();
  EXPECT_TRUE(always.Due());
  // a pass once the interval has gone by: QtHostYield.GivesTheEventLoopAPass
}

}  // namespace
}  // namespace veltrano
