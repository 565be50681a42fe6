// The slot-fill tool: checks, the net slot area, the one empty field solved and cut to five
// characters, the wires already in the slot, and taking the slot from the wizard. The slot
// worked by hand (pear, W11 0.6, R13 0.3, d14 1.2, default insulation) has a net area in mm² of
// (6 - 0.2 + 6 - 0.2)·(12 - 0.9 - 0.2)/2 + π·(3 - 0.2)²/2 = 11.6·10.9/2 + π·2.8²/2 = 75.535;
// 40 wires of 0.9 mm fill 40·0.81/75.535 = 42.89 %, a 45 % fill takes 40 wires of
// sqrt(75.535·0.45/40) = 0.9218 mm or 75.535·0.45/0.81 = 41.96 wires of 0.9 mm.
#include <map>
#include <string>
#include <vector>

#include "engine/forms/forms.h"
#include "model/design_input.h"
#include "tools/core/slot_fill.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

class SlotFillTest : public test::ToolsTest {
 protected:
  SlotFillForm& cao = EnsureSlotFillForm(tools);

  void WorkedSlot() { Fill(cao, {{"TxtW11", "0.6"}, {"TxtR13", "0.3"}, {"Txtd14", "1.2"}}); }
};

TEST_F(SlotFillTest, NetSlotAreaOfBothShapes) {
  InsulatedSlot pear{StatorSlotShape::Pear, 0.6f, 0.3f, 0, 1.2f, 0.9f, 0.2f, 0.2f};
  EXPECT_NEAR(*NetSlotArea(pear), 11.6 * 10.9 / 2 + Pi * 2.8 * 2.8 / 2, 1e-4);
  InsulatedSlot flat{StatorSlotShape::FlatBottom, 0.6f, 0, 0.8f, 1.2f, 0.9f, 0.2f, 0.2f};
  EXPECT_NEAR(*NetSlotArea(flat), (5.8 + 7.8) * 10.9 / 2, 1e-4);
}

