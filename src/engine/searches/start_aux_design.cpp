// The auxiliary winding designs of the start-type motors: capacitor-start (YC) and
// resistance-start (YU). Both judge a candidate by its locked-rotor point alone: the starting
// torque multiple must reach the window's minimum and the starting line current must not exceed
// its maximum.
#include <cmath>

#include "engine/forms/forms.h"
#include "engine/performance/locked_rotor.h"
#include "engine/run/run_control.h"
#include "engine/run/run_progress.h"
#include "engine/searches/aux_candidate.h"
#include "engine/searches/aux_design.h"
#include "engine/searches/aux_design_steps.h"
#include "engine/searches/aux_grids.h"
#include "engine/windings/capacitor.h"
#include "engine/windings/checked_windings.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {

using aux_design::Refuse;

namespace {

// The starting limits of the window, in single precision as every limit a search compares.
struct StartingLimits {
  Single minTst = 0.0f;  // TxtTst, starting torque multiple
  Single maxIst = 0.0f;  // TxtIst, A
};

// The coil-turn factor of the start-type motors.
constexpr double kStartTurnsFactor = 0.975;

constexpr const char* kCoilCountMessage = "付绕组每极线圈个数未正确输入，请重新输入";
constexpr const char* kTorqueMessage = "起动转矩倍数未正确输入，请重新输入";
constexpr const char* kCurrentMessage = "起动电流未正确输入，请重新输入";

// The pre-checks both searches share after their own: the auxiliary coil count, the two
// starting limits and the main coil count. False when one refused.
bool ReadStartChecks(DesignContext& ctx, StartingLimits& limits, Integer& mainCoils) {
  const WindingInput& w = EnsureWindingInput(ctx);
  const std::optional<Integer> aux = aux_design::ReadAuxCoilCount(ctx, w);
  if (!aux || *aux <= 0) {
    Refuse(ctx, kCoilCountMessage, WindingField("AuxCoilsPerPole"));
    return false;
  }
  if (w.Number(WindingField("MinTst")) <= 0.0) {
    Refuse(ctx, kTorqueMessage, WindingField("MinTst"));
    return false;
  }
  if (w.Number(WindingField("MaxIst")) <= 0.0) {
    Refuse(ctx, kCurrentMessage, WindingField("MaxIst"));
    return false;
  }
  const std::optional<Integer> main = aux_design::MainCoilCount(ctx.state, w);
  if (!main) {
    Refuse(ctx, aux_design::kMainCoilCountMessage, WindingField("MainCoilsPerPole"));
    return false;
  }
  if (!aux_design::PassWindingLimits(ctx)) return false;
  Fits(limits.minTst, w.Number(WindingField("MinTst")));
  Fits(limits.maxIst, w.Number(WindingField("MaxIst")));
  mainCoils = *main;
  return true;
}

// The candidate kept so far.
struct Best {
  Single a = 0.0f;
  Single da = 0.0f;
};

// One candidate of the start-type grids: its quantities; the copper pre-test, which drops a
// candidate heavier than the best so far (with `equalMassDropped` also one of the same mass);
// its locked-rotor point, whose starting torque multiple must reach the minimum and whose line
// current must not exceed the maximum; kept when lighter than the best. False when the point met
// a stop: the search ends.
bool TryCandidate(DesignContext& ctx, Single a, Single da, const StartingLimits& limits,
                  bool equalMassDropped, Best& best) {
  DesignState& s = ctx.state;
  FormAuxCandidate(s, a, da);
  if (s.Gcu > s.GcuBest || (equalMassDropped && s.Gcu == s.GcuBest)) return true;
  if (CalcStartingPoint(ctx) != CalcOutcome::Done) return false;
  if (s.Kst < limits.minTst || s.Ist > limits.maxIst) return true;
  if (s.Gcu < s.GcuBest) {
    s.GcuBest = static_cast<Single>(s.Gcu);
    best = {a, da};
  }
  return true;
}

}  // namespace

