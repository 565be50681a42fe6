// The lowest-copper optimisation and the two run buttons on the reference motors: the sweep's
// flux densities and progress bar, the entry checks, the result reported (checked by typing it
// into the winding window and running the ordinary checks and points on it), a stop raised
// during the run, the button's start and cancel states, and the faults mended: the rated value
// read as output power whatever its basis, the resistance of a main winding never checked, the
// identical windings of the last step reported in place of the best.
#include "engine/searches/optimisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/forms/winding_form.h"
#include "engine/performance/locked_rotor.h"
#include "engine/performance/maximum_points.h"
#include "engine/performance/no_load.h"
#include "engine/performance/rated_point.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/performance/circuit_model.h"
#include "engine/performance/operating_point.h"
#include "engine/searches/aux_candidate.h"
#include "engine/searches/optimisation_evaluation.h"
#include "engine/windings/coil_layout.h"
#include "engine/windings/main_winding.h"
#include "engine/windings/capacitor.h"
#include "model/numbers.h"
#include "reference_motor_fixture.h"
#include "result_block.h"

namespace veltrano {
namespace {

constexpr const char* kYC = "yc-4p-750w-na";
constexpr const char* kYU = "yu-4p-180w-eu";
constexpr const char* kYU2 = "yu-2p-370w-kr";
constexpr const char* kYY = "yy-4p-250w-cn";
constexpr const char* kYL = "yl-4p-550w-cn";
constexpr const char* kDesigns[] = {kYC, kYU, kYU2, kYY, kYL};

constexpr const char* kDone = "    优化计算完毕，请查看计算结果。";
constexpr const char* kNoResult = "真遗憾，优化设计没有结果。约束条件可能太高了！建议您尝试以下操作：";
constexpr const char* kResultHead = "**************************优化设计结果**************************";
constexpr const char* kCancelled =
    "优化计算已被取消，取消前还没有找到符合约束条件的绕组，所以没有结果。";

// --- the sweep's flux densities ---

TEST(OptimisationSweepBounds, StepsAndProgressMaximumFromTheBaseFluxDensity) {
  struct Case {
    int b0;
    int first, last, steps, progressMax;
  };
  const Case cases[] = {
      // 17600 ... 10800 Gs: CInt(16000/1.5) = 10667 is the limit, not a step
      {16000, 17600, 10667, 35, 42},
      // a step lands on the limit exactly: 13200 ... 8000
      {12000, 13200, 8000, 27, 31},
      // CInt rounds halves to even: 1.1 x 11125 = 12237.5 -> 12238
      {11125, 12238, 7417, 25, 29},
      {0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    const SweepBounds b = OptimisationSweepBounds(c.b0);
    EXPECT_EQ(b.first, c.first) << c.b0;
    EXPECT_EQ(b.last, c.last) << c.b0;
    EXPECT_EQ(b.steps, c.steps) << c.b0;
    EXPECT_EQ(b.progressMax, c.progressMax) << c.b0;
    EXPECT_GE(b.first - 200 * (b.steps - 1), b.last) << c.b0;
    EXPECT_LT(b.first - 200 * b.steps, b.last) << c.b0;
  }
}

TEST(OptimisationSweepBounds, AFluxDensityBeyondTheCounterGivesNoStep) {
  EXPECT_EQ(OptimisationSweepBounds(40000).steps, 0);
}

// --- the runs ---

using test::CoilTurns;
using test::LineStarting;
using test::NumberAfter;

class OptimisationTest : public test::ReferenceMotorFixture {
 protected:
  // The reference motor loaded as after a program start (no main design or check), its
  // auxiliary wire and turns left out, the winding window on page 0.
  void Ready(const std::string& name) {
    ASSERT_EQ(test::LoadReferenceMotor(ctx, name, false), "");
    W().ChoosePage(WindingInput::kPageAuto);
    ClearHost();
    host.yields = 0;
  }
  bool Announced() const {
    for (const auto& m : host.messages)
      if (m.text == kDone) return true;
    return false;
  }
  bool Joined() const {
    for (const std::string& e : host.events)
      if (e == "join after optimisation") return true;
    return false;
  }
};

// Every reference motor: the run ends announced with the report loaded, and either zhu.tmp
// keeps the no-result block (fu.tmp absent), or the reported candidate passes the sweep's tests
// with the margins of the evaluation when it is evaluated again apart from the search: its main
// winding (coil turns, wire, effective turns of the block) and its ratio and wire put back into
// the design state, the magnetic circuit run to convergence (the sweep's runs one pass from the
// step before), and each running point found by bisection of the slip instead of the search's
// stepping. The few per cent allowed cover the converged circuit and the block's rounding of
// the ratio and (capacitor motors) of the wire.
TEST_F(OptimisationTest, ReportedCandidatePassesAnIndependentEvaluation) {
  for (const char* name : kDesigns) {
    SCOPED_TRACE(name);
    Ready(name);
    W().Click(WindingControl("Optimise"));
    EXPECT_TRUE(Announced());
    EXPECT_TRUE(Joined());
    EXPECT_EQ(W().Get(WindingControl("Optimise")).caption, kOptimiseCaption);
    EXPECT_FALSE(W().Get(WindingControl("Optimise")).escPresses);
    EXPECT_EQ(W().Progress(), 0);

    const std::string zhu = Zhu();
    if (zhu.find(kNoResult) != std::string::npos) {
      EXPECT_EQ(Fu(), "");
      EXPECT_GE(ctx.state.GcuBest, 9999.0f);
      continue;
    }
    ASSERT_NE(zhu.find(kResultHead), std::string::npos) << zhu;
    const bool startType = IsStartType(In().motorType());
    const std::string auxBlock = startType ? zhu : Fu();
    const std::vector<int> main = CoilTurns(LineStarting(zhu, "跨"));
    const std::optional<double> dm = NumberAfter(zhu, "主绕组直径");
    const std::optional<double> wm =
        NumberAfter(LineStarting(zhu, "    每极计算有效匝数"), "每极计算有效匝数");
    const std::optional<double> a = NumberAfter(auxBlock, "有效匝比a=");
    const std::optional<double> da = NumberAfter(auxBlock, "付绕组直径da=");
    ASSERT_TRUE(!main.empty() && dm && wm && a && da);

    DesignState& s = ctx.state;
    const Single gcuBest = s.GcuBest;
    s.Nm = 0;
    for (std::size_t k = 0; k < main.size(); ++k) {
      CoilAt(s.NmCoil, PositionIndex(PositionY(s.Ymax, int(k)))) = Single(main[k]);
      s.Nm = Integer(s.Nm + main[k]);
    }
    s.Dm = Single(*dm);
    s.Am = Single(Pi * s.Dm * s.Dm / 4.0);
    s.Wm = Single(*wm);
    ASSERT_TRUE(MainWindingResistance(s, s.Rm1));
    s.Optimising = false;
    EXPECT_EQ(CalcMagneticCircuit(ctx, ReadMagneticCircuitInput(ctx)), CalcOutcome::Done);
    // the ratio is i/100: the block cuts it to 0.001
    FormAuxCandidate(s, Single(std::round(*a * 100.0) / 100.0), Single(*da));
    EXPECT_NEAR(s.Gcu, gcuBest, 0.03 * gcuBest);

    const double minTmax = W().Number("TxtTmax");
    const double minTst = W().Number("TxtTst");
    const double maxIst = W().Number("TxtIst");
    constexpr double kMargin = 0.97;
    const OperatingPoint& m = startType ? kMainWindingPoint : kTwoWindingPoint;
    EXPECT_EQ(EstimateCriticalSlip(ctx), CalcOutcome::Done);
    const Single criticalSlip = s.SmEst;
    // the largest torque over the running range, by steps of 0.001
    double largestTorque = -1e30;
    for (double at = 0.0001; at <= 0.99; at += 0.001) {
      EXPECT_EQ(m.EvaluateAt(ctx, Single(at)), CalcOutcome::Done);
      largestTorque = std::max(largestTorque, double(m.T(s)));
    }
    EXPECT_GE(largestTorque / s.Tn, kMargin * minTmax);

    // the starting point with the element of the evaluation
    const MotorType type = In().motorType();
    if (type == MotorType::YU) {
      s.Xc = s.Rc = 0.0f;
    } else {
      Fits(s.C, type == MotorType::YC   ? W().Number("TxtC2")
                : type == MotorType::YL ? W().Number("TxtC1") + W().Number("TxtC2")
                                        : W().Number("TxtC1"));
      EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
    }
    EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
    const double tstFactor = startType ? 1.01 : 1.0;
    EXPECT_GE(s.Kst, kMargin * tstFactor * minTst);
    EXPECT_LE(s.Ist, maxIst / tstFactor / kMargin);
    if (type == MotorType::YL) {
      Fits(s.C, W().Number("TxtC1"));
      EXPECT_EQ(CalcCapacitor(ctx), CalcOutcome::Done);
    }

    // the rated point: the first slip where the output reaches the rated value, bracketed by
    // steps of 0.002 from standstill-free running and found by bisection
    // (the rated output: the rated value only when given as output power)
    const double target = ReadOptimisationLimits(ctx).ratedTarget;
    const double rated = startType ? CInt(target) : target;
    double lo = 0.0005, hi = lo;
    do {
      lo = hi;
      hi += 0.002;
      EXPECT_EQ(m.EvaluateAt(ctx, Single(hi)), CalcOutcome::Done);
    } while (m.P2(s) < rated && hi < 1.0);
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) / 2.0;
      EXPECT_EQ(m.EvaluateAt(ctx, Single(mid)), CalcOutcome::Done);
      (m.P2(s) < rated ? lo : hi) = mid;
    }
    EXPECT_EQ(m.EvaluateAt(ctx, Single(hi)), CalcOutcome::Done);
    EXPECT_NEAR(m.P2(s), rated, 0.01 * rated);
    EXPECT_GE(m.Eff(s), kMargin * W().Number("TxtEffn") / 100.0);
    EXPECT_GE(m.Cos(s), kMargin * W().Number("TxtCosn"));
    EXPECT_LE(m.AJ(s), W().Number("TxtAJmax") / kMargin);
    EXPECT_GE(m.N(s), kMargin * W().Number("TxtNn"));

    if (!startType) {
      // no load: the slip where the output crosses 0
      lo = 0.00001;
      hi = criticalSlip;
      for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2.0;
        EXPECT_EQ(m.EvaluateAt(ctx, Single(mid)), CalcOutcome::Done);
        (s.P2c <= 0.0f ? lo : hi) = mid;
      }
      EXPECT_EQ(m.EvaluateAt(ctx, Single(hi)), CalcOutcome::Done);
      EXPECT_LE(s.Uc, W().Number("TxtUc0") / kMargin);
    }
  }
}

