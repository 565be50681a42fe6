#include "app/kept_picture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace veltrano {

namespace {

constexpr int kKeptPictureObject = QTextFormat::UserObject + 1;
enum : int {
  kKeptData = QTextFormat::UserProperty + 1,
  kKeptFormat,
};

// Draws a kept picture as a thin grey frame of its size. The size is the format's image width
// and height, in pixels of a 96-per-inch screen, scaled to the document's device as Qt scales
// pictures (so a print layout may shrink it like any picture).
class KeptPictureFrame : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  using QObject::QObject;

  QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
    QSizeF size(format.doubleProperty(QTextFormat::ImageWidth),
                format.doubleProperty(QTextFormat::ImageHeight));
    if (const QPaintDevice* device = doc->documentLayout()->paintDevice())
      size *= device->logicalDpiY() / 96.0;
    return size;
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat&) override {
    painter->save();
    painter->setPen(QPen(Qt::gray, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

void RegisterFrameHandler(QTextDocument& doc) {
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  if (layout->handlerForObject(kKeptPictureObject)) return;
  layout->registerHandler(kKeptPictureObject, new KeptPictureFrame(&doc));
}

}  // namespace

void InsertKeptPicture(QTextCursor& cursor, const RichText::KeptPicture& picture) {
  if (picture.data.isEmpty() || !cursor.document()) return;
  RegisterFrameHandler(*cursor.document());
  QTextCharFormat format;
  format.setObjectType(kKeptPictureObject);
  format.setProperty(kKeptData, picture.data);
  format.setProperty(kKeptFormat, picture.format);
  format.setProperty(QTextFormat::ImageWidth, static_cast<double>(picture.size.width()));
  format.setProperty(QTextFormat::ImageHeight, static_cast<double>(picture.size.height()));
  const QTextCharFormat textFormat = cursor.charFormat();
  cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
  cursor.setCharFormat(textFormat);  // text typed after it is text again, without the bytes
}

std::optional<RichText::KeptPicture> KeptPictureOf(const QTextCharFormat& format) {
  if (format.objectType() != kKeptPictureObject) return std::nullopt;
  RichText::KeptPicture picture;
  picture.data = format.property(kKeptData).toByteArray();
  picture.format = format.property(kKeptFormat).toByteArray();
  picture.size = QSize(qRound(format.doubleProperty(QTextFormat::ImageWidth)),
                       qRound(format.doubleProperty(QTextFormat::ImageHeight)));
  if (picture.data.isEmpty()) return std::nullopt;
  return picture;
}

}  // namespace veltrano

#include "kept_picture.moc"
