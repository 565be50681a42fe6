// The report document: the two joins of the calculation sheet, open, save, save as, print, and
// the report flags, over a real pane with scripted dialogs.
#include "app/report_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <deque>

#include "engine/forms/forms.h"
#include "model/context.h"
#include "model/gb18030.h"
#include "platform/report_file.h"
#include "png_claiming_size.h"
#include "scratch_design.h"
#include "temp_dir.h"

namespace veltrano::test {
namespace {

QImage Chart(int w = 30, int h = 20) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 0; x < w; ++x) image.setPixel(x, h - 1 - x * (h - 1) / (w - 1), qRgb(255, 0, 0));
  return image;
}

class ReportTest : public ::testing::Test, protected ScratchDesign {
 protected:
  void SetUp() override {
    ctx.today = [] { return CalendarDate{2024, 6, 11}; };
    ctx.state.MotorModel = "YY71";
    ReportDialogs dialogs;
    dialogs.openFile = [this](const QString& folder, const QString& filter) {
      shown.push_back("open " + folder.toStdString() + " " + filter.toStdString());
      return Next();
    };
    dialogs.saveFile = [this](const QString& path, const QString& filter) {
      shown.push_back("save " + path.toStdString() + " " + filter.toStdString());
      return Next();
    };
    dialogs.print = [this](QPrinter& printer) {
      shown.push_back("print");
      printMargins = printer.pageLayout().margins(QPageLayout::Point);
      printRange = printer.printRange();
      printFile = printer.outputFileName();
      if (pdf.isEmpty()) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    report = std::make_unique<ReportDocument>(ctx, pane, nullptr, dialogs);
  }

  QString Next() {
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
  }

  QString Path(const QString& name) const {
    return QDir(QString::fromStdString(dir.path().string())).filePath(name);
  }
  // A block file as the calculations write it: GB18030 with CR LF.
  void Block(const char* name, const std::string& utf8) {
    QFile f(Path(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(Utf8ToGb18030(utf8)));
  }
  QByteArray Bytes(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  RichText Content() const { return DocumentContent(*pane.document()); }
  // `name` in the folder the dialogs start in before any report was opened or saved.
  static std::string AtStart(const char* name) {
    return QDir(ReportStartFolder()).filePath(QString::fromUtf8(name)).toStdString();
  }

  struct Flags {
    bool changed, hasFile;
    bool operator==(const Flags&) const = default;
  };
  Flags flags() const { return {ctx.state.RTxtChanged, ctx.state.RTxtHasFile}; }
  void SetFlags(Flags f) {
    ctx.state.RTxtChanged = f.changed;
    ctx.state.RTxtHasFile = f.hasFile;
  }

  QTextEdit pane;
  std::unique_ptr<ReportDocument> report;
  std::deque<QString> answers;     // what the file dialogs return, in order ("" cancels)
  std::vector<std::string> shown;  // the dialogs shown
  QString pdf;                     // where the print dialog sends the pages ("" cancels)
  QMarginsF printMargins;
  QPrinter::PrintRange printRange = QPrinter::AllPages;
  QString printFile;  // the file printing to a file proposes
};

const std::string kFilter = "rtf文件(*.rtf);;文本文件(*.txt)";

// --- the joins ---

TEST_F(ReportTest, SheetJoinTakesTheBlocksOfTheMotorTypeAndTheCurvePicture) {
  struct Case {
    MotorType type;
    ReportJoin join;
    bool picture;  // temtu is there
    QString text;
    size_t pictures;
  };
  // data.tmp's last line has no line end: zhu.tmp's first line continues it.
  const QString all = QStringLiteral("输入 额定功率 180 主绕组 Nm= 120\n付绕组\n起动型\n");
  const QString withoutStart = QStringLiteral("输入 额定功率 180 主绕组 Nm= 120\n付绕组\n");
  const Case cases[] = {
      {MotorType::YY, ReportJoin::Sheet, true, withoutStart, 1},
      {MotorType::YL, ReportJoin::Sheet, false, withoutStart, 0},
      {MotorType::YC, ReportJoin::Sheet, true, all, 1},
      {MotorType::YU, ReportJoin::Sheet, false, all, 0},
      // After an optimisation: never the start-type block, never the picture.
      {MotorType::YC, ReportJoin::AfterOptimisation, true, withoutStart, 0},
      {MotorType::YY, ReportJoin::AfterOptimisation, true, withoutStart, 0},
  };
  EnsureDesignInput(ctx);  // its creation deletes the block files: before they are written
  Block("data.tmp", "输入 额定功率 180 ");
  Block("zhu.tmp", "主绕组 Nm= 120\r\n");
  Block("fu.tmp", "付绕组\r\n");
  Block("danxing.tmp", "起动型\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.join));
    QFile::remove(Path(QStringLiteral("temtu")));
    if (c.picture) {
      ASSERT_TRUE(Chart().save(Path(QStringLiteral("temtu")), "BMP"));
    }
    EnsureDesignInput(ctx).Select(c.type);
    pane.setPlainText(QStringLiteral("旧的报告"));
    SetFlags({false, true});

    report->Join(c.join);

    const RichText content = Content();
    EXPECT_EQ(content.PlainText(), c.text);
    EXPECT_EQ(report->PlainText(), c.text);
    ASSERT_EQ(content.Images().size(), c.pictures);
    if (c.pictures) {
      // The picture is the last thing in the pane.
      EXPECT_TRUE(content.pieces.back().IsImage());
      EXPECT_EQ(content.Images()[0].convertToFormat(QImage::Format_RGB32), Chart());
    }
    EXPECT_EQ(flags(), (Flags{true, false}));
  }
}

TEST_F(ReportTest, JoinWithMissingOrBrokenFiles) {
  struct Case {
    const char* name;
    std::vector<const char*> blocks;  // written with their own names as text
    QByteArray temtu;                 // empty: absent
    QString text;
    size_t pictures;
  };
  QByteArray bmp;
  {
    QFile tmp(Path(QStringLiteral("chart.bmp")));
    ASSERT_TRUE(Chart().save(tmp.fileName(), "BMP"));
    bmp = Bytes(tmp.fileName());
  }
  const Case cases[] = {
      {"nothing at all", {}, {}, QString(), 0},
      {"the input block alone, with the picture", {"data.tmp"}, bmp, QStringLiteral("data.tmp"), 1},
      {"a gap in the blocks", {"data.tmp", "fu.tmp"}, {}, QStringLiteral("data.tmpfu.tmp"), 0},
      {"a picture file that is no picture", {"zhu.tmp"}, "BM not really", QStringLiteral("zhu.tmp"), 0},
      {"a picture cut off in its header", {"zhu.tmp"}, bmp.left(20), QStringLiteral("zhu.tmp"), 0},
  };
  EnsureDesignInput(ctx).Select(MotorType::YC);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"data.tmp", "zhu.tmp", "fu.tmp", "danxing.tmp", "temtu"})
      QFile::remove(Path(QString::fromUtf8(name)));
    for (const char* name : c.blocks) Block(name, name);
    if (!c.temtu.isEmpty()) {
      QFile f(Path(QStringLiteral("temtu")));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.temtu);
    }
    report->Join(ReportJoin::Sheet);
    EXPECT_EQ(Content().PlainText(), c.text);
    EXPECT_EQ(Content().Images().size(), c.pictures);
  }
}

