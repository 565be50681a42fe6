// The report on paper: the sheet's lines whole and in their zones, headings with their blocks,
// pictures whole.
#include "app/printed_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "app/report_document.h"
#include "app/report_font.h"
#include "reference_motor.h"
#include "scratch_design.h"
#include "temp_dir.h"
#include "windows/panel_painter.h"

namespace veltrano::test {
namespace {

QStringList Lines(const char* text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

TEST(BlockHeading, IsAFlushLeftTitleThatItsBlockFollows) {
  struct Case {
    const char* name;
    const char* text;
    int line;
    bool heading;
  };
  const char* sheet =
      "03-14-2024    Veltrano 单相异步电动机设计程序 0.1版\n"        // 0
      "\n"                                                            // 1
      "************************输入数据************************\n"    // 2
      "\n"                                                            // 3
      "额定数据\n"                                                    // 4
      "    电压 220 V  频率 50 Hz  极数 4 极  输出功率250W\n"         // 5
      "\n"                                                            // 6
      "付绕组数据\n"                                                  // 7
      "    付绕组直径da= .27 mm\n"                                    // 8
      "跨 11槽 21匝;跨 9槽 20匝;跨 7槽 17匝;    \n"                  // 9
      "可嵌约 527匝;可嵌约 527匝;可嵌约 172匝;    \n"                // 10
      "\n"                                                            // 11
      "    有效匝比a= .333\n"                                         // 12
      "    付线铜重Gacu= .023 Kg\n"                                   // 13
      "成本核算\n"                                                    // 14
      "    硅钢片总消耗 6217 g\n"                                     // 15
      "**************************性能指标要求**************************\n"  // 16
      "\n"                                                            // 17
      "  效率大于70%  功率因数大于0.72\n"                             // 18
      "\n"                                                            // 19
      "付绕组设计无法达到要求！请尝试以下操作：\n"                    // 20
      "\n"                                                            // 21
      "    1、改变电容值，一般可略增大些；\n"                         // 22
      "\n"                                                            // 23
      "最  大\n"                                                      // 24
      "\n"                                                            // 25
      "\n"                                                            // 26
      "    感谢您使用本程序进行电机设计。\n"                          // 27
      "\n"                                                            // 28
      "起动性能";                                                      // 29
  const Case cases[] = {
      {"a title over its block", sheet, 4, true},
      {"a banner over a blank line and a title", sheet, 2, true},
      {"a title right under a block, over its own", sheet, 14, true},
      {"a banner right under the last line of a block", sheet, 16, true},
      {"advice over a blank line and its list", sheet, 20, true},
      {"a first line over a blank line and more", sheet, 0, true},
      {"an indented line of a block", sheet, 5, false},
      {"a flush-left line inside a block", sheet, 9, false},
      {"the next flush-left line inside it", sheet, 10, false},
      {"a blank line", sheet, 6, false},
      {"a title over two blank lines", sheet, 24, false},
      {"an indented line after a blank line", sheet, 27, false},
      {"the last line", sheet, 29, false},
      {"out of range", sheet, 30, false},
      {"a picture", "\n\xEF\xBF\xBC\ntext", 1, false},
      {"a line starting with an ideographic space", "\n\xE3\x80\x80标题\n    正文", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsBlockHeading(Lines(c.text), c.line), c.heading);
  }
}

// A heading stands on one page with its block when the block has up to ten lines (blank lines
// inside it count), else with its first two lines; a banner with the title after it.
TEST(BlockHeading, KeepsItsBlockOrItsFirstLinesWithIt) {
  QStringList lines = {QStringLiteral("****结果****"), QString(), QStringLiteral("短块"),
                       QStringLiteral("    1"), QString(), QStringLiteral("    2"),
                       QStringLiteral("    3"), QString(), QStringLiteral("长块")};
  for (int i = 1; i <= 12; ++i) lines.push_back(QStringLiteral("    %1").arg(i));
  lines += {QString(), QString(), QStringLiteral("    正文"), QStringLiteral("    正文")};
  // Lines: 0 banner, 1 blank, 2 title, 3-6 its block of four lines with a blank one, 7 blank,
  // 8 title, 9-20 its block of twelve, 21-22 blank, 23-24 a paragraph without a title.
  std::vector<bool> expected(25, false);
  for (int i : {0, 1, 2, 3, 4, 5, 8, 9}) expected[static_cast<size_t>(i)] = true;
  EXPECT_EQ(LinesKeptWithNext(lines), expected);
}

// The quick-design sheet of the motor in the design file `path`, with the curve picture as a
// screen at twice the scale captures it (wider than any page).
RichText QuickDesignSheet(const std::filesystem::path& path) {
  ScratchDesign scratch;
  FakeHost& host = scratch.host;
  DesignContext& ctx = scratch.ctx;
  EXPECT_EQ(LoadMotorFile(ctx, path), "");
  if (!ctx.winding) return {};
  ctx.winding->ChoosePage(WindingInput::kPageAuto);
  ctx.winding->Click(WindingControl("QuickDesign"));
  QTextEdit pane;
  pane.document()->setDefaultFont(ReportFont());
  ReportDocument report(ctx, pane, nullptr);
  report.Join(ReportJoin::Sheet);
  RichText sheet = DocumentContent(*pane.document());
  if (!host.savedPanels.empty()) {
    ResultPanel panel;
    panel.SetPicture(host.savedPanels.back().picture);
    QImage chart = RenderResultPanel(panel, 96, 96, 2);
    chart.setDevicePixelRatio(1);  // as read back from its file
    sheet.AppendImage(chart, std::make_shared<const Picture>(host.savedPanels.back().picture));
  }
  return sheet;
}

void ExpectWholeLinesAndNoStrandedHeading(const PrintedSheet& sheet) {
  const auto& rows = sheet.Rows();
  // Each printed line holds one line of the sheet, whole.
  EXPECT_EQ(rows.size(), static_cast<size_t>(sheet.Lines().size()));
  for (const PrintedSheet::Row& row : rows) {
    EXPECT_EQ(row.part, 0) << sheet.Lines()[row.line].toStdString();
    EXPECT_LE(row.width, sheet.Area().width()) << sheet.Lines()[row.line].toStdString();
  }
  // The largest size at which the widest line fits.
  EXPECT_LE(sheet.PointSize(), ReportFont().pointSizeF());
  EXPECT_LE(sheet.WidestLine(), sheet.Area().width());
  if (sheet.PointSize() < ReportFont().pointSizeF()) {
    EXPECT_GT(sheet.WidestLine(), 0.98 * sheet.Area().width());
  }
  ASSERT_FALSE(sheet.Pages().empty());
  for (const PrintedSheet::Page& page : sheet.Pages()) {
    const PrintedSheet::Row& first = rows[static_cast<size_t>(page.first)];
    const PrintedSheet::Row& last = rows[static_cast<size_t>(page.end) - 1];
    EXPECT_LE(last.top + last.height - first.top, sheet.Area().height());
    if (page.end < static_cast<int>(rows.size())) {
      EXPECT_FALSE(IsBlockHeading(sheet.Lines(), last.line))
          << "at the foot of a page: " << sheet.Lines()[last.line].toStdString();
    }
  }
}

// Each example's quick-design sheet, whole and as a selection, printed on A4 and Letter.
TEST(PrintedSheet, NoLineWrapsNoHeadingStranded) {
  for (const char* name :
       {"yy-4p-250w-cn", "yc-4p-750w-na", "yl-4p-550w-cn", "yu-2p-370w-kr", "yu-4p-180w-eu"}) {
    const RichText sheet = QuickDesignSheet(ReferenceDesignPath(name));
    ASSERT_NE(sheet.PlainText().indexOf(QStringLiteral("主绕组")), -1) << name;
    QTextDocument doc;
    SetDocumentContent(doc, sheet);
    const int middle = doc.findBlockByNumber(doc.blockCount() / 3).position() + 3;
    // A selection printed alone: from the middle of a line to the end, picture included.
    const RichText selection = DocumentContent(doc, middle);
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(paper));
      SetReportMargins(printer);
      for (const RichText* content : {&sheet, &selection}) {
        SCOPED_TRACE(std::string(name) + (paper == QPageSize::A4 ? " A4" : " Letter") +
                     (content == &sheet ? "" : " selection"));
        const PrintedSheet printed(*content, ReportFont(), printer);
        ExpectWholeLinesAndNoStrandedHeading(printed);
        EXPECT_GT(printed.Pages().size(), 1u);
      }
    }
  }
}

// The lines of a PDF file's text as pdftotext reads them back, the layout kept (a printed line
// is one line); empty, with a failure, when it cannot be read.
QStringList PdfTextLines(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                QStringLiteral("-")});
  if (!reader.waitForFinished(120000) || reader.exitStatus() != QProcess::NormalExit ||
      reader.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (poppler-utils, which scripts/install-deps.sh installs) did not "
                     "read "
                  << pdf.toStdString() << ": " << reader.errorString().toStdString();
    return {};
  }
  return QString::fromUtf8(reader.readAllStandardOutput())
      .split(QRegularExpression(QStringLiteral("[\n\f]")));
}

