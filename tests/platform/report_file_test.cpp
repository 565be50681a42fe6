// Report files: the form chosen by the name, writing through a save file, and reading back
// what is a report and refusing what is not.
#include "platform/report_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "temp_dir.h"

namespace veltrano {
namespace {

// Each test gets its own TempDir, so the file listing in one test never shows files written by
// another.
class ReportFileTest : public ::testing::Test {
 protected:
  // An empty name gives the folder itself, which is how the test that writes reports lists the
  // folder's files.
  QString Path(const QString& name) const {
    return QDir(QString::fromStdString(dir.path().string())).filePath(name);
  }
  // A file that cannot be opened reads as an empty array, the same as a file that is really empty.
  QByteArray Bytes(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A failed ASSERT here only returns from Put; the test goes on without the file.
  void Put(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  test::TempDir dir;
};

TEST_F(ReportFileTest, NameDecidesTheForm) {
  struct Case {
    const char* name;
    ReportFormat format;
  };
  // Only the last three characters count, exactly and in lower case.
  const Case cases[] = {
      {"sheet.txt", ReportFormat::PlainText}, {"sheettxt", ReportFormat::PlainText},
      {"sheet.TXT", ReportFormat::Rtf},       {"sheet.Txt", ReportFormat::Rtf},
      {"sheet.rtf", ReportFormat::Rtf},       {"sheet.txt.rtf", ReportFormat::Rtf},
      {"sheet.txt ", ReportFormat::Rtf},      {"YY71数据06-11-2024", ReportFormat::Rtf},
  };
  // Names are decoded from UTF-8, so the Chinese name is checked by its characters. It ends in
  // "024", and every name that does not end in lower-case "txt" gets Rtf.
  for (const Case& c : cases)
    EXPECT_EQ(ReportFormatOf(QString::fromUtf8(c.name)), c.format) << c.name;
}

TEST_F(ReportFileTest, WritesUnderTheNameAsGivenAndReadsItBack) {
  // One sheet of text and a picture serves every case, so only the plain-text form loses something
  // on the way back.
  RichText sheet;
  sheet.AppendText(QStringLiteral(" 额定功率     180\n 主绕组\n"));
  QImage chart(8, 8, QImage::Format_RGB32);
  chart.fill(Qt::green);
  sheet.AppendImage(chart);

  struct Case {
    const char* name;
    bool rtf;
  };
  // "a.TXT" is written as RTF because the suffix check is case-sensitive, and "报告txt" is written
  // as plain text even though it has no dot.
  const Case cases[] = {{"a.rtf", true}, {"YY71数据06-11-2024", true}, {"a.TXT", true},
                        {"a.txt", false}, {"报告txt", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    // WriteReportFile returns its error text, so an empty string means the write succeeded.
    EXPECT_EQ(WriteReportFile(Path(name), sheet), QString());
    // Nothing added to the name.
    EXPECT_EQ(QDir(Path(QString())).entryList(QDir::Files), QStringList{name});
    const QByteArray bytes = Bytes(name);
    EXPECT_EQ(IsRtf(bytes), c.rtf);
    const ReportFileRead back = ReadReportFile(Path(name));
    ASSERT_TRUE(back.text) << back.error.toStdString();
    EXPECT_EQ(back.text->PlainText(), sheet.PlainText());
    if (c.rtf) {
      // The comparison covers the picture as well as the text, which only the RTF form keeps.
      EXPECT_TRUE(*back.text == sheet);
    } else {
      // Plain text: UTF-8 with a byte-order mark and CR LF, the picture left out.
      EXPECT_EQ(bytes, "\xEF\xBB\xBF" + QStringLiteral(" 额定功率     180\r\n 主绕组\r\n").toUtf8());
      EXPECT_TRUE(back.text->Images().empty());
    }
    // Each case deletes its file, so the next case's listing holds only its own name.
    QFile::remove(Path(name));
  }
}

TEST_F(ReportFileTest, FailedWriteSaysWhyAndKeepsTheOldFile) {
  RichText text;
  text.AppendText(QStringLiteral("新"));
  // The parent folder does not exist, so the write must fail and give a reason.
  EXPECT_NE(WriteReportFile(Path(QStringLiteral("no such folder/a.rtf")), text), QString());
  // A folder where the file should be: the old content (a folder) stays.
  QDir().mkpath(Path(QStringLiteral("taken.rtf")));
  EXPECT_NE(WriteReportFile(Path(QStringLiteral("taken.rtf")), text), QString());
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("taken.rtf"))).isDir());
}

TEST_F(ReportFileTest, RefusesWhatIsNoReport) {
  // The explicit length keeps the zero bytes that a C string would stop at. Binary bytes under an
  // .rtf name are still refused.
  Put(QStringLiteral("binary.rtf"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  Put(QStringLiteral("empty.txt"), QByteArray());
  {
    QFile big(Path(QStringLiteral("big.txt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The file is one byte over the limit, so it is refused by its size alone.
    ASSERT_TRUE(big.resize(kMaxReportFileBytes + 1));  // sparse: takes no room on the disk
  }
  struct Case {
    const char* name;
    bool reads;
  };
  // "." is the folder itself, and "absent.rtf" was never written. A refusal does not depend on the
  // name's form.
  const Case cases[] = {{"binary.rtf", false}, {"big.txt", false}, {"absent.rtf", false},
                        {".", false},          {"empty.txt", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportFileRead r = ReadReportFile(Path(QString::fromUtf8(c.name)));
    EXPECT_EQ(r.text.has_value(), c.reads);
    // The error is empty exactly when text was read, so a refusal always gives a reason.
    EXPECT_EQ(r.error.isEmpty(), c.reads) << r.error.toStdString();
  }
}

// A file with nothing to show is no report: refused with its reason, whatever its form; one
// character of text, or a picture alone, is a report.
TEST(EmptyReportFile, NothingToShowIsRefusedOneCharacterOpens) {
  // This is a plain TEST, so it makes its own folder instead of using the fixture's.
  test::TempDir dir;
  QImage dot(2, 2, QImage::Format_RGB32);
  dot.fill(Qt::red);
  RichText pictureOnly;
  pictureOnly.AppendImage(dot);
  struct Case {
    const char* name;
    QByteArray bytes;
    bool opens;
    QString text;  // what it shows when it opens
  };
  // A byte-order mark alone, a bare RTF header, or RTF that holds only tables and info groups
  // leaves nothing to show. "picture.rtf" has no text, but its picture makes it open.
  const Case cases[] = {
      {"empty.txt", QByteArray(), false, {}},
      {"empty.rtf", QByteArray(), false, {}},
      {"bom-utf8.txt", QByteArray("\xEF\xBB\xBF"), false, {}},
      {"bom-utf16.txt", QByteArray("\xFF\xFE"), false, {}},
      {"bom-gb18030.txt", QByteArray("\x84\x31\x95\x33"), false, {}},
      {"rtf-alone.rtf", QByteArray("{\\rtf"), false, {}},
      {"rtf-empty.rtf", QByteArray("{\\rtf1}"), false, {}},
      {"rtf-hidden.rtf",
       QByteArray("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fmodern SimSun;}}"
                  "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator Writer 1.0;}"
                  "{\\info{\\title 设计计算单}{\\author 设计者}}{\\stylesheet{\\s0 Normal;}}\\f0\\fs24}"),
       false, {}},
      {"one.txt", QByteArray("\xEF\xBB\xBF") + QStringLiteral("主").toUtf8(), true, QStringLiteral("主")},
      {"one-gb.txt", QByteArray("\xD6\xF7"), true, QStringLiteral("主")},
      {"one.rtf", QByteArray("{\\rtf1{\\fonttbl{\\f0 SimSun;}}\\f0 x}"), true, QStringLiteral("x")},
      {"picture.rtf", WriteRtf(pictureOnly), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QDir(QString::fromStdString(dir.path().string())).filePath(QString::fromUtf8(c.name));
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.bytes);
    }
    const ReportFileRead r = ReadReportFile(path);
    if (!c.opens) {
      EXPECT_FALSE(r.text.has_value());
      // Every refusal here carries the same fixed kNoReportContent message, decoded from UTF-8.
      EXPECT_EQ(r.error, QString::fromUtf8(kNoReportContent));
    } else {
      ASSERT_TRUE(r.text.has_value()) << r.error.toStdString();
      // For "picture.rtf" the expected text is empty, because the picture adds nothing to the
      // plain text.
      EXPECT_EQ(r.text->PlainText(), c.text);
    }
  }
}

}  // namespace
}  // namespace veltrano
