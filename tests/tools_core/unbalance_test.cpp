// The balance tool: U = 9550·G·m/(D·n) in grams per end, its checks and its eight-place text.
#include "tools/core/unbalance.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

class UnbalanceTest : public test::ToolsTest {
 protected:
  UnbalanceForm& form = EnsureUnbalanceForm(tools);
};

TEST_F(UnbalanceTest, GradeSixPointThreeRotor) {
  Fill(form, {{"Text1(0)", "1"}, {"Text1(1)", "100"}, {"Text1(2)", "3000"}});
  form.Click(UnbalanceControl("Compute"));
  // 9550 (not 9549): a little over the ISO form 9549·6.3·1/3000 g·mm over 50 mm
  EXPECT_EQ(form.Text("Text1(3)"), "0.20055000");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(UnbalanceTest, GradeTypedOutsideTheList) {
  EXPECT_EQ(form.Get("Combo1").items.size(), 11u);
  Fill(form, {{"Combo1", "1.5"}, {"Text1(0)", "2"}, {"Text1(1)", "50"}, {"Text1(2)", "1500"}});
  form.Click(UnbalanceControl("Compute"));
  EXPECT_EQ(form.Text("Text1(3)"), "0.38200000");  // 9550·1.5·2/(50·1500)
}

TEST_F(UnbalanceTest, ResultScalesWithEachInput) {
  const float base = *PermittedUnbalance(6.3f, 1, 100, 3000);
  EXPECT_FLOAT_EQ(*PermittedUnbalance(6.3f, 1, 200, 3000), base / 2);
  EXPECT_FLOAT_EQ(*PermittedUnbalance(6.3f, 1, 100, 6000), base / 2);
  EXPECT_FLOAT_EQ(*PermittedUnbalance(12.6f, 1, 100, 3000), base * 2);
  EXPECT_FLOAT_EQ(*PermittedUnbalance(6.3f, 2, 100, 3000), base * 2);
}

// A refused value warns, puts the focus into its box and takes away the result of the values
// before (a speed of 0 left the unbalance of the speed before beside it).
TEST_F(UnbalanceTest, Checks) {
  struct Case {
    const char* control;
    const char* text;
    const char* message;
  } cases[] = {
      {"Combo1", "", "平衡精度(mm/s) 输入错误或没有输入，请重新输入"},
      {"Combo1", "0", "平衡精度(mm/s) 输入错误或没有输入，请重新输入"},
      {"Text1(0)", "", "转子质量(Kg) 输入错误或没有输入，请重新输入"},
      {"Text1(1)", "", "转子外径(mm) 输入错误或没有输入，请重新输入"},
      {"Text1(2)", "", "转速(r/min) 输入错误或没有输入，请重新输入"},
      {"Text1(2)", "0", "转速(r/min) 输入错误或没有输入，请重新输入"},
      {"Text1(2)", "1E39", "转速(r/min) 输入错误或没有输入，请重新输入"},  // beyond single
  };
  for (const Case& c : cases) {
    Fill(form, {{"Combo1", "6.3"}, {"Text1(0)", "1"}, {"Text1(1)", "100"}, {"Text1(2)", "3000"}});
    form.Click(UnbalanceControl("Compute"));
    ASSERT_EQ(form.Text("Text1(3)"), "0.20055000");
    form.SetText(c.control, c.text);
    host.messages.clear();
    host.pages.clear();
    form.Click(UnbalanceControl("Compute"));
    ASSERT_EQ(host.messages.size(), 1u) << c.control;
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, "错误");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].window, WindowId::PingHeng);
    EXPECT_EQ(host.pages[0].control, c.control);
    EXPECT_EQ(form.Text("Text1(3)"), "");
  }
}

}  // namespace
}  // namespace veltrano
