#include "app/report_document.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QImageReader>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QUrl>
#include <limits>

#include "app/drawn_picture.h"
#include "app/kept_picture.h"
#include "app/printed_sheet.h"
#include "engine/run/report_join.h"
#include "model/context.h"
#include "model/sheet_files.h"
#include "platform/report_file.h"

namespace veltrano {

namespace {

// The curve picture is a panel of the winding window; anything far larger is not that picture.
constexpr qint64 kMaxCurvePicturePixels = 40'000'000;

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// Block files hold CR LF line ends; the pane's lines end with "\n".
QString PaneLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// The curve picture file, when it is there and a picture.
QImage ReadCurvePicture(const QString& path) {
  QImageReader reader(path);
  const QSize size = reader.size();
  if (!size.isValid() || static_cast<qint64>(size.width()) * size.height() > kMaxCurvePicturePixels)
    return {};
  return reader.read();
}

QImage ResourceImage(const QTextDocument& doc, const QString& name) {
  const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(name));
  if (v.canConvert<QImage>()) return v.value<QImage>();
  if (v.canConvert<QPixmap>()) return v.value<QPixmap>().toImage();
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pane's content

RichText DocumentContent(const QTextDocument& doc, int from, int to) {
  RichText out;
  if (to < 0) to = std::numeric_limits<int>::max();
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (block.position() >= to) break;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int start = std::max(fragment.position(), from);
      const int end = std::min(fragment.position() + fragment.length(), to);
      if (start >= end) continue;
      const QTextCharFormat format = fragment.charFormat();
      if (const std::optional<RichText::KeptPicture> kept = KeptPictureOf(format)) {
        for (int i = start; i < end; ++i) out.AppendKeptPicture(*kept);
        continue;
      }
      if (format.isImageFormat()) {
        const QImage image = ResourceImage(doc, format.toImageFormat().name());
        const std::shared_ptr<const Picture> drawing = DrawingOf(format);
        // One object character per picture.
        for (int i = start; i < end; ++i) out.AppendImage(image, drawing);
        continue;
      }
      QString text = fragment.text().mid(start - fragment.position(), end - start);
      text.replace(QChar::LineSeparator, QLatin1Char('\n'));
      text.replace(QChar::Nbsp, QLatin1Char(' '));
      out.AppendText(text);
    }
    // The block's separator, the position after its text, ends the line.
    const int separator = block.position() + block.length() - 1;
    if (block.next().isValid() && separator >= from && separator < to)
      out.AppendText(QStringLiteral("\n"));
  }
  return out;
}

void SetDocumentContent(QTextDocument& doc, const RichText& content) {
  // A new content is not a step the user can undo.
  const bool undo = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);
  doc.clear();
  QTextCursor cursor(&doc);
  for (const RichText::Piece& piece : content.pieces) {
    if (piece.IsKept()) {
      InsertKeptPicture(cursor, piece.kept);
    } else if (piece.IsImage() && piece.drawing) {
      // as insertImage(QImage) names and stores it, with the drawing on its format
      const QString name = QString::number(piece.image.cacheKey());
      doc.addResource(QTextDocument::ImageResource, QUrl(name), piece.image);
      QTextImageFormat format;
      format.setName(name);
      SetDrawing(format, piece.drawing);
      cursor.insertImage(format);
    } else if (piece.IsImage()) {
      cursor.insertImage(piece.image);
    } else
      cursor.insertText(piece.text);
  }
  doc.setUndoRedoEnabled(undo);
}

// ---------------------------------------------------------------------------------------------
// Dialogs

QString ReportStartFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

