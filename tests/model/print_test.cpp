// Print statements: zones, open lines, the column rule for Chinese text; result panels.
#include <gtest/gtest.h>

#include "model/print.h"
#include "model/result_panel.h"

namespace veltrano {
namespace {

TEST(PrintStatement, SeparatorsZonesAndOpenLines) {
  int col = 0;
  auto st = LayOutStatement(col, {std::string("U="), Semi, Integer{220}, Comma, std::string("f")});
  EXPECT_EQ(st.text, "U= 220 " + std::string(7, ' ') + "f");  // 7 columns used, next zone at 14
  EXPECT_TRUE(st.endsLine);
  EXPECT_EQ(col, 0);

  st = LayOutStatement(col, {std::string("a"), Semi});
  EXPECT_FALSE(st.endsLine);
  EXPECT_EQ(col, 1);
  st = LayOutStatement(col, {Comma, std::string("b"), Comma});
  EXPECT_EQ(st.text, std::string(13, ' ') + "b" + std::string(13, ' '));
  EXPECT_EQ(col, 28);
  EXPECT_FALSE(st.endsLine);
}

TEST(PrintStatement, ChineseCharactersTakeTwoColumns) {
  EXPECT_EQ(TextColumns("电压"), 4);
  EXPECT_EQ(TextColumns("Cosφ="), 6);
  int col = 0;
  auto st = LayOutStatement(col, {std::string("电压"), Comma, std::string("x")});
  EXPECT_EQ(st.text, "电压" + std::string(10, ' ') + "x");
}

TEST(PrintStatement, ACommaAtAZoneStartMovesToTheNextZone) {
  int col = 0;
  auto st = LayOutStatement(col, {Comma, std::string("x")});
  EXPECT_EQ(st.text, std::string(14, ' ') + "x");
  col = 0;
  st = LayOutStatement(col, {std::string(14, 'a'), Comma, std::string("x")});
  EXPECT_EQ(st.text, std::string(14, 'a') + std::string(14, ' ') + "x");
}

TEST(ResultPanel, OpenLineThenEmptyStatementMakesOneLine) {
  ResultPanel panel;
  int changes = 0;
  panel.onChange = [&] { ++changes; };
  panel.Print({std::string("Nm="), Semi, Integer{120}, Semi});
  panel.Print({});
  panel.Print({std::string("next")});
  ASSERT_EQ(panel.Lines().size(), 2u);
  EXPECT_EQ(panel.Lines()[0], "Nm= 120 ");
  EXPECT_EQ(panel.Text(), "Nm= 120 \nnext\n");
  panel.Clear();
  EXPECT_TRUE(panel.Lines().empty());
  EXPECT_EQ(changes, 4);
}

// Showing whole lines is Clear and one Print per line, also after an open line, and a following
// Print starts a line of its own.
TEST(ResultPanel, ShowLinesReplacesEveryLine) {
  ResultPanel panel;
  panel.Print({std::string("a"), Semi});
  const char* const lines[] = {"", "  busy", "  ----->"};
  panel.ShowLines(lines);
  EXPECT_EQ(panel.Text(), "\n  busy\n  ----->\n");
  const char* const fewer[] = {"  >>>>>"};
  panel.ShowLines(fewer);
  panel.Print({std::string("x")});
  EXPECT_EQ(panel.Lines(), (std::vector<std::string>{"  >>>>>", "x"}));
}

}  // namespace
}  // namespace veltrano
