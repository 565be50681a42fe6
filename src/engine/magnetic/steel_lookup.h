// The steel-curve lookup of the magnetic circuit.
//
// One lookup gives, at the flux density of one part of the iron (kGs), the magnetizing force of
// the design's core-steel grade with that grade's correction (`HCurve`, A/cm), the specific iron
// loss scaled to the grade (`PCurve`), the tooth MMF coefficient `Kt` and the two yoke MMF
// coefficients `Cc1`, `Cc2`. It is also where a long calculation gives the event loop one pass.
#pragma once
#include <string_view>

#include "model/context.h"

namespace veltrano {

// A core-steel grade as the lookup uses it: its magnetization curve H(B) (A/cm at kGs) and the
// grade's correction of it, H(B) x factor + perKGs x B. Without a curve (a grade text that names
// no grade) the lookup gives no magnetizing force.
struct SteelCurve {
  float (*curve)(float) = nullptr;
  double factor = 1.0;  // on H
  double perKGs = 0.0;  // A/cm per kGs of B
};

// The curve of the grade named `grade` (the wizard's grade text, matched whole).
SteelCurve SteelCurveOf(std::string_view grade);

// Yields once; with a stop requested returns leaving all five outputs as they were. Otherwise,
// at `b` kGs on the curve `steel`, reads `KLoss`, `p`, `Hc1`, `Hc2` and `Tau` and writes
// `HCurve`, `PCurve`, `Kt`, `Cc1` and `Cc2`. A yoke coefficient whose division cannot be made
// (B = 0, Tau = 0) keeps its previous value; without a curve `HCurve` is 0.
void LookupSteelCurve(DesignContext& ctx, const SteelCurve& steel, Single b);

}  // namespace veltrano