// The running tests of a start-type step read the motor's largest torque and output, not only
// the figures at the estimated critical slip: a minimum torque multiple, or a rated output,
// between the figure at the estimate and the motor's peak lets the step go on (the rated
// output taken in whole watts, then the rated point found), one beyond the peak ends the step
// there. The 370 W two-pole resistance-start motor, whose estimate falls 0.25 % short of its
// largest torque and 1.4 % short of its largest output, its main winding designed and checked
// as a step of the sweep leaves it. Expected values: the model scanned by the test in steps of
// 0.0001.
TEST_F(OptimisationTest, StartTypeStepReadsTheLargestTorqueAndOutput) {
  ReadyMainWinding(kYU2);
  W().ChoosePage(WindingInput::kPageAuto);
  W().Select("OptChuGong");
  DesignState& s = ctx.state;
  EXPECT_EQ(EstimateCriticalSlip(ctx), CalcOutcome::Done);
  EXPECT_EQ(kMainWindingPoint.EvaluateAt(ctx, s.SmEst), CalcOutcome::Done);
  const double torqueAtEstimate = s.T / s.Tn;
  const double outputAtEstimate = s.P2;
  double largestTorque = 0.0;
  double largestOutput = 0.0;
  for (double at = 0.0001; at <= 0.999; at += 0.0001) {
    EXPECT_EQ(kMainWindingPoint.EvaluateAt(ctx, Single(at)), CalcOutcome::Done);
    largestTorque = std::max(largestTorque, s.T / double(s.Tn));
    largestOutput = std::max(largestOutput, double(s.P2));
  }
  ASSERT_GT(largestTorque, torqueAtEstimate + 0.004);
  ASSERT_GT(largestOutput, outputAtEstimate + 2.0);

  struct Case {
    const char* name;
    double minTmax;  // multiple of the rated torque
    double output;   // the rated value, W
    bool ratedPoint;
  };
  const double betweenTorque = (torqueAtEstimate + largestTorque) / 2.0;
  const double betweenOutput = std::floor((outputAtEstimate + largestOutput) / 2.0);
  const Case cases[] = {
      {"torque between", betweenTorque, 0.9 * outputAtEstimate, true},
      {"torque beyond", 1.01 * largestTorque, 0.9 * outputAtEstimate, false},
      {"output between", 0.0, betweenOutput, true},
      {"output beyond", 0.0, std::ceil(1.01 * largestOutput), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W().SetText("TxtTmax", std::to_string(c.minTmax));
    W().SetText("Txt2n", std::to_string(c.output));
    // nothing else may end the step: every other running limit open
    for (const char* box : {"TxtEffn", "TxtCosn", "TxtNn"}) W().SetText(box, "0");
    W().SetText("TxtAJmax", "100000");
    s.P2nInt = 0;
    EvaluateStartMotorCandidate(ctx);
    const double torqueRead = c.minTmax > torqueAtEstimate ? largestTorque : torqueAtEstimate;
    EXPECT_NEAR(s.Tmax / double(s.Tn), torqueRead, 0.001);
    const bool pastTorque = c.minTmax <= largestTorque;
    EXPECT_EQ(s.P2nInt, pastTorque ? Integer(CInt(c.output)) : Integer(0));
    if (c.ratedPoint) {
      EXPECT_NEAR(s.P2, CInt(c.output), 0.002 * c.output) << "the step reached its rated point";
    } else if (pastTorque) {
      EXPECT_NEAR(s.P2max, largestOutput, 0.001) << "the peak output, short of the rated output";
    }
  }
}

// The entry checks, in their order: the message, the standing stop, nothing written, no
// announcement.
TEST_F(OptimisationTest, EntryChecksRefuseWithTheirMessage) {
  struct Case {
    const char* design;
    const char* box;
    const char* text;
    const char* message;
    MsgIcon icon;
  };
  const Case cases[] = {
      {kYY, "TxtAJmax", "0", "电机工作时热负荷不可能小于零，请重新输入", MsgIcon::None},
      {kYY, "Txt2n", "-1", "额定值不可小于或等于零，请重新输入", MsgIcon::None},
      {kYU, "TxtIst", "", "起动电流不可小于或等于零，请重新输入", MsgIcon::None},
      {kYU, "Txtmaster", "0", "主绕组每极线圈个数输入错误或没有输入", MsgIcon::Exclamation},
      {kYC, "Txtvice", "0", "付绕组每极线圈个数输入错误或没有输入", MsgIcon::Exclamation},
      {kYY, "TxtC1", "0", "运转电容值错误或没有输入", MsgIcon::Exclamation},
      {kYL, "TxtC2", "0", "起动电容值错误或没有输入", MsgIcon::Exclamation},
      {kYY, "TxtUc0", "-5", "空载电容端电压不可小于或等于零，请重新输入", MsgIcon::None},
      {kYC, "TxtC2", "0", "起动电容值错误或没有输入", MsgIcon::Exclamation},
      // values no motor can have: a loss of 100000 W held the two-value run for seconds
      {kYL, "TxtPfw", "100000", "机械损耗及风耗应不小于0W且小于550W（额定输出功率），现在为100000，请重新输入",
       MsgIcon::Exclamation},
      {kYU, "TxtPfw", "-32768", "机械损耗及风耗应不小于0W且小于180W（额定输出功率），现在为-32768，请重新输入",
       MsgIcon::Exclamation},
      {kYY, "TxtJm", "-1", "最高电流密度应不小于0A/mm²，现在为-1，请重新输入", MsgIcon::Exclamation},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design) + " " + c.box);
    Ready(c.design);
    W().SetText(c.box, c.text);
    W().Click(WindingControl("Optimise"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, kProgramTitle);
    EXPECT_EQ(host.messages[0].icon, c.icon);
    EXPECT_TRUE(ctx.state.StopRequested);
    EXPECT_FALSE(Joined());
    EXPECT_EQ(Zhu(), "");
    EXPECT_EQ(W().Get(WindingControl("Optimise")).caption, kOptimiseCaption);
    EXPECT_FALSE(W().Get(WindingControl("Optimise")).escPresses);
    EXPECT_TRUE(W().Get(WindingControl("QuickDesign")).enabled);
  }
}

