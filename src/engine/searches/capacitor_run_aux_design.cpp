// The auxiliary winding design of the capacitor motors: capacitor-run (YY) and two-value (YL).
// The auxiliary winding carries the run capacitor in normal running, so its wire is sized from
// the capacitor current; only two wires are tried while the turns ratio is searched finely, and
// every candidate is checked in full before its starting torque is evaluated.
#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "engine/forms/forms.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/magnetic/magnetic_circuit.h"
#include "engine/performance/locked_rotor.h"
#include "engine/performance/no_load.h"
#include "engine/run/run_control.h"
#include "engine/run/run_progress.h"
#include "engine/searches/aux_candidate.h"
#include "engine/searches/aux_design.h"
#include "engine/searches/aux_design_steps.h"
#include "engine/searches/aux_grids.h"
#include "engine/searches/candidate_failures.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/capacitor.h"
#include "engine/windings/checked_windings.h"
#include "engine/windings/coil_layout.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano {

using aux_design::Refuse;

namespace {

// What the search reads from the windows, read once before its loop.
struct Inputs {
  Single c1 = 0.0f;            // run capacitor, uF (also stored as `C1`)
  double c2 = 0.0;             // start capacitor of a two-value motor, uF
  bool twoValue = false;       // YL
  double maxJ = 0.0;           // TxtJm, A/mm2
  double maxUc = 0.0;          // TxtUc0, V
  Single minTst = 0.0f;        // TxtTst with the capacitor-run margin
  Single maxJa = 0.0f;         // TxtJm with the margin
  Single maxUcNoLoad = 0.0f;   // TxtUc0 with the margin
  Integer mainCoils = 0;
  AuxLayout layout;
  AuxCheckForm check;
  MagneticCircuitInput circuit;  // for the candidates' no-load searches (unattended)
};

constexpr const char* kRunCapacitorMessage = "运转电容未正确输入，请重新输入";

// The pre-checks in their order. False when one refused.
bool ReadInputs(DesignContext& ctx, Inputs& in) {
  DesignState& s = ctx.state;
  in.twoValue = EnsureDesignInput(ctx).motorType() == MotorType::YL;
  const WindingInput& w = EnsureWindingInput(ctx);
  Step(s.C1, [&] { return w.Number(WindingField("C1")); });
  if (w.Number(WindingField("C1")) <= 0.0) {
    Refuse(ctx, kRunCapacitorMessage, WindingField("C1"));
    return false;
  }
  if (in.twoValue) {
    in.c2 = w.Number(WindingField("C2"));
    if (in.c2 <= 0.0) {
      Refuse(ctx, "起动电容未正确输入，请重新输入", WindingField("C2"));
      return false;
    }
  }
  const std::optional<Integer> aux = aux_design::ReadAuxCoilCount(ctx, w);
  if (!aux || *aux <= 0) {
    Refuse(ctx, "付绕组每极线圈个数未正确输入，请重新输入", WindingField("AuxCoilsPerPole"));
    return false;
  }
  if (w.Number(WindingField("MinTst")) <= 0.0) {
    Refuse(ctx, "起动转矩倍数未正确输入，请重新输入", WindingField("MinTst"));
    return false;
  }
  // The wire is sized from the current at the permitted capacitor voltage and the permitted
  // current density: without them there is no wire to try.
  in.maxJ = w.Number(WindingField("MaxJ"));
  if (in.maxJ <= 0.0) {
    Refuse(ctx, "最高电流密度要求！", WindingField("MaxJ"), kProgramTitle, MsgIcon::None);
    return false;
  }
  in.maxUc = w.Number(WindingField("MaxUc"));
  if (in.maxUc <= 0.0) {
    Refuse(ctx, "空载电容端电压不可小于或等于零，请重新输入", WindingField("MaxUc"), kProgramTitle,
           MsgIcon::None);
    return false;
  }
  const std::optional<Integer> main = aux_design::MainCoilCount(s, w);
  if (!main) {
    Refuse(ctx, aux_design::kMainCoilCountMessage, WindingField("MainCoilsPerPole"));
    return false;
  }
  if (!aux_design::PassWindingLimits(ctx)) return false;
  in.mainCoils = *main;
  in.c1 = s.C1;
  Fits(in.minTst, w.Number(WindingField("MinTst")) / kCapacitorRunMargin);
  Fits(in.maxJa, kCapacitorRunMargin * in.maxJ);
  Fits(in.maxUcNoLoad, kCapacitorRunMargin * in.maxUc);
  in.layout = ReadAuxLayout(w);
  in.check = ReadAuxCheckForm(ctx);
  in.circuit = ReadMagneticCircuitInput(ctx);
  return true;
}

// The capacitance `c` (uF) in the auxiliary branch; its model's outcome.
CalcOutcome UseCapacitor(DesignContext& ctx, const Inputs& in, double c) {
  Fits(ctx.state.C, c);
  return CalcCapacitor(ctx, in.check.typedTanDelta);
}

}  // namespace