// A block still open for appending is ended by the join, with what it holds so far.
TEST_F(ReportTest, JoinClosesTheOpenBlockFiles) {
  EnsureDesignInput(ctx).Select(MotorType::YC);
  ctx.sheet.StartBlock(kDanxingChannel);
  ctx.sheet.Print(kDanxingChannel, {std::string("最大转矩")});
  report->Join(ReportJoin::Sheet);
  EXPECT_FALSE(ctx.sheet.IsOpen(kDanxingChannel));
  EXPECT_EQ(Content().PlainText(), QStringLiteral("最大转矩\n"));
  ctx.sheet.Print(kDanxingChannel, {std::string("丢失")});
  report->Join(ReportJoin::Sheet);
  EXPECT_EQ(Content().PlainText(), QStringLiteral("最大转矩\n"));
}

// The curve picture comes into the pane with the drawing it was saved from, so that the
// printer can draw the chart afresh; a file keeps the picture alone, and a picture whose drawing
// went with its file (a design step deleted temtu) comes alone.
TEST_F(ReportTest, TheCurvePictureComesWithItsDrawing) {
  EnsureDesignInput(ctx).Select(MotorType::YC);
  Block("data.tmp", "曲线\r\n");
  Picture chart;
  chart.SetScale(-50, 110, 155, -130);
  chart.Line(0, 0, 100, 100);
  chart.Text(43, -10, "转速(r/min)");
  ASSERT_TRUE(Chart().save(Path(QStringLiteral("temtu")), "BMP"));
  ctx.sheet.KeepCurveDrawing(chart);
  report->Join(ReportJoin::Sheet);
  ASSERT_EQ(Content().Images().size(), 1u);
  ASSERT_NE(Content().pieces.back().drawing, nullptr);
  EXPECT_EQ(*Content().pieces.back().drawing, chart);

  const QString file = Path(QStringLiteral("曲线.rtf"));
  answers = {file, file};
  host.messageAnswers = {MsgResult::Yes};
  ASSERT_EQ(report->SaveAs(), ReportDocument::SaveResult::Saved);
  report->Open();
  ASSERT_EQ(Content().Images().size(), 1u);
  EXPECT_EQ(Content().pieces.back().drawing, nullptr);

  ctx.sheet.Delete(kCurvePictureFile);
  EXPECT_EQ(ctx.sheet.CurveDrawing(), nullptr);
  ASSERT_TRUE(Chart(40).save(Path(QStringLiteral("temtu")), "BMP"));
  report->Join(ReportJoin::Sheet);
  ASSERT_EQ(Content().Images().size(), 1u);
  EXPECT_EQ(Content().pieces.back().drawing, nullptr);
}

