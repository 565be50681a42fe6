// The main winding: design (turns spread over the concentric coils by winding type, the tooth
// flux density asked or chosen, the wire), check (turns, span, half-turn length, resistance,
// power estimate and EMF ratio), their refusals, and the slot-fill hint.
#include "engine/windings/main_winding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

constexpr int kAuto = WindingInput::kPageAuto;
constexpr int kMain = WindingInput::kPageMain;
constexpr int kAux = WindingInput::kPageAux;

const char* const kCoilsMessage = "主绕组每极线圈个数输入错误，请重新输入";
const char* const kFillMessage = "最大槽满率输入错误，请重新输入";
const char* const kStartWireMessage = "请输入初始的主绕组导线直径，不为零即可，请输入！";
const char* const kTurnsMessage = "主绕组匝数未正确输入，请重新输入";
const char* const kWireMessage = "主绕组导线直径未正确输入，请重新输入";

class MainWindingTest : public test::ReferenceMotorFixture {
 protected:
  // The 24-slot, 4-pole capacitor-run motor with round figures for what the winding reads:
  // L1 = L2 = 6 cm, Di1 6.5 cm, tooth 0.4 cm, Dav 8 cm, slot area 60 mm2, Rho 2.17, 220 V 50 Hz.
  // The rest of the lamination stays that of the reference motor, for the magnetic circuit.
  void LoadRound(Integer s1 = 24, Integer p = 4) {
    Load("yy-4p-250w-cn");
    DesignState& s = ctx.state;
    s.S1 = s1;
    s.p = p;
    s.L1 = s.L2 = 6.0f;
    s.Di1 = 6.5f;
    s.Wt1 = 0.4f;
    s.Dav = 8.0f;
    s.Aslot = 60.0f;
    s.Rho = 2.17f;
    s.U = 220;
    s.f = 50;
    s.ImEst = 1.3f;
  }

  // Chooses the winding type on page 0 (its handler sets both hidden copies), then the coil
  // count, the permitted fill and the start wire.
  void Wind(const char* type, const char* coils, const char* fill = "80", const char* dm = "0.5") {
    W().Select(type);
    W().SetText("Txtmaster", coils);
    W().SetText("TxtCaoman", fill);
    W().SetText("TxtDm", dm);
  }

  void ExpectRefused(const char* text, const char* title, int page, const std::string& focus) {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, text);
    EXPECT_EQ(host.messages[0].title, title);
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].window, WindowId::You);
    EXPECT_EQ(host.pages[0].page, page);
    EXPECT_EQ(host.pages[0].control, focus);
    EXPECT_EQ(W().CurrentPage(), page);
  }
};

// Expected values: a hand calculation that follows the design and check step by step (values
// stored in single precision, arithmetic in double), with the round figures of LoadRound, a
// start wire of 0.5 mm, a permitted fill of 80 %, a typed tooth flux density of 14500 Gs and the
// reference motor's 250 W output at 67 % efficiency for the power estimate.
struct DesignCase {
  const char* name;
  Integer s1, p;
  const char* type;   // visible option
  const char* coils;  // Txtmaster
  std::vector<const char*> boxes;
  const char* dm;     // TxtDm after the design
  float wm, lav, rm1, ke;
  Integer nm;
  const char* distM;
};

const DesignCase kDesignCases[] = {
    // three positions, the innermost one left with 0 turns
    {"24 slots 4 poles class B", 24, 4, "OptBL", "2", {" 120", " 88", " 0"}, "0.57", 178.1365f,
     12.08986f, 17.10782f, 0.86811f, 208, " 跨 5 槽 120 匝; 跨 3 槽 88 匝; 跨 1 槽 0 匝;"},
    // class A: the outer coil counts half in the weights, so it gets about half the turns
    {"24 slots 2 poles class A", 24, 2, "OptAL", "4", {" 31", " 60", " 54", " 44", " 0", " 0", " 0"},
     "0.8", 166.8336f, 18.93871f, 6.18105f, 0.95235f, 189,
     " 跨 12 槽 31 匝; 跨 10 槽 60 匝; 跨 8 槽 54 匝; 跨 6 槽 44 匝; 跨 4 槽 0 匝; 跨 2 槽 0 匝; 跨 0 槽 0 匝;"},
    {"36 slots 4 poles class A", 36, 4, "OptAL", "3", {" 30", " 56", " 46", " 0", " 0"}, "0.82",
     117.8608f, 12.60475f, 5.46941f, 0.95783f, 132,
     " 跨 9 槽 30 匝; 跨 7 槽 56 匝; 跨 5 槽 46 匝; 跨 3 槽 0 匝; 跨 1 槽 0 匝;"},
    // equal turns: every coil Int(Wm/SumKp + 0.5)
    {"36 slots 4 poles equal turns", 36, 4, "OptFZ", "3", {" 47", " 47", " 47", " 0", " 0"}, "0.92",
     117.2002f, 11.86431f, 4.36863f, 0.96632f, 141,
     " 跨 8 槽 47 匝; 跨 6 槽 47 匝; 跨 4 槽 47 匝; 跨 2 槽 0 匝; 跨 0 槽 0 匝;"},
    {"36 slots 2 poles class B", 36, 2, "OptBL", "5",
     {" 28", " 28", " 26", " 23", " 20", " 0", " 0", " 0", " 0"}, "1.19", 111.486f, 19.0344f,
     1.85689f, 0.98568f, 125,
     " 跨 17 槽 28 匝; 跨 15 槽 28 匝; 跨 13 槽 26 匝; 跨 11 槽 23 匝; 跨 9 槽 20 匝; 跨 7 槽 0 匝; 跨 5 槽 0 匝; 跨 3 槽 0 匝; 跨 1 槽 0 匝;"},
};

