// The six tools read their boxes as every box is read: a decimal comma, a full-width digit or an
// input method's full stop is the number it means; a text that is no number (letters, inner
// blanks, hex, NaN, inf; a fraction in a count) is refused with its text, under the title the
// tool's refusals stand under, the focus in the box with its text selected, before anything is
// computed.
#include <utility>
#include <vector>

#include "engine/forms/forms.h"
#include "tools/core/end_ring.h"
#include "tools/core/lamination.h"
#include "tools/core/skew.h"
#include "tools/core/slot_fill.h"
#include "tools/core/unbalance.h"
#include "tools/core/wire_size.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

class ToolBoxTexts : public test::ToolsTest {};

struct Case {
  WindowId tool;
  const char* box;
  const char* text;
  std::string refusal;  // "" when the text is taken
  const char* title = "";
  const char* result = "";  // a box the tool writes when it takes the text ("" for none)
};

const std::string kNaN = "应为一个数，现在为";
const std::string kNaW = "应为一个整数，现在为";
const std::string kAgain = "，请重新输入";

TEST_F(ToolBoxTexts, ANumberAsItIsMeantOrTheTextRefused) {
  const Case cases[] = {
      {WindowId::Sheet, "TxtS1", "２４", "", "", "TxtW10"},
      {WindowId::Sheet, "TxtDi1", "6,5", "", "", "TxtW10"},
      {WindowId::Sheet, "TxtS1", "2 4", "定子槽数S1" + kNaW + "2 4" + kAgain, "定子槽数输入错误"},
      {WindowId::Sheet, "TxtS1", "24.5", "定子槽数S1" + kNaW + "24.5" + kAgain, "定子槽数输入错误"},
      {WindowId::Sheet, "TxtDi1", "６abc", "定子内径Di1" + kNaN + "６abc" + kAgain, "定子内径输入错误"},
      {WindowId::Sheet, "TxtD1x", "NaN", "X向尺寸D1x" + kNaN + "NaN" + kAgain, "X向尺寸输入错误"},
      {WindowId::Sheet, "Txtg", "0x1", "气隙宽度g" + kNaN + "0x1" + kAgain, "气隙尺寸输入错误"},
      {WindowId::Cao, "TxtW11", "0，5", "", "", "TxtZa"},
      {WindowId::Cao, "TxtW11", "inf", "槽形尺寸W11" + kNaN + "inf" + kAgain, "错误"},
      {WindowId::Cao, "TxtCengHou", "0.2mm", "层绝缘厚度" + kNaN + "0.2mm" + kAgain, "错误"},
      {WindowId::Cao, "TxtZa", "20.5", "槽内导线数" + kNaW + "20.5" + kAgain, "错误"},
      {WindowId::PingHeng, "Combo1", "6,3", "", "", "Text1(3)"},
      {WindowId::PingHeng, "Text1(2)", "3000rpm", "转速(r/min)" + kNaN + "3000rpm" + kAgain, "错误"},
      {WindowId::Dm, "TxtDm1", "1。0", "", "", "TxtDm2"},
      {WindowId::Dm, "TxtGeng2", "2 根", "右边导线根数" + kNaW + "2 根" + kAgain, "错误"},
      {WindowId::SK, "TxtDi1", "６", "", "", "TxtSK"},
      {WindowId::SK, "TxtDi1", "6mm", "定子内径Di1" + kNaN + "6mm" + kAgain, ""},
      {WindowId::SK, "TxtS1", "-inf", "定子槽数S1" + kNaW + "-inf" + kAgain, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.text);
    DiscardToolForm(tools, c.tool);
    Form& form = EnsureToolForm(tools, c.tool);
    const char* button = nullptr;
    switch (c.tool) {
      case WindowId::Sheet:
        Fill(form, {{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"}, {"TxtD1", "12"},
                    {"Txtg", "0.03"}, {"TxtS2", "30"}, {"TxtDi2", "2"}});
        button = LaminationControl("Confirm");
        break;
      case WindowId::Cao:
        Fill(form, {{"TxtW11", "0.5"}, {"TxtR13", "0.4"}, {"Txtd14", "1.2"}, {"TxtDm", "0.5"},
                    {"TxtLv", "75"}});
        button = SlotFillControl("Compute");
        break;
      case WindowId::PingHeng:
        Fill(form, {{"Text1(0)", "1"}, {"Text1(1)", "100"}, {"Text1(2)", "3000"}});
        button = UnbalanceControl("Compute");
        break;
      case WindowId::Dm:
        Fill(form, {{"TxtDm1", "1"}});
        button = WireSizeControl("LeftToRight");
        break;
      case WindowId::SK:
        Fill(form, {{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}});
        host.inputAnswers = {"2"};
        button = SkewControl("Confirm");
        break;
      default:
        FAIL() << "no such tool";
    }
    form.SetText(c.box, c.text);
    host.messages.clear();
    host.pages.clear();
    form.Click(button);
    if (c.refusal.empty()) {
      EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
      EXPECT_FALSE(form.Text(c.result).empty()) << c.result;
      continue;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.refusal);
    EXPECT_EQ(host.messages[0].title, c.title);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].window, c.tool);
    EXPECT_EQ(host.pages[0].control, c.box);
    EXPECT_TRUE(host.pages[0].selectText);
  }
}