// A join replaces the report whole: it leaves no step to undo (the user's edits before it
// included) and no picture of an earlier report in the document, so a session of many joins
// keeps one report.
TEST_F(ReportTest, JoinsKeepNoHistoryOfEarlierReports) {
  EnsureDesignInput(ctx);  // its creation deletes the block files: before they are written
  Block("data.tmp", "输入 额定功率 180 ");
  QStringList earlierPictures;
  for (int join = 1; join <= 20; ++join) {
    SCOPED_TRACE(join);
    ASSERT_TRUE(Chart(30 + join).save(Path(QStringLiteral("temtu")), "BMP"));
    QTextCursor typing(pane.document());
    typing.movePosition(QTextCursor::End);
    typing.insertText(QStringLiteral("用户的修改"));  // an edit the user could undo
    ASSERT_GT(pane.document()->availableUndoSteps(), 0);

    report->Join(ReportJoin::Sheet);

    EXPECT_EQ(pane.document()->availableUndoSteps(), 0);
    EXPECT_FALSE(pane.document()->isUndoAvailable());
    for (const QString& name : earlierPictures)
      EXPECT_TRUE(pane.document()->resource(QTextDocument::ImageResource, QUrl(name)).isNull()) << name.toStdString();
    ASSERT_EQ(Content().Images().size(), 1u);
    QTextCharFormat picture;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) picture = it.fragment().charFormat();
    earlierPictures << picture.toImageFormat().name();
  }
}

// --- save, save as, open ---

