#include "engine/performance/locked_rotor.h"

#include <cmath>

#include "engine/run/run_control.h"
#include "model/checked.h"

namespace veltrano {

namespace {
inline double Sq(double x) { return x * x; }
}  // namespace

// Locked-rotor point.
// In: Rm1 (ohm); R2 (ohm), Krk, Kxk, Xsk (ohm) of the locked-rotor set; Ra1 (ohm), a of the
// auxiliary winding; Rc, Xc (ohm) of its capacitor or series resistor; U (V), f (Hz), p; the
// rated torque Tn (kgf cm).
// Out: Rk, Xk, Zk (ohm), ImEst (A), PhiMK (rad), RaK, XaK, ZaK (ohm), IaK (A), PhiAK (rad),
// Tst (kgf cm), Kst, Ist (A), UcSt (V).
// At standstill the main branch is the locked-rotor impedance Rm1 + R2 Krk + j Xsk Kxk (formed
// with the widened slot openings of saturated tooth tips); the auxiliary branch is its own
// resistance and capacitor (or resistor) plus the rotor resistance and that reactance scaled by
// a^2.
// The starting torque grows with the phase difference of the two branch currents; the line
// current is the magnitude of their phasor sum.
CalcOutcome CalcStartingPoint(DesignContext& ctx) {
  if (StopAfterYield(ctx)) return CalcOutcome::Stopped;
  DesignState& st = ctx.state;
  st.Rk = st.Xk = st.Zk = st.ImEst = st.PhiMK = 0;
  st.RaK = st.XaK = st.ZaK = st.IaK = st.PhiAK = 0;
  st.Tst = st.Kst = st.Ist = st.UcSt = 0;

  // Main branch.
  Step(st.Rk, [&] { return static_cast<double>(st.Rm1) + static_cast<double>(st.R2) * st.Krk; });
  Step(st.Xk, [&] { return static_cast<double>(st.Xsk) * st.Kxk; });
  Step(st.Zk, [&] { return Sqrt(Sq(st.Rk) + Sq(st.Xk)); });
  Step(st.ImEst, [&] { return Div(st.U, st.Zk); });
  Step(st.PhiMK, [&] { return std::atan(Div(st.Xk, st.Rk)); });

  // Auxiliary branch.
  Step(st.RaK, [&] { return static_cast<double>(st.Ra1) + Sq(st.a) * st.Krk * st.R2 + st.Rc; });
  Step(st.XaK, [&] { return Sq(st.a) * st.Xk + st.Xc; });
  Step(st.ZaK, [&] { return Sqrt(Sq(st.RaK) + Sq(st.XaK)); });
  Step(st.IaK, [&] { return Div(st.U, st.ZaK); });
  Step(st.PhiAK, [&] { return std::atan(Div(st.XaK, st.RaK)); });

  // Starting torque and its multiple of the rated torque.
  Step(st.Tst, [&] {
    return Div(1.63 * st.p, st.f) * st.a * st.R2 * st.ImEst * st.IaK *
           std::sin(static_cast<double>(st.PhiMK) - st.PhiAK);
  });
  Step(st.Kst, [&] { return Div(st.Tst, st.Tn); });

  // Line current: |U/(Rk + jXk) + U/(RaK + jXaK)| = ImEst |Zm + Za| / |Za|.
  Step(st.Ist, [&] {
    return Div(st.ImEst * Sqrt(Sq(static_cast<double>(st.Rk) + st.RaK) +
                               Sq(static_cast<double>(st.Xk) + st.XaK)),
               Sqrt(Sq(st.RaK) + Sq(st.XaK)));
  });

  // Capacitor voltage: positive for a capacitor (negative Xc), 0 without one.
  Step(st.UcSt, [&] { return static_cast<double>(st.IaK) * -st.Xc; });
  return CalcOutcome::Done;
}

}  // namespace veltrano
