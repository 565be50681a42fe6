// The grids of the three automatic auxiliary designs: turns ratios and bare wire diameters (mm).
// Non-integer counters are single-precision counters, and the wires that step by whole
// hundredths of a millimetre are formed from them exactly (grid.h). The best candidate's start
// and the capacitor-run margin, which the optimisation shares, are in aux_candidate.h; the
// optimisation's own grids in optimisation_grids.h.
#pragma once
#include "engine/searches/grid.h"
#include "model/design_state.h"

namespace veltrano {

// A wire that bounds a grid, mm: `wire`, but no thicker than the thickest round winding wire
// (kThickestRoundWire), which no winding goes beyond. Without it a main wire typed far too thick
// (2147483648 mm), or a starting current limit far too high, made grids of millions of wires;
// every wire up to it gives the grid it gave before.
double ThickestGridWire(double wire);

// --- capacitor-start ---

// Ratios 0.15 ... 2.1 by 0.025: 79 ratios, the last 2.099999.
inline SingleCounter CapStartRatios() { return {0.15, 2.1, 0.025}; }
// Wires for the ratio `a`: 0.15 mm by 0.02 mm up to the main wire `dm` (at most the thickest
// round wire) divided by a, rounded to 0.01 mm (an auxiliary winding of a turns per main turn in
// the main winding's copper).
HundredthsGrid CapStartWires(Single dm, Single a);

// --- resistance-start ---

// The wire estimate from the permitted starting current `maxIst` (A), in double precision; a
// figure whose arithmetic fails stays 0.
struct ResistanceStartEstimate {
  double i0 = 0.0;    // A, starting current of the main branch alone, U/Zk
  double k = 0.0;     // turns ratio at which both branches draw maxIst, 1/sqrt((maxIst/I0)^2 - 1)
  double r = 0.0;     // ohm, auxiliary resistance aimed at, k^2 (Rk + Zk maxIst/I0)
  double area = 0.0;  // mm2, section that gives k Nm turns of the half-turn length Lav that
                      // resistance, Rho 2 p Nm k Lav / 10000 / R
  double d = 0.0;     // mm, its diameter 2 sqrt(A/pi)
  double m = 0.0;     // mm, the grid bound: 0.75 d cut to 0.01 mm, 0.13 when that gives nothing
};
// From U, the locked-rotor resistance Rk and impedance Zk of the main branch, Rho, p, Nm and Lav.
ResistanceStartEstimate EstimateResistanceStartWire(const DesignState& s, double maxIst);
// Ratios 0.05 ... 0.8 by 0.025: 31 ratios, the last 0.7999998.
inline SingleCounter ResistanceStartRatios() { return {0.05, 0.8, 0.025}; }
// Wires 0.13 mm by 0.02 mm up to 1.5 m, at most the thickest round wire.
inline HundredthsGrid ResistanceStartWires(double m) {
  return {0.13, ThickestGridWire(1.5 * m), 0.02};
}

// --- capacitor-run and two-value ---

// The wire step Q (mm): the wire that carries the run-capacitor current at the permitted
// capacitor voltage, I = maxUc / |Xc| / 1.1 (A; Xc negative), at the permitted current density
// maxJ (A/mm2): sqrt(I/maxJ) cut to 0.01 mm. 0 when it has no value.
double CapRunWireStep(double maxUc, Single xc, double maxJ);
// Wires Q/1.05 by Q/4 up to 1.35 Q: the two wires Q/1.05 and Q/1.05 + Q/4. None for Q <= 0.
SingleCounter CapRunWires(double q);
// Ratios i/100 for i = first, first + step, ... up to last (whole-number counter).
struct RatioRange {
  int first = 0;
  int last = 0;
  int step = 1;
};
// Chosen from the rated output in whole watts that the last two-winding no-load search left
// (0 before any): 0.75 ... 2.00 by 0.05 (26 ratios) up to 20 W, 1.05 ... 2.20 (24) above.
RatioRange CapRunRatios(Integer ratedOutput);

}  // namespace veltrano