TEST_F(MainWindingTest, DesignSpreadsTheTurnsOverTheCoilsByWindingType) {
  for (const DesignCase& c : kDesignCases) {
    SCOPED_TRACE(c.name);
    LoadRound(c.s1, c.p);
    Wind(c.type, c.coils);
    ctx.state.P2max = 5.0f;
    host.inputAnswers.push_back("14500");
    EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);

    EXPECT_TRUE(host.messages.empty());
    for (std::size_t i = 0; i < c.boxes.size(); ++i)
      EXPECT_EQ(Box(static_cast<int>(i) + 1), c.boxes[i]) << "box " << i + 1;
    EXPECT_EQ(W().Text("TxtDm"), c.dm);
    const DesignState& s = ctx.state;
    EXPECT_EQ(s.Bt1Set, 14500);
    EXPECT_NEAR(s.Wm, c.wm, 2e-4);
    EXPECT_EQ(s.Nm, c.nm);
    EXPECT_NEAR(s.Lav, c.lav, 1e-4);
    EXPECT_NEAR(s.Rm1, c.rm1, 1e-4);
    EXPECT_NEAR(s.Ke, c.ke, 1e-5);
    EXPECT_EQ(s.DistM, c.distM);
    EXPECT_EQ(s.P2max, 0.0f);
    EXPECT_FALSE(s.StopRequested);
  }
}

TEST_F(MainWindingTest, TheInnermostPositionBeyondTheCoilCountIsWrittenButStaysHidden) {
  LoadRound();
  Wind("OptBL", "2");
  host.inputAnswers.push_back("14500");
  EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
  EXPECT_EQ(Box(3), " 0");
  EXPECT_FALSE(W().Get(WindingInput::MainCoilBox(3)).shown);
  EXPECT_TRUE(W().Get(WindingInput::MainCoilBox(2)).shown);
}

// The question for the tooth flux density and how its answers are taken: a whole number of gauss
// (CInt, halves to even) from 8000 to 25000; a text that is no number or a number out of range
// is refused with the range and the answer as typed, and the question comes back with it; Cancel
// (an empty answer) ends the design with nothing changed.
TEST_F(MainWindingTest, TypedToothFluxDensityIsRoundedAndRangeChecked) {
  const std::string range = "定子齿部磁通密度应在8000到25000Gs之间，现在为";
  struct Case {
    std::vector<std::string> answers;
    std::vector<std::string> refusals;
    int taken;  // Bt1Set, or 0 when the question was cancelled
  };
  const Case cases[] = {
      {{""}, {}, 0},
      {{"abc", ""}, {"定子齿部磁通密度应为一个数，现在为abc，请重新输入"}, 0},
      {{"7999", "8000"}, {range + "7999，请重新输入"}, 8000},
      {{"7999.5"}, {}, 8000},
      {{"25000"}, {}, 25000},
      {{"25000.5"}, {}, 25000},
      {{"25001", "1e9", "14500"}, {range + "25001，请重新输入", range + "1e9，请重新输入"}, 14500},
      {{"１４５００"}, {}, 14500},
      // a decimal comma is the point: 14.5 Gs
      {{"14,500", ""}, {range + "14,500，请重新输入"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.front());
    LoadRound();
    Wind("OptBL", "2");
    ctx.state.Wm = 99.0f;
    ctx.state.Bt1Set = 1;
    ctx.state.Ymax = 7.0f;
    ctx.state.MainCoilsPerPole = 5;
    for (const std::string& a : c.answers) host.inputAnswers.push_back(a);
    EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);

    ASSERT_EQ(host.inputs.size(), c.answers.size());
    for (std::size_t i = 0; i < host.inputs.size(); ++i) {
      EXPECT_EQ(host.inputs[i].prompt, "请输入定子齿部磁通密度值，为5位数字，单位Gs。");
      EXPECT_EQ(host.inputs[i].title, "定子齿部磁通密度");
      // size estimate 6.5^2 * 6 * 50/4 * 0.125 = 396.1 W: factor 0.8, times KBt 1.01 (class B);
      // asked again with the answer refused
      EXPECT_EQ(host.inputs[i].defaultText, i == 0 ? "12928" : c.answers[i - 1]);
    }
    ASSERT_EQ(host.messages.size(), c.refusals.size());
    for (std::size_t i = 0; i < c.refusals.size(); ++i) {
      EXPECT_EQ(host.messages[i].text, c.refusals[i]);
      EXPECT_EQ(host.messages[i].title, "请重新输入");
    }
    EXPECT_TRUE(host.pages.empty());
    if (c.taken == 0) {  // cancelled: nothing of the design state changed
      EXPECT_EQ(ctx.state.Bt1Set, 1);
      EXPECT_EQ(ctx.state.Wm, 99.0f);
      EXPECT_EQ(ctx.state.Ymax, 7.0f);
      EXPECT_EQ(ctx.state.MainCoilsPerPole, 5);
    } else {
      EXPECT_EQ(ctx.state.Bt1Set, c.taken);
    }
  }
}