TEST_F(ReportTest, SaveAfterAJoinAsksForANameThenSavesSilently) {
  Block("data.tmp", "设计计算单\r\n");
  report->Join(ReportJoin::Sheet);
  const QString file = Path(QStringLiteral("YY71数据06-11-2024"));
  answers = {file};
  host.messageAnswers = {MsgResult::Yes};  // create the new file

  EXPECT_EQ(report->Save(), ReportDocument::SaveResult::Saved);

  EXPECT_EQ(shown, std::vector<std::string>{"save " + AtStart("YY71数据06-11-2024") + " " + kFilter});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, file.toStdString() + "\n该文件不存在。\n要创建该文件吗?");
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
  // No extension: RTF, under exactly that name.
  EXPECT_TRUE(IsRtf(Bytes(file)));
  EXPECT_EQ(report->FileName(), file);
  EXPECT_EQ(flags(), (Flags{false, true}));

  // An edit marks the report; Save writes to the same file without a dialog or a question.
  pane.moveCursor(QTextCursor::End);
  pane.insertPlainText(QStringLiteral("补充"));
  EXPECT_EQ(flags(), (Flags{true, true}));
  shown.clear();
  host.messages.clear();
  EXPECT_EQ(report->Save(), ReportDocument::SaveResult::Saved);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ReadRtf(Bytes(file)).PlainText(), QStringLiteral("设计计算单\n补充"));
  EXPECT_EQ(flags(), (Flags{false, true}));
}

