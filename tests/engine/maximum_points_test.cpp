// The maximum runs: the recorded extremes, the motor's own over its running range, on every
// reference and example motor, and bounding what the sheet prints after them; the page's own
// maximum output beside the shared extremes, the block on the panel and in the sheet, and a run
// under a stop request.
#include "engine/performance/maximum_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/performance/circuit_model.h"
#include "engine/performance/no_load.h"
#include "engine/performance/rated_point.h"
#include "engine/run/design_road.h"
#include "reference_motor_fixture.h"
#include "winding_test_motor.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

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
      EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
      return {s.P2c, s.Tc, s.P1c, s.Effc, s.I1c, s.Cosc, s.AJ};
    }
    s.Slip = slip;
    EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
    return {s.P2, s.T, s.P1, s.Eff, s.I1, s.Cosn, s.Ajm};
  }
};

// Every motor the program is checked against: the reference motors of the tests and the
// example motors it ships.
std::vector<fs::path> EveryMotor() {
  std::vector<fs::path> files;
  for (const char* folder : {VELTRANO_DESIGNS_DIR, VELTRANO_EXAMPLES_DIR})
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".design") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

bool IsStartTypeFile(const fs::path& file) {
  const std::string name = file.stem().string();
  return name.rfind("yc", 0) == 0 || name.rfind("yu", 0) == 0;
}

// The extremes a run recorded.
struct Recorded {
  double p2, t, p1, eff, i, cos, ajMax, ajMin;
};
Recorded RecordedOf(const DesignState& s, bool two) {
  return {two ? s.P2maxc : s.P2max, s.Tmax, s.P1max, s.EffMax, s.Imax, s.CosMax, s.AJmax, s.AJmin};
}

// The number printed after the first `label` of `line` (blanks skipped, ".936" read as printed);
// nullopt when the label is absent.
std::optional<double> After(const std::string& line, const std::string& label) {
  const std::size_t at = line.find(label);
  if (at == std::string::npos) return std::nullopt;
  const char* from = line.c_str() + at + label.size();
  char* end = nullptr;
  const double v = std::strtod(from, &end);
  if (end == from) return std::nullopt;
  return v;
}

// The figures a block file prints: the maximum block's and every running point's, each figure in
// the unit of the maximum block (a point's efficiency is printed in per cent; the main page's
// maximum efficiency as a fraction).
struct PrintedSheet {
  Recorded maximum{};  // p1 and ajMax are not printed
  std::vector<Recorded> points;
};
PrintedSheet ReadSheet(const std::string& text, bool mainPage) {
  PrintedSheet sheet;
  Recorded* point = nullptr;
  for (const std::string& line : test::SplitCrLf(text)) {
    if (const auto v = After(line, "最大扭矩Tmax=")) sheet.maximum.t = *v;
    if (const auto v = After(line, "最大输出功率P2max=")) sheet.maximum.p2 = *v;
    else if (const auto v = After(line, "最大输出功率")) sheet.maximum.p2 = *v;
    if (const auto v = After(line, "最大效率")) sheet.maximum.eff = mainPage ? *v : *v / 100.0;
    if (const auto v = After(line, "最大功率因数")) sheet.maximum.cos = *v;
    if (const auto v = After(line, "最大电流")) sheet.maximum.i = *v;
    if (const auto v = After(line, "最小发热")) sheet.maximum.ajMin = *v;
    if (const auto v = After(line, "输出功率P2=")) {
      sheet.points.push_back({});
      point = &sheet.points.back();
      point->p2 = *v;
      point->t = After(line, "扭矩T=").value_or(0.0);
    }
    if (point == nullptr) continue;
    if (const auto v = After(line, "电流I1=")) point->i = *v;
    if (const auto v = After(line, mainPage ? "功率因数Cosn=" : "功率因数cos=")) point->cos = *v;
    if (const auto v = After(line, "效率Eff=")) point->eff = *v / 100.0;
    if (const auto v = After(line, mainPage ? "热负荷Ajm=" : "热负荷AJ=")) point->ajMin = *v;
  }
  return sheet;
}

// No running point of `sheet` prints more output, torque, current, efficiency or power factor,
// or a lower thermal load, than its maximum block, to the last printed digit.
void ExpectMaximumBoundsEveryPoint(const PrintedSheet& sheet) {
  struct Check {
    const char* name;
    double Recorded::*figure;
  };
  for (const Recorded& p : sheet.points) {
    for (const Check c : {Check{"output", &Recorded::p2}, Check{"current", &Recorded::i},
                          Check{"efficiency", &Recorded::eff},
                          Check{"power factor", &Recorded::cos}})
      EXPECT_LE(p.*c.figure, sheet.maximum.*c.figure + 0.001) << "printed " << c.name;
    EXPECT_LE(p.t, sheet.maximum.t + 0.001) << "printed torque";
    EXPECT_GE(p.ajMin, sheet.maximum.ajMin - 0.001) << "printed thermal load";
  }
}

