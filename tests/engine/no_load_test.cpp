// The no-load searches (main winding alone and both windings): where they stop, the EMF ratio
// and magnetic circuit they leave, their silent end at the slip limit, the stop requests at
// their yields, P2nInt; and the two running-point reports they end with.
#include "engine/performance/no_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windings/aux_winding.h"
#include "engine/performance/circuit_model.h"
#include "engine/performance/point_report.h"
#include "engine/input/magnetic_circuit_input.h"
#include "reference_motor_fixture.h"
#include "winding_test_motor.h"

namespace veltrano {
namespace {

// --- the searches on the reference designs ---

class NoLoadTest : public test::ReferenceMotorFixture {
 protected:
  // Runs the search of the model through its page's button.
  void ClickNoLoad(bool twoWindings) {
    W().Click(twoWindings ? WindingControl("TwoWindingNoLoad") : WindingControl("MainNoLoad"));
  }

  Single& SlipOf(bool twoWindings) { return twoWindings ? ctx.state.Slipc : ctx.state.Slip; }
  Single PowerOf(bool twoWindings) { return twoWindings ? ctx.state.P2c : ctx.state.P2; }
  void Evaluate(bool twoWindings) {
    EXPECT_EQ(twoWindings ? CalcTwoWindingPoint(ctx) : CalcMainWindingPoint(ctx),
              CalcOutcome::Done);
  }
  ResultPanel& PanelOf(bool twoWindings) { return twoWindings ? ctx.auxPanel : ctx.mainPanel; }
};

struct DesignCase {
  const char* design;
  bool twoWindings;   // the model of the motor type's running performance
  Single fineStep;    // the step of the last phase
  const char* header;  // first line of the report block in the sheet
  Integer ratedOutput; // W, the wizard's derived rated output
};

const DesignCase kDesigns[] = {
    {"yc-4p-750w-na", false, 0.0005f, "单相电容起动电机运行性能", 0},
    {"yu-4p-180w-eu", false, 0.0005f, "单相电阻起动电机运行性能", 0},
    {"yu-2p-370w-kr", false, 0.0005f, "单相电阻起动电机运行性能", 0},
    {"yy-4p-250w-cn", true, 0.0001f, "单相电容运转电机运行性能", 250},
    {"yl-4p-550w-cn", true, 0.0001f, "单相双值电容电机运行性能", 550},
};

// The search stops at the first slip of its last phase whose output power lies above -0.5 W:
// there the model gives more than -0.5 W, one fine step lower at most -0.5 W, both on the
// magnetic circuit the search leaves behind. That circuit is the one of the updated EMF ratio
// (running it again changes nothing), and the point is reported on the page and in the sheet.
TEST_F(NoLoadTest, StopsWhereTheOutputPowerCrossesTheThreshold) {
  for (const DesignCase& c : kDesigns) {
    SCOPED_TRACE(c.design);
    if (c.twoWindings) ReadyBothWindings(c.design);
    else ReadyMainWinding(c.design);
    DesignState& s = ctx.state;
    const Single keBefore = s.Ke;
    s.P2nInt = -1;

    ClickNoLoad(c.twoWindings);
    ASSERT_TRUE(host.messages.empty());
    const Single slip = SlipOf(c.twoWindings);
    const Single power = PowerOf(c.twoWindings);
    EXPECT_GT(power, kNoLoadPower);
    EXPECT_GT(slip, 0.0f);
    EXPECT_LE(slip, kNoLoadSlipLimit);
    EXPECT_NE(s.Ke, keBefore);
    if (c.twoWindings) {
      EXPECT_EQ(s.P2nInt, c.ratedOutput);
    }

    // the report: the panel cleared and the point printed there
    const ResultPanel& panel = PanelOf(c.twoWindings);
    ASSERT_GE(panel.Lines().size(), 4u);
    const std::string p2Line = panel.Lines()[3];
    EXPECT_NE(p2Line.find("输出功率P2="), std::string::npos) << p2Line;
    if (c.twoWindings) {
      EXPECT_FALSE(W().Get(WindingControl("TwoWindingMaximum")).enabled);
      EXPECT_FALSE(W().Get(WindingControl("Starting")).enabled);
    } else {
      EXPECT_FALSE(W().Get(WindingControl("MainMaximum")).enabled);
    }

    // the circuit left behind is that of the new Ke
    const Single r2Half = s.R2Half, xmHalf = s.XmHalf, x1 = s.X1, pfe = s.PFe;
    EXPECT_EQ(CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx)), CalcOutcome::Done);
    EXPECT_FLOAT_EQ(s.R2Half, r2Half);
    EXPECT_FLOAT_EQ(s.XmHalf, xmHalf);
    EXPECT_FLOAT_EQ(s.X1, x1);
    EXPECT_FLOAT_EQ(s.PFe, pfe);

