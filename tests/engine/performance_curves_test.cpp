// The performance curves: the swept slips, the axis labels, and the chart drawn on the reference
// designs.
#include "engine/performance/performance_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/performance/circuit_model.h"
#include "model/design_input.h"
#include "model/numbers.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

// The sweeps add their step in single precision: 200 main-winding slips from 0.00005 and 332
// two-winding slips from 0.008 to 1.001, each the previous one plus the step as a Single.
TEST(CurveSlips, CountsEndsAndSinglePrecisionSteps) {
  struct Case {
    CurvePage page;
    std::size_t count;
    Single first, step;
    double last;
  };
  for (const Case& c : {Case{CurvePage::Main, 200, 0.00005f, 0.005f, 0.99505},
                        Case{CurvePage::TwoWindings, 332, 0.008f, 0.003f, 1.001}}) {
    const std::vector<Single> slips = CurveSlips(c.page);
    ASSERT_EQ(slips.size(), c.count);
    EXPECT_FLOAT_EQ(slips.front(), c.first);
    EXPECT_NEAR(slips.back(), c.last, 1e-5);
    for (std::size_t i = 1; i < slips.size(); ++i)
      ASSERT_EQ(slips[i], Single(slips[i - 1] + c.step)) << i;
  }
  // The first two-winding slip is 0.005 + 0.003 added as Singles, not the Single nearest 0.008.
  EXPECT_EQ(CurveSlips(CurvePage::TwoWindings).front(), Single(0.005f + 0.003f));
}

// The speed axis reads Int(120 f / p (100 - k) / 100) r/min at grid line k.
TEST(CurveAxes, SpeedLabels) {
  struct Case {
    Integer f, p;
    int k;
    double speed;
  };
  const Case cases[] = {
      {50, 4, 0, 1500}, {50, 4, 50, 750}, {50, 4, 100, 0},    {50, 4, 10, 1350},
      {60, 4, 0, 1800}, {60, 2, 30, 2520}, {50, 6, 10, 900},  {50, 14, 10, 385},  // 385.71
      {60, 4, 70, 540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << " Hz, " << c.p << " poles, k = " << c.k);
    const std::optional<Double> v = SpeedAxisLabel(c.f, c.p, c.k);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, c.speed);
  }
  // no poles: the label cannot be formed
  EXPECT_FALSE(SpeedAxisLabel(50, 0, 10));
}

// The value labels truncate at the places the formulas say; the efficiency truncates the full
// scale first on the main page and the product on the auxiliary page. The full scales are
// Singles (Imax a Double) and the formulas are worked in double, so a Single just below a round
// value stays below it.
TEST(CurveAxes, ValueLabels) {
  DesignState s;
  s.Tmax = 25.5f;     // kgf cm
  s.CosMax = 0.95f;   // held as 0.949999988
  s.EffMax = 0.719f;  // held as 0.718999982
  s.Imax = 4.567;     // A
  s.AJmax = 1234.5f;  // A/cm x A/mm2
  struct Case {
    CurvePage page;
    CurveQuantity q;
    int k;
    double label;
  };
  constexpr auto M = CurvePage::Main;
  constexpr auto A = CurvePage::TwoWindings;
  const Case cases[] = {
      {M, CurveQuantity::Torque, 0, 0},          // Int(0)/1000
      {M, CurveQuantity::Torque, 10, 0.249},     // Int(25.5 98/100 10 = 249.9)/1000
      {A, CurveQuantity::Torque, 100, 2.499},    // Int(2499)/1000
      {M, CurveQuantity::PowerFactor, 10, 0.09}, // Int(Int(949.99998)/100 = 9.49)/100
      {A, CurveQuantity::PowerFactor, 100, 0.94},
      {M, CurveQuantity::PowerFactor, 50, 0.47},  // Int(4749.9999)/100 = 47.49 -> 47
      {M, CurveQuantity::Efficiency, 70, 49},    // Int(Int(71.9) 70/100 = 49.7)
      {A, CurveQuantity::Efficiency, 70, 50},    // Int(Int(5032.9999)/100 = 50.32)
      {M, CurveQuantity::Efficiency, 100, 71},
      {A, CurveQuantity::Efficiency, 100, 71},   // Int(7189.9998)/100 = 71.89 -> 71
      {M, CurveQuantity::Current, 10, 0.45},     // Int(10 456/100 = 45.6)/100
      {A, CurveQuantity::Current, 100, 4.56},
      {M, CurveQuantity::ThermalLoad, 10, 123},  // Int(123.45)
      {A, CurveQuantity::ThermalLoad, 100, 1234},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ValueAxisOf(c.page, c.q).name << " k = " << c.k
                                    << (c.page == M ? " main" : " both windings"));
    EXPECT_DOUBLE_EQ(ValueAxisLabel(s, c.page, c.q, c.k), c.label);
  }
}

