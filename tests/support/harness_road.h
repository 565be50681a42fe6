// The roads of the end-to-end harness (design-run) and of the fuzz harness (design-fuzz): what
// runs once the input intake has accepted a design file's [DesignInput], chosen by the options
// of the command line.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/forms/wizard_form.h"
#include "engine/input/design_file.h"
#include "engine/performance/locked_rotor.h"
#include "engine/performance/performance_curves.h"
#include "engine/performance/starting.h"
#include "engine/run/design_road.h"
#include "model/context.h"

namespace veltrano::test {

// A step a designer takes after the road, in the winding window as the road left it: the main
// page chosen and its check button ("校算(&T)") clicked; the auxiliary page chosen and its check
// button clicked; the auxiliary page chosen and its starting button ("起动(&Q)") clicked, every
// question answered with its proposal (the harness's host does so).
enum class ThenStep { MainCheck, AuxCheck, Starting };
struct NamedThenStep {
  const char* name;
  ThenStep step;
};
inline constexpr NamedThenStep kThenSteps[] = {
    {"main-check", ThenStep::MainCheck},
    {"aux-check", ThenStep::AuxCheck},
    {"starting", ThenStep::Starting},
};
inline std::optional<ThenStep> ThenStepNamed(std::string_view name) {
  for (const NamedThenStep& s : kThenSteps)
    if (name == s.name) return s.step;
  return std::nullopt;
}

struct RoadOptions {
  bool starting = false;   // the starting performance in place of the bare locked-rotor point
  bool auxDesign = false;  // the automatic auxiliary design in place of the auxiliary check
  // A click on page 0 in place of the road's steps 3 to 6: the quick design or the optimisation
  // (WindingControl("QuickDesign"), WindingControl("Optimise")).
  const char* button = nullptr;
  bool curves = false;  // the performance curves after the road
  std::vector<ThenStep> then;  // the steps after the road, in order
};

// The roads of design-run by name, as its options and the fuzz harness name them: plain,
// aux-design, starting, curves, quick, optimise, aux-design+starting+curves and
// optimise+then-starting.
struct NamedRoad {
  const char* name;
  RoadOptions options;
};
inline const std::vector<NamedRoad>& DesignRunRoads() {
  static const std::vector<NamedRoad> roads = [] {
    std::vector<NamedRoad> r;
    r.push_back({"plain", {}});
    RoadOptions o;
    o.auxDesign = true;
    r.push_back({"aux-design", o});
    o = {};
    o.starting = true;
    r.push_back({"starting", o});
    o = {};
    o.curves = true;
    r.push_back({"curves", o});
    o = {};
    o.button = WindingControl("QuickDesign");
    r.push_back({"quick", o});
    o = {};
    o.button = WindingControl("Optimise");
    r.push_back({"optimise", o});
    o = {};
    o.auxDesign = o.starting = o.curves = true;
    r.push_back({"aux-design+starting+curves", o});
    // the starting button straight after the optimisation: both windings of the boxes checked
    // first
    o = {};
    o.button = WindingControl("Optimise");
    o.then = {ThenStep::Starting};
    r.push_back({"optimise+then-starting", o});
    return r;
  }();
  return roads;
}

// A road of the list above by its name; nothing for another name.
inline std::optional<RoadOptions> RoadNamed(std::string_view name) {
  for (const NamedRoad& road : DesignRunRoads())
    if (name == road.name) return road.options;
  return std::nullopt;
}

// Step 1 of the road: the file's [DesignInput] typed into the wizard and its Next button (the
// intake). A wizard that exists already (an earlier motor of the same sitting) is made afresh
// first, as the reload of a stored design makes it: with its load defaults, which delete the
// sheet's blocks, and without the winding window, which goes with it. Returns the fields that
// could not be typed; the intake accepted the design when `ctx.winding` exists afterwards.
inline std::vector<std::string> TypeDesignInput(DesignContext& ctx, const DesignFile& file) {
  if (ctx.input) {
    DiscardWindingInput(ctx);
    DiscardDesignInput(ctx);
  }
  std::vector<std::string> errors = ApplyDesignInput(file, EnsureDesignInput(ctx));
  EnsureDesignInput(ctx).Click(WizardControl("Next"));  // the wizard's Next
  return errors;
}

// Step 2 of the road: the file's [WindingInput] over the window's defaults. Returns the errors
// of the winding fields.
inline std::vector<std::string> TypeWindingInput(DesignContext& ctx, const DesignFile& file) {
  return ApplyWindingInput(file, EnsureWindingInput(ctx));
}

// Steps 3 to 6 of the road (design_run.cpp says which): the steps the options choose, on the
// window as step 2 left it.
inline void RunWindingSteps(DesignContext& ctx, const DesignFile& file, const RoadOptions& o) {
  if (o.button) {
    EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
    EnsureWindingInput(ctx).Click(o.button);
    return;
  }
  const MotorType type = EnsureDesignInput(ctx).motorType();
  RoadMainWinding(ctx, file);

  // A point search that met a stop or a failed magnetic circuit ends the road there, as it
  // ends the designer's run.
  CalcOutcome points = CalcOutcome::Done;
  if (o.auxDesign) {
    if (IsCapacitorRun(type)) {
      RoadAuxDesign(ctx);
      points = RoadTwoWindingPoints(ctx);
    } else {
      points = RoadMainOnlyPoints(ctx);
      if (points == CalcOutcome::Done) RoadAuxDesign(ctx);
    }
  } else {
    points = RoadCheckedAuxWinding(ctx, file);
  }
  if (points != CalcOutcome::Done) return;
  if (o.starting) {
    CalcStartingPerformance(ctx);
  } else if (CalcStartingPoint(ctx) != CalcOutcome::Done) {
    return;
  }
  if (o.curves) {
    if (ctx.state.P2max != 0.0f) DrawMainPerformanceCurves(ctx);
    if (IsCapacitorRun(type) && ctx.state.Na > 0 && ctx.state.P2maxc != 0.0f)
      DrawTwoWindingPerformanceCurves(ctx);
  }
}

// One step after the road (ThenStep). Nothing while the winding window does not exist.
inline void RunThenStep(DesignContext& ctx, ThenStep step) {
  if (!ctx.winding) return;
  switch (step) {
    case ThenStep::MainCheck:
      ctx.winding->ChoosePage(WindingInput::kPageMain);
      if (ctx.winding) ctx.winding->Click(WindingControl("CheckMain"));
      return;
    case ThenStep::AuxCheck:
      ctx.winding->ChoosePage(WindingInput::kPageAux);
      if (ctx.winding) ctx.winding->Click(WindingControl("CheckAux"));
      return;
    case ThenStep::Starting:
      ctx.winding->ChoosePage(WindingInput::kPageAux);
      if (ctx.winding) ctx.winding->Click(WindingControl("Starting"));
      return;
  }
}

// Steps 2 to 6 of the road: the file's [WindingInput] typed (step 2), then the steps the options
// choose, then the steps after the road. Returns the errors of the winding fields.
inline std::vector<std::string> RunWindingRoad(DesignContext& ctx, const DesignFile& file,
                                               const RoadOptions& o) {
  std::vector<std::string> errors = TypeWindingInput(ctx, file);
  RunWindingSteps(ctx, file, o);
  for (const ThenStep step : o.then) RunThenStep(ctx, step);
  return errors;
}

}  // namespace veltrano::test
