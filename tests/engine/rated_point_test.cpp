// The rated-point searches (main winding alone and both windings): the point found for each
// basis, the target prompt and its proposals, the refusals (no maximum run, nothing to find, a
// target beyond the recorded limit), the silent end at the slip limit, the restart from the
// floor, the EMF-ratio update and the stop requests.
#include "engine/performance/rated_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/performance/circuit_model.h"
#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

constexpr const char* kOutputPower = "OptChuGong";
constexpr const char* kInputPower = "OptRuGong";
constexpr const char* kInputCurrent = "OptRuLiu";
constexpr const char* kSpeed = "OptZhuangSu";

class RatedPointTest : public test::ReferenceMotorFixture {
 protected:
  // The design's windings, checked on the page of the model, and a maximum run there.
  void Ready(const std::string& design, bool twoWindings) {
    if (twoWindings) ReadyBothWindings(design);
    else ReadyMainWinding(design);
    W().Click(twoWindings ? WindingControl("TwoWindingMaximum") : WindingControl("MainMaximum"));
    ASSERT_NE(twoWindings ? ctx.state.P2maxc : ctx.state.P2max, 0.0f);
    ClearHost();
    host.yields = 0;
  }
  // The page's rated-point button.
  void ClickRated(bool twoWindings) {
    W().Click(twoWindings ? WindingControl("TwoWindingRated") : WindingControl("MainRated"));
  }

  Single& SlipOf(bool two) { return two ? ctx.state.Slipc : ctx.state.Slip; }
  ResultPanel& PanelOf(bool two) { return two ? ctx.auxPanel : ctx.mainPanel; }
  void Evaluate(bool two) {
    EXPECT_EQ(two ? CalcTwoWindingPoint(ctx) : CalcMainWindingPoint(ctx), CalcOutcome::Done);
  }
  // The quantity a basis steps, on the model of the page.
  Single Quantity(const std::string& basis, bool two) {
    const DesignState& s = ctx.state;
    if (basis == kOutputPower) return two ? s.P2c : s.P2;
    if (basis == kInputPower) return two ? s.P1c : s.P1;
    return two ? s.I1c : s.I1;
  }
};

// --- the point found ---

// A rated-point target on a reference design: the winding(s) it runs on, the basis, the value.
struct TargetCase {
  const char* design;
  bool two;
  const char* basis;
  const char* target;
};

// A power or current target: the reported point is the first slip of the last stage at which
// the quantity exceeds 99.9 % of the target (99.85 % on both windings), so there the model gives
// more than that and one last-stage step lower at most that, on the magnetic circuit the
// search leaves (the one it renewed with the EMF ratio before the last stage). The targets lie
// well inside the motors' recorded maxima (yu-2p-370w-kr: about 800 W out, 2300 W in, 15 A;
// yl-4p-550w-cn on both windings: about 850 W out, 2200 W in, 12 A) and, for a current, above
// the current near synchronous speed (the search takes the first slip whose current exceeds
// the target, and a motor may draw more there than at its rated load).
TEST_F(RatedPointTest, PowerAndCurrentTargetsAreMetWithinTheLastStep) {
  const TargetCase cases[] = {
      {"yu-2p-370w-kr", false, kOutputPower, "370"},
      {"yu-2p-370w-kr", false, kInputPower, "560"},
      {"yu-2p-370w-kr", false, kInputCurrent, "6"},
      {"yc-4p-750w-na", false, kInputCurrent, "13"},
      {"yl-4p-550w-cn", true, kOutputPower, "550"},
      {"yl-4p-550w-cn", true, kInputPower, "700"},
      {"yl-4p-550w-cn", true, kInputCurrent, "3.5"},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(std::string(c.design) + " " + c.basis + " " + c.target);
    Ready(c.design, c.two);
    W().Select(c.basis);
    host.inputAnswers = {c.target};
    const Single keBefore = ctx.state.Ke;

    ClickRated(c.two);
    ASSERT_EQ(host.inputs.size(), 1u);
    EXPECT_TRUE(host.messages.empty());
    const double target = std::stod(c.target);
    const double fraction = c.two ? 0.9985 : 0.999;
    const Single slip = SlipOf(c.two);
    const Single reached = Quantity(c.basis, c.two);
    EXPECT_GT(reached, fraction * target);
    EXPECT_NE(ctx.state.Ke, keBefore);
    ASSERT_GE(PanelOf(c.two).Lines().size(), 4u);
    EXPECT_NE(PanelOf(c.two).Lines()[3].find("输出功率P2="), std::string::npos);

    Evaluate(c.two);  // the same point on the circuit left behind
    EXPECT_FLOAT_EQ(Quantity(c.basis, c.two), reached);
    SlipOf(c.two) = slip - (c.two ? 0.0004f : 0.0005f);
    Evaluate(c.two);
    EXPECT_LE(Quantity(c.basis, c.two), fraction * target) << "one step below " << slip;
  }
}

