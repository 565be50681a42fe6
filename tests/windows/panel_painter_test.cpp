// The result panels' pictures rendered with QPainter: user scales map to the panel, the
// picture lies under the drawing and the lines, and a saved picture shows what the panel shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

#include "model/result_panel.h"
#include "platform/twips.h"
#include "temp_dir.h"
#include "windows/panel_painter.h"
#include "windows/qt_host.h"
#include "windows/result_panel_view.h"

namespace veltrano {
namespace {

constexpr double kDpi = 96;

bool Near(QRgb a, QColor b) {
  return std::abs(qRed(a) - b.red()) < 40 && std::abs(qGreen(a) - b.green()) < 40 &&
         std::abs(qBlue(a) - b.blue()) < 40;
}

int DarkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 100;
  return dark;
}

class PanelPainter : public ::testing::Test {
 protected:
  void SetUp() override {
    // the chart's scale: x -50...105, y 110 at the top down to -20
    chart.SetScale(-50, 110, 155, -130);
    chart.SetForeColour(PaletteColour(12));
    chart.SetDrawWidth(3);
    chart.Line(0, 50, 100, 50);
  }
  QImage Render() const { return RenderResultPanel(panel, kDpi, kDpi); }
  // The pixel of a chart point.
  QPoint At(double x, double y) const {
    return {int((x + 50) / 155 * size.width()), int((110 - y) / 130 * size.height())};
  }

  Picture chart;
  ResultPanel panel;
  const QSize size{TwipsToPixels(kPanelWidthTwips, kDpi), TwipsToPixels(kPanelHeightTwips, kDpi)};
};

TEST_F(PanelPainter, UserScaleMapsToThePanel) {
  panel.SetPicture(chart);
  const QImage image = Render();
  ASSERT_EQ(image.size(), size);
  EXPECT_TRUE(Near(image.pixel(At(50, 50)), Qt::red));
  EXPECT_TRUE(Near(image.pixel(At(5, 50)), Qt::red));
  EXPECT_TRUE(Near(image.pixel(At(-10, 50)), Qt::white));  // left of the line's start
  EXPECT_TRUE(Near(image.pixel(At(50, 60)), Qt::white));

  Picture twips;  // no scale: twips from the top-left corner, 1440 to the inch
  twips.SetForeColour(PaletteColour(9));
  twips.SetDrawWidth(3);
  twips.Line(0, 1440, 1440, 1440);
  panel.Draw(twips);
  const QImage both = Render();
  EXPECT_TRUE(Near(both.pixel(48, 96), Qt::blue));
  EXPECT_TRUE(Near(both.pixel(120, 96), Qt::white));
}

TEST_F(PanelPainter, DrawingAndLinesLieOverThePictureWhichOutlivesClearing) {
  panel.SetPicture(chart);
  Picture point;
  point.SetScale(-50, 110, 155, -130);
  point.SetForeColour(PaletteColour(9));
  point.SetDrawWidth(8);
  point.Point(50, 50);
  panel.Draw(point);
  EXPECT_TRUE(Near(Render().pixel(At(50, 50)), Qt::blue));

  panel.Print({std::string("最  大")});
  const QRect firstLine(0, 0, 80, 16);
  EXPECT_GT(DarkPixels(Render(), firstLine), 10);

  panel.Clear();
  const QImage cleared = Render();
  EXPECT_TRUE(Near(cleared.pixel(At(50, 50)), Qt::red));  // the picture, without the point
  EXPECT_EQ(DarkPixels(cleared, firstLine), 0);

  panel.ClearAll();
  EXPECT_TRUE(Near(Render().pixel(At(50, 50)), Qt::white));
}

TEST_F(PanelPainter, SavedPictureIsABmpOfThePanel) {
  test::TempDir dir;
  QtHost host;
  panel.SetPicture(chart);
  panel.Print({std::string("空载")});
  const std::filesystem::path file = dir.path() / "temtu";  // no extension to guess from
  ASSERT_TRUE(host.SavePanelPicture(panel, file));
  QImageReader reader(QString::fromStdString(file.string()));
  EXPECT_EQ(reader.format(), "bmp");
  const QImage saved = reader.read();
  ASSERT_FALSE(saved.isNull());
  const QScreen* screen = QApplication::primaryScreen();
  const QImage shown =
      RenderResultPanel(panel, screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));

  EXPECT_FALSE(host.SavePanelPicture(panel, dir.path() / "missing" / "x.bmp"));
}

// On screen the picture keeps the panel's own size when the page makes the panel taller.
TEST_F(PanelPainter, ViewDrawsThePictureAtThePanelsSize) {
  panel.SetPicture(chart);
  ResultPanelView view(panel, size);
  view.resize(size.width(), size.height() * 2);
  const QImage shown = view.grab().toImage();
  EXPECT_TRUE(Near(shown.pixel(At(50, 50)), Qt::red));
  EXPECT_TRUE(Near(shown.pixel(At(50, 50) + QPoint(0, size.height())), Qt::white));
}

}  // namespace
}  // namespace veltrano