TEST_F(ReportTest, SaveAsWritesTheFormTheNameAsksFor) {
  pane.setPlainText(QStringLiteral(" 额定功率     180\n"));
  QTextCursor cursor(pane.document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertImage(Chart());
  struct Case {
    const char* name;
    bool rtf;
  };
  const Case cases[] = {{"a.txt", false}, {"a.TXT", true}, {"a.rtf", true}, {"atxt", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = Path(QString::fromUtf8(c.name));
    answers = {file};
    ASSERT_EQ(report->SaveAs(), ReportDocument::SaveResult::Saved);
    const QByteArray bytes = Bytes(file);
    EXPECT_EQ(IsRtf(bytes), c.rtf);
    if (c.rtf) {
      EXPECT_TRUE(ReadRtf(bytes) == Content());
    } else {
      EXPECT_EQ(bytes, "\xEF\xBB\xBF" + QStringLiteral(" 额定功率     180\r\n").toUtf8());
    }
  }
}

TEST_F(ReportTest, NothingChangesWhenADialogIsCancelledOrThePaneIsEmpty) {
  struct Case {
    const char* name;
    QString pane;
    Flags flags;
    std::function<void(ReportDocument&)> run;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"save as, empty pane", QString(), {true, false}, [](ReportDocument& r) { r.SaveAs(); }, {}},
      {"save without a file, empty pane", QString(), {true, false},
       [](ReportDocument& r) { r.Save(); }, {}},
      {"save as, cancelled", QStringLiteral("报告"), {true, true},
       [](ReportDocument& r) { r.SaveAs(); }, {"save " + AtStart("YY71数据06-11-2024") + " " + kFilter}},
      {"save without a file, cancelled", QStringLiteral("报告"), {true, false},
       [](ReportDocument& r) { r.Save(); }, {"save " + AtStart("YY71数据06-11-2024") + " " + kFilter}},
      {"open, cancelled", QStringLiteral("报告"), {true, true},
       [](ReportDocument& r) { r.Open(); }, {"open " + ReportStartFolder().toStdString() + " " + kFilter}},
      {"print, empty pane", QString(), {true, true}, [](ReportDocument& r) { r.Print(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pane.setPlainText(c.pane);
    SetFlags(c.flags);
    shown.clear();
    answers.clear();
    c.run(*report);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(pane.toPlainText(), c.pane);
    EXPECT_EQ(flags(), c.flags);
    EXPECT_EQ(report->FileName(), QString());
    EXPECT_TRUE(host.messages.empty());
  }
}

// No to "create it?" goes back to the dialog with the name just chosen.
TEST_F(ReportTest, SaveAsAsksBeforeMakingANewFileOnly) {
  pane.setPlainText(QStringLiteral("报告"));
  const QString fresh = Path(QStringLiteral("新.rtf"));
  const QString existing = Path(QStringLiteral("旧.rtf"));
  QFile(existing).open(QIODevice::WriteOnly);
  answers = {fresh, existing};
  host.messageAnswers = {MsgResult::No};

  EXPECT_EQ(report->SaveAs(), ReportDocument::SaveResult::Saved);

  EXPECT_EQ(shown, (std::vector<std::string>{"save " + AtStart("YY71数据06-11-2024") + " " + kFilter,
                                             "save " + fresh.toStdString() + " " + kFilter}));
  EXPECT_EQ(host.messages.size(), 1u);  // asked about the new file, not about the existing one
  EXPECT_FALSE(QFile::exists(fresh));
  EXPECT_EQ(ReadRtf(Bytes(existing)).PlainText(), QStringLiteral("报告"));
  EXPECT_EQ(report->FileName(), existing);
}

// A failed write says so and leaves the flags and the report's file as they were, so that the
// shutdown still offers to save.
TEST_F(ReportTest, AFailedSaveChangesNothingAndSaysWhy) {
  pane.setPlainText(QStringLiteral("报告"));
  const QString good = Path(QStringLiteral("good.rtf"));
  answers = {good};
  ASSERT_EQ(report->SaveAs(), ReportDocument::SaveResult::Saved);
  pane.insertPlainText(QStringLiteral("改"));
  const QString bad = Path(QStringLiteral("no such folder/bad.rtf"));

  struct Case {
    const char* name;
    std::function<ReportDocument::SaveResult(ReportDocument&)> run;
    QString path;
  };
  const Case cases[] = {
      {"save as to a folder that is not there",
       [](ReportDocument& r) { return r.SaveAs(); }, bad},
      {"save to a file whose folder went away",
       [&](ReportDocument& r) {
         QFile::remove(good);
         QDir().mkpath(good);  // a folder where the file was: it cannot be written
         return r.Save();
       },
       good},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    answers = {bad};
    host.messageAnswers = {MsgResult::Yes};
    EXPECT_EQ(c.run(*report), ReportDocument::SaveResult::Failed);
    EXPECT_EQ(flags(), (Flags{true, true}));
    EXPECT_EQ(report->FileName(), good);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().title, kProgramTitle);
    EXPECT_NE(host.messages.back().text.find("报告没有保存到 " + c.path.toStdString()),
              std::string::npos)
        << host.messages.back().text;
  }
}

TEST_F(ReportTest, OpenReplacesThePaneWithoutAskingAndRefusesWhatIsNoReport) {
  RichText saved;
  saved.AppendText(QStringLiteral("设计计算单\n  主绕组\n"));
  saved.AppendImage(Chart());
  const QString rtf = Path(QStringLiteral("r.rtf"));
  {
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteRtf(saved));
  }
  const QString text = Path(QStringLiteral("r.txt"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("d6f7c8c6d7e9") + "\r\n");
  }
  const QString binary = Path(QStringLiteral("b.rtf"));
  {
    QFile f(binary);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\0\1\2\3", 4));
  }

  // Unsaved edits are replaced without a question.
  pane.setPlainText(QStringLiteral("未保存的修改"));
  SetFlags({true, false});
  answers = {rtf};
  report->Open();
  EXPECT_TRUE(Content() == saved);
  EXPECT_EQ(flags(), (Flags{false, true}));
  EXPECT_EQ(report->FileName(), rtf);
  EXPECT_TRUE(host.messages.empty());

  answers = {text};
  report->Open();
  EXPECT_EQ(pane.toPlainText(), QStringLiteral("主绕组\n"));
  EXPECT_EQ(report->FileName(), text);

  // A file that is no report: a message, and the pane, the file and the flags stay.
  pane.insertPlainText(QStringLiteral("改"));
  const QString before = pane.toPlainText();
  answers = {binary};
  report->Open();
  EXPECT_EQ(pane.toPlainText(), before);
  EXPECT_EQ(flags(), (Flags{true, true}));
  EXPECT_EQ(report->FileName(), text);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find(binary.toStdString()), std::string::npos);

  // What was opened is not a step to undo.
  answers = {rtf};
  report->Open();
  pane.undo();
  EXPECT_TRUE(Content() == saved);
}

// A file with nothing to show: refused with its reason, and the pane keeps what it showed, its
// edits, file and flags; a file of one character opens.
class EmptyReportFile : public ReportTest {};

TEST_F(EmptyReportFile, IsRefusedAndThePaneKeepsWhatItShowed) {
  const std::pair<const char*, QByteArray> empty[] = {
      {"empty.txt", QByteArray()},
      {"bom.txt", QByteArray("\xEF\xBB\xBF")},
      {"alone.rtf", QByteArray("{\\rtf")},
      {"hidden.rtf", QByteArray("{\\rtf1{\\fonttbl{\\f0 SimSun;}}{\\*\\generator Writer;}{\\info{\\title 计算单}}\\f0}")},
  };
  auto put = [this](const char* name, const QByteArray& bytes) {
    const QString path = Path(QString::fromUtf8(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  };
  RichText shown;
  shown.AppendText(QStringLiteral("设计计算单\n  主绕组\n"));
  shown.AppendImage(Chart());
  const QString opened = put("sheet.rtf", WriteRtf(shown));
  answers = {opened};
  report->Open();
  pane.moveCursor(QTextCursor::End);
  pane.insertPlainText(QStringLiteral("改"));  // an edit not saved
  const RichText before = Content();
  for (const auto& [name, bytes] : empty) {
    SCOPED_TRACE(name);
    host.messages.clear();
    const QString path = put(name, bytes);
    answers = {path};
    report->Open();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find(QDir::toNativeSeparators(path).toStdString()), std::string::npos);
    EXPECT_NE(host.messages[0].text.find(kNoReportContent), std::string::npos) << host.messages[0].text;
    EXPECT_TRUE(Content() == before);
    EXPECT_EQ(flags(), (Flags{true, true}));
    EXPECT_EQ(report->FileName(), opened);
  }
  host.messages.clear();
  answers = {put("one.txt", QByteArray("x"))};
  report->Open();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(pane.toPlainText(), QStringLiteral("x"));
  EXPECT_EQ(flags(), (Flags{false, true}));
}

// --- printing ---

// Pages in a PDF that Qt wrote.
int PdfPages(const QByteArray& pdf) {
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                          pdf.count("/Type /Page/"));
}

TEST_F(ReportTest, PrintsTheSheetOrTheSelectionInsideTheMargins) {
  QString sheet;
  for (int i = 1; i <= 150; ++i)
    sheet += QStringLiteral(" 第 %1 行    额定功率     180           额定电压     220\n").arg(i);
  pane.setPlainText(sheet);
  QTextCursor end(pane.document());
  end.movePosition(QTextCursor::End);
  end.insertImage(Chart(400, 300));

  pdf = Path(QStringLiteral("all.pdf"));
  report->Print();
  EXPECT_EQ(shown, std::vector<std::string>{"print"});
  // 1500 twips are 75 points; a quarter inch 18.
  EXPECT_EQ(printMargins, QMarginsF(75, 75, 18, 18));
  EXPECT_EQ(printRange, QPrinter::AllPages);
  const QByteArray all = Bytes(pdf);
  ASSERT_TRUE(all.startsWith("%PDF"));
  const int pages = PdfPages(all);
  EXPECT_GE(pages, 3);
  EXPECT_EQ(all.count("/Subtype /Image"), 1);

  // A selection of two lines prints on one page, without the picture.
  QTextCursor two(pane.document());
  two.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 10);
  two.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
  pane.setTextCursor(two);
  pdf = Path(QStringLiteral("selection.pdf"));
  report->Print();
  EXPECT_EQ(printRange, QPrinter::Selection);
  const QByteArray selection = Bytes(pdf);
  EXPECT_EQ(PdfPages(selection), 1);
  EXPECT_EQ(selection.count("/Subtype /Image"), 0);
  EXPECT_LT(selection.size(), all.size());

  // A cancelled print dialog prints nothing.
  pdf.clear();
  shown.clear();
  report->Print();
  EXPECT_EQ(shown, std::vector<std::string>{"print"});
  EXPECT_TRUE(host.messages.empty());
}