// The lines that hold text, each with its blanks left out: pdftotext sets the blanks between
// words by their positions, and the print zones' blanks are not text.
QStringList TextLines(const QStringList& lines) {
  QStringList out;
  for (QString line : lines) {
    line.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!line.isEmpty()) out.push_back(line);
  }
  return out;
}

// True when `line` is one or more of `words` one after the other.
bool MadeOf(const QString& line, const QStringList& words) {
  std::vector<bool> reached(static_cast<size_t>(line.size()) + 1, false);
  reached[0] = true;
  for (qsizetype at = 0; at < line.size(); ++at) {
    if (!reached[static_cast<size_t>(at)]) continue;
    for (const QString& word : words)
      if (!word.isEmpty() && line.mid(at).startsWith(word))
        reached[static_cast<size_t>(at + word.size())] = true;
  }
  return reached.back();
}

// The texts a picture's drawing holds (the chart's titles and labels), blanks left out.
QStringList DrawingTexts(const RichText& content) {
  QStringList texts;
  for (const RichText::Piece& piece : content.pieces) {
    if (!piece.drawing) continue;
    for (const PictureItem& item : piece.drawing->Items())
      if (item.kind == PictureItem::Kind::Text)
        texts += TextLines({QString::fromStdString(item.text)});
  }
  return texts;
}

