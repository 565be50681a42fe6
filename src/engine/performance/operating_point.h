// A running point of the motor on one of its two models, as every calculation that evaluates
// the motor over its slip sees it: the point searches (no-load, maximum, rated), the curves,
// the starting performance, the automatic designs and the optimisation.
//
// - Main winding alone (kMainWindingPoint): CalcMainWindingPoint at `Slip`, the start-type
//   motors once the starting switch has opened; its page is the main page (`P2max`, Picture1,
//   danxing.tmp).
// - Both windings (kTwoWindingPoint): CalcTwoWindingPoint at `Slipc`, the capacitor-run motors
//   and every standstill point with the starting element; its page is the auxiliary page
//   (`P2maxc`, Picture2, fu.tmp).
//
// The description holds nothing of the point itself: the slip and the model's outputs live in
// the design state, and its accessors read them there (no allocation, no lookup by name).
#pragma once
#include "engine/performance/circuit_model.h"
#include "engine/run/run_control.h"
#include "model/context.h"

namespace veltrano {

// The figures of one running point as the model left them. In double precision, where every
// single-precision output is exact, so that comparing two figures compares what is held.
struct PointFigures {
  double p2;   // output power, W
  double p1;   // input power, W
  double i1;   // line current, A
  double eff;  // efficiency, fraction
  double cos;  // power factor
  double t;    // torque, kgf cm
  double aj;   // thermal load, A/cm x A/mm2
  double n;    // speed, r/min
};

class OperatingPoint {
 public:
  constexpr explicit OperatingPoint(bool twoWindings) : two_(twoWindings) {}

  bool TwoWindings() const { return two_; }

  // The model at the slip as it stands. It first gives the event loop a pass; on a stop it
  // leaves every output as it was and reports CalcOutcome::Stopped.
  CalcOutcome Evaluate(DesignContext& ctx) const {
    return two_ ? CalcTwoWindingPoint(ctx) : CalcMainWindingPoint(ctx);
  }
  // The model at `slip`.
  CalcOutcome EvaluateAt(DesignContext& ctx, Single slip) const {
    Slip(ctx.state) = slip;
    return Evaluate(ctx);
  }
  // One step of a point search at the slip as it stands: a pass of the event loop and the stop
  // test, then the model. False when the search must end without a report: a stop before the
  // step, or one that the model met (it left the previous point in place, which must not pass
  // for the point searched).
  bool SearchStep(DesignContext& ctx) const {
    if (StopAfterYield(ctx)) return false;
    return Evaluate(ctx) == CalcOutcome::Done;
  }

  // The slip the model is evaluated at.
  Single& Slip(DesignState& s) const { return two_ ? s.Slipc : s.Slip; }
  Single Slip(const DesignState& s) const { return two_ ? s.Slipc : s.Slip; }

  // The model's outputs.
  Single P2(const DesignState& s) const { return two_ ? s.P2c : s.P2; }
  Single P1(const DesignState& s) const { return two_ ? s.P1c : s.P1; }
  Single I1(const DesignState& s) const { return two_ ? s.I1c : s.I1; }
  Single Eff(const DesignState& s) const { return two_ ? s.Effc : s.Eff; }
  Single Cos(const DesignState& s) const { return two_ ? s.Cosc : s.Cosn; }
  Single T(const DesignState& s) const { return two_ ? s.Tc : s.T; }
  Double AJ(const DesignState& s) const { return two_ ? s.AJ : Double{s.Ajm}; }
  Single N(const DesignState& s) const { return two_ ? s.Nc : s.N; }
  PointFigures Read(const DesignState& s) const {
    return {P2(s), P1(s), I1(s), Eff(s), Cos(s), T(s), AJ(s), N(s)};
  }

  // The largest output power the last maximum run of the point's page recorded; 0 when that
  // page has had none since its winding changed.
  Single& MaxOutput(DesignState& s) const { return two_ ? s.P2maxc : s.P2max; }
  Single MaxOutput(const DesignState& s) const { return two_ ? s.P2maxc : s.P2max; }

  // The report of the point on its page (PrintStartMotorPoint or PrintTwoWindingPoint).
  void Report(DesignContext& ctx) const;

 private:
  bool two_;
};

inline constexpr OperatingPoint kMainWindingPoint{false};
inline constexpr OperatingPoint kTwoWindingPoint{true};

}  // namespace veltrano
