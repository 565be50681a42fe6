// Motors whose magnetic circuit takes its error exit (tests/designs/circuit-failure: examples
// with one lamination box typed wrong) on every road of design-run, and in a program that has
// computed a sound motor before: the warning at most once per run, and after it no block, chart
// or joined sheet with a figure of the failed circuit or of the motor before; the searches pass
// a failing candidate over and say how many failed when they find nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include "circuit_failure_watch.h"
#include "engine/forms/forms.h"
#include "engine/input/design_file.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/magnetic/magnetic_circuit.h"
#include "engine/run/run_control.h"
#include "harness_road.h"
#include "model/design_input.h"
#include "scratch_design.h"
#include "state_scribble.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// The scripted host, telling the watch what the user would see.
class WatchedHost : public test::FakeHost {
 public:
  MsgResult Message(const std::string& text, const std::string& title, MsgIcon icon,
                    MsgButtons buttons) override {
    if (watch) watch->Message(text);
    return FakeHost::Message(text, title, icon, buttons);
  }
  void JoinReport(ReportJoin join) override {
    if (watch) watch->Joined();
    FakeHost::JoinReport(join);
  }
  bool SavePanelPicture(const ResultPanel& panel, const fs::path& file) override {
    if (watch) watch->ChartSaved();
    return FakeHost::SavePanelPicture(panel, file);
  }
  test::CircuitFailureWatch* watch = nullptr;
};

fs::path FailingMotor(const std::string& name) {
  return fs::path(VELTRANO_DESIGNS_DIR) / "circuit-failure" / (name + ".design");
}

using Road = test::NamedRoad;
const Road& RoadNamed(std::string_view name) {
  for (const Road& r : test::DesignRunRoads())
    if (r.name == name) return r;
  throw std::invalid_argument(std::string(name));
}

// What a road shows for a motor: the circuit's warnings (0 or 1), and the count of candidates
// whose circuit failed in the search that then found nothing (0: no such line).
struct RoadCase {
  const char* motor;
  const char* road;
  int warnings;
  int failedCandidates;
  const char* where;  // the block file holding that line
};

constexpr const char* kYu = "yu-2p-400w-kr-di1-3.7";  // fails at the main winding
constexpr const char* kYy = "yy-4p-370w-cn-di1-4.7";  // fails at the main winding
constexpr const char* kYl = "yl-4p-750w-cn-di1-5.4";  // fails at the main winding
constexpr const char* kYc = "yc-4p-370w-na-r21-0.3";  // the main winding checks; no-load fails
constexpr const char* kYySearch = "yy-4p-370w-cn-di1-4.9";  // the auxiliary candidates fail

constexpr RoadCase kRoadCases[] = {
    // every step after the failed main winding stays silent; the optimisation passes every
    // step over (the example above had a box for each of its 26) and says so in its block
    {kYu, "plain", 1, 0, ""},
    {kYu, "aux-design", 1, 0, ""},
    {kYu, "starting", 1, 0, ""},
    {kYu, "curves", 1, 0, ""},
    {kYu, "quick", 1, 0, ""},
    {kYu, "optimise", 0, 26, kZhuFile},
    {kYu, "aux-design+starting+curves", 1, 0, ""},
    {kYy, "plain", 1, 0, ""},
    {kYy, "aux-design", 1, 0, ""},
    {kYy, "starting", 1, 0, ""},
    {kYy, "curves", 1, 0, ""},
    {kYy, "quick", 1, 0, ""},
    {kYy, "optimise", 0, 23, kZhuFile},
    {kYy, "aux-design+starting+curves", 1, 0, ""},
    {kYl, "plain", 1, 0, ""},
    {kYl, "aux-design", 1, 0, ""},
    {kYl, "starting", 1, 0, ""},
    {kYl, "curves", 1, 0, ""},
    {kYl, "quick", 1, 0, ""},
    {kYl, "optimise", 0, 26, kZhuFile},
    {kYl, "aux-design+starting+curves", 1, 0, ""},
    // the failure at the no-load point ends the road there; the optimisation finds a winding
    {kYc, "plain", 1, 0, ""},
    {kYc, "aux-design", 1, 0, ""},
    {kYc, "starting", 1, 0, ""},
    {kYc, "curves", 1, 0, ""},
    {kYc, "quick", 1, 0, ""},
    {kYc, "optimise", 0, 0, ""},
    {kYc, "aux-design+starting+curves", 1, 0, ""},
    // only candidates fail: no warning, and the auxiliary design's advice counts them
    {kYySearch, "plain", 0, 0, ""},
    {kYySearch, "aux-design", 0, 34, kFuFile},
    {kYySearch, "starting", 0, 0, ""},
    {kYySearch, "curves", 0, 0, ""},
    {kYySearch, "quick", 0, 34, kFuFile},
    {kYySearch, "optimise", 0, 10, kZhuFile},
    {kYySearch, "aux-design+starting+curves", 0, 34, kFuFile},
};

