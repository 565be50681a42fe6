// The maximum points: the largest torque, output power, input power, efficiency, power factor
// and current the motor reaches over its running range, its largest and smallest thermal load,
// and the input power at which each extreme occurs.
//
// A run evaluates the model at the estimated slip of maximum torque first and then sweeps the
// slip coarsely from 0.0001 to standstill; each extreme is then sought between the swept slips
// on either side of its best one (extreme_search.h), so that what the run records is the
// motor's extreme to the last digit its block prints, not the best of the samples: no running
// point of the same magnetic circuit (a rated point between two samples, say) is more efficient
// than the recorded maximum. The extremes are shared by the two pages (each run overwrites
// what the other recorded) except
// the largest output power, which each page keeps for itself: a non-zero `P2max` / `P2maxc`
// records that a maximum run was made there, and the rated point and the curves of that page
// take their limits and scales from the recorded extremes.
//
// A run has no stop test of its own: a model evaluation that meets a stop (a standing one, or
// one raised during the run) reports it, and the run ends there without its block, recording
// nothing of its unfinished sweep: its extremes keep their start values (0, so the rated point
// and the curves ask for a maximum run again).
#pragma once
#include "model/context.h"

namespace veltrano {

// The smallest thermal load starts from this value, above any real one (A/cm x A/mm2).
inline constexpr float kThermalLoadStart = 5000000.0f;

// Main winding alone (`Slip`), the start-type motors: button "最大(&Z)" of the main page.
// Steps of 0.02 up to 0.999 (50 slips), each extreme refined up to 0.999 at most; the model is
// left at the last slip swept. Needs the magnetic circuit of the current main winding and the
// rated torque `Tn`. Writes the extremes with `P2max`, and the main page's MaximumBlock below
// what the panel `Picture1` shows and into danxing.tmp. Without a magnetic circuit of the main
// winding (CircuitMissing) it sweeps and writes nothing: its button is off.
void CalcMainMaximumPoints(DesignContext& ctx);

// Both windings (`Slipc`), the capacitor-run motors: button "最大(&Z)" of the auxiliary page.
// Steps of 0.05 up to 0.99 (20 slips), refined up to 0.99 at most. Needs in addition a checked
// auxiliary winding with its capacitor. Writes the extremes with `P2maxc`, and the auxiliary
// page's MaximumBlock below what the panel `Picture2` shows and into fu.tmp. Nothing without a
// magnetic circuit.
void CalcTwoWindingMaximumPoints(DesignContext& ctx);

// The page whose block is written: the main page (panel `Picture1`, danxing.tmp, `P2max`) or
// the auxiliary page (panel `Picture2`, fu.tmp, `P2maxc`).
enum class MaximumPage { Main, Aux };

// The block of the recorded extremes, appended to the page's result panel (not cleared) and
// to its block file (lost when that file is not open): the maximum torque in N m with its
// multiple of the rated torque, the maximum output power, efficiency (a fraction on the main
// page, per cent on the auxiliary page), power factor, current and the smallest thermal load,
// each with the input power (W) where it was met. Figures are cut to three decimals. A line
// whose figures cannot be formed (no rated torque for the multiple) is left out.
void MaximumBlock(DesignContext& ctx, MaximumPage page);

}  // namespace veltrano