// Capacitor-run search. The wire step Q (mm) is the wire that carries the run-capacitor current
// at the permitted capacitor voltage, I = Uc0 / |Xc| / 1.1 (A), at the permitted current
// density J: Q = sqrt(I/J) cut to 0.01 mm. The wires Q/1.05 and Q/1.05 + Q/4 are tried (up to
// 1.35 Q), each with the ratios 0.75 ... 2.00 (1.05 ... 2.20 above a rated output of 20 W) by
// 0.05. A candidate not heavier than the best so far gets its coil turns from the turn fractions
// as they stand and is checked in full; unattended it must then keep its auxiliary current
// density and capacitor voltage at no load within 1.05 times their limits. Its starting torque
// multiple (run capacitor alone; on pages 1 and 2 a two-value motor starts with both
// capacitors) must reach TxtTst / 1.05. The lightest passing candidate is kept; an equal mass
// found later replaces it.
AuxDesignChoice DesignAuxWindingCapRun(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  if (CircuitMissing(ctx)) return {};
  DesignState& s = ctx.state;
  EnsureDesignInput(ctx);  // before the winding window: creating the wizard would discard it
  if (!aux_design::PassWindingTexts(ctx)) return {};
  Inputs in;
  if (!ReadInputs(ctx, in)) return {};
  const bool unattended = in.check.unattended;

  if (UseCapacitor(ctx, in, in.c1) != CalcOutcome::Done) return {};
  SetAuxYmax(s, in.layout);
  ForgetCheckedAuxWinding(ctx);  // the candidates take the auxiliary figures over
  s.GcuBest = kNoCandidateMass;
  if (s.Xc == 0.0f) {  // a capacitance too small to have a reactance
    Refuse(ctx, "运转电容值错误或没有输入", WindingField("C1"), kProgramTitle,
           MsgIcon::Exclamation);
    return {};
  }
  const double q = CapRunWireStep(in.maxUc, s.Xc, in.maxJ);

  double coilFactor = 0.0;
  const bool factored = CoilCountFactor(s.AuxCoilsPerPole, in.mainCoils, coilFactor);
  Single bestA = 0.0f;
  Single bestDa = 0.0f;
  Single candidateDa = 0.0f;
  bool checked = false;      // a candidate has been checked
  bool pointFound = false;   // a no-load search found its point
  const std::function<AuxCheckEnd()> recheck = [&] {
    return CheckAuxCandidate(ctx, in.check, candidateDa, CandidateCheck::Figures)
               ? AuxCheckEnd::Done
               : AuxCheckEnd::Refused;
  };

  // What the candidates' steps leave, once the loop has ended: the last candidate's coil list
  // and slot room, and the buttons that a no-load report disables. Its coil turns stay out of
  // the coil boxes: they hold the result the search writes, or what they held before.
  const auto leaveLastCandidate = [&] {
    if (checked) CheckAuxCandidate(ctx, in.check, candidateDa, CandidateCheck::Texts);
    if (pointFound) SwitchControls(ctx, ControlEvent::TwoWindingRatedReport);
  };

  // A candidate whose no-load point's magnetic circuit fails is passed over (the circuit is left
  // as it was), and counted for the advice.
  CandidateCircuits candidates(ctx);
  // Unattended, every candidate runs the magnetic circuit again at its own no-load EMF. The
  // search puts back the circuit it started from (the main winding's, at the EMF its check
  // estimated for the rated load), so that the maximum run after it works on the circuit the
  // checked windings give and not on the no-load circuit of the last candidate it tried.
  const MagneticCircuitResults circuitBefore(s);
  const auto endSearch = [&] {
    if (unattended) circuitBefore.Restore(s);
    leaveLastCandidate();
  };

  // A wire step of 0 (a capacitor current too small for a wire of 0.01 mm) has no wire to try.
  for (const Single da : CapRunWires(q)) {
    const RatioRange ratios = CapRunRatios(s.P2nInt);
    for (int i = ratios.first; i <= ratios.last; i += ratios.step) {
      const Single a = static_cast<Single>(i / 100.0);

      const char* progress[] = {"", "                 正在优化计算符合起动转矩要求的数据，请稍等.....",
                                nullptr};
      ctx.auxPanel.ShowLines(std::span(progress, 2));
      ctx.host.Yield();
      progress[2] = aux_design::NextToggledMarker(s);
      ctx.auxPanel.ShowLines(progress);
      if (StopAfterYield(ctx)) {
        endSearch();
        return {};
      }

      FormAuxCandidate(s, a, da);
      if (s.Gcu > s.GcuBest) continue;

      // The candidate's coil turns from the turn fractions as they stand.
      const int positions = PositionCount(s.Ymax);
      for (int k = 0; k < positions; ++k) {
        const int idx = PositionIndex(PositionY(s.Ymax, k));
        if (factored)
          AuxCoilTurns(CoilValue(s.FracCoil, idx), s.Nm, s.a, 1.0, coilFactor,
                       CoilAt(s.NaCoil, idx));
      }

      candidateDa = da;
      checked = true;
      if (!CheckAuxCandidate(ctx, in.check, da, CandidateCheck::Figures)) continue;

      // A stop met in a model ends the search as at the top of the loop.
      const auto ended = [&](CalcOutcome o) { return o != CalcOutcome::Done; };
      bool stopped = false;
      if (unattended) {
        if (ended(UseCapacitor(ctx, in, in.c1))) {
          stopped = true;
        } else {
          switch (FindTwoWindingNoLoadPoint(ctx, in.circuit, recheck)) {
            case NoLoadSearch::Found:
              pointFound = true;
              break;
            case NoLoadSearch::NotFound:
              break;
            case NoLoadSearch::CircuitFailed:
            case NoLoadSearch::CheckRefused:  // no winding to judge: the next candidate
              continue;
          }
          if (s.Ja > in.maxJa || s.Uc > in.maxUcNoLoad) continue;
          stopped = ended(CalcStartingPoint(ctx));
        }
      } else if (in.twoValue) {
        stopped = ended(UseCapacitor(ctx, in, double(in.c1) + in.c2)) ||
                  ended(CalcStartingPoint(ctx));
        stopped = ended(UseCapacitor(ctx, in, in.c1)) || stopped;
      } else {
        stopped = ended(UseCapacitor(ctx, in, in.c1)) || ended(CalcStartingPoint(ctx));
      }
      if (stopped) {
        endSearch();
        return {};
      }
      if (s.Kst < in.minTst) continue;
      if (s.Gcu <= s.GcuBest) {
        s.GcuBest = static_cast<Single>(s.Gcu);
        bestA = s.a;
        bestDa = da;
      }
    }
  }
  endSearch();

  const aux_design::ResultPath path{in.layout, in.mainCoils, 1.0, true,
                                    ControlEvent::CapRunAuxDesigned};
  if (!CandidateKept(s.GcuBest)) {
    s.Na = 0;
    ctx.auxPanel.Clear();
    static constexpr const char* kPanelStart[] = {
        "", "    无法达到的要求！请尝试以下操作：", "", "    1、改变电容值，一般可略增大些；",
        "    2、返回“主相设计”界面，重新设计主绕组："};
    static constexpr const char* kFileStart[] = {
        "", aux_design::kAdviceTitle, "", "    1、改变电容值，一般可略增大些；",
        "    2、重新设计主绕组："};
    static constexpr const char* kEnd[] = {
        aux_design::kMainWireAdvice,
        "    3、降低起动性能指标保证值，增大电流密度限值，增大电容耐压限值；",
        "    4、返回“数据输入”界面，增加定转子叠厚。 "};
    aux_design::PrintLines(ctx.auxPanel, kPanelStart);
    aux_design::PrintLines(ctx.auxPanel, kEnd);
    PrintCircuitFailures(
        [&ctx](std::initializer_list<PrintItem> items) { ctx.auxPanel.Print(items); },
        candidates.Failed());
    aux_design::WriteAdviceBlock(ctx, kFileStart, kEnd, candidates.Failed());
    SwitchControls(ctx, ControlEvent::CapRunAuxNotFound);
    if (unattended) Fits(bestDa, 1.03 * q);
    // With no ratio the first coil gets no turns: the result path only writes the wire and the
    // first coil box.
    static_cast<void>(aux_design::RunResultPath(ctx, path, bestA, bestDa));
    return {};
  }
  if (!aux_design::RunResultPath(ctx, path, bestA, bestDa)) return {};
  return {bestA, bestDa, true};
}

}  // namespace veltrano