constexpr const char* kFailedCandidatesLine = "个方案的磁路计算出错，很有可能输入的数据不合理，请检查输入数据。";

// One program run: a context on the watched host, its panels followed by the watch.
class Session {
 public:
  Session() {
    scratch.host.watch = &watch;
    Follow("panel 1", ctx.mainPanel);
    Follow("panel 2", ctx.auxPanel);
  }
  ~Session() {
    ctx.mainPanel.onChange = nullptr;
    ctx.auxPanel.onChange = nullptr;
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The design file typed into the wizard and accepted by the intake, then the road.
  void RunRoad(const fs::path& path, const Road& road) {
    DesignFile file = ReadDesignFile(path);
    ASSERT_TRUE(file.errors.empty()) << file.errors.front();
    if (road.options.auxDesign) file = WithoutAuxWinding(std::move(file));
    ASSERT_TRUE(ApplyDesignInput(file, EnsureDesignInput(ctx)).empty());
    EnsureDesignInput(ctx).Click(WizardControl("Next"));
    ASSERT_NE(ctx.winding, nullptr) << "the intake refused " << path;
    EXPECT_TRUE(test::RunWindingRoad(ctx, file, road.options).empty());
  }

  int Warnings() const {
    int n = 0;
    for (const auto& m : host.messages) n += m.text == kMagneticCircuitError;
    return n;
  }
  int Joins() const {
    int n = 0;
    for (const std::string& e : host.events) n += e.rfind("join", 0) == 0;
    return n;
  }
  bool Enabled(const char* control) const { return ctx.winding->Get(control).enabled; }

  test::ScratchDesignOn<WatchedHost> scratch;
  WatchedHost& host = scratch.host;
  DesignContext& ctx = scratch.ctx;
  test::CircuitFailureWatch watch{ctx};

 private:
  void Follow(const char* where, ResultPanel& panel) {
    panel.onChange = [this, where, &panel] {
      if (!panel.Lines().empty()) watch.PanelLine(where, panel.Lines().back());
    };
  }
};

class MagneticCircuitFailure : public ::testing::Test {
 protected:
  Session session;
  WatchedHost& host = session.host;
  DesignContext& ctx = session.ctx;
  test::CircuitFailureWatch& watch = session.watch;
  void RunRoad(const fs::path& path, const Road& road) { session.RunRoad(path, road); }
  int Warnings() const { return session.Warnings(); }
  int Joins() const { return session.Joins(); }
  bool Enabled(const char* control) const { return session.Enabled(control); }
};

// Each failing motor on each road, in a program of its own: the warning at most once, nothing
// computed after it; a run that ended at the failure leaves the running performance, starting
// and sheet buttons off and the stop standing; a search that found nothing counts its failed
// candidates in one line.
TEST_F(MagneticCircuitFailure, EveryRoadShowsTheWarningOnceAndNothingAfterIt) {
  for (const RoadCase& c : kRoadCases) {
    SCOPED_TRACE(std::string(c.motor) + " " + c.road);
    Session run;
    run.RunRoad(FailingMotor(c.motor), RoadNamed(c.road));
    DesignContext& context = run.ctx;
    EXPECT_EQ(run.Warnings(), c.warnings);
    EXPECT_EQ(run.watch.Findings(), std::vector<std::string>{});

    for (const char* name : {kZhuFile, kFuFile, kDanxingFile}) {
      const std::string text = context.sheet.ReadWhole(name);
      if (name == std::string_view(c.where)) {
        EXPECT_NE(text.find("    有 " + std::to_string(c.failedCandidates) + " " +
                            kFailedCandidatesLine),
                  std::string::npos)
            << name << ":\n"
            << text;
      } else {
        EXPECT_EQ(text.find(kFailedCandidatesLine), std::string::npos) << name;
      }
    }

    if (c.warnings == 0) continue;
    EXPECT_TRUE(CircuitMissing(context));
    EXPECT_TRUE(context.state.StopRequested);
    for (const char* control :
         {WindingControl("MainRunningFrame"), WindingControl("TwoWindingRunningFrame"),
          WindingControl("Starting"), WindingControl("JoinSheet")})
      EXPECT_FALSE(run.Enabled(control)) << control;
    EXPECT_EQ(run.Joins(), 0);
    EXPECT_TRUE(run.host.savedPanels.empty());
    if (std::string_view(c.motor) == kYc && std::string_view(c.road) == "quick") {
      // the quick design gives up the winding it designed (its boxes go back), and its blocks
      for (const char* name : {kZhuFile, kFuFile, kDanxingFile})
        EXPECT_EQ(context.sheet.ReadWhole(name), "") << name;
    } else if (std::string_view(c.motor) == kYc) {
      // the figures computed before the failure, by sound circuits of this motor, stay
      EXPECT_NE(context.sheet.ReadWhole(kZhuFile).find("主绕组铜线重量"), std::string::npos);
      EXPECT_NE(context.sheet.ReadWhole(kDanxingFile).find("最大扭矩Tmax="), std::string::npos);
    } else {
      // nothing of a motor whose main winding has no circuit
      for (const char* name : {kZhuFile, kFuFile, kDanxingFile})
        EXPECT_EQ(context.sheet.ReadWhole(name), "") << name;
      EXPECT_TRUE(context.mainPanel.Lines().empty());
      EXPECT_TRUE(context.auxPanel.Lines().empty());
    }
  }
}

// The error exit puts back every value the circuit writes. Each motor whose circuit fails in the
// designer's run, in the state it failed in on the plain road (its main winding checked, or
// for the capacitor-start motor the no-load point's EMF ratio set), has every variable scribbled
// over but the motor's inputs and what the circuit reads: the main winding it works on, the EMF
// ratio its caller sets and the run flags. In the fast mode of the optimisation its one pass
// starts from the saturation factor of the run before, here one so high that the magnetising
// permeance leaves no leakage margin. Run again, the circuit fails again and leaves the whole
// design state as it found it, whatever a variable held: a value it wrote and did not put back
// would show.
TEST_F(MagneticCircuitFailure, ErrorExitLeavesTheWholeStateAsItFoundIt) {
  std::set<std::string> kept = {"Wm",  "Nm", "Span", "Lav", "Am", "Rm1", "Ksq",
                                "Ke",  "StopRequested", "Optimising"};
#define VT_KEEP(type, name) kept.insert(#name);
  VT_DESIGN_STATE_INTAKE_VARIABLES(VT_KEEP)
#undef VT_KEEP
  for (const char* motor : {kYu, kYy, kYl, kYc}) {
    for (const bool fast : {false, true}) {
      SCOPED_TRACE(std::string(motor) + (fast ? " fast" : ""));
      Session run;
      run.RunRoad(FailingMotor(motor), RoadNamed("plain"));
      ASSERT_EQ(run.Warnings(), 1);
      DesignState& s = run.ctx.state;
      s.StopRequested = false;  // the failed run's stop stands
      s.Optimising = fast;
      s.ForEach([&](const char* name, auto& v) {
        if (!kept.count(name)) test::Scribble(v);
      });
      if (fast) s.Ks = 1e6f;
      const auto before = test::ExactValues(s);
      ASSERT_EQ(CalcMagneticCircuit(run.ctx, ReadMagneticCircuitInput(run.ctx)),
                CalcOutcome::CircuitFailed);
      const auto after = test::ExactValues(s);
      for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].second, before[i].second) << after[i].first;
    }
  }
}