// A point is 100 value / full scale; a full scale of 0 plots nothing. A value above the recorded
// maximum or below 0 has its share all the same; the plot's frame decides whether it is drawn.
TEST(CurvePercent, ShareOfTheFullScale) {
  EXPECT_DOUBLE_EQ(*CurvePercent(2.0, 4.0), 50.0);
  EXPECT_DOUBLE_EQ(*CurvePercent(4.2, 4.0), 105.0);
  EXPECT_DOUBLE_EQ(*CurvePercent(-1.0, 4.0), -25.0);
  EXPECT_FALSE(CurvePercent(1.0, 0.0));
  EXPECT_FALSE(CurvePercent(0.0, 0.0));
  // a value equal to its full scale lies on the frame, inside
  const Single full = 0.7318f;
  EXPECT_TRUE(InsidePlot(CurveX(1.0f), *CurvePercent(full, full)));
}

// The plot is the square 0...100 x 0...100, its frame included.
TEST(CurvePercent, InsideThePlotOnly) {
  struct Case {
    double x, y;
    bool inside;
  };
  const Case cases[] = {{0, 0, true},       {100, 100, true},   {50, 50, true},
                        {50, -0.01, false}, {50, 100.5, false}, {100.1, 50, false},
                        {-0.1, 50, false},  {99.5, -1094, false}};
  for (const Case& c : cases) EXPECT_EQ(InsidePlot(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

// --- the chart drawn on the reference designs ---

using Kind = PictureItem::Kind;

struct PlotPoint {
  double x, y;
  Rgb colour;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

std::ostream& operator<<(std::ostream& out, const PlotPoint& p) {
  return out << "(" << p.x << ", " << p.y << ") in " << int(p.colour.r) << "," << int(p.colour.g)
             << "," << int(p.colour.b);
}

class CurvesTest : public test::ReferenceMotorFixture {
 protected:
  // The main winding (page 1) or both windings (page 2) of `design` ready, with a maximum run
  // on that page.
  void Ready(const std::string& design, CurvePage page) {
    if (page == CurvePage::Main) {
      ReadyMainWinding(design);
      W().Click(WindingControl("MainMaximum"));
    } else {
      ReadyBothWindings(design);
      W().Click(WindingControl("TwoWindingMaximum"));
    }
    ClearHost();
    host.savedPanels.clear();
    host.yields = 0;
  }
  void ClickCurves(CurvePage page) {
    W().Click(page == CurvePage::Main ? WindingControl("MainCurves")
                                      : WindingControl("TwoWindingCurves"));
  }
  ResultPanel& Panel(CurvePage page) { return page == CurvePage::Main ? ctx.mainPanel : ctx.auxPanel; }

  // The points the model gives at the page's slips, as the chart must show them: every
  // quantity whose full scale is not 0, where it lies inside the plot; on both windings nothing
  // where the torque is negative.
  std::vector<PlotPoint> Expected(CurvePage page) {
    DesignState& s = ctx.state;
    std::vector<PlotPoint> points;
    for (const Single slip : CurveSlips(page)) {
      if (page == CurvePage::Main) {
        s.Slip = slip;
        EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
      } else {
        s.Slipc = slip;
        EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
        if (s.Tc < 0) continue;
      }
      for (CurveQuantity q : kCurveQuantities) {
        const double full = CurveFullScale(s, q);
        if (full == 0) continue;
        const double x = 100.0 * slip, y = 100.0 * CurveValue(s, page, q) / full;
        if (x < 0 || x > 100 || y < 0 || y > 100) continue;
        points.push_back({x, y, PaletteColour(ValueAxisOf(page, q).colour)});
      }
    }
    return points;
  }
};

std::vector<PlotPoint> PointsOf(const Picture& chart) {
  std::vector<PlotPoint> points;
  for (const PictureItem& item : chart.Items())
    if (item.kind == Kind::Point) points.push_back({item.x1, item.y1, item.colour});
  return points;
}

// The texts at (x, y) in the chart.
std::vector<std::string> TextsAt(const Picture& chart, double x, double y) {
  std::vector<std::string> texts;
  for (const PictureItem& item : chart.Items())
    if (item.kind == Kind::Text && item.x1 == x && item.y1 == y) texts.push_back(item.text);
  return texts;
}

bool HasLine(const Picture& chart, double x1, double y1, double x2, double y2, Rgb colour) {
  return std::any_of(chart.Items().begin(), chart.Items().end(), [&](const PictureItem& i) {
    return i.kind == Kind::Line && i.x1 == x1 && i.y1 == y1 && i.x2 == x2 && i.y2 == y2 &&
           i.colour == colour;
  });
}

struct ChartCase {
  const char* design;
  CurvePage page;
  const char* speeds[3];  // the speed labels at x = 0, 50 and 100
};

// Each reference design's chart: the points are the model's values at the swept slips in
// their axis colours at draw width 2, the axes stand where they belong with their labels, and
// the panel keeps the chart as its picture, saved as temtu.
TEST_F(CurvesTest, ChartOfEveryReferenceDesign) {
  const ChartCase cases[] = {
      {"yc-4p-750w-na", CurvePage::Main, {" 1800 ", " 900 ", " 0 "}},
      {"yu-4p-180w-eu", CurvePage::Main, {" 1500 ", " 750 ", " 0 "}},
      {"yu-2p-370w-kr", CurvePage::Main, {" 3600 ", " 1800 ", " 0 "}},
      {"yy-4p-250w-cn", CurvePage::TwoWindings, {" 1500 ", " 750 ", " 0 "}},
      {"yl-4p-550w-cn", CurvePage::TwoWindings, {" 1500 ", " 750 ", " 0 "}},
  };
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.design);
    Ready(c.design, c.page);
    ResultPanel& panel = Panel(c.page);
    panel.Print({"a line of an earlier report"});
    ClickCurves(c.page);

    EXPECT_TRUE(host.messages.empty());
    // the model's results of the last slip stay
    if (c.page == CurvePage::Main) EXPECT_EQ(ctx.state.Slip, CurveSlips(c.page).back());
    else EXPECT_EQ(ctx.state.Slipc, CurveSlips(c.page).back());

    // the panel shows the chart as its picture, nothing over it, and the picture went to temtu
    ASSERT_NE(panel.Background(), nullptr);
    const Picture& chart = *panel.Background();
    EXPECT_TRUE(panel.Lines().empty());
    EXPECT_TRUE(panel.Drawing().Empty());
    ASSERT_EQ(host.savedPanels.size(), 1u);
    EXPECT_EQ(host.savedPanels[0].file, ctx.sheet.PathOf(kCurvePictureFile));
    EXPECT_EQ(host.savedPanels[0].picture, chart);
    // its drawing kept with it, for the printer
    ASSERT_NE(ctx.sheet.CurveDrawing(), nullptr);
    EXPECT_EQ(*ctx.sheet.CurveDrawing(), chart);

    const std::vector<PlotPoint> expected = Expected(c.page);
    const std::vector<PlotPoint> drawn = PointsOf(chart);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) ASSERT_EQ(drawn[i], expected[i]) << i;
    for (const PictureItem& item : chart.Items()) {
      const UserScale& scale = chart.ScaleOf(item);
      EXPECT_EQ(scale, (UserScale{-50, 110, 155, -130}));
      EXPECT_EQ(item.width, item.kind == Kind::Point ? 2 : 1);
    }

    // the speed axis: its title, 1500 r/min at x = 0 for 4 poles at 50 Hz, half at x = 50
    const Rgb black = PaletteColour(0);
    EXPECT_EQ(TextsAt(chart, 43, -10), std::vector<std::string>{"转速(r/min)"});
    EXPECT_EQ(TextsAt(chart, -3, -3), std::vector<std::string>{c.speeds[0]});
    EXPECT_EQ(TextsAt(chart, 47, -3), std::vector<std::string>{c.speeds[1]});
    EXPECT_EQ(TextsAt(chart, 97, -3), std::vector<std::string>{c.speeds[2]});
    EXPECT_TRUE(HasLine(chart, 0, 0, 100, 0, black));
    EXPECT_TRUE(HasLine(chart, 50, 0, 50, -3, black));
    EXPECT_TRUE(HasLine(chart, 50, 0, 50, 100, PaletteColour(7)));
    EXPECT_TRUE(HasLine(chart, 0, 50, 100, 50, PaletteColour(7)));

    // each value axis: its line, title, ticks and labels in its colour; 0 at the bottom
    for (CurveQuantity q : kCurveQuantities) {
      const ValueAxis axis = ValueAxisOf(c.page, q);
      SCOPED_TRACE(std::string(axis.name));
      const Rgb colour = PaletteColour(axis.colour);
      EXPECT_TRUE(HasLine(chart, axis.x, 0, axis.x, 100, colour));
      EXPECT_EQ(TextsAt(chart, axis.titleX, 110), std::vector<std::string>{std::string(axis.title)});
      EXPECT_EQ(TextsAt(chart, axis.labelX, 0), std::vector<std::string>{" 0 "});
      for (int k = 0; k <= 100; k += 10) {
        EXPECT_TRUE(HasLine(chart, axis.x, k, axis.x - 2, k, colour)) << k;
        EXPECT_EQ(TextsAt(chart, axis.labelX, k),
                  std::vector<std::string>{PrintForm(ValueAxisLabel(ctx.state, c.page, q, k))});
      }
    }
  }
}

// Near synchronous speed the output torque is negative once the friction and windage losses
// exceed what the motor converts there: the chart of both windings starts at the first slip
// with a torque of 0 or more. The main winding alone has a negative torque near standstill
// (it cannot start the motor): its torque curve ends at the axis, while the other four curves
// go on to standstill.
TEST_F(CurvesTest, NegativeTorquePlotsNothing) {
  Ready("yy-4p-250w-cn", CurvePage::TwoWindings);
  ctx.state.Pfw = 100;  // W, a fan far too large for the motor
  ClickCurves(CurvePage::TwoWindings);
  const std::vector<Single> slips = CurveSlips(CurvePage::TwoWindings);
  ctx.state.Slipc = slips.front();
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  ASSERT_LT(ctx.state.Tc, 0) << "the design no longer shows the case";
  Single first = 0;
  for (const Single slip : slips) {
    ctx.state.Slipc = slip;
    EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
    if (ctx.state.Tc >= 0) {
      first = slip;
      break;
    }
  }
  const std::vector<PlotPoint> points = PointsOf(*ctx.auxPanel.Background());
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.front().x, 100.0 * first);

  Ready("yc-4p-750w-na", CurvePage::Main);
  ClickCurves(CurvePage::Main);
  const std::vector<Single> mainSlips = CurveSlips(CurvePage::Main);
  ctx.state.Slip = mainSlips.back();
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  ASSERT_LT(ctx.state.T, 0) << "the design no longer shows the case";
  const std::vector<PlotPoint> main = PointsOf(*ctx.mainPanel.Background());
  const Rgb torque = PaletteColour(ValueAxisOf(CurvePage::Main, CurveQuantity::Torque).colour);
  double lastTorque = -1, last = -1;
  for (const PlotPoint& p : main) {
    EXPECT_GE(p.y, 0);
    if (p.colour == torque) lastTorque = std::max(lastTorque, p.x);
    last = std::max(last, p.x);
  }
  EXPECT_GT(lastTorque, 0);
  EXPECT_LT(lastTorque, last);
  EXPECT_EQ(last, 100.0 * mainSlips.back());
}

