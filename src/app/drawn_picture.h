// Pictures of the report that the program drew itself (the chart of the performance curves),
// with their drawing.
//
// In the pane such a picture is the image the program saved (the chart as the screen shows
// it), and its format carries the drawing it was made from. On paper the picture is drawn afresh
// from that drawing at the printer's resolution, as wide as the text, so that the chart is sharp
// and its labels are as large as on the screen's chart scaled to the page. Files keep the image
// alone; a report opened from a file prints its pictures as they are.
#pragma once
#include <QSizeF>
#include <memory>

#include "model/picture.h"

class QTextDocument;
class QTextFormat;
class QTextImageFormat;

namespace veltrano {

// The drawing that a picture's format carries; null when it carries none.
std::shared_ptr<const Picture> DrawingOf(const QTextFormat& format);
// Gives a picture's format its drawing.
void SetDrawing(QTextImageFormat& format, std::shared_ptr<const Picture> drawing);

// Replaces every picture of `doc` that carries a drawing by an object that draws it afresh, in
// the proportions of a result panel, as wide as `area` and at most as high (device pixels of the
// document's paint device).
void DrawPicturesAfresh(QTextDocument& doc, const QSizeF& area);

}  // namespace veltrano
