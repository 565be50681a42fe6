#include "app/printed_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "app/drawn_picture.h"
#include "app/report_document.h"

namespace veltrano {

namespace {

constexpr double kTwipsPerPoint = 20.0;
// Qt sizes a picture of a document by a screen of 96 pixels per inch, scaled to its device.
constexpr double kPictureDpi = 96.0;

bool IsBlank(const QString& line) { return line.trimmed().isEmpty(); }

bool HoldsPicture(const QString& line) { return line.contains(QChar::ObjectReplacementCharacter); }

}  // namespace

bool IsBlockHeading(const QStringList& lines, int i) {
  if (i < 0 || i >= lines.size()) return false;
  const QString& line = lines[i];
  if (IsBlank(line) || line[0].isSpace() || line[0] == QChar::ObjectReplacementCharacter)
    return false;
  // A title right over the indented lines of its block, wherever it stands ("成本核算" follows
  // the auxiliary block without a blank line in some sheets).
  if (i + 1 < lines.size() && !IsBlank(lines[i + 1]) && lines[i + 1][0].isSpace()) return true;
  const bool opensParagraph = i == 0 || IsBlank(lines[i - 1]);
  const bool banner = line.startsWith(QLatin1Char('*'));
  if (!opensParagraph && !banner) return false;
  // Its block: the next line, or the one after a single blank line.
  if (i + 1 < lines.size() && !IsBlank(lines[i + 1])) return true;
  return i + 2 < lines.size() && !IsBlank(lines[i + 2]);
}

std::vector<bool> LinesKeptWithNext(const QStringList& lines) {
  const int n = static_cast<int>(lines.size());
  std::vector<bool> keep(static_cast<size_t>(n), false);
  const auto keepUntil = [&](int from, int to) {
    for (int k = from; k < to; ++k) keep[static_cast<size_t>(k)] = true;
  };
  for (int i = 0; i < n; ++i) {
    if (!IsBlockHeading(lines, i)) continue;
    const int first = IsBlank(lines[i + 1]) ? i + 2 : i + 1;  // the block's first line
    if (IsBlockHeading(lines, first)) {
      keepUntil(i, first);  // a banner over a title goes with the title
      continue;
    }
    // The block runs to the next heading, or to two blank lines in a row.
    int last = first;
    for (int k = first + 1; k < n && !IsBlockHeading(lines, k); ++k) {
      if (IsBlank(lines[k]) && (k + 1 >= n || IsBlank(lines[k + 1]))) break;
      if (!IsBlank(lines[k])) last = k;
    }
    keepUntil(i, last - first + 1 <= kWholeBlockLines
                     ? last
                     : first + kHeadingKeepLines - 1);
  }
  return keep;
}

void SetReportMargins(QPrinter& printer) {
  const double margin = kPrintMarginTwips / kTwipsPerPoint;
  const double edge = kPrintEdgeMarginTwips / kTwipsPerPoint;
  printer.setPageMargins(QMarginsF(margin, margin, edge, edge), QPageLayout::Point);
}

// ---------------------------------------------------------------------------------------------

PrintedSheet::PrintedSheet(const RichText& content, const QFont& font, QPrinter& printer)
    : doc_(std::make_unique<QTextDocument>()), font_(font) {
  doc_->setUndoRedoEnabled(false);
  doc_->setDocumentMargin(0);  // the printer's margins are the page's
  doc_->documentLayout()->setPaintDevice(&printer);
  SetDocumentContent(*doc_, content);
  area_ = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  DrawPicturesAfresh(*doc_, area_);
  for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next())
    lines_.push_back(block.text());
  ScalePicturesToArea();
  ChooseSize(font);
  CollectRows();
  BreakPages();
}

PrintedSheet::~PrintedSheet() = default;

// Every picture larger than the printable area is given the largest size of its proportions
// that fits it.
void PrintedSheet::ScalePicturesToArea() {
  const double scale = doc_->documentLayout()->paintDevice()->logicalDpiY() / kPictureDpi;
  for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextCharFormat format = fragment.charFormat();
      if (!format.isImageFormat() && format.objectType() < QTextFormat::UserObject) continue;
      QSizeF size(format.doubleProperty(QTextFormat::ImageWidth),
                  format.doubleProperty(QTextFormat::ImageHeight));
      if (format.isImageFormat() && size.isEmpty()) {
        const QImage image =
            doc_->resource(QTextDocument::ImageResource, format.toImageFormat().name())
                .value<QImage>();
        size = image.size();
      }
      if (size.isEmpty()) continue;
      const double fit = std::min({1.0, area_.width() / (size.width() * scale),
                                   area_.height() / (size.height() * scale)});
      if (fit >= 1.0) continue;
      // Whole pixels of the screen measure, down: Qt rounds them before it scales.
      format.setProperty(QTextFormat::ImageWidth, std::floor(size.width() * fit));
      format.setProperty(QTextFormat::ImageHeight, std::floor(size.height() * fit));
      QTextCursor cursor(doc_.get());
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
  }
}