// The charts of the shipped example motors, as their quick design draws them (the main
// winding's for the start-type motors, both windings' for the capacitor motors): no curve is
// drawn outside the plot, where it would run over the speed labels below it or past its frame.
// The capacitor-start example's torque on its main winding alone falls below 0 near standstill:
// its curve ends at the axis.
class CurvePicture : public test::ReferenceMotorFixture {};

TEST_F(CurvePicture, CurvesStayInsideThePlot) {
  const std::vector<std::filesystem::path> examples = test::DesignFilesIn(VELTRANO_EXAMPLES_DIR);
  ASSERT_EQ(examples.size(), 5u);
  bool torqueLeftThePlot = false;
  for (const std::filesystem::path& example : examples) {
    SCOPED_TRACE(example.stem().string());
    ASSERT_EQ(test::LoadMotorFile(ctx, example), "");
    host.savedPanels.clear();
    W().ChoosePage(WindingInput::kPageAuto);
    W().Click(WindingControl("QuickDesign"));
    ASSERT_EQ(host.savedPanels.size(), 1u) << "the quick design draws one chart";
    const Picture& chart = host.savedPanels[0].picture;
    const CurvePage page = IsStartType(In().motorType()) ? CurvePage::Main : CurvePage::TwoWindings;
    std::size_t points = 0, torquePoints = 0;
    const Rgb torque = PaletteColour(ValueAxisOf(page, CurveQuantity::Torque).colour);
    for (const PictureItem& item : chart.Items()) {
      if (item.kind != Kind::Point) continue;
      ++points;
      torquePoints += item.colour == torque;
      EXPECT_TRUE(item.x1 >= 0 && item.x1 <= 100 && item.y1 >= 0 && item.y1 <= 100)
          << "(" << item.x1 << ", " << item.y1 << ")";
    }
    EXPECT_GT(points, 4 * CurveSlips(page).size()) << "most of every curve is drawn";
    if (example.stem().string().starts_with("yc-"))
      torqueLeftThePlot = torquePoints < CurveSlips(page).size();
  }
  EXPECT_TRUE(torqueLeftThePlot) << "the capacitor-start example no longer shows the case";
}