// Each example's quick-design sheet printed to PDF on A4 and Letter and read back with
// pdftotext: every line of the sheet once, in the order of the sheet (a line painted on two
// pages, even where a clip hides it, is in the file twice); after the sheet, only the text of
// the chart's drawing.
// With VELTRANO_SNAPSHOT_DIR set, the PDF files stay there to be looked at.
TEST(PrintedSheet, EachLineOnceInOrder) {
  const std::vector<std::filesystem::path> examples = DesignFilesIn(VELTRANO_EXAMPLES_DIR);
  ASSERT_EQ(examples.size(), 5u);
  TempDir dir;
  QString folder = qEnvironmentVariable("VELTRANO_SNAPSHOT_DIR");
  if (folder.isEmpty()) folder = QString::fromStdString(dir.path().string());
  for (const std::filesystem::path& example : examples) {
    const RichText sheet = QuickDesignSheet(example);
    const QStringList expected = TextLines(sheet.PlainText().split(QLatin1Char('\n')));
    ASSERT_GT(expected.size(), 50) << example;
    const QStringList chartTexts = DrawingTexts(sheet);
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
      const std::string name =
          example.stem().string() + (paper == QPageSize::A4 ? "-a4" : "-letter");
      SCOPED_TRACE(name);
      const QString pdf = QDir(folder).filePath(QString::fromStdString(name + ".pdf"));
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(paper));
      SetReportMargins(printer);
      ASSERT_TRUE(PrintReport(sheet, ReportFont(), printer));

      const QStringList printed = TextLines(PdfTextLines(pdf));
      ASSERT_GE(printed.size(), expected.size());
      for (qsizetype i = 0; i < expected.size(); ++i)
        ASSERT_EQ(printed[i].toStdString(), expected[i].toStdString()) << "line " << i;
      for (qsizetype i = expected.size(); i < printed.size(); ++i)
        EXPECT_TRUE(MadeOf(printed[i], chartTexts)) << "after the sheet: " << printed[i].toStdString();
    }
  }
}

