#include "engine/searches/optimisation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/forms/forms.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/performance/locked_rotor.h"
#include "engine/performance/no_load.h"
#include "engine/run/run_progress.h"
#include "engine/searches/aux_candidate.h"
#include "engine/searches/candidate_failures.h"
#include "engine/searches/optimisation_blocks.h"
#include "engine/searches/optimisation_evaluation.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/capacitor.h"
#include "engine/windings/checked_windings.h"
#include "engine/windings/coil_layout.h"
#include "engine/windings/main_winding.h"
#include "engine/windings/winding_limits.h"
#include "materials/enamel.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {

SweepBounds OptimisationSweepBounds(int b0) {
  SweepBounds b;
  const std::optional<Integer> first = CIntToInteger(1.1 * b0);
  const std::optional<Integer> last = CIntToInteger(b0 / 1.5);
  b.progressMax = static_cast<int>(Int((1.3 * b0 - b0 / 1.3) / 200.0));
  // the sweep's counter is a 16-bit integer: flux densities beyond it give no step
  if (!first || !last) return b;
  b.first = *first;
  b.last = *last;
  b.steps = b.first >= b.last ? (b.first - b.last) / 200 + 1 : 0;
  return b;
}

bool IdenticalWindingFound(const DesignState& s) { return CandidateKept(s.GcuBest); }