ReportDialogs ReportDialogs::Standard(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  ReportDialogs d;
  d.openFile = [owner](const QString& folder, const QString& filter) {
    QString chosen = QStringLiteral("rtf文件(*.rtf)");
    return QFileDialog::getOpenFileName(owner, QStringLiteral("打开"), folder, filter, &chosen);
  };
  d.saveFile = [owner](const QString& path, const QString& filter) {
    QString chosen = QStringLiteral("rtf文件(*.rtf)");
    return QFileDialog::getSaveFileName(owner, QStringLiteral("另存为"), path, filter, &chosen);
  };
  d.print = [owner](QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection,
                     printer.printRange() == QPrinter::Selection);
    return dialog.exec() == QDialog::Accepted;
  };
  return d;
}

// ---------------------------------------------------------------------------------------------
// The report document

ReportDocument::ReportDocument(DesignContext& ctx, QTextEdit& pane, QWidget* dialogParent,
                               ReportDialogs dialogs)
    : ctx_(ctx), pane_(pane), dialogParent_(dialogParent), dialogs_(std::move(dialogs)) {
  const ReportDialogs standard = ReportDialogs::Standard(dialogParent);
  if (!dialogs_.openFile) dialogs_.openFile = standard.openFile;
  if (!dialogs_.saveFile) dialogs_.saveFile = standard.saveFile;
  if (!dialogs_.print) dialogs_.print = standard.print;
  // Typing, pasting and every change the program makes mark the report as changed.
  connect(&pane_, &QTextEdit::textChanged, this, [this] { ctx_.state.RTxtChanged = true; });
}

ReportDocument::~ReportDocument() = default;

bool ReportDocument::IsEmpty() const { return pane_.document()->isEmpty(); }

QString ReportDocument::PlainText() const {
  return DocumentContent(*pane_.document()).PlainText();
}

QString ReportDocument::ProposedName() const {
  const CalendarDate d = ctx_.today();
  // The motor model is the user's text (or a stored record's): a slash in it would make the
  // proposed name a path into another folder, so it stands as "_" in the file name.
  QString model = Utf8(ctx_.state.MotorModel);
  model.replace(QLatin1Char('/'), QLatin1Char('_')).remove(QChar(u'\0'));
  return model + QStringLiteral("数据") +
         QStringLiteral("%1-%2-%3")
             .arg(d.month, 2, 10, QLatin1Char('0'))
             .arg(d.day, 2, 10, QLatin1Char('0'))
             .arg(d.year, 4, 10, QLatin1Char('0'));
}

QString ReportDocument::StartFolder() const {
  if (!folder_.isEmpty() && QFileInfo(folder_).isDir()) return folder_;
  return ReportStartFolder();
}

QString ReportDocument::ProposedPdfFile() const {
  const QString name = ctx_.state.RTxtHasFile && !file_.isEmpty()
                           ? QFileInfo(file_).completeBaseName()
                           : ProposedName();
  return QDir(StartFolder()).filePath(name + QStringLiteral(".pdf"));
}