// A capacitor-run candidate whose maximum output cannot reach the rated output is passed over
// before its no-load search. With a mechanical loss of 540 W the 550 W two-value motor has no
// such candidate: every one costs the passes of the event loop of its maximum output (the
// estimate, the model there, and the few model runs that bracket the output's peak near it, two
// passes each), where its search of a no-load point stepped through hundreds of slips (with a
// supply of 32767 V or an air gap of 1e-30 cm, a thousand each and 10 s in all). The run finds
// nothing and keeps the no-result block.
TEST_F(OptimisationTest, ACandidateThatCannotReachTheRatedOutputIsPassedOverAtOnce) {
  Ready(kYL);
  W().SetText("TxtPfw", "540");
  W().Click(WindingControl("Optimise"));
  EXPECT_TRUE(Announced());
  EXPECT_NE(Zhu().find("真遗憾，优化设计没有结果。"), std::string::npos);
  EXPECT_GT(host.yields, 0);
  // 35 flux densities of 41 wires and 50 ratios; before, 8.8 million passes
  EXPECT_LT(host.yields, 24 * 35 * 2050) << host.yields;
}

// A resistance-start motor needs no capacitor: an empty capacitor-voltage box does not stop it.
TEST_F(OptimisationTest, ResistanceStartNeedsNoCapacitorEntries) {
  Ready(kYU);
  W().SetText("TxtC1", "0");
  W().SetText("TxtC2", "0");
  W().SetText("TxtUc0", "");
  W().Click(WindingControl("Optimise"));
  EXPECT_TRUE(Announced());
}

