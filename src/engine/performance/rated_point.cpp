#include "engine/performance/rated_point.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <string>

#include "engine/windings/aux_winding.h"
#include "engine/performance/circuit_model.h"
#include "engine/forms/forms.h"
#include "engine/input/rating_readings.h"
#include "engine/magnetic/magnetic_circuit.h"
#include "engine/performance/no_load.h"
#include "engine/run/run_control.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// --- the target ---

// The name of a basis in the prompt and in the message of an unreachable target, indexed by
// RatedPointBasis; the units are those of kRatedPointUnits.
constexpr std::array<const char*, 4> kBasisNames{"输出功率", "输入功率", "输入电流", "转速"};

constexpr const char* kNeedsMaximumRun = "请先算最大点性能";
constexpr const char* kTargetTitle = "指定点性能计算";
// Where the input box stands on the screen, twips from the left and from the top.
constexpr int kTargetBoxLeft = 2345;
constexpr int kTargetBoxTop = 30;

// The value the input box of the main page proposes: the rated output (W), the input power it
// takes at the specified efficiency (W), the current at the specified power factor (A, cut to
// 0.1 A), or 112 f / p (r/min, about 7 % below synchronous speed). 0 when it cannot be formed.
Single ProposedValue(RatedPointBasis basis, const RatingReadings& r) {
  Single v = 0.0f;
  switch (basis) {
    case RatedPointBasis::OutputPower:
      Step(v, [&] { return r.P2n; });
      break;
    case RatedPointBasis::InputPower:
      Step(v, [&] { return Int(Div(r.P2n, r.Eta) * 100); });
      break;
    case RatedPointBasis::InputCurrent:
      Step(v, [&] { return Int(Div(Div(Div(r.P2n, r.Eta) * 1000, r.U), r.CosPhi)) / 10; });
      break;
    case RatedPointBasis::Speed:
      Step(v, [&] { return Int(Div(112 * r.f, r.p)); });
      break;
  }
  return v;
}

// The target as typed into the winding window (page 0) or answered in the input box (the two
// winding pages; Cancel answers ""), held in single precision like the quantities it is
// compared with. A number beyond single precision is held as the largest one of its sign (a
// positive one then lies above any recorded limit); a text without a number gives 0.
Single AskTarget(DesignContext& ctx, RatedPointBasis basis, bool mainPage) {
  const WindingInput& w = EnsureWindingInput(ctx);
  std::string text;
  if (w.CurrentPage() == WindingInput::kPageAuto) {
    text = w.Text("Txt2n");
  } else {
    const int b = static_cast<int>(basis);
    const std::string prompt = std::string("请输入要计算点的") + kBasisNames[b] + "值！单位：" +
                               std::string(kRatedPointUnits[b]);
    const std::string proposal =
        mainPage ? PlainText(ProposedValue(basis, ReadRatings(ctx))) : w.Text("Txt2n");
    text = ctx.host.InputBox(prompt, kTargetTitle, proposal, kTargetBoxLeft, kTargetBoxTop);
  }
  const double typed = ReadNumber(text);
  return static_cast<Single>(std::clamp(typed, double(-FLT_MAX), double(FLT_MAX)));
}

// --- the search ---

// One stage of the search: the slip goes up by `step` until the stepped quantity exceeds
// `fraction` of the target. Before a later stage the slip goes back by the previous stage's
// step; a slip below 0.001 then becomes `floor`.
struct Stage {
  double step;
  double fraction;
  Single floor;
};

// The two models with the slip they are evaluated at, the page's maximum output power (a run
// without one is refused), the quantities a target can be given in, the stages and the report.
// The two-winding model (the auxiliary page) proposes the typed rated value as its target and
// checks the auxiliary winding again after each new magnetic circuit.
struct RatedModel {
  void (*evaluate)(DesignContext&);
  Single DesignState::*slip;
  Single DesignState::*maxOutput;
  Single DesignState::*output;
  Single DesignState::*input;
  Single DesignState::*current;
  bool twoWindings;
  std::array<Stage, 3> stages;
  void (*report)(DesignContext&);
};

constexpr RatedModel kMainOnly{
    CalcMainWindingPoint,
    &DesignState::Slip,
    &DesignState::P2max,
    &DesignState::P2,
    &DesignState::P1,
    &DesignState::I1,
    false,
    {{{0.05, 0.999, 0.001f}, {0.005, 0.999, 0.001f}, {0.0005, 0.999, 0.001f}}},
    PrintStartMotorPoint};
constexpr RatedModel kTwoWindings{
    CalcTwoWindingPoint,
    &DesignState::Slipc,
    &DesignState::P2maxc,
    &DesignState::P2c,
    &DesignState::P1c,
    &DesignState::I1c,
    true,
    {{{0.1, 0.999, 0.001f}, {0.01, 0.999, 0.001f}, {0.0004, 0.9985, 0.0001f}}},
    PrintTwoWindingPoint};

// One step at the slip as it stands: a pass of the event loop, the stop test, the model.
// False when the search has to end without a report: a stop was requested before the step, or
// the model met one (it then ended the run itself and left the previous point in place, which
// must not be reported as the rated point).
bool Evaluate(DesignContext& ctx, const RatedModel& model) {
  if (StopAfterYield(ctx)) return false;
  model.evaluate(ctx);
  return !ctx.state.StopRequested;
}

