#include "engine/searches/aux_design_steps.h"

#include <string>

#include "engine/forms/forms.h"
#include "engine/searches/candidate_failures.h"
#include "engine/windings/aux_winding.h"
#include "engine/windings/aux_winding_block.h"
#include "engine/windings/coil_layout.h"
#include "engine/windings/winding_limits.h"
#include "model/checked.h"
#include "model/numbers.h"

namespace veltrano::aux_design {

void Refuse(DesignContext& ctx, const char* message, const char* box, const char* title,
            MsgIcon icon) {
  ctx.host.Message(message, title, icon, MsgButtons::Ok);
  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  ctx.host.ShowPage(WindowId::You, WindingInput::kPageAuto, box, false);
}

bool PassWindingLimits(DesignContext& ctx) {
  const auto r = RefusedWindingValue(EnsureWindingInput(ctx), ctx.state,
                                     kLossesPricesLimits | kPermittedSlotFill | kCoilCounts);
  if (r) ShowWindingRefusal(ctx, *r, "错误");
  return !r;
}

bool PassWindingTexts(DesignContext& ctx) {
  const auto r = RefusedWindingText(EnsureWindingInput(ctx), 0);
  if (r) ShowWindingRefusal(ctx, *r, "错误");
  return !r;
}

std::optional<Integer> ReadAuxCoilCount(DesignContext& ctx, const WindingInput& w) {
  const std::optional<Integer> coils = w.IntegerValue(WindingField("AuxCoilsPerPole"));
  if (coils) ctx.state.AuxCoilsPerPole = *coils;
  return coils;
}

std::optional<Integer> MainCoilCount(const DesignState& s, const WindingInput& w) {
  if (s.MainCoilsPerPole > 0) return s.MainCoilsPerPole;
  const std::optional<Integer> typed = w.IntegerValue(WindingField("MainCoilsPerPole"));
  if (typed && *typed > 0) return typed;
  return std::nullopt;
}

void PrintLines(ResultPanel& panel, Lines lines) {
  for (const char* line : lines) {
    if (*line)
      panel.Print({line});
    else
      panel.Print({});
  }
}

void WriteAdviceBlock(DesignContext& ctx, Lines lines, Lines more, int circuitFailures) {
  ctx.sheet.StartBlock(kFuChannel);
  for (const Lines part : {lines, more}) {
    for (const char* line : part) {
      if (*line)
        ctx.sheet.Print(kFuChannel, {line});
      else
        ctx.sheet.Print(kFuChannel, {});
    }
  }
  PrintCircuitFailures(
      [&ctx](std::initializer_list<PrintItem> items) { ctx.sheet.Print(kFuChannel, items); },
      circuitFailures);
  ctx.sheet.CloseAll();
}

const char* NextToggledMarker(DesignState& s) {
  s.ProgressToggle = !s.ProgressToggle;
  return s.ProgressToggle ? kArrowMarker : kChevronMarker;
}

bool RunResultPath(DesignContext& ctx, const ResultPath& path, Single bestA, Single bestDa) {
  DesignState& s = ctx.state;
  WindingInput& w = EnsureWindingInput(ctx);
  // The boxes as the search found them: a winding its check refuses does not stay in them.
  const WindingBoxTexts before(w);

  s.a = bestA;
  Single wire = 0.0f;
  if (!Fits(wire, Int(double(bestDa) * 100.0 + 0.5) / 100.0)) wire = bestDa;
  s.Da = path.roundedWire ? wire : bestDa;
  w.SetText(WindingField("Da"), PlainText(wire));

  FormAuxDistribution(s, s.FracCoil, path.layout, s.AuxCoilsPerPole);

  double coilFactor = 0.0;
  const bool factored = CoilCountFactor(s.AuxCoilsPerPole, path.mainCoils, coilFactor);
  s.Na = 0;
  const int positions = PositionCount(s.Ymax);
  for (int k = 0; k < positions; ++k) {
    const int i = k + 1;
    const Single y = PositionY(s.Ymax, k);
    Single& coil = CoilAt(s.NaCoil, PositionIndex(y));
    if (factored)
      AuxCoilTurns(CoilValue(s.FracCoil, PositionIndex(y)), s.Nm, s.a, path.turnsFactor,
                   coilFactor, coil);
    if (i <= kMaxCoilsPerPole) w.SetText(WindingInput::AuxCoilBox(i), PlainText(coil));
    Fits(s.Na, CInt(double(s.Na) + coil));
    if (s.Na == 0) return true;
  }

  // A winding the check refuses (on the winding pages: one that overfills its slots) or a stop
  // in its capacitor model ends the path: no block of it, and the boxes as they were.
  if (CheckAuxWinding(ctx) != AuxCheckEnd::Done) {
    before.PutBack(ctx.winding.get());
    return false;
  }
  PrintAuxWindingResults(ctx);
  if (s.Na >= 1) SwitchControls(ctx, path.designed);
  return true;
}

}  // namespace veltrano::aux_design
