// Starting performance: the motor at standstill with its starting element in the auxiliary
// branch.
//
// The starting element by motor type: a resistance-start motor starts through an external
// series resistor (asked for), a two-value motor through its run capacitor with the start
// capacitor in parallel (the start capacitor asked for), a capacitor-run or capacitor-start
// motor through the capacitor its auxiliary check put into the branch. On page 0 of the winding
// window (the quick design) nothing is asked: no series resistor, the start capacitor of the
// box `TxtC2`.
//
// The locked-rotor point gives the starting current, torque and capacitor voltage. The
// two-winding model at standstill gives the EMF ratio, with which the magnetic circuit is
// recomputed and the auxiliary winding checked again; the model is then evaluated once more,
// with the starting element back in the branch, for the power factor and the input power at
// start. The branch is left as the check left it (a two-value motor's set back to its run
// capacitor), and `Ke` and the magnetic circuit at the standstill point's EMF ratio.
#pragma once
#include <optional>
#include <string_view>

#include "model/context.h"

namespace veltrano {

// The slip the two-winding model takes for standstill (at slip 1 the speed, and with it the
// torque, cannot be formed).
inline constexpr float kStandstillSlip = 0.99999f;

// The auxiliary page's button "起动(&Q)" and the last calculation of the quick design. Needs the
// magnetic circuit and a checked auxiliary winding (without a magnetic circuit of the main
// winding it does not start). Appends the starting block to the auxiliary page's result panel
// and to fu.tmp. When a step meets a stop, the magnetic circuit at standstill takes its error
// exit or the auxiliary check refuses its winding, it writes no block (a two-value motor's
// branch still goes back to its run capacitor).
void CalcStartingPerformance(DesignContext& ctx);

// The starting block of the figures the run left (`Ist`, `Cosc`, `U`, `Tst`, `UcSt`, `C2`),
// appended to the auxiliary page's result panel and to fu.tmp alike. `startCapacitor` (uF) is
// the capacitor a capacitor-start motor started on, `seriesResistor` (ohm) the resistor of a
// resistance-start motor; the motor type is the wizard's.
void PrintStartingBlock(DesignContext& ctx, Single startCapacitor, Single seriesResistor);


}  // namespace veltrano