// Steps the slip up (evaluated in double, held in single precision) until the quantity exceeds
// fraction x target; the comparison is strict, so a quantity equal to it takes one more step.
// False when the search has to end without a report: the slip would pass the limit or a stop
// was requested.
bool RunStage(DesignContext& ctx, const RatedModel& model, const Stage& stage,
              Single DesignState::*quantity, Single target) {
  DesignState& s = ctx.state;
  Single& slip = s.*model.slip;
  do {
    slip = static_cast<Single>(double(slip) + stage.step);
    if (slip > kRatedSlipLimit) return false;
    if (!Evaluate(ctx, model)) return false;
  } while (stage.fraction * double(target) >= double(s.*quantity));
  return true;
}

// The EMF ratio of the point reached, the magnetic circuit with it and, for the two-winding
// model, the auxiliary winding again (its check reads the mean span the circuit now uses).
void UpdateEmfRatio(DesignContext& ctx, const RatedModel& model) {
  ctx.state.Ke = ctx.state.Ke2;
  CalcMagneticCircuit(ctx);
  if (model.twoWindings) CheckAuxWinding(ctx);
}

// Rated point on one model. Prerequisite: a maximum run on the page. The target is asked for
// (or read on page 0), refused above the limit of the last maximum run, and found:
// - speed (r/min): slip = (ns - target) / ns with ns = 120 f / p rounded half to even;
// - output power, input power (W) or input current (A): three stages of steps from slip 0.001,
//   with Ke = Ke2 and the magnetic circuit between the second and the third.
void CalcRatedPoint(DesignContext& ctx, const RatedModel& model) {
  DesignState& s = ctx.state;
  if (s.*model.maxOutput == 0.0f) {
    ctx.host.Message(kNeedsMaximumRun, kNeedsMaximumRun, MsgIcon::Exclamation, MsgButtons::Ok);
    return;
  }

  const int index = EnsureWindingInput(ctx).SelectedIndex(kGroupRatedPointBasis);
  if (index < 0 || index >= static_cast<int>(kBasisNames.size())) return;  // no basis chosen
  const auto basis = static_cast<RatedPointBasis>(index);

  const Single target = AskTarget(ctx, basis, !model.twoWindings);
  if (!(target > 0.0f)) return;

  // The limits the last maximum run recorded; for a speed, a little below synchronous speed.
  double limit = 0.0;
  switch (basis) {
    case RatedPointBasis::OutputPower: limit = s.*model.maxOutput; break;
    case RatedPointBasis::InputPower: limit = s.P1max; break;
    case RatedPointBasis::InputCurrent: limit = s.Imax; break;
    case RatedPointBasis::Speed: {
      const RatingReadings r = ReadRatings(ctx);
      // Without poles or frequency there is neither a limit nor a slip to work with.
      if (!Step(limit, [&] { return Int(Div(119.9 * r.f, r.p)); })) return;
      break;
    }
  }
  if (double(target) > limit) {
    ctx.host.Message(std::string("输入的 ") + kBasisNames[index] + "值 太大了，额定点无法计算!",
                     "", MsgIcon::Exclamation, MsgButtons::Ok);
    return;
  }

  Single& slip = s.*model.slip;
  if (basis == RatedPointBasis::Speed) {
    const RatingReadings r = ReadRatings(ctx);
    double ns = 0.0;
    if (!Step(ns, [&] { return CInt(Div(120 * r.f, r.p)); })) return;
    if (!Step(slip, [&] { return Div(ns - target, ns); })) return;
    if (!Evaluate(ctx, model)) return;
    if (model.twoWindings) {
      UpdateEmfRatio(ctx, model);
      if (!Evaluate(ctx, model)) return;
    }
    model.report(ctx);
    return;
  }

  Single DesignState::*quantity = basis == RatedPointBasis::OutputPower ? model.output
                                  : basis == RatedPointBasis::InputPower ? model.input
                                                                         : model.current;
  slip = 0.001f;
  for (std::size_t i = 0; i < model.stages.size(); ++i) {
    const Stage& stage = model.stages[i];
    if (i > 0) {
      if (i == 2) UpdateEmfRatio(ctx, model);
      slip = static_cast<Single>(double(slip) - model.stages[i - 1].step);
      if (slip < 0.001f) slip = stage.floor;
    }
    if (!RunStage(ctx, model, stage, quantity, target)) return;
  }
  model.report(ctx);
}

}  // namespace

// Rated point on the main winding alone: stages of 0.05, 0.005 and 0.0005 in slip, each to
// 99.9 % of the target; a speed target sets the slip directly and keeps `Ke`.
void CalcMainRatedPoint(DesignContext& ctx) { CalcRatedPoint(ctx, kMainOnly); }

// Rated point on both windings: stages of 0.1, 0.01 (to 99.9 % of the target) and 0.0004 in
// slip (to 99.85 %), the last restarting from 0.0001 when stepping back leaves less than 0.001;
// a speed target sets the slip directly, then `Ke`, the magnetic circuit and the auxiliary check
// are renewed and the point evaluated again.
void CalcTwoWindingRatedPoint(DesignContext& ctx) { CalcRatedPoint(ctx, kTwoWindings); }

}  // namespace veltrano
