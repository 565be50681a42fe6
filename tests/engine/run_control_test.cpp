// Run flags and the end of a run.
#include "engine/run/run_control.h"

#include <gtest/gtest.h>

#include "engine/forms/winding_form.h"
#include "winding_test_motor.h"

namespace veltrano {
namespace {

// The winding window as the optimisation button leaves it when a run starts.
void StartRun(test::WindingWindow& win) {
  SwitchControls(win.ctx, ControlEvent::OptimisationStarted);
  WindingInput& w = win.w();
  w.SetCaption("CmdST", kCancelCaption);
  w.SetEscPresses("CmdST", true);
  w.SetBusyPointer(true);
  w.SetProgress(40);
  win.host.events.clear();
}

void ExpectRestored(const WindingInput& w) {
  EXPECT_EQ(w.Progress(), 0);
  for (const char* on : {"Command12", "CmdShuJu", "CmdBack", "Cmdok", "Cmdend", "Fra2", "Fra4"})
    EXPECT_TRUE(w.Get(on).enabled) << on;
  EXPECT_EQ(w.Get("CmdST").caption, kOptimiseCaption);
  EXPECT_FALSE(w.Get("CmdST").escPresses);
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

}  // namespace
}  // namespace veltrano
