// The block files: GBK with CR LF on disk, the channel rules, reading back and deleting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/gbk.h"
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

TEST(Gbk, UnencodableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");  // an emoji has no GBK code
  EXPECT_EQ(GbkToUtf8(Utf8ToGbk("η=70%，Cosφ")), "η=70%，Cosφ");
}

}  // namespace
}  // namespace veltrano
