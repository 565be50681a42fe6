// Auxiliary winding candidates: the pieces that the automatic auxiliary designs and the
// optimisation's candidate evaluation share.
//
// A search tries auxiliary windings over a grid of effective turns ratio `a` and bare wire
// diameter `Da`. Each candidate first gets a cheap estimate of its turns, resistance and copper
// mass (the candidate quantities), so that a candidate heavier than the best one kept so far is
// dropped before any performance calculation. The winding finally chosen is spread over its
// coils like the main winding (pitch-factor or equal shares) and its coil turns are formed from
// the ratio.
//
// Every function here is a hot-loop piece: no allocation once the coil arrays have their size,
// no text, no box lookup, no exception. A figure whose arithmetic fails keeps its value.
#pragma once
#include "model/context.h"

namespace veltrano {

// --- the best candidate kept ---

// A search keeps its lightest passing candidate by the copper mass of both windings (kg) in
// `GcuBest`. Before it keeps one, `GcuBest` holds kNoCandidateMass: far above the copper of any
// motor this program designs (a few kg), so that the first passing candidate is lighter and a
// best still at this mass when the search ends means that it kept none. The resistance-start
// and capacitor-run designs and the optimisation start from it and read it with
// CandidateKept.
inline constexpr Single kNoCandidateMass = 9999.0f;
inline bool CandidateKept(Single gcuBest) { return gcuBest < kNoCandidateMass; }

// The capacitor-start design differs: it starts ten times higher, so that its copper pre-test
// lets a candidate of up to 99999 kg through to its locked-rotor point, and it counts a best
// above kNoCandidateMass (not at it) as none kept. For a motor of this program's size the two
// behave alike; they part only for a candidate of 9999 kg or more.
inline constexpr Single kCapStartNoCandidateMass = 99999.0f;
inline bool CapStartCandidateKept(Single gcuBest) { return !(gcuBest > kNoCandidateMass); }

// --- the capacitor-run margin ---

// A capacitor-run candidate is judged with 5 % of room on its limits: its starting torque
// multiple may fall to the minimum / 1.05 and, unattended, its no-load auxiliary current
// density and capacitor voltage may rise to 1.05 times their limits. The winding found is
// checked and reported in full afterwards, so the designer sees a figure that used the room.
// The capacitor-run design and the optimisation's identical windings use it; the optimisation's
// other candidates do not (optimisation_grids.h).
inline constexpr double kCapacitorRunMargin = 1.05;

// The candidate of turns ratio `a` and bare wire `da` (mm): `a` and `Da` take its values, and
//   Lava = Lav                               mean half-turn length, cm (the main winding's)
//   Na   = CInt(Nm a)                        turns per pole
//   Aa   = pi/4 Da^2                         conductor section, mm2
//   Ra1  = Rho 2 p Na Lava / 10000 / Aa      resistance of the 2p coil groups, ohm
//   Gacu = 9.2 Lava Na p 2 Aa 1e-5           copper mass, kg (double precision)
//   Gcu  = Gacu + Gmcu                       copper of both windings, kg (double precision)
void FormAuxCandidate(DesignState& s, Single a, Single da);

// The layout of the auxiliary winding, from the hidden copy of the winding type on the
// auxiliary page.
struct AuxLayout {
  bool classA = false;      // "OptFuAL": the outer coil spans the full pitch and counts half
  bool equalTurns = false;  // "OptFuFZ": every coil takes the same share of the turns
};
AuxLayout ReadAuxLayout(const WindingInput& w);

// `Ymax`, the half-span of the outermost auxiliary coil: S1/p/2 for class A, half a slot less
// otherwise.
void SetAuxYmax(DesignState& s, const AuxLayout& layout);

// The auxiliary turn distribution over the positions from `Ymax` down to 0: `KpCoil` and
// `fractions` are cleared at every position; the `coils` outermost positions (at most as many
// as exist) get the pitch factor KpCoil(y) = sin(p pi / S1 y), the outermost one halved for
// class A (it stays halved); SumKp is their sum; `fractions`(y) = 1/SumKp for equal turns,
// else KpCoil(y)/SumKp. The automatic designs form it in `FracCoil`, the optimisation in an
// array of its own.
void FormAuxDistribution(DesignState& s, SingleArray& fractions, const AuxLayout& layout,
                         int coils);

// Over the `coils` outermost positions from Ymax: SumFK = sum of `fractions`(y) KpCoil(y) and
// Span = sum of FracCoil(y) 2y (the main winding's fractions), each summed in single precision.
// Returns the half-turn length of that span, cm: L1 + pi Dav Span 1.4 / S1 (not a number without
// slots).
double FormSpanSums(DesignState& s, const SingleArray& fractions, int coils);

// The coil-count factor (AuxCoilsPerPole / MainCoilsPerPole)^(1/3) of the automatic designs'
// coil turns: fewer auxiliary than main coils put more turns on each. False (no value) for a
// main coil count of 0.
bool CoilCountFactor(Integer auxCoils, Integer mainCoils, double& factor);

// Turns of the auxiliary coil of turn fraction `fraction`: Int(fraction Nm a k c + 0.5), with
// the turns factor k of the search (0.975 for the start-type motors, 1 for the capacitor
// motors) and the coil-count factor c; the optimisation takes k = c = 1. False (no value) when
// it cannot be formed.
bool AuxCoilTurns(double fraction, Integer nm, Single a, double k, double c, Single& turns);

}  // namespace veltrano