TEST_F(SlotFillTest, SolvesTheOneEmptyField) {
  struct Case {
    const char* Z;
    const char* d;
    const char* fill;
    const char* box;
    const char* expected;
  } cases[] = {
      {"40", "0.9", "", "TxtLv", "42.89"},
      {"40", "", "45", "TxtDm", "0.921"},
      {"", "0.9", "45", "TxtZa", "41.96"},
      {"", "0.3", "45", "TxtZa", "377.6"},  // a count of three digits keeps one decimal
  };
  for (const Case& c : cases) {
    Fill(cao, {{"TxtZa", c.Z}, {"TxtDm", c.d}, {"TxtLv", c.fill}});
    WorkedSlot();
    cao.Click(SlotFillControl("Compute"));
    EXPECT_EQ(cao.Text(c.box), c.expected) << c.box;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SlotFillTest, WiresAlreadyInTheSlotCountBySquaredDiameter) {
  WorkedSlot();
  Fill(cao, {{"TxtZa", "40"}, {"TxtDm", "0.9"}, {"Text1", "0.5"}, {"Text2", "10"}});
  cao.Click(SlotFillControl("Compute"));
  EXPECT_EQ(cao.Text("TxtLv"), "46.20");  // (40·0.81 + 10·0.25)/75.535 = 46.204 %

  for (auto [d1, Z1] : {std::pair{"0.5", ""}, std::pair{"", "10"}}) {
    Fill(cao, {{"TxtLv", ""}, {"Text1", d1}, {"Text2", Z1}});
    cao.Click(SlotFillControl("Compute"));
    EXPECT_EQ(cao.Text("TxtLv"), "42.89") << "an empty diameter or count contributes nothing";
  }
}

TEST_F(SlotFillTest, EmptyFieldsOtherThanOne) {
  WorkedSlot();
  Fill(cao, {{"TxtZa", "40"}, {"TxtDm", ""}, {"TxtLv", ""}});
  cao.Click(SlotFillControl("Compute"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "    根数、外径、槽满率只能留一空格。");
  EXPECT_EQ(host.messages[0].title, "");
  EXPECT_EQ(cao.Text("TxtDm"), "");

  Fill(cao, {{"TxtDm", "0.9"}, {"TxtLv", "45"}});
  cao.Click(SlotFillControl("Compute"));
  EXPECT_EQ(host.messages.size(), 1u);  // none empty: nothing happens
  EXPECT_EQ(cao.Text("TxtLv"), "45");
}

TEST_F(SlotFillTest, AnExpressionThatCannotBeEvaluatedWritesNothing) {
  WorkedSlot();
  // the wires already in the slot need more than 45 % of it: a negative value under the root
  Fill(cao, {{"TxtZa", "40"}, {"TxtLv", "45"}, {"Text1", "2"}, {"Text2", "10"}});
  cao.Click(SlotFillControl("Compute"));
  EXPECT_EQ(cao.Text("TxtDm"), "");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SlotFillTest, Checks) {
  struct Case {
    const char* shape;
    test::ToolsTest::Texts boxes;
    const char* box;     // "" when accepted
    const char* message;
  } cases[] = {
      {"OptDinglx", {{"TxtW11", ""}}, "TxtW11", "槽形尺寸W11输入错误或没有输入，请重新输入"},
      {"OptDinglx", {{"TxtR13", ""}}, "TxtR13", "槽形尺寸R13输入错误或没有输入，请重新输入"},
      {"OptDingpd", {{"TxtW13", ""}}, "TxtW13", "槽形尺寸W13输入错误或没有输入，请重新输入"},
      {"OptDinglx", {{"Txtd14", "0"}}, "Txtd14", "槽形尺寸d14输入错误或没有输入，请重新输入"},
      {"OptDinglx", {{"TxtQieHou", ""}}, "TxtQieHou", "槽锲厚度输入错误或没有输入，请重新输入"},
      {"OptDinglx", {{"TxtCaohou", ""}}, "TxtCaohou", "槽绝缘厚度输入错误或没有输入，请重新输入"},
      {"OptDinglx", {{"TxtCengHou", "0"}}, "", ""},  // no layer insulation is allowed
      {"OptDingpd", {{"TxtR13", ""}, {"TxtW13", "0.8"}}, "", ""},
      {"OptDinglx", {{"TxtW13", ""}}, "", ""},
  };
  for (const Case& c : cases) {
    DiscardToolForm(tools, WindowId::Cao);
    SlotFillForm& form = EnsureSlotFillForm(tools);
    form.Select(c.shape);
    Fill(form, {{"TxtW11", "0.6"}, {"TxtR13", "0.3"}, {"TxtW13", "0.8"}, {"Txtd14", "1.2"},
                {"TxtZa", "40"}, {"TxtDm", "0.9"}});
    Fill(form, c.boxes);
    host.messages.clear();
    host.pages.clear();
    form.Click(SlotFillControl("Compute"));
    if (*c.box) {
      ASSERT_EQ(host.messages.size(), 1u) << c.box;
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages[0].title, "错误");
      ASSERT_EQ(host.pages.size(), 1u);
      EXPECT_EQ(host.pages[0].window, WindowId::Cao);
      EXPECT_EQ(host.pages[0].control, c.box);
      EXPECT_TRUE(host.pages[0].selectText);
      EXPECT_EQ(form.Text("TxtLv"), "");
    } else {
      EXPECT_TRUE(host.messages.empty());
      EXPECT_FALSE(form.Text("TxtLv").empty());
    }
  }
}

// A refused slot or choice of fields takes back the quantity the run before solved, which is
// not solved for these values: a value typed over it, and a quantity an earlier run solved that
// the run before took as an input, stay.
TEST_F(SlotFillTest, ARefusalTakesBackTheQuantitySolvedBefore) {
  struct Case {
    const char* what;
    using Boxes = std::vector<std::pair<const char*, const char*>>;
    std::vector<Boxes> runs;  // each filled, then computed
    std::map<std::string, std::string> after;  // the three quantities after the last run
  } cases[] = {
      {"the slot refused", {{{"TxtZa", "40"}, {"TxtDm", "0.9"}}, {{"TxtW11", ""}}},
       {{"TxtZa", "40"}, {"TxtDm", "0.9"}, {"TxtLv", ""}}},
      {"two fields left empty", {{{"TxtZa", "40"}, {"TxtDm", "0.9"}}, {{"TxtZa", ""}, {"TxtDm", ""}}},
       {{"TxtZa", ""}, {"TxtDm", ""}, {"TxtLv", ""}}},
      {"the fill typed over", {{{"TxtZa", "40"}, {"TxtDm", "0.9"}}, {{"TxtLv", "50"}, {"Txtd14", "0"}}},
       {{"TxtZa", "40"}, {"TxtDm", "0.9"}, {"TxtLv", "50"}}},
      {"a diameter solved two runs before",
       {{{"TxtZa", "40"}, {"TxtLv", "45"}}, {{"TxtLv", ""}}, {{"TxtQieHou", ""}}},
       {{"TxtZa", "40"}, {"TxtDm", "0.921"}, {"TxtLv", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiscardToolForm(tools, WindowId::Cao);
    SlotFillForm& form = EnsureSlotFillForm(tools);
    Fill(form, {{"TxtW11", "0.6"}, {"TxtR13", "0.3"}, {"Txtd14", "1.2"}});
    host.messages.clear();
    for (const Case::Boxes& run : c.runs) {
      for (const auto& [box, text] : run) form.SetText(box, text);
      form.Click(SlotFillControl("Compute"));
    }
    EXPECT_EQ(host.messages.size(), 1u);  // the last run's refusal
    EXPECT_EQ((std::map<std::string, std::string>{{"TxtZa", form.Text("TxtZa")},
                                                  {"TxtDm", form.Text("TxtDm")},
                                                  {"TxtLv", form.Text("TxtLv")}}),
              c.after);
  }
}

TEST_F(SlotFillTest, ShapeOptionsGreyTheOtherBottom) {
  EXPECT_EQ(cao.shape(), StatorSlotShape::Pear);
  EXPECT_TRUE(cao.Get("TxtR13").enabled);
  EXPECT_FALSE(cao.Get("TxtW13").enabled);
  cao.Select("OptDingpd");
  EXPECT_FALSE(cao.Get("TxtR13").enabled);
  EXPECT_EQ(cao.Get("TxtR13").backColour, kButtonFace);
  EXPECT_TRUE(cao.Get("TxtW13").enabled);
  EXPECT_EQ(cao.Text("TxtQieHou"), "0.9");
  EXPECT_EQ(cao.Text("TxtCaohou"), "0.2");
  EXPECT_EQ(cao.Text("TxtCengHou"), "0.2");
}

TEST_F(SlotFillTest, TakesTheSlotFromTheWizard) {
  // creates the wizard with its defaults (pear, empty boxes)
  cao.Click(SlotFillControl("TakeFromWizard"));
  ASSERT_TRUE(ctx.input);
  EXPECT_TRUE(host.events.empty()) << "the wizard stays hidden";

  DesignInput& in = *ctx.input;
  in.Select(StatorSlotShape::FlatBottom);
  Fill(in, {{"TxtW11", "0.6"}, {"TxtW13", "0.8"}, {"Txtd14", "1.2"}, {"TxtR13", "0.25"}});
  cao.Click(SlotFillControl("TakeFromWizard"));
  EXPECT_EQ(cao.shape(), StatorSlotShape::FlatBottom);
  EXPECT_TRUE(cao.Get("TxtW13").enabled);
  for (const char* box : {"TxtW11", "TxtW13", "Txtd14", "TxtR13"}) EXPECT_EQ(cao.Text(box), in.Text(box));
}

TEST_F(SlotFillTest, CloseDiscardsTheForm) {
  cao.SetText("TxtZa", "40");
  cao.Click(SlotFillControl("Close"));
  EXPECT_FALSE(tools.cao);
  EXPECT_EQ(host.events, std::vector<std::string>{"hide FrmCao"});
  EXPECT_EQ(EnsureSlotFillForm(tools).Text("TxtZa"), "");
}

}  // namespace
}  // namespace veltrano
