// The steel-curve lookup of the magnetic circuit.
//
// One lookup gives, at the flux density `BCurve` (kGs) of one part of the iron, the magnetizing
// force of the design's core-steel grade with that grade's correction (`HCurve`, A/cm), the
// specific iron loss scaled to the grade (`PCurve`), the tooth MMF coefficient `Kt` and the two
// yoke MMF coefficients `Cc1`, `Cc2`. It is also where a long calculation gives the event loop
// one pass.
#pragma once
#include "model/context.h"

namespace veltrano {

// Yields once; with a stop requested returns leaving all five outputs as they were. Otherwise
// reads `BCurve`, the wizard's grade text (creating the wizard when it does not exist), `KLoss`,
// `p`, `Hc1`, `Hc2` and `Tau`, and writes `HCurve`, `PCurve`, `Kt`, `Cc1` and `Cc2`. A yoke
// coefficient whose division cannot be made (B = 0, Tau = 0) keeps its previous value; a grade
// text that names no grade leaves `HCurve` at 0.
void LookupSteelCurve(DesignContext& ctx);

}  // namespace veltrano
