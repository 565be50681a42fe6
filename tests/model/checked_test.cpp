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

// The two forms of the rule store alike: a step written with the throwing operations and the
// same step written with the fast ones either both store the same value or both leave the
// target alone.
TEST(CheckedArithmetic, BothFormsStoreAlike) {
  struct Case {
    const char* what;
    double (*exceptionForm)(double);
    double (*fastForm)(double);
    double x;
  };
  const auto divide = +[](double x) { return Div(1.0, x) + 1.0; };
  const auto fastDivide = +[](double x) { return fast::Div(1.0, x) + 1.0; };
  const auto root = +[](double x) { return Sqrt(x) * 2.0; };
  const auto fastRoot = +[](double x) { return fast::Sqrt(x) * 2.0; };
  const auto chain = +[](double x) { return Sqrt(Div(x, x - 4.0)); };
  const auto fastChain = +[](double x) { return fast::Sqrt(fast::Div(x, x - 4.0)); };
  const Case cases[] = {
      {"quotient", divide, fastDivide, 4.0},
      {"zero divisor", divide, fastDivide, 0.0},
      {"quotient beyond a Single", divide, fastDivide, 1e-300},
      {"root", root, fastRoot, 2.25},
      {"root of a negative", root, fastRoot, -1.0},
      {"a failure carried into the next operation", chain, fastChain, 4.0},
      {"root of a negative quotient", chain, fastChain, 2.0},
      {"chain that succeeds", chain, fastChain, 8.0},
  };
  for (const Case& c : cases) {
    Single stepped = -1.0f;
    Single fast = -1.0f;
    const bool steppedOk = Step(stepped, [&] { return c.exceptionForm(c.x); });
    const bool fastOk = Fits(fast, c.fastForm(c.x));
    EXPECT_EQ(steppedOk, fastOk) << c.what;
    EXPECT_EQ(stepped, fast) << c.what;
  }
}

TEST(CheckedArithmetic, FastDivisionRefusesAnOverflowedDivisor) {
  const double overflowed = 1e308 * 10.0;  // what an overflow leaves in the fast form
  Single t = 3.0f;
  EXPECT_FALSE(Fits(t, fast::Div(1.0, overflowed)));
  EXPECT_FALSE(Fits(t, fast::Div(1.0, fast::kFailed)));
  EXPECT_EQ(t, 3.0f);
}

}  // namespace
}  // namespace veltrano
