#include "engine/searches/aux_grids.h"

#include "engine/windings/winding_limits.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {

double ThickestGridWire(double wire) {
  return wire < kThickestRoundWire ? wire : kThickestRoundWire;
}

HundredthsGrid CapStartWires(Single dm, Single a) {
  return {0.15, Int(ThickestGridWire(dm) * 100.0 / a + 0.5) / 100.0, 0.02};
}

ResistanceStartEstimate EstimateResistanceStartWire(const DesignState& s, double maxIst) {
  ResistanceStartEstimate e;
  Step(e.i0, [&] { return Div(s.U, s.Zk); });
  Step(e.k, [&] { return Div(1.0, Sqrt(Div(maxIst, e.i0) * Div(maxIst, e.i0) - 1.0)); });
  Step(e.r, [&] { return e.k * e.k * (s.Rk + Div(double(s.Zk) * maxIst, e.i0)); });
  Step(e.area, [&] { return Div(double(s.Rho) * 2.0 * s.p * s.Nm * e.k * s.Lav / 10000.0, e.r); });
  Step(e.d, [&] { return 2.0 * Sqrt(Div(e.area, Pi)); });
  Step(e.m, [&] { return Int(75.0 * e.d) / 100.0; });
  if (e.m <= 0.0) e.m = 0.13;
  return e;
}

double CapRunWireStep(double maxUc, Single xc, double maxJ) {
  double q = 0.0;
  Step(q, [&] { return Int(Sqrt(Div(Div(-maxUc, xc) / 1.1, maxJ)) * 100.0) / 100.0; });
  return q;
}

SingleCounter CapRunWires(double q) {
  if (!(q > 0.0)) return {1.0, 0.0, 1.0};  // no wire
  return {q / 1.05, 1.35 * q, q / 4.0};
}

RatioRange CapRunRatios(Integer ratedOutput) {
  if (ratedOutput <= 20) return {75, 200, 5};
  return {105, 220, 5};
}

}  // namespace veltrano