namespace {

// A quick design with identical windings that cannot start: the box under the program's
// title, the standing stop, and the window restored at once (EndCalcRun): a refusal at the top
// of the button's action ends its run there.
void RefuseRun(DesignContext& ctx, const char* message, MsgIcon icon) {
  ctx.host.Message(message, kProgramTitle, icon, MsgButtons::Ok);
  ctx.state.StopRequested = true;
  EndCalcRun(ctx);
}

constexpr const char* kMainCoilsMessage = "主绕组每极线圈个数输入错误或没有输入";
constexpr const char* kAuxCoilsMessage = "付绕组每极线圈个数输入错误或没有输入";

// The coil counts of "Txtmaster" and "Txtvice", stored as MainCoilsPerPole and AuxCoilsPerPole.
// False (refused) when one is not above 0.
bool ReadCoilCounts(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const WindingInput& w = EnsureWindingInput(ctx);
  const std::optional<Integer> main = w.IntegerValue(WindingField("MainCoilsPerPole"));
  const std::optional<Integer> aux = w.IntegerValue(WindingField("AuxCoilsPerPole"));
  if (main) s.MainCoilsPerPole = *main;
  if (aux) s.AuxCoilsPerPole = *aux;
  if (!main || *main <= 0) {
    RefuseRun(ctx, kMainCoilsMessage, MsgIcon::Exclamation);
    return false;
  }
  if (!aux || *aux <= 0) {
    RefuseRun(ctx, kAuxCoilsMessage, MsgIcon::Exclamation);
    return false;
  }
  return true;
}

// The rated main-phase current, A.
void EstimateRatedCurrent(DesignState& s) {
  Fits(s.ImEst, fast::Div(fast::Div(fast::Div(s.P2n, s.U), s.CosPhi), s.Effn));
}

// What the sweep reads once before its steps.
struct SweepSetup {
  MotorType type = MotorType::YY;
  bool identical = false;  // "Check2", for the capacitor motors
  bool classA = false;     // the visible "OptAL"
};

// The main winding of the flux density `bt` (Gs): the flux per pole, the EMF ratio, the
// effective turns, the coil turns of the distribution (with identical windings also in the
// coil boxes of both pages and in NaCoil), the coil list and the wire from the whole slot area
// (with identical windings also in the main wire's box, which the step's check reads; else no
// box: the window shows the result the run writes at its end, or what it held before).
void FormStepMainWinding(DesignContext& ctx, int bt, const SweepSetup& setup) {
  DesignState& s = ctx.state;
  ForgetCheckedMainWinding(ctx);  // the step's winding is no checked one
  s.Pest = 0.0f;
  s.Ke0 = 0.0f;
  s.Wm = 0.0f;
  s.Nm = 0;
  Fits(s.Bt1Set, bt);
  Fits(s.PhiSet, fast::Div(0.95 * (double(s.L1) + s.L2) / 2.0 * s.S1 * s.Wt1 * s.Bt1Set *
                               (2.0 / Pi),
                           s.p));
  Step(s.Pest, [&] { return MachineSizeEstimate(s, 0.1, 1.55); });
  // no lower bound here, unlike the main design
  Fits(s.Ke0, 1.0 - fast::Div(double(s.Rho) * s.Lav, 7.0 * s.Am * s.U));
  Fits(s.Wm, fast::Div(fast::Div(fast::Div(4.5 * s.U * s.Ke0, s.f), s.PhiSet) * 1e7, s.p) / 2.0);
  const double t = fast::Div(s.Wm, s.SumFK);
  s.SumN2 = 0.0f;
  s.DistM.clear();
  s.Ksq = 0.0f;

  WindingInput& w = EnsureWindingInput(ctx);
  const int positions = PositionCount(s.Ymax);
  for (int k = 0; k < positions; ++k) {
    const int box = k + 1;
    const Single y = PositionY(s.Ymax, k);
    const int idx = PositionIndex(y);
    Fits(CoilAt(s.NmCoil, idx), Int(CoilValue(s.FracCoil, idx) * t + 0.5));
    const Single turns = CoilValue(s.NmCoil, idx);
    if (setup.identical) {
      CoilAt(s.NaCoil, idx) = turns;
      if (box <= kMaxCoilsPerPole) {
        w.SetText(WindingInput::MainCoilBox(box), PlainText(turns));
        w.SetText(WindingInput::AuxCoilBox(box), w.Text(WindingInput::MainCoilBox(box)));
      }
    }
    Fits(s.Nm, CInt(double(s.Nm) + turns));
    AppendCoilToList(s.DistM, y, turns);
    const double whole = Int(turns + 0.5);
    Fits(s.SumN2, s.SumN2 + whole * whole);
    Fits(s.Ksq, fast::Div(fast::Div(s.SumN2, double(s.Wm) * s.Wm) * s.S1 / 4.0, s.p));
  }

  // The wire: the insulated diameter that gives the outermost coil's conductors the whole slot
  // area (half of it for a class A outer coil), cut to 0.01 mm, less its enamel.
  const double outer = CoilValue(s.NmCoil, PositionIndex(s.Ymax));
  const double area = setup.classA ? fast::Div(s.Aslot, outer) / 2.0 : fast::Div(s.Aslot, outer);
  const double d = Int(fast::Sqrt(area) * 100.0) / 100.0;
  if (std::isfinite(d)) Fits(s.Dm, d - CalcEnamelIncrease(static_cast<Single>(d)));
  Fits(s.Am, Pi * (s.Dm / 2.0) * (s.Dm / 2.0));
  if (setup.identical) w.SetText(WindingField("Dm"), PlainText(s.Dm));
}

// Identical windings: the auxiliary winding is the main one. The step passes when its copper is
// not above the best, its no-load auxiliary current density and capacitor voltage stay within
// 1.05 times their limits and its starting torque multiple reaches the minimum / 1.05; a lighter
// passing step becomes the best (DmBest, NBest from the coil boxes). A step whose no-load
// point's magnetic circuit fails does not pass.
void EvaluateIdenticalWindings(DesignContext& ctx) {
  DesignState& s = ctx.state;
  s.Gcu = 2.0 * s.Gmcu;
  if (s.Gcu > s.GcuBest) return;
  {
    WindingInput& w = EnsureWindingInput(ctx);
    w.SetText(WindingField("Da"), w.Text(WindingField("Dm")));
  }
  // a refused check fails the step, a stop ends the sweep at its next yield
  if (CheckAuxWinding(ctx) != AuxCheckEnd::Done) return;
  // a failed circuit fails the step, a stop ends the sweep at its next yield
  if (CalcTwoWindingNoLoadPoint(ctx) != CalcOutcome::Done) return;
  const WindingInput& w = EnsureWindingInput(ctx);  // re-read after the yields
  Single maxJa = 0.0f;
  Single maxUc = 0.0f;
  Single minKst = 0.0f;
  Fits(maxJa, kCapacitorRunMargin * w.Number(WindingField("MaxJ")));
  Fits(maxUc, kCapacitorRunMargin * w.Number(WindingField("MaxUc")));
  Fits(minKst, w.Number(WindingField("MinTst")) / kCapacitorRunMargin);
  if (s.Ja > maxJa || s.Uc > maxUc) return;
  if (CalcStartingPoint(ctx) != CalcOutcome::Done) return;
  if (s.Kst < minKst) return;
  if (!(s.Gcu < s.GcuBest)) return;
  s.GcuBest = static_cast<Single>(s.Gcu);
  s.DmBest = s.Dm;
  const WindingInput& now = EnsureWindingInput(ctx);
  for (int j = 1; j <= kMaxCoilsPerPole; ++j) {
    // an empty or non-numeric box leaves the best turns of its coil as they were
    const std::optional<Double> n = ReadWholeNumber(now.Text(WindingInput::MainCoilBox(j)));
    if (!n) continue;
    if (const std::optional<Integer> turns = CIntToInteger(*n)) s.NBest[j] = *turns;
  }
}

}  // namespace