// The words of a PDF file with their heights in points, as pdftotext reads them back.
std::vector<std::pair<QString, double>> PdfWordHeights(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext did not read " << pdf.toStdString();
    return {};
  }
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"[-.0-9]+\" yMin=\"([-.0-9]+)\" xMax=\"[-.0-9]+\" yMax=\"([-.0-9]+)\">([^<]*)</word>"));
  std::vector<std::pair<QString, double>> words;
  const QString text = QString::fromUtf8(reader.readAllStandardOutput());
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    words.emplace_back(m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble());
  }
  return words;
}

// The chart of the curves is printed from its drawing: lines and text at the printer's
// resolution, no picture in the PDF, its labels at least 7 points on paper (the screen's chart
// printed as a picture had labels some 5 points high, blurred). A report opened from a file has
// the chart's picture alone, and prints it.
TEST(PrintedSheet, TheChartIsDrawnSharp) {
  const RichText sheet =
      QuickDesignSheet(std::filesystem::path(VELTRANO_EXAMPLES_DIR) / "yc-4p-370w-na.design");
  ASSERT_EQ(sheet.Images().size(), 1u);
  ASSERT_NE(sheet.pieces.back().drawing, nullptr);
  RichText opened = sheet;  // as a file gives it back
  opened.pieces.back().drawing = nullptr;
  TempDir dir;
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
    SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "Letter");
    for (const RichText* content : {&sheet, static_cast<const RichText*>(&opened)}) {
      const QString pdf = QString::fromStdString(
          (dir.path() / (content == &sheet ? "drawn.pdf" : "opened.pdf")).string());
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(paper));
      SetReportMargins(printer);
      ASSERT_TRUE(PrintReport(*content, ReportFont(), printer));
      QFile file(pdf);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll().count("/Subtype /Image"), content == &sheet ? 0 : 1);
      if (content != &sheet) continue;

      // A word's height is in proportion to its size: the sheet's text, at the size it is
      // printed at, measures the chart's labels.
      const PrintedSheet printed(*content, ReportFont(), printer);
      std::map<long, int> heights;  // of the sheet's words, in hundredths of a point
      double speedTitle = 0;
      for (const auto& [text, height] : PdfWordHeights(pdf)) {
        if (text == QStringLiteral("转速(r/min)")) speedTitle = height;
        else ++heights[std::lround(height * 100)];
      }
      ASSERT_GT(speedTitle, 0) << "the chart's speed axis title is no text of the PDF";
      const auto textHeight = std::max_element(heights.begin(), heights.end(), [](auto& a, auto& b) {
        return a.second < b.second;
      })->first / 100.0;
      const double labelPoints = printed.PointSize() * speedTitle / textHeight;
      EXPECT_GE(labelPoints, 7.0);
      EXPECT_LE(labelPoints, printed.PointSize());
    }
  }
}

// A picture wider than the printable area is scaled down to its width, a tall one to its
// height, keeping its proportions; a small one keeps its size.
TEST(PrintedSheet, PicturesAreScaledDownWholeToThePage) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  SetReportMargins(printer);
  struct Case {
    const char* name;
    QSize size;
  };
  const Case cases[] = {
      {"wide", QSize(3000, 300)}, {"tall", QSize(200, 4000)}, {"small", QSize(96, 48)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(c.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    RichText content;
    content.AppendText(QStringLiteral("图\n"));
    content.AppendImage(image);
    const PrintedSheet sheet(content, ReportFont(), printer);
    ASSERT_EQ(sheet.Rows().size(), 2u);
    const double height = sheet.Rows()[1].height;
    const double scale = printer.resolution() / 96.0;  // a picture's pixels are a screen's
    const double natural = c.size.height() * scale;
    const double fit = std::min(
        {1.0, sheet.Area().width() / (c.size.width() * scale), sheet.Area().height() / natural});
    EXPECT_NEAR(height, natural * fit, 0.02 * natural * fit + 40);
    EXPECT_LE(height, sheet.Area().height());
  }
}

}  // namespace
}  // namespace veltrano::test
