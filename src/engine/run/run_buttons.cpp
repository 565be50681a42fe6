#include "engine/run/run_buttons.h"

#include <string>
#include <type_traits>

#include "engine/forms/forms.h"
#include "engine/forms/winding_form.h"
#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "engine/performance/performance_curves.h"
#include "engine/performance/rated_point.h"
#include "engine/performance/starting.h"
#include "engine/run/report_join.h"
#include "engine/run/run_control.h"
#include "engine/searches/aux_design.h"
#include "engine/searches/optimisation.h"
#include "engine/windings/main_winding.h"
#include "engine/windings/winding_limits.h"

namespace veltrano {
namespace {

// The quick design's pre-checks, in their order. A check applies to the motor types of its
// mask and refuses when its box's number is at most `atMost`.
struct PreCheck {
  unsigned types;
  const char* box;
  double atMost;
  const char* message;
  MsgIcon icon;
};

constexpr unsigned Bit(MotorType t) { return 1u << static_cast<int>(t); }
constexpr unsigned kCapacitorRun = Bit(MotorType::YY) | Bit(MotorType::YL);
constexpr unsigned kAll = kCapacitorRun | Bit(MotorType::YC) | Bit(MotorType::YU);
constexpr MsgIcon kWarning = MsgIcon::Exclamation;

constexpr PreCheck kPreChecks[] = {
    {kCapacitorRun, WindingField("C1"), 0.0, "运转电容值错误或没有输入", kWarning},
    {Bit(MotorType::YL), WindingField("C2"), 0.0, "起动电容值错误或没有输入", kWarning},
    {kCapacitorRun, WindingField("MaxUc"), 0.0, "空载电容端电压不可小于或等于零，请重新输入",
     MsgIcon::None},
    {Bit(MotorType::YC), WindingField("C2"), 0.0, "起动电容值错误或没有输入", kWarning},
    {kAll, WindingField("MaxSlotFill"), 50.0, "请正确输入槽满率要求，应大于50%", MsgIcon::None},
    {kAll, WindingField("MaxJ"), 1.0, "最高电流密度要求！", MsgIcon::None},
};

// The coil counts are whole numbers: CInt of the box, refused at 0 or less (and when the box
// cannot be held in an Integer).
bool CoilCountRefused(const WindingInput& w, const char* box) {
  const std::optional<Integer> n = w.IntegerValue(box);
  return !n || *n <= 0;
}

// The pre-checks; false when one refused (its message shown, the stop standing, the window
// restored).
bool PassPreChecks(DesignContext& ctx, MotorType type) {
  const WindingInput& w = EnsureWindingInput(ctx);
  std::string message;
  MsgIcon icon = MsgIcon::None;
  // Before the checks of values: a box that holds a text that is no number.
  std::optional<WindingRefusal> refusal = RefusedWindingText(w, 0);
  if (refusal) {
    message = refusal->message;
    icon = kWarning;
  }
  for (const PreCheck& c : kPreChecks) {
    if (!message.empty()) break;
    if ((c.types & Bit(type)) && w.Number(c.box) <= c.atMost) {
      message = c.message;
      icon = c.icon;
      break;
    }
  }
  if (message.empty() && CoilCountRefused(w, WindingField("MainCoilsPerPole"))) {
    message = "主绕组每极线圈个数输入错误或没有输入";
    icon = kWarning;
  }
  if (message.empty() && CoilCountRefused(w, WindingField("AuxCoilsPerPole"))) {
    message = "付绕组每极线圈个数输入错误或没有输入";
    icon = kWarning;
  }
  // Values no motor can have (winding_limits.h) that the chain's steps read; the focus goes
  // into the box to correct.
  if (message.empty()) {
    refusal = RefusedWindingValue(
        w, ctx.state, kLossesPricesLimits | kPermittedSlotFill | kRatedValue | kCoilCounts);
    if (refusal) {
      message = refusal->message;
      icon = kWarning;
    }
  }
  if (message.empty()) return true;
  ctx.host.Message(message, kProgramTitle, icon, MsgButtons::Ok);
  ctx.state.StopRequested = true;
  EndCalcRun(ctx);
  if (refusal) FocusWindingRefusal(ctx, *refusal);
  return false;
}

// Chooses a page of the winding window from the chain (its page rules run).
void ChoosePage(DesignContext& ctx, int page) { EnsureWindingInput(ctx).ChoosePage(page); }

// The chain runs unattended (page 0) from step to step: a step that refuses a value turns the
// window to that value's page, and without this the steps after it would run as on that page,
// asking the user and reading the coil boxes.
void KeepUnattended(DesignContext& ctx) {
  WindingInput& w = EnsureWindingInput(ctx);
  if (w.CurrentPage() != WindingInput::kPageAuto) w.ChoosePage(WindingInput::kPageAuto);
}

}  // namespace

void QuickDesignClicked(DesignContext& ctx) {
  ctx.sheet.Delete(kZhuFile);
  ctx.sheet.Delete(kFuFile);
  ctx.sheet.Delete(kCurvePictureFile);
  const MotorType type = EnsureDesignInput(ctx).motorType();
  if (!PassPreChecks(ctx, type)) return;
  // The winding the window holds before the click: a chain that ends at a failed magnetic
  // circuit puts it back (the winding its steps designed has no sound circuit), and with it the
  // sheet goes back to its input block, so that no block of the winding given up (its main
  // winding, its maxima) stays beside boxes that no longer hold it.
  const WindingBoxTexts before(EnsureWindingInput(ctx));
  const auto endedAtFailure = [&] {
    if (!RunEndedAtCircuitFailure(ctx)) return false;
    before.PutBack(ctx.winding.get());
    KeepOnlyTheInputBlock(ctx);
    return true;
  };

  if (IsCapacitorRun(type) && EnsureWindingInput(ctx).Checked(WindingField("IdenticalWindings"))) {
    QuickAutoDesignIdentical(ctx);
    if (endedAtFailure()) return;
    JoinSheetIntoReport(ctx);
    return;
  }

  // Each step of the chain is a run of its own. A step whose magnetic circuit failed has ended
  // its run with the warning; the chain ends there (the main check would only fail again, and
  // every later step would compute from that circuit), joining nothing.
  ClearOptimising(ctx);
  if (DesignMainWinding(ctx) != CalcOutcome::Done) {
    endedAtFailure();
    return;
  }
  KeepUnattended(ctx);
  EnsureWindingInput(ctx).Click(WindingControl("CheckMain"));
  if (endedAtFailure()) return;
  // each step, then back to page 0 should it have refused a value; false when the chain ends:
  // the step's run ended at a failed magnetic circuit, or a point search met a stop
  auto step = [&ctx](auto&& run) {
    KeepUnattended(ctx);
    if constexpr (std::is_same_v<decltype(run(ctx)), CalcOutcome>) {
      if (run(ctx) != CalcOutcome::Done) return false;
    } else {
      run(ctx);
    }
    return !RunEndedAtCircuitFailure(ctx);
  };
  // a page's curves, drawn while the page is shown
  auto curves = [&ctx](int page, void (*draw)(DesignContext&)) {
    ChoosePage(ctx, page);
    draw(ctx);
    ChoosePage(ctx, WindingInput::kPageAuto);
    return !RunEndedAtCircuitFailure(ctx);
  };
  bool going = true;
  switch (type) {
    case MotorType::YY:
    case MotorType::YL:
      going = step(DesignAuxWindingCapRun) && step(CalcTwoWindingMaximumPoints) &&
              step(CalcTwoWindingNoLoadPoint) && step(CalcTwoWindingRatedPoint) &&
              curves(WindingInput::kPageAux, DrawTwoWindingPerformanceCurves);
      break;
    case MotorType::YU:
    case MotorType::YC:
      going = step(CalcMainMaximumPoints) && step(CalcMainNoLoadPoint) &&
              step(CalcMainRatedPoint) &&
              curves(WindingInput::kPageMain, DrawMainPerformanceCurves) &&
              step(type == MotorType::YU ? DesignAuxWindingResistanceStart
                                         : DesignAuxWindingCapStart);
      break;
  }
  if (!going || !step(CalcStartingPerformance)) {
    endedAtFailure();
    return;
  }
  JoinSheetIntoReport(ctx);
}

// The cancel deletes nothing: the files hold the best design the run has found so far (the
// start click clears them).
void OptimisationClicked(DesignContext& ctx) {
  EnsureDesignInput(ctx);  // before the winding window (forms.h)
  WindingInput& w = EnsureWindingInput(ctx);
  if (w.Get(WindingControl("Optimise")).caption == kCancelCaption) {
    ctx.state.StopRequested = true;
    w.SetBusyPointer(false);
    w.SetEscPresses(WindingControl("Optimise"), false);
    return;
  }
  ctx.sheet.Delete(kZhuFile);
  ctx.sheet.Delete(kFuFile);
  ctx.sheet.Delete(kDanxingFile);
  ctx.sheet.Delete(kCurvePictureFile);
  w.SetBusyPointer(true);
  ctx.state.StopRequested = false;
  SwitchControls(ctx, ControlEvent::OptimisationStarted);
  w.SetEscPresses(WindingControl("Optimise"), true);
  w.SetCaption(WindingControl("Optimise"), kCancelCaption);
  RunOptimisation(ctx);
}

}  // namespace veltrano
