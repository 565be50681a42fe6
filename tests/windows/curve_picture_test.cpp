// The curve picture temtu as the program's host renders and saves it: the chart of a reference
// design drawn by the engine, rendered off screen at the panel's size and written as a BMP
// file without an extension.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QGuiApplication>

#include "engine/forms/forms.h"
#include "platform/twips.h"
#include "reference_motor.h"
#include "scratch_design.h"
#include "windows/panel_painter.h"
#include "windows/qt_host.h"

namespace veltrano {
namespace {

// A scripted host whose panel pictures are saved by the program's host.
class RenderingHost : public test::FakeHost {
 public:
  bool SavePanelPicture(const ResultPanel& panel, const std::filesystem::path& file) override {
    ++saves;
    return qt.SavePanelPicture(panel, file);
  }
  std::shared_ptr<const PictureImage> RenderPicture(const Picture& picture) override {
    return qt.RenderPicture(picture);
  }
  QtHost qt;
  int saves = 0;
};

class CurvePictureTest : public ::testing::Test, protected test::ScratchDesignOn<RenderingHost> {
 protected:
  // The curves of `design` on its page: the main winding alone for the start-type motors, both
  // windings for the capacitor motors, after the page's maximum run.
  void DrawCurves(const std::string& design) {
    ASSERT_EQ(test::PrepareReferenceMotor(ctx, design), "");
    WindingInput& w = *ctx.winding;
    if (IsStartType(ctx.input->motorType())) {
      w.Click("Command2");
      w.Click("Command4");
    } else {
      w.ChoosePage(WindingInput::kPageAux);
      if (w.Text(WindingInput::AuxCoilBox(1)).empty()) {  // the file gives no auxiliary winding
        w.SetText(WindingInput::AuxCoilBox(1), "130");
        w.SetText(WindingInput::AuxCoilBox(2), "95");
        w.SetText("TxtDa", "0.45");
      }
      w.Click("CmdFuXS");
      ctx.winding->Click("Command9");
      ctx.winding->Click("Command11");
    }
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
  }
  const ResultPanel& PanelOf(const std::string& design) {
    return design.starts_with("yc") || design.starts_with("yu") ? ctx.mainPanel : ctx.auxPanel;
  }
  QString Temtu() { return QString::fromStdString(ctx.sheet.PathOf(kCurvePictureFile).string()); }
};

// temtu is a BMP of the panel's size in pixels (at the screen's resolution), which Qt reads by
// its content, and it shows what the panel shows: the chart over a white ground, with the
// coloured curves in it.
TEST_F(CurvePictureTest, TemtuIsABmpOfThePanel) {
  for (const char* design : {"yc-4p-750w-na", "yy-4p-250w-cn"}) {
    SCOPED_TRACE(design);
    DrawCurves(design);
    ASSERT_EQ(host.saves, 1);
    host.saves = 0;

    QImageReader reader(Temtu());
    EXPECT_EQ(reader.format(), "bmp");
    const QImage saved = reader.read();
    ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen->devicePixelRatio();
    EXPECT_EQ(saved.width(),
              int(TwipsToPixels(kPanelWidthTwips, screen->logicalDotsPerInchX()) * ratio));
    EXPECT_EQ(saved.height(),
              int(TwipsToPixels(kPanelHeightTwips, screen->logicalDotsPerInchY()) * ratio));

    const QImage shown = RenderResultPanel(PanelOf(design), screen->logicalDotsPerInchX(),
                                           screen->logicalDotsPerInchY(), ratio)
                             .convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB888) == shown);
    // the corners are white, the torque curve's light cyan is there
    EXPECT_EQ(saved.pixelColor(saved.width() - 1, 0), QColor(Qt::white));
    bool cyan = false;
    for (int y = 0; y < saved.height() && !cyan; ++y)
      for (int x = 0; x < saved.width() && !cyan; ++x) cyan = saved.pixelColor(x, y) == QColor(0, 255, 255);
    EXPECT_TRUE(cyan);

    // with VELTRANO_SNAPSHOT_DIR set, the chart as a PNG to be looked at
    const QString snapshots = qEnvironmentVariable("VELTRANO_SNAPSHOT_DIR");
    if (!snapshots.isEmpty()) {
      EXPECT_TRUE(saved.save(snapshots + "/curves-" + QString(design) + ".png"));
    }
  }
}

// Charts drawn over each other: each run keeps what lay under its chart as an image of the
// panel, yet temtu and the panel show, pixel for pixel, every chart drawn in turn on the white
// panel, as a picture holding all their items would.
TEST_F(CurvePictureTest, ChartsOverEachOtherShowAsDrawnInTurn) {
  for (const char* design : {"yu-4p-180w-eu", "yl-4p-550w-cn"}) {
    SCOPED_TRACE(design);
    DrawCurves(design);
    const bool main = IsStartType(ctx.input->motorType());
    Picture all;  // every chart's items, drawn in turn
    for (int run = 1;; ++run) {
      const Picture* picture = PanelOf(design).Background();
      ASSERT_NE(picture, nullptr);
      Picture chart = *picture;
      chart.SetImage(nullptr);
      all.Append(chart);
      if (run == 3) break;
      // another chart over it: other full scales move the curves and the labels
      ctx.state.Tmax *= 1.3f;
      ctx.state.Imax *= 0.8;
      ctx.winding->Click(main ? "Command4" : "Command11");
      ASSERT_TRUE(host.messages.empty());
    }
    ResultPanel expected;
    expected.SetPicture(all);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QImage drawnInTurn =
        RenderResultPanel(expected, screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY(),
                          screen->devicePixelRatio())
            .convertToFormat(QImage::Format_RGB888);
    const QImage saved = QImage(Temtu()).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(saved == drawnInTurn);
    const QImage shown = RenderResultPanel(PanelOf(design), screen->logicalDotsPerInchX(),
                                           screen->logicalDotsPerInchY(), screen->devicePixelRatio())
                             .convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(shown == drawnInTurn);
    EXPECT_NE(PanelOf(design).Background()->Image(), nullptr);
  }
}

}  // namespace
}  // namespace veltrano