class MaximumPoints : public MaximumPointsTest {
 protected:
  // Both windings of `file`, checked as the plain road checks a file that gives them: the
  // auxiliary winding of the file or, where it gives none, of the automatic auxiliary design
  // (on page 0, after the main-only points for a start-type motor, as the quick design runs it);
  // then the main winding checked again (its circuit afresh, as before any search) and the
  // auxiliary winding checked on its page.
  void ReadyCheckedWindings(const fs::path& file) {
    ReadyMainWindingFrom(file);
    if (W().Text(WindingInput::AuxCoilBox(1)).empty()) {
      W().ChoosePage(WindingInput::kPageAuto);
      if (IsStartTypeFile(file)) {
        ASSERT_EQ(RoadMainOnlyPoints(ctx), CalcOutcome::Done);
      }
      RoadAuxDesign(ctx);
      W().ChoosePage(WindingInput::kPageMain);
      W().Click(WindingControl("CheckMain"));
    }
    W().ChoosePage(WindingInput::kPageAux);
    W().Click(WindingControl("CheckAux"));
    ASSERT_GT(ctx.state.Na, 0);
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    ClearHost();
  }

  // The largest and smallest figures of the model over its running range: a grid of steps of
  // 0.0005 from the first slip, the end of the range included, and around the best slip of
  // each figure steps of 0.00001, where a figure's peak is flat to far below a printed digit.
  Recorded Envelope(bool two) {
    const double first = 0.0001;
    const double end = two ? 0.99f : 0.999f;
    Recorded best{-1e30, -1e30, -1e30, -1e30, -1e30, -1e30, -1e30, 1e30};
    Recorded slipOf{};
    const auto take = [&](double at) {
      const Figures f = Evaluate(two, static_cast<Single>(at));
      const auto higher = [&](double v, double Recorded::*m) {
        if (v > best.*m) {
          best.*m = v;
          slipOf.*m = at;
        }
      };
      higher(f.p2, &Recorded::p2);
      higher(f.t, &Recorded::t);
      higher(f.p1, &Recorded::p1);
      higher(f.eff, &Recorded::eff);
      higher(f.i, &Recorded::i);
      higher(f.cos, &Recorded::cos);
      higher(f.aj, &Recorded::ajMax);
      if (f.aj < best.ajMin) {
        best.ajMin = f.aj;
        slipOf.ajMin = at;
      }
    };
    for (double at = first; at < end; at += 0.0005) take(at);
    take(end);
    const Recorded coarse = slipOf;
    for (const double centre : {coarse.p2, coarse.t, coarse.p1, coarse.eff, coarse.i, coarse.cos,
                                coarse.ajMax, coarse.ajMin})
      for (double at = std::max(first, centre - 0.0005); at <= std::min(end, centre + 0.0005);
           at += 0.00001)
        take(at);
    return best;
  }
};

// A printed digit, and the single-precision grain of a figure held as large as `v`.
double Allowance(double digit, double v) {
  const float f = std::fabs(static_cast<float>(v));
  return digit + 4.0 * (std::nextafter(f, INFINITY) - f);
}