// Cancel or Esc at the question of the main page's design button ends the click with everything
// as it was: no box, the blocks, the panel, the buttons and the winding all as before.
TEST_F(MainWindingTest, CancelledFluxDensityLeavesEverythingAsItWas) {
  ReadyMainWinding("yc-4p-750w-na");
  W().ChoosePage(WindingInput::kPageMain);
  const std::string zhu = Zhu(), danxing = Danxing();
  const std::vector<std::string> panel = ctx.mainPanel.Lines();
  const std::vector<std::string> turns = {Box(1), Box(2), Box(3)};
  const std::string wire = W().Text("TxtDm");
  const Integer nm = ctx.state.Nm;
  const bool running = W().Get(WindingControl("MainRunningFrame")).enabled;
  const bool join = W().Get(WindingControl("JoinSheet")).enabled;
  ASSERT_TRUE(running);
  ASSERT_TRUE(join);
  for (const char* cancelled : {"", "   "}) {
    SCOPED_TRACE(std::string("\"") + cancelled + "\"");
    ClearHost();
    host.inputAnswers.push_back(cancelled);
    W().Click(WindingControl("DesignMain"));
    EXPECT_EQ(host.inputs.size(), 1u);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(Zhu(), zhu);
    EXPECT_EQ(Danxing(), danxing);
    EXPECT_EQ(ctx.mainPanel.Lines(), panel);
    EXPECT_EQ((std::vector<std::string>{Box(1), Box(2), Box(3)}), turns);
    EXPECT_EQ(W().Text("TxtDm"), wire);
    EXPECT_EQ(ctx.state.Nm, nm);
    EXPECT_EQ(W().Get(WindingControl("MainRunningFrame")).enabled, running);
    EXPECT_EQ(W().Get(WindingControl("JoinSheet")).enabled, join);
  }
}

// Unattended (page 0): no prompt; B = CInt(k 16000 ki kc kr). The size estimate is 396.1 W, so
// k = 0.8; ki by insulation class, kc by cooling, kr by the rated output against the estimate.
TEST_F(MainWindingTest, UnattendedDesignChoosesTheToothFluxDensity) {
  struct Case {
    InsulationClass ins;
    CoolingMode cool;
    const char* p2;
    Integer b;
  };
  const Case cases[] = {
      {InsulationClass::B, CoolingMode::FanCooled, "250", 12800},          // 12800 * 1 * 1 * 1
      {InsulationClass::E, CoolingMode::SelfCooled, "396", 10368},         // * 0.9 * 0.9, ratio < 1
      {InsulationClass::F, CoolingMode::Submersible, "500", 17741},        // * 1.1 * 1.2 * 1.05
      {InsulationClass::H, CoolingMode::HighTemperature, "700", 13517},    // * 1.2 * 0.8 * 1.1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    LoadRound();
    In().Select(c.ins);
    In().Select(c.cool);
    In().SetText("TxtP2", c.p2);
    Wind("OptBL", "2");
    W().ChoosePage(kAuto);
    EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
    EXPECT_TRUE(host.inputs.empty());
    EXPECT_EQ(ctx.state.Bt1Set, c.b);
    EXPECT_GT(ctx.state.Nm, 0);
  }
}

