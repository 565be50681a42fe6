// The wire-size tool: the four conversions at equal copper area, their text forms (signed for
// the same-size pair, plain for the two-size frame), the cut to six characters, and the inputs
// it refuses.
#include "tools/core/wire_size.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

class WireSizeTest : public test::ToolsTest {
 protected:
  WireSizeForm& dm = EnsureWireSizeForm(tools);
};

TEST_F(WireSizeTest, Conversions) {
  struct Case {
    const char* what;
    test::ToolsTest::Texts boxes;
    const char* image;
    const char* box;
    const char* expected;
  } cases[] = {
      {"one of 1 mm into two", {{"TxtDm1", "1"}}, WireSizeControl("LeftToRight"), "TxtDm2", " .7071"},
      {"two of 1 mm into one", {{"TxtDm2", "1"}}, WireSizeControl("RightToLeft"), "TxtDm1", " 1.414"},
      {"one size into two wires", {{"TxtDm3", "1"}, {"Text2", "2"}}, WireSizeControl("TwoIntoOne"), "Text1", "0.7071"},
      {"two sizes into one", {{"TxtDm3", "1"}, {"TxtDm4", "0.5"}, {"TxtGeng4", "4"}}, WireSizeControl("TwoIntoOne"), "Text1", "1.4142"},
      {"the second size again", {{"Text1", "1"}, {"TxtDm3", "0.5"}, {"TxtDm4", "9"}}, WireSizeControl("OneIntoTwo"), "TxtDm4", "0.6123"},
      {"the first size", {{"Text1", "1"}, {"TxtDm4", "0.5"}, {"TxtGeng4", "1"}}, WireSizeControl("OneIntoTwo"), "TxtDm3", "0.8660"},
      {"no wires on the left: no copper", {{"TxtDm1", "1"}, {"TxtGeng1", "0"}}, WireSizeControl("LeftToRight"), "TxtDm2", " 0"},
  };
  for (const Case& c : cases) {
    DiscardToolForm(tools, WindowId::Dm);
    WireSizeForm& form = EnsureWireSizeForm(tools);
    Fill(form, c.boxes);
    form.Click(c.image);
    EXPECT_EQ(form.Text(c.box), c.expected) << c.what;
  }
}