// Every recorded extreme is the model's own to the last digit the sheet prints: no slip of the
// running range (a fine grid over it, its end included, so every slip between the samples of
// the sweep) beats it by more than that digit, and it is no more than a digit beyond the best
// of those slips. Every reference and example motor, on the main winding alone and on both
// windings. The block is appended below what the panel showed, and the model is left at the
// last slip the sweep evaluated. Then the page whose sheet the motor's calculation sheet holds
// (the main page for the start-type motors, the auxiliary page for the capacitor-run motors)
// goes on to its no-load and rated point, as the quick design does: the printed maximum block
// bounds both printed points (no more output, torque, current, efficiency or power factor, no
// lower thermal load) to the last printed digit. The windings are those the motor's file gives,
// or the automatic designs' checked again, so that the maximum is computed on the circuit of
// the checked windings, as the plain road of a design file computes it.
TEST_F(MaximumPoints, RefinedExtremesBoundEveryPoint) {
  for (const fs::path& file : EveryMotor()) {
    for (const bool two : {false, true}) {
      SCOPED_TRACE(file.stem().string() + (two ? ", both windings" : ", main winding"));
      if (two) ReadyCheckedWindings(file);
      else ReadyMainWindingFrom(file);
      DesignState& s = ctx.state;
      ResultPanel& panel = two ? ctx.auxPanel : ctx.mainPanel;
      const std::vector<std::string> panelBefore = panel.Lines();
      ASSERT_FALSE(panelBefore.empty());

      W().ChoosePage(WindingInput::kPageAuto);
      if (two) CalcTwoWindingMaximumPoints(ctx);
      else CalcMainMaximumPoints(ctx);
      ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
      const Recorded run = RecordedOf(s, two);
      ASSERT_GT(s.Tn, 0.0f);  // the torque multiple of the block needs the rated torque
      const Single step = two ? 0.05f : 0.02f;
      Single lastSwept = 0.0001f;
      for (Single slip = lastSwept; slip <= (two ? 0.99f : 0.999f); slip = slip + step)
        lastSwept = slip;
      const Figures left{two ? s.P2c : s.P2, two ? s.Tc : s.T, two ? s.P1c : s.P1, 0, 0, 0, 0};
      EXPECT_EQ(two ? s.Slipc : s.Slip, lastSwept);
      EXPECT_EQ(left.p2, Evaluate(two, lastSwept).p2);

      // the last digit each figure is printed to: the torque in N m as Int(T 98)/1000 and its
      // multiple of Tn to 0.001; the thermal load's full scale of the curves in whole units
      const double torqueDigit = std::min(1.0 / 98.0, 0.001 * s.Tn);
      const Recorded digit{0.001, torqueDigit, 0.001, 0.001, 0.001, 0.001, 1.0, 0.001};
      const DesignState afterRun = s;
      const Recorded best = Envelope(two);
      struct Check {
        const char* name;
        double Recorded::*figure;
      };
      for (const Check c : {Check{"largest output", &Recorded::p2},
                            Check{"largest torque", &Recorded::t},
                            Check{"largest input", &Recorded::p1},
                            Check{"largest efficiency", &Recorded::eff},
                            Check{"largest current", &Recorded::i},
                            Check{"largest power factor", &Recorded::cos},
                            Check{"largest thermal load", &Recorded::ajMax},
                            Check{"smallest thermal load", &Recorded::ajMin}}) {
        const double allowed = Allowance(digit.*c.figure, run.*c.figure);
        EXPECT_NEAR(run.*c.figure, best.*c.figure, allowed) << c.name;
      }
      s = afterRun;

      // the block, below what the panel showed and in the page's file
      const std::vector<std::string>& lines = panel.Lines();
      ASSERT_EQ(lines.size(), panelBefore.size() + (two ? 10u : 11u));
      EXPECT_TRUE(std::equal(panelBefore.begin(), panelBefore.end(), lines.begin()));
      EXPECT_EQ(lines[panelBefore.size() + 1], "最  大");

      // the sheet: the page's no-load and rated point after the maximum
      if (two == IsStartTypeFile(file)) continue;
      W().ChoosePage(WindingInput::kPageAuto);
      if (two) {
        EXPECT_EQ(CalcTwoWindingNoLoadPoint(ctx), CalcOutcome::Done);
        CalcTwoWindingRatedPoint(ctx);
      } else {
        EXPECT_EQ(CalcMainNoLoadPoint(ctx), CalcOutcome::Done);
        CalcMainRatedPoint(ctx);
      }
      ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
      const PrintedSheet sheet = ReadSheet(two ? Fu() : Danxing(), !two);
      ASSERT_EQ(sheet.points.size(), 2u) << (two ? Fu() : Danxing());
      ExpectMaximumBoundsEveryPoint(sheet);
    }
  }
}

