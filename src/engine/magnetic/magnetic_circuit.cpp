#include "engine/magnetic/magnetic_circuit.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/run/run_control.h"
#include "model/checked.h"
#include "model/value_ranges.h"

namespace veltrano {
namespace {

// One band of the differential leakage factor: KDiff = a - b * Q12 for Q12 up to `upper`.
struct DiffBand {
  float upper;
  double a;
  double b;
};
constexpr std::array<DiffBand, 7> kDiffBands{{
    {5.0f, 5.7, 0.6},
    {6.0f, 4.7, 0.4},
    {7.0f, 4.1, 0.3},
    {8.0f, 3.4, 0.2},
    {10.0f, 2.72, 0.115},
    {13.0f, 2.237, 0.067},
    {17.0f, 1.9225, 0.0425},
}};
constexpr DiffBand kDiffAbove17{0.0f, 1.44286, 0.014286};

// The start values of the two loops outside fast mode, and their tolerances.
constexpr float kSaturationStart = 1.6f;
constexpr float kCouplingStart = 0.97f;
constexpr float kSaturationTolerance = 0.05f;
constexpr float kCouplingTolerance = 0.01f;

// Curve lookup for one part of the iron at `gauss`.
void LookupAt(DesignContext& ctx, const MagneticCircuitInput& in, Single gauss) {
  LookupSteelCurve(ctx, in.steel, CurveFluxDensity(gauss));
}

// Slot permeances for the running and the starting openings; returns the zigzag term of the
// running set, which the saturation loop uses.
Single SlotPermeances(DesignContext& ctx, const MagneticCircuitInput& in) {
  DesignState& s = ctx.state;
  const bool startType = in.startType;

  // Running: the real openings; a closed rotor slot takes a third of its upper width.
  s.W20e = s.W20 == 0 ? static_cast<Single>(s.W21 / 3.0) : s.W20;
  s.W10e = s.W10;
  s.KsMul = startType ? s.Ksq : s.Ky;
  CalcSlotPermeance(ctx, in.slots);
  Step(s.LamS, [&] {
    return static_cast<double>(s.LamS1) * s.KsMul + Div(s.S1, s.S2) * s.LamS2;
  });
  const Single lamZRunning = s.LamZ;

  // Starting: saturated tooth tips widen both openings.
  s.W20e = static_cast<Single>(2.0 * s.W21 / 3.0);
  s.W10e = static_cast<Single>(2.0 * s.W11 / 3.0);
  s.KsMul = s.Ky;
  CalcSlotPermeance(ctx, in.slots);
  Step(s.LamSst, [&] {
    return static_cast<double>(s.LamS1) * s.KsMul + Div(s.S1, s.S2) * s.LamS2;
  });
  s.LamZst = s.LamZ;
  return lamZRunning;
}

// The coupling loop: the skew leakage depends on the coupling factor it yields. False at the
// error exit: no leakage margin, or no settling within the pass bound.
bool CouplingLoop(DesignContext& ctx) {
  DesignState& s = ctx.state;
  s.Kx0 = kCouplingStart;
  if (s.Optimising && s.Kx != 0) s.Kx0 = s.Kx;
  for (int pass = 1;; ++pass) {
    if (pass > kMaxCouplingPasses) return false;
    Step(s.LamSk, [&] { return 0.1274 * s.LamM * s.Kx0 * s.Ksk2; });
    Step(s.LamSum, [&] {
      return static_cast<double>(s.LamSlot) + s.LamZig + s.LamEnd + s.LamDif + s.LamSk;
    });
    Step(s.LamMag, [&] { return 0.2547 * s.LamM * s.Ksk; });
    Step(s.LamTot, [&] { return s.LamMag + 0.5 * s.LamSum; });
    if (s.LamTot == 0 || s.LamTot - s.LamSum <= 0.0f) return false;
    Step(s.Kx, [&] {
      return Sqrt(Div(static_cast<double>(s.LamTot) - s.LamSum, s.LamTot));
    });
    if (std::fabs(s.Kx - s.Kx0) > kCouplingTolerance && !s.Optimising) {
      s.Kx0 = s.Kx;
      continue;
    }
    return true;
  }
}

// Flux, section and flux density of each part, its curve lookup, and the MMFs.
void FiveParts(DesignContext& ctx, const MagneticCircuitInput& in, double k) {
  DesignState& s = ctx.state;
  const double p = s.p;

  // stator yoke
  Step(s.PhiC1, [&] { return 0.5 * s.Phi; });
  Step(s.Ayoke1, [&] { return k * s.L1 * s.Hc1; });
  Step(s.Bc1, [&] { return Div(s.PhiC1, s.Ayoke1); });
  LookupAt(ctx, in, s.Bc1);
  Step(s.Vc1, [&] { return 2.0 * p * s.Ayoke1 * s.Lc1; });
  s.PC1 = s.PCurve;
  Step(s.Fc1, [&] { return static_cast<double>(s.Cc1) * s.HCurve * s.Lc1; });

  // stator teeth
  Step(s.PhiT1, [&] { return 0.5 * Pi * s.Phi; });
  Step(s.Atooth1, [&] { return Div(k * s.L1 * s.Wt1 * s.S1, p); });
  Step(s.Bt1, [&] { return Div(s.PhiT1, s.Atooth1); });
  LookupAt(ctx, in, s.Bt1);
  Step(s.Vt1, [&] { return p * s.Atooth1 * s.Ht1; });
  s.PT1 = s.PCurve;
  Step(s.Ft1, [&] { return static_cast<double>(s.Kt) * s.HCurve * s.Ht1; });

  // rotor teeth
  Step(s.PhiT2, [&] { return 0.5 * Pi * s.KPhi2 * s.Phi; });
  Step(s.Atooth2, [&] { return Div(k * s.L2 * s.Wt2 * s.S2, p); });
  Step(s.Bt2, [&] { return Div(s.PhiT2, s.Atooth2); });
  LookupAt(ctx, in, s.Bt2);
  Step(s.Ft2, [&] { return static_cast<double>(s.Kt) * s.HCurve * s.Ht2; });

  // rotor yoke
  Step(s.PhiC2, [&] { return 0.5 * s.KPhi2 * s.Phi; });
  Step(s.Ayoke2, [&] { return k * s.L2 * s.Hc2; });
  Step(s.Bc2, [&] { return Div(s.PhiC2, s.Ayoke2); });
  LookupAt(ctx, in, s.Bc2);
  Step(s.Fc2, [&] { return static_cast<double>(s.Cc2) * s.HCurve * s.Lc2; });

  // air gap (no lookup)
  Step(s.PhiG, [&] { return 0.5 * Pi * s.Kx2 * s.Phi; });
  Step(s.Bg, [&] { return Div(s.PhiG, s.Ap); });
  Step(s.Fg, [&] { return Div(Div(s.Bg * static_cast<double>(s.GapEf), 0.4), Pi); });
}

// The saturation loop: the magnetising permeance depends on the saturation factor Ks, which
// the MMFs of the five parts give back. False at the error exit (its own pass bound, or the
// coupling loop's).
bool SaturationLoop(DesignContext& ctx, const MagneticCircuitInput& in, Single lamZRunning) {
  DesignState& s = ctx.state;
  const double p = s.p;
  s.Ks0 = kSaturationStart;
  if (s.Optimising && s.Ks != 0) s.Ks0 = s.Ks;
  for (int pass = 1;; ++pass) {
    if (pass > kMaxSaturationPasses) return false;
    Step(s.LamM, [&] { return Div(Div(Div(s.Ap, p), s.GapEf), s.Ks0); });
    // the running slot leakage takes the stator length alone
    Step(s.LamSlot, [&] { return Div(0.8 * Pi * s.L1 * s.LamS, s.S1); });
    Step(s.LamZig, [&] {
      return Div(Div(0.8378 * (static_cast<double>(s.L1) + s.L2) / 2.0 * lamZRunning, s.S1), s.g);
    });
    Step(s.LamEnd, [&] { return Div(Div(1.2362 * s.Dav * s.Span, s.S1), p); });
    Step(s.LamDif, [&] { return 0.00093 * s.LamM * s.KDiff; });

    if (!CouplingLoop(ctx)) return false;

    Step(s.Xs, [&] { return static_cast<double>(s.X0) * s.LamSum; });
    Step(s.X22, [&] { return static_cast<double>(s.X0) * s.LamTot; });
    Step(s.Kx2, [&] { return static_cast<double>(s.Kx) * s.Kx; });
    Step(s.KPhi2, [&] { return Div(s.Kx, 2.0 - s.Kx2); });

    if (s.Ke < static_cast<Single>(kEmfRatio.low) || s.Ke > static_cast<Single>(kEmfRatio.high))
      Step(s.Ke, [&] { return in.keFallback; });
    // The intake refuses a stacking factor outside its range (writing the default for an empty
    // box); the default stands in for one that reaches the circuit otherwise.
    double k = in.stackingFactor;
    if (!kStackingFactor.Holds(k)) k = kDefaultStackingFactor.value;

    Step(s.Phi, [&] {
      return Div(Div(Div(Div(Div(static_cast<double>(s.U) * s.Ke * 1e8, 2.22), s.f), s.Wm), 2.0),
                 p);
    });
    FiveParts(ctx, in, k);

    Step(s.FSum, [&] {
      return static_cast<double>(s.Fc1) + s.Ft1 + s.Ft2 + s.Fc2 + s.Fg;
    });
    Step(s.Ks, [&] { return Div(s.FSum, s.Fg); });
    if (std::fabs(s.Ks - s.Ks0) > kSaturationTolerance && !s.Optimising) {
      s.Ks0 = s.Ks;
      continue;
    }
    return true;
  }
}

}  // namespace

Single CurveFluxDensity(double gauss) {
  double kgs = gauss / 1000.0;
  if (kgs > 17.0) kgs = 17.0 + (kgs - 17.0) / 3.0;
  return static_cast<Single>(kgs);
}

double DifferentialLeakageFactor(Single q12) {
  for (const DiffBand& band : kDiffBands)
    if (q12 <= band.upper) return band.a - band.b * q12;
  return kDiffAbove17.a - kDiffAbove17.b * q12;
}

CalcOutcome CalcMagneticCircuit(DesignContext& ctx, const MagneticCircuitInput& in) {
  // Electrical parameters of the motor (ohm, W, kg) from the geometry (cm) and the main
  // winding. The leakage is the sum of slot, zigzag, end, differential and skew permeances;
  // the magnetising permeance is divided by the saturation factor Ks = total MMF / gap MMF,
  // which is found by iterating the flux densities of the five parts through the steel curve,
  // with the coupling factor Kx of main and rotor iterated inside each pass.
  if (StopAfterYield(ctx)) return CalcOutcome::Stopped;
  DesignState& s = ctx.state;
  const MagneticCircuitResults before(s);
  magnetic_circuit_detail::ClearedAtStart::Clear(s);
  const double p = s.p;

  // rotor resistance referred to the main winding
  Step(s.R2, [&] {
    const double turns = 2.0 * s.Wm * p / 1000.0;
    const double bars = Div(Div(Sqrt(static_cast<double>(s.L2) * s.L2 + static_cast<double>(s.SK) * s.SK),
                                s.S2),
                            s.As2);
    const double rings = Div(Div(0.637 * s.DR * s.KR, p * p), s.AR);
    return s.Rho2 * turns * turns * (bars + rings);
  });

  // pitch ratio of the mean span; a span above the full pitch folds back
  Step(s.Ky, [&] {
    const double x = Div(s.Span, Div(s.S1, p));
    return x <= 1.0 ? x : 2.0 - x;
  });

  const Single lamZRunning = SlotPermeances(ctx, in);

  Step(s.Q12, [&] { return Div(Div(static_cast<double>(s.S1) + s.S2, 2.0), p); });
  Step(s.KDiff, [&] { return DifferentialLeakageFactor(s.Q12); });

  Step(s.AlphaSk, [&] { return Div(static_cast<double>(s.SK) * p, s.D2); });
  Step(s.Ksk, [&] { return Div(2.0 * std::sin(s.AlphaSk / 2.0), s.AlphaSk); });
  Step(s.Ksk2, [&] { return 1.0 - static_cast<double>(s.Ksk) * s.Ksk; });
  Step(s.X0, [&] {
    const double turns = 2.0 * s.Wm * p;
    return 2.0 * Pi * s.f * turns * turns * 1e-8;
  });

  if (!SaturationLoop(ctx, in, lamZRunning)) {
    before.Restore(s);
    NoteCircuitFailure(ctx);
    return CalcOutcome::CircuitFailed;
  }

  // core loss of the stator and the surface loss
  Step(s.PFe, [&] {
    return 1.6 / 1000.0 * (static_cast<double>(s.PT1) * s.Vt1 + static_cast<double>(s.PC1) * s.Vc1) *
           Pow(s.f / 50.0, 1.3);
  });
  Step(s.Ps, [&] {
    return 9.87e-15 * Pow(s.Bg, 2.3) * Pow(Div(s.f, p), 1.55) * Pow(s.Di1, 2.05) * Sqrt(s.S1) *
           Pow(Div(s.W10, s.g), 1.22) * s.L1;
  });
  Step(s.PFeS, [&] { return static_cast<double>(s.PFe) + s.Ps; });

  // mechanical loss: as typed, or estimated from the outer diameter when typed as 0
  // (MechanicalLossEstimated)
  if (s.p == 2) s.KFw = 8;
  else if (s.p >= 4) s.KFw = 5;
  if (MechanicalLossEstimated(in.mechanicalLoss)) {
    Step(s.Pfw, [&] {
      return s.KFw * Pow(s.D1ef / 10.0, 4.0) * Pow(s.f / 50.0, 1.55) * (in.submersible ? 4.0 : 1.0);
    });
  } else {
    Step(s.Pfw, [&] { return in.mechanicalLoss; });
  }

  // main copper mass
  Step(s.Gmcu, [&] { return 9.2 * s.Lav * s.Nm * 2.0 * p * s.Am * 1e-5; });

  // locked rotor: the starting openings and the mean stack length in the slot leakage
  const double meanLength = (static_cast<double>(s.L1) + s.L2) / 2.0;
  Step(s.LamSlotSt, [&] { return Div(0.8 * Pi * meanLength * s.LamSst, s.S1); });
  Step(s.LamZigSt, [&] { return Div(Div(0.8378 * meanLength * s.LamZst, s.S1), s.g); });
  Step(s.LamSumSt, [&] {
    return static_cast<double>(s.LamSlotSt) + s.LamZigSt + s.LamEnd + s.LamDif + s.LamSk;
  });
  Step(s.LamTotSt, [&] { return s.LamMag + 0.5 * s.LamSumSt; });
  Step(s.Xsk, [&] { return static_cast<double>(s.X0) * s.LamSumSt; });
  Step(s.X22k, [&] { return static_cast<double>(s.X0) * s.LamTotSt; });
  Step(s.Kk, [&] { return Div(static_cast<double>(s.X22k) - s.Xsk, s.X22k); });
  Step(s.Krk, [&] {
    const double r = Div(s.R2, s.X22k);
    return Div(s.Kk, 1.0 + r * r);
  });
  Step(s.Kxk, [&] {
    const double r = Div(s.R2, s.X22k);
    return Div(1.0 + Div(Div(static_cast<double>(s.R2) * s.R2, s.Xsk), s.X22k), 1.0 + r * r);
  });
  Step(s.Rk, [&] { return s.Rm1 + static_cast<double>(s.R2) * s.Krk; });
  Step(s.Xk, [&] { return static_cast<double>(s.Xsk) * s.Kxk; });
  Step(s.Zk, [&] {
    return Sqrt(static_cast<double>(s.Rk) * s.Rk + static_cast<double>(s.Xk) * s.Xk);
  });

  // running coefficients of the equivalent circuit
  Step(s.X1, [&] { return s.Xs / 2.0; });
  Step(s.R2Half, [&] { return 0.5 * s.Kx2 * s.R2; });
  Step(s.R2X, [&] { return Div(s.R2, s.X22); });
  Step(s.XmHalf, [&] { return 0.5 * s.Kx * s.X22; });
  Step(s.X2Half, [&] { return 0.5 * s.Kx * s.X1; });
  return CalcOutcome::Done;
}

}  // namespace veltrano
