// The maximum runs: the recorded extremes over the estimate and the sweep on every reference
// design, the page's own maximum output beside the shared extremes, the block on the panel and
// in the sheet, and a run under a stop request.
#include "engine/performance/maximum_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/performance/circuit_model.h"
#include "reference_motor_fixture.h"
#include "winding_test_motor.h"

namespace veltrano {
namespace {

// The figures of one evaluation of a model.
struct Figures {
  double p2, t, p1, eff, i, cos, aj;
};

class MaximumPointsTest : public test::ReferenceMotorFixture {
 protected:
  Figures Evaluate(bool two, Single slip) {
    DesignState& s = ctx.state;
    if (two) {
      s.Slipc = slip;
      CalcTwoWindingPoint(ctx);
      return {s.P2c, s.Tc, s.P1c, s.Effc, s.I1c, s.Cosc, s.AJ};
    }
    s.Slip = slip;
    CalcMainWindingPoint(ctx);
    return {s.P2, s.T, s.P1, s.Eff, s.I1, s.Cosn, s.Ajm};
  }
};

struct DesignCase {
  const char* design;
  bool twoWindings;
};

// Every motor type on the main page; the capacitor-run types on the auxiliary page too.
const DesignCase kDesigns[] = {
    {"yc-4p-750w-na", false}, {"yu-4p-180w-eu", false}, {"yu-2p-370w-kr", false},
    {"yy-4p-250w-cn", false}, {"yl-4p-550w-cn", false}, {"yy-4p-250w-cn", true},
    {"yl-4p-550w-cn", true},
};

// The recorded extremes are the largest (and for the thermal load also the smallest) values
// over the point at the estimated critical slip and the swept slips: 50 slips 0.0001 + k 0.02
// for the main winding, 20 slips 0.0001 + k 0.05 for both windings. Each
// input power is the one where its extreme was first met. Expected values: the model evaluated
// again by the test at those slips.
TEST_F(MaximumPointsTest, ExtremesAreThoseOverTheEstimateAndTheSweep) {
  for (const DesignCase& c : kDesigns) {
    SCOPED_TRACE(std::string(c.design) + (c.twoWindings ? ", both windings" : ", main winding"));
    if (c.twoWindings) ReadyBothWindings(c.design);
    else ReadyMainWinding(c.design);
    DesignState& s = ctx.state;
    const std::vector<std::string> panelBefore =
        (c.twoWindings ? ctx.auxPanel : ctx.mainPanel).Lines();
    ASSERT_FALSE(panelBefore.empty());

    W().Click(c.twoWindings ? WindingControl("TwoWindingMaximum") : WindingControl("MainMaximum"));
    const int points = c.twoWindings ? 20 : 50;
    const DesignState run = s;

    // the test's own evaluation: the estimate first, then the sweep
    EstimateCriticalSlip(ctx);
    ASSERT_GT(s.SmEst, 0.0f);
    EXPECT_FLOAT_EQ(run.SmEst, s.SmEst);
    const Figures first = Evaluate(c.twoWindings, s.SmEst);
    std::vector<Figures> sweep;
    Single slip = 0.0001f;
    const Single step = c.twoWindings ? 0.05f : 0.02f;
    for (int k = 0; k < points; ++k, slip = slip + step) sweep.push_back(Evaluate(c.twoWindings, slip));

    auto largest = [&](double Figures::*f) {
      return std::max_element(sweep.begin(), sweep.end(),
                              [&](const Figures& a, const Figures& b) { return a.*f < b.*f; });
    };
    auto smallest = [&](double Figures::*f) {
      return std::min_element(sweep.begin(), sweep.end(),
                              [&](const Figures& a, const Figures& b) { return a.*f < b.*f; });
    };

    const Single p2max = c.twoWindings ? run.P2maxc : run.P2max;
    const auto p2 = largest(&Figures::p2);
    if (p2->p2 > first.p2) {
      EXPECT_FLOAT_EQ(p2max, p2->p2);
      EXPECT_FLOAT_EQ(run.P1AtP2max, p2->p1);
    } else {  // the estimate's point stands
      EXPECT_FLOAT_EQ(p2max, first.p2);
      EXPECT_FLOAT_EQ(run.P1AtP2max, first.p1);
    }
    EXPECT_FLOAT_EQ(run.Tmax, std::max(first.t, largest(&Figures::t)->t));
    EXPECT_FLOAT_EQ(run.P1max, std::max(first.p1, largest(&Figures::p1)->p1));
    EXPECT_FLOAT_EQ(run.EffMax, largest(&Figures::eff)->eff);
    EXPECT_FLOAT_EQ(run.P1AtEffMax, largest(&Figures::eff)->p1);
    EXPECT_DOUBLE_EQ(run.Imax, largest(&Figures::i)->i);
    EXPECT_FLOAT_EQ(run.P1AtImax, largest(&Figures::i)->p1);
    EXPECT_FLOAT_EQ(run.CosMax, largest(&Figures::cos)->cos);
    EXPECT_FLOAT_EQ(run.P1AtCosMax, largest(&Figures::cos)->p1);
    EXPECT_FLOAT_EQ(run.AJmax, largest(&Figures::aj)->aj);
    EXPECT_FLOAT_EQ(run.AJmin, smallest(&Figures::aj)->aj);
    EXPECT_FLOAT_EQ(run.P1AtAJmin, smallest(&Figures::aj)->p1);
    // the torque multiple of the block needs the rated torque
    EXPECT_GT(run.Tn, 0.0f);

    // the block is appended below what the panel showed, and to the page's sheet file
    const std::vector<std::string>& panel = (c.twoWindings ? ctx.auxPanel : ctx.mainPanel).Lines();
    ASSERT_EQ(panel.size(), panelBefore.size() + (c.twoWindings ? 10u : 11u));
    EXPECT_TRUE(std::equal(panelBefore.begin(), panelBefore.end(), panel.begin()));
    EXPECT_EQ(panel[panelBefore.size() + 1], "最  大");
    const bool startType = std::string(c.design).rfind("yc", 0) == 0 ||
                           std::string(c.design).rfind("yu", 0) == 0;
    if (c.twoWindings || startType) {
      const std::string sheet = c.twoWindings ? Fu() : Danxing();
      EXPECT_NE(sheet.find("\r\n最  大\r\n"), std::string::npos);
    }
  }
}

// The extremes other than the maximum output power are shared by the two pages: a run on one
// page replaces what the other recorded, while each page keeps its own maximum output power.
TEST_F(MaximumPointsTest, PagesShareTheExtremesButKeepTheirMaximumOutput) {
  ReadyBothWindings("yy-4p-250w-cn");
  DesignState& s = ctx.state;
  CalcMainMaximumPoints(ctx);
  const DesignState mainRun = s;
  CalcTwoWindingMaximumPoints(ctx);
  const DesignState twoRun = s;
  ASSERT_NE(twoRun.Tmax, mainRun.Tmax);
  ASSERT_NE(twoRun.EffMax, mainRun.EffMax);
  EXPECT_FLOAT_EQ(twoRun.P2max, mainRun.P2max);

  CalcMainMaximumPoints(ctx);
  EXPECT_FLOAT_EQ(s.P2maxc, twoRun.P2maxc);
  EXPECT_FLOAT_EQ(s.P2max, mainRun.P2max);
  EXPECT_FLOAT_EQ(s.Tmax, mainRun.Tmax);
  EXPECT_FLOAT_EQ(s.P1max, mainRun.P1max);
  EXPECT_FLOAT_EQ(s.P1AtP2max, mainRun.P1AtP2max);
  EXPECT_FLOAT_EQ(s.EffMax, mainRun.EffMax);
  EXPECT_FLOAT_EQ(s.CosMax, mainRun.CosMax);
  EXPECT_DOUBLE_EQ(s.Imax, mainRun.Imax);
  EXPECT_FLOAT_EQ(s.AJmax, mainRun.AJmax);
  EXPECT_FLOAT_EQ(s.AJmin, mainRun.AJmin);
  EXPECT_FLOAT_EQ(s.P1AtAJmin, mainRun.P1AtAJmin);
}

// The run has no stop test of its own: under a stop request every evaluation (and the estimate)
// returns at once, the run still makes all its evaluations and writes its block. With the flag
// set before the run nothing is computed: the estimate stays at its reset 0 and every extreme
// is taken from the point the model left before the run.
TEST_F(MaximumPointsTest, StopRequestedRunSweepsOverUnchangedPointsAndWritesItsBlock) {
  ReadyMainWinding("yu-4p-180w-eu");
  DesignState& s = ctx.state;
  s.Slip = 0.05f;
  CalcMainWindingPoint(ctx);
  const DesignState left = s;
  host.yields = 0;
  s.StopRequested = true;
  W().SetEnabled(WindingControl("JoinSheet"), false);

  CalcMainMaximumPoints(ctx);
  EXPECT_EQ(host.yields, 52);
  EXPECT_TRUE(W().Get(WindingControl("JoinSheet")).enabled);  // EndCalcRun ran
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.SmEst, 0.0f);
  EXPECT_FLOAT_EQ(s.P2, left.P2);
  EXPECT_FLOAT_EQ(s.P2max, left.P2);
  EXPECT_FLOAT_EQ(s.P1AtP2max, left.P1);
  EXPECT_FLOAT_EQ(s.Tmax, left.T);
  EXPECT_FLOAT_EQ(s.P1max, left.P1);
  EXPECT_FLOAT_EQ(s.EffMax, left.Eff);
  EXPECT_DOUBLE_EQ(s.Imax, left.I1);
  EXPECT_FLOAT_EQ(s.CosMax, left.Cosn);
  EXPECT_FLOAT_EQ(s.AJmin, left.Ajm);
  EXPECT_FLOAT_EQ(s.AJmax, left.Ajm);
  EXPECT_FLOAT_EQ(s.P1AtAJmin, left.P1);
  const std::string sheet = Danxing();
  EXPECT_NE(sheet.find("\r\n最  大\r\n"), std::string::npos);
}

// Every one of the sweep's evaluations meets the standing stop, but the run is ended once, by
// the button's action when it returns: after the block, the window restored a single time.
TEST_F(MaximumPointsTest, AStoppedRunIsEndedOnceAfterItsBlock) {
  ReadyMainWinding("yu-4p-180w-eu");
  DesignState& s = ctx.state;
  s.StopRequested = true;
  W().SetEnabled(WindingControl("JoinSheet"), false);
  host.events.clear();
  host.yields = 0;
  std::size_t linesAtTheEnd = 0;
  host.onYield = [&] { linesAtTheEnd = ctx.mainPanel.Lines().size(); };

  W().Click(WindingControl("MainMaximum"));
  EXPECT_GT(host.yields, 0);
  EXPECT_EQ(host.events, (std::vector<std::string>{"frame on"}));
  EXPECT_TRUE(W().Get(WindingControl("JoinSheet")).enabled);
  EXPECT_GT(ctx.mainPanel.Lines().size(), linesAtTheEnd);  // the block came after every yield
}

// A stop raised in the middle of the sweep: the slips swept before it count, the rest return
// at once; every evaluation is still made (each now yields once, at its first stop test) and
// the block is written.
TEST_F(MaximumPointsTest, StopRaisedDuringTheSweepStillEndsWithTheBlock) {
  ReadyBothWindings("yl-4p-550w-cn");
  DesignState& s = ctx.state;
  const std::size_t before = ctx.auxPanel.Lines().size();
  // the estimate (1), its point (2, 3), the first two swept slips (4 ... 7); the third slip's
  // evaluation meets the stop at its first yield, and so do the 17 after it
  host.StopAtYield(s, 8);
  CalcTwoWindingMaximumPoints(ctx);
  EXPECT_EQ(host.yields, 8 + 17);
  EXPECT_TRUE(s.StopRequested);
  EXPECT_EQ(ctx.auxPanel.Lines().size(), before + 10);
  EXPECT_GT(s.P2maxc, 0.0f);
  EXPECT_GT(s.EffMax, 0.0f);
  EXPECT_LT(s.AJmin, kThermalLoadStart);
}

// --- the block ---

// Round extremes, expected texts by hand: torque Int(20.4 * 98)/1000 = 1.999 N m (20.4 held as
// 20.39999962), multiple Int(20.4/10 * 1000)/1000 = 2.039, figures cut to three decimals
// (250.1234 -> 250.123, 800.5678 -> 800.567, 3.14159 -> 3.141); EffMax 0.7125, held as
// 0.71249998, prints .712 on the main page and 100 * 0.71249998 cut to one decimal, 71.2 %, on
// the auxiliary page. Print zones of 14 columns, a Chinese character two columns.
void SetExtremes(DesignState& s) {
  s.Tmax = 20.4f;
  s.Tn = 10.0f;
  s.P2max = 250.1234f;
  s.P2maxc = 250.1234f;
  s.P1AtP2max = 400.5f;
  s.EffMax = 0.7125f;
  s.P1AtEffMax = 350.0f;
  s.CosMax = 0.9345f;
  s.P1AtCosMax = 380.25f;
  s.Imax = 3.14159;
  s.P1AtImax = 700.0f;
  s.AJmin = 800.5678f;
  s.P1AtAJmin = 120.0f;
}

std::string Joined(const std::vector<std::string>& lines, const char* end) {
  std::string out;
  for (const std::string& l : lines) out += l + end;
  return out;
}

// A winding window holding SetExtremes, with "earlier" on the page's panel and in its block file,
// opened for the block.
struct BlockPage {
  explicit BlockPage(MaximumPage page)
      : mainPage(page == MaximumPage::Main),
        panel(mainPage ? win.ctx.mainPanel : win.ctx.auxPanel),
        channel(mainPage ? kDanxingChannel : kFuChannel),
        file(mainPage ? kDanxingFile : kFuFile) {
    SetExtremes(win.ctx.state);
    panel.Print({"earlier"});
    EXPECT_TRUE(win.ctx.sheet.StartBlock(channel));
    win.ctx.sheet.Print(channel, {"earlier"});
  }
  test::WindingWindow win;
  bool mainPage;
  ResultPanel& panel;
  int channel;
  const char* file;
};

TEST(MaximumBlockTest, LinesOfBothPages) {
  const char* torque = "   最大扭矩Tmax= 1.999 N.m  最大扭矩倍数 2.039 倍";
  const char* output = "   最大输出功率 250.123 W   输入功率 400.5 W";
  const char* cosLine = "   最大功率因数 .934        输入功率 380.25 W";
  const char* current = "   最大电流 3.141           输入功率 700 W";
  const char* heat = "   最小发热 800.567         输入功率 120 W";
  struct Case {
    const char* name;
    MaximumPage page;
    const char* fileOutput;
    const char* efficiency;
    std::vector<std::string> panelEnd;  // the empty lines that end the panel block
  };
  const Case cases[] = {
      {"main page", MaximumPage::Main, "   最大输出功率P2max= 250.123 W           输入功率 400.5 W",
       "   最大效率 .712            输入功率 350 W", {"", ""}},
      {"auxiliary page", MaximumPage::Aux, output, "   最大效率 71.2 %          输入功率 350 W",
       {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockPage page(c.page);
    MaximumBlock(page.win.ctx, c.page);
    std::vector<std::string> lines = {"earlier", "", "最  大", torque, "", output, c.efficiency,
                                      cosLine, current, heat};
    lines.insert(lines.end(), c.panelEnd.begin(), c.panelEnd.end());
    EXPECT_EQ(page.panel.Text(), Joined(lines, "\n"));
    const std::vector<std::string> file = {"earlier", "", "最  大", torque, "", c.fileOutput,
                                           c.efficiency, cosLine, current, heat};
    EXPECT_EQ(page.win.ctx.sheet.ReadWhole(page.file), Joined(file, "\r\n"));
  }
}

const char* const kImpossibleMessage =
    "计算结果不合理：功率因数或效率大于1，计算停止。主绕组电阻与其电抗相比太大，"
    "请检查导线直径、匝数和电源频率。";

// Extremes no motor can have, as the block would print them (a power factor above 1, an
// efficiency above 100 %), stop the run instead of the block: the box says why, the stop stands,
// neither the panel nor the file takes a line. A permitted slot fill of 0.5 % once printed
// "最大功率因数 1.916", a negative mechanical loss "最大效率 41401.5 %". A figure that is cut to
// 1 is printed as it is.
TEST(MaximumBlockTest, ExtremesNoMotorCanHaveStopTheRunInsteadOfTheBlock) {
  struct Case {
    const char* name;
    MaximumPage page;
    Single cosMax, effMax;
    bool stops;
  };
  const Case cases[] = {
      {"power factor 1.916", MaximumPage::Main, 1.916f, 0.712f, true},
      {"power factor 1.005, both windings", MaximumPage::Aux, 1.005f, 0.712f, true},
      {"efficiency 41401.5 %", MaximumPage::Aux, 0.934f, 414.015f, true},
      {"efficiency 1.2 as a fraction", MaximumPage::Main, 0.934f, 1.2f, true},
      {"power factor 1.0009 printed as 1", MaximumPage::Main, 1.0009f, 0.712f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockPage page(c.page);
    DesignContext& ctx = page.win.ctx;
    ctx.state.CosMax = c.cosMax;
    ctx.state.EffMax = c.effMax;
    MaximumBlock(ctx, c.page);
    const auto& messages = page.win.host.messages;
    if (!c.stops) {
      EXPECT_TRUE(messages.empty());
      EXPECT_NE(page.panel.Text().find("   最大功率因数 1 "), std::string::npos);
      continue;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kImpossibleMessage);
    EXPECT_EQ(messages[0].title, kProgramTitle);
    EXPECT_TRUE(ctx.state.StopRequested);
    EXPECT_EQ(page.panel.Text(), "earlier\n");
    EXPECT_EQ(ctx.sheet.ReadWhole(page.file), "earlier\r\n");

    // The same figures again while the stop stands (the next step of a chain): no second box.
    MaximumBlock(ctx, c.page);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(page.panel.Text(), "earlier\n");
  }
}

// Without a rated torque the multiple cannot be formed: the torque line is left out, the rest
// of the block stands. A block file that is not open takes nothing; the panel still shows the
// block.
TEST(MaximumBlockTest, LineWithoutItsFiguresIsLeftOutAndAClosedFileTakesNothing) {
  test::WindingWindow win;
  DesignContext& ctx = win.ctx;
  SetExtremes(ctx.state);
  ctx.state.Tn = 0.0f;
  MaximumBlock(ctx, MaximumPage::Aux);
  const std::vector<std::string> expected = {
      "", "最  大", "", "   最大输出功率 250.123 W   输入功率 400.5 W",
      "   最大效率 71.2 %          输入功率 350 W", "   最大功率因数 .934        输入功率 380.25 W",
      "   最大电流 3.141           输入功率 700 W", "   最小发热 800.567         输入功率 120 W", ""};
  EXPECT_EQ(ctx.auxPanel.Lines(), expected);
  EXPECT_EQ(ctx.sheet.ReadWhole(kFuFile), "");
}

// The two-value capacitor motor as given (both windings typed), checked on both pages, then
// its auxiliary page's maximum run: the block that fu.tmp receives. The figures are those this
// program computes for the design; the test above shows them to be the extremes over the
// sweep, and the layout is that of the hand-worked block above.
TEST_F(MaximumPointsTest, GoldenBlockOfTheTwoValueCapacitorMotor) {
  ReadyBothWindings("yl-4p-550w-cn");
  W().Click(WindingControl("TwoWindingMaximum"));
  const std::string expected = Joined(
      {
          "",
          "最  大",
          "   最大扭矩Tmax= 6.603 N.m  最大扭矩倍数 1.759 倍",
          "",
          "   最大输出功率 854.637 W   输入功率 1443.459 W",
          "   最大效率 73.1 %          输入功率 734.47 W",
          "   最大功率因数 .988        输入功率 734.47 W",
          "   最大电流 12.105          输入功率 2196.005 W",
          "   最小发热 1187.149        输入功率 734.47 W",
      },
      "\r\n");
  const std::string fu = Fu();
  ASSERT_GE(fu.size(), expected.size());
  EXPECT_EQ(fu.substr(fu.size() - expected.size()), expected);
}

}  // namespace
}  // namespace veltrano