// The result block names the capacitors the motor has, and no other: among the limits the
// capacitor-start motor's start capacitor, the capacitor-run motor's run capacitor, the
// two-value motor's run and start capacitor, with the run capacitor's highest terminal voltage
// for the motors that run on it; beside the copper the start capacitor of the capacitor-start
// motor. A resistance-start motor has no capacitor; a capacitor-run motor has no start
// capacitor, whatever its start-capacitor box holds.
TEST_F(OptimisationTest, ResultNamesTheCapacitorsTheMotorHas) {
  struct Case {
    const char* design;
    const char* capacitorLine;  // the limits' capacitor line, "" for none
    bool startCapacitor;        // whether "起动电容" stands anywhere in the block
  };
  const Case cases[] = {
      {kYC, "    起动电容", true},
      {kYU2, "", false},
      {kYY, "    运转电容", false},
      {kYL, "    运转电容", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    Ready(c.design);
    W().Click(WindingControl("Optimise"));
    const std::string zhu = Zhu();
    ASSERT_NE(zhu.find(kResultHead), std::string::npos) << zhu;
    const std::string copper = LineStarting(zhu, "    总铜重Gcu=");
    EXPECT_EQ(zhu.find("起动电容") != std::string::npos, c.startCapacitor) << zhu;
    EXPECT_EQ(zhu.find("断电压"), std::string::npos) << zhu;
    const MotorType type = In().motorType();
    switch (type) {
      case MotorType::YC:
        EXPECT_EQ(LineStarting(zhu, c.capacitorLine), "    起动电容" + W().Text("TxtC2"));
        EXPECT_NE(copper.find("起动电容C="), std::string::npos) << copper;
        break;
      case MotorType::YU:
        EXPECT_EQ(zhu.find("电容"), std::string::npos) << zhu;
        EXPECT_TRUE(copper.ends_with("Kg")) << copper;
        break;
      case MotorType::YY:
        EXPECT_EQ(LineStarting(zhu, c.capacitorLine), "    运转电容" + W().Text("TxtC1"));
        break;
      case MotorType::YL:
        EXPECT_EQ(LineStarting(zhu, c.capacitorLine),
                  "    运转电容" + W().Text("TxtC1") + "  起动电容" + W().Text("TxtC2"));
        break;
    }
    if (type == MotorType::YY || type == MotorType::YL) {
      EXPECT_EQ(LineStarting(zhu, "    运转电容最高端电压"),
                "    运转电容最高端电压" + W().Text("TxtUc0"));
    }
  }
}

// The button while the run lasts: cancel caption, Esc bound, the run's controls and the main
// frame disabled, the progress bar counting; the cancel click during a yield stops the run: no
// announcement, no join, the idle caption back, Esc no longer bound, the files holding what the
// run had written.
TEST_F(OptimisationTest, CancelDuringTheRunEndsItQuietly) {
  Ready(kYY);
  bool seen = false;
  int maxProgress = 0;
  host.onYield = [&] {
    if (seen || host.yields < 50) return;
    seen = true;
    EXPECT_EQ(W().Get(WindingControl("Optimise")).caption, kCancelCaption);
    EXPECT_TRUE(W().Get(WindingControl("Optimise")).escPresses);
    EXPECT_TRUE(W().BusyPointer());
    for (const char* c :
         {WindingControl("QuickDesign"), WindingControl("Store"), WindingControl("Back"),
          WindingControl("JoinSheet"), WindingControl("SavePicture"),
          WindingControl("WindingTypeFrame"), WindingControl("LimitsFrame")})
      EXPECT_FALSE(W().Get(c).enabled) << c;
    maxProgress = W().ProgressMax();
    EXPECT_GE(W().Progress(), 1);
    W().Click(WindingControl("Optimise"));  // the cancel
    EXPECT_FALSE(W().Get(WindingControl("Optimise")).escPresses);
    EXPECT_FALSE(W().BusyPointer());
  };
  W().Click(WindingControl("Optimise"));
  ASSERT_TRUE(seen);
  EXPECT_GT(maxProgress, 0);
  EXPECT_TRUE(ctx.state.StopRequested);
  EXPECT_FALSE(Announced());
  EXPECT_FALSE(Joined());
  EXPECT_EQ(W().Get(WindingControl("Optimise")).caption, kOptimiseCaption);
  EXPECT_FALSE(W().Get(WindingControl("Optimise")).escPresses);
  for (const char* c :
       {WindingControl("QuickDesign"), WindingControl("Store"), WindingControl("Back"),
        WindingControl("JoinSheet"), WindingControl("SavePicture"),
        WindingControl("WindingTypeFrame"), WindingControl("LimitsFrame")})
    EXPECT_TRUE(W().Get(c).enabled) << c;
  EXPECT_EQ(W().Progress(), 0);
  EXPECT_NE(Zhu().find("优化设计结果"), std::string::npos);
}

// The cancel deletes nothing: at whatever yield it comes, the files hold what a stop at that
// yield leaves (the best design found so far). A cancel that cleared the block files lost the
// result written before it.
TEST_F(OptimisationTest, CancelKeepsWhatTheRunWrote) {
  Ready(kYC);
  W().Click(WindingControl("Optimise"));
  const int total = host.yields;
  ASSERT_GT(total, 100);
  for (const int n : {total / 4, total / 2, total - 1}) {
    SCOPED_TRACE(n);
    Ready(kYC);
    host.StopAtYield(ctx.state, n);
    W().Click(WindingControl("Optimise"));
    host.StopAtYield(ctx.state, 0);
    const std::string zhu = Zhu(), fu = ctx.sheet.ReadWhole(kFuFile);

    Ready(kYC);
    host.onYield = [&] {
      if (host.yields == n) W().Click(WindingControl("Optimise"));
    };
    W().Click(WindingControl("Optimise"));
    host.onYield = nullptr;
    EXPECT_EQ(Zhu(), zhu);
    EXPECT_EQ(ctx.sheet.ReadWhole(kFuFile), fu);
  }
  EXPECT_NE(Zhu().find(kResultHead), std::string::npos);
}

// A run cancelled before it found a winding says so in the sheet, in place of the no-result
// block that blames the limits; a run cancelled after a result keeps the result. The cancel is
// the button's, at the first yield or at the last but one (a result is written by then).
class OptimisationCancel : public OptimisationTest {};

TEST_F(OptimisationCancel, BeforeAResultSaysCancelled) {
  struct Case {
    const char* design;
    bool identical;
    bool atFirstYield;  // else at the last but one
    bool cancelledLine;
  };
  const Case cases[] = {
      {kYC, false, true, true},   // the first yield is the start capacitor's, before the sweep
      {kYU, false, true, true},   // no capacitor: the sweep's first step
      {kYY, true, true, true},    // identical windings, before a step's main check
      {kYC, false, false, false},
      {kYY, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design) + (c.identical ? " identical" : "") +
                 (c.atFirstYield ? " first" : " late"));
    Ready(c.design);
    W().SetChecked("Check2", c.identical);
    W().Click(WindingControl("Optimise"));
    const int total = host.yields;
    ASSERT_GT(total, 2);
    if (!c.atFirstYield) {
      ASSERT_NE(Zhu().find(kResultHead), std::string::npos);
    }

    Ready(c.design);
    W().SetChecked("Check2", c.identical);
    const int n = c.atFirstYield ? 1 : total - 1;
    host.onYield = [&] {
      if (host.yields == n) W().Click(WindingControl("Optimise"));
    };
    W().Click(WindingControl("Optimise"));
    host.onYield = nullptr;
    EXPECT_FALSE(Announced());
    const std::string zhu = Zhu();
    EXPECT_EQ(zhu.find(kNoResult), std::string::npos) << zhu;
    EXPECT_EQ(zhu.find(kCancelled) != std::string::npos, c.cancelledLine) << zhu;
    EXPECT_EQ(zhu.find(kResultHead) != std::string::npos, !c.cancelledLine) << zhu;
    if (c.cancelledLine) {
      EXPECT_EQ(Fu(), "");
    }
  }
}

