// The wire-size tool: the four conversions at equal copper area, their text forms (signed for
// the same-size pair, plain for the two-size frame) and the cut to six characters.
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
      {"no count to divide by", {{"TxtDm1", "1"}, {"TxtGeng2", "0"}, {"TxtDm2", "1.23456789"}}, WireSizeControl("LeftToRight"), "TxtDm2", "1.2345"},
      {"more copper on the left than on the right", {{"Text1", "1"}, {"TxtDm3", "2"}, {"TxtDm4", "0.3333333"}}, WireSizeControl("OneIntoTwo"), "TxtDm4", "0.3333"},
  };
  for (const Case& c : cases) {
    DiscardToolForm(tools, WindowId::Dm);
    WireSizeForm& form = EnsureWireSizeForm(tools);
    Fill(form, c.boxes);
    form.Click(c.image);
    EXPECT_EQ(form.Text(c.box), c.expected) << c.what;
  }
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