    // the crossing, on that circuit
    Evaluate(c.twoWindings);
    EXPECT_FLOAT_EQ(PowerOf(c.twoWindings), power);
    const Single below = slip - c.fineStep;
    if (below >= 0.0001f) {
      SlipOf(c.twoWindings) = below;
      Evaluate(c.twoWindings);
      EXPECT_LE(PowerOf(c.twoWindings), kNoLoadPower) << "at slip " << below;
    }

    const std::string sheet = c.twoWindings ? Fu() : Danxing();
    EXPECT_NE(sheet.find(std::string("\r\n") + c.header + "\r\n"), std::string::npos);
    EXPECT_NE(sheet.find(p2Line), std::string::npos);
  }
}

// The capacitor-start motor already delivers more than -0.5 W at the first coarse slip
// (0.0101): both fine phases restart from 0.0001, so the no-load slip lies on the fine grid
// 0.0001 + k 0.0005 counted from there.
TEST_F(NoLoadTest, FinePhaseRestartsFromTheFloorWhenTheFirstCoarseSlipDelivers) {
  ReadyMainWinding("yc-4p-750w-na");
  DesignState& s = ctx.state;
  s.Slip = 0.0101f;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  ASSERT_GT(s.P2, kNoLoadPower);

  EXPECT_EQ(CalcMainNoLoadPoint(ctx), CalcOutcome::Done);
  Single grid = 0.0001f;
  int k = 0;
  while (grid < s.Slip && k < 100) {
    grid = grid + 0.0005f;
    ++k;
  }
  EXPECT_EQ(grid, s.Slip) << "the slip is not on the fine grid from 0.0001";
}

