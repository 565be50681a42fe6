#include "engine/performance/starting.h"

#include <initializer_list>
#include <string>

#include "engine/forms/forms.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/performance/locked_rotor.h"
#include "engine/performance/operating_point.h"
#include "engine/run/run_progress.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/capacitor.h"
#include "model/checked.h"
#include "model/number_prompt.h"
#include "model/numbers.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

constexpr const char* kPromptTitle = "起动性能计算";
constexpr const char* kResistorPrompt =
    "请输入付绕组串联的电阻值  单位：欧姆\n\n如果没有外面另外串联的电阻，请直接按回车。";
constexpr const char* kStartCapacitorPrompt = "请输入起动电容值C2=";
// Where the input boxes stand on the screen, twips from the left and from the top.
constexpr int kPromptLeft = 2345;
constexpr int kPromptTop = 30;

// What the auxiliary branch holds: the capacitance (uF) and the reactance and series
// resistance (ohm) the circuit models read.
struct Branch {
  Single C = 0.0f;
  Single Xc = 0.0f;
  Single Rc = 0.0f;
};
Branch BranchOf(const DesignState& s) { return {s.C, s.Xc, s.Rc}; }
void PutBranch(DesignState& s, const Branch& b) {
  s.C = b.C;
  s.Xc = b.Xc;
  s.Rc = b.Rc;
}

// A question of the starting calculation, under its title and at its place.
NumberPrompt StartingQuestion(const char* prompt, const char* name, const ValueRange& range) {
  NumberPrompt q;
  q.prompt = prompt;
  q.title = kPromptTitle;
  q.refusalTitle = kPromptTitle;
  q.name = name;
  q.range = range;
  q.xTwips = kPromptLeft;
  q.yTwips = kPromptTop;
  q.single = true;  // the branch holds it in single precision
  return q;
}

// The external series resistor of a resistance-start motor, ohm: asked for on the winding
// pages (no answer, or Cancel, gives none; a negative one or a text that is no number is refused
// and asked for again), none in the quick design. It goes into the branch in place of a
// capacitor.
Single PutSeriesResistor(DesignContext& ctx, bool unattended) {
  Single r = 0.0f;
  if (!unattended) {
    const std::optional<double> typed =
        AskNumber(ctx.host, StartingQuestion(kResistorPrompt, "外串电阻", kExternalResistance), "0");
    if (typed) r = static_cast<Single>(*typed);  // within single precision (its range)
  }
  ctx.state.Rc = r;
  ctx.state.Xc = 0.0f;
  return r;
}

// A two-value motor starts on its run capacitor (the one its last check took from the window,
// else that of the capacitor-run design) with the start capacitor C2 in parallel. C2 comes from
// the box TxtC2 in the quick design; on the winding pages the prompt proposes the C2 of the
// previous start (the box's value the first time); no answer (Cancel) keeps it, a text that is no
// number is refused and asked for again.
CalcOutcome PutStartCapacitor(DesignContext& ctx, bool unattended) {
  DesignState& s = ctx.state;
  s.C1Keep = s.CLast != 0.0f ? s.CLast : s.C1;
  if (unattended || s.C2 == 0.0f)
    Step(s.C2, [&] { return EnsureWindingInput(ctx).Number(WindingField("C2")); });
  if (!unattended) {
    const std::optional<double> c2 = AskNumber(
        ctx.host, StartingQuestion(kStartCapacitorPrompt, "起动电容C2", kStartCapacitorAnswer),
        PlainText(s.C2));
    if (c2) s.C2 = static_cast<Single>(*c2);  // within single precision (its range)
  }
  Step(s.C, [&] { return double(s.C1Keep) + s.C2; });
  return CalcCapacitor(ctx);
}

}  // namespace

