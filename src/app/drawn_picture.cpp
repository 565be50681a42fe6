#include "app/drawn_picture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/kept_picture.h"
#include "windows/panel_painter.h"

namespace veltrano {

namespace {

constexpr int kDrawnPictureObject = QTextFormat::UserObject + 2;
// The drawing, on a picture's format in the pane and on the object that draws it on paper.
constexpr int kDrawingProperty = QTextFormat::UserProperty + 10;
// Sizes of objects are given in pixels of a screen of 96 per inch, as Qt sizes pictures.
constexpr double kScreenDpi = 96.0;

}  // namespace

std::shared_ptr<const Picture> DrawingOf(const QTextFormat& format) {
  const QVariant v = format.property(kDrawingProperty);
  return v.canConvert<std::shared_ptr<const Picture>>() ? v.value<std::shared_ptr<const Picture>>()
                                                        : nullptr;
}

void SetDrawing(QTextImageFormat& format, std::shared_ptr<const Picture> drawing) {
  if (drawing) format.setProperty(kDrawingProperty, QVariant::fromValue(std::move(drawing)));
}

void DrawPicturesAfresh(QTextDocument& doc, const QSizeF& area) {
  const QPaintDevice* device = doc.documentLayout()->paintDevice();
  const double toScreen = kScreenDpi / (device ? device->logicalDpiY() : kScreenDpi);
  // A result panel's proportions, as wide as the area, lowered to its height; whole screen
  // pixels, down, so that it never exceeds the area.
  const double aspect = kPanelHeightTwips / kPanelWidthTwips;
  const double fit = std::min(1.0, area.height() / (area.width() * aspect));
  const double width = std::floor(area.width() * fit * toScreen);
  const double height = std::floor(area.width() * fit * aspect * toScreen);

  struct Found {
    int position, length;
    std::shared_ptr<const Picture> drawing;
  };
  std::vector<Found> found;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      if (std::shared_ptr<const Picture> drawing = DrawingOf(fragment.charFormat()))
        found.push_back({fragment.position(), fragment.length(), std::move(drawing)});
    }
  }
  if (found.empty()) return;
  RegisterPictureObject(doc, kDrawnPictureObject,
                        [](QPainter& painter, const QRectF& rect, const QTextFormat& format) {
                          if (const std::shared_ptr<const Picture> drawing = DrawingOf(format))
                            PaintPictureScaled(painter, *drawing, rect);
                        });
  for (const Found& f : found) {
    QTextCharFormat format;
    format.setObjectType(kDrawnPictureObject);
    format.setProperty(kDrawingProperty, QVariant::fromValue(f.drawing));
    format.setProperty(QTextFormat::ImageWidth, width);
    format.setProperty(QTextFormat::ImageHeight, height);
    QTextCursor cursor(&doc);
    cursor.setPosition(f.position);
    cursor.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
  }
}

}  // namespace veltrano

