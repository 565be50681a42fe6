// The auxiliary side of one step of the optimisation sweep (optimisation.h), once the step's
// main winding and its magnetic circuit exist.
//
// Both evaluations read the limits of the winding window once at the start of the step and then
// look up no box, form no text and allocate nothing per candidate. A candidate that passes is
// formed into the result winding at once (its coil turns, which the next candidates do not
// read); the texts and the result block are written once, when the step ends (also on a stop),
// for the last candidate that passed: the files are those that writing every passing candidate
// would have left.
#pragma once
#include "engine/searches/aux_candidate.h"
#include "engine/searches/optimisation_blocks.h"
#include "model/context.h"

namespace veltrano {

// What the evaluations read from the two windows, once per step.
struct OptimisationLimits {
  MotorType type = MotorType::YY;
  // The rated output the evaluations aim at, W: the rated-point value "Txt2n" when it is given
  // as output power, else the rated output P2n of the wizard (a value in A, W of input or r/min
  // is no output to aim at).
  double ratedTarget = 0.0;
  Single minEff = 0.0f;    // TxtEffn, per cent
  Single minCos = 0.0f;    // TxtCosn
  Single maxAJ = 0.0f;     // TxtAJmax (start-type: single precision)
  double maxAJDouble = 0;  // TxtAJmax (capacitor-run: double precision)
  Single minSpeed = 0.0f;  // TxtNn
  Single minTmax = 0.0f;   // TxtTmax
  Single minTst = 0.0f;    // TxtTst
  Single maxIst = 0.0f;    // TxtIst
  Single maxUc = 0.0f;     // TxtUc0
  double maxUcValue = 0;   // TxtUc0 as typed, for the wire step
  double c1 = 0.0;         // TxtC1, uF
  double c2 = 0.0;         // TxtC2, uF
  double wizardOutput = 0.0;  // the wizard's TxtP2, W
  double typedTanDelta = 0.0;
  AuxLayout layout;
};
OptimisationLimits ReadOptimisationLimits(DesignContext& ctx);

// Start-type motors (YC, YU): the running tests on the main winding alone, the largest torque
// and output (the figures at the estimated critical slip, or where these fall short of a
// limit the peak near it, extreme_search.h) and the rated point, then the grid
// a = 0.20 ... 2.10 by 0.01, Da = 0.15 mm by 0.01 mm up to the main wire / a. Returns the
// winding of the result block the step wrote last (none when it wrote none).
OptimisedWinding EvaluateStartMotorCandidate(DesignContext& ctx);

// Capacitor-run motors (YY, YL): wires from c to 2c by c/40 (c from the run-capacitor current
// at the permitted voltage), ratios 1.01 ... 1.99 (1.11 ... 2.49 below 140 V) by 0.02; the
// largest torque and output of each candidate read as for the start-type motors. Returns the
// winding of the result block the step wrote last, as above.
OptimisedWinding EvaluateRunCapacitorCandidate(DesignContext& ctx);

}  // namespace veltrano