// An output of exactly -0.5 W does not end a phase: with no rotor branch (R2Half = 0) and no
// surface loss the main-only output is -Pfw at every slip. At 0.5 W the search evaluates every
// coarse slip up to 0.9401, ends at 0.9501 before evaluating it, and reports nothing; just
// below, it ends its first phase at once and reports.
TEST_F(NoLoadTest, ThresholdIsStrictAndTheSlipLimitEndsTheSearchSilently) {
  struct Case {
    const char* name;
    Single pfw;
    bool reported;
  };
  const Case cases[] = {{"exactly -0.5 W", 0.5f, false}, {"just above -0.5 W", 0.4999f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadyMainWinding("yu-4p-180w-eu");
    DesignState& s = ctx.state;
    s.R2Half = 0.0f;
    s.Ps = 0.0f;
    s.Pfw = c.pfw;
    const std::vector<std::string> before = ctx.mainPanel.Lines();

    EXPECT_EQ(CalcMainNoLoadPoint(ctx), CalcOutcome::Done);
    if (c.reported) {
      EXPECT_NE(ctx.mainPanel.Lines(), before);
    } else {
      EXPECT_EQ(ctx.mainPanel.Lines(), before);
      EXPECT_GT(s.Slip, kNoLoadSlipLimit);
      EXPECT_NEAR(s.Slip, 0.9501, 1e-4);  // the first coarse slip past the limit
      EXPECT_FLOAT_EQ(s.P2, -0.5f);
      EXPECT_EQ(Danxing(), "");
    }
  }
}

// Both windings: without a rotor branch the output is -(1 - s)(PFeS/2 + Pfw), which stays below
// -0.5 W up to slip 0.95 for a loss of 100 W. The search ends silently: no report, no sheet
// line, the panel as it was; P2nInt is set all the same.
TEST_F(NoLoadTest, TwoWindingSearchEndsSilentlyAtTheSlipLimit) {
  ReadyBothWindings("yy-4p-250w-cn");
  DesignState& s = ctx.state;
  s.R2Half = 0.0f;
  s.PFeS = 0.0f;
  s.Pfw = 100.0f;
  s.P2nInt = 0;
  const std::vector<std::string> before = ctx.auxPanel.Lines();

  EXPECT_EQ(CalcTwoWindingNoLoadPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(ctx.auxPanel.Lines(), before);
  EXPECT_GT(s.Slipc, kNoLoadSlipLimit);
  EXPECT_LE(s.P2c, kNoLoadPower);
  EXPECT_EQ(s.P2nInt, 250);
  EXPECT_TRUE(W().Get(WindingControl("Starting")).enabled);
  EXPECT_EQ(Fu().find("单相电容运转电机运行性能"), std::string::npos);
}

// The rated output of the wizard's derived box rounded half to even; set before the first
// step, so also by a search that a standing stop request ends at once.
TEST_F(NoLoadTest, P2nIntIsTheRatedOutputRoundedHalfToEven) {
  struct Case {
    const char* text;
    Integer expected;
  };
  const Case cases[] = {{"250", 250}, {"250.5", 250}, {"251.5", 252}, {"370.49", 370}, {"0.4", 0}};
  ReadyBothWindings("yy-4p-250w-cn");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    In().SetText("TxtP2", c.text);
    ctx.state.P2nInt = -1;
    ctx.state.StopRequested = true;
    EXPECT_EQ(CalcTwoWindingNoLoadPoint(ctx), CalcOutcome::Done);
    EXPECT_EQ(ctx.state.P2nInt, c.expected);
  }
}

// --- stop requests ---

// A stop raised at the n-th yield ends the search without a report, through EndCalcRun (which
// re-enables the report button and, the flag being set, shows nothing); the flag stays set.
// Main winding: every step yields once itself and once in the model. Both windings: once
// itself and twice in the model. A stop at the search's own yield ends it before the model
// runs; one that the model meets leaves the previous point in place and ends the search too.
TEST_F(NoLoadTest, StopAtTheNthYieldEndsTheSearchWithoutAReport) {
  constexpr Single kUnset = -12345.0f;
  struct Case {
    const char* name;
    bool twoWindings;
    int stopAt;           // 0: the flag is set before the search
    Single slip;          // the slip of the step that met the stop
    bool firstEvaluated;  // the first step's point was computed
  };
  const Case cases[] = {
      {"main: flag left set", false, 0, 0.0101f, false},
      {"main: first step, the search's yield", false, 1, 0.0101f, false},
      {"main: first step, the model's yield", false, 2, 0.0101f, false},
      {"main: second step, the search's yield", false, 3, 0.0201f, true},
      {"main: second step, the model's yield", false, 4, 0.0201f, true},
      {"two: flag left set", true, 0, 1.0f / 1500 + 0.001f, false},
      {"two: first step, the search's yield", true, 1, 1.0f / 1500 + 0.001f, false},
      {"two: first step, the model's first yield", true, 2, 1.0f / 1500 + 0.001f, false},
      {"two: first step, the model's second yield", true, 3, 1.0f / 1500 + 0.001f, false},
      {"two: second step, the model's second yield", true, 6, 1.0f / 1500 + 0.002f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // the capacitor-run motor's two-winding search and the resistance-start motor's main
    // search take several coarse steps
    if (c.twoWindings) ReadyBothWindings("yy-4p-250w-cn");
    else ReadyMainWinding("yu-4p-180w-eu");
    DesignState& s = ctx.state;
    (c.twoWindings ? s.P2c : s.P2) = kUnset;
    W().SetEnabled(WindingControl("JoinSheet"), false);
    const ResultPanel& panel = PanelOf(c.twoWindings);
    const std::vector<std::string> before = panel.Lines();
    if (c.stopAt == 0) s.StopRequested = true;
    else host.StopAtYield(s, c.stopAt);

    ClickNoLoad(c.twoWindings);
    EXPECT_EQ(host.yields, c.stopAt == 0 ? 1 : c.stopAt);
    EXPECT_TRUE(s.StopRequested);
    EXPECT_TRUE(W().Get(WindingControl("JoinSheet")).enabled);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(panel.Lines(), before);
    EXPECT_FLOAT_EQ(SlipOf(c.twoWindings), c.slip);
    if (c.firstEvaluated) EXPECT_NE(PowerOf(c.twoWindings), kUnset);
    else EXPECT_EQ(PowerOf(c.twoWindings), kUnset);
  }
}

// Wherever the stop falls among all the yields of a complete search (the steps, the model
// evaluations, the magnetic circuit and its curve lookups, the auxiliary check), the search
// writes no report and ends soon after: the yields after the stop are at most those of the
// recomputation between the phases and one more step.
TEST_F(NoLoadTest, StopAtAnyYieldOfACompleteSearchWritesNoReport) {
  for (bool two : {false, true}) {
    SCOPED_TRACE(two ? "both windings" : "main winding");
    if (two) ReadyBothWindings("yy-4p-250w-cn");
    else ReadyMainWinding("yy-4p-250w-cn");
    const DesignState start = ctx.state;
    const CheckedWindings checkedAtStart = ctx.checked;  // what the checks noted
    const std::vector<std::string> panelBefore = PanelOf(two).Lines();

    // the yields of the recomputation, and of a complete search
    EXPECT_EQ(CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx)), CalcOutcome::Done);
    if (two) {
      EXPECT_EQ(CheckAuxWinding(ctx), AuxCheckEnd::Done);
    }
    const int recompute = host.yields;
    ctx.state = start;
    ctx.checked = checkedAtStart;
    host.yields = 0;
    ClickNoLoad(two);
    const int complete = host.yields;
    ASSERT_NE(PanelOf(two).Lines(), panelBefore);
    ASSERT_GT(complete, recompute + 20);  // several steps of each phase

    for (int n = 1; n <= complete; ++n) {
      SCOPED_TRACE(n);
      ctx.state = start;
      ctx.checked = checkedAtStart;
      PanelOf(two).Clear();
      host.yields = 0;
      host.StopAtYield(ctx.state, n);
      ClickNoLoad(two);
      EXPECT_TRUE(PanelOf(two).Lines().empty());
      EXPECT_TRUE(ctx.state.StopRequested);
      EXPECT_LE(host.yields, n + recompute + 1);
      if (HasFailure()) break;
    }
    host.StopAtYield(ctx.state, 0);
  }
}

