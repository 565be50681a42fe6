// The magnetic circuit: from the lamination geometry and the checked main winding to the
// electrical parameters of the motor.
//
// It forms the rotor resistance referred to the main winding, the slot, zigzag, end,
// differential and skew leakage permeances for the running and the locked rotor, the flux per
// pole and the flux densities and MMFs of stator yoke, stator teeth, rotor teeth, rotor yoke and
// air gap with the saturation of the iron, the core, surface and mechanical losses, the main
// copper mass, the locked-rotor impedance and the coefficients of the double-revolving-field
// equivalent circuit.
#pragma once
#include "engine/magnetic/slot_permeance.h"
#include "engine/magnetic/steel_lookup.h"
#include "engine/run/run_control.h"
#include "model/context.h"
#include "model/types.h"

namespace veltrano {

// What the circuit takes from the two windows. Its caller forms it once before the run
// (engine/input/magnetic_circuit_input.h reads it from the forms); the circuit reads no form.
struct MagneticCircuitInput {
  bool startType = false;       // capacitor-start or resistance-start: the running stator slot
                                // leakage is weighted by Ksq, else by the pitch ratio Ky
  SlotShapes slots;             // stator and rotor slot shapes
  SteelCurve steel;             // the core steel's magnetization curve
  double keFallback = 0.0;      // EMF ratio taken when Ke lies outside 0.6 ... 0.999
  double stackingFactor = 0.0;  // Kfe as typed; outside 0.92 ... 0.97 the circuit takes 0.95
  double mechanicalLoss = 0.0;  // Pfw as typed, W; 0: estimated from the outer diameter
  bool submersible = false;     // submersible cooling: the estimated mechanical loss x4
};

// The saturation loop and the coupling loop inside it converge within a handful of passes on
// any sound design. A loop that has not converged after this many passes never will (its
// factors oscillate or drift), and the run ends through the error exit instead of hanging.
inline constexpr int kMaxSaturationPasses = 1000;
inline constexpr int kMaxCouplingPasses = 1000;

// Runs the magnetic circuit on the design state with the window inputs `in`. Preconditions: the
// derived geometry and a checked main winding (`Wm` > 0); the caller sets `Ke` first. In fast
// mode (`Optimising`) each loop makes one pass from the previous run's `Ks` and `Kx`. A stop
// requested before the run ends it at once, every result as it was (CalcOutcome::Stopped); a
// stop that a curve lookup finds leaves that part's figures as they were and the run goes on.
// A circuit without a positive leakage margin (a bore far too small for its stator, a gap far
// too wide), or one whose loops do not converge, takes the error exit: it puts back every value
// it wrote, as it was before the run, notes the failure (NoteCircuitFailure: for the user's run,
// or for the search evaluating candidates) and reports CalcOutcome::CircuitFailed. It shows no
// message: the run's top does (kMagneticCircuitError).
CalcOutcome CalcMagneticCircuit(DesignContext& ctx, const MagneticCircuitInput& in);

// The flux density handed to the curve lookup, kGs, for a flux density in Gs: B/1000, and
// above 17 kGs 17 + (B/1000 - 17)/3, so that heavily saturated parts are looked up compressed.
Single CurveFluxDensity(double gauss);

// Differential leakage factor for Q12, the mean number of stator and rotor slots per pole.
double DifferentialLeakageFactor(Single q12);

}  // namespace veltrano