void FormOptimisationDistribution(DesignContext& ctx) {
  DesignState& s = ctx.state;
  ForgetCheckedMainWinding(ctx);  // the distribution clears main turns off its positions
  const WindingInput& w = EnsureWindingInput(ctx);
  const AuxLayout layout{w.Checked(OptionOf(WindingType::SineA)),
                         w.Checked(OptionOf(WindingType::SingleLayerEqualTurns))};
  Single ymax = 0.0f;
  if (OutermostHalfSpan(s.S1, s.p, layout.classA, ymax)) s.Ymax = ymax;
  // The steps write the main turns of these positions only: turns that an earlier winding of
  // this motor (another type, other half-spans) left elsewhere in the array must not stay, the
  // auxiliary check's slot room reads them.
  ClearOffPositions(s.NmCoil, s.Ymax);
  // the same distribution as the auxiliary designs form, here of the main winding
  FormAuxDistribution(s, s.FracCoil, layout, s.MainCoilsPerPole);
  const int count = std::min<int>(PositionCount(s.Ymax), s.MainCoilsPerPole);
  if (layout.classA && count > 0) {
    Single& outer = CoilAt(s.KpCoil, PositionIndex(s.Ymax));
    outer = outer * 2.0f;  // the outer coil's pitch factor back at its full value
  }
  Fits(s.Lav, FormSpanSums(s, s.FracCoil, count));
}

OptimisedWinding OptimiseWindings(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);  // before the winding window (forms.h)
  SweepSetup setup;
  setup.type = in.motorType();
  {
    const WindingInput& w = EnsureWindingInput(ctx);
    setup.identical = IsCapacitorRun(setup.type) && w.Checked(WindingField("IdenticalWindings"));
    setup.classA = w.Checked(OptionOf(WindingType::SineA));
  }

  ctx.sheet.CloseAll();
  ctx.sheet.OpenOutput(kZhuChannel, kZhuFile);
  ctx.sheet.Delete(kFuFile);
  WriteOptimisationFailureBlock(ctx);

  s.Gmcu = 0.0f;
  s.Gacu = 0.0;
  s.GcuBest = kNoCandidateMass;

  // The base flux density, the unattended main design's.
  Step(s.Pest, [&] { return MachineSizeEstimate(s, 0.125, 2.0); });
  Integer b0 = 0;
  Step(b0, [&] { return CInt(UnattendedToothFluxDensity(EnsureDesignInput(ctx), s)); });

  // The start wire.
  if (s.Jm0 == 0.0f) Fits(s.Jm0, 9.5 * s.KIns * s.KCool);
  if (s.Am == 0.0f) Fits(s.Am, fast::Div(s.ImEst, s.Jm0));
  Fits(s.Dm, Int(fast::Sqrt(4.0 * s.Am / Pi) * 100.0) / 100.0);

  const SweepBounds bounds = OptimisationSweepBounds(b0);
  RunProgress progress(ctx);
  if (WindingInput* w = ctx.winding.get()) w->SetProgressMax(bounds.progressMax);
  progress.SetProgress(0);
  int value = 0;

  // zhu.tmp holds the no-result block, open on its channel, until a step writes the file: a
  // result closes it, and with identical windings each step's main check starts it afresh.
  const auto noResultStands = [&] { return !setup.identical && ctx.sheet.IsOpen(kZhuChannel); };
  bool checkedAStep = false;
  // A step whose magnetic circuit fails is passed over, as one that misses a limit; the circuit
  // is left as the step before left it.
  CandidateCircuits candidates(ctx);
  OptimisedWinding written;  // the winding of the result block written last
  for (int k = 0; k < bounds.steps; ++k) {
    const int bt = bounds.first - 200 * k;
    if (progress.StopAfterYield()) break;
    s.Optimising = true;
    if (value > bounds.progressMax - 1) break;
    progress.SetProgress(++value);

    FormStepMainWinding(ctx, bt, setup);
    if (setup.identical) {
      if (CheckMainWinding(ctx) == CalcOutcome::CircuitFailed) continue;
      checkedAStep = true;
    } else {
      // The step's own resistance: the magnetic circuit and the block take the winding of
      // this step, not the one the last main check left (none before a first check).
      MainWindingResistance(s, s.Rm1);
      const CalcOutcome circuit = CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx));
      if (circuit != CalcOutcome::Stopped)
        ctx.circuitMissing = circuit == CalcOutcome::CircuitFailed;
      if (circuit == CalcOutcome::CircuitFailed) continue;
    }

    if (setup.identical) {
      EvaluateIdenticalWindings(ctx);
      continue;
    }
    const OptimisedWinding step = IsStartType(setup.type) ? EvaluateStartMotorCandidate(ctx)
                                                          : EvaluateRunCapacitorCandidate(ctx);
    if (step.any) written = step;
  }
  const bool found = setup.identical ? IdenticalWindingFound(s) : !noResultStands();
  if (found) return written;
  // Nothing found. Identical windings: the steps' main checks wrote their blocks, none of
  // them a result; the sheet holds no winding either.
  if (setup.identical && checkedAStep && !s.StopRequested) {
    ctx.sheet.CloseAll();
    ctx.sheet.OpenOutput(kZhuChannel, kZhuFile);
    WriteOptimisationFailureBlock(ctx);
  }
  // A run the user stopped before anything was found says so, rather than blaming the limits.
  if (s.StopRequested) {
    WriteOptimisationCancelledBlock(ctx);
  } else if (ctx.sheet.IsOpen(kZhuChannel)) {
    // The block says how many steps failed in their magnetic circuit, if any.
    PrintCircuitFailures(
        [&ctx](std::initializer_list<PrintItem> items) { ctx.sheet.Print(kZhuChannel, items); },
        candidates.Failed());
  }
  return written;
}