// The fixture of the dialogs' tests.
class ReportDialogs : public ReportTest {};

// The open and save dialogs start in the folder of the last report opened or saved in this run
// of the program, else in the documents folder (never the program's hidden working folder), a
// folder removed since passed over; printing to a file proposes a PDF there, named after the
// report on screen: its file once it was opened or saved, the motor model and the date after a
// join (not the name of a report saved before it).
TEST_F(ReportDialogs, StartWhereReportsAreKept) {
  const QDir start(ReportStartFolder());
  const QDir kept(Path(QStringLiteral("报告")));
  const QDir other(Path(QStringLiteral("旧的报告")));
  ASSERT_TRUE(kept.mkpath(QStringLiteral(".")) && other.mkpath(QStringLiteral(".")));
  const auto save = [](const QDir& folder, const char* name) {
    return "save " + folder.filePath(QString::fromUtf8(name)).toStdString() + " " + kFilter;
  };
  const auto open = [](const QDir& folder) { return "open " + folder.path().toStdString() + " " + kFilter; };
  const auto cancelledDialogs = [this] {
    shown.clear();
    answers.clear();
    report->SaveAs();
    report->Open();
    return shown;
  };
  EnsureDesignInput(ctx);  // its creation deletes the block files: before they are written
  Block("data.tmp", "设计计算单\r\n");
  report->Join(ReportJoin::Sheet);

  // before any report was opened or saved: the documents folder
  report->Print();
  EXPECT_EQ(printFile, start.filePath(QStringLiteral("YY71数据06-11-2024.pdf")));
  EXPECT_EQ(cancelledDialogs(), (std::vector<std::string>{save(start, "YY71数据06-11-2024"), open(start)}));

  // saved among the reports: the dialogs start there, printing proposes the file's name there
  answers = {kept.filePath(QStringLiteral("opt-rec5.rtf"))};
  host.messageAnswers = {MsgResult::Yes};  // create the new file
  ASSERT_EQ(report->SaveAs(), ReportDocument::SaveResult::Saved);
  report->Print();
  EXPECT_EQ(printFile, kept.filePath(QStringLiteral("opt-rec5.pdf")));
  EXPECT_EQ(cancelledDialogs(), (std::vector<std::string>{save(kept, "YY71数据06-11-2024"), open(kept)}));

  // another motor's sheet joined: its model and the date, in the same folder
  ctx.state.MotorModel = "YC8024";
  report->Join(ReportJoin::Sheet);
  report->Print();
  EXPECT_EQ(printFile, kept.filePath(QStringLiteral("YC8024数据06-11-2024.pdf")));

  // a report opened from another folder: that folder, the report's name
  const QString earlier = other.filePath(QStringLiteral("YY7112数据01-02-2023.rtf"));
  {
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    RichText text;
    text.AppendText(QStringLiteral("设计计算单\n"));
    f.write(WriteRtf(text));
  }
  answers = {earlier};
  report->Open();
  ASSERT_EQ(report->FileName(), earlier);
  report->Print();
  EXPECT_EQ(printFile, other.filePath(QStringLiteral("YY7112数据01-02-2023.pdf")));
  EXPECT_EQ(cancelledDialogs(), (std::vector<std::string>{save(other, "YC8024数据06-11-2024"), open(other)}));

  // a save that failed moves nothing
  answers = {Path(QStringLiteral("没有的文件夹/报告.rtf"))};
  host.messageAnswers = {MsgResult::Yes};
  ASSERT_EQ(report->SaveAs(), ReportDocument::SaveResult::Failed);
  EXPECT_EQ(cancelledDialogs(), (std::vector<std::string>{save(other, "YC8024数据06-11-2024"), open(other)}));

  // the folder removed since: the documents folder again
  ASSERT_TRUE(QDir(other).removeRecursively());
  EXPECT_EQ(cancelledDialogs(), (std::vector<std::string>{save(start, "YC8024数据06-11-2024"), open(start)}));
}

