// The no-load point.
//
// The no-load point is the running point at which the motor just carries its own losses: the
// smallest slip at which the model's output power rises above -0.5 W. The slip is stepped
// upwards, coarsely and then finely; the EMF ratio `Ke` is then taken once from the point
// found, the magnetic circuit recomputed with it, and the point refined on the new circuit.
// The point found is reported like a rated point (point_report.h).
//
// Each step gives the event loop one pass and ends the search when a stop has been requested
// (the button's run then ends when the search returns); a search also ends, silently, when its
// slip would pass 0.95. Neither end writes a report.
#pragma once
#include <functional>

#include "engine/magnetic/magnetic_circuit.h"
#include "engine/windings/aux_winding.h"
#include "model/context.h"

namespace veltrano {

// The output power (W) above which a running point counts as the no-load point.
inline constexpr float kNoLoadPower = -0.5f;
// The largest slip a no-load search evaluates.
inline constexpr float kNoLoadSlipLimit = 0.95f;

// Main winding alone (`Slip`, `P2`): the start-type motors, button "空载(&K)" of the main page.
// Needs a magnetic circuit of the current main winding (without one it does not start). Leaves
// `Slip` at the no-load slip, `Ke` updated, the main-only point, and its report
// (PrintStartMotorPoint). When the magnetic circuit of the new `Ke` takes its error exit, the
// search ends there, unreported (CalcOutcome::CircuitFailed).
CalcOutcome CalcMainNoLoadPoint(DesignContext& ctx);

// Main and auxiliary winding with the branch capacitor or resistor (`Slipc`, `P2c`): the
// capacitor-run motors, button "空载(&K)" of the auxiliary page. Needs the magnetic circuit and
// a checked auxiliary winding. Sets `P2nInt` from the wizard's rated output first; reruns the
// auxiliary check after the magnetic circuit. Leaves `Slipc` at the no-load slip, `Ke`
// updated, the two-winding point and its report (PrintTwoWindingPoint). Without a magnetic
// circuit of the main winding it does not start; a circuit that takes its error exit ends it,
// unreported (CalcOutcome::CircuitFailed).
CalcOutcome CalcTwoWindingNoLoadPoint(DesignContext& ctx);

// How the two-winding search ended: the point found (the search above reports it), none (the
// slip passed its limit, or a stop), the magnetic circuit of the new `Ke` took its error exit
// (nothing after it ran: no auxiliary check, no fine steps), or the auxiliary check after it
// refused the winding (no fine steps: the search ends unreported).
enum class NoLoadSearch { Found, NotFound, CircuitFailed, CheckRefused };

// The same search for a candidate of the capacitor-run auxiliary design: the magnetic circuit
// runs on `circuit`, which the design reads from the windows once before its candidates, and
// `recheck` runs in place of the auxiliary check (the candidate's own check, with its wire); the
// point is not reported (the design reports its result only).
NoLoadSearch FindTwoWindingNoLoadPoint(DesignContext& ctx, const MagneticCircuitInput& circuit,
                                       const std::function<AuxCheckEnd()>& recheck);

}  // namespace veltrano