// --- the reports ---

// Round figures for the point reports. Expected texts by hand: figures cut (not rounded) to
// three decimals (1.2345600 -> 1.234, 0.8999999 -> .899), efficiency Int(0.71925 * 1000)/10 =
// 71.9, torque Int(12.34 * 98)/1000 = 1.209 N m, the speed of the main-only point as held;
// angles +-0.5 rad = +-28.648 degrees cut towards minus infinity to 28.6 and -28.7, and a bar
// density of 356.78 A/cm2 = 3.5678 A/mm2 cut to 3.567; print zones of 14 columns, a Chinese
// character two columns.
void SetMainOnlyPoint(DesignState& s) {
  s.P2 = 180.12345f;
  s.N = 1432.123f;
  s.T = 12.34f;
  s.P1 = 250.5f;
  s.I1 = 1.23456f;
  s.Cosn = 0.85f;
  s.Eff = 0.71925f;
  s.Jm = 5.5f;
  s.Ajm = 1000.0f;
}

void SetTwoWindingPoint(DesignState& s) {
  s.P2c = 150.0f;
  s.Nc = 1490.5678f;
  s.Tc = 12.34f;
  s.P1c = 250.5f;
  s.I1c = 1.23456f;
  s.Cosc = 0.85f;
  s.Effc = 0.71925f;
  s.Uc = 380.0f;
  s.U = 220;
  s.AJ = 1234.5678;
  s.Im = 1.23456f;
  s.Jmc = 5.5f;
  s.Vm = 0.5f;
  s.Ia = 0.9f;
  s.Ja = 3.3333f;
  s.Va = -0.5f;
  s.Id = 12.345f;
  s.Jd = 356.78f;
  s.Iu = 45.678f;
  s.Ju = 250.0f;
}

std::string Joined(const std::vector<std::string>& lines, const char* end) {
  std::string out;
  for (const std::string& l : lines) out += l + end;
  return out;
}