// Capacitor-start search. Ratio a = 0.15 ... 2.1 by 0.025 (79 ratios); for each, the wire Da =
// 0.15 mm by 0.02 mm up to the main wire divided by a, rounded to 0.01 mm. With the start
// capacitor C2 (uF) in the auxiliary branch, a candidate not heavier than the best so far gets
// its locked-rotor point; it passes when its starting torque multiple Kst reaches TxtTst and its
// starting line current Ist (A) stays within TxtIst. The lightest passing candidate is kept (an
// equal mass does not replace it).
AuxDesignChoice DesignAuxWindingCapStart(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  if (CircuitMissing(ctx)) return {};
  DesignState& s = ctx.state;
  const WindingInput& w = EnsureDesignForms(ctx).winding;
  if (!aux_design::PassWindingTexts(ctx)) return {};

  Step(s.C, [&] { return w.Number(WindingField("C2")); });
  if (w.Number(WindingField("C2")) <= 0.0) {
    Refuse(ctx, "起动电容未正确输入，请重新输入", WindingField("C2"));
    return {};
  }
  StartingLimits limits;
  Integer mainCoils = 0;
  if (!ReadStartChecks(ctx, limits, mainCoils)) return {};
  const AuxLayout layout = ReadAuxLayout(EnsureWindingInput(ctx));

  SetAuxYmax(s, layout);
  ctx.sheet.StartBlock(kFuChannel);
  if (CalcCapacitor(ctx) != CalcOutcome::Done) return {};
  ForgetCheckedAuxWinding(ctx);  // the candidates take the auxiliary figures over
  s.GcuBest = kCapStartNoCandidateMass;
  Best best;

  bool arrow = true;
  for (const Single a : CapStartRatios()) {
    for (const Single da : CapStartWires(s.Dm, a)) {
      if (StopAfterYield(ctx)) return {};
      const char* const progress[] = {"                            正在计算，请稍等.....",
                                      arrow ? aux_design::kArrowMarker : aux_design::kChevronMarker};
      ctx.auxPanel.ShowLines(progress);
      arrow = !arrow;
      if (!TryCandidate(ctx, a, da, limits, false, best)) return {};
    }
  }

  if (!CapStartCandidateKept(s.GcuBest)) {
    ctx.auxPanel.Clear();
    ctx.host.Message("无法达到的要求！请重新设计主绕组、改变电容值或降低起动性能要求！",
                     kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    static constexpr const char* kAdvice[] = {
        "", aux_design::kAdviceTitle, "",
        "    1、改变起动电容值，一般可略增大些，有时也可以适当减小；", "    2、重新设计主绕组：",
        aux_design::kMainWireAdvice,
        "    3、降低起动性能指标要求：增大起动电流限值，或减小起动转矩倍数；",
        "    4、返回“数据输入”界面，增加定转子叠厚。 "};
    aux_design::WriteAdviceBlock(ctx, kAdvice);
    return {};
  }
  if (!aux_design::RunResultPath(ctx, {layout, mainCoils, kStartTurnsFactor, false}, best.a,
                                 best.da))
    return {};
  return {best.a, best.da, true};
}

// Resistance-start search. The wire grid comes from an estimate (aux_grids.h): the turns ratio
// and the auxiliary resistance at which both branches together draw the permitted starting
// current give the section of a winding of that ratio and resistance, and m = 0.75 of its wire
// diameter. Ratio a = 0.05 ... 0.8 by 0.025 (31 ratios), wire 0.13 mm by 0.02 mm up to 1.5 m;
// no capacitor in the branch. A candidate must be lighter than the best so far to get its
// locked-rotor point, and passes as in the capacitor-start search.
AuxDesignChoice DesignAuxWindingResistanceStart(DesignContext& ctx) {
  RunProgress run(ctx);
  if (CircuitMissing(ctx)) return {};
  DesignState& s = ctx.state;
  EnsureDesignForms(ctx);
  if (!aux_design::PassWindingTexts(ctx)) return {};

  ctx.sheet.StartBlock(kFuChannel);
  StartingLimits limits;
  Integer mainCoils = 0;
  if (!ReadStartChecks(ctx, limits, mainCoils)) return {};
  const AuxLayout layout = ReadAuxLayout(EnsureWindingInput(ctx));

  const ResistanceStartEstimate estimate = EstimateResistanceStartWire(s, limits.maxIst);

  s.Xc = 0.0f;
  s.Rc = 0.0f;
  ForgetCheckedAuxWinding(ctx);  // the candidates take the auxiliary figures over
  s.GcuBest = kNoCandidateMass;
  SetAuxYmax(s, layout);
  Best best;

  for (const Single a : ResistanceStartRatios()) {
    for (const Single da : ResistanceStartWires(estimate.m)) {
      // A stop ends this search as it ends the others, without output.
      if (StopAfterYield(ctx)) return {};
      const char* const progress[] = {"                              正在计算，请等待",
                                      aux_design::NextToggledMarker(s)};
      ctx.auxPanel.ShowLines(progress);
      if (!TryCandidate(ctx, a, da, limits, true, best)) return {};
    }
  }

  if (!CandidateKept(s.GcuBest)) {
    // the panel and the file share their first six lines
    static constexpr const char* kAdvice[] = {
        "", aux_design::kAdviceTitle, "", "    1、重新设计主绕组；", aux_design::kMainWireAdvice,
        "    2、降低起动性能指标要求：增大起动电流限值，或减小起动转矩倍数；"};
    static constexpr const char* kPanelEnd[] = {
        "    3、返回“数据输入”界面，改变（一般为增加）定转子叠厚。 ",
        "    4、返回“数据输入”界面，改变（一般为减小）定额计算点指标数值。 "};
    static constexpr const char* kFileEnd[] = {"    3、返回“数据输入”界面，改变定转子叠厚。 "};
    ctx.auxPanel.Clear();
    aux_design::PrintLines(ctx.auxPanel, kAdvice);
    aux_design::PrintLines(ctx.auxPanel, kPanelEnd);
    aux_design::WriteAdviceBlock(ctx, kAdvice, kFileEnd);
    return {};
  }
  if (!aux_design::RunResultPath(ctx, {layout, mainCoils, kStartTurnsFactor, false}, best.a,
                                 best.da))
    return {};
  return {best.a, best.da, true};
}

}  // namespace veltrano
