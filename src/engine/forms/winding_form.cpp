#include "engine/forms/winding_form.h"

#include <cmath>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/forms/winding_defaults.h"
#include "engine/input/rating_readings.h"
#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "engine/performance/performance_curves.h"
#include "engine/performance/rated_point.h"
#include "engine/performance/starting.h"
#include "engine/record/record_writer.h"
#include "engine/run/panel_picture.h"
#include "engine/run/report_join.h"
#include "engine/run/run_buttons.h"
#include "engine/run/run_control.h"
#include "engine/searches/aux_design.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/aux_winding_block.h"
#include "engine/windings/checked_windings.h"
#include "engine/windings/main_winding.h"
#include "engine/windings/winding_limits.h"

namespace veltrano {
namespace {

// --- the enabling table ---

enum TypeMask : unsigned {
  kYY = 1u << static_cast<int>(MotorType::YY),
  kYC = 1u << static_cast<int>(MotorType::YC),
  kYU = 1u << static_cast<int>(MotorType::YU),
  kYL = 1u << static_cast<int>(MotorType::YL),
  kStartTypes = kYC | kYU,  // capacitor-start and resistance-start
  kRunTypes = kYY | kYL,    // capacitor-run and two-value capacitor
  kAllTypes = kStartTypes | kRunTypes,
};

struct ControlRule {
  ControlEvent event;
  const char* control;
  bool on;
  unsigned types;
};

using E = ControlEvent;
const ControlRule kControlRules[] = {
    {E::Created, WindingField("IdenticalWindings"), false, kStartTypes},
    {E::MainWindingFound, WindingControl("JoinSheet"), true, kAllTypes},
    {E::MainWindingFound, WindingControl("MainRunningFrame"), true, kStartTypes},
    {E::MainWindingMissing, WindingControl("JoinSheet"), false, kAllTypes},
    {E::MainWindingMissing, WindingControl("MainRunningFrame"), false, kAllTypes},
    {E::MainWindingBlock, WindingControl("MainMaximum"), true, kAllTypes},
    {E::AuxWindingBlock, WindingControl("JoinSheet"), true, kAllTypes},
    {E::AuxWindingBlock, WindingControl("Store"), true, kAllTypes},
    {E::AuxWindingBlock, WindingControl("Starting"), true, kAllTypes},
    {E::AuxWindingBlock, WindingControl("TwoWindingMaximum"), false, kAllTypes},
    {E::AuxWindingBlock, WindingControl("TwoWindingRunningFrame"), true, kRunTypes},
    {E::AuxWindingDesigned, WindingControl("JoinSheet"), true, kAllTypes},
    {E::AuxWindingDesigned, WindingControl("Store"), true, kAllTypes},
    {E::AuxWindingDesigned, WindingControl("Starting"), true, kAllTypes},
    {E::CapRunAuxDesigned, WindingControl("JoinSheet"), true, kAllTypes},
    {E::CapRunAuxDesigned, WindingControl("Store"), true, kAllTypes},
    {E::CapRunAuxDesigned, WindingControl("Starting"), true, kAllTypes},
    {E::CapRunAuxDesigned, WindingControl("TwoWindingRunningFrame"), true, kAllTypes},
    {E::CapRunAuxNotFound, WindingControl("JoinSheet"), false, kAllTypes},
    {E::CapRunAuxNotFound, WindingControl("Starting"), false, kAllTypes},
    {E::CapRunAuxNotFound, WindingControl("TwoWindingRunningFrame"), false, kAllTypes},
    {E::StartingButton, WindingControl("TwoWindingMaximum"), true, kAllTypes},
    {E::TwoWindingRatedReport, WindingControl("Starting"), false, kAllTypes},
    {E::TwoWindingRatedReport, WindingControl("TwoWindingMaximum"), false, kAllTypes},
    {E::StartMotorRatedReport, WindingControl("MainMaximum"), false, kAllTypes},
    {E::ReportButton, WindingControl("Starting"), false, kAllTypes},
    {E::ReportButton, WindingControl("TwoWindingRunningFrame"), false, kAllTypes},
    {E::ReportButton, WindingControl("MainRunningFrame"), false, kAllTypes},
    {E::AuxPageChosen, WindingControl("TwoWindingRunningFrame"), false, kStartTypes},
    {E::OptimisationStarted, WindingControl("Store"), false, kAllTypes},
    {E::OptimisationStarted, WindingControl("Back"), false, kAllTypes},
    {E::OptimisationStarted, WindingControl("JoinSheet"), false, kAllTypes},
    {E::OptimisationStarted, WindingControl("SavePicture"), false, kAllTypes},
    {E::OptimisationStarted, kMainFrame, false, kAllTypes},
    {E::OptimisationStarted, WindingControl("WindingTypeFrame"), false, kAllTypes},
    {E::OptimisationStarted, WindingControl("LimitsFrame"), false, kAllTypes},
    {E::OptimisationStarted, WindingControl("QuickDesign"), false, kAllTypes},
    {E::RunEnded, WindingControl("QuickDesign"), true, kAllTypes},
    {E::RunEnded, WindingControl("Store"), true, kAllTypes},
    {E::RunEnded, WindingControl("Back"), true, kAllTypes},
    {E::RunEnded, WindingControl("JoinSheet"), true, kAllTypes},
    {E::RunEnded, WindingControl("SavePicture"), true, kAllTypes},
    {E::RunEnded, kMainFrame, true, kAllTypes},
    {E::RunEnded, WindingControl("WindingTypeFrame"), true, kAllTypes},
    {E::RunEnded, WindingControl("LimitsFrame"), true, kAllTypes},
    // no figure of a failed circuit to compute further or to join: until a main design or check
    // forms a circuit (MainWindingFound), and an auxiliary winding is designed or checked
    {E::CircuitFailed, WindingControl("MainRunningFrame"), false, kAllTypes},
    {E::CircuitFailed, WindingControl("TwoWindingRunningFrame"), false, kAllTypes},
    {E::CircuitFailed, WindingControl("Starting"), false, kAllTypes},
    {E::CircuitFailed, WindingControl("JoinSheet"), false, kAllTypes},
};

// The wizard's motor type as a mask bit; 0 while the wizard's form does not exist.
unsigned MotorTypeBit(const DesignContext& ctx) {
  if (!ctx.input) return 0;
  int t = ctx.input->SelectedIndex(kGroupMotorType);
  return t < 0 ? 0 : 1u << t;
}

// --- coil counts ---

// A coil count above 10 becomes 10; the first `count` coil boxes are shown, the others emptied
// and hidden. The count is read as typed (1.5 shows one box).
void ShowCoilBoxes(WindingInput& w, const std::string& countBox, std::string (*box)(int)) {
  if (w.Number(countBox) > kMaxCoilsPerPole) w.SetText(countBox, std::to_string(kMaxCoilsPerPole));
  double count = w.Number(countBox);
  for (int i = 1; i <= kMaxCoilsPerPole; ++i) {
    if (count >= i) {
      w.SetShown(box(i), true);
    } else {
      w.SetText(box(i), "");
      w.SetShown(box(i), false);
    }
  }
}

void MainCoilCountChanged(WindingInput& w) {
  ShowCoilBoxes(w, WindingField("MainCoilsPerPole"), &WindingInput::MainCoilBox);
  if (w.Checked(WindingField("IdenticalWindings")))
    w.SetText(WindingField("AuxCoilsPerPole"), w.Text(WindingField("MainCoilsPerPole")));
}

// --- rated-point basis ---

void BasisSelected(DesignContext& ctx, WindingInput& w, RatedPointBasis basis) {
  std::string unit(kRatedPointUnits[static_cast<int>(basis)]);
  w.SetCaption(WindingControl("RatedValueUnit"), unit);
  w.SetUnit(WindingField("RatedPointValue"), unit);
  const RatingReadings r = ReadRatings(ctx);
  switch (basis) {
    case RatedPointBasis::OutputPower:
      w.SetText(WindingField("RatedPointValue"), EnsureDesignInput(ctx).Text(WizardField("P2n")));
      break;
    case RatedPointBasis::InputPower:  // input power = output / efficiency
      WriteBoxNumber(w, WindingField("RatedPointValue"),
                     [&] { return Int(Div(r.P2n, r.Eta) * 100 + 0.5); });
      break;
    case RatedPointBasis::InputCurrent:  // current = input power / (U cos phi), to 0.1 A
      WriteBoxNumber(w, WindingField("RatedPointValue"), [&] {
        return Int(Div(Div(Div(r.P2n, r.Eta) * 1000, r.U), r.CosPhi) + 0.5) / 10;
      });
      break;
    case RatedPointBasis::Speed:  // 112 f / p: the synchronous speed less about 7 %
      WriteBoxNumber(w, WindingField("RatedPointValue"), [&] { return Int(Div(112 * r.f, r.p)); });
      break;
  }
}

// --- winding type ---

void SelectWindingTypeCopies(WindingInput& w, WindingType type) {
  w.Select(MainCopyOf(type));
  w.Select(AuxCopyOf(type));
}

// Proposes Int(S1/p/4 + 1) main coils per pole while none is given.
void ProposeMainCoils(WindingInput& w, const RatingReadings& r) {
  if (w.Number(WindingField("MainCoilsPerPole")) <= 0.9)
    WriteBoxNumber(w, WindingField("MainCoilsPerPole"),
                   [&] { return Int(Div(Div(r.S1, r.p), 4) + 1); });
}

void SineTypeSelected(DesignContext& ctx, WindingInput& w, WindingType type) {
  SelectWindingTypeCopies(w, type);
  ProposeMainCoils(w, ReadRatings(ctx));
  w.SetText(WindingField("AuxCoilsPerPole"), w.Text(WindingField("MainCoilsPerPole")));
  ShowSlotFillHint(ctx);
}

// Single layer, equal turns: main and auxiliary coils share the S1/p/2 slots of a pole pair
// half; an auxiliary share below one coil takes one coil from the main winding.
void SingleLayerSelected(DesignContext& ctx, WindingInput& w) {
  const RatingReadings r = ReadRatings(ctx);
  ProposeMainCoils(w, r);
  SelectWindingTypeCopies(w, WindingType::SingleLayerEqualTurns);
  bool split = WriteBoxNumber(w, WindingField("AuxCoilsPerPole"), [&] {
    return Div(r.S1, r.p) / 2 - w.Number(WindingField("MainCoilsPerPole"));
  });
  if (split) {
    if (w.Number(WindingField("AuxCoilsPerPole")) <= 0.9) {
      WriteBoxNumber(w, WindingField("MainCoilsPerPole"),
                     [&] { return w.Number(WindingField("MainCoilsPerPole")) - 1; });
      w.SetText(WindingField("AuxCoilsPerPole"), "1");
    } else if (w.Text(WindingField("MainCoilsPerPole")) !=
               w.Text(WindingField("AuxCoilsPerPole"))) {
      w.SetChecked(WindingField("IdenticalWindings"), false);
    }
  }
  ShowSlotFillHint(ctx);
}

// Identical windings need the same coil count in both windings: sine class B, or single layer
// when S1/p/4 coils per pole fill the slots exactly.
void IdenticalWindingsChanged(DesignContext& ctx, WindingInput& w) {
  if (!w.Checked(WindingField("IdenticalWindings"))) return;
  if (w.Checked(OptionOf(WindingType::SingleLayerEqualTurns))) {
    const RatingReadings r = ReadRatings(ctx);
    double perPole = 0;
    bool whole =
        Step(perPole, [&] { return Div(Div(r.S1, r.p), 4); }) && perPole == std::floor(perPole);
    if (whole)
      WriteBoxNumber(w, WindingField("MainCoilsPerPole"), [&] { return perPole; });
    else
      w.Select(OptionOf(WindingType::SineB));
  }
  if (w.Checked(OptionOf(WindingType::SineA)) || w.Checked(OptionOf(WindingType::SineB)))
    w.Select(OptionOf(WindingType::SineB));
  w.SetText(WindingField("AuxCoilsPerPole"), w.Text(WindingField("MainCoilsPerPole")));
}

// --- the windings of the boxes ---

// The main winding's figures in the design state are not those of the winding the main page's
// boxes hold: there is a main winding with its magnetic circuit, but no check noted it (an
// optimisation step or a search formed the figures) or the boxes hold another one (an
// optimisation put its result there, the designer typed over them).
bool MainWindingChanged(const DesignContext& ctx) {
  return ctx.state.Nm > 0 && !CircuitMissing(ctx) && ctx.winding &&
         !MainFiguresOfTheBoxes(ctx, *ctx.winding);
}
// The same for the auxiliary winding and the auxiliary page's boxes, once a main winding exists.
bool AuxWindingChanged(const DesignContext& ctx) {
  return ctx.state.Nm > 0 && !CircuitMissing(ctx) && ctx.winding &&
         !AuxFiguresOfTheBoxes(ctx, *ctx.winding);
}

void MainCheckClicked(DesignContext& ctx, RefusalTold told = RefusalTold::OnTheMainPage);
void AuxCheckClicked(DesignContext& ctx);

// The main winding of the boxes checked again, as the main page's check button checks it: out of
// the fast mode of the magnetic circuit that an optimisation leaves set (choosing the main page
// leaves it too), so that its figures are those a check on the main page gives.
void RecheckMainWinding(DesignContext& ctx, RefusalTold told) {
  ClearOptimising(ctx);
  MainCheckClicked(ctx, told);
}

// What a step works on.
enum class Windings { Main, MainAndAux };

// Before a step that works on the windings (the auxiliary page's design and check, the starting,
// the points and the curves of either page): every winding it needs whose boxes no longer hold
// the winding the design state's figures are of is checked from its boxes first, as its page's
// check button checks it (its block printed, the blocks of the winding before dropped), the main
// winding first, since the auxiliary one is weighed against it. A winding its check refuses (the
// message told, the focus in its box), a magnetic circuit that fails or a stop ends the step
// there. True when the step can go on, on the windings of the boxes.
bool CheckChangedWindings(DesignContext& ctx, Windings needed) {
  const auto ended = [&ctx] { return ctx.calcRun.stopMet || RunEndedAtCircuitFailure(ctx); };
  if (MainWindingChanged(ctx)) {
    RecheckMainWinding(ctx, RefusalTold::Everywhere);
    if (ended() || !ctx.winding || !MainFiguresOfTheBoxes(ctx, *ctx.winding)) return false;
  }
  if (needed == Windings::MainAndAux && AuxWindingChanged(ctx)) {
    AuxCheckClicked(ctx);
    if (ended() || !ctx.winding || !AuxFiguresOfTheBoxes(ctx, *ctx.winding)) return false;
  }
  return true;
}

// --- pages ---

void PageChosen(DesignContext& ctx, WindingInput* w) {
  switch (w->CurrentPage()) {
    case WindingInput::kPageMain:
      ClearOptimising(ctx);
      break;
    case WindingInput::kPageAux:
      ctx.auxPanel.Clear();
      SwitchControls(ctx, ControlEvent::AuxPageChosen);
      // Not again after a check whose magnetic circuit failed: it would only fail again, with
      // its warning at every change of page.
      if (ctx.state.Nm <= 0 && !CircuitMissing(ctx)) {
        const CalcOutcome checked = CheckMainWinding(ctx);
        // the check yields to the event loop, where the window may have been discarded; a check
        // that met a stop or a failed circuit ends the page's rule there
        if (ctx.winding.get() != w || checked != CalcOutcome::Done) return;
      } else if (MainWindingChanged(ctx)) {
        // The boxes hold another main winding than the one the design state's figures are of
        // (an optimisation's result, the designer's typing): the page works on the boxes'
        // winding, checked as the main page's check button checks it, silently as above.
        RecheckMainWinding(ctx, RefusalTold::OnTheMainPage);
        if (ctx.winding.get() != w || RunEndedAtCircuitFailure(ctx)) return;
      }
      if (w->Checked(WindingField("IdenticalWindings"))) {
        for (int i = 1; i <= kMaxCoilsPerPole; ++i)
          w->SetText(WindingInput::AuxCoilBox(i), w->Text(WindingInput::MainCoilBox(i)));
        w->SetText(WindingField("Da"), w->Text(WindingField("Dm")));
      }
      break;
    default:
      break;
  }
}

// --- buttons ---

constexpr const char* kNoMainWindingMessage = "还没有主绕组（主绕组校算没有通过），请先设计或校算主绕组";

void DeleteFiles(DesignContext& ctx, std::initializer_list<const char*> names) {
  for (const char* n : names) ctx.sheet.Delete(n);
}

// Start-type motors: the performance on the main winding alone (the main page's maximum,
// no-load and rated points) goes to a fresh danxing.tmp, which closes the main winding's block.
void StartMainOnlyPerformanceBlock(DesignContext& ctx) {
  if (ctx.input && IsStartType(ctx.input->motorType())) ctx.sheet.StartBlock(kDanxingChannel);
}

// The design opens the start-type block as the check does: without it the main page's
// performance blocks after a design would go to a closed channel and be lost. Its checks and the
// designer's flux density come first: Cancel or Esc at that question ends the click with
// everything as it was before it (no block deleted, the panel and the buttons unchanged).
void MainDesignClicked(DesignContext& ctx) {
  const MainDesignStart start = StartMainDesign(ctx);
  if (start.cancelled) return;
  DeleteFiles(ctx, {kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile});
  const CalcOutcome outcome = start.go ? DesignMainWinding(ctx, start) : CalcOutcome::Done;
  if (outcome == CalcOutcome::CircuitFailed || ctx.state.Nm <= 0) {
    SwitchControls(ctx, E::MainWindingMissing);
  } else {
    SwitchControls(ctx, E::MainWindingFound);
    StartMainOnlyPerformanceBlock(ctx);
  }
}

// A check whose magnetic circuit failed is one that finds no winding (the check has removed the
// blocks of the winding before). `told`: a refused winding is told off the main page too.
void MainCheckClicked(DesignContext& ctx, RefusalTold told) {
  DeleteFiles(ctx, {kZhuFile, kFuFile, kCurvePictureFile});
  if (CheckMainWinding(ctx, told) == CalcOutcome::CircuitFailed || ctx.state.Nm <= 0) {
    DeleteFiles(ctx, {kFuFile, kDanxingFile});
    SwitchControls(ctx, E::MainWindingMissing);
  } else {
    SwitchControls(ctx, E::MainWindingFound);
    StartMainOnlyPerformanceBlock(ctx);
    DeleteFiles(ctx, {kFuFile});
  }
}

void AuxDesignClicked(DesignContext& ctx) {
  DeleteFiles(ctx, {kFuFile, kCurvePictureFile});
  switch (EnsureDesignInput(ctx).motorType()) {
    case MotorType::YY:
    case MotorType::YL:
      DesignAuxWindingCapRun(ctx);
      break;
    case MotorType::YU:
      DesignAuxWindingResistanceStart(ctx);
      break;
    case MotorType::YC:
      DesignAuxWindingCapStart(ctx);
      break;
  }
}

void AuxCheckClicked(DesignContext& ctx) {
  DeleteFiles(ctx, {kFuFile, kCurvePictureFile});
  // The block's copper and costs take the main winding's copper from its magnetic circuit.
  if (CircuitMissing(ctx)) return;
  // The block reads the loss, the prices (its costs) and the permitted fill (the slot room), and
  // the wire is the one typed.
  if (const auto r = RefusedWindingValue(EnsureWindingInput(ctx), ctx.state,
                                         kLossesPricesLimits | kPermittedSlotFill | kAuxWire)) {
    ShowWindingRefusal(ctx, *r, "错误");
    return;
  }
  // The check weighs the auxiliary winding against the main one (turns ratio, shared slots):
  // without a main winding (its check refused it, silently when this page opened) it would
  // print figures of no motor.
  if (ctx.state.Nm <= 0) {
    ShowWindingRefusal(ctx, {kNoMainWindingMessage, "", WindingInput::kPageMain}, "错误");
    return;
  }
  // A refused winding prints no block: the check ended before its resistance and copper (or,
  // for a refused capacitor, the branch is not the window's).
  if (CheckAuxWinding(ctx) != AuxCheckEnd::Done) return;
  PrintAuxWindingResults(ctx);
}

// "上一步(&B)": the window goes with all its fields; the wizard comes back and the main
// winding counts as not designed. The form is released last: this runs inside its own hook.
void BackClicked(DesignContext& ctx) {
  ctx.host.HideWindow(WindowId::You);
  ctx.host.ShowWindow(WindowId::InData);
  ctx.state.Nm = 0;
  ctx.checked = {};  // the boxes go with the window
  DiscardWindingInput(ctx);
}

}  // namespace

void SwitchControls(DesignContext& ctx, ControlEvent event) {
  unsigned type = MotorTypeBit(ctx);
  for (const ControlRule& r : kControlRules) {
    if (r.event != event) continue;
    if (r.types != kAllTypes && (r.types & type) == 0) continue;
    if (std::string_view(r.control) == kMainFrame)
      ctx.host.EnableFrame(r.on);
    else if (ctx.winding)
      ctx.winding->SetEnabled(r.control, r.on);
  }
}

void InstallWindingBehaviours(DesignContext& ctx, WindingInput& form) {
  DesignContext* c = &ctx;
  WindingInput* w = &form;

  // boxes
  for (const char* box : {WindingField("Dm"), WindingField("MaxSlotFill")})
    w->OnChange(box, [c] { ShowSlotFillHint(*c); });
  for (const char* box : {WindingField("C1"), WindingField("MaxJ"), WindingField("MaxUc")})
    w->OnChange(box, [c] { SizeAuxWire(*c); });
  w->OnChange(WindingField("MainCoilsPerPole"), [w] { MainCoilCountChanged(*w); });
  w->OnChange(WindingField("AuxCoilsPerPole"), [w] {
    ShowCoilBoxes(*w, WindingField("AuxCoilsPerPole"), &WindingInput::AuxCoilBox);
  });

  // options and the check box
  for (int i = 0; i < static_cast<int>(kRatedPointBases.size()); ++i) {
    auto basis = static_cast<RatedPointBasis>(i);
    w->OnChange(OptionOf(basis), [c, w, basis] { BasisSelected(*c, *w, basis); });
  }
  for (WindingType sine : {WindingType::SineA, WindingType::SineB})
    w->OnChange(OptionOf(sine), [c, w, sine] { SineTypeSelected(*c, *w, sine); });
  w->OnChange(OptionOf(WindingType::SingleLayerEqualTurns),
              [c, w] { SingleLayerSelected(*c, *w); });
  w->OnChange(WindingField("IdenticalWindings"), [c, w] { IdenticalWindingsChanged(*c, *w); });

  w->OnPageChange([c, w] { PageChosen(*c, w); });

  // buttons, page 0
  w->OnChange(WindingControl("QuickDesign"), [c] { QuickDesignClicked(*c); });
  w->OnChange(WindingControl("Optimise"), [c] { OptimisationClicked(*c); });
  // page 1. The steps after the checks work on the windings of the boxes: a winding changed
  // since the figures were formed is checked first (CheckChangedWindings).
  const auto onMain = [c](void (*step)(DesignContext&)) {
    return [c, step] {
      if (CheckChangedWindings(*c, Windings::Main)) step(*c);
    };
  };
  const auto onBoth = [c](void (*step)(DesignContext&)) {
    return [c, step] {
      if (CheckChangedWindings(*c, Windings::MainAndAux)) step(*c);
    };
  };
  w->OnChange(WindingControl("DesignMain"), [c] { MainDesignClicked(*c); });
  w->OnChange(WindingControl("CheckMain"), [c] { MainCheckClicked(*c); });
  w->OnChange(WindingControl("MainMaximum"), onMain(CalcMainMaximumPoints));
  // The point searches report how they ended to the calculations that chain them; a button is
  // the top of its run, which their RunProgress has ended already.
  w->OnChange(WindingControl("MainNoLoad"),
              onMain([](DesignContext& x) { static_cast<void>(CalcMainNoLoadPoint(x)); }));
  w->OnChange(WindingControl("MainRated"), onMain(CalcMainRatedPoint));
  w->OnChange(WindingControl("MainCurves"), onMain([](DesignContext& x) {
                x.sheet.Delete(kCurvePictureFile);
                DrawMainPerformanceCurves(x);
              }));
  w->OnChange(WindingControl("ClearMainPanel"), [c] { c->mainPanel.ClearAll(); });
  // page 2
  w->OnChange(WindingControl("DesignAux"), onMain(AuxDesignClicked));
  w->OnChange(WindingControl("CheckAux"), onMain(AuxCheckClicked));
  w->OnChange(WindingControl("TwoWindingMaximum"), onBoth(CalcTwoWindingMaximumPoints));
  w->OnChange(WindingControl("TwoWindingNoLoad"),
              onBoth([](DesignContext& x) { static_cast<void>(CalcTwoWindingNoLoadPoint(x)); }));
  w->OnChange(WindingControl("TwoWindingRated"), onBoth(CalcTwoWindingRatedPoint));
  w->OnChange(WindingControl("TwoWindingCurves"), onBoth(DrawTwoWindingPerformanceCurves));
  w->OnChange(WindingControl("Starting"), onBoth([](DesignContext& x) {
                CalcStartingPerformance(x);
                SwitchControls(x, E::StartingButton);
              }));
  w->OnChange(WindingControl("ClearAuxPanel"), [c] { c->auxPanel.ClearAll(); });
  // below the pages
  w->OnChange(WindingControl("Store"), [c] { StoreDesign(*c); });
  w->OnChange(WindingControl("Back"), [c] { BackClicked(*c); });
  w->OnChange(WindingControl("JoinSheet"), [c] { JoinSheetIntoReport(*c); });
  w->OnChange(WindingControl("SavePicture"), [c] { SaveResultPanelPicture(*c); });
}

}  // namespace veltrano
