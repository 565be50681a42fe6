// The skew tool: the coil model, the prompts, the harmonic table through sk.tmp, the kept order
// and the skew width. The winding worked by hand (p 4, Di1 6, S1 24, class A, sine law, 3 coils
// of whole half-spans y) has a slot pitch angle v = 4π/24 = π/6, and for the slot harmonics
// ν = 12k ∓ 1 (11, 13, 23, 25, 35, 37) sin(ν v y) = sin(2πky ∓ v y) = ∓sin(v y), so their
// strength ΣN sin(ν v y) / ν / ΣN sin(v y) is ∓1/ν; the sine-law turns leave the other orders
// at about 0. The kept order is 11, the strongest.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/gb18030.h"
#include "tools/core/skew.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

class SkewTest : public test::ToolsTest {
 protected:
  SkewForm& sk = EnsureSkewForm(tools);

  void Run(Texts boxes, const char* coilClass, const char* law, std::deque<std::string> answers) {
    Fill(sk, boxes);
    sk.Select(coilClass);
    sk.Select(law);
    host.inputAnswers = std::move(answers);
    sk.Click(SkewControl("Confirm"));
  }
  // What the window shows of a run: the table, the skew width, the kept order and strength.
  std::vector<std::string> Shown(const SkewForm& form) const {
    return {form.Text("Text1"), form.Text("TxtSK"), form.Get(SkewControl("KeptOrder")).caption,
            form.Get(SkewControl("KeptStrength")).caption};
  }
  std::vector<std::string> TableLines() const {
    std::vector<std::string> lines;
    std::string text = sk.Text("Text1"), line;
    for (char c : text) {
      if (c == '\n') lines.push_back(std::exchange(line, {}));
      else line += c;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }
};

TEST_F(SkewTest, WorkedWindingKeepsOrder11) {
  Run({{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}}, "OptAL", "Option1", {"3"});
  ASSERT_EQ(host.inputs.size(), 1u);
  EXPECT_EQ(host.inputs[0].prompt, "请输入每极线圈个数");
  EXPECT_EQ(host.inputs[0].title, "斜槽设计");
  EXPECT_EQ(host.inputs[0].defaultText, "2");  // Int(0.4·24/4)
  EXPECT_TRUE(host.messages.empty());

  EXPECT_EQ(sk.Text("TxtSK"), "0.856");  // 2π·6/44 = 0.85680, cut
  EXPECT_EQ(sk.Get(SkewControl("KeptOrder")).caption, "11");
  EXPECT_EQ(sk.Get(SkewControl("KeptStrength")).caption.substr(0, 7), "-.09090");

  const std::vector<std::string> lines = TableLines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], "        高次谐波强度表");
  EXPECT_EQ(lines[1], "");
  for (int i = 0; i < kHarmonicOrders; ++i) {
    const int order = 3 + 2 * i;
    const std::string& line = lines[static_cast<std::size_t>(i + 2)];
    const std::string head = " " + std::to_string(order) + " 次谐波强度为 ";
    ASSERT_EQ(line.substr(0, head.size()), head) << line;
    const double strength = ReadNumber(line.substr(head.size()));
    double expected = 0;
    if (order % 12 == 11) expected = -1.0 / order;
    if (order % 12 == 1) expected = 1.0 / order;
    EXPECT_NEAR(strength, expected, 1e-6) << line;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "sk.tmp"));  // deleted in the same run
}

TEST_F(SkewTest, CoilHalfSpansByClassAndLaw) {
  struct Case {
    bool classA;
    int coils;
    std::vector<int> entries;  // 10·y of the coils with turns
  } cases[] = {
      {true, 3, {30, 20, 10}},
      {false, 3, {25, 15, 5}},
      {true, 10, {30, 20, 10, 0}},  // coils of negative half-span are ignored
  };
  for (const Case& c : cases) {
    SkewWinding w = MakeSkewWinding(24, 4, c.classA);
    SineLawTurns(w, c.coils, c.classA);
    std::vector<int> entries;
    for (int i = kTurnsEntries - 1; i >= 0; --i)
      if (w.turns[static_cast<std::size_t>(i)] != 0 || (i == 0 && c.coils == 10)) entries.push_back(i);
    EXPECT_EQ(entries, c.entries) << c.classA << " " << c.coils;
    EXPECT_EQ(w.m, 1.0f);
  }
  // class A: the outermost coil at half weight (sin 90° / 2 against sin 60°, sin 30°)
  SkewWinding a = MakeSkewWinding(24, 4, true);
  SineLawTurns(a, 3, true);
  const double sum = 0.5 + std::sin(Pi / 3) + 0.5;
  EXPECT_NEAR(a.turns[30], 0.5 / sum, 1e-6);
  EXPECT_NEAR(a.turns[20], std::sin(Pi / 3) / sum, 1e-6);
  EXPECT_NEAR(a.l, (0.5 * 1 + std::sin(Pi / 3) * std::sin(Pi / 3) + 0.5 * 0.5) / sum, 1e-6);
}

TEST_F(SkewTest, TurnsCoilByCoilAskAlsoForTheCoilOfSpanZero) {
  Run({{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}}, "OptAL", "Option2",
      {"20", "30", "40", "10"});
  ASSERT_EQ(host.inputs.size(), 4u);
  const char* spans[] = {" 6", " 4", " 2", " 0"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(host.inputs[i].prompt, std::string("    线圈跨槽数为") + spans[i] + "槽，请输入此线圈的匝数");
    EXPECT_EQ(host.inputs[i].defaultText, "");
  }
  EXPECT_EQ(TableLines().size(), 24u);
  EXPECT_FALSE(sk.Text("TxtSK").empty());
}

