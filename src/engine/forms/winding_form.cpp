#include "engine/forms/winding_form.h"

#include <cmath>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/run/run_control.h"
#include "engine/forms/winding_actions.h"
#include "engine/forms/winding_defaults.h"
#include "engine/input/rating_readings.h"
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
    {E::MainWindingFound, "Cmdok", true, kAllTypes},
    {E::MainWindingFound, "FraXingnen", true, kStartTypes},
    {E::MainWindingMissing, "Cmdok", false, kAllTypes},
    {E::MainWindingMissing, "FraXingnen", false, kAllTypes},
    {E::MainWindingBlock, "Command2", true, kAllTypes},
    {E::AuxWindingBlock, "Cmdok", true, kAllTypes},
    {E::AuxWindingBlock, "CmdShuJu", true, kAllTypes},
    {E::AuxWindingBlock, "Command7", true, kAllTypes},
    {E::AuxWindingBlock, "Command9", false, kAllTypes},
    {E::AuxWindingBlock, "Frame6", true, kRunTypes},
    {E::AuxWindingDesigned, "Cmdok", true, kAllTypes},
    {E::AuxWindingDesigned, "CmdShuJu", true, kAllTypes},
    {E::AuxWindingDesigned, "Command7", true, kAllTypes},
    {E::CapRunAuxDesigned, "Cmdok", true, kAllTypes},
    {E::CapRunAuxDesigned, "CmdShuJu", true, kAllTypes},
    {E::CapRunAuxDesigned, "Command7", true, kAllTypes},
    {E::CapRunAuxDesigned, "Frame6", true, kAllTypes},
    {E::CapRunAuxNotFound, "Cmdok", false, kAllTypes},
    {E::CapRunAuxNotFound, "Command7", false, kAllTypes},
    {E::CapRunAuxNotFound, "Frame6", false, kAllTypes},
    {E::StartingButton, "Command9", true, kAllTypes},
    {E::TwoWindingRatedReport, "Command7", false, kAllTypes},
    {E::TwoWindingRatedReport, "Command9", false, kAllTypes},
    {E::StartMotorRatedReport, "Command2", false, kAllTypes},
    {E::ReportButton, "Command7", false, kAllTypes},
    {E::ReportButton, "Frame6", false, kAllTypes},
    {E::ReportButton, "FraXingnen", false, kAllTypes},
    {E::AuxPageChosen, "Frame6", false, kStartTypes},
    {E::OptimisationStarted, "CmdShuJu", false, kAllTypes},
    {E::OptimisationStarted, "CmdBack", false, kAllTypes},
    {E::OptimisationStarted, "Cmdok", false, kAllTypes},
    {E::OptimisationStarted, "Cmdend", false, kAllTypes},
    {E::OptimisationStarted, kMainFrame, false, kAllTypes},
    {E::OptimisationStarted, "Fra2", false, kAllTypes},
    {E::OptimisationStarted, "Fra4", false, kAllTypes},
    {E::OptimisationStarted, "Command12", false, kAllTypes},
    {E::RunEnded, "Command12", true, kAllTypes},
    {E::RunEnded, "CmdShuJu", true, kAllTypes},
    {E::RunEnded, "CmdBack", true, kAllTypes},
    {E::RunEnded, "Cmdok", true, kAllTypes},
    {E::RunEnded, "Cmdend", true, kAllTypes},
    {E::RunEnded, kMainFrame, true, kAllTypes},
    {E::RunEnded, "Fra2", true, kAllTypes},
    {E::RunEnded, "Fra4", true, kAllTypes},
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
  w.SetCaption("Label15", unit);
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
  int i = static_cast<int>(type);
  w.Select(std::string(kMainWindingTypeCopies[i].option));
  w.Select(std::string(kAuxWindingTypeCopies[i].option));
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
  RunShowSlotFillHint(ctx);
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
  RunShowSlotFillHint(ctx);
}

