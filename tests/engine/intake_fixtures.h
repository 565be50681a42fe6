// Small motors for the intake, geometry and input-block tests, in the design-file format.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/design_file.h"
#include "engine/forms/forms.h"
#include "model/context.h"

namespace veltrano::test {

// A 4-pole motor with pear stator and pear rotor slots, D1 12 with no flats, DR510-50 not
// annealed; China 220 V 50 Hz, 250 W, "YY7124". Its derived geometry is worked by hand in
// geometry_test.cpp. The resistivity boxes are left empty so that the intake writes their
// defaults.
inline constexpr const char* kPearPear = R"(# pear stator and pear rotor
[DesignInput]
MotorType = YY
InsulationClass = B
Cooling = FanCooled
MarketStandard = China
MotorModel = YY7124
U = 220
f = 50
p = 4
MarketRating = 250
Eta = 70
CosPhi = 0.9
D1 = 12
D1x =
D1y =
Di1 = 6.5
FlatAtSmallSlot = 0
g = 0.03
Di2 = 1.4
S1 = 24
S2 = 30
L1 = 5
L2 = 5
SteelGrade = DR510-50
Kfe = 0.95
RhoW =
TanDelta = 0.05
Annealed = 0
Dri = 3
Dre = 5.6
lr = 0.8
hr = 1
SK = 0.6
RhoAl =
StatorSlotShape = Pear
W10 = 0.25
W11 = 0.55
R13 = 0.45
W13 =
d10 = 0.08
d11 = 0.1
d14 = 1.2
RotorSlotShape = Pear
W20lx = 0.1
r21lx = 0.2
r23lx = 0.1
d20lx = 0.05
d24lx = 0.8
)";

// A 2-pole motor with flat-bottom stator and rotor slots, flats at the small slots (D1 12,
// 11.2 across the flats), DR530-50 annealed, class E, Korea 220 V 60 Hz.
inline constexpr const char* kFlatFlat = R"(# flat-bottom stator and rotor
[DesignInput]
MotorType = YU
InsulationClass = E
Cooling = FanCooled
MarketStandard = Korea
MotorModel = YU8012
U = 220
f = 60
p = 2
MarketRating = 370
Eta = 64
CosPhi = 0.76
D1 = 12
D1x = 11.2
D1y = 11.2
Di1 = 6.2
FlatAtSmallSlot = 1
g = 0.025
Di2 = 1.8
S1 = 24
S2 = 18
L1 = 5.5
L2 = 5.5
SteelGrade = DR530-50
Annealed = 1
Dri = 4
Dre = 6
lr = 0.8
hr = 0.9
SK = 0.81
StatorSlotShape = FlatBottom
W10 = 0.22
W11 = 0.48
R13 =
W13 = 0.8
d10 = 0.07
d11 = 0.1
d14 = 1.23
RotorSlotShape = FlatBottom
W20pd = 0.1
W21pd = 0.56
W23pd = 0.25
d20pd = 0.05
d21pd = 0.1
d24pd = 0.9
)";

// A 4-pole motor with a pear stator slot and a round rotor slot, 50W600 not annealed, class F,
// Europe 230 V 50 Hz with a 310 W input rating.
inline constexpr const char* kPearRound = R"(# pear stator, round rotor
[DesignInput]
MotorType = YU
InsulationClass = F
Cooling = FanCooled
MarketStandard = Europe
MotorModel = YU7124
U = 230
f = 50
p = 4
MarketRating = 310
Eta = 58
CosPhi = 0.68
D1 = 11
D1x = 11
D1y = 11
Di1 = 6.7
g = 0.025
Di2 = 1.7
S1 = 24
S2 = 30
L1 = 6
L2 = 6
SteelGrade = 50W600
Annealed = 0
Dri = 5.3
Dre = 6.5
lr = 0.6
hr = 0.5
SK = 0.87
StatorSlotShape = Pear
W10 = 0.22
W11 = 0.52
R13 = 0.37
d10 = 0.06
d11 = 0.09
d14 = 0.85
RotorSlotShape = Round
W20yx = 0.08
d20yx = 0.05
r21yx = 0.17
)";

// Fills the wizard's form of `ctx` (created when needed) from a design text; the text must load
// without errors.
inline DesignInput& Fill(DesignContext& ctx, const char* designText) {
  DesignFile file = ParseDesignFile(designText);
  EXPECT_TRUE(file.errors.empty()) << file.errors.front();
  DesignInput& in = EnsureDesignInput(ctx);
  std::vector<std::string> errors = ApplyDesignInput(file, in);
  EXPECT_TRUE(errors.empty()) << errors.front();
  return in;
}

// A fixed date for the input block.
inline CalendarDate TestDate() { return CalendarDate{2024, 3, 7}; }

}  // namespace veltrano::test
