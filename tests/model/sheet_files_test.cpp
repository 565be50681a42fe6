// The block files: GB18030 (GBK's bytes for what GBK holds) with CR LF on disk, the channel
// rules, reading back and deleting.
#include <gtest/gtest.h>

#include <iconv.h>

#include <fstream>
#include <iterator>

#include "model/gb18030.h"
#include "model/sheet_files.h"
#include "temp_dir.h"

namespace veltrano {
namespace {

std::string RawBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SheetFilesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  SheetFiles sheet{dir.path()};
};

TEST_F(SheetFilesTest, ChineseTextIsGbkWithCrLfAndReadsBackIdentically) {
  ASSERT_TRUE(sheet.StartBlock(kDataChannel));
  sheet.Print(kDataChannel, {std::string("     单相电容运转电机 YY7124 设计计算单")});
  sheet.Print(kDataChannel, {std::string("    电压"), Semi, Integer{220}, Semi, std::string("V")});
  sheet.Print(kDataChannel, {std::string("绕组导体电阻率"), Semi});  // the block ends open
  sheet.CloseAll();

  std::string raw = RawBytes(dir.path() / "data.tmp");
  // 电 is D5 E7 in GBK; lines end CR LF; the last line has no line end.
  EXPECT_NE(raw.find("\xB5\xE7\xD1\xB9 220 V\r\n"), std::string::npos);
  EXPECT_EQ(raw.substr(raw.size() - 2), std::string("\xC2\xCA"));  // 率, no CR LF after it
  EXPECT_EQ(sheet.ReadWhole("data.tmp"),
            "     单相电容运转电机 YY7124 设计计算单\r\n    电压 220 V\r\n绕组导体电阻率");
}

TEST_F(SheetFilesTest, ABlockPrintedAfterAnotherWriterStartedItsFileIsLost) {
  sheet.StartBlock(kZhuChannel);
  sheet.Print(kZhuChannel, {std::string("main")});
  sheet.StartBlock(kFuChannel);  // closes every file, zhu.tmp among them
  sheet.Print(kFuChannel, {std::string("aux")});
  sheet.Print(kZhuChannel, {std::string("lost")});
  EXPECT_EQ(sheet.ReadWhole("zhu.tmp"), "main\r\n");
  EXPECT_EQ(sheet.ReadWhole("fu.tmp"), "aux\r\n");
  // ReadWhole closed everything: appending to fu.tmp is lost too.
  sheet.Print(kFuChannel, {std::string("later")});
  EXPECT_EQ(sheet.ReadWhole("fu.tmp"), "aux\r\n");
}

TEST_F(SheetFilesTest, StartingABlockEmptiesItsFile) {
  sheet.StartBlock(kFuChannel);
  sheet.Print(kFuChannel, {std::string("first run")});
  sheet.StartBlock(kFuChannel);
  sheet.Print(kFuChannel, {std::string("second")});
  EXPECT_EQ(sheet.ReadWhole("fu.tmp"), "second\r\n");
}

TEST_F(SheetFilesTest, MissingFileReadsEmptyAndDeleteSkipsOpenFiles) {
  EXPECT_EQ(sheet.ReadWhole("danxing.tmp"), "");
  sheet.Delete("danxing.tmp");  // absent: nothing happens

  sheet.StartBlock(kDanxingChannel);
  sheet.Print(kDanxingChannel, {std::string("x")});
  sheet.Delete("danxing.tmp");  // still open for writing: skipped
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "danxing.tmp"));
  sheet.CloseAll();
  sheet.Delete("danxing.tmp");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "danxing.tmp"));
}

TEST_F(SheetFilesTest, NumberedChannelsOfTheSkewTool) {
  ASSERT_TRUE(sheet.OpenOutput(kSkOutChannel, kSkFile));
  sheet.Print(kSkOutChannel, {std::string("        高次谐波强度表")});
  sheet.Print(kSkOutChannel, {});
  EXPECT_EQ(sheet.ReadWhole(kSkFile), "        高次谐波强度表\r\n\r\n");
}

TEST_F(SheetFilesTest, ZonesCountChineseAsTwoColumnsInFilesToo) {
  sheet.StartBlock(kZhuChannel);
  sheet.Print(kZhuChannel, {std::string("线径"), Comma, Single{0.53f}});
  EXPECT_EQ(sheet.ReadWhole("zhu.tmp"), "线径" + std::string(10, ' ') + " .53 \r\n");
}

// The sheet's text as GBK writes it, through glibc's own GBK table.
std::string AsGbk(const std::string& utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  std::string out(utf8.size() * 2, '\0');
  char* src = const_cast<char*>(utf8.data());
  std::size_t left = utf8.size(), room = out.size();
  char* dst = out.data();
  const std::size_t r = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  EXPECT_NE(r, static_cast<std::size_t>(-1)) << utf8;
  out.resize(out.size() - room);
  return out;
}

// What GBK holds is written with GBK's bytes, so the files read as the GBK files of earlier
// versions; what it does not hold (the square of A/mm², a character typed into a box) is
// written too, and reads back, where GBK wrote "?". Only a text that is not UTF-8 loses bytes.
TEST(SheetEncoding, GbkBytesForGbkTextAndEveryCharacterKept) {
  for (const std::string text : {"单相电容运转电机运行性能", "η=70%，Cosφ", "    付相电流角度Va= 43.2 ",
                                 "电容端电压小于430V·Ω μF"})
    EXPECT_EQ(Utf8ToGb18030(text), AsGbk(text)) << text;
  for (const std::string text : {"最高电流密度小于8A/mm²", "a\xF0\x9F\x98\x80" "b", "10⁻⁶ Ω·cm"})
    EXPECT_EQ(Gb18030ToUtf8(Utf8ToGb18030(text)), text) << text;
  EXPECT_EQ(Utf8ToGb18030("A/mm²"), "A/mm\x81\x30\x85\x35");
  EXPECT_EQ(Utf8ToGb18030("a\xFF" "b"), "a?b");  // not UTF-8
}

}  // namespace
}  // namespace veltrano
