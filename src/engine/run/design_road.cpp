#include "engine/run/design_road.h"

#include <algorithm>

#include "engine/forms/forms.h"
#include "engine/forms/wizard_form.h"
#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "engine/performance/rated_point.h"
#include "engine/windings/main_winding.h"

namespace veltrano {

bool Gives(const DesignFile& file, std::string_view field) {
  return std::any_of(file.windingInput.begin(), file.windingInput.end(),
                     [&](const DesignFileField& f) { return f.name == field && !f.text.empty(); });
}

DesignFile WithoutAuxWinding(DesignFile file) {
  std::erase_if(file.windingInput, [](const DesignFileField& f) {
    return f.name == "Da" || f.name == "AuxCoilTurns";
  });
  return file;
}

void RoadMainWinding(DesignContext& ctx, const DesignFile& file) {
  if (Gives(file, "Dm") && Gives(file, "MainCoilTurns")) {
    EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageMain);
    EnsureWindingInput(ctx).Click(WindingControl("CheckMain"));
    EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  } else {
    // a design whose magnetic circuit failed, or that met a stop, has ended its run: the check
    // would fail again, or compute after the stop
    if (DesignMainWinding(ctx) != CalcOutcome::Done) return;
    EnsureWindingInput(ctx).Click(WindingControl("CheckMain"));
  }
}

CalcOutcome RoadMainOnlyPoints(DesignContext& ctx) {
  CalcMainMaximumPoints(ctx);
  if (const CalcOutcome o = CalcMainNoLoadPoint(ctx); o != CalcOutcome::Done) return o;
  CalcMainRatedPoint(ctx);
  return CalcOutcome::Done;
}

CalcOutcome RoadTwoWindingPoints(DesignContext& ctx) {
  CalcTwoWindingMaximumPoints(ctx);
  if (const CalcOutcome o = CalcTwoWindingNoLoadPoint(ctx); o != CalcOutcome::Done) return o;
  CalcTwoWindingRatedPoint(ctx);
  return CalcOutcome::Done;
}

AuxDesignChoice RoadAuxDesign(DesignContext& ctx) {
  switch (EnsureDesignInput(ctx).motorType()) {
    case MotorType::YC:
      return DesignAuxWindingCapStart(ctx);
    case MotorType::YU:
      return DesignAuxWindingResistanceStart(ctx);
    case MotorType::YY:
    case MotorType::YL:
      break;
  }
  return DesignAuxWindingCapRun(ctx);
}

CalcOutcome RoadCheckedAuxWinding(DesignContext& ctx, const DesignFile& file) {
  const bool capacitorRun = IsCapacitorRun(EnsureDesignInput(ctx).motorType());
  const bool auxGiven = Gives(file, "Da") && Gives(file, "AuxCoilTurns");
  if (!capacitorRun || !auxGiven) {
    if (const CalcOutcome o = RoadMainOnlyPoints(ctx); o != CalcOutcome::Done) return o;
  }
  if (!auxGiven) return CalcOutcome::Done;
  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAux);
  EnsureWindingInput(ctx).Click(WindingControl("CheckAux"));
  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  return capacitorRun ? RoadTwoWindingPoints(ctx) : CalcOutcome::Done;
}

DesignRoadResult RunSettledQuickDesign(DesignContext& ctx, const DesignFile& file) {
  DesignRoadResult result;
  result.errors = ApplyDesignInput(file, EnsureDesignInput(ctx));
  EnsureDesignInput(ctx).Click(WizardControl("Next"));  // as the window presses it
  if (!ctx.winding) return result;
  result.accepted = true;
  std::vector<std::string> more = ApplyWindingInput(file, EnsureWindingInput(ctx));
  result.errors.insert(result.errors.end(), more.begin(), more.end());
  for (int i = 0; i < kSettlingQuickDesigns; ++i) {
    EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
    EnsureWindingInput(ctx).Click(WindingControl("QuickDesign"));
  }
  return result;
}

}  // namespace veltrano
