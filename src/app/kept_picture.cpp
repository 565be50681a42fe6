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

// A picture object: sized by PictureObjectSize, drawn by its function.
class PictureObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  PictureObject(QObject* parent, PictureObjectPainter paint)
      : QObject(parent), paint_(std::move(paint)) {}

  QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
    return PictureObjectSize(doc, format);
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat& format) override {
    painter->save();
    paint_(*painter, rect, format);
    painter->restore();
  }

 private:
  PictureObjectPainter paint_;
};

}  // namespace

void RegisterPictureObject(QTextDocument& doc, int type, PictureObjectPainter paint) {
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  if (layout->handlerForObject(type)) return;
  layout->registerHandler(type, new PictureObject(&doc, std::move(paint)));
}

QSizeF PictureObjectSize(QTextDocument* doc, const QTextFormat& format) {
  QSizeF size(format.doubleProperty(QTextFormat::ImageWidth),
              format.doubleProperty(QTextFormat::ImageHeight));
  if (const QPaintDevice* device = doc->documentLayout()->paintDevice())
    size *= device->logicalDpiY() / 96.0;
  return size;
}

void InsertKeptPicture(QTextCursor& cursor, const RichText::KeptPicture& picture) {
  if (picture.data.isEmpty() || !cursor.document()) return;
  // a thin grey frame of the picture's size
  RegisterPictureObject(*cursor.document(), kKeptPictureObject,
                        [](QPainter& painter, const QRectF& rect, const QTextFormat&) {
                          painter.setPen(QPen(Qt::gray, 0));
                          painter.setBrush(Qt::NoBrush);
                          painter.drawRect(rect.adjusted(0, 0, -1, -1));
                        });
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
