#include "engine/performance/no_load.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/windings/aux_winding.h"
#include "engine/performance/circuit_model.h"
#include "engine/forms/forms.h"
#include "engine/magnetic/magnetic_circuit.h"
#include "engine/run/run_control.h"
#include "engine/forms/winding_form.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

// --- the search ---

// The two model evaluations with the slip they are evaluated at and the output power they
// leave, the criterion of the search.
struct RunningModel {
  void (*evaluate)(DesignContext&);
  Single DesignState::*slip;
  Single DesignState::*power;
};
constexpr RunningModel kMainOnly{CalcMainWindingPoint, &DesignState::Slip, &DesignState::P2};
constexpr RunningModel kTwoWindings{CalcTwoWindingPoint, &DesignState::Slipc, &DesignState::P2c};

// One phase: the slip goes up by `step` (added in single precision) and the model is evaluated
// there, until the output power exceeds the no-load threshold (strictly). Each step first tests
// the slip against the limit, then gives the event loop one pass and tests for a stop.
// False when the search has to end without a report: the slip would pass the limit, or a stop
// was requested. A stop that the evaluation itself meets (it ends the run through EndCalcRun
// and leaves the previous point in place) ends the search as well, so that a stale point
// cannot pass for the no-load point.
bool Phase(DesignContext& ctx, const RunningModel& model, Single step) {
  DesignState& s = ctx.state;
  Single& slip = s.*model.slip;
  do {
    slip = slip + step;
    if (slip > kNoLoadSlipLimit) return false;
    if (StopAfterYield(ctx)) return false;
    model.evaluate(ctx);
    if (s.StopRequested) return false;
  } while (!(s.*model.power > kNoLoadPower));
  return true;
}

// The next phase restarts `back` below the slip found; a slip below 0.001 restarts from 0.0001.
void StepBack(Single& slip, double back) {
  slip = static_cast<Single>(double(slip) - back);
  if (slip < 0.001f) slip = 0.0001f;
}

// --- the reports ---

// The figures of the main-only point, the same on the panel and in the sheet: output power,
// speed (as held), torque; input power, current, power factor; efficiency, current density and
// thermal load.
void StartMotorFigures(const DesignState& s, const PrintSink& out) {
  Line([&] {
    out({"   输出功率P2=", Semi, Cut3(s.P2), Semi, "W", Comma, "转速N=", Semi, s.N, Semi, "r/min",
         Comma, "扭矩T=", Semi, TorqueNm(s.T), Semi, "N.m"});
  });
  Line([&] {
    out({"   输入功率P1=", Semi, Cut3(s.P1), Semi, "W", Comma, "电流I1=", Semi, Cut3(s.I1), Semi,
         "A", Comma, "功率因数Cosn=", Semi, Cut3(s.Cosn)});
  });
  Line([&] {
    out({"   效率Eff=", Semi, Percent(s.Eff), Semi, "%", Comma, "电流密度Jm=", Semi, Cut3(s.Jm),
         Comma, "热负荷Ajm=", Semi, Cut3(s.Ajm)});
  });
}

// The performance lines of the two-winding point, the same on the panel and in the sheet.
void TwoWindingPerformance(const DesignState& s, const PrintSink& out) {
  Line([&] {
    out({"    输出功率P2=", Semi, Cut3(s.P2c), Semi, "W", Comma, "转速N=", Semi, Cut3(s.Nc), Semi,
         "r/min", Comma, "扭矩T=", Semi, TorqueNm(s.Tc), Semi, "N.m"});
  });
  Line([&] {
    out({"    输入功率P1=", Semi, Cut3(s.P1c), Semi, "W", Comma, "电流I1=", Semi, Cut3(s.I1c), Semi,
         "A", Comma, "功率因数cos=", Semi, Cut3(s.Cosc)});
  });
  Line([&] {
    out({"    效率Eff=", Semi, Percent(s.Effc), Semi, "%", Comma, "电容端电压 Uc=", Semi, Cut3(s.Uc),
         Semi, "V", Comma, "(额定电压U=", Semi, s.U, Semi, "V)"});
  });
}

// The thermal load and the two winding currents with their densities and angles.
void TwoWindingCurrents(const DesignState& s, const PrintSink& out) {
  Line([&] { out({"    热负荷AJ=", Semi, Cut3(s.AJ)}); });
  Line([&] {
    out({"    主相电流Im=", Semi, Cut3(s.Im), Semi, "A", Comma, "主线电流密度Jm=", Semi, Cut3(s.Jmc),
         Comma, "主相电流角度Vm=", Semi, Degrees(s.Vm)});
  });
  Line([&] {
    out({"    付相电流Ia=", Semi, Cut3(s.Ia), Semi, "A", Comma, "付线电流密度Ja=", Semi, Cut3(s.Ja),
         Comma, "付相电流角度Va=", Semi, Degrees(s.Va)});
  });
}

}  // namespace

// No-load point on the main winding alone. Slip (per unit) from 0.0001 in coarse steps of 0.01
// up to the first slip where the output power P2 (W) exceeds -0.5 W, back 0.015 and in fine steps
// of 0.0005 to the crossing; then Ke = Ke2, the magnetic circuit again, back 0.015 and the fine
// steps once more on the new circuit.
void CalcMainNoLoadPoint(DesignContext& ctx) {
  DesignState& s = ctx.state;
  s.Slip = 0.0001f;
  if (!Phase(ctx, kMainOnly, 0.01f)) return;
  StepBack(s.Slip, 0.015);
  if (!Phase(ctx, kMainOnly, 0.0005f)) return;
  s.Ke = s.Ke2;
  CalcMagneticCircuit(ctx);
  StepBack(s.Slip, 0.015);
  if (!Phase(ctx, kMainOnly, 0.0005f)) return;
  PrintStartMotorPoint(ctx);
}