// A text that is no number is a refused input like any other: the result the tool wrote for the
// input before goes with the refusal, so that no figure of another input stands beside it.
TEST_F(ToolBoxTexts, ARefusedTextTakesBackTheResultOfTheInputBefore) {
  struct Taken {
    WindowId tool;
    std::vector<std::pair<const char*, const char*>> fill;
    const char* button;
    const char* result;  // the box the first click writes into
    const char* box;     // then this box's text is no number
  };
  const Taken cases[] = {
      {WindowId::Dm, {{"TxtDm1", "1"}, {"TxtGeng2", "2"}}, WireSizeControl("LeftToRight"),
       "TxtDm2", "TxtGeng1"},
      {WindowId::Cao,
       {{"TxtW11", "0.5"}, {"TxtR13", "0.4"}, {"Txtd14", "1.2"}, {"TxtDm", "0.5"}, {"TxtLv", "75"}},
       SlotFillControl("Compute"), "TxtZa", "TxtW11"},
      {WindowId::SK, {{"Txtp", "4"}, {"TxtDi1", "6"}, {"TxtS1", "24"}}, SkewControl("Confirm"),
       "TxtSK", "TxtDi1"},
  };
  for (const Taken& c : cases) {
    SCOPED_TRACE(c.result);
    DiscardToolForm(tools, c.tool);
    Form& form = EnsureToolForm(tools, c.tool);
    for (const auto& [box, text] : c.fill) form.SetText(box, text);
    host.inputAnswers = {"2"};
    form.Click(c.button);
    ASSERT_FALSE(form.Text(c.result).empty());
    form.SetText(c.box, "2 abc");
    host.messages.clear();
    form.Click(c.button);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("现在为2 abc"), std::string::npos);
    EXPECT_EQ(form.Text(c.result), "");
  }
}

// The end-ring tool reads another window's boxes: a text there that is no number is named with
// its text and the focus goes into that box, in its window; the five results are emptied.
TEST_F(ToolBoxTexts, TheEndRingToolsSourceBox) {
  DesignInput& wizard = EnsureDesignInput(ctx);
  Fill(wizard, {{"TxtDi1", "6,0"}, {"Txtg", "0.03abc"}, {"TxtS2", "26"}, {"Txtd20lx", "0.09"},
                {"Txtr21lx", "0.2"}, {"Txtd24lx", "0.6"}, {"Txtr23lx", "0.1"}});
  EndRingForm& duan = EnsureEndRingForm(tools);
  for (const char* box : EndRingForm::kResultBoxes) duan.SetText(box, "9");
  host.messages.clear();
  duan.Click(EndRingControl("FromWinding"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "气隙宽度g" + kNaN + "0.03abc" + kAgain);
  ASSERT_EQ(host.pages.size(), 1u);
  EXPECT_EQ(host.pages[0].window, WindowId::InData);
  EXPECT_EQ(host.pages[0].control, "Txtg");
  for (const char* box : EndRingForm::kResultBoxes) EXPECT_EQ(duan.Text(box), "");

  wizard.SetText("Txtg", "0.03");  // the bore's decimal comma is read as the point
  host.messages.clear();
  duan.Click(EndRingControl("FromWinding"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(duan.Text("TxtSK"), "0.72");
}

}  // namespace
}  // namespace veltrano