// The width of the widest line of text (pictures left out) at `points`, in device pixels, with
// nothing wrapped.
double PrintedSheet::WidestTextLine(double points) {
  QFont font = font_;
  font.setPointSizeF(points);
  doc_->setDefaultFont(font);
  doc_->setTextWidth(-1);
  doc_->documentLayout()->documentSize();  // lays the whole document out
  double widest = 0;
  int index = 0;
  for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next(), ++index) {
    if (HoldsPicture(lines_[index])) continue;
    const QTextLayout* layout = block.layout();
    for (int k = 0; k < layout->lineCount(); ++k)
      widest = std::max(widest, layout->lineAt(k).naturalTextWidth());
  }
  return widest;
}

// The largest size, at most the font's own, at which the widest line fits the printable width.
void PrintedSheet::ChooseSize(const QFont& font) {
  const double own = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
  double points = own;
  double widest = WidestTextLine(points);
  // Text width grows in proportion to the size; hinting may add a little, taken off in steps.
  for (int step = 0; widest > area_.width() && points > kMinPrintPoints && step < 40; ++step) {
    const double proportional = points * area_.width() / widest;
    points = std::max(kMinPrintPoints, std::min(proportional, points * 0.998));
    widest = WidestTextLine(points);
  }
  pointSize_ = points;
  widest_ = widest;
  // Set for printing: lines wrap only where even the smallest size could not hold them.
  QTextOption option = doc_->defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  doc_->setDefaultTextOption(option);
  doc_->setTextWidth(area_.width());
  doc_->documentLayout()->documentSize();
}

void PrintedSheet::CollectRows() {
  int index = 0;
  for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next(), ++index) {
    const QTextLayout* layout = block.layout();
    const double top = doc_->documentLayout()->blockBoundingRect(block).top();
    for (int k = 0; k < layout->lineCount(); ++k) {
      const QTextLine line = layout->lineAt(k);
      rows_.push_back({index, k, top + line.y(), line.height(), line.naturalTextWidth()});
    }
  }
}

// Fills each page with the rows that fit; when the last of them must stand with the next row
// (a heading and its block), the page ends before the rows bound together, unless they fill
// the page alone. Blank lines at the top of a page, after the first, are left out.
void PrintedSheet::BreakPages() {
  const std::vector<bool> keepLine = LinesKeptWithNext(lines_);
  const int n = static_cast<int>(rows_.size());
  // A row is bound to the next when it is its line's last and the line is kept with the next.
  const auto bound = [&](int r) {
    const Row& row = rows_[static_cast<size_t>(r)];
    const bool lastPart = r + 1 >= n || rows_[static_cast<size_t>(r) + 1].line != row.line;
    return lastPart && keepLine[static_cast<size_t>(row.line)];
  };
  int start = 0;
  while (start < n) {
    if (!pages_.empty())
      while (start < n && IsBlank(lines_[rows_[static_cast<size_t>(start)].line])) ++start;
    if (start >= n) break;
    const double top = rows_[static_cast<size_t>(start)].top;
    int end = start;
    while (end < n) {
      const Row& row = rows_[static_cast<size_t>(end)];
      if (row.top + row.height - top > area_.height()) break;
      ++end;
    }
    if (end == start) ++end;  // a row taller than the page stands alone
    if (end < n) {
      int cut = end;
      while (cut > start && bound(cut - 1)) --cut;
      if (cut > start) end = cut;
    }
    pages_.push_back({start, end});
    start = end;
  }
}

// Paints the page's own rows, each line of the layout once, moved up by the page's top: nothing
// of another page is drawn, hidden or not, so a PDF holds each line once and a page costs its
// own lines only.
void PrintedSheet::PaintPage(QPainter& painter, int index) const {
  const Page& page = pages_.at(static_cast<size_t>(index));
  const double top = rows_[static_cast<size_t>(page.first)].top;
  painter.save();
  painter.translate(0, -top);
  painter.setPen(Qt::black);
  QTextBlock block;
  for (int r = page.first; r < page.end; ++r) {
    const Row& row = rows_[static_cast<size_t>(r)];
    if (!block.isValid() || block.blockNumber() != row.line) block = doc_->findBlockByNumber(row.line);
    const QTextLayout* layout = block.layout();
    layout->lineAt(row.part).draw(&painter, layout->position());
  }
  painter.restore();
}

bool PrintReport(const RichText& content, const QFont& font, QPrinter& printer) {
  const PrintedSheet sheet(content, font, printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const int pages = static_cast<int>(sheet.Pages().size());
  if (pages == 0) return painter.end();
  const int first = printer.fromPage() > 0 ? std::min(printer.fromPage(), pages) : 1;
  const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
  for (int p = first; p <= last; ++p) {
    if (p > first) printer.newPage();
    sheet.PaintPage(painter, p - 1);
  }
  return painter.end();
}

}  // namespace veltrano