// Identical windings need the same coil count in both windings: sine class B, or single layer
// when S1/p/4 coils per pole fill the slots exactly.
void IdenticalWindingsChanged(DesignContext& ctx, WindingInput& w) {
  if (!w.Checked(WindingField("IdenticalWindings"))) return;
  if (w.Checked("OptFZ")) {
    const RatingReadings r = ReadRatings(ctx);
    double perPole = 0;
    bool whole =
        Step(perPole, [&] { return Div(Div(r.S1, r.p), 4); }) && perPole == std::floor(perPole);
    if (whole)
      WriteBoxNumber(w, WindingField("MainCoilsPerPole"), [&] { return perPole; });
    else
      w.Select("OptBL");
  }
  if (w.Checked("OptAL") || w.Checked("OptBL")) w.Select("OptBL");
  w.SetText(WindingField("AuxCoilsPerPole"), w.Text(WindingField("MainCoilsPerPole")));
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
      if (ctx.state.Nm <= 0) {
        RunCheckMainWinding(ctx);
        // the check yields to the event loop, where the window may have been discarded
        if (ctx.winding.get() != w) return;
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

void DeleteFiles(DesignContext& ctx, std::initializer_list<const char*> names) {
  for (const char* n : names) ctx.sheet.Delete(n);
}

// Start-type motors: the performance on the main winding alone (the main page's maximum,
// no-load and rated points) goes to a fresh danxing.tmp, which closes the main winding's block.
void StartMainOnlyPerformanceBlock(DesignContext& ctx) {
  if (ctx.input && IsStartType(ctx.input->motorType())) ctx.sheet.StartBlock(kDanxingChannel);
}

// The design opens the start-type block as the check does: without it the main page's
// performance blocks after a design would go to a closed channel and be lost.
void MainDesignClicked(DesignContext& ctx) {
  DeleteFiles(ctx, {kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile});
  RunDesignMainWinding(ctx);
  if (ctx.state.Nm <= 0) {
    SwitchControls(ctx, E::MainWindingMissing);
  } else {
    SwitchControls(ctx, E::MainWindingFound);
    StartMainOnlyPerformanceBlock(ctx);
  }
}

void MainCheckClicked(DesignContext& ctx) {
  DeleteFiles(ctx, {kZhuFile, kFuFile, kCurvePictureFile});
  RunCheckMainWinding(ctx);
  if (ctx.state.Nm <= 0) {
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
      RunDesignAuxWindingCapRun(ctx);
      break;
    case MotorType::YU:
      RunDesignAuxWindingResistanceStart(ctx);
      break;
    case MotorType::YC:
      RunDesignAuxWindingCapStart(ctx);
      break;
  }
}

void AuxCheckClicked(DesignContext& ctx) {
  DeleteFiles(ctx, {kFuFile, kCurvePictureFile});
  // The block reads the loss, the prices (its costs) and the permitted fill (the slot room), and
  // the wire is the one typed.
  if (const auto r = RefusedWindingValue(EnsureWindingInput(ctx), ctx.state,
                                         kLossesPricesLimits | kPermittedSlotFill | kAuxWire)) {
    ShowWindingRefusal(ctx, *r, "错误");
    return;
  }
  RunCheckAuxWinding(ctx);
  RunPrintAuxWindingResults(ctx);
}

// "上一步(&B)": the window goes with all its fields; the wizard comes back and the main
// winding counts as not designed. The form is released last: this runs inside its own hook.
void BackClicked(DesignContext& ctx) {
  ctx.host.HideWindow(WindowId::You);
  ctx.host.ShowWindow(WindowId::InData);
  ctx.state.Nm = 0;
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
    w->OnChange(box, [c] { RunShowSlotFillHint(*c); });
  for (const char* box : {WindingField("C1"), WindingField("MaxJ"), WindingField("MaxUc")})
    w->OnChange(box, [c] { SizeAuxWire(*c); });
  w->OnChange(WindingField("MainCoilsPerPole"), [w] { MainCoilCountChanged(*w); });
  w->OnChange(WindingField("AuxCoilsPerPole"), [w] {
    ShowCoilBoxes(*w, WindingField("AuxCoilsPerPole"), &WindingInput::AuxCoilBox);
  });

  // options and the check box
  for (int i = 0; i < static_cast<int>(kRatedPointBases.size()); ++i) {
    auto basis = static_cast<RatedPointBasis>(i);
    w->OnChange(std::string(kRatedPointBases[i].option),
                [c, w, basis] { BasisSelected(*c, *w, basis); });
  }
  w->OnChange("OptAL", [c, w] { SineTypeSelected(*c, *w, WindingType::SineA); });
  w->OnChange("OptBL", [c, w] { SineTypeSelected(*c, *w, WindingType::SineB); });
  w->OnChange("OptFZ", [c, w] { SingleLayerSelected(*c, *w); });
  w->OnChange(WindingField("IdenticalWindings"), [c, w] { IdenticalWindingsChanged(*c, *w); });

  w->OnPageChange([c, w] { PageChosen(*c, w); });

  // buttons, page 0
  w->OnChange("Command12", [c] { RunQuickDesignButton(*c); });
  w->OnChange("CmdST", [c] { RunOptimisationButton(*c); });
  // page 1
  w->OnChange("CmdZhuSJ", [c] { MainDesignClicked(*c); });
  w->OnChange("CmdZhuXS", [c] { MainCheckClicked(*c); });
  w->OnChange("Command2", [c] { RunCalcMainMaximumPoints(*c); });
  w->OnChange("Command1", [c] { RunCalcMainNoLoadPoint(*c); });
  w->OnChange("Command3", [c] { RunCalcMainRatedPoint(*c); });
  w->OnChange("Command4", [c] {
    c->sheet.Delete(kCurvePictureFile);
    RunDrawMainPerformanceCurves(*c);
  });
  w->OnChange("Command5", [c] { c->mainPanel.ClearAll(); });
  // page 2
  w->OnChange("CmdFuSJ", [c] { AuxDesignClicked(*c); });
  w->OnChange("CmdFuXS", [c] { AuxCheckClicked(*c); });
  w->OnChange("Command9", [c] { RunCalcTwoWindingMaximumPoints(*c); });
  w->OnChange("Command8", [c] { RunCalcTwoWindingNoLoadPoint(*c); });
  w->OnChange("Command10", [c] { RunCalcTwoWindingRatedPoint(*c); });
  w->OnChange("Command11", [c] { RunDrawTwoWindingPerformanceCurves(*c); });
  w->OnChange("Command7", [c] {
    RunCalcStartingPerformance(*c);
    SwitchControls(*c, E::StartingButton);
  });
  w->OnChange("Command6", [c] { c->auxPanel.ClearAll(); });
  // below the pages
  w->OnChange("CmdShuJu", [c] { RunStoreDesignButton(*c); });
  w->OnChange("CmdBack", [c] { BackClicked(*c); });
  w->OnChange("Cmdok", [c] { RunReportButton(*c); });
  w->OnChange("Cmdend", [c] { RunSavePanelPictureButton(*c); });
}

}  // namespace veltrano