TEST(PointReportTest, StartMotorPoint) {
  const std::vector<std::string> figures = {
      "   输出功率P2= 180.123 W    转速N= 1432.123 r/min       扭矩T= 1.209 N.m",
      "   输入功率P1= 250.5 W      电流I1= 1.234 A             功率因数Cosn= .85 ",
      "   效率Eff= 71.9 %          电流密度Jm= 5.5             热负荷Ajm= 1000 ",
  };
  const std::vector<std::string> hints = {
      "",
      "    设计提示:",
      "",
      "    如果功率因数过低，请降低定子齿磁密，增加匝数。",
      "    如果效率过低，请增加绕组线径，或改变匝数。或者使转子端环加厚。",
      "    如果转速过低，请增加绕组线径，或减少匝数。或者使转子端环加厚。",
      "    如果输出功率过小，请增加绕组线径，或减少匝数。或者使转子端环加厚。",
      "    如果热负荷过高，则发热会增多，而温升是发热与散热平衡的结果；如果温升高，请降低热负荷。",
      "",
  };
  struct Case {
    MotorType type;
    const char* panelHeader;
    const char* fileHeader;
  };
  const Case cases[] = {
      {MotorType::YC, "单相电容起动电机额定点性能:", "单相电容起动电机运行性能"},
      {MotorType::YU, "单相电阻起动电机额定点性能:", "单相电阻起动电机运行性能"},
      // any other type: the resistance-start headers
      {MotorType::YY, "单相电阻起动电机额定点性能:", "单相电阻起动电机运行性能"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileHeader);
    test::TestMotor motor;
    motor.type = c.type;
    test::WindingWindow win(motor);
    DesignContext& ctx = win.ctx;
    SetMainOnlyPoint(ctx.state);
    ctx.mainPanel.Print({"earlier"});
    ASSERT_TRUE(ctx.sheet.StartBlock(kDanxingChannel));
    ctx.sheet.Print(kDanxingChannel, {"earlier"});

    PrintStartMotorPoint(ctx);
    std::vector<std::string> panel = {"", c.panelHeader, ""};
    panel.insert(panel.end(), figures.begin(), figures.end());
    panel.insert(panel.end(), hints.begin(), hints.end());
    EXPECT_EQ(ctx.mainPanel.Text(), Joined(panel, "\n"));
    std::vector<std::string> file = {"earlier", "", c.fileHeader};
    file.insert(file.end(), figures.begin(), figures.end());
    EXPECT_EQ(ctx.sheet.ReadWhole(kDanxingFile), Joined(file, "\r\n"));
    EXPECT_FALSE(win.w().Get(WindingControl("MainMaximum")).enabled);
  }
}

