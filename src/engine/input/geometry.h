// Derived geometry of the lamination, the slots, the cage and the masses, and the input block of
// the calculation sheet (data.tmp).
//
// The input intake calls these steps in its order while it checks the design input; each step
// reads the inputs the intake has already stored in the design state (lengths in cm) and the
// choices of the wizard's form, and stores its results in the design state as Singles. Every
// formula is evaluated in double precision; a formula that cannot be evaluated (division by
// zero, logarithm of a ratio that is not positive, overflow) leaves its variable unchanged.
#pragma once
#include <optional>
#include <string_view>

#include "model/context.h"

namespace veltrano {

// The title that follows the date on the third line of the input block.
inline constexpr const char* kInputBlockTitle = "    Veltrano 单相异步电动机设计程序 0.1版";

// Loss figure of a core-steel grade (its list text) before the annealing adjustment;
// nullopt for a text that is none of the grades of the list.
std::optional<double> SteelLossFigure(std::string_view grade);

// D1x, D1y (the typed sizes across the flats, D1 when they read 0 or less) and the effective
// outer diameter D1ef.
void DeriveOuterDiameter(DesignContext& ctx);
// D2 = Di1 - 2 g.
void DeriveRotorOuterDiameter(DesignContext& ctx);
// KLoss of the selected grade with its annealing adjustment, the pole pitch Tau and the slot
// pitches t1, t2. Returns the gap addition d (cm) that the effective air gap takes.
double DeriveCoreSteelAndPitches(DesignContext& ctx);
// A tooth's width (cm) at the two ends of the slot body, each held as a Single: `top` on the
// side of the air gap, `bottom` on the side of the yoke. A round rotor slot has one width, at
// the slot's widest point, in both. Throws ArithmeticFailure when they cannot be formed.
struct ToothEnds {
  Single top = 0.0f;
  Single bottom = 0.0f;
};
ToothEnds StatorToothEnds(const DesignState& s);
ToothEnds RotorToothEnds(const DesignState& s, RotorSlotShape shape);

// Stator tooth width Wt1, tooth height Ht1, yoke height Hc1 and yoke flux path Lc1.
void DeriveStatorToothAndYoke(DesignContext& ctx);
// Rotor tooth width Wt2, tooth height Ht2, yoke height Hc2 and yoke flux path Lc2.
void DeriveRotorToothAndYoke(DesignContext& ctx);
// Bar area As2, end ring DR, KR, AR, lower-slot permeances, Carter factors, pole area Ap,
// effective gap GapEf (with the gap addition of DeriveCoreSteelAndPitches), Dav and Aslot.
void DeriveCageSlotsAndGap(DesignContext& ctx, double gapAddition);
// The rotor slot sizes that a slot of `shape` does not have, and for a round slot the terms of
// the slot body it has not, at their start value 0: the intake reads only the boxes of the
// chosen shape, so without this a motor would keep those of the motor before it.
void ClearOtherRotorShapes(DesignState& s, RotorSlotShape shape);
// Lamination masses Gfe, Gfe1, Gfe2 and aluminium mass Gal (g).
void DeriveMasses(DesignContext& ctx);
// Resistivities in use Rho and Rho2 from TxtTong and TxtAl as they read now.
void DeriveResistivities(DesignContext& ctx);

// The input block, in four parts written to channel 9 at the intake's steps:
// the head down to the line with the bore, the air gap and the typed rotor inner diameter
// (starts data.tmp afresh); the slot-count, slot and end-ring lines; the material lines; the
// last line with the resistivities and the loss tangent, without a line end.
void InputBlockHead(DesignContext& ctx);
void InputBlockSlots(DesignContext& ctx);
void InputBlockMaterials(DesignContext& ctx);
void InputBlockLastLine(DesignContext& ctx);

}  // namespace veltrano
