#include "engine/searches/aux_candidate.h"

#include <algorithm>
#include <cmath>

#include "engine/windings/coil_layout.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/winding_input.h"

namespace veltrano {

void FormAuxCandidate(DesignState& s, Single a, Single da) {
  s.a = a;
  s.Da = da;
  s.Lava = s.Lav;
  Fits(s.Na, CInt(double(s.Nm) * s.a));
  Fits(s.Aa, kQuarterPi * s.Da * s.Da);
  Fits(s.Ra1, fast::Div(double(s.Rho) * 2.0 * s.p * s.Na * s.Lava / 10000.0, s.Aa));
  Fits(s.Gacu, 9.2 * s.Lava * s.Na * s.p * 2.0 * s.Aa * 1e-5);
  Fits(s.Gcu, s.Gacu + s.Gmcu);
}

AuxLayout ReadAuxLayout(const WindingInput& w) {
  return {w.Checked(AuxCopyOf(WindingType::SineA)),
          w.Checked(AuxCopyOf(WindingType::SingleLayerEqualTurns))};
}

void SetAuxYmax(DesignState& s, const AuxLayout& layout) {
  Single ymax = 0.0f;
  if (OutermostHalfSpan(s.S1, s.p, layout.classA, ymax)) s.Ymax = ymax;
}

void FormAuxDistribution(DesignState& s, SingleArray& fractions, const AuxLayout& layout,
                         int coils) {
  const int positions = PositionCount(s.Ymax);
  for (int k = 0; k < positions; ++k) {
    const int idx = PositionIndex(PositionY(s.Ymax, k));
    CoilAt(s.KpCoil, idx) = 0.0f;
    CoilAt(fractions, idx) = 0.0f;
  }
  const int count = std::min(positions, coils);
  s.SumKp = 0.0f;
  for (int k = 0; k < count; ++k) {
    const Single y = PositionY(s.Ymax, k);
    double kp = std::sin(double(s.p) * Pi / s.S1 * y);
    if (k == 0 && layout.classA) kp /= 2.0;
    Single& kpCoil = CoilAt(s.KpCoil, PositionIndex(y));
    Fits(kpCoil, kp);
    Fits(s.SumKp, double(s.SumKp) + kpCoil);
  }
  for (int k = 0; k < count; ++k) {
    const int idx = PositionIndex(PositionY(s.Ymax, k));
    const double weight = layout.equalTurns ? 1.0 : CoilValue(s.KpCoil, idx);
    Fits(CoilAt(fractions, idx), fast::Div(weight, s.SumKp));
  }
}

double FormSpanSums(DesignState& s, const SingleArray& fractions, int coils) {
  const int count = std::min(PositionCount(s.Ymax), coils);
  s.SumFK = 0.0f;
  s.Span = 0.0f;
  for (int k = 0; k < count; ++k) {
    const Single y = PositionY(s.Ymax, k);
    const int idx = PositionIndex(y);
    Fits(s.SumFK, s.SumFK + double(CoilValue(fractions, idx)) * CoilValue(s.KpCoil, idx));
    Fits(s.Span, s.Span + double(CoilValue(s.FracCoil, idx)) * 2.0 * y);
  }
  return s.L1 + fast::Div(Pi * s.Dav * s.Span * 1.4, s.S1);
}

bool CoilCountFactor(Integer auxCoils, Integer mainCoils, double& factor) {
  return Fits(factor, std::pow(fast::Div(auxCoils, mainCoils), 1.0 / 3.0));
}

bool AuxCoilTurns(double fraction, Integer nm, Single a, double k, double c, Single& turns) {
  return Fits(turns, Int(fraction * nm * a * k * c + 0.5));
}

}  // namespace veltrano
