// Report files: the report written as RTF or plain text, and read back.
//
// The name decides the form: a name whose last three characters are exactly "txt" (lower case)
// is plain text, any other name RTF; the name is used as it is, no extension is added. Writes go
// through QSaveFile, so a failed write leaves the file that was there before.
#pragma once
#include <QString>
#include <optional>

#include "platform/rich_text.h"

namespace veltrano {

enum class ReportFormat { Rtf, PlainText };

// A report file larger than this is not read.
inline constexpr qint64 kMaxReportFileBytes = 32 * 1024 * 1024;

ReportFormat ReportFormatOf(const QString& path);

// Writes `text` to `path` in the form its name asks for (RTF in `fontFamily`, see WriteRtf).
// Returns the reason when it failed, empty on success.
QString WriteReportFile(const QString& path, const RichText& text, const QString& fontFamily = {});

struct ReportFileRead {
  std::optional<RichText> text;  // empty when the file could not be read as a report
  QString error;                 // why not
};
// Why a file that holds neither text nor a picture is refused.
inline constexpr const char* kNoReportContent = "文件中没有任何文字或图片";

// Reads RTF (a file that starts with "{\rtf") or else plain text. A file that cannot be opened,
// that is larger than kMaxReportFileBytes, that is no text or that holds nothing to show (not
// one character of text and no picture: an empty file, a byte-order mark alone, "{\rtf" alone,
// RTF whose text is all in groups that are not shown) is refused.
ReportFileRead ReadReportFile(const QString& path);

}  // namespace veltrano
