// Automatic design of the auxiliary winding: the lightest auxiliary winding that meets the
// starting limits of the winding window.
//
// Once the main winding exists, each search tries auxiliary windings over a grid of effective
// turns ratio a and bare wire diameter Da, estimates the copper of each (aux_candidate.h),
// evaluates the starting performance of those not heavier than the best so far, and keeps the
// candidate of lowest total copper mass (main plus auxiliary, kg) that passes. The chosen ratio
// and wire become coil turns in the auxiliary page's boxes, which are then checked and reported
// (the auxiliary block of fu.tmp). A search that finds nothing writes numbered advice lines in
// place of the block.
//
// Three motor families, three grids:
//   capacitor-start (YC)  ratio 0.15 ... 2.1 by 0.025, wire 0.15 mm up to the main wire / a;
//   resistance-start (YU) ratio 0.05 ... 0.8 by 0.025, wire 0.13 mm up to 1.5 times a wire
//                         estimated from the permitted starting current;
//   capacitor-run (YY) and two-value (YL): two wires sized from the run-capacitor current, each
//                         with ratios 0.75 ... 2.00 (1.05 ... 2.20 above 20 W) by 0.05; every
//                         candidate is checked in full and, unattended, must also meet the
//                         no-load current-density and capacitor-voltage limits.
//
// The current page of the winding window is the run mode (page 0: unattended). A search yields
// to the event loop once per candidate (twice for the capacitor motors) and ends, writing
// nothing more, when a stop is requested; the search is the button's run, which then ends.
// Without a magnetic circuit of the main winding (CircuitMissing) a search does not start. A
// capacitor-run candidate whose magnetic circuit (of its no-load point) takes the error exit is
// passed over silently, like one that misses a limit, and leaves the circuit as it was for the
// next; a search that then finds nothing says in its advice how many candidates failed so.
#pragma once
#include "model/context.h"

namespace veltrano {

// The candidate a search kept: its turns ratio and wire (mm); both 0 when it kept none (also
// when it was refused or stopped).
struct AuxDesignChoice {
  Single a = 0.0f;
  Single da = 0.0f;
  bool found = false;
};

// Capacitor-start motors: the start capacitor in the auxiliary branch.
AuxDesignChoice DesignAuxWindingCapStart(DesignContext& ctx);
// Resistance-start motors: no capacitor; the phase shift comes from the winding's resistance.
AuxDesignChoice DesignAuxWindingResistanceStart(DesignContext& ctx);
// Capacitor-run and two-value motors: the run capacitor in the auxiliary branch.
AuxDesignChoice DesignAuxWindingCapRun(DesignContext& ctx);

}  // namespace veltrano
