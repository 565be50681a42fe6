// The rated point: the running point at which the motor delivers a chosen value of one of four
// quantities, its output power, input power, input current or speed (the rated-point basis of
// the winding window).
//
// For a power or a current the slip is stepped up from 0.001 in three stages of finer and finer
// steps until the quantity just exceeds 99.9 % of the target (99.85 % in the last stage of the
// two-winding search); between the second and the third stage the EMF ratio `Ke` is taken from
// the point reached and the magnetic circuit recomputed with it. For a speed the slip follows
// directly from the synchronous speed. The point found is reported like a no-load point.
//
// The target is the rated value of the winding window on its page 0 (the unattended runs);
// on the two winding pages an input box asks for it. A target above the limit that the last
// maximum run recorded is refused with a message, and so is a target whose point delivers no
// positive output; a search whose slip would pass 0.95 ends silently. Each step gives the event
// loop one pass and ends the search, without a report, when a stop has been requested (the
// button's run then ends when the search returns). A magnetic circuit that takes its error exit
// ends the search too, unreported (the run then ends with the warning); without a magnetic
// circuit of the main winding (CircuitMissing) the search does not start.
#pragma once
#include "model/context.h"

namespace veltrano {

// The largest slip a rated-point search evaluates.
inline constexpr float kRatedSlipLimit = 0.95f;

// Main winding alone (`Slip`): the start-type motors, button "额定(&E)" of the main page.
// Needs a maximum run of the main page (`P2max` not 0) and the magnetic circuit of the current
// main winding. Ends with PrintStartMotorPoint.
void CalcMainRatedPoint(DesignContext& ctx);

// Main and auxiliary winding with the branch capacitor or resistor (`Slipc`): the
// capacitor-run motors, button "额定(&E)" of the auxiliary page. Needs a maximum run of the
// auxiliary page (`P2maxc` not 0), the magnetic circuit and a checked auxiliary winding; reruns
// the auxiliary check after the magnetic circuit. Ends with PrintTwoWindingPoint.
void CalcTwoWindingRatedPoint(DesignContext& ctx);

}  // namespace veltrano
