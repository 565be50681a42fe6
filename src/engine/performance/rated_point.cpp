#include "engine/performance/rated_point.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <string>

#include "engine/forms/forms.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/input/rating_readings.h"
#include "engine/performance/operating_point.h"
#include "engine/run/run_progress.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/winding_limits.h"
#include "model/checked.h"
#include "model/number_prompt.h"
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
// winding pages; Cancel answers "", which gives 0; a text that is no number is refused and
// asked for again), held in single precision like the quantities it is compared with. A number
// beyond single precision is held as the largest one of its sign (a positive one then lies
// above any recorded limit).
Single AskTarget(DesignContext& ctx, RatedPointBasis basis, bool mainPage) {
  const WindingInput& w = EnsureWindingInput(ctx);
  double typed = 0.0;
  if (w.CurrentPage() == WindingInput::kPageAuto) {
    typed = w.Number(WindingField("RatedPointValue"));
  } else {
    const int b = static_cast<int>(basis);
    NumberPrompt question;
    question.prompt = std::string("请输入要计算点的") + kBasisNames[b] + "值！单位：" +
                      std::string(kRatedPointUnits[b]);
    question.title = kTargetTitle;
    question.refusalTitle = kTargetTitle;
    question.name = kBasisNames[b];
    question.xTwips = kTargetBoxLeft;
    question.yTwips = kTargetBoxTop;
    const std::string proposal = mainPage ? PlainText(ProposedValue(basis, ReadRatings(ctx)))
                                          : w.Text(WindingField("RatedPointValue"));
    typed = AskNumber(ctx.host, question, proposal).value_or(0.0);
  }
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

// The search on one of the two running points with its stages. The two-winding point (the
// auxiliary page) proposes the typed rated value as its target and checks the auxiliary winding
// again after each new magnetic circuit.
struct RatedSearch {
  const OperatingPoint& point;
  std::array<Stage, 3> stages;
};

constexpr RatedSearch kMainSearch{
    kMainWindingPoint,
    {{{0.05, 0.999, 0.001f}, {0.005, 0.999, 0.001f}, {0.0005, 0.999, 0.001f}}}};
constexpr RatedSearch kTwoWindingSearch{
    kTwoWindingPoint,
    {{{0.1, 0.999, 0.001f}, {0.01, 0.999, 0.001f}, {0.0004, 0.9985, 0.0001f}}}};

// The quantity a target of `basis` is given in (the speed has none: its slip is computed).
Single Stepped(const OperatingPoint& point, RatedPointBasis basis, const DesignState& s) {
  switch (basis) {
    case RatedPointBasis::OutputPower: return point.P2(s);
    case RatedPointBasis::InputPower: return point.P1(s);
    case RatedPointBasis::InputCurrent:
    case RatedPointBasis::Speed: break;
  }
  return point.I1(s);
}

// Steps the slip up (evaluated in double, held in single precision) until the quantity exceeds
// fraction x target; the comparison is strict, so a quantity equal to it takes one more step.
// False when the search has to end without a report: the slip would pass the limit or a stop
// was requested.
bool RunStage(DesignContext& ctx, const OperatingPoint& point, const Stage& stage,
              RatedPointBasis basis, Single target) {
  DesignState& s = ctx.state;
  Single& slip = point.Slip(s);
  do {
    slip = static_cast<Single>(double(slip) + stage.step);
    if (slip > kRatedSlipLimit) return false;
    if (!point.SearchStep(ctx)) return false;
  } while (stage.fraction * double(target) >= double(Stepped(point, basis, s)));
  return true;
}

// The EMF ratio of the point reached, the magnetic circuit with it and, for the two-winding
// model, the auxiliary winding again (its check reads the mean span the circuit now uses).
// False when the circuit took its error exit, or the check refused the winding or met a stop:
// the search ends there, unreported.
bool UpdateEmfRatio(DesignContext& ctx, const OperatingPoint& point) {
  ctx.state.Ke = ctx.state.Ke2;
  if (CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx)) == CalcOutcome::CircuitFailed)
    return false;
  return !point.TwoWindings() || CheckAuxWinding(ctx) == AuxCheckEnd::Done;
}

