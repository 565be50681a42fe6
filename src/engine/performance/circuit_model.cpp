#include "engine/performance/circuit_model.h"

#include <cmath>
#include <numbers>

#include "engine/run/run_control.h"
#include "model/checked.h"

namespace veltrano {
namespace {

// The point searches, the curves and the optimisation evaluate the circuit millions of times, so
// these evaluations use the fast form of the checked arithmetic (model/checked.h): each output
// is computed in double, an operation that cannot be carried out turns the value into NaN
// (which every later operation keeps), and Fits refuses a NaN, an infinity or a value beyond
// the Single range. A failed output keeps its value and the evaluation goes on.

inline double Sq(double x) { return x * x; }

// The angle (rad) of the phasor re + j im, in (-pi, pi]: arctan(im/re) where the real part is
// positive, and where it is negative (a branch that gives power back, as the main winding of a
// capacitor motor near no load does) the angle of that quadrant, not of the opposite one. In
// single precision the value nearest -pi lies below -pi: the phasor on the negative real axis
// is stored as +pi. A part that failed (NaN) fails the store and the angle keeps its value.
void StorePhasorAngle(Single& target, double re, double im) {
  constexpr Single kSinglePi = static_cast<Single>(std::numbers::pi);
  Single angle = 0;
  if (!Fits(angle, std::atan2(im, re))) return;
  target = angle <= -kSinglePi ? kSinglePi : angle;
}

// Forward and backward rotor branches at slip s and the main branch Rt + jXt. Every later
// formula reads the stored (single-precision) values back, as the design state holds them.
void RotorBranches(DesignState& st, double s) {
  const double kf = Sq(fast::Div(st.R2X, s));  // (R2X/s)^2
  Fits(st.Rf, fast::Div(fast::Div(st.R2Half, s), kf + 1.0));
  Fits(st.Xf, fast::Div(st.XmHalf * kf + st.X2Half, kf + 1.0));
  const double sb = 2.0 - s;  // slip of the backward field
  const double kb = Sq(fast::Div(st.R2X, sb));
  Fits(st.Rb, fast::Div(fast::Div(st.R2Half, sb), kb + 1.0));
  Fits(st.Xb, fast::Div(st.XmHalf * kb + st.X2Half, kb + 1.0));
  Fits(st.Rt, static_cast<double>(st.Rm1) + st.Rf + st.Rb);
  Fits(st.Xt, static_cast<double>(st.X1) + st.Xf + st.Xb);
}

// The two-winding outputs that an evaluation starts from 0. Pcu2, the rotor bar and end-ring
// values and Ke2 are not cleared: where their step fails they keep the previous point's value.
void ClearTwoWindingOutputs(DesignState& st) {
  st.Rf = st.Rb = st.Xf = st.Xb = st.Rt = st.Xt = 0;
  st.RaT = st.XaT = st.DetR = st.DetX = st.KDetR = st.KDetX = 0;
  st.ImRe = st.ImIm = st.IaRe = st.IaIm = 0;
  st.Im = st.Ia = st.I1c = st.Jmc = st.Ja = st.Vm = st.Va = 0;
  st.Pem = st.P2c = st.P1c = st.Cosc = st.Effc = 0;
  st.AJ = 0;
  st.Nc = st.Tc = st.Uc = 0;
}

// Bands of r = R2/Xs for the critical-slip estimate: SmEst = k*r + c up to and including
// `upTo`; the lines join at every bound.
struct SlipBand {
  Single upTo;
  double k;
  double c;
};
constexpr SlipBand kSlipBands[] = {
    {0.1f, 0.45, 0.005}, {0.2f, 0.4, 0.01},   {0.3f, 0.38, 0.014}, {0.4f, 0.32, 0.032},
    {0.5f, 0.25, 0.06},  {0.6f, 0.18, 0.095}, {0.7f, 0.17, 0.101}, {0.8f, 0.15, 0.115},
    {0.9f, 0.11, 0.147}, {1.0f, 0.08, 0.174}, {1.1f, 0.06, 0.194}, {1.4f, 0.05, 0.205},
    {1.7f, 0.04, 0.219}, {1.9f, 0.03, 0.236},
};
constexpr SlipBand kSlipBandAbove = {0.0f, 0.02, 0.255};  // r > 1.9

}  // namespace

// Main winding alone at the slip `Slip`.
// In: Slip; R2Half, R2X, XmHalf, X2Half, X1 (ohm), PFe, Ps, Pfw (W); Rm1 (ohm), Am (mm2), Nm;
// U (V), f (Hz), p, Di1 (cm).
// Out: Rf, Rb, Xf, Xb, Rt, Xt, Zt (ohm), I1r, I1 (A), Jm (A/mm2), Ajm, Pcu1, Pcu2f, Pcu2b,
// Pmec, P2, P1 (W), Eff, Cosn, N (r/min), T (kgf cm), Ke2.
// The stator current flows through Rm1 + jX1 and the two rotor branches in series; the
// iron-loss current PFe/U is added in phase with the active part. The mechanical power is the
// difference of the forward and backward air-gap powers times (1 - s).
CalcOutcome CalcMainWindingPoint(DesignContext& ctx) {
  if (StopAfterYield(ctx)) return CalcOutcome::Stopped;
  DesignState& st = ctx.state;
  st.Rf = st.Rb = st.Xf = st.Xb = st.Rt = st.Xt = st.Zt = 0;
  const double s = st.Slip;
  const double u = st.U;

  RotorBranches(st, s);
  const double rt = st.Rt;
  const double xt = st.Xt;
  Fits(st.Zt, fast::Sqrt(Sq(rt) + Sq(xt)));
  const double zt = st.Zt;
  Fits(st.I1r, fast::Div(u, zt));
  const double i1r = st.I1r;
  Fits(st.I1, i1r + fast::Div(fast::Div(st.PFe, u) * rt, zt));
  const double i1 = st.I1;

  Fits(st.Jm, fast::Div(i1, st.Am));
  Fits(st.Ajm,
       fast::Div(fast::Div(static_cast<double>(st.Nm) * 2.0 * st.p * i1 * st.Jm, Pi), st.Di1));

  const double rf = st.Rf;
  const double rb = st.Rb;
  const double i1r2 = Sq(i1r);
  Fits(st.Pcu1, Sq(i1) * st.Rm1);
  Fits(st.Pcu2f, i1r2 * rf * s);
  Fits(st.Pcu2b, i1r2 * rb * (2.0 - s));
  Fits(st.Pmec, i1r2 * (rf - rb) * (1.0 - s));

  Fits(st.P2, static_cast<double>(st.Pmec) - st.Ps - st.Pfw);
  Fits(st.P1, static_cast<double>(st.Pmec) + st.Pcu1 + st.Pcu2f + st.Pcu2b + st.PFe);
  const double p1 = st.P1;

  Fits(st.Eff, fast::Div(st.P2, p1));
  Fits(st.Cosn, fast::Div(fast::Div(p1, u), i1));
  Fits(st.N, fast::Div(120.0 * st.f * (1.0 - s), st.p));
  Fits(st.T, fast::Div(97.5 * st.P2, st.N));  // at standstill (N = 0) T keeps its previous value
  Fits(st.Ke2, 1.0 - fast::Div(p1 * st.Rm1, Sq(u)));
  return CalcOutcome::Done;
}

// Main winding and auxiliary branch fed in parallel at the slip `Slipc`.
// In: Slipc; the running coefficients and losses as for the main winding alone, PFeS (W), R2
// (ohm); Rm1, Am, Nm of the main winding; Ra1 (ohm), Aa (mm2), Na, a of the auxiliary winding;
// Rc, Xc (ohm) of its capacitor or resistor; U, f, p, Di1, S2, As2 (cm2), AR (cm2), and Wm,
// the main effective turns per pole by which R2 is referred.
// Out: the branch values Rf ... KDetX, the currents ImRe ... I1c (A), Jmc, Ja (A/mm2), Vm, Va
// (rad, the phasor angles of the branch currents in (-pi, pi]), Pem, Pcu2, P2c, P1c (W), Cosc,
// Effc, AJ (double), Nc (r/min), Tc (kgf cm), Ke2, Uc (V), Id, Iu (A), Jd, Ju (A/cm2).
// The two branches are coupled through the rotor by the mutual impedances -j a dZ and +j a dZ
// (dZ = Zf - Zb); solving the two mesh equations gives Im = U (Za + j a dZ)/Det and
// Ia = U (Zm - j a dZ)/Det with Det = Zm Za - a^2 dZ^2. The forward field carries Im - j a Ia,
// the backward field Im + j a Ia.
CalcOutcome CalcTwoWindingPoint(DesignContext& ctx) {
  if (StopAfterYield(ctx)) return CalcOutcome::Stopped;
  // A second pass of the event loop before anything is cleared: a stop found here must leave
  // the previous point's values in place, as a stop at the first pass does.
  if (StopAfterYield(ctx)) return CalcOutcome::Stopped;
  DesignState& st = ctx.state;
  ClearTwoWindingOutputs(st);
  const double s = st.Slipc;
  const double u = st.U;
  const double a = st.a;
  const double a2 = Sq(a);

  RotorBranches(st, s);
  const double rf = st.Rf;
  const double rb = st.Rb;
  const double rt = st.Rt;
  const double xt = st.Xt;
  const double dr = rf - rb;                             // forward minus backward, resistance
  const double dx = static_cast<double>(st.Xf) - st.Xb;  // and reactance

  // Auxiliary branch: winding, capacitor (or resistor) and the rotor seen through a^2.
  Fits(st.RaT, static_cast<double>(st.Ra1) + st.Rc + a2 * (rf + rb));
  Fits(st.XaT, a2 * xt + st.Xc);
  const double rat = st.RaT;
  const double xat = st.XaT;

  Fits(st.DetR, rt * rat - xt * xat - a2 * (Sq(dr) - Sq(dx)));
  Fits(st.DetX, rt * xat + xt * rat - 2.0 * a2 * dr * dx);
  const double detr = st.DetR;
  const double detx = st.DetX;

  // U/Det = KDetR - j KDetX
  Fits(st.KDetR, fast::Div(u * detr, Sq(detr) + Sq(detx)));
  const double kr = st.KDetR;
  Fits(st.KDetX, fast::Div(kr * detx, detr));
  const double kx = st.KDetX;

  Fits(st.ImRe, kr * (rat - a * dx) + kx * (xat + a * dr));
  Fits(st.ImIm, kr * (xat + a * dr) - kx * (rat - a * dx));
  Fits(st.IaRe, kr * (rt + a * dx) + kx * (xt - a * dr));
  Fits(st.IaIm, kr * (xt - a * dr) - kx * (rt + a * dx));
  const double imRe = st.ImRe;
  const double imIm = st.ImIm;
  const double iaRe = st.IaRe;
  const double iaIm = st.IaIm;

  Fits(st.Im, fast::Sqrt(Sq(imRe) + Sq(imIm)));
  Fits(st.Jmc, fast::Div(st.Im, st.Am));
  StorePhasorAngle(st.Vm, imRe, imIm);
  Fits(st.Ia, fast::Sqrt(Sq(iaRe) + Sq(iaIm)));
  Fits(st.Ja, fast::Div(st.Ia, st.Aa));
  StorePhasorAngle(st.Va, iaRe, iaIm);
  Fits(st.I1c, fast::Sqrt(Sq(imRe + iaRe) + Sq(imIm + iaIm)));

  // Squared currents of the forward and backward fields and the power they carry.
  const double fwd = Sq(imRe + a * iaIm) + Sq(imIm - a * iaRe);
  const double bwd = Sq(imRe - a * iaIm) + Sq(imIm + a * iaRe);
  Fits(st.Pem, fwd * rf - bwd * rb);
  Fits(st.Pcu2, fwd * rf * s + bwd * rb * (2.0 - s));

  // Rotor bar and end-ring currents from the rotor copper loss. R2 is the cage resistance
  // referred to the main winding by (2 Wm p)^2/S2, so the loss S2 Id^2 Rbar = Pcu2 gives the
  // current of one bar as sqrt(Pcu2/R2) 2 Wm p/S2.
  Fits(st.Id, fast::Div(fast::Sqrt(fast::Div(st.Pcu2, st.R2)) * 2.0 * st.Wm * st.p, st.S2));
  Fits(st.Iu, fast::Div(fast::Div(static_cast<double>(st.S2), st.p), Pi) * st.Id);
  Fits(st.Jd, fast::Div(st.Id, st.As2));
  Fits(st.Ju, fast::Div(st.Iu, st.AR));

  Fits(st.P2c, (1.0 - s) * (static_cast<double>(st.Pem) - st.PFeS / 2.0 - st.Pfw));
  Fits(st.P1c, u * (imRe + iaRe));
  Fits(st.Cosc, fast::Div(fast::Div(st.P1c, u), st.I1c));
  Fits(st.Effc, fast::Div(st.P2c, st.P1c));

  Fits(st.AJ, fast::Div(fast::Div(2.0 * st.p *
                     (static_cast<double>(st.Im) * st.Nm * st.Jmc +
                      static_cast<double>(st.Ia) * st.Na * st.Ja),
                 Pi),
               st.Di1));

  Fits(st.Nc, fast::Div((1.0 - s) * 120.0 * st.f, st.p));
  Fits(st.Tc, fast::Div(97.5 * st.P2c, st.Nc));  // at standstill (Nc = 0) Tc stays 0
  Fits(st.Ke2, 1.0 - fast::Div(static_cast<double>(st.Im) * st.Rm1 * st.Cosc, u));
  Fits(st.Uc, -static_cast<double>(st.Ia) * st.Xc);  // positive: Xc of a capacitor is negative
  return CalcOutcome::Done;
}

// Estimated slip of maximum torque.
// In: R2 (ohm), Xs (ohm, running leakage reactance). Out: SmEst.
// A straight line k*r + c per band of r = R2/Xs (r held and compared in single precision).
// Without a leakage reactance the ratio cannot be formed and the estimate stays 0.
CalcOutcome EstimateCriticalSlip(DesignContext& ctx) {
  if (StopAfterYield(ctx)) return CalcOutcome::Stopped;
  DesignState& st = ctx.state;
  st.SmEst = 0;
  Single r = 0;
  if (!Fits(r, fast::Div(st.R2, st.Xs))) return CalcOutcome::Done;
  const SlipBand* band = &kSlipBandAbove;
  for (const SlipBand& b : kSlipBands) {
    if (r <= b.upTo) {
      band = &b;
      break;
    }
  }
  Fits(st.SmEst, band->k * r + band->c);
  return CalcOutcome::Done;
}

}  // namespace veltrano