// A motor model that holds a slash names a file, not a folder: the proposed names stay in the
// folder the dialogs start in.
TEST_F(ReportTest, AMotorModelWithASlashProposesAFileNotAPath) {
  ctx.state.MotorModel = "../YY/71";
  pane.setPlainText(QStringLiteral("报告"));
  report->Print();
  EXPECT_EQ(printFile, QDir(ReportStartFolder()).filePath(QStringLiteral(".._YY_71数据06-11-2024.pdf")));
  report->SaveAs();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "save " + AtStart(".._YY_71数据06-11-2024") + " " + kFilter);
}

// A report whose pictures are too many or too large to decode: they show as empty frames, the
// user is told once, and a save writes them back as they came.
TEST_F(ReportTest, OpenTellsOnceOfPicturesKeptUndecodedAndSavesThemBack) {
  RichText many;
  many.AppendText(QStringLiteral("曲线\n"));
  const RichText::KeptPicture huge{PngClaimingSize(QSize(9000, 9000)), "png", QSize(9000, 9000)};
  for (int i = 0; i < 3; ++i) many.AppendKeptPicture(huge);
  const QString file = Path(QStringLiteral("many.rtf"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteRtf(many));
  }
  answers = {file};
  report->Open();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("有 3 张图片没有显示"), std::string::npos)
      << host.messages[0].text;
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  EXPECT_TRUE(Content() == many);
  EXPECT_EQ(flags(), (Flags{false, true}));

  const QString copy = Path(QStringLiteral("copy.rtf"));
  answers = {copy};
  host.messageAnswers = {MsgResult::Yes};
  ASSERT_EQ(report->SaveAs(), ReportDocument::SaveResult::Saved);
  EXPECT_TRUE(ReadRtf(Bytes(copy)) == many);
}