// A conversion that cannot be made from what the boxes hold says why, puts the focus into the
// box to mend and takes back the diameter it converted before: a count of 0 wires that it
// divides by (which left the diameter of the count before), a negative count, a size that
// alone holds more copper than the one it is split from, a diameter too large to compute with.
TEST_F(WireSizeTest, ARefusedInputTakesBackTheDiameterConvertedBefore) {
  struct Case {
    const char* what;
    test::ToolsTest::Texts before;  // a conversion that goes through
    const char* image;
    const char* target;
    const char* converted;  // what it wrote
    test::ToolsTest::Texts refused;
    const char* focus;
    const char* message;
  } cases[] = {
      {"0 wires on the right", {{"TxtDm1", "1"}}, WireSizeControl("LeftToRight"), "TxtDm2", " .7071",
       {{"TxtGeng2", "0"}}, "TxtGeng2", "导线根数应大于0根，现在为0，请重新输入"},
      {"0 wires on the left, converted back", {{"TxtDm2", "1"}}, WireSizeControl("RightToLeft"), "TxtDm1",
       " 1.414", {{"TxtGeng1", "0"}}, "TxtGeng1", "导线根数应大于0根，现在为0，请重新输入"},
      {"a negative count pasted in", {{"TxtDm1", "1"}}, WireSizeControl("LeftToRight"), "TxtDm2", " .7071",
       {{"TxtGeng1", "-1"}}, "TxtGeng1", "导线根数应不小于0根，现在为-1，请重新输入"},
      {"two sizes into 0 wires", {{"TxtDm3", "1"}, {"Text2", "2"}}, WireSizeControl("TwoIntoOne"), "Text1",
       "0.7071", {{"Text2", "0"}}, "Text2", "导线根数应大于0根，现在为0，请重新输入"},
      {"the first size takes all the copper", {{"Text1", "1"}, {"TxtDm3", "0.5"}, {"TxtDm4", "9"}},
       WireSizeControl("OneIntoTwo"), "TxtDm4", "0.6123", {{"TxtDm3", "2"}}, "TxtDm3",
       "左边第一种导线的截面积已大于右边导线的总截面积，无法换算，请重新输入"},
      {"the second size takes all the copper", {{"Text1", "1"}, {"TxtDm4", "0.5"}, {"TxtGeng4", "1"}},
       WireSizeControl("OneIntoTwo"), "TxtDm3", "0.8660", {{"TxtDm3", ""}, {"TxtDm4", "2"}}, "TxtDm4",
       "左边第二种导线的截面积已大于右边导线的总截面积，无法换算，请重新输入"},
      {"the first size solved into 0 wires", {{"Text1", "1"}, {"TxtDm4", "0.5"}, {"TxtGeng4", "1"}},
       WireSizeControl("OneIntoTwo"), "TxtDm3", "0.8660", {{"TxtGeng3", "0"}}, "TxtGeng3",
       "导线根数应大于0根，现在为0，请重新输入"},
      {"a diameter of 200 digits", {{"TxtDm3", "1"}, {"Text2", "2"}}, WireSizeControl("TwoIntoOne"), "Text1",
       "0.7071", {{"TxtDm4", "1e200"}}, "TxtDm4", "导线直径太大，无法换算，请重新输入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiscardToolForm(tools, WindowId::Dm);
    WireSizeForm& form = EnsureWireSizeForm(tools);
    Fill(form, c.before);
    form.Click(c.image);
    ASSERT_EQ(form.Text(c.target), c.converted);
    host.messages.clear();
    host.pages.clear();
    Fill(form, c.refused);
    form.Click(c.image);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, "错误");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].window, WindowId::Dm);
    EXPECT_EQ(host.pages[0].control, c.focus);
    EXPECT_EQ(form.Text(c.target), "");
  }
}

// A diameter the designer typed over the converted one is his: a refusal leaves it.
TEST_F(WireSizeTest, ARefusalLeavesADiameterTypedOverTheConvertedOne) {
  Fill(dm, {{"TxtDm1", "1"}});
  dm.Click(WireSizeControl("LeftToRight"));
  Fill(dm, {{"TxtDm2", "0.55"}, {"TxtGeng2", "0"}});
  dm.Click(WireSizeControl("LeftToRight"));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(dm.Text("TxtDm2"), "0.55");
}

TEST_F(WireSizeTest, ADiameterForAnAreaOnlyWithACountAndCopper) {
  EXPECT_FALSE(DiameterForArea(1, 0));
  EXPECT_FALSE(DiameterForArea(-1, 1));
  EXPECT_NEAR(*DiameterForArea(CopperArea(0.8, 3), 3), 0.8, 1e-12);
  EXPECT_NEAR(*SameAreaDiameter(1, 1, 4), 0.5, 1e-12);
}

TEST_F(WireSizeTest, OneIntoTwoWithTheRightSideEmptyChangesNothing) {
  Fill(dm, {{"TxtDm3", "0.123456789"}, {"TxtDm4", "0.987654321"}});
  dm.Click(WireSizeControl("OneIntoTwo"));
  EXPECT_EQ(dm.Text("TxtDm3"), "0.123456789");
  EXPECT_EQ(dm.Text("TxtDm4"), "0.987654321");
}

TEST_F(WireSizeTest, DefaultCounts) {
  EXPECT_EQ(Written(dm), (std::map<std::string, std::string>{
                             {"TxtGeng1", "1"}, {"TxtGeng2", "2"}, {"TxtGeng3", "1"},
                             {"TxtGeng4", "2"}, {"Text2", "1"}}));
}

}  // namespace
}  // namespace veltrano