// The quick design runs unattended from its first step to its last: a step that refuses a
// value turns the window to that value's page, and the next step turns it back (the main check
// after a refused main design reads the computed turns instead of asking for the wire again).
TEST_F(OptimisationTest, QuickDesignStaysUnattendedAfterARefusal) {
  Ready(kYY);
  W().SetText("TxtDm", "");  // the main design refuses: its page is the main page
  std::vector<int> pagesAtYields;
  host.onYield = [&] { pagesAtYields.push_back(W().CurrentPage()); };
  W().Click(WindingControl("QuickDesign"));
  host.onYield = nullptr;
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.front().text, "请输入初始的主绕组导线直径，不为零即可，请输入！");
  for (const auto& m : host.messages)
    EXPECT_NE(m.text, "主绕组导线直径未正确输入，请重新输入");  // the check on the main page
  // every yield in page 0 but those of the curves, drawn on their page
  int elsewhere = 0;
  for (int page : pagesAtYields) elsewhere += page == WindingInput::kPageMain;
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(W().CurrentPage(), WindingInput::kPageAuto);
}

// A stop at the n-th yield, for n from early to late: the run ends without announcement, the
// files hold the best design found up to then (the result block once one was written: the
// copper it reports never rises with n), and no yield follows the stop's for long.
TEST_F(OptimisationTest, StopAtTheNthYieldKeepsTheBestSoFar) {
  Ready(kYC);
  W().Click(WindingControl("Optimise"));
  const int total = host.yields;
  ASSERT_GT(total, 100);
  double lastReported = 1e9;
  for (const int n : {1, total / 8, total / 4, total / 2, total - 1}) {
    SCOPED_TRACE(n);
    Ready(kYC);
    host.StopAtYield(ctx.state, n);
    W().Click(WindingControl("Optimise"));
    EXPECT_FALSE(Announced());
    EXPECT_FALSE(Joined());
    EXPECT_LE(host.yields, n + 2);
    const std::string zhu = Zhu();
    if (zhu.find(kResultHead) == std::string::npos) {
      EXPECT_NE(zhu.find(kCancelled), std::string::npos) << zhu;
      EXPECT_EQ(lastReported, 1e9) << "a result went missing at a later stop";
      continue;
    }
    const std::optional<double> gcu = NumberAfter(zhu, "总铜重Gcu=");
    ASSERT_TRUE(gcu);
    EXPECT_LE(*gcu, lastReported + 1e-9);
    lastReported = *gcu;
  }
  host.StopAtYield(ctx.state, 0);
}