// What the pane holds, as text and pictures, and back: selections cut at the right places.
TEST(DocumentContent, RangesKeepLineEndsAndPictures) {
  QTextDocument doc;
  RichText content;
  content.AppendText(QStringLiteral("ab\ncd\n"));
  content.AppendImage(Chart());
  content.AppendText(QStringLiteral("ef"));
  SetDocumentContent(doc, content);
  EXPECT_TRUE(DocumentContent(doc) == content);

  struct Case {
    int from, to;
    QString text;
    size_t pictures;
  };
  // Positions: a0 b1 \n2 c3 d4 \n5 picture6 e7 f8
  const Case cases[] = {{1, 4, QStringLiteral("b\nc"), 0}, {2, 3, QStringLiteral("\n"), 0},
                        {4, 8, QStringLiteral("d\ne"), 1}, {6, 7, QString(), 1},
                        {0, 2, QStringLiteral("ab"), 0},   {7, -1, QStringLiteral("ef"), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + c.to);
    const RichText part = DocumentContent(doc, c.from, c.to);
    EXPECT_EQ(part.PlainText(), c.text);
    EXPECT_EQ(part.Images().size(), c.pictures);
  }
}

// The file dialogs start in the documents folder, or in the home folder of an account that has
// none yet: never in the program's hidden working folder, where a newcomer would not find the
// report again.
TEST(ReportStartFolder, DocumentsFolderElseHome) {
  TempDir home;
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QByteArray::fromStdString(home.path().string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home.path() / ".config").string()));
  const QString homePath = QString::fromStdString(home.path().string());
  EXPECT_EQ(ReportStartFolder(), homePath);
  ASSERT_TRUE(QDir(homePath).mkdir(QStringLiteral("Documents")));
  EXPECT_EQ(ReportStartFolder(), homePath + QStringLiteral("/Documents"));
  qputenv("HOME", oldHome);
  if (oldConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace
}  // namespace veltrano::test
