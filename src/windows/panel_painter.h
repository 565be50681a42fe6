// Rendering of the core's pictures and result panels with QPainter.
//
// One painter serves the result panel on screen and the picture files written from it, so that
// a saved picture shows what the panel shows.
#pragma once
#include <QFont>
#include <QImage>
#include <QRectF>
#include <utility>

#include "model/picture.h"
#include "model/result_panel.h"

class QPainter;

namespace veltrano {

// The size of a result panel.
inline constexpr double kPanelWidthTwips = 8055;
inline constexpr double kPanelHeightTwips = 3195;
// Where the first line of a panel starts, in pixels from its top-left corner.
inline constexpr double kPanelTextLeft = 4;
inline constexpr double kPanelTextTop = 2;

// The CJK font of the panels: its Latin letters are half and its Chinese characters full cells,
// so that the print zones of the lines stay in columns.
QFont PanelFont();

// A picture flattened by this painter: an image of the panel's size.
class PanelImage : public PictureImage {
 public:
  explicit PanelImage(QImage image) : image_(std::move(image)) {}
  const QImage& Pixels() const { return image_; }

 private:
  QImage image_;
};

// Paints `picture` into `area`: its image (when this painter made it) fills the area, and over
// it each item's user scale maps to the area, twips at `dpi` dots per inch. Texts take the
// painter's font, their top-left corner at their position.
void PaintPicture(QPainter& painter, const Picture& picture, const QRectF& area, double dpiX,
                  double dpiY);

// Paints `picture` into `area` of any size as a panel of its own size shows it, scaled: its
// image stretched, its items drawn afresh at the device's resolution, their lines and texts as
// much larger as the area is larger than the panel on a screen of 96 pixels per inch. For
// paper: the printed chart is as sharp as the printer and its labels grow with it.
void PaintPictureScaled(QPainter& painter, const Picture& picture, const QRectF& area);

// Paints a whole panel: white, its picture and its drawing in `pictureArea`, its lines from
// `textOrigin` down (the top-left corner of the first line) in `font`.
void PaintResultPanel(QPainter& painter, const ResultPanel& panel, const QRectF& pictureArea,
                      const QPointF& textOrigin, const QFont& font, double dpiX, double dpiY);

// The panel at its own size (picture, drawing, lines) as an image, at `dpi` and with
// `pixelRatio` device pixels to a pixel.
QImage RenderResultPanel(const ResultPanel& panel, double dpiX, double dpiY,
                         double pixelRatio = 1);
// `picture` alone as a panel shows it, as an image like RenderResultPanel's.
QImage RenderPanelPicture(const Picture& picture, double dpiX, double dpiY, double pixelRatio = 1);

}  // namespace veltrano
