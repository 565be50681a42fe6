#include "engine/performance/point_report.h"

#include <initializer_list>

#include "engine/forms/forms.h"
#include "engine/forms/winding_form.h"
#include "engine/run/run_control.h"
#include "model/report_figures.h"

namespace veltrano {
namespace {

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

bool ImpossibleFigures(Single cosPhi, Single efficiency) {
  return Cut3(cosPhi) > 1.0f || Cut3(efficiency) > 1.0f;
}

void StopAtImpossibleFigures(DesignContext& ctx) {
  // A run that stands stopped already (an earlier step of the chain met such figures) has said
  // why: the curves after a stopped maximum run do not say it again.
  if (!ctx.state.StopRequested)
    ctx.host.Message(
        "计算结果不合理：功率因数或效率大于1，计算停止。主绕组电阻与其电抗相比太大，"
        "请检查导线直径、匝数和电源频率。",
        kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok);
  ctx.state.StopRequested = true;
  EndCalcRun(ctx);
}

// Report of a running point of the main winding alone (no-load or rated): output power (W),
// speed (r/min), torque (N m from kgf cm), input power (W), current (A), power factor,
// efficiency (%), current density (A/mm2) and thermal load (A/cm x A/mm2), cut to three
// decimals (the speed as held, the efficiency to 0.1 %). The panel adds five design hints.
void PrintStartMotorPoint(DesignContext& ctx) {
  const DesignState& s = ctx.state;
  if (ImpossibleFigures(s.Cosn, s.Eff)) return StopAtImpossibleFigures(ctx);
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
  if (ImpossibleFigures(s.Cosc, s.Effc)) return StopAtImpossibleFigures(ctx);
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