// A speed target sets the slip at once: (ns - target) / ns with ns = 120 f / p. On the main
// page the model is evaluated there once and Ke stays; on both windings Ke becomes the EMF
// ratio of that first evaluation, the circuit and the auxiliary winding are renewed, and the
// point is evaluated again. Hand values: 2 poles at 60 Hz, 3450 r/min: slip 150/3600;
// 4 poles at 50 Hz, 1420 r/min: slip 80/1500.
TEST_F(RatedPointTest, SpeedTargetGivesTheSlipDirectly) {
  struct Case {
    const char* design;
    bool two;
    const char* target;
    double slip;
  };
  const Case cases[] = {
      {"yu-2p-370w-kr", false, "3450", 150.0 / 3600},
      {"yl-4p-550w-cn", true, "1420", 80.0 / 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Ready(c.design, c.two);
    W().Select(kSpeed);
    const DesignState start = ctx.state;
    // the EMF ratio the first evaluation leaves
    SlipOf(c.two) = static_cast<Single>(c.slip);
    Evaluate(c.two);
    const Single firstKe2 = ctx.state.Ke2;
    ctx.state = start;
    host.yields = 0;
    host.inputAnswers = {c.target};

    ClickRated(c.two);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(SlipOf(c.two), static_cast<Single>(c.slip));
    EXPECT_NEAR(c.two ? ctx.state.Nc : ctx.state.N, std::stod(c.target), 0.01);
    EXPECT_EQ(ctx.state.Ke, c.two ? firstKe2 : start.Ke);
    EXPECT_GT(host.yields, 0);  // the search gave the event loop its turns
    EXPECT_FALSE(PanelOf(c.two).Lines().empty());
  }
}

// A target met at the very first step of every stage (0.1 A, less than any running current):
// each stage steps back to where the one before started, so stage 2 starts again from 0.001
// and evaluates 0.006 (main winding) or 0.011 (both windings), and stage 3 starts again from
// 0.001 and stops at its first slip, 0.0015 or 0.0014.
TEST_F(RatedPointTest, TargetMetAtTheFirstStepOfEachStage) {
  struct Case {
    const char* design;
    bool two;
    double slip;
  };
  const Case cases[] = {{"yc-4p-750w-na", false, 0.0015}, {"yl-4p-550w-cn", true, 0.0014}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Ready(c.design, c.two);
    W().Select(kInputCurrent);
    host.inputAnswers = {"0.1"};
    ClickRated(c.two);
    ASSERT_FALSE(PanelOf(c.two).Lines().empty());
    EXPECT_NEAR(SlipOf(c.two), c.slip, 1e-7);
  }
}

// --- the target ---

// Outside page 0 an input box asks for the target: "请输入要计算点的<name>值！单位：<unit>",
// titled "指定点性能计算". The main page proposes a value from the wizard's rating, whatever
// the winding window's rated value says; the auxiliary page proposes that rated value as typed.
// Hand values for yl-4p-550w-cn (550 W, 73 %, 220 V, cos 0.94, 50 Hz, 4 poles): input power
// Int(550/73*100) = Int(753.4) = 753; current Int(550/73*1000/220/0.94)/10 = Int(36.43)/10 =
// 3.6; speed Int(112*50/4) = 1400. The box is cancelled: nothing happens.
TEST_F(RatedPointTest, PromptNamesTheBasisAndProposesAValue) {
  struct Case {
    bool two;
    const char* basis;
    const char* prompt;
    const char* proposal;
  };
  const Case cases[] = {
      {false, kOutputPower, "请输入要计算点的输出功率值！单位：W", "550"},
      {false, kInputPower, "请输入要计算点的输入功率值！单位：W", "753"},
      {false, kInputCurrent, "请输入要计算点的输入电流值！单位：A", "3.6"},
      {false, kSpeed, "请输入要计算点的转速值！单位：r/min", "1400"},
      {true, kInputCurrent, "请输入要计算点的输入电流值！单位：A", "12.5 A"},
      {true, kSpeed, "请输入要计算点的转速值！单位：r/min", "12.5 A"},
  };
  ReadyBothWindings("yl-4p-550w-cn");
  W().Click(WindingControl("MainMaximum"));
  W().Click(WindingControl("TwoWindingMaximum"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    W().Select(c.basis);
    W().SetText("Txt2n", "12.5 A");
    ClearHost();
    host.yields = 0;
    const std::vector<std::string> panel = PanelOf(c.two).Lines();
    host.inputAnswers = {""};

    ClickRated(c.two);
    ASSERT_EQ(host.inputs.size(), 1u);
    EXPECT_EQ(host.inputs[0].prompt, c.prompt);
    EXPECT_EQ(host.inputs[0].title, "指定点性能计算");
    EXPECT_EQ(host.inputs[0].defaultText, c.proposal);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.yields, 0);
    EXPECT_EQ(PanelOf(c.two).Lines(), panel);
  }
}

// A target that is not a positive number ends the run before anything is computed, whether it
// was answered in the box or, on page 0, read from the rated value (which asks nothing). An
// answer that is no number is refused and asked for again, with the answer as its default.
TEST_F(RatedPointTest, NoPositiveTargetDoesNothing) {
  struct Case {
    const char* what;
    int page;
    std::vector<std::string> typed;  // the answers in the box, or the rated value on page 0
    const char* refusal = nullptr;
  };
  const Case cases[] = {
      {"cancelled", WindingInput::kPageMain, {""}},
      {"zero", WindingInput::kPageMain, {"0"}},
      {"negative", WindingInput::kPageMain, {"-370"}},
      {"no number, then cancelled", WindingInput::kPageMain, {"abc", ""},
       "输出功率应为一个数，现在为abc，请重新输入"},
      {"beyond single precision", WindingInput::kPageMain, {"-1e300"}},
  };
  Ready("yu-2p-370w-kr", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    W().ChoosePage(c.page);
    if (c.page == WindingInput::kPageAuto) W().SetText("Txt2n", c.typed.front());
    else host.inputAnswers = {c.typed.begin(), c.typed.end()};
    ClearHost();
    host.yields = 0;
    const DesignState before = ctx.state;

    ClickRated(false);
    EXPECT_EQ(host.inputs.size(), c.page == WindingInput::kPageAuto ? 0u : c.typed.size());
    if (c.refusal) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.refusal);
      EXPECT_EQ(host.messages[0].title, "指定点性能计算");
      ASSERT_EQ(host.inputs.size(), 2u);
      EXPECT_EQ(host.inputs[1].defaultText, c.typed.front());
    } else {
      EXPECT_TRUE(host.messages.empty());
    }
    EXPECT_EQ(host.yields, 0);
    EXPECT_EQ(ctx.state.Slip, before.Slip);
    EXPECT_EQ(ctx.state.Ke, before.Ke);
  }
}