// A sound motor quick-designed and joined, then, after "上一步" and the wizard, the failing one
// in the same program: one warning, and no figure of the first motor anywhere after it: no
// calculation takes the first motor's circuit for the second's.
TEST_F(MagneticCircuitFailure, SoundMotorThenFailingOneInTheSameProgram) {
  RunRoad(fs::path(VELTRANO_EXAMPLES_DIR) / "yu-2p-400w-kr.design", RoadNamed("quick"));
  ASSERT_EQ(Warnings(), 0);
  ASSERT_EQ(Joins(), 1);
  const std::size_t charts = host.savedPanels.size();

  ctx.winding->Click(WindingControl("Back"));
  ASSERT_EQ(ctx.winding, nullptr);
  RunRoad(FailingMotor(kYu), RoadNamed("plain"));
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(Joins(), 1);
  EXPECT_EQ(watch.Findings(), std::vector<std::string>{});

  // Every calculation a button or a road could still start after the failure computes
  // nothing from it: no panel line, no block, no box.
  WindingInput& w = *ctx.winding;
  const std::size_t messages = host.messages.size();
  for (const int page : {WindingInput::kPageMain, WindingInput::kPageAux}) {
    w.ChoosePage(page);
    for (const char* button :
         {WindingControl("MainMaximum"), WindingControl("MainNoLoad"), WindingControl("MainRated"),
          WindingControl("MainCurves"), WindingControl("DesignAux"), WindingControl("CheckAux"),
          WindingControl("TwoWindingMaximum"), WindingControl("TwoWindingNoLoad"),
          WindingControl("TwoWindingRated"), WindingControl("TwoWindingCurves"),
          WindingControl("Starting")})
      w.Click(button);
  }
  EXPECT_EQ(host.messages.size(), messages);
  EXPECT_TRUE(ctx.mainPanel.Lines().empty());
  EXPECT_TRUE(ctx.auxPanel.Lines().empty());
  for (const char* name : {kZhuFile, kFuFile, kDanxingFile})
    EXPECT_EQ(ctx.sheet.ReadWhole(name), "") << name;
  EXPECT_EQ(Joins(), 1);
  EXPECT_EQ(host.savedPanels.size(), charts);
  EXPECT_FALSE(fs::exists(ctx.sheet.PathOf(kCurvePictureFile)));  // nor its chart
}