TEST(PointReportTest, TwoWindingPoint) {
  const std::vector<std::string> performance = {
      "    输出功率P2= 150 W       转速N= 1490.567 r/min       扭矩T= 1.209 N.m",
      "    输入功率P1= 250.5 W     电流I1= 1.234 A             功率因数cos= .85 ",
      "    效率Eff= 71.9 %         电容端电压 Uc= 380 V        (额定电压U= 220 V)",
  };
  const std::vector<std::string> currents = {
      "    热负荷AJ= 1234.567 ",
      "    主相电流Im= 1.234 A     主线电流密度Jm= 5.5         主相电流角度Vm= 28.6 ",
      "    付相电流Ia= .899 A      付线电流密度Ja= 3.333       付相电流角度Va=-28.7 ",
  };
  const std::vector<std::string> rotor = {
      "    导条电流Id= 12.3 A      导条电流密度Jd= 3.567 ",
      "    端环电流Iu= 45.6 A      端环电流密度Ju= 2.5 ",
  };
  struct Case {
    MotorType type;
    const char* header;  // nullptr: none
  };
  const Case cases[] = {
      {MotorType::YY, "单相电容运转电机运行性能"},
      {MotorType::YL, "单相双值电容电机运行性能"},
      {MotorType::YC, nullptr},
      {MotorType::YU, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    test::TestMotor motor;
    motor.type = c.type;
    test::WindingWindow win(motor);
    DesignContext& ctx = win.ctx;
    SetTwoWindingPoint(ctx.state);
    ctx.auxPanel.Print({"earlier"});
    ASSERT_TRUE(ctx.sheet.StartBlock(kFuChannel));
    win.w().SetEnabled(WindingControl("Starting"), true);
    win.w().SetEnabled(WindingControl("TwoWindingMaximum"), true);

    PrintTwoWindingPoint(ctx);
    std::vector<std::string> panel = {""};
    if (c.header) panel.push_back(c.header);
    panel.push_back("");
    panel.insert(panel.end(), performance.begin(), performance.end());
    panel.push_back("");
    panel.insert(panel.end(), currents.begin(), currents.end());
    panel.push_back("");
    panel.insert(panel.end(), rotor.begin(), rotor.end());
    panel.push_back("");
    EXPECT_EQ(ctx.auxPanel.Text(), Joined(panel, "\n"));

    std::vector<std::string> file = {""};
    if (c.header) file.push_back(c.header);
    file.insert(file.end(), performance.begin(), performance.end());
    file.push_back("");
    file.insert(file.end(), currents.begin(), currents.end());
    EXPECT_EQ(ctx.sheet.ReadWhole(kFuFile), Joined(file, "\r\n"));
    EXPECT_FALSE(win.w().Get(WindingControl("Starting")).enabled);
    EXPECT_FALSE(win.w().Get(WindingControl("TwoWindingMaximum")).enabled);
  }
}

// A report to a block file that is not open keeps its panel lines; the file gets nothing.
// A point no motor can have (a power factor above 1, an efficiency above 100 %, as printed)
// stops the run instead of its report: the panel keeps what it showed, the file takes nothing,
// the buttons stay as they were. The main winding alone gave a power factor of 1.005 at 3 Hz.
TEST(PointReportTest, APointNoMotorCanHaveStopsTheRunInsteadOfTheReport) {
  struct Case {
    const char* name;
    bool twoWindings;
    Single cosPhi, efficiency;
  };
  const Case cases[] = {
      {"main winding, power factor 1.005", false, 1.005f, 0.7f},
      {"main winding, efficiency 17414.38", false, 0.85f, 17414.38f},
      {"both windings, efficiency 390.68", true, 0.9f, 390.68f},
      {"both windings, power factor 1.2", true, 1.2f, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WindingWindow win;
    DesignContext& ctx = win.ctx;
    ResultPanel& panel = c.twoWindings ? ctx.auxPanel : ctx.mainPanel;
    const int channel = c.twoWindings ? kFuChannel : kDanxingChannel;
    if (c.twoWindings) {
      SetTwoWindingPoint(ctx.state);
      ctx.state.Cosc = c.cosPhi;
      ctx.state.Effc = c.efficiency;
    } else {
      SetMainOnlyPoint(ctx.state);
      ctx.state.Cosn = c.cosPhi;
      ctx.state.Eff = c.efficiency;
    }
    panel.Print({"earlier"});
    ASSERT_TRUE(ctx.sheet.StartBlock(channel));
    const bool maximumButton = win.w()
                                   .Get(c.twoWindings ? WindingControl("TwoWindingMaximum")
                                                      : WindingControl("MainMaximum"))
                                   .enabled;

    if (c.twoWindings)
      PrintTwoWindingPoint(ctx);
    else
      PrintStartMotorPoint(ctx);
    ASSERT_EQ(win.host.messages.size(), 1u);
    EXPECT_EQ(win.host.messages[0].title, kProgramTitle);
    EXPECT_TRUE(ctx.state.StopRequested);
    EXPECT_EQ(panel.Text(), "earlier\n");
    EXPECT_EQ(ctx.sheet.ReadWhole(c.twoWindings ? kFuFile : kDanxingFile), "");
    EXPECT_EQ(win.w()
                  .Get(c.twoWindings ? WindingControl("TwoWindingMaximum")
                                     : WindingControl("MainMaximum"))
                  .enabled,
              maximumButton);
  }
}

TEST(PointReportTest, ClosedSheetFileTakesNoLines) {
  test::WindingWindow win;
  DesignContext& ctx = win.ctx;
  SetTwoWindingPoint(ctx.state);
  PrintTwoWindingPoint(ctx);
  PrintStartMotorPoint(ctx);
  EXPECT_EQ(ctx.auxPanel.Lines().size(), 14u);
  EXPECT_EQ(ctx.mainPanel.Lines().size(), 15u);
  EXPECT_EQ(ctx.sheet.ReadWhole(kFuFile), "");
  EXPECT_EQ(ctx.sheet.ReadWhole(kDanxingFile), "");
}

}  // namespace
}  // namespace veltrano
