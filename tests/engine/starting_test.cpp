// The starting performance: the starting element each motor type puts into the auxiliary
// branch (asked for or not), the figures it gives at standstill, the branch and EMF ratio the
// run leaves, the prompt answers, and the block on the auxiliary page and in fu.tmp.
#include "engine/performance/starting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/magnetic/magnetic_circuit.h"
#include "engine/performance/circuit_model.h"
#include "engine/performance/locked_rotor.h"
#include "engine/windings/capacitor.h"
#include "model/numbers.h"
#include "reference_motor_fixture.h"
#include "winding_test_motor.h"

namespace veltrano {
namespace {

constexpr const char* kResistorPrompt =
    "请输入付绕组串联的电阻值  单位：欧姆\n\n如果没有外面另外串联的电阻，请直接按回车。";
constexpr const char* kCapacitorPrompt = "请输入起动电容值C2=";
constexpr const char* kPromptTitle = "起动性能计算";

struct Branch {
  Single C, Xc, Rc;
};

// `state` evaluated apart with `b` in the auxiliary branch: the locked-rotor point, or the
// two-winding model at standstill.
DesignState LockedRotorWith(DesignState state, const Branch& b) {
  test::ScratchDesign scratch;
  DesignContext& other = scratch.ctx;
  other.state = state;
  other.state.Xc = b.Xc;
  other.state.Rc = b.Rc;
  EXPECT_EQ(CalcStartingPoint(other), CalcOutcome::Done);
  return other.state;
}
DesignState StandstillWith(DesignState state, const Branch& b) {
  test::ScratchDesign scratch;
  DesignContext& other = scratch.ctx;
  other.state = state;
  other.state.Xc = b.Xc;
  other.state.Rc = b.Rc;
  other.state.Slipc = kStandstillSlip;
  EXPECT_EQ(CalcTwoWindingPoint(other), CalcOutcome::Done);
  return other.state;
}

class StartingTest : public test::ReferenceMotorFixture {
 protected:
  // The branch of a capacitor of `c` uF with the design's loss tangent; the state is left as
  // it was.
  Branch CapacitorBranch(Single c) {
    const DesignState kept = ctx.state;
    ctx.state.C = c;
    EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
    const Branch b{c, ctx.state.Xc, ctx.state.Rc};
    ctx.state = kept;
    return b;
  }
  Branch ResistorBranch(Single r) { return {ctx.state.C, 0.0f, r}; }
  Branch BranchNow() { return {ctx.state.C, ctx.state.Xc, ctx.state.Rc}; }

  // The start button clicked with `answer` ready for its input box; returns the state before.
  DesignState ClickStart(const std::string& answer) {
    ClearHost();
    host.inputAnswers.push_back(answer);
    const DesignState before = ctx.state;
    W().Click(WindingControl("Starting"));
    return before;
  }
  // The click showed one input box, titled as the starting prompts are.
  void ExpectOnePrompt(const char* prompt, const std::string& proposal) {
    ASSERT_EQ(host.inputs.size(), 1u);
    EXPECT_EQ(host.inputs[0].prompt, prompt);
    EXPECT_EQ(host.inputs[0].title, kPromptTitle);
    EXPECT_EQ(host.inputs[0].defaultText, proposal);
  }

