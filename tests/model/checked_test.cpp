// A step whose arithmetic fails is skipped and its target keeps its value.
#include <gtest/gtest.h>

#include "model/checked.h"

namespace veltrano {
namespace {

TEST(CheckedArithmetic, FailingStepsKeepTheTarget) {
  float t = 7.0f;
  double zero = 0.0;
  EXPECT_FALSE(Step(t, [&] { return Div(1.0, zero); }));
  EXPECT_FALSE(Step(t, [&] { return Sqrt(-1.0); }));
  EXPECT_FALSE(Step(t, [&] { return Log(zero); }));
  EXPECT_FALSE(Step(t, [&] { return 1e39; }));  // beyond a Single
  EXPECT_FALSE(Step(t, [&] { return Asin(1.5); }));
  EXPECT_EQ(t, 7.0f);
  EXPECT_TRUE(Step(t, [&] { return Div(1.0, 4.0); }));
  EXPECT_EQ(t, 0.25f);

  Integer n = 3;
  EXPECT_FALSE(Step(n, [] { return 40000.0; }));
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(Step(n, [] { return 2.5; }));
  EXPECT_EQ(n, 2);  // an Integer takes halves to even
}

TEST(CheckedArithmetic, AStepsBlockEndsAtTheFirstFailure) {
  float a = 1, b = 2;
  bool done = Steps([&] {
    Store(a, 10.0);
    Store(b, Div(1.0, 0.0));
    Store(a, 20.0);
  });
  EXPECT_FALSE(done);
  EXPECT_EQ(a, 10.0f);
  EXPECT_EQ(b, 2.0f);
}

}  // namespace
}  // namespace veltrano