// Without a maximum run on the page: the warning and nothing else. The main page's button has
// deleted temtu before; the auxiliary page's leaves it.
TEST_F(CurvesTest, WithoutAMaximumRunOnlyTheWarning) {
  struct Case {
    CurvePage page;
    bool temtuStays;
  };
  for (const Case& c : {Case{CurvePage::Main, false}, Case{CurvePage::TwoWindings, true}}) {
    SCOPED_TRACE(c.page == CurvePage::Main ? "main page" : "auxiliary page");
    ReadyBothWindings("yl-4p-550w-cn");
    // a maximum run on the other page does not count
    W().Click(c.page == CurvePage::Main ? WindingControl("TwoWindingMaximum")
                                        : WindingControl("MainMaximum"));
    ASSERT_EQ(c.page == CurvePage::Main ? ctx.state.P2max : ctx.state.P2maxc, 0.0f);
    std::ofstream(ctx.sheet.PathOf(kCurvePictureFile)) << "an earlier chart";
    Picture earlier;
    earlier.Line(0, 0, 1, 1);
    Panel(c.page).SetPicture(earlier);
    ClearHost();
    host.yields = 0;

    ClickCurves(c.page);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "请先算最大点性能");
    EXPECT_EQ(host.messages[0].title, "请先算最大点性能");
    EXPECT_EQ(host.yields, 0);
    EXPECT_TRUE(host.savedPanels.empty());
    ASSERT_NE(Panel(c.page).Background(), nullptr);
    EXPECT_EQ(*Panel(c.page).Background(), earlier);
    EXPECT_EQ(std::filesystem::exists(ctx.sheet.PathOf(kCurvePictureFile)), c.temtuStays);
  }
}

