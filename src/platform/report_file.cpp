#include "platform/report_file.h"

#include <QFile>
#include <QSaveFile>

namespace veltrano {

ReportFormat ReportFormatOf(const QString& path) {
  return path.endsWith(QStringLiteral("txt"), Qt::CaseSensitive) ? ReportFormat::PlainText
                                                                 : ReportFormat::Rtf;
}

QString WriteReportFile(const QString& path, const RichText& text, const QString& fontFamily) {
  const QByteArray bytes = ReportFormatOf(path) == ReportFormat::PlainText
                               ? EncodePlainText(text.PlainText())
                               : WriteRtf(text, fontFamily);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

namespace {
ReportFileRead TooLarge() {
  return {std::nullopt, QStringLiteral("文件太大（超过 %1 MB）").arg(kMaxReportFileBytes >> 20)};
}

// A report read from a file, or its refusal when it holds nothing to show: no character of text
// and no picture (an empty file, a byte-order mark alone, RTF whose text is all in groups that
// are not shown).
ReportFileRead Report(RichText text) {
  if (text.PlainText().isEmpty() && text.Images().empty() && text.KeptPictureCount() == 0)
    return {std::nullopt, QString::fromUtf8(kNoReportContent)};
  return {std::move(text), {}};
}
}  // namespace

ReportFileRead ReadReportFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
  if (file.size() > kMaxReportFileBytes) return TooLarge();
  // Counted again on reading: a device reports no size, and a file may grow meanwhile.
  const QByteArray data = file.read(kMaxReportFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return {std::nullopt, file.errorString()};
  if (data.size() > kMaxReportFileBytes) return TooLarge();
  if (IsRtf(data)) return Report(ReadRtf(data));
  std::optional<QString> text = DecodePlainText(data);
  if (!text) return {std::nullopt, QStringLiteral("不是文本文件或 RTF 文件")};
  RichText rich;
  rich.AppendText(*text);
  return Report(std::move(rich));
}

}  // namespace veltrano