  // The last line of the auxiliary panel. (Reading fu.tmp closes it: the blocks of later runs
  // would be lost, so the file is read once a case has run.)
  std::string LastLine() {
    const std::vector<std::string>& panel = ctx.auxPanel.Lines();
    return panel.empty() ? std::string() : panel.back();
  }
  // The last `n` lines of the panel and of fu.tmp, which must be the same.
  void ExpectSameEndInFile(std::size_t n) {
    const std::vector<std::string> file = test::SplitCrLf(Fu());
    const std::vector<std::string>& panel = ctx.auxPanel.Lines();
    ASSERT_GE(file.size(), n);
    ASSERT_GE(panel.size(), n);
    EXPECT_EQ(std::vector<std::string>(file.end() - n, file.end()),
              std::vector<std::string>(panel.end() - n, panel.end()));
  }
};

// Each motor type on the auxiliary page and unattended on page 0. The locked-rotor point is
// that of the starting element on the circuit the run starts from; the EMF ratio is that of
// the model at standstill with the same element; the power factor at start comes from the
// model with the element back in the branch on the recomputed circuit; the run leaves the
// branch as the auxiliary check puts it (a two-value motor's on its run capacitor).
TEST_F(StartingTest, EachMotorTypeStartsOnItsElement) {
  enum class Element { CheckedC1, CheckedC2, Resistor12, NoResistor, RunPlusStartC };
  struct Case {
    const char* design;
    bool unattended;
    std::vector<std::string> answers;  // the input boxes the run must show, answered in turn
    Element element;
    const char* typePart;  // the end of the block's last line
  };
  const Case cases[] = {
      {"yy-4p-250w-cn", false, {}, Element::CheckedC1, "(额定电压U= 220 V)"},
      {"yc-4p-750w-na", false, {}, Element::CheckedC2, "起动电容C2= 470 uf"},
      {"yu-4p-180w-eu", false, {"12"}, Element::Resistor12, "外串电阻 12 欧              (额定电压U= 230 V)"},
      {"yu-4p-180w-eu", true, {}, Element::NoResistor, "外串电阻 0 欧 (额定电压U= 230 V)"},
      {"yl-4p-550w-cn", false, {"100"}, Element::RunPlusStartC, "起动电容C2= 100 uf"},
      {"yl-4p-550w-cn", true, {}, Element::RunPlusStartC, "起动电容C2= 100 uf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design) + (c.unattended ? " on page 0" : " on the auxiliary page"));
    ReadyBothWindings(c.design);
    DesignState& s = ctx.state;
    if (c.unattended) W().ChoosePage(WindingInput::kPageAuto);
    const std::size_t panelLines = ctx.auxPanel.Lines().size();

    Branch element{};
    Branch after{};
    switch (c.element) {
      case Element::CheckedC1:
        element = after = CapacitorBranch(static_cast<Single>(W().Number("TxtC1")));
        break;
      case Element::CheckedC2:
        element = after = CapacitorBranch(static_cast<Single>(W().Number("TxtC2")));
        break;
      case Element::Resistor12:
        element = ResistorBranch(12.0f);
        after = {0.0f, 0.0f, 0.0f};
        break;
      case Element::NoResistor:
        element = after = {0.0f, 0.0f, 0.0f};
        break;
      case Element::RunPlusStartC:
        ASSERT_EQ(s.CLast, 16.0f);  // the run capacitor the auxiliary check took
        element = CapacitorBranch(16.0f + 100.0f);
        after = CapacitorBranch(16.0f);
        break;
    }
    const DesignState before = s;
    for (const std::string& a : c.answers) host.inputAnswers.push_back(a);

    if (c.unattended) CalcStartingPerformance(ctx);
    else W().Click(WindingControl("Starting"));

    ASSERT_EQ(host.inputs.size(), c.answers.size());
    EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;

    // the locked-rotor point with the element, before the circuit changed
    const DesignState locked = LockedRotorWith(before, element);
    EXPECT_FLOAT_EQ(s.Ist, locked.Ist);
    EXPECT_FLOAT_EQ(s.Tst, locked.Tst);
    EXPECT_FLOAT_EQ(s.UcSt, locked.UcSt);
    EXPECT_GT(s.Ist, 0.0f);
    EXPECT_GT(s.Tst, 0.0f);

    // the EMF ratio of the standstill point with the element (outside its band the circuit
    // takes the wizard's fallback), and the circuit of that ratio
    const Single ke2 = StandstillWith(before, element).Ke2;
    if (ke2 >= 0.6f && ke2 <= 0.999f) EXPECT_FLOAT_EQ(s.Ke, ke2);
    else EXPECT_FLOAT_EQ(s.Ke, static_cast<Single>(In().Number("TxtKe")));

    // the power factor at start with the element, on the new circuit
    EXPECT_FLOAT_EQ(s.Cosc, StandstillWith(s, element).Cosc);
    EXPECT_EQ(s.Slipc, kStandstillSlip);

    // the branch left behind
    EXPECT_FLOAT_EQ(s.C, after.C);
    EXPECT_FLOAT_EQ(s.Xc, after.Xc);
    EXPECT_FLOAT_EQ(s.Rc, after.Rc);

    // the block appended below what the page showed, the same in fu.tmp
    EXPECT_EQ(ctx.auxPanel.Lines().size(), panelLines + 4);
    EXPECT_EQ(ctx.auxPanel.Lines()[panelLines + 1], "起动性能");
    const std::string last = LastLine();
    EXPECT_TRUE(last.starts_with("    起动转矩Tsto=")) << last;
    EXPECT_TRUE(last.ends_with(c.typePart)) << last;
    if (!c.unattended) {
      EXPECT_TRUE(W().Get(WindingControl("TwoWindingMaximum")).enabled);
    }
    ExpectSameEndInFile(4);
  }
}

// The series resistor's prompt, and its answers read as every box is read: Enter on the
// proposed 0 or an empty answer (also Cancel) give no resistor; a text that is no number, a
// negative resistor and one too large to hold are refused with the range and the answer, and the
// prompt asks again with the answer.
TEST_F(StartingTest, SeriesResistorAnswers) {
  const std::string range = "外串电阻应不小于0欧，现在为";
  struct Case {
    std::vector<std::string> answers;
    std::vector<std::string> refusals;
    Single resistor;
    const char* printed;
  };
  const Case cases[] = {
      {{"0"}, {}, 0.0f, " 0 "},
      {{""}, {}, 0.0f, " 0 "},
      {{"12"}, {}, 12.0f, " 12 "},
      {{"12.5"}, {}, 12.5f, " 12.5 "},
      {{"12,5"}, {}, 12.5f, " 12.5 "},
      {{" 6.8 "}, {}, 6.8f, " 6.8 "},
      {{"abc", ""}, {"外串电阻应为一个数，现在为abc，请重新输入"}, 0.0f, " 0 "},
      {{"12abc", "12"}, {"外串电阻应为一个数，现在为12abc，请重新输入"}, 12.0f, " 12 "},
      {{"-5", "0"}, {range + "-5，请重新输入"}, 0.0f, " 0 "},
      {{"1e39", "-0.1", "8"},
       {"外串电阻应在0到3.402823E+38欧之间，现在为1e39，请重新输入", range + "-0.1，请重新输入"},
       8.0f,
       " 8 "},
  };
  ReadyBothWindings("yu-4p-180w-eu");
  for (const Case& c : cases) {
    SCOPED_TRACE("answer \"" + c.answers.front() + "\"");
    ClearHost();
    for (const std::string& a : c.answers) host.inputAnswers.push_back(a);
    const DesignState before = ctx.state;
    W().Click(WindingControl("Starting"));

    ASSERT_EQ(host.inputs.size(), c.answers.size());
    for (std::size_t i = 0; i < host.inputs.size(); ++i) {
      EXPECT_EQ(host.inputs[i].prompt, kResistorPrompt);
      EXPECT_EQ(host.inputs[i].defaultText, i == 0 ? "0" : c.answers[i - 1]);
    }
    ASSERT_EQ(host.messages.size(), c.refusals.size());
    for (std::size_t i = 0; i < c.refusals.size(); ++i) {
      EXPECT_EQ(host.messages[i].text, c.refusals[i]);
      EXPECT_EQ(host.messages[i].title, kPromptTitle);
    }
    EXPECT_FLOAT_EQ(ctx.state.Ist, LockedRotorWith(before, ResistorBranch(c.resistor)).Ist);
    EXPECT_EQ(ctx.state.Rc, 0.0f);  // the resistor lives only for the run
    EXPECT_NE(LastLine().find(std::string("外串电阻") + c.printed + "欧"), std::string::npos);
  }
  ExpectSameEndInFile(4 * std::size(cases));
}

// The start capacitor of a two-value motor across runs: the first run proposes the window's
// C2, an answer replaces it, the next run proposes the answer, and Cancel keeps it; a text that
// is no number is refused and asked for again. Without a run capacitor from a check the one of the capacitor-run design
// is used.
TEST_F(StartingTest, StartCapacitorIsProposedAgain) {
  struct Case {
    const char* answer;
    const char* proposed;
    Single c2;
  };
  const Case runs[] = {{"120", "100", 120.0f}, {"", "120", 120.0f}, {"80", "120", 80.0f}};
  ReadyBothWindings("yl-4p-550w-cn");
  for (const Case& c : runs) {
    SCOPED_TRACE(std::string("answer \"") + c.answer + "\"");
    const DesignState before = ClickStart(c.answer);
    ExpectOnePrompt(kCapacitorPrompt, c.proposed);
    EXPECT_EQ(ctx.state.C2, c.c2);
    EXPECT_EQ(ctx.state.C1Keep, 16.0f);
    EXPECT_FLOAT_EQ(ctx.state.Ist,
                    LockedRotorWith(before, CapacitorBranch(16.0f + c.c2)).Ist);
    EXPECT_NE(LastLine().find("起动电容C2=" + PrintForm(c.c2) + "uf"), std::string::npos);
  }

  // a text that is no number: refused, and the prompt asks again with it
  {
    ClearHost();
    host.inputAnswers = {"８0abc", "8０"};
    W().Click(WindingControl("Starting"));
    ASSERT_EQ(host.inputs.size(), 2u);
    EXPECT_EQ(host.inputs[1].defaultText, "８0abc");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "起动电容C2应为一个数，现在为８0abc，请重新输入");
    EXPECT_EQ(ctx.state.C2, 80.0f);
  }

  // no run capacitor taken from the window yet: the capacitor-run design's C1
  ctx.state.CLast = 0.0f;
  ctx.state.C1 = 20.0f;
  const DesignState before = ClickStart("");
  EXPECT_EQ(ctx.state.C1Keep, 20.0f);
  EXPECT_FLOAT_EQ(ctx.state.Ist, LockedRotorWith(before, CapacitorBranch(20.0f + 80.0f)).Ist);
  // the branch goes back to that run capacitor
  EXPECT_FLOAT_EQ(ctx.state.Xc, CapacitorBranch(20.0f).Xc);
  ExpectSameEndInFile(4 * (std::size(runs) + 1));
}

// A standing stop request: the prompt is still answered, the locked-rotor point meets the stop
// and the calculation ends there, without a block of figures it did not compute (the panel and
// fu.tmp end as before the click).
TEST_F(StartingTest, StopRequestEndsWithoutTheBlock) {
  ReadyBothWindings("yu-4p-180w-eu");
  ClickStart("");
  const std::string lastBefore = LastLine();
  const std::size_t linesBefore = ctx.auxPanel.Lines().size();
  ctx.state.StopRequested = true;
  const DesignState before = ClickStart("12");
  ExpectOnePrompt(kResistorPrompt, "0");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ctx.state.Ist, before.Ist);
  EXPECT_EQ(ctx.state.Cosc, before.Cosc);
  EXPECT_EQ(LastLine(), lastBefore);
  EXPECT_EQ(ctx.auxPanel.Lines().size(), linesBefore);
  EXPECT_EQ(ctx.state.Rc, 0.0f);  // the resistor lives only for the run
}

// The block's lines for each motor type, from figures set by hand: the input power is
// Int(Ist cos U 1000)/1000 (12.34567 A x .81234 x 220 V = 2206.353 W), the current and power
// factor are cut to three decimals, the torque is Int(Tst 98)/1000 N m (94.6704 kgf cm =
// 9.277 N m), the capacitor voltage and capacitances are printed as held, and the type's part
// follows the torque on the same line in the next print zone.
TEST(StartingBlock, LinesOfEachMotorType) {
  struct Case {
    MotorType type;
    const char* line4;
  };
  const Case cases[] = {
      {MotorType::YY,
       "    起动转矩Tsto= 9.277 N.m 电容端电压Uc= 233.3452 V    (额定电压U= 220 V)"},
      {MotorType::YL,
       "    起动转矩Tsto= 9.277 N.m 电容端电压Uc= 233.3452      起动电容C2= 75.5 uf"},
      {MotorType::YC,
       "    起动转矩Tsto= 9.277 N.m 电容端电压Uc= 233.3452      起动电容C2= 470 uf"},
      {MotorType::YU,
       "    起动转矩Tsto= 9.277 N.m 外串电阻 12.5 欧            (额定电压U= 220 V)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    test::TestMotor motor;
    motor.type = c.type;
    test::WindingWindow win(motor);
    DesignContext& ctx = win.ctx;
    ctx.sheet.StartBlock(kFuChannel);
    ctx.sheet.Print(kFuChannel, {"前文"});
    ctx.auxPanel.Print({"前文"});
    DesignState& s = ctx.state;
    s.U = 220;
    s.Ist = 12.34567f;
    s.Cosc = 0.81234f;
    s.Tst = 94.6704f;
    s.UcSt = 233.3452f;
    s.C2 = 75.5f;
    s.C = 8.0f;  // not printed: a capacitor-start motor prints the capacitor it started on

    PrintStartingBlock(ctx, 470.0f, 12.5f);

    const std::vector<std::string> expected = {
        "前文", "", "起动性能",
        "    起动电流Isto= 12.345 A  输入功率P1= 2206.353 W      功率因数cos= .812 ", c.line4};
    EXPECT_EQ(ctx.auxPanel.Lines(), expected);
    EXPECT_EQ(test::SplitCrLf(ctx.sheet.ReadWhole(kFuFile)), expected);
  }
}

}  // namespace
}  // namespace veltrano