// The power factor's and the efficiency's full scales are their recorded maxima: maxima no
// motor can have (a power factor of 1.037 came from a permitted slot fill of 3 %) stop the run
// before anything is drawn, with the box that says why; the panel keeps its picture.
TEST_F(CurvesTest, MaximaNoMotorCanHaveStopTheRunBeforeTheChart) {
  for (const CurvePage page : {CurvePage::Main, CurvePage::TwoWindings}) {
    SCOPED_TRACE(page == CurvePage::Main ? "main page" : "auxiliary page");
    ReadyBothWindings("yl-4p-550w-cn");
    W().Click(page == CurvePage::Main ? WindingControl("MainMaximum")
                                      : WindingControl("TwoWindingMaximum"));
    ctx.state.CosMax = 1.037f;
    Picture earlier;
    earlier.Line(0, 0, 1, 1);
    Panel(page).SetPicture(earlier);
    ClearHost();
    host.yields = 0;

    ClickCurves(page);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, kProgramTitle);
    EXPECT_TRUE(ctx.state.StopRequested);
    EXPECT_EQ(host.yields, 0);
    EXPECT_TRUE(host.savedPanels.empty());
    ASSERT_NE(Panel(page).Background(), nullptr);
    EXPECT_EQ(*Panel(page).Background(), earlier);
  }
}

// A full scale of 0 leaves out that curve only; its labels all read 0.
TEST_F(CurvesTest, AZeroFullScaleLeavesThatCurveOut) {
  Ready("yu-4p-180w-eu", CurvePage::Main);
  ctx.state.EffMax = 0;
  ClickCurves(CurvePage::Main);
  const Picture& chart = *ctx.mainPanel.Background();
  const std::vector<PlotPoint> points = PointsOf(chart);
  const std::vector<PlotPoint> expected = Expected(CurvePage::Main);
  for (CurveQuantity q : kCurveQuantities) {
    const Rgb colour = PaletteColour(ValueAxisOf(CurvePage::Main, q).colour);
    const auto of = [&](const std::vector<PlotPoint>& v) {
      return std::count_if(v.begin(), v.end(), [&](const PlotPoint& p) { return p.colour == colour; });
    };
    EXPECT_EQ(of(points), of(expected));
    if (q == CurveQuantity::Efficiency) EXPECT_EQ(of(points), 0);
    else EXPECT_GT(of(points), 0);
  }
  for (int k = 0; k <= 100; k += 10)
    EXPECT_EQ(TextsAt(chart, -26, k), std::vector<std::string>{" 0 "});
}