// Starting block: starting current (A), input power (W) and power factor at start; starting
// torque (N m) and by motor type the capacitor voltage at start (V, as held) with the rated
// voltage or the start capacitor (uF), or the series resistor (ohm).
void PrintStartingBlock(DesignContext& ctx, Single startCapacitor, Single seriesResistor) {
  const DesignState& s = ctx.state;
  const MotorType type = EnsureDesignInput(ctx).motorType();
  const auto out = [&](std::initializer_list<PrintItem> items) {
    ctx.auxPanel.Print(items);
    ctx.sheet.Print(kFuChannel, items);
  };
  out({});
  out({"起动性能"});
  Line([&] {
    // the input power of the line current at the power factor of the standstill point
    const Double p1 = Cut3(double(s.Ist) * s.Cosc * s.U);
    out({"    起动电流Isto=", Semi, Cut3(s.Ist), Semi, "A", Comma, "输入功率P1=", Semi, p1, Semi, "W",
         Comma, "功率因数cos=", Semi, Cut3(s.Cosc)});
  });
  Line([&] {
    const Single t = TorqueNm(s.Tst);
    switch (type) {
      case MotorType::YY:
        out({"    起动转矩Tsto=", Semi, t, Semi, "N.m", Comma, "电容端电压Uc=", Semi, s.UcSt, Semi,
             "V", Comma, "(额定电压U=", Semi, s.U, Semi, "V)"});
        break;
      case MotorType::YL:
        out({"    起动转矩Tsto=", Semi, t, Semi, "N.m", Comma, "电容端电压Uc=", Semi, s.UcSt, Comma,
             "起动电容C2=", Semi, s.C2, Semi, "uf"});
        break;
      case MotorType::YC:
        out({"    起动转矩Tsto=", Semi, t, Semi, "N.m", Comma, "电容端电压Uc=", Semi, s.UcSt, Comma,
             "起动电容C2=", Semi, startCapacitor, Semi, "uf"});
        break;
      case MotorType::YU:
        out({"    起动转矩Tsto=", Semi, t, Semi, "N.m", Comma, "外串电阻", Semi, seriesResistor, Semi, "欧",
             Comma, "(额定电压U=", Semi, s.U, Semi, "V)"});
        break;
    }
  });
}


// Starting performance.
// In: the motor type, the page of the winding window, the branch of the last auxiliary check;
// for a two-value motor CLast or C1 and C2 (uF, or the box TxtC2).
// Out: Ist (A), Tst (kgf cm), UcSt (V) of the locked-rotor point with the starting element;
// Cosc and the two-winding point at standstill with it; Ke at that point's EMF ratio and the
// magnetic circuit and auxiliary check redone with it; C1Keep and C2 of a two-value start.
// A step that meets a stop, a magnetic circuit that takes its error exit and an auxiliary
// check that refuses its winding end the calculation without the block (a two-value motor's
// branch still goes back to its run capacitor).
void CalcStartingPerformance(DesignContext& ctx) {
  RunProgress run(ctx);  // a button's action: ends the run when a step met a stop
  if (CircuitMissing(ctx)) return;
  DesignState& s = ctx.state;
  const MotorType type = EnsureDesignInput(ctx).motorType();
  const bool unattended = EnsureWindingInput(ctx).CurrentPage() == WindingInput::kPageAuto;
  const auto done = [](CalcOutcome o) { return o == CalcOutcome::Done; };

  // The starting element.
  const Branch running = BranchOf(s);
  Single resistor = 0.0f;
  if (type == MotorType::YU) resistor = PutSeriesResistor(ctx, unattended);
  bool going = type != MotorType::YL || done(PutStartCapacitor(ctx, unattended));
  const Branch start = BranchOf(s);

  // Starting current, torque and capacitor voltage at standstill.
  going = going && done(CalcStartingPoint(ctx));

  // The EMF ratio at standstill, the magnetic circuit with it and the auxiliary winding again.
  going = going && done(kTwoWindingPoint.EvaluateAt(ctx, kStandstillSlip));
  bool checked = false;  // the check has put the window's branch back
  if (going) {
    s.Ke = s.Ke2;
    going = done(CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx))) &&
            (checked = CheckAuxWinding(ctx) == AuxCheckEnd::Done);
  }
  if (going) {
    // The power factor at start, with the starting element: the check has put the window's
    // capacitor (or, for a resistance start, nothing) into the branch, which then goes back.
    const Branch checked = BranchOf(s);
    PutBranch(s, start);
    going = done(kTwoWindingPoint.EvaluateAt(ctx, kStandstillSlip));
    PutBranch(s, checked);
  }

  // A two-value motor runs on its run capacitor again; a series resistor lives only for the
  // calculation, also one that ended before the check put the branch back.
  if (type == MotorType::YL) {
    s.C = s.C1Keep;
    going = done(CalcCapacitor(ctx)) && going;
  } else if (!checked) {
    PutBranch(s, running);
  }

  if (going) PrintStartingBlock(ctx, start.C, resistor);
}

}  // namespace veltrano
