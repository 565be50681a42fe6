// The main (running) winding: a concentric winding with a set of nested coils of different
// spans per pole.
//
// DesignMainWinding chooses the stator-tooth flux density, derives the flux per pole and the
// effective turns the supply voltage needs, spreads them over the coils by the winding type,
// writes the coil turns and a wire size into the winding window and then checks the result.
// CheckMainWinding reads the wire and the coil turns back, forms the effective and total turns,
// the mean span, the mean half-turn length, the slot-leakage factor and the resistance, runs the
// magnetic circuit and prints the main-winding block. ShowSlotFillHint tells in the tool tip of
// every coil box how many conductors of the current wire fit a slot.
//
// The current page of the winding window is the run mode: on page 0 ("自动设计") the design
// picks the flux density itself and the check takes the coil turns from `NmCoil`.
#pragma once
#include "engine/run/run_control.h"
#include "model/context.h"
#include "model/types.h"

namespace veltrano {

// What the main design starts from once its checks have passed: the coils per pole, the start
// wire (mm) and, on the winding pages, the stator-tooth flux density the designer gave (Gs).
struct MainDesignStart {
  bool go = false;         // the checks passed (and the designer answered)
  bool cancelled = false;  // the designer cancelled the flux-density question
  Integer coils = 0;
  Single dm = 0.0f;
  double fluxDensity = 0.0;
};
// The checks of the main design and, on the winding pages, its question for the tooth flux
// density. A refusal shows its message (the design does not start); Cancel or Esc at the
// question changes nothing at all, so that the click ends with everything as it was.
MainDesignStart StartMainDesign(DesignContext& ctx);
// The design from what StartMainDesign gave (`start.go`).
CalcOutcome DesignMainWinding(DesignContext& ctx, const MainDesignStart& start);
// Button "设计(&S)" of the main page, and the quick automatic design: StartMainDesign, then the
// design. Reports the check's outcome (CalcOutcome::Done also when a check of its own refused or
// the question was cancelled); after a failed magnetic circuit (or a stop in it) it writes nothing
// more and puts the coil boxes and the wire back as the click found them.
CalcOutcome DesignMainWinding(DesignContext& ctx);

// The calculation sheet back to its input block: the blocks and the chart after it closed and
// deleted, as for a main winding without a magnetic circuit.
void KeepOnlyTheInputBlock(DesignContext& ctx);

// Button "校算(&T)" of the main page, opening the auxiliary page before a main winding exists,
// the automatic designs and the end of DesignMainWinding. Its magnetic circuit's outcome
// (CalcOutcome::Done also when it refused before it): a circuit that takes its error exit leaves
// no main winding block, removes the blocks and the chart after the input block (outside a
// search: they are of an earlier winding) and marks the winding as having no circuit
// (DesignContext::circuitMissing); a sound one clears that mark; a check that reaches its
// circuit leaves P2max at 0 either way.
//
// A refused winding (a box, its wire, its slot fill) is told with its message and the focus in
// its box on the main page; elsewhere (the auxiliary page opened before a winding exists, the
// automatic runs) the check refuses silently, unless `told` asks to tell it everywhere (a step
// that checks the winding of the boxes before it works on it).
enum class RefusalTold { OnTheMainPage, Everywhere };
CalcOutcome CheckMainWinding(DesignContext& ctx, RefusalTold told = RefusalTold::OnTheMainPage);

// --- pieces that the optimisation shares ---

// Rated-power estimate from the machine's size, W: Di1^2 (L1+L2)/2 f/p c (f/50)^e; the main
// design takes c = 0.125, e = 2 for its flux density and c = 0.1, e = 1.55 for its EMF ratio.
// Throws ArithmeticFailure when it cannot be formed (no poles).
double MachineSizeEstimate(const DesignState& s, double c, double e);

// The stator-tooth flux density of the unattended design, Gs, before rounding: a factor of the
// size estimate `Pest` (c = 0.125, e = 2; 0.7 below 50 W up to 1.15 from 1000 W) on 16000 Gs,
// times the insulation class (E 0.9, B 1, F 1.1, H 1.2), the cooling (submersible 1.2,
// self-cooled 0.9, fan-cooled 1, high-temperature duty 0.8) and the rating (1 when the wizard's
// rated output is below `Pest`, 1.1 above 1.5 times it, else 1.05). Throws ArithmeticFailure
// when it cannot be formed.
double UnattendedToothFluxDensity(const DesignInput& in, const DesignState& s);

// Resistance of the 2p main coil groups in series at working temperature, ohm (Rho in 1e-6 ohm
// cm, Lav cm, Dm mm): Rho 2 p Nm Lav 1e-4 / (pi/4 Dm^2). False (rm1 kept) without a value.
bool MainWindingResistance(const DesignState& s, Single& rm1);

// Change behaviour of the wire-diameter and slot-fill boxes and of the winding-type options.
void ShowSlotFillHint(DesignContext& ctx);

}  // namespace veltrano