void PutOptimisedWinding(DesignContext& ctx, const OptimisedWinding& wound) {
  if (!wound.any || !ctx.winding) return;
  WindingInput& w = *ctx.winding;
  for (int i = 1; i <= wound.boxes; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    w.SetText(WindingInput::MainCoilBox(i), PlainText(wound.main[k]));
    w.SetText(WindingInput::AuxCoilBox(i), PlainText(wound.aux[k]));
  }
  w.SetText(WindingField("Da"), PlainText(wound.da));
  w.SetText(WindingField("Dm"), PlainText(wound.dm));
}

bool ApplyBestIdenticalWinding(DesignContext& ctx) {
  DesignState& s = ctx.state;
  EnsureDesignInput(ctx);
  {
    WindingInput& w = EnsureWindingInput(ctx);
    for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
      w.SetText(WindingInput::MainCoilBox(i), PlainText(s.NBest[i]));
      w.SetText(WindingInput::AuxCoilBox(i), PlainText(s.NBest[i]));
    }
    w.SetText(WindingField("Dm"), PlainText(s.DmBest));
    w.SetText(WindingField("Da"), PlainText(s.DmBest));
  }
  for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
    const Single y = PositionY(s.Ymax, i - 1);
    if (y < 0.0f) break;
    const int idx = PositionIndex(y);
    CoilAt(s.NmCoil, idx) = s.NBest[i];
    CoilAt(s.NaCoil, idx) = s.NBest[i];
  }
  // the best step's circuit as the sweep ran it; should it fail now, nothing is written
  if (CheckMainWinding(ctx) == CalcOutcome::CircuitFailed) return false;
  // A refused or stopped auxiliary check leaves no winding to write either, nor the main
  // winding's block beside boxes that get back what they held.
  if (CheckAuxWinding(ctx) != AuxCheckEnd::Done) {
    KeepOnlyTheInputBlock(ctx);
    return false;
  }
  WriteQuickDesignResultBlock(ctx);
  return true;
}