// The rated value is the output the evaluations aim at only when it is given as output power;
// given as input power, input current or speed it is no output, and the rated output of the
// wizard stands in for it. (Read as output power whatever the basis, 2.5 A became 2.5 W.)
TEST_F(OptimisationTest, RatedTargetIsTheRatedOutputUnlessGivenAsOutputPower) {
  struct Case {
    const char* option;
    const char* value;
    bool outputPower;
  };
  const Case cases[] = {
      {"OptChuGong", "240", true},
      {"OptRuGong", "400", false},
      {"OptRuLiu", "2.5", false},
      {"OptZhuangSu", "1400", false},
  };
  Ready(kYY);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // the option of the basis, then its value (choosing the option writes a proposal)
    W().Select(c.option);
    W().SetText("Txt2n", c.value);
    const OptimisationLimits l = ReadOptimisationLimits(ctx);
    EXPECT_DOUBLE_EQ(l.ratedTarget, c.outputPower ? ReadNumber(c.value) : double(ctx.state.P2n));
  }
}

// A run started before any main check (Rm1 still 0): every step takes the resistance of its own
// winding, so the reported resistance is that of the reported winding, not "Rm1= 0".
TEST_F(OptimisationTest, StepsTakeTheirOwnMainResistanceBeforeAnyCheck) {
  for (const char* name : {kYC, kYY}) {
    SCOPED_TRACE(name);
    Ready(name);
    ASSERT_EQ(ctx.state.Rm1, 0.0f);
    W().Click(WindingControl("Optimise"));
    const std::string zhu = Zhu();
    const std::optional<double> r20 = NumberAfter(zhu, "20度时估算电阻Rm1=");
    if (!r20) {
      ADD_FAILURE() << "no result to show the resistance: " << zhu;
      continue;
    }
    EXPECT_GT(*r20, 0.0);
    // the resistance of the reported winding: Rho 2 p Nm Lav 1e-4 / (pi/4 Dm^2) at 20 degC
    const DesignState& s = ctx.state;
    const std::optional<double> nm = NumberAfter(zhu, "每极总匝数");
    const std::optional<double> dm = NumberAfter(zhu, "主绕组直径");
    ASSERT_TRUE(nm && dm);
    const double rm1 =
        s.Rho * 2.0 * s.p * *nm * s.Lav * 1e-4 / (0.7853981633975 * *dm * *dm) * 250.0 / 310.0;
    EXPECT_NEAR(*r20, rm1, 0.002 * rm1 + 0.002);
  }
}