void ReportDocument::Open() {
  const QString path = dialogs_.openFile(StartFolder(), QString::fromUtf8(kReportFileFilter));
  if (path.isEmpty()) return;
  const ReportFileRead read = ReadReportFile(path);
  if (!read.text) {
    // The pane, the file and both flags stay as they were.
    ctx_.host.Message(QStringLiteral("无法打开文件 %1\n%2")
                          .arg(QDir::toNativeSeparators(path), read.error)
                          .toStdString(),
                      kProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    return;
  }
  SetDocumentContent(*pane_.document(), *read.text);
  file_ = path;
  folder_ = QFileInfo(path).absolutePath();
  ctx_.state.RTxtChanged = false;
  ctx_.state.RTxtHasFile = true;
  // Pictures beyond the reader's budget: said once for the whole file.
  if (const int kept = read.text->KeptPictureCount(); kept > 0)
    ctx_.host.Message(QStringLiteral("文件中的图片太多或太大：有 %1 张图片没有显示，只留出同样大小的"
                                     "空框。保存报告时这些图片原样保留。")
                          .arg(kept)
                          .toStdString(),
                      kProgramTitle, MsgIcon::Information, MsgButtons::Ok);
}

ReportDocument::SaveResult ReportDocument::Save() {
  if (ctx_.state.RTxtHasFile) return WriteTo(file_);
  return SaveAs();
}

ReportDocument::SaveResult ReportDocument::SaveAs() {
  if (IsEmpty()) return SaveResult::Cancelled;
  QString name = QDir(StartFolder()).filePath(ProposedName());
  for (;;) {
    const QString path = dialogs_.saveFile(name, QString::fromUtf8(kReportFileFilter));
    if (path.isEmpty()) return SaveResult::Cancelled;
    // The dialog asks before it replaces a file, and here before a new one is made; No goes
    // back to the dialog.
    if (QFileInfo::exists(path) ||
        ctx_.host.Message(QStringLiteral("%1\n该文件不存在。\n要创建该文件吗?")
                              .arg(QDir::toNativeSeparators(path))
                              .toStdString(),
                          kProgramTitle, MsgIcon::Exclamation,
                          MsgButtons::YesNo) == MsgResult::Yes)
      return WriteTo(path);
    name = path;
  }
}

ReportDocument::SaveResult ReportDocument::WriteTo(const QString& path) {
  // The RTF names the family the pane really shows, so that the zones line up in a reader on
  // this machine too.
  const QString error = WriteReportFile(path, DocumentContent(*pane_.document()),
                                        QFontInfo(pane_.document()->defaultFont()).family());
  if (!error.isEmpty()) {
    ctx_.host.Message(QStringLiteral("报告没有保存到 %1\n%2")
                          .arg(QDir::toNativeSeparators(path), error)
                          .toStdString(),
                      kProgramTitle, MsgIcon::Critical, MsgButtons::Ok);
    return SaveResult::Failed;
  }
  file_ = path;
  folder_ = QFileInfo(path).absolutePath();
  ctx_.state.RTxtChanged = false;
  ctx_.state.RTxtHasFile = true;
  return SaveResult::Saved;
}

void ReportDocument::Print() {
  if (IsEmpty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("设计计算单"));
  SetReportMargins(printer);
  // What printing to a file proposes; the default printer stays the one chosen (the name of a
  // PDF file alone would choose the file).
  printer.setOutputFileName(ProposedPdfFile());
  printer.setOutputFormat(QPrinter::NativeFormat);
  const QTextCursor selection = pane_.textCursor();
  printer.setPrintRange(selection.hasSelection() ? QPrinter::Selection : QPrinter::AllPages);
  if (!dialogs_.print(printer)) return;

  const bool selected = printer.printRange() == QPrinter::Selection && selection.hasSelection();
  const RichText content =
      selected ? DocumentContent(*pane_.document(), selection.selectionStart(),
                                 selection.selectionEnd())
               : DocumentContent(*pane_.document());
  if (!PrintReport(content, pane_.document()->defaultFont(), printer))
    ctx_.host.Message("打印机没有准备好，报告没有打印。", kProgramTitle, MsgIcon::Exclamation,
                      MsgButtons::Ok);
}

void ReportDocument::Join(ReportJoin join) {
  // Reading closes every open file first, so a block still open for appending is ended.
  QString sheet;
  for (const char* name : JoinedBlockFiles(ctx_, join)) sheet += Utf8(ctx_.sheet.ReadWhole(name));

  RichText content;
  content.AppendText(PaneLines(sheet));
  if (join == ReportJoin::Sheet) {
    const QString picture =
        QString::fromStdString(ctx_.sheet.PathOf(kCurvePictureFile).string());
    // with the drawing it was saved from, for the printer
    content.AppendImage(ReadCurvePicture(picture), ctx_.sheet.CurveDrawing());
  }
  ctx_.sheet.CloseAll();
  SetDocumentContent(*pane_.document(), content);
  ctx_.state.RTxtChanged = true;
  ctx_.state.RTxtHasFile = false;
}

}  // namespace veltrano