void RunOptimisation(DesignContext& ctx) {
  DesignState& s = ctx.state;
  const MotorType type = EnsureDesignInput(ctx).motorType();
  // Ends the run when this scope is left: restored, and announced unless it was stopped.
  RunProgress run(ctx, RunEnd::AtScopeEnd);

  {
    const WindingInput& w = EnsureWindingInput(ctx);
    const auto refused = [&](bool failed, const char* message, MsgIcon icon) {
      if (failed) {
        ctx.host.Message(message, kProgramTitle, icon, MsgButtons::Ok);
        s.StopRequested = true;
      }
      return failed;
    };
    constexpr MsgIcon kWarning = MsgIcon::Exclamation;
    const bool capacitorRun = IsCapacitorRun(type);
    const std::optional<Integer> main = w.IntegerValue(WindingField("MainCoilsPerPole"));
    const std::optional<Integer> aux = w.IntegerValue(WindingField("AuxCoilsPerPole"));
    if (main) s.MainCoilsPerPole = *main;
    if (aux) s.AuxCoilsPerPole = *aux;
    // Before the checks of values: a box that holds a text that is no number.
    if (const auto r = RefusedWindingText(w, 0);
        refused(r.has_value(), r ? r->message.c_str() : "", kWarning)) {
      FocusWindingRefusal(ctx, *r);
      return;
    }
    if (refused(w.Number(WindingField("MaxAJ")) <= 0, "电机工作时热负荷不可能小于零，请重新输入",
                MsgIcon::None) ||
        refused(w.Number(WindingField("RatedPointValue")) <= 0,
                "额定值不可小于或等于零，请重新输入", MsgIcon::None) ||
        refused(w.Number(WindingField("MaxIst")) <= 0, "起动电流不可小于或等于零，请重新输入",
                MsgIcon::None) ||
        refused(!main || *main <= 0, kMainCoilsMessage, kWarning) ||
        refused(!aux || *aux <= 0, kAuxCoilsMessage, kWarning) ||
        refused(capacitorRun && w.Number(WindingField("C1")) <= 0, "运转电容值错误或没有输入",
                kWarning) ||
        refused(type == MotorType::YL && w.Number(WindingField("C2")) <= 0,
                "起动电容值错误或没有输入", kWarning) ||
        refused(capacitorRun && w.Number(WindingField("MaxUc")) <= 0,
                "空载电容端电压不可小于或等于零，请重新输入", MsgIcon::None) ||
        refused(type == MotorType::YC && w.Number(WindingField("C2")) <= 0,
                "起动电容值错误或没有输入", kWarning))
      return;
    // Values no motor can have (winding_limits.h): the loss reaches every magnetic circuit, the
    // coils are laid out on their positions.
    if (const auto r = RefusedWindingValue(w, s, kLossesPricesLimits | kCoilCounts);
        refused(r.has_value(), r ? r->message.c_str() : "", kWarning)) {
      FocusWindingRefusal(ctx, *r);
      return;
    }

    if (capacitorRun) {
      Fits(s.C, w.Number(WindingField("C1")));
    } else if (type == MotorType::YC) {
      Fits(s.CLast, w.Number(WindingField("C2")));
      s.C = s.CLast;
    }
  }
  // A stop met in the capacitor model ends the run before the sweep, as cancelled there.
  if ((IsCapacitorRun(type) ? s.C > 0.0f : type == MotorType::YC) &&
      CalcCapacitor(ctx) != CalcOutcome::Done)
    return WriteOptimisationCancelledBlock(ctx);

  // The winding the window holds before the sweep: a run that ends without a winding of its
  // own puts it back (the steps of identical windings write theirs into the boxes).
  const WindingBoxTexts before(EnsureWindingInput(ctx));
  FormOptimisationDistribution(ctx);
  EstimateRatedCurrent(s);
  const OptimisedWinding written = OptimiseWindings(ctx);

  // The window holds the winding the sheet's result block prints (also after a cancel, once one
  // was found), or, when none was found, what it held before the click. Identical windings:
  // the best winding of the sweep, not the last step's, goes into the window and the sheet, as
  // the quick design does; a cancelled run still ends as cancelled.
  const bool identical =
      IsCapacitorRun(type) && EnsureWindingInput(ctx).Checked(WindingField("IdenticalWindings"));
  if (!identical) return PutOptimisedWinding(ctx, written);
  if (IdenticalWindingFound(s)) {
    const bool cancelled = s.StopRequested;
    // its checks' circuit failing ends the run (its scope shows the warning): nothing was found
    if (ApplyBestIdenticalWinding(ctx)) {
      if (cancelled) s.StopRequested = true;
      return;
    }
  }
  before.PutBack(ctx.winding.get());
}

void QuickAutoDesignIdentical(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  DesignState& s = ctx.state;
  EnsureDesignInput(ctx);
  if (!ReadCoilCounts(ctx)) return;
  Fits(s.C, EnsureWindingInput(ctx).Number(WindingField("C1")));
  if (CalcCapacitor(ctx) != CalcOutcome::Done) return;
  // The winding the window holds before the sweep, whose steps write theirs into the boxes: a
  // sweep that found none puts it back (as does the quick design when the best one's check
  // fails in its magnetic circuit).
  const WindingBoxTexts before(EnsureWindingInput(ctx));
  FormOptimisationDistribution(ctx);
  EstimateRatedCurrent(s);
  OptimiseWindings(ctx);  // identical windings: the best is NBest, DmBest
  if (!IdenticalWindingFound(s) || !ApplyBestIdenticalWinding(ctx))
    before.PutBack(ctx.winding.get());
}

}  // namespace veltrano
