// A picture the report keeps without decoding it (it did not fit the reader's picture budget),
// in a text document: one object character that holds the picture's bytes and is drawn as an
// empty frame of the picture's size, so that the pane shows where it stands and a save writes
// it back as it came.
#pragma once
#include <QSizeF>
#include <QTextCharFormat>
#include <functional>
#include <optional>

#include "platform/rich_text.h"

class QPainter;
class QRectF;
class QTextCursor;
class QTextDocument;

namespace veltrano {

// Inserts `picture` at the cursor as an empty frame of its size.
void InsertKeptPicture(QTextCursor& cursor, const RichText::KeptPicture& picture);

// Draws a picture object, of the size PictureObjectSize gives, into its rectangle.
using PictureObjectPainter = std::function<void(QPainter&, const QRectF&, const QTextFormat&)>;
// Registers, once for a document, the handler of its picture objects of `type`.
void RegisterPictureObject(QTextDocument& doc, int type, PictureObjectPainter paint);

// The size of a picture object of `doc` (a kept picture, or a chart drawn afresh on paper): its
// format's image width and height, in pixels of a 96-per-inch screen, scaled to the document's
// device as Qt scales pictures (so a print layout may shrink it like any picture).
QSizeF PictureObjectSize(QTextDocument* doc, const QTextFormat& format);

// The kept picture a character's format holds; nothing when it holds none.
std::optional<RichText::KeptPicture> KeptPictureOf(const QTextCharFormat& format);

}  // namespace veltrano
