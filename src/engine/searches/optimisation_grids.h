// The grids of the lowest-copper optimisation: the auxiliary windings tried at each flux-density
// step of the sweep (optimisation_evaluation.cpp), and the margins of their starting tests.
// Ratios are whole-number counters i/100 (RatioRange, aux_grids.h); the start-type wires are
// whole hundredths of a millimetre, the run-capacitor wires single-precision counters (grid.h).
#pragma once
#include "engine/searches/aux_grids.h"
#include "engine/searches/grid.h"
#include "model/numbers.h"
#include "model/types.h"

namespace veltrano {

// --- start-type motors (YC, YU) ---

// Ratios 0.20 ... 2.10 by 0.01: the span of the two start-type automatic designs together
// (resistance-start 0.05 ... 0.8, capacitor-start 0.15 ... 2.1) from 0.20 up, in steps four
// times finer, since each step of the sweep holds its main winding fixed.
inline constexpr RatioRange kStartTypeRatios{20, 210, 1};
// Wires 0.15 mm by 0.01 mm up to the main wire (at most the thickest round wire) divided by a,
// cut to 0.01 mm: an auxiliary winding of a turns per main turn in no more copper section than
// the main winding's.
inline HundredthsGrid StartTypeWires(Single dm, Single a) {
  return {0.15, Int(ThickestGridWire(dm) * 100.0 / a) / 100.0, 0.01};
}
// The starting tests are 1 % stricter than the window's limits: the torque multiple must reach
// 1.01 times the minimum and the line current stay within the maximum / 1.01. A candidate is
// judged on its estimated turns, CInt(Nm a), while the winding kept gets its turns rounded coil
// by coil: the 1 % is room for that difference. This is the one search that tightens its
// limits; the capacitor-run design and the identical windings loosen theirs
// (kCapacitorRunMargin), and the capacitor-run candidates below take them as typed.
inline constexpr double kStartTypeStartingMargin = 1.01;

// --- capacitor-run motors (YY, YL) ---

// Below this supply (V) a motor is one for the 100 ... 127 V mains, above it for 220 ... 240 V.
inline constexpr Single kLowSupplyVoltage = 140.0f;
// Ratios by 0.02: 1.11 ... 2.49 on a low supply, 1.01 ... 1.99 otherwise. A capacitor-run
// auxiliary winding has more effective turns than the main one (a > 1), and at its balanced
// point the capacitor sees about U sqrt(1 + a^2): a low supply leaves the capacitor room for
// higher ratios (2.49 at 120 V gives some 320 V, 1.99 at 220 V some 490 V).
inline constexpr RatioRange kLowSupplyRunRatios{111, 250, 2};
inline constexpr RatioRange kRunRatios{101, 200, 2};
inline constexpr RatioRange RunCapacitorRatios(Single u) {
  return u < kLowSupplyVoltage ? kLowSupplyRunRatios : kRunRatios;
}
// The wire step c (mm) from the run-capacitor current I (A) at the permitted capacitor
// voltage: c = sqrt(I / (1.45 KIns KCool pi)) cut to 0.01 mm, a wire of 4 x 1.45 = 5.8 A/mm2
// before the insulation and cooling factors; wires c ... 2c by c/40.
inline constexpr double kRunWireDensity = 1.45;
inline SingleCounter RunCapacitorWires(double c) { return {c, 2.0 * c, c / 40.0}; }

}  // namespace veltrano