TEST_F(MainWindingTest, DesignRefusesMissingCoilCountFillOrStartWire) {
  struct Case {
    const char* coils;
    const char* fill;
    const char* dm;
    const char* message;
    int page;
    const char* focus;
  };
  const Case cases[] = {
      {"", "80", "0.5", kCoilsMessage, kAuto, "Txtmaster"},
      {"0", "80", "0.5", kCoilsMessage, kAuto, "Txtmaster"},
      {"-2", "80", "0.5", kCoilsMessage, kAuto, "Txtmaster"},
      {"2", "0", "0.5", kFillMessage, kAuto, "TxtCaoman"},
      {"2", "-5", "0.5", kFillMessage, kAuto, "TxtCaoman"},
      {"2", "80", "", kStartWireMessage, kMain, "TxtDm"},
      {"2", "80", "-0.3", kStartWireMessage, kMain, "TxtDm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.coils) + "/" + c.fill + "/" + c.dm);
    LoadRound();
    Wind("OptBL", c.coils, c.fill, c.dm);
    ctx.state.Nm = 77;
    ClearHost();
    EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
    ExpectRefused(c.message, kProgramTitle, c.page, c.focus);
    EXPECT_TRUE(host.inputs.empty());
    EXPECT_EQ(ctx.state.Nm, 77);
  }
}

// Values no motor can have are refused before anything is designed or checked: the design under
// its other refusals' title, the check on the main page with "错误"; the boundary values pass.
// (A mechanical loss of -32768 W once printed a maximum efficiency of 41401.5 %, a permitted fill
// of 0.5 % a power factor of 1.916, a main wire of 2147483648 mm held the auxiliary design for
// 41 s.)
TEST_F(MainWindingTest, ValuesNoMotorCanHaveAreRefused) {
  struct Case {
    const char* what;
    bool design;  // the design, else the check on the main page
    const char* box;
    const char* text;
    const char* message;  // nullptr: passes
    int page;
    Single aslot = 60.0f;
    const char* turns[2] = {"120", "88"};  // the two coil boxes
  };
  const Case cases[] = {
      {"negative loss", true, "TxtPfw", "-32768",
       "机械损耗及风耗应不小于0W且小于250W（额定输出功率），现在为-32768，请重新输入", kAuto},
      {"loss of the whole rating", true, "TxtPfw", "250",
       "机械损耗及风耗应不小于0W且小于250W（额定输出功率），现在为250，请重新输入", kAuto},
      {"loss just below the rating", true, "TxtPfw", "249.9", nullptr, kAuto},
      {"loss estimated (0)", true, "TxtPfw", "0", nullptr, kAuto},
      {"negative price", true, "TxtJAQ", "-1", "漆包线价格应不小于0元/kg，现在为-1，请重新输入", kAuto},
      {"free wire", true, "TxtJAQ", "0", nullptr, kAuto},
      {"negative limit", true, "TxtAJmax", "-1494", "热负荷限值应不小于0，现在为-1494，请重新输入", kAuto},
      {"slot fill no winding meets", true, "TxtCaoman", "0.5", "请正确输入槽满率要求，应大于50%",
       kAuto},
      {"slot fill 50 %", true, "TxtCaoman", "50", "请正确输入槽满率要求，应大于50%", kAuto},
      {"slot fill 50.1 %", true, "TxtCaoman", "50.1", nullptr, kAuto},
      {"full slot", true, "TxtCaoman", "100", nullptr, kAuto},
      {"slot fill beyond the slot", true, "TxtCaoman", "1e30", "槽满率应大于50%且不大于100%，现在为1e30，请重新输入",
       kAuto},
      {"negative loss, check", false, "TxtPfw", "-1",
       "机械损耗及风耗应不小于0W且小于250W（额定输出功率），现在为-1，请重新输入",
       kAuto},
      {"negative price, check", false, "TxtJAZ", "-32768", "转子铝价格应不小于0元/kg，现在为-32768，请重新输入",
       kAuto},
      {"main wire of 2147483648 mm", false, "TxtDm", "2147483648",
       "主绕组导线直径应大于0mm且不大于5mm（圆漆包线最粗为5mm），现在为2147483648，请重新输入", kMain},
      // two turns of 19.6 mm2 and one fill 39.3 mm2 of the 60 mm2 slot
      {"thickest round wire", false, "TxtDm", "5", nullptr, kMain, 60.0f, {"2", "1"}},
      // pi/4 0.5^2 120 = 23.6 mm2: five coils do not fit the three positions of 24 slots and
      // 4 poles; the design would leave two of them out while the sheet counted them
      {"more coils than positions", true, "Txtmaster", "5",
       "主绕组每极线圈个数应在1到3之间（每极只有3个线圈位置），现在为5，请重新输入", kAuto},
      {"more coils than positions, check", false, "Txtmaster", "4",
       "主绕组每极线圈个数应在1到3之间（每极只有3个线圈位置），现在为4，请重新输入", kAuto},
      {"auxiliary coils beyond the positions, check", false, "Txtvice", "4",
       "付绕组每极线圈个数应在1到3之间（每极只有3个线圈位置），现在为4，请重新输入", kAuto},
      {"every position", true, "Txtmaster", "3", nullptr, kAuto},
      {"rated value 0", true, "Txt2n", "0", "额定值应大于0W，现在为0，请重新输入", kAuto},
      {"negative rated value, check", false, "Txt2n", "-1",
       "额定值应大于0W，现在为-1，请重新输入", kAuto},
      {"a price too large to hold", true, "TxtJAP", "1e309",
       "冲片价格应不小于0元/kg，现在为1e309，请重新输入", kAuto},
      {"a loss too large to hold, check", false, "TxtPfw", "1e400",
       "机械损耗及风耗应不小于0W且小于250W（额定输出功率），现在为1e400，请重新输入", kAuto},
      // pi/4 4.5^2 = 15.9 mm2 in a slot of 15 mm2
      {"main wire wider than the slot", false, "TxtDm", "4.5",
       "主绕组导线太粗，一根导线的截面已大于定子槽面积15平方毫米，请重新输入", kMain, 15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadRound();
    Wind("OptBL", "2");
    W().SetText(WindingInput::MainCoilBox(1), c.turns[0]);
    W().SetText(WindingInput::MainCoilBox(2), c.turns[1]);
    W().SetText(c.box, c.text);
    ctx.state.Aslot = c.aslot;
    ctx.state.Nm = 77;
    if (!c.design) W().ChoosePage(kMain);
    ClearHost();
    if (c.design)
      EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
    else
      EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
    if (!c.message) {
      for (const auto& m : host.messages) ADD_FAILURE() << m.text;
      EXPECT_NE(ctx.state.Nm, 77);
      continue;
    }
    ExpectRefused(c.message, c.design ? kProgramTitle : "错误", c.page, c.box);
    EXPECT_TRUE(host.inputs.empty());
    EXPECT_EQ(ctx.state.Nm, 77);
  }
}

// With fewer slots than poles a pole has no coil position: no coil count will do, and the
// refusal says that the design input is to be corrected.
TEST_F(MainWindingTest, APoleWithoutACoilPositionIsRefused) {
  LoadRound(3, 4);
  Wind("OptBL", "1");
  ClearHost();
  EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
  ExpectRefused("主绕组每极线圈个数无法安排：定子槽数S1=3、极数p=4时每极没有线圈位置，请在设计数据中改正",
                kProgramTitle, kAuto, "Txtmaster");
}

// Off the main page the check refuses silently: the runs that check unattended have their own
// pre-checks, and the auxiliary page's check of a missing winding says nothing.
TEST_F(MainWindingTest, CheckOffTheMainPageRefusesSilently) {
  for (int page : {kAuto, kAux}) {
    SCOPED_TRACE(page);
    LoadRound();
    Wind("OptBL", "2");
    W().SetText(WindingInput::MainCoilBox(1), "120");
    W().SetText("TxtPfw", "-5");
    ctx.state.Nm = 77;
    W().ChoosePage(page);
    ClearHost();
    EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(ctx.state.Nm, 77);
  }
}

// A check worked by hand: 24 slots, 4 poles, class B, coils of 135 and 99 turns, L1 = 6 cm,
// Dav = 8 cm, Rho 2.17, 0.5 mm wire, 220 V, 250 W output at 70 % efficiency. The coils span 5, 3
// and 1 slots, pitch angles 4 pi/24 * 2.5, 1.5, 0.5 = 75, 45, 15 degrees:
//   Wm = 135 sin 75 + 99 sin 45 = 130.400 + 70.004 = 200.4036, Nm = 135 + 99 = 234;
//   Span = (135*5 + 99*3)/234 = 4.153846; Lav = 6 + pi*8*Span*1.4/24 = 12.08986;
//   Ksq = (135^2 + 99^2)/Wm^2 * 24/4/4 = 1.046746;
//   Rm1 = 2.17 * 2*4 * 234 * Lav * 1e-4 / (pi/4 * 0.5^2) = 25.01249 ohm;
//   Pest = 250/70*100 = 357.1429; Ke = 1 - Pest*Rm1/220^2 = 0.81543.
TEST_F(MainWindingTest, CheckOfTheWorkedCase) {
  Load("yy-4p-250w-cn");
  ctx.state.L1 = 6.0f;
  ctx.state.Dav = 8.0f;
  ctx.state.Rho = 2.17f;
  In().SetText("TxtEff", "70");
  Wind("OptBL", "2", "80", "0.5");
  W().SetText("Txt2n", "250");
  W().SetText(WindingInput::MainCoilBox(1), "135");
  W().SetText(WindingInput::MainCoilBox(2), "99");
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);

  const DesignState& s = ctx.state;
  EXPECT_NEAR(s.Wm, 200.4036f, 1e-3);
  EXPECT_EQ(s.Nm, 234);
  EXPECT_NEAR(s.Span, 4.153846f, 1e-5);
  EXPECT_NEAR(s.Lav, 12.08986f, 1e-4);
  EXPECT_NEAR(s.Ksq, 1.046746f, 1e-5);
  EXPECT_NEAR(s.Rm1, 25.01249f, 1e-4);
  EXPECT_NEAR(s.Pest, 357.1429f, 1e-3);
  EXPECT_NEAR(s.Ke, 0.81543f, 1e-5);
  EXPECT_EQ(s.DistM, " 跨 5 槽 135 匝; 跨 3 槽 99 匝; 跨 1 槽 0 匝;");
  EXPECT_FLOAT_EQ(CoilValue(s.NmCoil, 25), 135.0f);
  EXPECT_FLOAT_EQ(CoilValue(s.NmCoil, 15), 99.0f);
  EXPECT_FLOAT_EQ(CoilValue(s.NmCoil, 5), 0.0f);
  EXPECT_TRUE(host.messages.empty());
}

// The power estimate behind Ke, by the rated-point basis; 20 W or less falls back to the size
// estimate (6.5^2 * 6 * 50/4 * 0.125 = 396.09 W with the round figures).
TEST_F(MainWindingTest, CheckEstimatesThePowerByTheRatedPointBasis) {
  struct Case {
    const char* option;
    const char* value;  // Txt2n
    const char* p2;     // the wizard's rated output
    float pest;
  };
  const Case cases[] = {
      {"OptChuGong", "250", "250", 357.1429f},  // 250 / 70 * 100
      {"OptRuGong", "300", "180", 257.0f},      // Int(180 / 70 * 100) = Int(257.14)
      {"OptRuLiu", "2", "250", 396.0f},         // 2 A * 220 V * 0.9
      {"OptZhuangSu", "1400", "250", 396.0938f},
      {"OptChuGong", "14", "250", 396.0938f},   // 14 / 70 * 100 = 20 W: too small
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.value);
    LoadRound();
    ctx.state.CosPhi = 0.9f;
    In().SetText("TxtEff", "70");
    In().SetText("TxtP2", c.p2);
    Wind("OptBL", "2");
    W().Select(c.option);
    W().SetText("Txt2n", c.value);
    W().SetText(WindingInput::MainCoilBox(1), "135");
    W().SetText(WindingInput::MainCoilBox(2), "99");
    EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
    EXPECT_NEAR(ctx.state.Pest, c.pest, 1e-3);
    EXPECT_NEAR(ctx.state.Ke, 1.0 - double(ctx.state.Pest) * ctx.state.Rm1 / (220.0 * 220.0), 1e-6);
  }
}