// A run that ends at an answer leaves what the window shows: silently after no coils or a
// cancelled prompt, and after a refused answer with the box "错误" and the table and results of
// the run before taken away (they are not the results of these turns).
TEST_F(SkewTest, RunsThatEndWithoutATable) {
  struct Case {
    const char* coilClass;
    const char* law;
    std::deque<std::string> answers;
    const char* message;  // "" for a silent end
  } cases[] = {
      {"OptAL", "Option1", {"0"}, ""},
      {"OptAL", "Option1", {""}, ""},      // cancelled
      {"OptAL", "Option1", {"-1"}, "错误"},
      {"OptAL", "Option1", {"99999"}, "错误"},  // more coils than a count holds
      {"OptAL", "Option2", {"0"}, ""},     // nothing on the outermost coil
      {"OptAL", "Option2", {"5", "-2"}, "错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.front());
    DiscardToolForm(tools, WindowId::SK);
    SkewForm& form = EnsureSkewForm(tools);
    Fill(form, {{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}});
    form.Select("OptAL");
    form.Select("Option1");
    host.inputAnswers = {"3"};
    form.Click(SkewControl("Confirm"));
    const std::vector<std::string> before = Shown(form);
    ASSERT_EQ(before[1], "0.856");
    form.Select(c.coilClass);
    form.Select(c.law);
    host.inputAnswers = c.answers;
    host.messages.clear();
    form.Click(SkewControl("Confirm"));
    if (*c.message) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages[0].title, "");
      EXPECT_EQ(Shown(form), std::vector<std::string>(4));
    } else {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_EQ(Shown(form), before);
    }
  }
}

TEST_F(SkewTest, ChecksInTheirOrder) {
  struct Case {
    test::ToolsTest::Texts boxes;
    const char* message;
  } cases[] = {
      {{{"Txtp", ""}}, "极数没有输入或输入错误，应输入偶数，请重新输入。"},
      {{{"Txtp", "3"}}, "极数没有输入或输入错误，应输入偶数，请重新输入。"},
      {{{"Txtp", "-2"}}, "极数没有输入或输入错误，应输入偶数，请重新输入。"},
      {{{"TxtDi1", "-6"}}, "定子内径没有输入或输入错误，请重新输入。"},
      {{{"TxtS1", ""}}, "槽数没有输入或输入错误，请重新输入。"},
  };
  for (const Case& c : cases) {
    Run({{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}}, "OptAL", "Option1", {"3"});
    ASSERT_EQ(sk.Text("TxtSK"), "0.856");
    Fill(sk, c.boxes);
    host.messages.clear();
    host.inputs.clear();
    sk.Click(SkewControl("Confirm"));
    ASSERT_EQ(host.messages.size(), 1u) << c.message;
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(host.inputs.empty());
    // the table and the skew of the winding before are not this input's
    EXPECT_EQ(Shown(sk), std::vector<std::string>(4)) << c.message;
  }
}

TEST_F(SkewTest, ZeroFundamentalKeepsNoOrder) {
  // class B with S1/(2·p) = 0.5: one coil of span 0, whose pitch factor is 0
  Run({{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "4"}}, "OptBL", "Option2", {"5"});
  const std::vector<std::string> lines = TableLines();
  ASSERT_EQ(lines.size(), 24u);
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].size() - 2), " 0");
  EXPECT_EQ(sk.Get(SkewControl("KeptOrder")).caption, "1");
  EXPECT_EQ(sk.Get(SkewControl("KeptStrength")).caption, " 0");
  EXPECT_EQ(sk.Text("TxtSK"), "9.424");  // 2π·6/4 = 9.42478, cut
}

TEST_F(SkewTest, ScratchFileLayout) {
  HarmonicTable table;
  table.strength[4] = -1.0f / 11;  // order 11
  ASSERT_TRUE(WriteHarmonicTable(ctx.sheet, table));
  ctx.sheet.Close(kSkOutChannel);
  std::ifstream in(dir.path() / "sk.tmp", std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string text = Gb18030ToUtf8(raw);
  std::string expected = "        高次谐波强度表\r\n\r\n";
  for (int i = 0; i < kHarmonicOrders; ++i) {
    const int order = 3 + 2 * i;
    expected += " " + std::to_string(order) + " 次谐波强度为 " + (order == 11 ? "-.09090909" : " 0") + "\r\r\n";
  }
  EXPECT_EQ(text, expected);
}

TEST_F(SkewTest, TheCalculationSheetsOpenBlockStaysOpen) {
  ASSERT_TRUE(ctx.sheet.StartBlock(kZhuChannel));
  ctx.sheet.Print(kZhuChannel, {std::string("before")});
  Run({{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}}, "OptAL", "Option1", {"3"});
  EXPECT_TRUE(ctx.sheet.IsOpen(kZhuChannel));
  ctx.sheet.Print(kZhuChannel, {std::string("after")});
  EXPECT_EQ(ctx.sheet.ReadWhole(kZhuFile), "before\r\nafter\r\n");
}

TEST_F(SkewTest, AScratchFileThatCannotBeCreatedStillGivesTheResults) {
  std::filesystem::create_directory(dir.path() / "sk.tmp");
  Run({{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}}, "OptAL", "Option1", {"3"});
  EXPECT_EQ(sk.Text("Text1"), "");
  EXPECT_EQ(sk.Text("TxtSK"), "0.856");
  EXPECT_EQ(sk.Get(SkewControl("KeptOrder")).caption, "11");
}

}  // namespace
}  // namespace veltrano