// Identical windings from the optimisation button: the best step's winding goes into both
// pages and the sheet (the quick design's result block), not the last step's.
TEST_F(OptimisationTest, IdenticalWindingsReportTheBestStep) {
  Ready(kYY);
  W().SetChecked("Check2", true);
  // a capacitor-voltage limit that the windings of the lowest flux densities exceed, so that
  // the best step is not the last
  W().SetText("TxtUc0", "320");
  // the coil boxes as the yields see them, each change once: the last step's winding, then
  // what the run shows at its end
  std::vector<std::vector<std::string>> seen;
  host.onYield = [&] {
    std::vector<std::string> boxes;
    for (int i = 1; i <= 3; ++i) boxes.push_back(W().Text(WindingInput::MainCoilBox(i)));
    if (seen.empty() || seen.back() != boxes) seen.push_back(boxes);
  };
  W().Click(WindingControl("Optimise"));
  host.onYield = nullptr;
  const DesignState& s = ctx.state;
  ASSERT_LT(s.GcuBest, 9999.0f) << "no identical winding found: nothing to tell best from last";
  std::vector<std::string> shown;
  for (int i = 1; i <= 3; ++i) {
    shown.push_back(W().Text(WindingInput::MainCoilBox(i)));
    EXPECT_EQ(W().Text(WindingInput::MainCoilBox(i)), PlainText(s.NBest[i])) << i;
    EXPECT_EQ(W().Text(WindingInput::AuxCoilBox(i)), PlainText(s.NBest[i])) << i;
  }
  EXPECT_EQ(W().Text("TxtDm"), PlainText(s.DmBest));
  EXPECT_EQ(W().Text("TxtDa"), PlainText(s.DmBest));
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.back(), shown);
  EXPECT_NE(seen[seen.size() - 2], shown) << "the best step is the last one: the case shows nothing";
  EXPECT_NE(Zhu().find("快速自动设计结果"), std::string::npos);
  EXPECT_TRUE(Announced());
}

// --- the quick design ---

