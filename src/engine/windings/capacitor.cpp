#include "engine/windings/capacitor.h"

#include <array>

#include "engine/forms/forms.h"
#include "engine/run/run_control.h"
#include "model/checked.h"
#include "model/value_ranges.h"

namespace veltrano {
namespace {

struct TanDeltaBand {
  float upTo;  // uF, band includes its bound
  double tanDelta;
};
// The quotients are kept as written: they are the loss figures of the capacitor makers' tables.
const std::array<TanDeltaBand, 13> kTanDeltaBands{{
    {1.0f, 2.0 / 318},
    {2.0f, 16.0 / 1590},
    {3.0f, 15.5 / 1060},
    {4.0f, 15.0 / 795},
    {5.0f, 14.5 / 637},
    {6.0f, 14.0 / 530},
    {7.0f, 13.0 / 398},
    {8.0f, 12.0 / 318},
    {10.0f, 12.0 / 318},
    {75.0f, 4.3 / 42.5},
    {100.0f, 3.2 / 31.8},
    {150.0f, 2.2 / 21.2},
    {200.0f, 1.6 / 15.9},
}};
constexpr double kTanDeltaAbove200 = 0.1;

}  // namespace

double DefaultTanDelta(Single c) {
  for (const TanDeltaBand& b : kTanDeltaBands)
    if (c <= b.upTo) return b.tanDelta;  // compared in single precision
  return kTanDeltaAbove200;
}

// Capacitor model of the auxiliary branch.
// In: `C` (uF) and `f` (Hz) from the design state, the loss tangent typed in the wizard.
// Out: `Xc` = -1e6 / (2 pi f C) ohm, the capacitive reactance as a negative number, and the
// loss resistance in series with it `Rc` = |Xc| tan(delta) ohm. A capacitance or frequency of 0
// (no capacitor in the branch) leaves both at 0. The typed loss tangent is used when it lies in
// (0, 0.3]; otherwise the default of the capacitance band.
CalcOutcome CalcCapacitor(DesignContext& ctx, double typedTanDelta) {
  DesignState& s = ctx.state;
  ctx.host.Yield();
  s.Xc = 0;
  s.Rc = 0;
  double tanDelta = typedTanDelta;
  if (!kLossTangent.Holds(tanDelta)) tanDelta = DefaultTanDelta(s.C);
  Step(s.Xc, [&] { return -Div(1e6, 2 * Pi * double(s.f) * double(s.C)); });
  Step(s.Rc, [&] { return -double(s.Xc) * tanDelta; });
  // nothing follows: a stop is only noted for the end of the run
  return StopAfterYield(ctx) ? CalcOutcome::Stopped : CalcOutcome::Done;
}

CalcOutcome CalcCapacitor(DesignContext& ctx) { return CalcCapacitor(ctx, TypedTanDelta(ctx)); }

double TypedTanDelta(DesignContext& ctx) {
  return EnsureDesignInput(ctx).Number(WizardField("TanDelta"));
}

}  // namespace veltrano
