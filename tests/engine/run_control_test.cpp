// Run flags and the end of a run.
#include "engine/run/run_control.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/forms/winding_form.h"
#include "engine/run/run_progress.h"
#include "winding_test_motor.h"

namespace veltrano {
namespace {

// The winding window as the optimisation button leaves it when a run starts.
void StartRun(test::WindingWindow& win) {
  SwitchControls(win.ctx, ControlEvent::OptimisationStarted);
  WindingInput& w = win.w();
  w.SetCaption(WindingControl("Optimise"), kCancelCaption);
  w.SetEscPresses(WindingControl("Optimise"), true);
  w.SetBusyPointer(true);
  w.SetProgress(40);
  win.host.events.clear();
}

void ExpectRestored(const WindingInput& w) {
  EXPECT_EQ(w.Progress(), 0);
  for (const char* on :
       {WindingControl("QuickDesign"), WindingControl("Store"), WindingControl("Back"),
        WindingControl("JoinSheet"), WindingControl("SavePicture"),
        WindingControl("WindingTypeFrame"), WindingControl("LimitsFrame")})
    EXPECT_TRUE(w.Get(on).enabled) << on;
  EXPECT_EQ(w.Get(WindingControl("Optimise")).caption, kOptimiseCaption);
  EXPECT_FALSE(w.Get(WindingControl("Optimise")).escPresses);
  EXPECT_FALSE(w.BusyPointer());
}

TEST(EndCalcRun, AfterAStopRestoresTheWindowSilently) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = true;
  EndCalcRun(win.ctx);
  ExpectRestored(win.w());
  EXPECT_TRUE(win.host.messages.empty());
  ASSERT_EQ(win.host.events.size(), 1u);
  EXPECT_EQ(win.host.events[0], "frame on");
  EXPECT_TRUE(win.ctx.state.StopRequested);  // a standing request: not cleared
}

TEST(EndCalcRun, AfterAFinishedOptimisationAnnouncesItAndLoadsTheReport) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = false;
  EndCalcRun(win.ctx);
  ExpectRestored(win.w());
  ASSERT_EQ(win.host.messages.size(), 1u);
  EXPECT_EQ(win.host.messages[0].text, "    优化计算完毕，请查看计算结果。");
  EXPECT_EQ(win.host.messages[0].title, kProgramTitle);
  EXPECT_EQ(win.host.messages[0].buttons, MsgButtons::Ok);
  ASSERT_EQ(win.host.events.size(), 2u);
  EXPECT_EQ(win.host.events[0], "frame on");
  EXPECT_EQ(win.host.events[1], "join after optimisation");
}

TEST(EndCalcRun, WithoutAWindingWindowOnlyTheFrameComesBack) {
  test::FakeHost host;
  DesignContext ctx(host);
  ctx.state.StopRequested = true;
  EndCalcRun(ctx);
  EXPECT_EQ(ctx.winding, nullptr);
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0], "frame on");
}

TEST(RunFlags, ClearOptimisingLeavesTheStopRequestAlone) {
  test::FakeHost host;
  DesignContext ctx(host);
  ctx.state.Optimising = true;
  ctx.state.StopRequested = true;
  ClearOptimising(ctx);
  EXPECT_FALSE(ctx.state.Optimising);
  EXPECT_TRUE(ctx.state.StopRequested);
}

// The steps of a button's action: the stop is noted where a step meets it, and the run ends
// once, when the action's RunProgress is left.
TEST(StopAfterYield, GoesOnUntilAStopThenEndsTheRunOnce) {
  test::WindingWindow win;
  StartRun(win);
  const int before = win.host.yields;  // creating the window yielded already
  win.host.StopAtYield(win.ctx.state, before + 3);
  int steps = 0;
  {
    RunProgress action(win.ctx);
    while (steps < 10 && !StopAfterYield(win.ctx)) ++steps;
    EXPECT_TRUE(win.host.events.empty());  // nothing ended where the stop was met
  }
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(win.host.yields, before + 3);
  ExpectRestored(win.w());
  EXPECT_TRUE(win.host.messages.empty());
  EXPECT_EQ(win.host.events, (std::vector<std::string>{"frame on"}));
}

TEST(RunProgress, TheBarHearsOfAChangedValueOnly) {
  test::WindingWindow win;
  std::vector<std::string> updates;
  win.w().onUpdate = [&](const std::string& n) { updates.push_back(n); };
  RunProgress run(win.ctx);
  for (int value : {1, 1, 2, 2, 2, 3}) run.SetProgress(value);
  EXPECT_EQ(win.w().Progress(), 3);
  EXPECT_EQ(updates, std::vector<std::string>(3, kProgressUpdate));
}