// The calculation sheet of the quick design, as the designer prints it: its maximum block
// bounds every running point it prints, on every reference and example motor. (The automatic
// auxiliary design of a capacitor-run motor runs the magnetic circuit at each candidate's
// no-load EMF; the maximum run after it must still work on the main winding's circuit, else its
// efficiency and power factor fall below the rated point's.)
TEST_F(MaximumPoints, QuickDesignSheetsBoundEveryPrintedPoint) {
  int sheetsWithPoints = 0;
  for (const fs::path& file : EveryMotor()) {
    SCOPED_TRACE(file.stem().string());
    ClearHost();
    ASSERT_EQ(test::LoadMotorFile(ctx, file), "");
    W().ChoosePage(WindingInput::kPageAuto);
    W().Click(WindingControl("QuickDesign"));
    const bool mainPage = IsStartTypeFile(file);
    const PrintedSheet sheet = ReadSheet(mainPage ? Danxing() : Fu(), mainPage);
    // a capacitor-run motor whose auxiliary design finds no winding prints no point at all
    if (sheet.points.empty()) continue;
    ++sheetsWithPoints;
    ASSERT_GT(sheet.maximum.p2, 0.0) << "points without a maximum block";
    ExpectMaximumBoundsEveryPoint(sheet);
  }
  EXPECT_GE(sheetsWithPoints, 9);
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

// A stop ends the run where it is met, without its block and without recording anything of the
// unfinished sweep: the extremes keep their start values (the rated point and the curves ask for
// a maximum run again). A stop standing before the run is met at its first yield (the
// estimate's); one raised in the sweep at the evaluation after it; one raised in a refinement
// there, after every slip of the sweep.
TEST_F(MaximumPointsTest, AStopEndsTheRunWithoutItsBlock) {
  struct Case {
    const char* name;
    bool two;
    int stopAt;  // 0: standing before the run
    int yields;
  };
  const Case cases[] = {
      {"standing", false, 0, 1},
      // the estimate (1), its point (2, 3), the first two swept slips (4 ... 7); the third
      // slip's evaluation meets the stop at its first yield
      {"in the sweep", true, 8, 8},
      // the estimate, its point and the 50 slips; the first slip the refinement evaluates
      {"in the refinement", false, 53, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.two) ReadyBothWindings("yl-4p-550w-cn");
    else ReadyMainWinding("yu-4p-180w-eu");
    DesignState& s = ctx.state;
    ResultPanel& panel = c.two ? ctx.auxPanel : ctx.mainPanel;
    const std::vector<std::string> shown = panel.Lines();
    const std::string file = c.two ? Fu() : Danxing();
    host.yields = 0;
    if (c.stopAt == 0) s.StopRequested = true;
    else host.StopAtYield(s, c.stopAt);
    if (c.two) CalcTwoWindingMaximumPoints(ctx);
    else CalcMainMaximumPoints(ctx);
    EXPECT_EQ(host.yields, c.yields);
    EXPECT_TRUE(s.StopRequested);
    EXPECT_EQ(panel.Lines(), shown);
    EXPECT_EQ(c.two ? Fu() : Danxing(), file);
    EXPECT_EQ(c.two ? s.P2maxc : s.P2max, 0.0f);
    EXPECT_EQ(s.Tmax, 0.0f);
    EXPECT_EQ(s.EffMax, 0.0f);
    EXPECT_EQ(s.AJmin, kThermalLoadStart);
  }
}

// The run is ended once, by the button's action when it returns: the window restored a single
// time, after the stop.
TEST_F(MaximumPointsTest, AStoppedRunIsEndedOnce) {
  ReadyMainWinding("yu-4p-180w-eu");
  DesignState& s = ctx.state;
  s.StopRequested = true;
  W().SetEnabled(WindingControl("JoinSheet"), false);
  host.events.clear();
  host.yields = 0;

  W().Click(WindingControl("MainMaximum"));
  EXPECT_GT(host.yields, 0);
  EXPECT_EQ(host.events, (std::vector<std::string>{"frame on"}));
  EXPECT_TRUE(W().Get(WindingControl("JoinSheet")).enabled);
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
// program computes for the design; the test above shows them to be the motor's extremes, and
// the layout is that of the hand-worked block above.
TEST_F(MaximumPointsTest, GoldenBlockOfTheTwoValueCapacitorMotor) {
  ReadyBothWindings("yl-4p-550w-cn");
  W().Click(WindingControl("TwoWindingMaximum"));
  const std::string expected = Joined(
      {
          "",
          "最  大",
          "   最大扭矩Tmax= 6.603 N.m  最大扭矩倍数 1.759 倍",
          "",
          "   最大输出功率 855.147 W   输入功率 1469.489 W",
          "   最大效率 73.4 %          输入功率 797.731 W",
          "   最大功率因数 .989        输入功率 558.875 W",
          "   最大电流 12.113          输入功率 2196.624 W",
          "   最小发热 979.914         输入功率 465.859 W",
      },
      "\r\n");
  const std::string fu = Fu();
  ASSERT_GE(fu.size(), expected.size());
  EXPECT_EQ(fu.substr(fu.size() - expected.size()), expected);
}

}  // namespace
}  // namespace veltrano
