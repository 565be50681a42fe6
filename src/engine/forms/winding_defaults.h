// The proposals of the winding window, computed when its form is created.
#pragma once
#include "model/context.h"

namespace veltrano {

// Fills the winding form (`ctx.winding`, which must exist) with the proposals worked out from the
// wizard's input as it stands: rated-point basis and value, performance limits, mechanical
// loss, current-density and thermal-load limits, main wire, winding type and coils per pole,
// capacitor voltage limit, capacitors and auxiliary wire. Every write runs the box's hook, so
// the order of the writes is part of the result. Also stores the estimates of
// `StoreRatedEstimates` in the design state.
void SetDesignDefaults(DesignContext& ctx);

// Stores in the design state what the proposals rest on, from the wizard's input as it stands:
// `S1`, `p`, `U`, `f`, `P2n`, `CosPhi`, the current estimate `ImEst`, the limit factors `KIns`,
// `KBt`, `KCool`, the speed estimate `Nn` and the rated torque `Tn`. No box is written. True when
// the speed estimate could be formed.
bool StoreRatedEstimates(DesignContext& ctx);

// Proposes the auxiliary wire `Da` (box TxtDa) from the current of the run capacitor `C1` at
// the capacitor voltage limit `MaxUc` and the current-density limit `MaxJ`. Does nothing while
// one of the three reads 0 or less. Leaves `C` = C1 and its `Xc`, `Rc` in the design state.
void SizeAuxWire(DesignContext& ctx);

// Mechanical-loss factor k of the cooling mode: the loss estimate is Int(P2n k) / 10 W.
double MechanicalLossFactor(CoolingMode cooling);

}  // namespace veltrano
