// The picture model: items keep the scale, colour and width they were drawn with; a panel's
// picture lies under its drawing and lines and outlives clearing.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "model/picture.h"
#include "model/result_panel.h"
#include "model/silent_host.h"

namespace veltrano {
namespace {

TEST(Picture, ItemsKeepTheScaleColourAndWidthOfTheirMoment) {
  Picture p;
  p.Line(0, 0, 1440, 720);  // no scale yet: twips
  p.SetScale(-50, 110, 155, -130);
  p.SetForeColour(PaletteColour(12));
  p.SetDrawWidth(2);
  p.Point(50, 50);
  p.SetForeColour(PaletteColour(0));
  p.SetDrawWidth(1);
  p.Text(43, -10, "转速(r/min)");
  p.ResetScale();
  p.Line(0, 0, 10, 10);

  ASSERT_EQ(p.Items().size(), 4u);
  const auto& items = p.Items();
  EXPECT_TRUE(p.ScaleOf(items[0]).IsTwips());
  EXPECT_EQ(items[0].colour, Rgb{});
  EXPECT_EQ(p.ScaleOf(items[1]), (UserScale{-50, 110, 155, -130}));
  EXPECT_EQ(items[1].kind, PictureItem::Kind::Point);
  EXPECT_EQ(items[1].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(items[1].width, 2);
  EXPECT_EQ(items[2].text, "转速(r/min)");
  EXPECT_EQ(items[2].width, 1);
  EXPECT_EQ(p.ScaleOf(items[2]), p.ScaleOf(items[1]));
  EXPECT_TRUE(p.ScaleOf(items[3]).IsTwips());

  // a cleared picture starts again in twips, black, width 1
  p.Clear();
  EXPECT_TRUE(p.Empty());
  p.Point(1, 1);
  EXPECT_TRUE(p.ScaleOf(p.Items()[0]).IsTwips());
  EXPECT_EQ(p.Items()[0].colour, Rgb{});
  EXPECT_EQ(p.Items()[0].width, 1);
}

TEST(Picture, TheSixteenStandardColours) {
  struct Case {
    int index;
    Rgb colour;
  };
  const Case cases[] = {{0, {0, 0, 0}},       {4, {128, 0, 0}},     {7, {192, 192, 192}},
                        {9, {0, 0, 255}},     {11, {0, 255, 255}},  {12, {255, 0, 0}},
                        {13, {255, 0, 255}},  {15, {255, 255, 255}}, {16, {0, 0, 0}}};
  for (const Case& c : cases) EXPECT_EQ(PaletteColour(c.index), c.colour) << c.index;
}

TEST(Picture, DrawWidthStaysWithinOneToTwoHundredFiftyFive) {
  Picture p;
  for (int w : {0, -3, 1000}) {
    p.SetDrawWidth(w);
    p.Point(0, 0);
  }
  EXPECT_EQ(p.Items()[0].width, 1);
  EXPECT_EQ(p.Items()[1].width, 1);
  EXPECT_EQ(p.Items()[2].width, 255);
}

// A picture drawn over another keeps its own scales, whatever indices the two pictures gave
// them.
TEST(Picture, AppendKeepsEachItemsOwnScale) {
  Picture below;
  below.SetScale(0, 0, 100, 100);
  below.Line(0, 0, 100, 100);
  Picture over;
  over.SetScale(-50, 110, 155, -130);
  over.Point(1, 2);
  over.ResetScale();
  over.Point(3, 4);

  Picture both = below;
  both.Append(over);
  ASSERT_EQ(both.Items().size(), 3u);
  EXPECT_EQ(both.ScaleOf(both.Items()[0]), (UserScale{0, 0, 100, 100}));
  EXPECT_EQ(both.ScaleOf(both.Items()[1]), (UserScale{-50, 110, 155, -130}));
  EXPECT_TRUE(both.ScaleOf(both.Items()[2]).IsTwips());

  Picture twice = over;
  twice.Append(twice);  // onto itself
  EXPECT_EQ(twice.Items().size(), 4u);
  EXPECT_EQ(twice.ScaleOf(twice.Items()[2]), (UserScale{-50, 110, 155, -130}));

  // equality looks at what is drawn, not at the order the scales were met
  Picture same;
  same.ResetScale();
  same.SetScale(0, 0, 100, 100);
  same.Line(0, 0, 100, 100);
  EXPECT_EQ(same, below);
  same.Line(0, 0, 1, 1);
  EXPECT_NE(same, below);
}

class PanelPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.SetScale(-50, 110, 155, -130);
    chart.Line(0, 0, 100, 0);
    curve.SetForeColour(PaletteColour(11));
    curve.Point(50, 50);
    panel.onChange = [this] { ++changes; };
  }
  Picture chart, curve;
  ResultPanel panel;
  int changes = 0;
};

TEST_F(PanelPicture, ClearingKeepsThePictureClearingAllRemovesIt) {
  panel.SetPicture(chart);
  panel.Draw(curve);
  panel.Print({std::string("T="), Semi});
  ASSERT_NE(panel.Background(), nullptr);
  EXPECT_EQ(*panel.Background(), chart);
  EXPECT_EQ(panel.Drawing(), curve);

  panel.Clear();
  EXPECT_TRUE(panel.Lines().empty());
  EXPECT_TRUE(panel.Drawing().Empty());
  ASSERT_NE(panel.Background(), nullptr);  // the picture stays as the background
  EXPECT_EQ(*panel.Background(), chart);

  panel.Print({std::string("after")});  // printing starts at the top again
  EXPECT_EQ(panel.Text(), "after\n");

  panel.ClearAll();
  EXPECT_EQ(panel.Background(), nullptr);
  EXPECT_TRUE(panel.Lines().empty());
  EXPECT_EQ(changes, 6);  // every change told the window
}

// A later chart is drawn over the picture of an earlier one; freezing both makes the next
// picture hold the two.
TEST_F(PanelPicture, PictureAndDrawingComposeInOrder) {
  panel.SetPicture(chart);
  panel.Clear();
  panel.Draw(curve);
  Picture frozen = panel.PictureAndDrawing();
  Picture expected = chart;
  expected.Append(curve);
  EXPECT_EQ(frozen, expected);
  panel.SetPicture(frozen);
  EXPECT_EQ(*panel.Background(), expected);
  panel.RemovePicture();
  EXPECT_EQ(panel.Background(), nullptr);
  EXPECT_EQ(panel.Drawing(), curve);  // removing the picture leaves the drawing
}

// An image covers the whole area: a picture drawn on an image replaces everything under it,
// and pictures on different images differ.
TEST(Picture, AnImageCoversWhatLayUnderIt) {
  Picture below;
  below.Line(0, 0, 1, 1);
  Picture over;
  over.SetImage(std::make_shared<test::FakeHost::RenderedImage>(below));
  over.Point(2, 2);

  Picture both = below;
  both.Append(over);
  EXPECT_EQ(both, over);
  ASSERT_EQ(both.Items().size(), 1u);
  EXPECT_EQ(both.Items()[0].kind, PictureItem::Kind::Point);

  Picture otherImage = over;
  otherImage.SetImage(std::make_shared<test::FakeHost::RenderedImage>(below));
  EXPECT_NE(otherImage, over);
  EXPECT_FALSE(otherImage.Empty());
  otherImage.Clear();
  EXPECT_TRUE(otherImage.Empty());
  EXPECT_EQ(otherImage.Image(), nullptr);
}

// Capturing the drawing makes the picture and the drawing the panel's picture: the picture so
// far as the host's image, the drawing's items over it. However often a panel is captured it
// holds one drawing's items on one image.
TEST_F(PanelPicture, CapturingKeepsOneDrawingOverAnImageOfWhatLayUnder) {
  test::FakeHost host;
  panel.Print({std::string("a line")});
  panel.Draw(chart);
  panel.CaptureDrawing(host);  // nothing under the first drawing: nothing to render
  EXPECT_EQ(host.renders, 0);
  ASSERT_NE(panel.Background(), nullptr);
  EXPECT_EQ(*panel.Background(), chart);
  EXPECT_TRUE(panel.Drawing().Empty());
  EXPECT_EQ(panel.Text(), "a line\n");  // the lines stay

  Picture earlier = chart;
  for (int run = 1; run <= 50; ++run) {
    panel.Clear();
    panel.Draw(curve);
    panel.CaptureDrawing(host);
    EXPECT_EQ(host.renders, run);
    const Picture& captured = *panel.Background();
    ASSERT_EQ(captured.Items().size(), curve.Items().size());
    EXPECT_EQ(captured.Items(), curve.Items());
    const Picture* under = test::FakeHost::RenderedFrom(captured.Image());
    ASSERT_NE(under, nullptr);
    ASSERT_EQ(*under, earlier);  // what the panel showed before this drawing
    earlier = captured;
  }

  // a picture that is an image alone is kept, not rendered again
  Picture image;
  image.SetImage(std::make_shared<test::FakeHost::RenderedImage>(chart));
  panel.SetPicture(image);
  panel.Draw(curve);
  const int renders = host.renders;
  panel.CaptureDrawing(host);
  EXPECT_EQ(host.renders, renders);
  EXPECT_EQ(panel.Background()->Image(), image.Image());

  // a host with no screen keeps the newest drawing alone
  SilentHost silent;
  panel.Draw(chart);
  panel.CaptureDrawing(silent);
  EXPECT_EQ(*panel.Background(), chart);
}

}  // namespace
}  // namespace veltrano