TEST_F(MainWindingTest, CheckRefusesAShownCoilBoxWithoutTurns) {
  for (const char* typed : {"0", "", "-4", "40000"}) {
    SCOPED_TRACE(typed);
    LoadRound();
    Wind("OptBL", "2");
    ctx.state.Nm = 77;
    W().SetText(WindingInput::MainCoilBox(1), "120");
    W().SetText(WindingInput::MainCoilBox(2), typed);
    ClearHost();
    EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
    ExpectRefused(kTurnsMessage, "错误", kMain, "TxtNm(2)");
    EXPECT_EQ(ctx.state.Nm, 0);  // no checked winding is left
  }
}

// A typed winding must fit its slots: the copper of the fullest slot's conductors, pi/4 Dm^2
// each, at most the slot's 60 mm2. Above the permitted 80 % but within the slot it is computed.
// The outer coil of a class A winding shares its slot with the next pole's outer coil.
TEST_F(MainWindingTest, TypedWindingThatOverfillsItsSlotIsRefused) {
  struct Case {
    const char* what;
    const char* type;
    const char* turns[2];
    const char* dm;
    const char* message;  // nullptr: computed
    const char* focus;
  };
  const Case cases[] = {
      // 120 x pi/4 0.79^2 = 58.82 mm2
      {"within the slot, above the permitted fill", "OptBL", {"120", "88"}, "0.79", nullptr, ""},
      // 120 x pi/4 0.8^2 = 60.32 mm2
      {"just beyond the slot", "OptBL", {"120", "88"}, "0.8",
       "主绕组第1个线圈所在的槽需要导线截面积60.32平方毫米（槽满率100.5%），超过了槽内可放导线的面积"
       "60平方毫米，请减少匝数或减小线径",
       "TxtNm(1)"},
      // the second coil's slot is the fuller: 130 x pi/4 0.8^2 = 65.35 mm2
      {"the fullest slot is the second coil's", "OptBL", {"60", "130"}, "0.8",
       "主绕组第2个线圈所在的槽需要导线截面积65.35平方毫米（槽满率108.9%），超过了槽内可放导线的面积"
       "60平方毫米，请减少匝数或减小线径",
       "TxtNm(2)"},
      // class A: the outer slot holds 2 x 70 conductors, 70.37 mm2 (70 alone would fit)
      {"class A outer slot shared with the next pole", "OptAL", {"70", "50"}, "0.8",
       "主绕组第1个线圈所在的槽需要导线截面积70.37平方毫米（槽满率117.3%），超过了槽内可放导线的面积"
       "60平方毫米，请减少匝数或减小线径",
       "TxtNm(1)"},
      {"class A within the slot", "OptAL", {"59", "50"}, "0.8", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadRound();
    Wind(c.type, "2", "80", c.dm);
    W().SetText(WindingInput::MainCoilBox(1), c.turns[0]);
    W().SetText(WindingInput::MainCoilBox(2), c.turns[1]);
    ctx.state.Nm = 77;
    W().ChoosePage(kMain);
    ClearHost();
    W().Click(WindingControl("CheckMain"));
    if (!c.message) {
      for (const auto& m : host.messages) ADD_FAILURE() << m.text;
      EXPECT_GT(ctx.state.Nm, 0);
      EXPECT_TRUE(std::filesystem::exists(dir.path() / kZhuFile));
      continue;
    }
    ExpectRefused(c.message, "错误", kMain, c.focus);
    EXPECT_EQ(ctx.state.Nm, 0) << "no main winding";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kZhuFile)) << "no block printed";
  }
}