// The quick design's pre-checks in their order, each with its message; the boundary values.
TEST_F(OptimisationTest, QuickDesignPreChecks) {
  struct Case {
    const char* design;
    const char* box;
    const char* text;
    const char* message;  // nullptr: the check passes
  };
  const Case cases[] = {
      {kYY, "TxtC1", "0", "运转电容值错误或没有输入"},
      {kYL, "TxtC2", "", "起动电容值错误或没有输入"},
      {kYY, "TxtUc0", "", "空载电容端电压不可小于或等于零，请重新输入"},
      {kYC, "TxtUc0", "", nullptr},
      {kYC, "TxtC2", "0", "起动电容值错误或没有输入"},
      {kYU, "TxtCaoman", "50", "请正确输入槽满率要求，应大于50%"},
      {kYU, "TxtCaoman", "50.1", nullptr},
      {kYY, "TxtJm", "1", "最高电流密度要求！"},
      {kYY, "TxtJm", "1.01", nullptr},
      {kYU, "Txtmaster", "0", "主绕组每极线圈个数输入错误或没有输入"},
      {kYU, "Txtvice", "0", "付绕组每极线圈个数输入错误或没有输入"},
      // values no motor can have, which the chain's steps read
      {kYC, "TxtPfw", "-32768", "机械损耗及风耗应不小于0W且小于753W（额定输出功率），现在为-32768，请重新输入"},
      {kYY, "TxtJAZ", "-1", "转子铝价格应不小于0元/kg，现在为-1，请重新输入"},
      {kYU, "TxtCaoman", "1e30", "槽满率应大于50%且不大于100%，现在为1e30，请重新输入"},
      {kYU, "TxtCaoman", "100", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design) + " " + c.box + "=" + c.text);
    Ready(c.design);
    W().SetText(c.box, c.text);
    if (!c.message) {
      // a passing check: only the check is of interest here, so the chain stops at once
      host.StopAtYield(ctx.state, 1);
    }
    W().Click(WindingControl("QuickDesign"));
    host.StopAtYield(ctx.state, 0);
    if (c.message) {
      ASSERT_FALSE(host.messages.empty());
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages.size(), 1u);
      EXPECT_TRUE(ctx.state.StopRequested);
      EXPECT_TRUE(host.events.empty() || host.events.back() != "join sheet");
      EXPECT_EQ(Zhu(), "");
    } else {
      for (const auto& m : host.messages)
        EXPECT_EQ(m.text.find("错误或没有输入"), std::string::npos) << m.text;
      EXPECT_GT(host.yields, 0);
    }
  }
}

// The quick design on every reference motor: the chain runs to the join of the sheet.
// The optimisation's coil turns are its own winding's: a main winding of another type checked
// before it for the same motor (class A: coils at other half-spans) leaves none of its turns in
// the coil arrays, where the auxiliary block's slot room ("可嵌约") would read them. (The
// optimisation may still find another winding than in a newly started program: it starts from
// the wire of the motor's last main design.)
TEST_F(OptimisationTest, AnEarlierWindingOfTheSameMotorLeavesNoCoilTurns) {
  const auto slotRoom = [](const std::string& sheet) {
    for (const std::string& line : test::SplitCrLf(sheet))
      if (line.rfind("可嵌约", 0) == 0) return line;
    return std::string();
  };
  Ready(kYL);
  W().Click(WindingControl("Optimise"));
  ASSERT_TRUE(Announced());
  const std::string fresh = slotRoom(Fu());
  ASSERT_NE(fresh, "");

  Ready(kYL);
  W().ChoosePage(WindingInput::kPageMain);
  W().Select(OptionOf(WindingType::SineA));
  W().Click(WindingControl("DesignMain"));
  W().Click(WindingControl("CheckMain"));
  ASSERT_GT(ctx.state.Nm, 0);
  W().Select(OptionOf(WindingType::SineB));
  W().ChoosePage(WindingInput::kPageAuto);
  ClearHost();
  W().Click(WindingControl("Optimise"));
  ASSERT_TRUE(Announced());
  EXPECT_EQ(slotRoom(Fu()), fresh);
  const DesignState& s = ctx.state;
  for (std::size_t i = 0; i < s.NmCoil.size(); ++i) {
    bool position = false;
    for (int k = 0; k < PositionCount(s.Ymax); ++k)
      position = position || PositionIndex(PositionY(s.Ymax, k)) == static_cast<int>(i);
    if (!position) {
      EXPECT_EQ(s.NmCoil[i], 0.0f) << "half-span " << i / 10.0;
    }
  }
}

TEST_F(OptimisationTest, QuickDesignJoinsTheSheet) {
  for (const char* name : kDesigns) {
    SCOPED_TRACE(name);
    Ready(name);
    W().Click(WindingControl("QuickDesign"));
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), "join sheet");
    EXPECT_GT(ctx.state.Nm, 0);
    EXPECT_NE(Zhu(), "");
  }
}

// Identical windings on the 250 W capacitor-run motor (24 slots, 4 poles): both pages show the
// same turns and the same wire, the innermost position none; the sheet holds the quick design's
// result block.
TEST_F(OptimisationTest, QuickDesignWithIdenticalWindings) {
  Ready(kYY);
  W().SetChecked("Check2", true);
  W().Click(WindingControl("QuickDesign"));
  ASSERT_LT(ctx.state.GcuBest, 9999.0f);
  for (int i = 1; i <= kMaxCoilsPerPole; ++i)
    EXPECT_EQ(W().Text(WindingInput::MainCoilBox(i)), W().Text(WindingInput::AuxCoilBox(i))) << i;
  EXPECT_EQ(W().Text("TxtDm"), W().Text("TxtDa"));
  EXPECT_NE(Zhu().find("************************快速自动设计结果************************"),
            std::string::npos);
  EXPECT_NE(Fu().find("付绕组直径da="), std::string::npos);
  EXPECT_EQ(host.events.back(), "join sheet");
}

}  // namespace
}  // namespace veltrano