// No-load point on both windings. P2nInt (W) = the wizard's rated output rounded half to even.
// Slipc starts at the slip of 1 r/min below synchronous speed, 1 / (120 f / p), and goes up in
// coarse steps of 0.001 to the first slip where the output power P2c (W) exceeds -0.5 W; then
// Ke = Ke2, the magnetic circuit and the auxiliary check again, back 0.002 and fine steps of
// 0.0001 to the crossing.
void CalcTwoWindingNoLoadPoint(DesignContext& ctx) {
  if (FindTwoWindingNoLoadPoint(ctx, [&ctx] { CheckAuxWinding(ctx); })) PrintTwoWindingPoint(ctx);
}

bool FindTwoWindingNoLoadPoint(DesignContext& ctx, const std::function<void()>& recheck) {
  DesignState& s = ctx.state;
  const DesignInput& in = EnsureDesignInput(ctx);
  Step(s.P2nInt, [&] { return CInt(in.Number("TxtP2")); });
  Step(s.Slipc, [&] { return Div(1.0, Div(120.0 * s.f, s.p)); });
  if (!Phase(ctx, kTwoWindings, 0.001f)) return false;
  s.Ke = s.Ke2;
  CalcMagneticCircuit(ctx);
  recheck();
  StepBack(s.Slipc, 0.002);
  return Phase(ctx, kTwoWindings, 0.0001f);
}

// Report of a running point of the main winding alone (no-load or rated): output power (W),
// speed (r/min), torque (N m from kgf cm), input power (W), current (A), power factor,
// efficiency (%), current density (A/mm2) and thermal load (A/cm x A/mm2), cut to three
// decimals (the speed as held, the efficiency to 0.1 %). The panel adds five design hints.
void PrintStartMotorPoint(DesignContext& ctx) {
  const DesignState& s = ctx.state;
  const bool capacitorStart = EnsureDesignInput(ctx).motorType() == MotorType::YC;

  ResultPanel& panel = ctx.mainPanel;
  const PrintSink toPanel = [&](std::initializer_list<PrintItem> items) { panel.Print(items); };
  panel.Clear();
  panel.Print({});
  panel.Print({capacitorStart ? "单相电容起动电机额定点性能:" : "单相电阻起动电机额定点性能:"});
  panel.Print({});
  StartMotorFigures(s, toPanel);
  panel.Print({});
  panel.Print({"    设计提示:"});
  panel.Print({});
  panel.Print({"    如果功率因数过低，请降低定子齿磁密，增加匝数。"});
  panel.Print({"    如果效率过低，请增加绕组线径，或改变匝数。或者使转子端环加厚。"});
  panel.Print({"    如果转速过低，请增加绕组线径，或减少匝数。或者使转子端环加厚。"});
  panel.Print({"    如果输出功率过小，请增加绕组线径，或减少匝数。或者使转子端环加厚。"});
  panel.Print({"    如果热负荷过高，则发热会增多，而温升是发热与散热平衡的结果；如果温升高，请降低热负荷。"});
  panel.Print({});

  const PrintSink toFile = [&](std::initializer_list<PrintItem> items) {
    ctx.sheet.Print(kDanxingChannel, items);
  };
  toFile({});
  toFile({capacitorStart ? "单相电容起动电机运行性能" : "单相电阻起动电机运行性能"});
  StartMotorFigures(s, toFile);

  SwitchControls(ctx, ControlEvent::StartMotorRatedReport);
}

// Report of a running point of both windings (no-load or rated): output power (W), speed
// (r/min), torque (N m), input power (W), line current (A), power factor, efficiency (%),
// capacitor voltage beside the rated voltage (V), thermal load, main and auxiliary current (A)
// with density (A/mm2) and angle (degrees), and on the panel the rotor bar and end-ring
// currents (A) with their densities (held in A/cm2, printed in A/mm2).
void PrintTwoWindingPoint(DesignContext& ctx) {
  const DesignState& s = ctx.state;
  const MotorType type = EnsureDesignInput(ctx).motorType();
  const char* header = type == MotorType::YY   ? "单相电容运转电机运行性能"
                       : type == MotorType::YL ? "单相双值电容电机运行性能"
                                               : nullptr;

  ResultPanel& panel = ctx.auxPanel;
  const PrintSink toPanel = [&](std::initializer_list<PrintItem> items) { panel.Print(items); };
  panel.Clear();
  panel.Print({});
  if (header) panel.Print({header});
  panel.Print({});
  TwoWindingPerformance(s, toPanel);
  panel.Print({});
  TwoWindingCurrents(s, toPanel);
  panel.Print({});
  Line([&] {
    panel.Print({"    导条电流Id=", Semi, Cut(s.Id, 10.0, 10.0), Semi, "A", Comma, "导条电流密度Jd=",
                 Semi, Cut(s.Jd, 10.0, 1000.0)});
  });
  Line([&] {
    panel.Print({"    端环电流Iu=", Semi, Cut(s.Iu, 10.0, 10.0), Semi, "A", Comma, "端环电流密度Ju=",
                 Semi, Cut(s.Ju, 10.0, 1000.0)});
  });
  panel.Print({});

  const PrintSink toFile = [&](std::initializer_list<PrintItem> items) {
    ctx.sheet.Print(kFuChannel, items);
  };
  toFile({});
  if (header) toFile({header});
  TwoWindingPerformance(s, toFile);
  toFile({});
  TwoWindingCurrents(s, toFile);

  SwitchControls(ctx, ControlEvent::TwoWindingRatedReport);
}

}  // namespace veltrano