TEST_F(MainWindingTest, CheckReadsHiddenBoxesToo) {
  LoadRound();
  Wind("OptBL", "2");
  W().SetText(WindingInput::MainCoilBox(1), "120");
  W().SetText(WindingInput::MainCoilBox(2), "88");
  W().SetText(WindingInput::MainCoilBox(3), "10");  // hidden, innermost position
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
  EXPECT_EQ(ctx.state.Nm, 218);
  EXPECT_EQ(ctx.state.DistM, " 跨 5 槽 120 匝; 跨 3 槽 88 匝; 跨 1 槽 10 匝;");

  // a negative count in a hidden box: a bare "错误" under the program's title
  W().SetText(WindingInput::MainCoilBox(3), "-10");
  ClearHost();
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "错误");
  EXPECT_EQ(host.messages[0].title, kProgramTitle);
  EXPECT_TRUE(host.pages.empty());
  EXPECT_EQ(W().CurrentPage(), kMain);
}

// No outer coil (unattended, no turns in the coil array yet): the check ends silently and gives
// Wm and Nm back.
TEST_F(MainWindingTest, CheckWithoutAnOuterCoilRestoresTurnsSilently) {
  LoadRound();
  Wind("OptBL", "2");
  W().ChoosePage(kAuto);
  ctx.state.NmCoil.clear();
  ctx.state.Wm = 12.5f;
  ctx.state.Nm = -3;
  ctx.state.DistM = "old";
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ctx.state.Wm, 12.5f);
  EXPECT_EQ(ctx.state.Nm, -3);
  EXPECT_EQ(ctx.state.DistM, "");
}

