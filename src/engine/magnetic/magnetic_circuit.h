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
#include <array>
#include <cstddef>

#include "engine/magnetic/slot_permeance.h"
#include "engine/magnetic/steel_lookup.h"
#include "engine/run/run_control.h"
#include "model/checked.h"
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
  double keFallback = 0.0;      // EMF ratio taken when Ke lies outside kEmfRatio
  double stackingFactor = 0.0;  // Kfe as typed; outside kStackingFactor the circuit takes its
                                // default
  double mechanicalLoss = 0.0;  // Pfw as typed, W; 0: estimated from the outer diameter
  bool submersible = false;     // submersible cooling: the estimated mechanical loss x4
};

// Whether the circuit estimates the mechanical loss from the outer diameter for this typed loss
// (W): 0 (an empty box), or a loss it cannot hold in single precision or that is negative (which
// the runs refuse before they get here, winding_limits.h). The main winding block says so.
inline bool MechanicalLossEstimated(double typed) {
  Single held = 0.0f;
  return !Fits(held, typed) || held <= 0.0f;
}

namespace magnetic_circuit_detail {

// A fixed set of single-precision design-state variables, named at compile time: clearing,
// saving and restoring it is straight-line code (no table walked per run).
template <Single DesignState::*... Members>
struct SingleSet {
  static constexpr std::size_t kSize = sizeof...(Members);
  using Values = std::array<Single, kSize>;
  static void Clear(DesignState& s) { ((s.*Members = 0), ...); }
  static void Save(const DesignState& s, Values& to) {
    std::size_t i = 0;
    ((to[i++] = s.*Members), ...);
  }
  static void Restore(DesignState& s, const Values& from) {
    std::size_t i = 0;
    ((s.*Members = from[i++]), ...);
  }
};

// What the run writes. It recomputes these from 0 ...
using ClearedAtStart = SingleSet<
    &DesignState::R2, &DesignState::LamS, &DesignState::W20e, &DesignState::W10e,
    &DesignState::LamSst, &DesignState::LamZst, &DesignState::Q12, &DesignState::KDiff,
    &DesignState::AlphaSk, &DesignState::Ksk, &DesignState::Ksk2, &DesignState::X0,
    &DesignState::LamM, &DesignState::LamSlot, &DesignState::LamZig, &DesignState::LamEnd,
    &DesignState::LamDif, &DesignState::LamSk, &DesignState::LamSum, &DesignState::LamMag,
    &DesignState::LamTot, &DesignState::Xs, &DesignState::X22, &DesignState::Kx2,
    &DesignState::KPhi2, &DesignState::Phi,
    // the five parts: fluxes, sections, flux densities, MMFs, volumes, specific losses
    &DesignState::PhiC1, &DesignState::Ayoke1, &DesignState::Bc1, &DesignState::Fc1,
    &DesignState::Vc1, &DesignState::PC1, &DesignState::PhiT1, &DesignState::Atooth1,
    &DesignState::Bt1, &DesignState::Ft1, &DesignState::Vt1, &DesignState::PT1,
    &DesignState::PhiT2, &DesignState::Atooth2, &DesignState::Bt2, &DesignState::Ft2,
    &DesignState::PhiC2, &DesignState::Ayoke2, &DesignState::Bc2, &DesignState::Fc2,
    &DesignState::PhiG, &DesignState::Bg, &DesignState::Fg, &DesignState::FSum, &DesignState::PFe,
    &DesignState::Ps, &DesignState::PFeS, &DesignState::KFw, &DesignState::Pfw,
    &DesignState::Gmcu,
    // the locked-rotor set
    &DesignState::LamSlotSt, &DesignState::LamZigSt, &DesignState::LamSumSt,
    &DesignState::LamTotSt, &DesignState::Xsk, &DesignState::X22k, &DesignState::Kk,
    &DesignState::Krk, &DesignState::Kxk, &DesignState::Rk, &DesignState::Xk, &DesignState::Zk>;
// ... and writes these over the values they had: the loops' factors and start values (Ks and Kx
// start the fast mode's next run), the EMF ratio when it falls back, the pitch ratio, the slot
// permeances, the last curve lookup's figures and the running coefficients.
using WrittenOver = SingleSet<
    &DesignState::Ks, &DesignState::Kx, &DesignState::Ks0, &DesignState::Kx0, &DesignState::Ke,
    &DesignState::Ky, &DesignState::KsMul, &DesignState::LamS1, &DesignState::LamS2,
    &DesignState::LamZ, &DesignState::HCurve, &DesignState::PCurve, &DesignState::Kt,
    &DesignState::Cc1, &DesignState::Cc2, &DesignState::X1, &DesignState::R2Half,
    &DesignState::R2X, &DesignState::XmHalf, &DesignState::X2Half>;

}  // namespace magnetic_circuit_detail

// Every value a run of the magnetic circuit writes, as it stood when this was made. A run that
// takes the error exit puts them back, so that it leaves nothing behind (a search's next
// candidate starts from the same circuit, and no figure of the failed circuit reaches a block);
// a search whose candidates run the circuit at their own operating points puts back the circuit
// it started from, so that what follows it works on that circuit and not on a rejected
// candidate's.
class MagneticCircuitResults {
  using ClearedAtStart = magnetic_circuit_detail::ClearedAtStart;
  using WrittenOver = magnetic_circuit_detail::WrittenOver;

 public:
  explicit MagneticCircuitResults(const DesignState& s) {
    ClearedAtStart::Save(s, cleared_);
    WrittenOver::Save(s, over_);
  }
  void Restore(DesignState& s) const {
    ClearedAtStart::Restore(s, cleared_);
    WrittenOver::Restore(s, over_);
  }

 private:
  ClearedAtStart::Values cleared_;
  WrittenOver::Values over_;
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
