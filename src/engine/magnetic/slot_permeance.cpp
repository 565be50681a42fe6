#include "engine/magnetic/slot_permeance.h"

#include "model/checked.h"

namespace veltrano {

void CalcSlotPermeance(DesignContext& ctx, const SlotShapes& shapes) {
  // Specific leakage permeances (dimensionless, per unit length) of the slots for the given
  // openings: the opening and wedge zones of the stator slot plus its lower part, the opening
  // of the rotor slot plus its lower part (a fixed 0.623 for a round bar), and the zigzag term
  // (cm) from the tooth tips of both sides across the gap. The lower-part permeances come
  // from the derived geometry.
  DesignState& s = ctx.state;
  s.LamS1 = 0;
  s.LamS2 = 0;
  s.LamZ = 0;

  if (shapes.stator) {
    const double lower = *shapes.stator == StatorSlotShape::Pear ? s.LamLx1 : s.LamPd1;
    Step(s.LamS1, [&] {
      return Div(s.d10, s.W10e) + Div(2.0 * s.d11, static_cast<double>(s.W10e) + s.W11) + lower;
    });
  }

  if (shapes.rotor) {
    double rotorLower = 0;
    switch (*shapes.rotor) {
      case RotorSlotShape::Pear: rotorLower = s.LamLx2; break;
      case RotorSlotShape::FlatBottom: rotorLower = s.LamPd2; break;
      case RotorSlotShape::Round: rotorLower = 0.623; break;
    }
    Step(s.LamS2, [&] { return Div(s.d20, s.W20e) + rotorLower; });
  }

  Step(s.LamZ, [&] {
    const double pitches = static_cast<double>(s.t1) + s.t2;
    const double tips = pitches - s.W10e - s.W20e;
    return Div(Div(tips * tips, 4.0), pitches);
  });
}

}  // namespace veltrano