// A failure in a later step of the user's work: what the window showed before the run stays,
// and the running performance is off until a main check forms a sound circuit again.
TEST_F(MagneticCircuitFailure, FailedPointKeepsThePanelAndTurnsTheRunningPerformanceOff) {
  DesignFile file = ReadDesignFile(FailingMotor(kYc));
  ASSERT_TRUE(ApplyDesignInput(file, EnsureDesignInput(ctx)).empty());
  EnsureDesignInput(ctx).Click(WizardControl("Next"));
  ASSERT_TRUE(ApplyWindingInput(file, *ctx.winding).empty());
  WindingInput& w = *ctx.winding;
  w.ChoosePage(WindingInput::kPageMain);
  w.Click(WindingControl("DesignMain"));
  w.Click(WindingControl("MainMaximum"));
  ASSERT_TRUE(Enabled(WindingControl("MainRunningFrame")));
  const std::vector<std::string> shown = ctx.mainPanel.Lines();
  const std::string zhu = ctx.sheet.ReadWhole(kZhuFile);
  const std::string danxing = ctx.sheet.ReadWhole(kDanxingFile);
  ASSERT_EQ(Warnings(), 0);

  w.Click(WindingControl("MainNoLoad"));
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(ctx.mainPanel.Lines(), shown);
  EXPECT_EQ(ctx.sheet.ReadWhole(kZhuFile), zhu);
  EXPECT_EQ(ctx.sheet.ReadWhole(kDanxingFile), danxing);
  EXPECT_FALSE(Enabled(WindingControl("MainRunningFrame")));
  EXPECT_FALSE(Enabled(WindingControl("JoinSheet")));
  EXPECT_TRUE(Enabled(WindingControl("QuickDesign")));  // the run has ended
  w.Click(WindingControl("MainRated"));
  EXPECT_EQ(Warnings(), 1);
  EXPECT_EQ(ctx.mainPanel.Lines(), shown);

  // the check forms the circuit again: the running performance is back, and so is the failure
  // at its no-load point, once more per run
  w.Click(WindingControl("CheckMain"));
  EXPECT_FALSE(CircuitMissing(ctx));
  EXPECT_TRUE(Enabled(WindingControl("MainRunningFrame")));
  w.Click(WindingControl("MainNoLoad"));
  EXPECT_EQ(Warnings(), 2);
}