// A run that ends through EndCalcRun whatever happens, as the optimisation does: its steps
// yield and stop as every calculation does, and leaving its scope ends the run.
struct ScopedRun {
  int steps = 0;
  bool fail = false;
  void operator()(DesignContext& ctx) {
    RunProgress run(ctx, RunEnd::AtScopeEnd);
    for (int k = 1; k <= 5; ++k) {
      if (run.StopAfterYield()) return;
      run.SetProgress(k);
      ++steps;
      if (fail && k == 2) throw std::runtime_error("inside the run");
    }
  }
};

TEST(RunProgress, AScopedRunThatFinishesAnnouncesItsEndOnce) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = false;
  ScopedRun run;
  run(win.ctx);
  EXPECT_EQ(run.steps, 5);
  ExpectRestored(win.w());
  ASSERT_EQ(win.host.messages.size(), 1u);
  EXPECT_EQ(win.host.messages[0].text, "    优化计算完毕，请查看计算结果。");
  EXPECT_EQ(win.host.events, (std::vector<std::string>{"frame on", "join after optimisation"}));
}

TEST(RunProgress, AScopedRunThatIsStoppedEndsSilently) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = false;
  win.host.StopAtYield(win.ctx.state, win.host.yields + 3);
  ScopedRun run;
  run(win.ctx);
  EXPECT_EQ(run.steps, 2);
  ExpectRestored(win.w());
  EXPECT_TRUE(win.host.messages.empty());
  // the scope's end of the run only
  EXPECT_EQ(win.host.events, (std::vector<std::string>{"frame on"}));
}

TEST(RunProgress, AnExceptionLeavingAScopedRunRestoresTheWindowAndAnnouncesNothing) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = false;
  ScopedRun run;
  run.fail = true;
  EXPECT_THROW(run(win.ctx), std::runtime_error);
  ExpectRestored(win.w());
  EXPECT_TRUE(win.host.messages.empty());
  EXPECT_EQ(win.host.events, (std::vector<std::string>{"frame on"}));
}

// A RunProgress opened inside another (a check inside a design, a search inside another's step)
// ends nothing: the outermost ends the run, once, for a stop met anywhere inside it.
TEST(RunProgress, OnlyTheOutermostEndsTheRun) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = true;  // a standing stop
  {
    RunProgress action(win.ctx);
    {
      RunProgress inner(win.ctx);
      EXPECT_TRUE(inner.StopAfterYield());
    }
    EXPECT_TRUE(win.host.events.empty());
    EXPECT_TRUE(StopAfterYield(win.ctx));
  }
  ExpectRestored(win.w());
  EXPECT_EQ(win.host.events, (std::vector<std::string>{"frame on"}));
}

// An action whose steps met no stop ends nothing, also while a stop stands that no step tested
// (an action refused before its first yield); a stop met outside any action is not carried
// into the next one.
TEST(RunProgress, AnActionThatMetNoStopEndsNothing) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = true;
  { RunProgress action(win.ctx); }
  EXPECT_TRUE(win.host.events.empty());
  EXPECT_EQ(win.w().Get(WindingControl("Optimise")).caption, kCancelCaption);  // as the run left it

  EXPECT_TRUE(StopAfterYield(win.ctx));  // no action holds this step
  win.ctx.state.StopRequested = false;
  {
    RunProgress action(win.ctx);
    EXPECT_FALSE(action.StopAfterYield());
  }
  EXPECT_TRUE(win.host.events.empty());
}

// An exception leaving an action that met a stop restores the window, as the end of the run
// would have, and announces nothing; the exception goes on.
TEST(RunProgress, AnExceptionAfterAStopRestoresTheWindow) {
  test::WindingWindow win;
  StartRun(win);
  win.ctx.state.StopRequested = true;
  EXPECT_THROW(
      {
        RunProgress action(win.ctx);
        action.StopAfterYield();
        throw std::runtime_error("after the stop");
      },
      std::runtime_error);
  ExpectRestored(win.w());
  EXPECT_TRUE(win.host.messages.empty());
  EXPECT_EQ(win.host.events, (std::vector<std::string>{"frame on"}));
  EXPECT_EQ(win.ctx.calcRun.depth, 0);
}

