// The steps of the design-run road, shared by the harness and by the tests and benchmarks that
// start where one of its steps starts. Free of GoogleTest.
//
// Every step works on page 0 of the winding window (the unattended mode of the quick design)
// unless it says otherwise, and re-reads the winding form before each use: a calculation may
// have replaced it.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/forms/forms.h"
#include "engine/input/design_file.h"
#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "engine/performance/rated_point.h"
#include "engine/searches/aux_design.h"
#include "engine/windings/main_winding.h"
#include "model/context.h"

namespace veltrano::test {

// True when the [WindingInput] section gives `field` a non-empty text.
inline bool Gives(const DesignFile& file, std::string_view field) {
  return std::any_of(file.windingInput.begin(), file.windingInput.end(),
                     [&](const DesignFileField& f) { return f.name == field && !f.text.empty(); });
}

// The file without its auxiliary wire and turns (the automatic auxiliary design ignores them).
inline DesignFile WithoutAuxWinding(DesignFile file) {
  std::erase_if(file.windingInput, [](const DesignFileField& f) {
    return f.name == "Da" || f.name == "AuxCoilTurns";
  });
  return file;
}

// The main winding: with the file's wire and coil turns, the main page's check button with the
// main page chosen, then back to page 0; otherwise the main design unattended (the form is still
// on page 0, where the intake created it) and the check button.
inline void RoadMainWinding(DesignContext& ctx, const DesignFile& file) {
  if (Gives(file, "Dm") && Gives(file, "MainCoilTurns")) {
    EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageMain);
    EnsureWindingInput(ctx).Click("CmdZhuXS");
    EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  } else {
    DesignMainWinding(ctx);
    EnsureWindingInput(ctx).Click("CmdZhuXS");
  }
}

// Maximum, no-load and rated point on the main winding alone.
inline void RoadMainOnlyPoints(DesignContext& ctx) {
  CalcMainMaximumPoints(ctx);
  CalcMainNoLoadPoint(ctx);
  CalcMainRatedPoint(ctx);
}

// Maximum, no-load and rated point on both windings.
inline void RoadTwoWindingPoints(DesignContext& ctx) {
  CalcTwoWindingMaximumPoints(ctx);
  CalcTwoWindingNoLoadPoint(ctx);
  CalcTwoWindingRatedPoint(ctx);
}

// The automatic auxiliary design of the motor's type, in the current run mode.
inline AuxDesignChoice RoadAuxDesign(DesignContext& ctx) {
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

}  // namespace veltrano::test