// Without a wire diameter the check computes nothing: on the main page it says so, opening the
// auxiliary page (which runs the check) stays silent.
TEST_F(MainWindingTest, CheckWithoutWireDiameter) {
  for (int page : {kMain, kAux, kAuto}) {
    SCOPED_TRACE(page);
    LoadRound();
    Wind("OptBL", "2", "80", "");
    W().SetText(WindingInput::MainCoilBox(1), "120");
    ctx.state.Nm = 77;
    ctx.state.Dm = 0.3f;
    W().ChoosePage(page);
    ClearHost();
    EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
    if (page == kMain) {
      ExpectRefused(kWireMessage, "错误", kMain, "TxtDm");
    } else {
      EXPECT_TRUE(host.messages.empty());
    }
    EXPECT_EQ(ctx.state.Nm, 77);
    EXPECT_EQ(ctx.state.Dm, 0.3f);
  }
}

// Unattended, the check takes the turns from NmCoil, not from the boxes.
TEST_F(MainWindingTest, UnattendedCheckTakesTheTurnsFromTheCoilArray) {
  LoadRound();
  Wind("OptBL", "2");
  W().ChoosePage(kAuto);
  EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
  const Integer designed = ctx.state.Nm;
  ASSERT_GT(designed, 0);
  W().SetText(WindingInput::MainCoilBox(1), "1");
  W().SetText(WindingInput::MainCoilBox(2), "-7");
  ClearHost();
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ctx.state.Nm, designed);
}

