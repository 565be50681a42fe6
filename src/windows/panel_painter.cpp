#include "windows/panel_painter.h"

#include <QFontDatabase>
#include <cmath>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/twips.h"

namespace veltrano {
namespace {

// Maps the user coordinates of one scale to the pixels of an area.
struct Mapping {
  double x0, y0, sx, sy;
  Mapping(const UserScale& s, const QRectF& area, double dpiX, double dpiY) {
    if (s.IsTwips()) {
      x0 = area.left();
      y0 = area.top();
      sx = dpiX / kTwipsPerInch;
      sy = dpiY / kTwipsPerInch;
    } else {
      sx = area.width() / s.width;
      sy = area.height() / s.height;
      x0 = area.left() - s.left * sx;
      y0 = area.top() - s.top * sy;
    }
  }
  QPointF operator()(double x, double y) const { return {x0 + x * sx, y0 + y * sy}; }
};

// The font of a picture's texts (the chart's axis labels and titles): the proportional member of
// the panels' CJK family, small enough that the widest labels keep within the room between two
// value axes.
QFont PictureFont(const QFont& panelFont) {
  QFont font(QStringLiteral("WenQuanYi Zen Hei"));
  if (!QFontDatabase::hasFamily(font.family())) font = panelFont;
  font.setPointSize(7);
  return font;
}

// A hairline parallel to an axis drawn through pixel centres, so that anti-aliasing does not
// smear it over two pixels and the light grid stays visible.
double PixelCentre(double v) { return std::floor(v) + 0.5; }

}  // namespace

QFont PanelFont() {
  QFont font(QStringLiteral("WenQuanYi Zen Hei Mono"));
  if (!QFontDatabase::hasFamily(font.family())) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(9);
  return font;
}

namespace {

// PaintPicture with the pixel widths of lines and points times `lineScale` and the texts'
// point size times `textScale` (both 1 on a screen).
void PaintPictureAt(QPainter& painter, const Picture& picture, const QRectF& area, double dpiX,
                    double dpiY, double lineScale, double textScale) {
  if (picture.Empty()) return;
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  // the image was rendered at the area's size: drawn pixel for pixel where the resolution is
  // the same
  if (const auto* image = dynamic_cast<const PanelImage*>(picture.Image()))
    painter.drawImage(area, image->Pixels());
  painter.setRenderHint(QPainter::Antialiasing, true);
  QFont font = PictureFont(painter.font());
  if (textScale != 1) font.setPointSizeF(font.pointSizeF() * textScale);
  painter.setFont(font);
  const QFontMetricsF metrics(painter.font());
  const bool screen = lineScale == 1;
  for (const PictureItem& item : picture.Items()) {
    const Mapping map(picture.ScaleOf(item), area, dpiX, dpiY);
    const QColor colour(item.colour.r, item.colour.g, item.colour.b);
    switch (item.kind) {
      case PictureItem::Kind::Line:
      {
        painter.setPen(QPen(colour, item.width * lineScale, Qt::SolidLine, Qt::RoundCap));
        QPointF a = map(item.x1, item.y1);
        QPointF b = map(item.x2, item.y2);
        if (screen && item.width <= 1 && a.x() == b.x()) a.rx() = b.rx() = PixelCentre(a.x());
        if (screen && item.width <= 1 && a.y() == b.y()) a.ry() = b.ry() = PixelCentre(a.y());
        painter.drawLine(a, b);
        break;
      }
      case PictureItem::Kind::Point:
        painter.setPen(QPen(colour, item.width * lineScale, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(map(item.x1, item.y1));
        break;
      case PictureItem::Kind::Text: {
        painter.setPen(colour);
        const QPointF at = map(item.x1, item.y1);
        painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), QString::fromStdString(item.text));
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace

void PaintPicture(QPainter& painter, const Picture& picture, const QRectF& area, double dpiX,
                  double dpiY) {
  PaintPictureAt(painter, picture, area, dpiX, dpiY, 1, 1);
}

void PaintPictureScaled(QPainter& painter, const Picture& picture, const QRectF& area) {
  // The panel's twips spread over the area; a panel pixel is one of a 96-per-inch screen.
  const double dpiX = area.width() * kTwipsPerInch / kPanelWidthTwips;
  const double dpiY = area.height() * kTwipsPerInch / kPanelHeightTwips;
  const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
  PaintPictureAt(painter, picture, area, dpiX, dpiY, dpiY / 96.0, dpiY / deviceDpi);
}

void PaintResultPanel(QPainter& painter, const ResultPanel& panel, const QRectF& pictureArea,
                      const QPointF& textOrigin, const QFont& font, double dpiX, double dpiY) {
  painter.save();
  painter.setFont(font);
  if (const Picture* background = panel.Background())
    PaintPicture(painter, *background, pictureArea, dpiX, dpiY);
  PaintPicture(painter, panel.Drawing(), pictureArea, dpiX, dpiY);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font);
  // Only the lines that reach into the painted region.
  const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
  double top = textOrigin.y();
  for (const std::string& line : panel.Lines()) {
    if (!clip.isNull() && top > clip.bottom()) break;
    if (clip.isNull() || top + metrics.lineSpacing() >= clip.top())
      painter.drawText(QPointF(textOrigin.x(), top + metrics.ascent()), QString::fromStdString(line));
    top += metrics.lineSpacing();
  }
  painter.restore();
}

namespace {

// A white image of the panel's size, and `paint` called with a painter on it and the panel's
// area.
template <class Paint>
QImage RenderPanelArea(double dpiX, double dpiY, double pixelRatio, Paint paint) {
  const QSize size(TwipsToPixels(kPanelWidthTwips, dpiX), TwipsToPixels(kPanelHeightTwips, dpiY));
  QImage image(size * pixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

}  // namespace

QImage RenderResultPanel(const ResultPanel& panel, double dpiX, double dpiY, double pixelRatio) {
  return RenderPanelArea(dpiX, dpiY, pixelRatio, [&](QPainter& painter, const QRectF& area) {
    PaintResultPanel(painter, panel, area, QPointF(kPanelTextLeft, kPanelTextTop), PanelFont(),
                     dpiX, dpiY);
  });
}

QImage RenderPanelPicture(const Picture& picture, double dpiX, double dpiY, double pixelRatio) {
  return RenderPanelArea(dpiX, dpiY, pixelRatio, [&](QPainter& painter, const QRectF& area) {
    painter.setFont(PanelFont());
    PaintPicture(painter, picture, area, dpiX, dpiY);
  });
}

}  // namespace veltrano