// A magnetic circuit that failed anywhere inside the user's action ends the run once, at the
// outermost scope, as a refused run ends: the one warning, the standing stop, the window restored
// without any announcement (also for a run that would announce its end), the running
// performance and the sheet's button off.
TEST(RunProgress, ACircuitFailureEndsTheRunOnceWithItsWarning) {
  for (const RunEnd end : {RunEnd::OnStop, RunEnd::AtScopeEnd}) {
    test::WindingWindow win;
    StartRun(win);
    WindingInput& w = win.w();
    w.SetEnabled(WindingControl("MainRunningFrame"), true);
    w.SetEnabled(WindingControl("TwoWindingRunningFrame"), true);
    w.SetEnabled(WindingControl("Starting"), true);
    win.ctx.state.StopRequested = false;
    {
      RunProgress action(win.ctx, end);
      {
        RunProgress inner(win.ctx);
        NoteCircuitFailure(win.ctx);
      }
      EXPECT_TRUE(win.host.messages.empty());
      NoteCircuitFailure(win.ctx);  // a second failure in the same run
    }
    EXPECT_EQ(w.Progress(), 0);
    EXPECT_EQ(w.Get(WindingControl("Optimise")).caption, kOptimiseCaption);
    EXPECT_FALSE(w.BusyPointer());
    EXPECT_TRUE(w.Get(WindingControl("QuickDesign")).enabled);
    ASSERT_EQ(win.host.messages.size(), 1u);
    EXPECT_EQ(win.host.messages[0].text, kMagneticCircuitError);
    EXPECT_EQ(win.host.messages[0].title, kProgramTitle);
    EXPECT_EQ(win.host.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(win.host.events, (std::vector<std::string>{"frame on"}));  // no join
    EXPECT_TRUE(win.ctx.state.StopRequested);
    EXPECT_TRUE(CircuitMissing(win.ctx));
    EXPECT_TRUE(RunEndedAtCircuitFailure(win.ctx));
    for (const char* off : {WindingControl("MainRunningFrame"), WindingControl("TwoWindingRunningFrame"),
                            WindingControl("Starting"), WindingControl("JoinSheet")})
      EXPECT_FALSE(w.Get(off).enabled) << off;

    // the next action starts afresh
    win.host.messages.clear();
    { RunProgress action(win.ctx); }
    EXPECT_FALSE(RunEndedAtCircuitFailure(win.ctx));
    EXPECT_TRUE(win.host.messages.empty());
  }
}

// A search's candidates take the failures for themselves, counted, and the run goes on; a
// failure after the search is the run's again.
TEST(RunProgress, CandidatesTakeTheirCircuitFailures) {
  test::WindingWindow win;
  win.ctx.state.StopRequested = false;
  {
    RunProgress action(win.ctx);
    {
      CandidateCircuits candidates(win.ctx);
      EXPECT_TRUE(EvaluatingCandidates(win.ctx));
      NoteCircuitFailure(win.ctx);
      NoteCircuitFailure(win.ctx);
      EXPECT_EQ(candidates.Failed(), 2);
    }
    EXPECT_FALSE(EvaluatingCandidates(win.ctx));
  }
  EXPECT_TRUE(win.host.messages.empty());
  EXPECT_FALSE(CircuitMissing(win.ctx));
  {
    RunProgress action(win.ctx);
    NoteCircuitFailure(win.ctx);
  }
  EXPECT_EQ(win.host.messages.size(), 1u);
}

// "设计计算单(&D)": the frame joins the sheet; the start and running-performance controls go off
// and both result panels are emptied (lines, drawing and picture), for every motor type.
TEST(ReportButton, JoinsTheSheetThenTurnsOffTheRunButtonsAndClearsThePanels) {
  for (MotorType type : {MotorType::YY, MotorType::YC, MotorType::YU, MotorType::YL}) {
    test::WindingWindow win({.type = type});
    WindingInput& w = win.w();
    for (const char* on : {WindingControl("Starting"), WindingControl("TwoWindingRunningFrame"),
                           WindingControl("MainRunningFrame"), WindingControl("JoinSheet")})
      w.SetEnabled(on, true);
    Picture chart;
    chart.Line(0, 0, 100, 100);
    for (ResultPanel* panel : {&win.ctx.mainPanel, &win.ctx.auxPanel}) {
      panel->SetPicture(chart);
      panel->Draw(chart);
      panel->Print({std::string("绕组")});
    }
    win.host.events.clear();

    w.Click(WindingControl("JoinSheet"));

    EXPECT_EQ(win.host.events, std::vector<std::string>{"join sheet"});
    for (const char* off : {WindingControl("Starting"), WindingControl("TwoWindingRunningFrame"),
                            WindingControl("MainRunningFrame")})
      EXPECT_FALSE(w.Get(off).enabled) << off;
    EXPECT_TRUE(w.Get(WindingControl("JoinSheet")).enabled);
    for (const ResultPanel* panel : {&win.ctx.mainPanel, &win.ctx.auxPanel}) {
      EXPECT_TRUE(panel->Lines().empty());
      EXPECT_TRUE(panel->Drawing().Empty());
      EXPECT_EQ(panel->Background(), nullptr);
    }
  }
}

}  // namespace
}  // namespace veltrano