// 48 slots, 2 poles, class B: twelve positions but only ten boxes. The design fills boxes 1 to
// 10 (and the coil array everywhere); unattended the check goes on from the array, on the main
// page it stops at position 11, which has no box to put the focus in.
TEST_F(MainWindingTest, MoreThanTenPositions) {
  LoadRound(48, 2);
  Wind("OptBL", "10");
  W().ChoosePage(kAuto);
  EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FLOAT_EQ(ctx.state.Ymax, 11.5f);
  EXPECT_FALSE(W().Has(WindingInput::MainCoilBox(11)));
  EXPECT_NE(Box(10), "");
  EXPECT_GT(ctx.state.Nm, 0);
  EXPECT_NE(ctx.state.DistM.find(" 跨 1 槽 0 匝;"), std::string::npos);  // position 12 counted

  W().ChoosePage(kMain);
  ClearHost();
  EXPECT_EQ(CheckMainWinding(ctx), CalcOutcome::Done);
  ExpectRefused(kTurnsMessage, "错误", kMain, "");
}

// The wire: the insulated diameter fills the slot area shared by the outer coil's conductors,
// raised by 0.02 mm before the cut (sqrt = 0.6031 mm, + 0.02 = 0.6231, cut to 0.62 mm), then
// the enamel (0.07 mm at 0.62) comes off. The visible class-A option halves the area per
// conductor (d / sqrt 2 = 0.438, enamel 0.06): the wire follows the visible option while the
// turns follow the main page's hidden copy.
TEST_F(MainWindingTest, WireFromTheSlotAreaOfTheOuterCoil) {
  // 120 outer turns (first design case) at 80 %: Aslot = 0.6031^2 * 120 / 0.8
  for (bool visibleA : {false, true}) {
    SCOPED_TRACE(visibleA);
    LoadRound();
    ctx.state.Aslot = 54.55944f;
    Wind(visibleA ? "OptAL" : "OptBL", "2");
    W().Select("OptZhuBL");  // the hidden copy says class B either way
    host.inputAnswers.push_back("14500");
    EXPECT_EQ(DesignMainWinding(ctx), CalcOutcome::Done);
    EXPECT_EQ(Box(1), " 120");
    EXPECT_EQ(W().Text("TxtDm"), visibleA ? "0.38" : "0.55");
  }
}

// The hint in every coil box's tool tip: conductors of the wire (with its enamel) that fit the
// slot area at the permitted fill. 60 mm2 at 80 %: 0.5 mm + 0.06 gives 153; 0.35 mm is in the
// enamel band that starts there (0.06, not 0.05) and gives 286. The outer box of a class A
// winding offers half.
TEST_F(MainWindingTest, SlotFillHintInTheCoilBoxes) {
  LoadRound();
  W().Select("OptBL");
  W().SetText("TxtCaoman", "80");
  W().SetText("TxtDm", "0.5");
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(W().Get(WindingInput::MainCoilBox(i)).toolTip,
              "按设定的槽满率和线径计算，可以嵌153根导线。");
  EXPECT_EQ(ctx.state.Nslot, 153);
  EXPECT_FLOAT_EQ(ctx.state.Dm, 0.5f);

  W().SetText("TxtDm", "0.35");
  EXPECT_EQ(W().Get(WindingInput::MainCoilBox(2)).toolTip,
            "按设定的槽满率和线径计算，可以嵌286根导线。");
  W().Select("OptAL");
  EXPECT_EQ(W().Get(WindingInput::MainCoilBox(1)).toolTip,
            "按设定的槽满率和线径计算，可以嵌143根导线。");
  EXPECT_EQ(W().Get(WindingInput::MainCoilBox(2)).toolTip,
            "按设定的槽满率和线径计算，可以嵌286根导线。");

  // an empty box: 60 * 80 / 0.02^2 / 100 = 120000 conductors cannot be counted; the tips stay
  W().SetText("TxtDm", "");
  EXPECT_EQ(ctx.state.Nslot, 286);
  EXPECT_EQ(W().Get(WindingInput::MainCoilBox(2)).toolTip,
            "按设定的槽满率和线径计算，可以嵌286根导线。");
}

}  // namespace
}  // namespace veltrano