// On page 0 the target is the window's rated value: one that no motor has is refused, with the
// focus in its box, before anything is computed.
TEST_F(RatedPointTest, PageZeroRefusesARatedValueNoMotorHas) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "额定值应大于0W，现在为空，请重新输入"},
      {"0", "额定值应大于0W，现在为0，请重新输入"},
      {"-370", "额定值应大于0W，现在为-370，请重新输入"},
      {"1e309", "额定值应大于0W，现在为1e309，请重新输入"},
  };
  Ready("yu-2p-370w-kr", false);
  W().Select(kOutputPower);
  for (const auto& [typed, message] : cases) {
    SCOPED_TRACE(typed);
    W().ChoosePage(WindingInput::kPageAuto);
    W().SetText("Txt2n", typed);
    ClearHost();
    host.yields = 0;
    const DesignState before = ctx.state;
    ClickRated(false);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, message);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].control, "Txt2n");
    EXPECT_EQ(host.yields, 0);
    EXPECT_EQ(ctx.state.Slip, before.Slip);
  }
}

// On page 0 the target is the rated value of the winding window, without a question.
TEST_F(RatedPointTest, PageZeroTakesTheRatedValue) {
  Ready("yu-2p-370w-kr", false);
  W().Select(kOutputPower);
  W().ChoosePage(WindingInput::kPageAuto);
  W().SetText("Txt2n", "300");
  CalcMainRatedPoint(ctx);
  EXPECT_TRUE(host.inputs.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_GT(ctx.state.P2, 0.999 * 300);
  EXPECT_LT(ctx.state.P2, 310.0f);
}

// The bar current at a capacitor motor's rated point carries the rotor copper loss: S2 bars,
// each of the resistance of its bar and its share of the two end rings (what R2 refers to the
// main winding, worked here from the cage's own dimensions), dissipate Pcu2; and the 250 W
// motor's bars carry tens of amperes at a few A/mm2, not the referred current of about 1 A.
TEST_F(RatedPointTest, BarCurrentCarriesTheRotorCopperLoss) {
  for (const char* design : {"yy-4p-250w-cn", "yl-4p-550w-cn"}) {
    SCOPED_TRACE(design);
    Ready(design, true);
    W().ChoosePage(WindingInput::kPageAuto);
    CalcTwoWindingRatedPoint(ctx);
    const DesignState& s = ctx.state;
    ASSERT_GT(s.Pcu2, 0.0f);
    const double p = s.p;
    const double perBar =
        s.Rho2 * 1e-6 *
        (std::sqrt(double(s.L2) * s.L2 + double(s.SK) * s.SK) / s.As2 +
         0.637 * s.DR * s.KR * s.S2 / (p * p) / s.AR);
    EXPECT_NEAR(s.S2 * double(s.Id) * s.Id * perBar, s.Pcu2, 1e-4 * s.Pcu2);
    EXPECT_NEAR(s.Iu, s.S2 / p / Pi * s.Id, 1e-5 * s.Iu);
    EXPECT_NEAR(s.Jd, s.Id / s.As2, 1e-5 * s.Jd);
    EXPECT_NEAR(s.Ju, s.Iu / s.AR, 1e-5 * s.Ju);
    if (std::string(design) == "yy-4p-250w-cn") {
      EXPECT_GT(s.Id, 40.0f);
      EXPECT_LT(s.Id, 80.0f);
      EXPECT_GT(s.Jd / 100, 1.5f);  // A/mm2
      EXPECT_LT(s.Jd / 100, 4.0f);
    }
  }
}

// --- refusals ---

// No maximum run on the page: "请先算最大点性能" under the same title, and nothing else; each
// page needs its own maximum output power.
TEST_F(RatedPointTest, NeedsAMaximumRunOnItsPage) {
  for (bool two : {false, true}) {
    SCOPED_TRACE(two ? "both windings" : "main winding");
    Ready("yl-4p-550w-cn", true);
    W().Click(WindingControl(
        "MainMaximum"));  // a main-page maximum: not the one the auxiliary page needs
    (two ? ctx.state.P2maxc : ctx.state.P2max) = 0.0f;
    ClearHost();
    host.yields = 0;
    const DesignState before = ctx.state;

    ClickRated(two);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "请先算最大点性能");
    EXPECT_EQ(host.messages[0].title, "请先算最大点性能");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(host.inputs.empty());
    EXPECT_EQ(host.yields, 0);
    EXPECT_EQ(SlipOf(two), two ? before.Slipc : before.Slip);
  }
}

