// The report on paper: the calculation sheet printed as the pane shows it.
//
// The sheet's lines are laid out in 14-column print zones of a fixed-pitch font, and run to some
// 87 columns. On paper they are set at the largest size of the pane's font, at most the pane's
// own size, at which the widest line fits between the margins: the font shrinks, the zones stay
// in columns and no line wraps (only a line too wide even at kMinPrintPoints wraps). A picture
// wider or taller than the printable area is scaled down to it, whole. The chart of the
// performance curves, when its drawing came with it, is drawn afresh at the printer's resolution
// as wide as the printable area (app/drawn_picture.h). Each page paints its own lines only.
// Pages break between
// lines, never after a block heading: the heading goes to the next page with the first lines of
// its block, and a block of up to kWholeBlockLines lines goes with it whole.
#pragma once
#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/rich_text.h"

class QPainter;
class QPrinter;
class QTextDocument;

namespace veltrano {

// Margins of the printed report, in twips: 1500 on the left and the top; a quarter inch on the
// right and the bottom, so that the sheet's lines are printed as large as the page allows.
inline constexpr int kPrintMarginTwips = 1500;
inline constexpr int kPrintEdgeMarginTwips = 360;
// The smallest size the text is printed at, in points; a line too wide even then wraps.
inline constexpr double kMinPrintPoints = 6;
// A heading's block of up to this many lines is printed on one page with it; of a longer block
// the heading takes the first kHeadingKeepLines lines along.
inline constexpr int kWholeBlockLines = 10;
inline constexpr int kHeadingKeepLines = 2;

// True when line `i` of `lines` is a block heading, a title that its block follows. It holds text
// from the left edge (its first character is no blank and no picture), and either the next line
// is indented text, or it opens a paragraph (it is the first line or follows a blank line) or is
// a banner of asterisks such as "****输入数据****", and text follows on the next line or after
// one blank line. "额定数据", "最  大", "单相电容运转电机运行性能", "成本核算" and the banners
// are headings; the indented lines of a block, and flush-left lines inside one over more
// flush-left lines ("跨 5槽 116匝;..."), are not.
bool IsBlockHeading(const QStringList& lines, int i);

// For each line, whether it must stand on the same page as the next: a block heading and the
// lines of its block as far as they go with it (see above). A heading's block runs to the next
// heading, or to two blank lines in a row; a banner over a title goes with the title.
std::vector<bool> LinesKeptWithNext(const QStringList& lines);

// Gives `printer` the report's margins.
void SetReportMargins(QPrinter& printer);

// `content` laid out on the pages of a printer inside its margins.
class PrintedSheet {
 public:
  // One printed line: `part` (0 for the first) of the document's line `line`; its top, height
  // and width (text and pictures) in device pixels, in one column that runs through all pages.
  struct Row {
    int line;
    int part;
    double top;
    double height;
    double width;
  };
  // The rows [first, end) printed on one page.
  struct Page {
    int first;
    int end;
  };

  // Lays out `content` in `font`'s family on `printer`'s pages.
  PrintedSheet(const RichText& content, const QFont& font, QPrinter& printer);
  ~PrintedSheet();

  // The size the text is printed at, in points.
  double PointSize() const { return pointSize_; }
  // The printable area, and the width of the widest line of text, in device pixels.
  QSizeF Area() const { return area_; }
  double WidestLine() const { return widest_; }
  // The document's lines (a picture is an object character).
  const QStringList& Lines() const { return lines_; }
  const std::vector<Row>& Rows() const { return rows_; }
  const std::vector<Page>& Pages() const { return pages_; }

  // Paints page `index` (from 0) with a painter open on the printer.
  void PaintPage(QPainter& painter, int index) const;

 private:
  void ScalePicturesToArea();
  double WidestTextLine(double points);
  void ChooseSize(const QFont& font);
  void CollectRows();
  void BreakPages();

  std::unique_ptr<QTextDocument> doc_;
  QFont font_;
  QSizeF area_;
  double pointSize_ = 0;
  double widest_ = 0;
  QStringList lines_;
  std::vector<Row> rows_;
  std::vector<Page> pages_;
};

// Prints `content` laid out as a PrintedSheet (the printer's page range when it has one). False
// when the printer could not be started.
bool PrintReport(const RichText& content, const QFont& font, QPrinter& printer);

}  // namespace veltrano
