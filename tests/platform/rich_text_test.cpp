// The RTF writer and reader of the report, and the plain-text form of report files.
#include "platform/rich_text.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <random>

#include "png_claiming_size.h"

namespace veltrano {
namespace {

// A small picture with a few colours, as the curve chart or a panel picture would be.
QImage Chart(int w = 40, int h = 24) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::red);
  p.drawLine(0, h - 1, w - 1, 0);
  p.setPen(Qt::blue);
  p.drawRect(2, 2, w / 3, h / 3);
  return image;
}

RichText Text(const QString& text) {
  RichText r;
  r.AppendText(text);
  return r;
}

// A sheet's lines: Chinese text, print zones padded with blanks, a line that starts with blanks.
const QString kSheet = QStringLiteral(
    "            单相电容运转异步电动机设计计算单\n"
    " 额定功率     180           额定电压     220           频率         50\n"
    "   定子槽数 S1= 24           转子槽数 S2= 30\n"
    "\n");

TEST(RtfRoundTrip, TextAndPicturesComeBackAsTheyWere) {
  struct Case {
    const char* name;
    RichText doc;
  };
  RichText sheetWithChart = Text(kSheet);
  sheetWithChart.AppendImage(Chart());
  RichText pictureBetween = Text(QStringLiteral("上\n"));
  pictureBetween.AppendImage(Chart(3, 2));
  pictureBetween.AppendText(QStringLiteral("\n下"));
  pictureBetween.AppendImage(Chart(17, 9));
  RichText twoPictures;
  twoPictures.AppendImage(Chart(5, 5));
  twoPictures.AppendImage(Chart(6, 4));

  const Case cases[] = {
      {"sheet", Text(kSheet)},
      {"sheet with the curve picture at its end", sheetWithChart},
      {"pictures between text", pictureBetween},
      {"pictures only", twoPictures},
      {"empty", RichText{}},
      {"RTF's own characters", Text(QStringLiteral("C:\\tmp\\{a}\\par {\\b x}\\'c9 \\u1234?"))},
      {"runs of blanks everywhere", Text(QStringLiteral("   \n  a    b  \n \n    "))},
      {"tabs", Text(QStringLiteral("a\tb\t\tc\n\t"))},
      {"blank lines at the end", Text(QStringLiteral("x\n\n\n"))},
      {"outside the basic plane and above 0x7fff", Text(QStringLiteral("𝜂 😀 \uFFFD \u8000 ä µ Ω"))},
      {"digits and letters after an escape", Text(QStringLiteral("设1 计a 算? 单-2"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray rtf = WriteRtf(c.doc);
    const RichText back = ReadRtf(rtf);
    EXPECT_EQ(back.PlainText(), c.doc.PlainText());
    EXPECT_EQ(back.Images().size(), c.doc.Images().size());
    EXPECT_TRUE(back == c.doc);
  }
}

TEST(RtfWriter, WritesSevenBitCodePage936WithAFixedPitchCjkFont) {
  RichText doc = Text(QStringLiteral("设计 {x}\n"));
  QImage chart = Chart();
  chart.setDotsPerMeterX(3780);  // 96 per inch: 15 twips a pixel
  chart.setDotsPerMeterY(3780);
  doc.AppendImage(chart);
  const QByteArray rtf = WriteRtf(doc);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936"));
  EXPECT_TRUE(rtf.trimmed().endsWith('}'));
  for (const char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
  EXPECT_TRUE(rtf.contains("\\fprq1\\fcharset134 SimSun;"));

  // The family the pane shows the text in comes first, SimSun as the alternative.
  struct Font {
    QString family;
    QByteArray entry;
  };
  const Font fonts[] = {
      {QStringLiteral("WenQuanYi Zen Hei Mono"),
       "\\fcharset134 WenQuanYi Zen Hei Mono{\\*\\falt SimSun};}"},
      {QStringLiteral("宋体"), "\\fcharset134 \\'cb\\'ce\\'cc\\'e5{\\*\\falt SimSun};}"},
      {QStringLiteral("Odd;{name}"), "\\fcharset134 Oddname{\\*\\falt SimSun};}"},
      {QStringLiteral("SimSun"), "\\fcharset134 SimSun;}"},
  };
  for (const Font& f : fonts) {
    const QByteArray withFont = WriteRtf(doc, f.family);
    EXPECT_TRUE(withFont.contains(f.entry)) << withFont.left(200).toStdString();
    EXPECT_TRUE(ReadRtf(withFont) == doc) << f.entry.toStdString();
  }
  // 设 is U+8BBE: above 0x7fff, so written as a negative 16-bit number.
  EXPECT_TRUE(rtf.contains("\\u-29762?\\u-29791? \\{x\\}\\par"));
  EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw40\\pich24\\picwgoal600\\pichgoal360"));
  // A picture made for a screen of twice the density is half as large on paper; a resolution
  // no screen has counts as 96 per inch.
  chart.setDotsPerMeterX(7559);
  chart.setDotsPerMeterY(0);
  RichText sharp;
  sharp.AppendImage(chart);
  EXPECT_TRUE(WriteRtf(sharp).contains("\\picw40\\pich24\\picwgoal300\\pichgoal360"));
}

TEST(RtfReader, ReadsWhatWordProcessorsWrite) {
  struct Case {
    const char* name;
    const char* rtf;
    QString text;
    int pictures = 0;
  };
  const Case cases[] = {
      {"GBK bytes in code page 936",
       "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil"
       "\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n{\\*\\generator Msftedit 5.41.21.2510;}"
       "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs24\\'c9\\'e8\\'bc\\'c6\\'bc\\'c6\\'cb\\'e3\\'b5"
       "\\'a5\\par\r\n \\'b6\\'ee\\'b6\\'a8\\'b9\\'a6\\'c2\\'ca   180\\par\r\n}\r\n",
       QStringLiteral("设计计算单\n 额定功率   180\n")},
      {"GBK bytes by the font's character set in a Western document",
       "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\froman Times;}{\\f1\\fnil\\fcharset134 SimSun;}}"
       "\\f0 caf\\'e9 \\f1\\'d6\\'f7\\'c8\\'c6\\'d7\\'e9\\f0 .}",
       QStringLiteral("café 主绕组.")},
      {"old font table without inner groups",
       "{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Arial;\\f1\\fnil\\fcharset134 SimSun;}\\f1\\'d6\\'f7}",
       QStringLiteral("主")},
      {"raw GBK bytes", "{\\rtf1\\ansi\\ansicpg936 \xd6\xf7\xc8\xc6\xd7\xe9}", QStringLiteral("主绕组")},
      {"Unicode with one fallback byte each (uc1)",
       "{\\rtf1\\ansi\\uc1\\u35774\\'3f\\u35745?x}", QStringLiteral("设计x")},
      {"Unicode with two GBK fallback bytes (uc2)",
       "{\\rtf1\\ansi\\ansicpg936\\uc2\\u35774\\'c9\\'e8\\u35745\\'bc\\'c6 x}",
       QStringLiteral("设计 x")},
      {"no fallback (uc0), negative numbers",
       "{\\rtf1\\ansi\\uc0\\u-29762\\u35745  x}", QStringLiteral("设计 x")},
      {"uc is kept per group",
       "{\\rtf1\\ansi\\uc1{\\uc2\\u35774\\'c9\\'e8}\\u35745?}", QStringLiteral("设计")},
      {"line, tab and special characters",
       "{\\rtf1 a\\line b\\tab c\\~d\\emdash e\\-f\\_g\\ldblquote h\\rdblquote\\\r\ni}",
       QStringLiteral("a\nb\tc\u00A0d\u2014ef\u2011g\u201Ch\u201D\ni")},
      {"groups it does not know are skipped",
       "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
       "{\\info{\\title 标题}{\\author x}}{\\*\\unknowndest hidden {nested} text}"
       "{\\header head}{\\*\\bkmkstart b}shown{\\footnote note}}",
       QStringLiteral("shown")},
      {"a field shows its result",
       "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt here}}.}",
       QStringLiteral("see here.")},
      {"text after the document's group is not read", "{\\rtf1 in}out", QStringLiteral("in")},
      // "\*" marks a destination only right after "{"; a stray one marks nothing: neither the
      // document nor the group it stands in is skipped, and a group after it is an ordinary one
      {"a stray \\* before a word and a group", "{\\rtf1 \\*\\foo {inner} visible}",
       QStringLiteral("inner visible")},
      {"a stray \\* inside a group", "{\\rtf1 a{b\\*\\foo c}d}", QStringLiteral("abcd")},
      {"a stray \\* after a blank that opens a group", "{\\rtf1 a{ \\*\\foo c}d}", QStringLiteral("a cd")},
      {"a destination after a stray \\* is still skipped", "{\\rtf1 \\*x{\\*\\foo hidden}y}",
       QStringLiteral("xy")},
      {"a destination's mark after a line end", "{\\rtf1 a{\r\n\\*\\foo hidden}b}", QStringLiteral("ab")},
      {"a control word's blank is its own, the next ones are text",
       "{\\rtf1\\par  two\\par\r\n   three}", QStringLiteral("\n two\n   three")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RichText r = ReadRtf(QByteArray(c.rtf));
    EXPECT_EQ(r.PlainText(), c.text);
    EXPECT_EQ(static_cast<int>(r.Images().size()), c.pictures);
  }
}

// Word writes a picture twice: as PNG for newer readers and as a metafile for older ones.
TEST(RtfReader, TakesThePngOfAPictureWrittenTwice) {
  const QImage chart = Chart(8, 6);
  RichText one;
  one.AppendImage(chart);
  const QByteArray written = WriteRtf(one);
  const qsizetype start = written.indexOf("{\\pict");
  const QByteArray pict = written.mid(start, written.lastIndexOf('}', written.size() - 4) - start);
  const QByteArray rtf = "{\\rtf1\\ansi before{\\*\\shppict" + pict +
                         "}}{\\nonshppict{\\pict\\wmetafile8\\picw8\\pich6 0102030405}}after}";
  const RichText r = ReadRtf(rtf);
  ASSERT_EQ(r.pieces.size(), 3u);
  EXPECT_EQ(r.pieces[0].text, QStringLiteral("before"));
  ASSERT_TRUE(r.pieces[1].IsImage());
  EXPECT_EQ(r.pieces[1].image.convertToFormat(QImage::Format_RGB32), chart);
  EXPECT_EQ(r.pieces[2].text, QStringLiteral("after"));

  // The same picture as raw bytes after \bin.
  QByteArray png;
  {
    const QByteArray hex = pict.mid(pict.indexOf("\r\n") + 2).replace("\r\n", "");
    png = QByteArray::fromHex(hex);
  }
  const QByteArray bin = "{\\rtf1 a{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " +
                         png + "}b}";
  const RichText r2 = ReadRtf(bin);
  EXPECT_EQ(r2.PlainText(), QStringLiteral("ab"));
  EXPECT_EQ(r2.Images().size(), 1u);
}

// Hostile or broken input gives what can be read, never a crash, in time and memory that follow
// the input's size (the sanitizers of the test build watch for the rest).
TEST(RtfReader, SurvivesBrokenAndHostileInput) {
  RichText doc = Text(kSheet);
  doc.AppendImage(Chart());
  doc.AppendText(QStringLiteral("尾"));
  const QByteArray good = WriteRtf(doc);

  // Every truncation of a good document.
  for (qsizetype n = 0; n <= good.size(); ++n) ReadRtf(good.left(n));
  EXPECT_EQ(ReadRtf(good.left(good.indexOf("\\par\r\n"))).PlainText(),
            QStringLiteral("            单相电容运转异步电动机设计计算单"));

  // Random bytes behind the RTF mark, and random damage to the good document.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  const char alphabet[] = "{}\\'*uc0123456789-abfinprtx ?\r\n";
  std::uniform_int_distribution<int> letter(0, sizeof alphabet - 2);
  for (int round = 0; round < 300; ++round) {
    QByteArray noise = "{\\rtf1";
    const int length = 1 + round * 13;
    for (int i = 0; i < length; ++i)
      noise += round % 2 ? static_cast<char>(byte(rng)) : alphabet[letter(rng)];
    ReadRtf(noise);

    QByteArray damaged = good;
    for (int k = 0; k < 8; ++k)
      damaged[std::uniform_int_distribution<qsizetype>(6, damaged.size() - 1)(rng)] =
          static_cast<char>(byte(rng));
    ReadRtf(damaged);
  }

  struct Case {
    const char* name;
    QByteArray rtf;
    QString text;
  };
  const int deep = 1'000'000;
  const Case cases[] = {
      {"a million groups deep", "{\\rtf1 a" + QByteArray(deep, '{') + "x" + QByteArray(deep, '}') + "b}",
       QStringLiteral("ab")},
      {"a million groups deep, never closed", "{\\rtf1 a" + QByteArray(deep, '{') + "x",
       QStringLiteral("a")},
      {"a million groups deep in a skipped group",
       "{\\rtf1 a{\\*\\x" + QByteArray(deep, '{') + QByteArray(deep, '}') + "}b}",
       QStringLiteral("ab")},
      {"groups nested just below the limit keep their text",
       "{\\rtf1" + QByteArray(150, '{') + "x" + QByteArray(150, '}') + "}", QStringLiteral("x")},
      {"more closing braces than opening ones", "{\\rtf1 a}}}}}b", QStringLiteral("a")},
      {"a huge \\bin count", "{\\rtf1 a{\\pict\\pngblip\\bin99999999999 12}}", QStringLiteral("a")},
      {"\\bin with a negative count", "{\\rtf1 a\\bin-5 b}", QStringLiteral("ab")},
      {"a huge fallback count and character number",
       "{\\rtf1\\uc99999999999\\u99999999999 abcdefghijklmnopq}", QStringLiteral("q")},
      {"a character number below -32768", "{\\rtf1\\uc0\\u-99999 b}", QStringLiteral("b")},
      {"a very long control word",
       "{\\rtf1 a\\" + QByteArray(100000, 'p') + "ar b}", QStringLiteral("ab")},
      {"a backslash at the very end", "{\\rtf1 a\\", QStringLiteral("a")},
      {"half a hex escape", "{\\rtf1 a\\'c", QStringLiteral("a")},
      {"a lone GBK lead byte", "{\\rtf1\\ansicpg936 a\\'c9}b", QStringLiteral("a\uFFFD")},
      {"a picture of garbage", "{\\rtf1 a{\\pict\\pngblip 89504e47zzzz}b}", QStringLiteral("ab")},
      {"a picture that is not PNG", "{\\rtf1 a{\\pict\\wmetafile8 0102}b}", QStringLiteral("ab")},
      {"many font table entries",
       [] {
         QByteArray s = "{\\rtf1{\\fonttbl";
         for (int i = 0; i < 20000; ++i) s += "{\\f" + QByteArray::number(i) + "\\fcharset134 x;}";
         return s + "}\\f19999\\'d6\\'f7}";
       }(),
       QStringLiteral("主")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RichText r = ReadRtf(c.rtf);
    // A lone lead byte may decode to a replacement character or to nothing.
    if (c.text.endsWith(QChar(0xFFFD)))
      EXPECT_TRUE(r.PlainText().startsWith(c.text.chopped(1))) << r.PlainText().toStdString();
    else
      EXPECT_EQ(r.PlainText(), c.text);
  }
}

// A PNG whose header claims a picture far larger than any report holds is not decoded: it is
// kept as it came, with the size its header gives, and written back unchanged.
TEST(RtfReader, KeepsAPictureTooLargeToDecodeAsItCame) {
  const QByteArray huge = test::PngClaimingSize(QSize(60000, 60000));
  ASSERT_EQ(huge.mid(12, 4), QByteArray("IHDR"));
  RtfReadCost cost;
  const RichText r = ReadRtf("{\\rtf1 a{\\pict\\pngblip " + huge.toHex() + "}b}", &cost);
  EXPECT_EQ(r.PlainText(), QStringLiteral("ab"));
  EXPECT_TRUE(r.Images().empty());
  EXPECT_EQ(cost.decodedPixels, 0);
  ASSERT_EQ(r.pieces.size(), 3u);
  EXPECT_EQ(r.pieces[1].kept, (RichText::KeptPicture{huge, "png", QSize(60000, 60000)}));
  const QByteArray written = WriteRtf(r);
  EXPECT_TRUE(written.contains("{\\pict\\pngblip\\picw60000\\pich60000\\picwgoal900000"));
  EXPECT_TRUE(ReadRtf(written) == r);
}

// A grey PNG of `size` (a byte a pixel: quick to decode), as its file's bytes.
QByteArray Png(QSize size) {
  QImage image(size, QImage::Format_Grayscale8);
  image.fill(Qt::darkGray);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// Opening a report costs memory bounded by its size, whatever its pictures claim: pictures are
// decoded while the document's budget of pixels lasts (their size read from their headers
// first), the others are kept as they came, undecoded, and written back unchanged; the text's
// decoders are held per character set, not per code page a document names.
TEST(RichTextRead, PictureBudgetBoundsMemory) {
  struct Case {
    const char* name;
    QSize size;
    int count;
  };
  const Case cases[] = {
      {"twenty large pictures", QSize(3000, 3000), 20},
      {"three thousand small pictures", QSize(128, 128), 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray png = Png(c.size);
    const QByteArray picture = "{\\pict\\pngblip " + png.toHex() + "}";
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < c.count; ++i) rtf += picture;
    rtf += "}";

    RtfReadCost cost;
    const RichText r = ReadRtf(rtf, &cost);

    const qint64 pixels = static_cast<qint64>(c.size.width()) * c.size.height();
    const int decoded = static_cast<int>(kPictureBudgetPixels / pixels);
    EXPECT_EQ(cost.decodedPixels, decoded * pixels);
    EXPECT_LE(cost.decodedPixels, kPictureBudgetPixels);
    ASSERT_EQ(static_cast<int>(r.Images().size()), decoded);
    ASSERT_EQ(r.KeptPictureCount(), c.count - decoded);
    // The decoded ones come first, in the document's order; every picture is there.
    EXPECT_EQ(r.pieces.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(r.pieces[static_cast<size_t>(decoded) - 1].image.size(), c.size);
    EXPECT_EQ(r.pieces.back().kept, (RichText::KeptPicture{png, "png", c.size}));
  }

  // Seventy thousand code pages named: their text is read, with a decoder per character set.
  QByteArray pages = "{\\rtf1 ";
  for (int i = 0; i < 70000; ++i) pages += "\\ansicpg" + QByteArray::number(1000 + i) + " \\'e9";
  RtfReadCost cost;
  const RichText text = ReadRtf(pages + "}", &cost);
  // A lone lead byte of a multi-byte character set reads as nothing.
  EXPECT_GT(text.PlainText().size(), 69900);
  EXPECT_TRUE(text.PlainText().startsWith(QStringLiteral("éééé")));
  EXPECT_GE(cost.decodersHeld, 1);
  EXPECT_LE(cost.decodersHeld, 16);
}

TEST(PlainText, WritesUtf8WithAByteOrderMarkAndCrLf) {
  EXPECT_EQ(EncodePlainText(QStringLiteral("设计计算单\n 额定功率\n")),
            "\xEF\xBB\xBF" + QStringLiteral("设计计算单\r\n 额定功率\r\n").toUtf8());
  EXPECT_EQ(EncodePlainText(QString()), QByteArray("\xEF\xBB\xBF"));
}

// Every text the program writes into a text report reads back as it was written: the text
// itself, with its line ends as CR LF, and without the control characters that no text file
// holds (the writer leaves them out, since the reader refuses a file holding them).
TEST(PlainTextReport, EveryTextReadsBackAsWritten) {
  struct Case {
    const char* name;
    QString text;
    QString back;
  };
  const QString outsideGbk = QStringLiteral("€ µ 😀 𠀀 ᠮᠣᠩᠭᠣᠯ ཀ ꀀ");
  const Case cases[] = {
      // In code page 936 these are D2 BB D0 A9, and D6 AE D2 B2 CE AA: valid UTF-8 as well.
      {"short Chinese texts whose code page 936 bytes are valid UTF-8", QStringLiteral("一些"),
       QStringLiteral("一些")},
      {"three such characters", QStringLiteral("之也为"), QStringLiteral("之也为")},
      {"characters code page 936 holds only in four bytes, or in GB18030 alone", outsideGbk,
       outsideGbk},
      {"the sheet", kSheet, kSheet},
      {"empty", QString(), QString()},
      {"line ends: CR LF, LF and a lone CR", QStringLiteral("a\r\nb\nc\rd\r\n"),
       QStringLiteral("a\nb\nc\nd\n")},
      {"tab, vertical tab, page end and the old end-of-file mark",
       QStringLiteral("a\tb\vc\fd\x1A"), QStringLiteral("a\tb\vc\fd\x1A")},
      {"control characters no text file holds",
       QString::fromUtf16(u"a\u0000b\u0001c\u001B[31md\u007F", 12), QStringLiteral("abc[31md\x7F")},
      {"half a surrogate pair", QString(QChar(0xD83D)) + QStringLiteral("x"),
       QStringLiteral("\uFFFDx")},
      {"a text that starts with a byte-order mark of its own", QStringLiteral("\uFEFFx"),
       QStringLiteral("\uFEFFx")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodePlainText(EncodePlainText(c.text)), c.back);
  }

  // Every character outside the control characters, alone: a one-character text is where code
  // page 936 bytes are most often valid UTF-8 as well.
  QStringDecoder utf8(QStringConverter::Utf8);
  QStringEncoder gb18030("GB18030");
  int ambiguous = 0;
  // Beyond the basic plane, one in 97 is enough: their forms differ only in the last bytes.
  for (char32_t c = 0x20; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 97) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const QString text = QString::fromUcs4(&c, 1);
    const std::optional<QString> back = DecodePlainText(EncodePlainText(text));
    ASSERT_EQ(back, text) << "U+" << std::hex << static_cast<uint32_t>(c);
    if (c >= 0x4E00 && c <= 0x9FFF) {
      (void)utf8.decode(QByteArray(gb18030.encode(text)));
      ambiguous += !utf8.hasError();
      utf8.resetState();
    }
  }
  EXPECT_GT(ambiguous, 1000);  // the characters that read back wrong from code page 936
}

TEST(PlainText, DecodesTextFilesAndRefusesBinaryOnes) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::optional<QString> text;
  };
  const Case cases[] = {
      {"code page 936, CR LF", QByteArray::fromHex("d6f7c8c6d7e9") + "\r\n a\r\n",
       QStringLiteral("主绕组\n a\n")},
      {"UTF-8", QStringLiteral("主绕组\n").toUtf8(), QStringLiteral("主绕组\n")},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + QStringLiteral("主").toUtf8(),
       QStringLiteral("主")},
      {"code page 936 with the GB18030 byte-order mark",
       QByteArray::fromHex("84319533d2bbd0a9"), QStringLiteral("一些")},
      {"code page 936 without a mark, when the bytes are no UTF-8",
       QByteArray::fromHex("c9e8bcc6"), QStringLiteral("设计")},
      {"UTF-16 with a byte-order mark",
       QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"主\r\n"), 6),
       QStringLiteral("主\n")},
      {"old Mac line ends, tabs and a page end", "a\rb\tc\fd", QStringLiteral("a\nb\tc\fd")},
      {"empty", "", QString()},
      {"NUL bytes", QByteArray("ab\0cd", 5), std::nullopt},
      {"a program", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), std::nullopt},
      {"escape sequences", "\x1B[31mred", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodePlainText(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace veltrano