// The reachability test is strict: a target equal to the recorded limit is searched for, one
// just above is refused with the basis' message under the program's title. The limits are set
// to round values below what the motor reaches (yu-4p-180w-eu: about 98 W out, 530 W in,
// 2.6 A), so the accepted targets are found. The speed limit for 4 poles at 50 Hz is
// Int(119.9*50/4) = Int(1498.75) = 1498: 1400 gives the slip 100/1500, 1499 is refused.
TEST_F(RatedPointTest, TargetAboveTheRecordedLimitIsRefused) {
  struct Case {
    const char* basis;
    const char* target;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {kOutputPower, "80.5", nullptr},
      {kOutputPower, "80.5001", "输入的 输出功率值 太大了，额定点无法计算!"},
      {kInputPower, "450.25", nullptr},
      {kInputPower, "450.26", "输入的 输入功率值 太大了，额定点无法计算!"},
      {kInputCurrent, "2.25", nullptr},
      {kInputCurrent, "2.2501", "输入的 输入电流值 太大了，额定点无法计算!"},
      {kSpeed, "1400", nullptr},  // the limit 1498 itself: PointWithoutOutputIsNoRatedPoint
      {kSpeed, "1498.01", "输入的 转速值 太大了，额定点无法计算!"},
      {kSpeed, "1499", "输入的 转速值 太大了，额定点无法计算!"},
      {kSpeed, "1e300", "输入的 转速值 太大了，额定点无法计算!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.basis) + " " + c.target);
    Ready("yu-4p-180w-eu", false);
    DesignState& s = ctx.state;
    s.P2max = 80.5f;
    s.P1max = 450.25f;
    s.Imax = 2.25;
    W().Select(c.basis);
    host.inputAnswers = {c.target};
    const std::vector<std::string> panel = ctx.mainPanel.Lines();

    ClickRated(false);
    if (c.message) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages[0].title, "");  // the program's title
      EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
      EXPECT_EQ(host.yields, 0);
      EXPECT_EQ(ctx.mainPanel.Lines(), panel);
    } else {
      EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
      EXPECT_NE(ctx.mainPanel.Lines(), panel);
      if (std::string(c.basis) == kSpeed) {
        EXPECT_EQ(s.Slip, static_cast<Single>(100.0 / 1500));
      }
    }
  }
}

