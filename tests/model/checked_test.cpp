// A step whose arithmetic fails is skipped and its target keeps its value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/checked.h"
#include "model/step_trace.h"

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

// --- a trace of the skipped steps ---

// What a trace heard: the variable that kept its value and the failure as described.
struct Heard {
  const void* target;
  std::string failure;
  bool operator==(const Heard&) const = default;
};
class Recorder : public StepTrace {
 public:
  void Skipped(const void* target, const ArithmeticFailure& failure) override {
    heard.push_back({target, failure.Describe()});
  }
  std::vector<Heard> heard;
};

// Every skipped step is heard with its variable, its operation and its operands; a step that
// succeeds is not. A block of steps ends with its variable when the store refused the value,
// and without one when an operation before the store failed.
TEST(StepTrace, HearsEverySkippedStepWithItsOperationAndOperands) {
  float t = 7.0f;
  Integer n = 3;
  double zero = 0.0;
  struct Case {
    const char* what;
    bool (*run)(float& t, Integer& n, double zero);
    const void* (*target)(float& t, Integer& n);
    const char* failure;
  };
  const auto onT = [](float& t, Integer&) -> const void* { return &t; };
  const auto onN = [](float&, Integer& n) -> const void* { return &n; };
  const auto none = [](float&, Integer&) -> const void* { return nullptr; };
  const Case cases[] = {
      {"division by zero", [](float& t, Integer&, double z) { return Step(t, [&] { return Div(3.0, z); }); },
       onT, "Div(3, 0)"},
      {"quotient beyond a double",
       [](float& t, Integer&, double) { return Step(t, [] { return Div(1e300, 1e-300); }); }, onT,
       "Div(1e+300, 1e-300)"},
      {"square root", [](float& t, Integer&, double) { return Step(t, [] { return Sqrt(-4.0); }); },
       onT, "Sqrt(-4)"},
      {"logarithm", [](float& t, Integer&, double z) { return Step(t, [&] { return Log(z); }); },
       onT, "Log(0)"},
      {"power", [](float& t, Integer&, double) { return Step(t, [] { return Pow(10.0, 400.0); }); },
       onT, "Pow(10, 400)"},
      {"arc sine", [](float& t, Integer&, double) { return Step(t, [] { return Asin(1.5); }); }, onT,
       "Asin(1.5)"},
      {"beyond a Single", [](float& t, Integer&, double) { return Step(t, [] { return 1e39; }); },
       onT, "Store(1e+39)"},
      {"beyond 16 bits", [](float&, Integer& n, double) { return Step(n, [] { return 40000.0; }); },
       onN, "Store(40000)"},
      {"a block's store",
       [](float& t, Integer&, double) { return Steps([&] { Store(t, 1e39); }); }, onT,
       "Store(1e+39)"},
      {"a block's operation",
       [](float& t, Integer&, double z) { return Steps([&] { Store(t, Div(1.0, z)); }); }, none,
       "Div(1, 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Recorder recorder;
    {
      StepTraceScope scope(recorder);
      EXPECT_FALSE(c.run(t, n, zero));
      EXPECT_TRUE(Step(t, [] { return 2.0; }));  // a step that succeeds is not heard
    }
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{c.target(t, n), c.failure}}));
    t = 7.0f;
  }
}

// The scope installs its trace for its lifetime and gives back the one before it; with none
// installed a skipped step is skipped as always.
TEST(StepTrace, AScopeGivesBackTheTraceBeforeIt) {
  float t = 1.0f;
  Recorder outer, inner;
  {
    StepTraceScope a(outer);
    {
      StepTraceScope b(inner);
      Step(t, [] { return Sqrt(-1.0); });
    }
    Step(t, [] { return Sqrt(-2.0); });
  }
  EXPECT_FALSE(Step(t, [] { return Sqrt(-3.0); }));
  EXPECT_EQ(t, 1.0f);
  EXPECT_EQ(inner.heard, (std::vector<Heard>{{&t, "Sqrt(-1)"}}));
  EXPECT_EQ(outer.heard, (std::vector<Heard>{{&t, "Sqrt(-2)"}}));
}

}  // namespace
}  // namespace veltrano