// The main check whose circuit fails: no main winding block (not even the one of the winding
// checked before), no running performance, and the sheet holds no block after the input's.
TEST_F(MagneticCircuitFailure, FailedMainCheckLeavesNoBlockOfAnEarlierWinding) {
  DesignFile file = ReadDesignFile(FailingMotor(kYc));
  ASSERT_TRUE(ApplyDesignInput(file, EnsureDesignInput(ctx)).empty());
  EnsureDesignInput(ctx).Click(WizardControl("Next"));
  ASSERT_TRUE(ApplyWindingInput(file, *ctx.winding).empty());
  WindingInput& w = *ctx.winding;
  w.ChoosePage(WindingInput::kPageMain);
  w.Click(WindingControl("DesignMain"));
  w.Click(WindingControl("MainMaximum"));
  ASSERT_NE(ctx.sheet.ReadWhole(kZhuFile), "");
  const std::vector<std::string> shown = ctx.mainPanel.Lines();

  // fewer turns: the iron saturates until the circuit has no leakage margin
  const char* turns[] = {"12", "24", "20"};
  for (int i = 1; i <= 3; ++i) w.SetText(WindingInput::MainCoilBox(i), turns[i - 1]);
  w.Click(WindingControl("CheckMain"));
  ASSERT_EQ(Warnings(), 1);
  EXPECT_TRUE(CircuitMissing(ctx));
  for (const char* name : {kZhuFile, kFuFile, kDanxingFile})
    EXPECT_EQ(ctx.sheet.ReadWhole(name), "") << name;
  EXPECT_EQ(ctx.mainPanel.Lines(), shown);
  EXPECT_FALSE(Enabled(WindingControl("MainRunningFrame")));
  EXPECT_FALSE(Enabled(WindingControl("JoinSheet")));
  EXPECT_EQ(ctx.state.P2max, 0.0f);  // the maximum of the winding before is none of this one's
}

// The quick design with identical windings is a search over the main winding's flux density:
// its failing steps are passed over without a box, and the sheet it joins says how many.
TEST_F(MagneticCircuitFailure, IdenticalWindingsSearchPassesFailingStepsOver) {
  DesignFile file = ReadDesignFile(FailingMotor(kYy));
  for (DesignFileField& f : file.windingInput)
    if (f.name == "IdenticalWindings") f.text = "1";
  ASSERT_TRUE(ApplyDesignInput(file, EnsureDesignInput(ctx)).empty());
  EnsureDesignInput(ctx).Click(WizardControl("Next"));
  ASSERT_TRUE(ApplyWindingInput(file, *ctx.winding).empty());
  ASSERT_TRUE(ctx.winding->Checked(WindingField("IdenticalWindings")));
  ctx.winding->Click(WindingControl("QuickDesign"));
  EXPECT_EQ(Warnings(), 0);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Joins(), 1);
  EXPECT_NE(ctx.sheet.ReadWhole(kZhuFile).find(kFailedCandidatesLine), std::string::npos);
}

}  // namespace
}  // namespace veltrano