// A point that meets the target but delivers no output is no rated point: the search ends with
// the message that the value cannot be reached, and the panel and the block keep what they had.
// The capacitor-start motor typed in insulation class F, on the unattended road (main winding
// designed, maximum and no-load points), draws more than its 13 A rating already at the first
// slips, where it gives no output (the sheet used to show P2 = -61.094 W as the rated point);
// a speed at the limit 1498 r/min (slip 2/1500) passes the reachability test but leaves
// nothing over the mechanical losses.
TEST_F(RatedPointTest, PointWithoutOutputIsNoRatedPoint) {
  struct Case {
    const char* design;
    bool classF;
    const char* basis;
    const char* target;
    const char* message;
  };
  const Case cases[] = {
      {"yc-4p-750w-na", true, kInputCurrent, "13",
       "输入的 输入电流值 在输出功率为正时无法达到，额定点无法计算!"},
      {"yu-4p-180w-eu", false, kSpeed, "1498",
       "输入的 转速值 在输出功率为正时无法达到，额定点无法计算!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Load(c.design);
    const DesignFile file = ReadDesignFile(test::ReferenceDesignPath(c.design));
    In().Select(c.classF ? InsulationClass::F : InsulationClass::B);
    DiscardWindingInput(ctx);
    WizardNext(ctx);  // the intake creates the winding window again, on page 0
    ASSERT_TRUE(ApplyWindingInput(file, W()).empty());
    test::RoadMainWinding(ctx, file);
    CalcMainMaximumPoints(ctx);
    EXPECT_EQ(CalcMainNoLoadPoint(ctx), CalcOutcome::Done);
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    W().Select(c.basis);
    W().SetText("Txt2n", c.target);
    const std::vector<std::string> panel = ctx.mainPanel.Lines();
    const std::string danxing = Danxing();

    CalcMainRatedPoint(ctx);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, "");  // the program's title
    EXPECT_LE(ctx.state.P2, 0.0f);
    EXPECT_EQ(ctx.mainPanel.Lines(), panel);
    EXPECT_EQ(Danxing(), danxing);
  }
}