// The point found is reported when it delivers output; a point meeting the target with no
// positive output (a current or input power already passed at the smallest slips, a speed
// above what the mechanical losses allow) is no rated point, and the target is said to be
// out of reach instead.
void ReportIfDelivering(DesignContext& ctx, const OperatingPoint& point, int basis) {
  if (point.P2(ctx.state) > 0.0f) {
    point.Report(ctx);
    return;
  }
  ctx.host.Message(std::string("输入的 ") + kBasisNames[static_cast<std::size_t>(basis)] +
                       "值 在输出功率为正时无法达到，额定点无法计算!",
                   "", MsgIcon::Exclamation, MsgButtons::Ok);
}

// Rated point on one model. Prerequisite: a maximum run on the page. The target is asked for
// (or read on page 0), refused above the limit of the last maximum run, and found:
// - speed (r/min): slip = (ns - target) / ns with ns = 120 f / p rounded half to even;
// - output power, input power (W) or input current (A): three stages of steps from slip 0.001,
//   with Ke = Ke2 and the magnetic circuit between the second and the third.
void CalcRatedPoint(DesignContext& ctx, const RatedSearch& search) {
  const OperatingPoint& point = search.point;
  DesignState& s = ctx.state;
  if (point.MaxOutput(s) == 0.0f) {
    ctx.host.Message(kNeedsMaximumRun, kNeedsMaximumRun, MsgIcon::Exclamation, MsgButtons::Ok);
    return;
  }

  const int index = EnsureWindingInput(ctx).SelectedIndex(kGroupRatedPointBasis);
  if (index < 0 || index >= static_cast<int>(kBasisNames.size())) return;  // no basis chosen
  const auto basis = static_cast<RatedPointBasis>(index);

  // Unattended, the target is the window's rated value: one that no motor has is refused.
  if (EnsureWindingInput(ctx).CurrentPage() == WindingInput::kPageAuto) {
    if (const auto r = RefusedWindingValue(EnsureWindingInput(ctx), s, kRatedValue)) {
      ShowWindingRefusal(ctx, *r, "错误");
      return;
    }
  }
  const Single target = AskTarget(ctx, basis, !point.TwoWindings());
  if (!(target > 0.0f)) return;

  // The limits the last maximum run recorded; for a speed, a little below synchronous speed.
  double limit = 0.0;
  switch (basis) {
    case RatedPointBasis::OutputPower: limit = point.MaxOutput(s); break;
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

  Single& slip = point.Slip(s);
  if (basis == RatedPointBasis::Speed) {
    const RatingReadings r = ReadRatings(ctx);
    double ns = 0.0;
    if (!Step(ns, [&] { return CInt(Div(120 * r.f, r.p)); })) return;
    if (!Step(slip, [&] { return Div(ns - target, ns); })) return;
    if (!point.SearchStep(ctx)) return;
    if (point.TwoWindings()) {
      if (!UpdateEmfRatio(ctx, point)) return;
      if (!point.SearchStep(ctx)) return;
    }
    ReportIfDelivering(ctx, point, index);
    return;
  }

  slip = 0.001f;
  for (std::size_t i = 0; i < search.stages.size(); ++i) {
    const Stage& stage = search.stages[i];
    if (i > 0) {
      if (i == 2 && !UpdateEmfRatio(ctx, point)) return;
      slip = static_cast<Single>(double(slip) - search.stages[i - 1].step);
      if (slip < 0.001f) slip = stage.floor;
    }
    if (!RunStage(ctx, point, stage, basis, target)) return;
  }
  ReportIfDelivering(ctx, point, index);
}

}  // namespace

// Rated point on the main winding alone: stages of 0.05, 0.005 and 0.0005 in slip, each to
// 99.9 % of the target; a speed target sets the slip directly and keeps `Ke`.
void CalcMainRatedPoint(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  if (CircuitMissing(ctx)) return;
  CalcRatedPoint(ctx, kMainSearch);
}

// Rated point on both windings: stages of 0.1, 0.01 (to 99.9 % of the target) and 0.0004 in
// slip (to 99.85 %), the last restarting from 0.0001 when stepping back leaves less than 0.001;
// a speed target sets the slip directly, then `Ke`, the magnetic circuit and the auxiliary check
// are renewed and the point evaluated again.
void CalcTwoWindingRatedPoint(DesignContext& ctx) {
  RunProgress run(ctx);
  if (CircuitMissing(ctx)) return;
  CalcRatedPoint(ctx, kTwoWindingSearch);
}

}  // namespace veltrano
