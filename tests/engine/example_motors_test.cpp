// The example motors the program ships (examples/designs, seeded into a new design database)
// are motors a designer would show: each one's optimisation finds a winding, and its quick
// design gives, at the rated point and at standstill, figures in the range that makers' data
// sheets give for a motor of its kind, with the iron below saturation. The figures are read from
// the calculation sheet the quick design writes, as the designer reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/forms/forms.h"
#include "model/design_input.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(VELTRANO_EXAMPLES_DIR))
    if (e.path().extension() == ".design") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The number printed after `label` in `text` (blanks skipped; ".936" and "-1" read as printed),
// NaN when the label is absent.
double After(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return std::nan("");
  const char* from = text.c_str() + at + label.size();
  char* end = nullptr;
  const double v = std::strtod(from, &end);
  return end == from ? std::nan("") : v;
}

// The part of `text` from the last `heading` on (empty when there is none).
std::string LastBlock(const std::string& text, const std::string& heading) {
  const std::size_t at = text.rfind(heading);
  return at == std::string::npos ? std::string() : text.substr(at);
}

struct Range {
  double lo, hi;
};

// What makers publish for each kind: efficiency (%), power factor, starting current and torque
// as multiples of the rated point's, and the least maximum-torque multiple.
struct KindRange {
  MotorType type;
  Range eff, cos, startCurrent, startTorque;
  double minMaxTorque;
};
constexpr KindRange kKinds[] = {
    // capacitor-run: 63-70 %, power factor above 0.9, starting torque 0.3-0.7 of rated
    {MotorType::YY, {63, 70}, {0.90, 1.0}, {2, 5}, {0.3, 0.7}, 1.6},
    // capacitor-start: starting torque 2-3.5 times rated at about five times the current,
    // power factor 0.55-0.75
    {MotorType::YC, {58, 72}, {0.55, 0.75}, {4, 6}, {2, 3.5}, 1.7},
    // resistance-start (split-phase): some 64 % at 1/3 hp, starting current 5-7 times rated
    {MotorType::YU, {58, 70}, {0.6, 0.85}, {5, 7}, {1.0, 2.0}, 1.7},
    // two-value capacitor: starting torque 1.4-2.5 times rated, power factor 0.94-0.98
    {MotorType::YL, {70, 80}, {0.94, 0.98}, {3, 6}, {1.4, 2.5}, 1.6},
};

class ExampleMotors : public test::ReferenceMotorFixture,
                      public ::testing::WithParamInterface<std::string> {
 protected:
  void LoadExample() {
    ASSERT_EQ(test::LoadMotorFile(ctx, fs::path(VELTRANO_EXAMPLES_DIR) / (GetParam() + ".design")),
              "");
    W().ChoosePage(WindingInput::kPageAuto);
    ClearHost();
  }
};

TEST_P(ExampleMotors, OptimisationFindsAWinding) {
  LoadExample();
  W().Click(WindingControl("Optimise"));
  EXPECT_NE(Zhu().find("这是能达到要求的绕组成本最低的方案"), std::string::npos) << Zhu();
}

TEST_P(ExampleMotors, QuickDesignGivesTheFiguresOfItsKind) {
  LoadExample();
  const MotorType type = In().motorType();
  const double ratedOutput = ctx.state.P2n;
  W().Click(WindingControl("QuickDesign"));
  const std::string sheet = Fu() + Danxing();
  ASSERT_EQ(sheet.find("付绕组设计无法达到要求"), std::string::npos) << sheet;

  const KindRange& kind =
      *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindRange& k) { return k.type == type; });
  const std::string rated = LastBlock(sheet, "运行性能");
  const std::string starting = LastBlock(sheet, "起动性能");
  const double p2 = After(rated, "输出功率P2=");
  const double torque = After(rated, "扭矩T=");
  const double current = After(rated, "电流I1=");
  const double eff = After(rated, "效率Eff=");
  const double cos = After(rated, IsStartType(type) ? "功率因数Cosn=" : "功率因数cos=");
  const double startCurrent = After(starting, "起动电流Isto=") / current;
  const double startTorque = After(starting, "起动转矩Tsto=") / torque;
  const double maxTorque = After(sheet, "最大扭矩倍数");
  const auto within = [](double v, Range r) { return v >= r.lo && v <= r.hi; };

  EXPECT_NEAR(p2, ratedOutput, 0.05 * ratedOutput) << "the rated point is the motor's rating";
  EXPECT_TRUE(within(eff, kind.eff)) << "efficiency " << eff;
  EXPECT_TRUE(within(cos, kind.cos)) << "power factor " << cos;
  EXPECT_TRUE(within(startCurrent, kind.startCurrent)) << "starting current x" << startCurrent;
  EXPECT_TRUE(within(startTorque, kind.startTorque)) << "starting torque x" << startTorque;
  EXPECT_GE(maxTorque, kind.minMaxTorque);
  // the iron below saturation
  EXPECT_LT(After(sheet, "定子齿部磁密Bt1="), 16500.0);
  EXPECT_LT(After(sheet, "定子轭部磁密Bc1="), 15000.0);
  EXPECT_LT(After(sheet, "转子齿部磁密Bt2="), 17000.0);
  EXPECT_TRUE(within(After(sheet, "气隙磁密Bg="), {5000, 7000}));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleMotors, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace veltrano