// The chart stays as the panel's background: a point report that clears the panel keeps it,
// a second curves run draws over it and captures both as its picture (the first chart as the
// host's image of the panel, the second chart's items over it), a save that fails is skipped,
// and only the page's clear-screen button takes the picture away.
TEST_F(CurvesTest, TheChartStaysUnderWhatFollows) {
  Ready("yc-4p-750w-na", CurvePage::Main);
  ClickCurves(CurvePage::Main);
  const Picture first = *ctx.mainPanel.Background();
  EXPECT_EQ(first.Image(), nullptr);
  EXPECT_EQ(host.renders, 0);

  W().Click(
      WindingControl("MainNoLoad"));  // the no-load point clears the panel and prints its block
  EXPECT_FALSE(ctx.mainPanel.Lines().empty());
  ASSERT_NE(ctx.mainPanel.Background(), nullptr);
  EXPECT_EQ(*ctx.mainPanel.Background(), first);

  host.picturesCanBeSaved = false;
  ClickCurves(CurvePage::Main);
  // the button deleted temtu and no new one was written: no drawing is kept for it
  EXPECT_EQ(ctx.sheet.CurveDrawing(), nullptr);
  ASSERT_NE(ctx.mainPanel.Background(), nullptr);
  const Picture& twice = *ctx.mainPanel.Background();
  const Picture* under = test::FakeHost::RenderedFrom(twice.Image());
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(*under, first);
  // the second chart alone: its axes once
  const auto texts = [](const Picture& p) {
    return std::count_if(p.Items().begin(), p.Items().end(),
                         [](const PictureItem& i) { return i.kind == Kind::Text; });
  };
  EXPECT_EQ(texts(twice), texts(first));
  EXPECT_TRUE(host.messages.empty());

  W().Click(WindingControl("ClearMainPanel"));
  EXPECT_EQ(ctx.mainPanel.Background(), nullptr);
}

// Curves drawn again and again on both pages: each panel's picture keeps one chart's items,
// whatever the number of runs (a display list growing by a chart per run made every later run
// and every repaint slower).
TEST_F(CurvesTest, RunAgainAndAgainThePictureKeepsOneChart) {
  struct Case {
    const char* design;
    CurvePage page;
  };
  for (const Case& c : {Case{"yu-4p-180w-eu", CurvePage::Main},
                        Case{"yy-4p-250w-cn", CurvePage::TwoWindings}}) {
    SCOPED_TRACE(c.design);
    Ready(c.design, c.page);
    ClickCurves(c.page);
    ASSERT_NE(Panel(c.page).Background(), nullptr);
    // at most one chart: its axes and a point of each curve at every slip
    const std::vector<PictureItem>& items = Panel(c.page).Background()->Items();
    const std::size_t oneChart =
        std::count_if(items.begin(), items.end(),
                      [](const PictureItem& i) { return i.kind != Kind::Point; }) +
        5 * CurveSlips(c.page).size();
    for (int run = 2; run <= 30; ++run) {
      ctx.state.Tmax *= 1.01f;  // a chart a little different each time
      ClickCurves(c.page);
      ASSERT_NE(Panel(c.page).Background(), nullptr);
      ASSERT_LE(Panel(c.page).Background()->Items().size(), oneChart) << "run " << run;
    }
  }
}

// The chart belongs to the winding window: going back to the wizard discards the window with
// both panels, and the next window starts with blank panels.
TEST_F(CurvesTest, TheWindowsPanelsGoWithIt) {
  Ready("yy-4p-250w-cn", CurvePage::TwoWindings);
  ClickCurves(CurvePage::TwoWindings);
  ctx.mainPanel.Print({"a line"});
  ASSERT_NE(ctx.auxPanel.Background(), nullptr);
  W().Click(WindingControl("Back"));
  for (const ResultPanel* panel : {&ctx.mainPanel, &ctx.auxPanel}) {
    EXPECT_EQ(panel->Background(), nullptr);
    EXPECT_TRUE(panel->Lines().empty());
    EXPECT_TRUE(panel->Drawing().Empty());
  }
}

}  // namespace
}  // namespace veltrano
