// A report as text and pictures, and its two file forms: RTF and plain text.
//
// The report pane holds the calculation sheet: lines of text laid out in 14-column print zones
// and, at the end, the picture of the performance curves. `RichText` is that content without a
// window: text runs ('\n' ends a line, '\t' is a tab) and pictures between them.
//
// The RTF written here is the small dialect the report needs: code page 936, every character
// outside ASCII as a \uN escape (with "?" for readers that cannot take it), "\", "{" and "}"
// escaped, blanks kept as they are, a paragraph per line, the sheet in a fixed-pitch CJK font,
// pictures as PNG. The reader takes that and what word processors write for such a text: \'hh
// bytes in the document's code page (or the font's character set), \uc, \u, \par, \line,
// \tab, PNG and JPEG pictures; it skips the groups it does not know. It never fails: broken
// or hostile input gives whatever text could be read, in time and memory bounded by the input's
// size: pictures are decoded up to a budget of pixels per document (a picture's size is read
// from its header first), and a picture beyond it is kept as it came, undecoded, shown as an
// empty frame of its size and written back unchanged.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "model/picture.h"

namespace veltrano {

struct RichText {
  // A picture that was not decoded: its PNG or JPEG bytes as they came, their format ("png" or
  // "jpeg") and the picture's size in pixels from its header.
  struct KeptPicture {
    QByteArray data;
    QByteArray format;
    QSize size;
    bool operator==(const KeptPicture&) const = default;
  };
  // One run of text, or one picture: decoded (`image` not null) or kept undecoded. A decoded
  // picture that the program drew itself (the chart of the performance curves) may carry its
  // drawing: a printer draws the picture afresh from it at its own resolution. Files keep the
  // picture alone.
  struct Piece {
    QString text;
    QImage image;
    KeptPicture kept;
    std::shared_ptr<const Picture> drawing;
    bool IsImage() const { return !image.isNull() || IsKept(); }
    bool IsKept() const { return !kept.data.isEmpty(); }
  };
  std::vector<Piece> pieces;

  // Appends text to the last run (or starts one); appends a picture, with its drawing when the
  // program drew it.
  void AppendText(const QString& text);
  void AppendImage(const QImage& image, std::shared_ptr<const Picture> drawing = nullptr);
  void AppendKeptPicture(const KeptPicture& picture);

  // The text with the pictures left out.
  QString PlainText() const;
  // The decoded pictures; the kept ones are left out.
  std::vector<QImage> Images() const;
  int KeptPictureCount() const;
  // Equal text and pictures, as a file keeps them: drawings are not compared.
  bool operator==(const RichText& other) const;
};

// The fixed-pitch CJK font the RTF falls back to, and the size of the text in points.
inline constexpr const char* kRtfFallbackFont = "SimSun";
inline constexpr int kRtfFontPoints = 12;

// True when `data` starts with "{\rtf".
bool IsRtf(const QByteArray& data);

// The text is set in `fontFamily` (the family the pane shows it in, so that a reader on the same
// machine keeps the print zones lined up), with SimSun as the alternative for readers that do not
// have it; an empty family writes SimSun alone.
QByteArray WriteRtf(const RichText& text, const QString& fontFamily = {});
// Pixels the reader decodes for one document, all its pictures together (some 128 MB at four
// bytes a pixel; the curve picture of a sheet has about a tenth of a million).
inline constexpr qint64 kPictureBudgetPixels = 32'000'000;

// What reading one document cost, for the tests of its bounds.
struct RtfReadCost {
  qint64 decodedPixels = 0;  // pixels of the pictures decoded
  int decodersHeld = 0;      // text decoders held at the end (one per character set)
};

// RTF to text and pictures. Data that does not start with "{\rtf" is not read here: see
// DecodePlainText.
RichText ReadRtf(const QByteArray& data, RtfReadCost* cost = nullptr);

// True for the control characters a text file holds: tab, line feed, carriage return, vertical
// tab, form feed and the old end-of-file mark. The plain-text writer leaves out every other
// control character (NUL, escape, ...) and the reader refuses a file that holds one.
bool IsTextFileControl(char32_t c);

// Plain text in the form the report's text files use: UTF-8 with a byte-order mark, CR LF line
// ends (a lone CR or LF is a line end too). Control characters that no text file holds are left
// out, an unpaired surrogate becomes U+FFFD, pictures are left out: what is written reads back
// exactly through DecodePlainText.
QByteArray EncodePlainText(const QString& text);
// A text file to text: by its byte-order mark when it has one (UTF-8, UTF-16, GB18030), else
// UTF-8 when the bytes are valid UTF-8 and code page 936 (GB18030) when not, so that text files
// written elsewhere, or by earlier versions in code page 936, stay readable; CR LF and lone CR
// become '\n'. Empty when the bytes are not text (they hold control bytes that no text file
// holds, such as NUL).
std::optional<QString> DecodePlainText(const QByteArray& data);

}  // namespace veltrano