// A target that the search never passes (possible when a limit was recorded above what the
// motor reaches) ends the search silently when the slip would pass 0.95: the first stage
// evaluates 0.001 + k 0.05 for k = 1 ... 18 on the main winding and 0.001 + k 0.1 for
// k = 1 ... 9 on both windings, then stops at the next slip, 0.951 and 1.001.
TEST_F(RatedPointTest, TargetNeverPassedEndsSilentlyAtTheSlipLimit) {
  struct Case {
    const char* design;
    bool two;
    double slipLeft;  // the first slip of the stage past the limit
  };
  const Case cases[] = {{"yu-2p-370w-kr", false, 0.001 + 19 * 0.05},
                        {"yl-4p-550w-cn", true, 0.001 + 10 * 0.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Ready(c.design, c.two);
    (c.two ? ctx.state.P2maxc : ctx.state.P2max) = 5000.0f;
    W().Select(kOutputPower);
    host.inputAnswers = {"4000"};
    const std::vector<std::string> panel = PanelOf(c.two).Lines();
    const Single ke = ctx.state.Ke;

    ClickRated(c.two);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_GT(SlipOf(c.two), kRatedSlipLimit);
    EXPECT_NEAR(SlipOf(c.two), c.slipLeft, 1e-4);
    EXPECT_EQ(ctx.state.Ke, ke);
    EXPECT_EQ(PanelOf(c.two).Lines(), panel);
  }
}

// --- stop requests ---

// A stop flag left set (a cancelled optimisation) still lets the question be asked, then ends
// the search at its first step through EndCalcRun: no report, the report button enabled again,
// no completion message.
TEST_F(RatedPointTest, StandingStopEndsTheSearchAtItsFirstStep) {
  struct Case {
    const char* design;
    bool two;
  };
  const Case cases[] = {{"yu-2p-370w-kr", false}, {"yl-4p-550w-cn", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Ready(c.design, c.two);
    ctx.state.StopRequested = true;
    W().SetEnabled(WindingControl("JoinSheet"), false);
    const std::vector<std::string> panel = PanelOf(c.two).Lines();

    ClickRated(c.two);
    EXPECT_EQ(host.inputs.size(), 1u);
    EXPECT_EQ(host.yields, 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(W().Get(WindingControl("JoinSheet")).enabled);
    EXPECT_EQ(PanelOf(c.two).Lines(), panel);
  }
}

// Wherever a stop falls among the yields of a complete search (its steps, the model
// evaluations, the magnetic circuit, the auxiliary check), no point is reported: in particular
// a stop that a model evaluation meets leaves the previous point, which must not be reported
// as the rated one.
TEST_F(RatedPointTest, StopAtAnyYieldWritesNoReport) {
  const TargetCase cases[] = {
      {"yu-2p-370w-kr", false, kOutputPower, "370"},
      {"yu-2p-370w-kr", false, kSpeed, "3450"},
      {"yl-4p-550w-cn", true, kInputCurrent, "3.5"},
      {"yl-4p-550w-cn", true, kSpeed, "1420"},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(std::string(c.design) + " " + c.basis);
    Ready(c.design, c.two);
    W().Select(c.basis);
    const DesignState start = ctx.state;
    const CheckedWindings checkedAtStart = ctx.checked;  // what the checks noted
    host.inputAnswers = {c.target};
    ClickRated(c.two);
    const int complete = host.yields;
    ASSERT_FALSE(PanelOf(c.two).Lines().empty());

    for (int n = 1; n <= complete; ++n) {
      SCOPED_TRACE(n);
      ctx.state = start;
      ctx.checked = checkedAtStart;
      PanelOf(c.two).Clear();
      host.yields = 0;
      host.inputAnswers = {c.target};
      host.StopAtYield(ctx.state, n);
      ClickRated(c.two);
      EXPECT_TRUE(PanelOf(c.two).Lines().empty());
      EXPECT_TRUE(ctx.state.StopRequested);
      if (HasFailure()) break;
    }
    host.StopAtYield(ctx.state, 0);
  }
}

}  // namespace
}  // namespace veltrano
