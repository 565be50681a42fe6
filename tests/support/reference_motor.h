// The reference motors of the designs folder, made ready the way a designer gets there: the
// design file typed into the wizard, its Next button (the intake), the winding window's fields
// typed over the window's defaults, and the main winding designed and checked with the main
// page's buttons.
//
// Free of GoogleTest, so that the benchmarks can prepare their motor the same way; the test
// fixture on top of it is tests/engine/reference_motor_fixture.h. Needs VELTRANO_DESIGNS_DIR,
// the folder of the reference design files.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "design_road.h"
#include "engine/input/design_file.h"
#include "engine/forms/forms.h"
#include "engine/forms/wizard_form.h"
#include "model/context.h"

namespace veltrano::test {

// The design files (*.design) of `folder`, sorted by name.
inline std::vector<std::filesystem::path> DesignFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".design") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

#ifdef VELTRANO_EXAMPLES_DIR
// Every reference motor (tests/designs) and then every example motor (examples/designs).
inline std::vector<std::filesystem::path> EveryReferenceAndExampleMotor() {
  std::vector<std::filesystem::path> files = DesignFilesIn(VELTRANO_DESIGNS_DIR);
  for (const auto& f : DesignFilesIn(VELTRANO_EXAMPLES_DIR)) files.push_back(f);
  return files;
}
#endif

inline std::filesystem::path ReferenceDesignPath(const std::string& name) {
  return std::filesystem::path(VELTRANO_DESIGNS_DIR) / (name + ".design");
}

// Loads the design file at `path` into `ctx` as after a program start (a fresh design state
// and fresh forms): the wizard typed from the file, the intake run by the Next button, the
// winding window's fields typed over its defaults (without the auxiliary wire and turns unless
// `withAuxWinding`) and its main page chosen. Returns what went wrong, empty when nothing did.
inline std::string LoadMotorFile(DesignContext& ctx, const std::filesystem::path& path,
                                 bool withAuxWinding = true) {
  const std::string name = path.stem().string();
  ctx.state = DesignState{};
  DiscardWindingInput(ctx);
  DiscardDesignInput(ctx);
  ctx.mainPanel.Clear();
  DesignFile file = ReadDesignFile(path);
  if (!withAuxWinding) file = WithoutAuxWinding(std::move(file));
  if (!file.errors.empty()) return name + ": " + file.errors.front();
  if (const std::vector<std::string> errors = ApplyDesignInput(file, EnsureDesignInput(ctx));
      !errors.empty())
    return name + ": " + errors.front();
  EnsureDesignInput(ctx).Click(WizardControl("Next"));  // as the window presses it
  // the intake creates the winding window only when every field passed
  if (!ctx.winding) return name + ": the intake refused the design";
  if (const std::vector<std::string> errors = ApplyWindingInput(file, *ctx.winding);
      !errors.empty())
    return name + ": " + errors.front();
  ctx.winding->ChoosePage(WindingInput::kPageMain);
  return {};
}

// The reference design `name` of the designs folder, loaded as LoadMotorFile does.
inline std::string LoadReferenceMotor(DesignContext& ctx, const std::string& name,
                                      bool withAuxWinding = true) {
  return LoadMotorFile(ctx, ReferenceDesignPath(name), withAuxWinding);
}

// The reference motor loaded, its main winding designed with the main page's Design button when
// the file gives no coil turns (the host answers the question for the tooth flux density: a
// scripted host takes the proposal) and checked with its Check button, which runs the magnetic
// circuit, writes the main-winding block and, for the start-type motors, opens danxing.tmp.
// Returns what went wrong, empty when nothing did.
inline std::string PrepareMotorFile(DesignContext& ctx, const std::filesystem::path& path) {
  const std::string name = path.stem().string();
  if (std::string error = LoadMotorFile(ctx, path); !error.empty()) return error;
  WindingInput& w = *ctx.winding;
  if (w.Text(WindingInput::MainCoilBox(1)).empty()) {
    w.Click(WindingControl("DesignMain"));
    if (ctx.state.Nm <= 0) return name + ": the main winding design gave no winding";
  }
  w.Click(WindingControl("CheckMain"));
  if (ctx.state.Nm <= 0) return name + ": the main winding check refused the winding";
  return {};
}

// The same for the reference design `name` of the designs folder.
inline std::string PrepareReferenceMotor(DesignContext& ctx, const std::string& name) {
  return PrepareMotorFile(ctx, ReferenceDesignPath(name));
}

// The reference motor `name` brought to the start of its automatic auxiliary design the way
// `design-run --aux-design` goes: loaded (its auxiliary wire and turns left out), the main
// winding designed or checked, for the start-type motors the three main-only points; the
// winding window on page 0. Returns what went wrong, empty when nothing did.
inline std::string PrepareAuxDesign(DesignContext& ctx, const std::string& name) {
  if (std::string error = LoadReferenceMotor(ctx, name, false); !error.empty()) return error;
  const DesignFile file = ReadDesignFile(ReferenceDesignPath(name));
  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  RoadMainWinding(ctx, file);
  if (ctx.state.Nm <= 0) return name + ": the road gave no main winding";
  if (!IsCapacitorRun(EnsureDesignInput(ctx).motorType()) &&
      RoadMainOnlyPoints(ctx) != CalcOutcome::Done)
    return name + ": the main-only points ended the road";
  return {};
}

}  // namespace veltrano::test
