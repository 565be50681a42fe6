// The end-ring tool: its three sources, the refusal, the five proposals rounded half up and the
// hand-over. Expected values by hand; for the pear slot taken from the wizard (Di1 6, g 0.03,
// S2 26, d20 0.09, r21 0.2, d24 0.6, r23 0.1) the depth is a = 0.09 + 0.2 + 0.6 + 0.1 + 0.03 =
// 1.02 and D2 = 6 - 2*0.03 = 5.94, so SK = pi*5.94/26 = 0.7177 -> 0.72,
// Dre = 5.94 - 0.05 - 6/100 = 5.83, Dri = 5.83 - 3a = 2.77, hr = 1.4a = 1.428 -> 1.43 and
// lr = a/3 = 0.34.
#include "engine/forms/forms.h"
#include "model/design_input.h"
#include "tools/core/end_ring.h"
#include "tools/core/lamination.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

class EndRingTest : public test::ToolsTest {
 protected:
  EndRingForm& duan = EnsureEndRingForm(tools);

  std::map<std::string, std::string> Results() const {
    std::map<std::string, std::string> out;
    for (const char* box : EndRingForm::kResultBoxes) out[box] = duan.Text(box);
    return out;
  }
};

TEST_F(EndRingTest, WorkedPearSlotFromTheWizard) {
  DesignInput& in = EnsureDesignInput(ctx);
  Fill(in, {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"TxtS2", "26"}, {"Txtd20lx", "0.09"},
            {"Txtr21lx", "0.2"}, {"Txtd24lx", "0.6"}, {"Txtr23lx", "0.1"}});
  duan.Click(EndRingControl("FromWinding"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FLOAT_EQ(duan.gathered().a, 1.02f);
  EXPECT_EQ(Results(), (std::map<std::string, std::string>{
                           {"TxtSK", "0.72"}, {"TxtDre", "5.83"}, {"TxtDri", "2.77"},
                           {"Txthr", "1.43"}, {"Txtlr", "0.34"}}));
}

TEST_F(EndRingTest, DepthTermsOfEachRotorShape) {
  // Di1 6, g 0.03, S2 26 throughout; the depth a = the shape's terms + g.
  struct Case {
    const char* option;
    test::ToolsTest::Texts boxes;
    float a;
  } cases[] = {
      {"OptZhuanlx", {{"Txtd20lx", "0.09"}, {"Txtr21lx", "0.2"}, {"Txtd24lx", "0.6"}, {"Txtr23lx", "0.1"}}, 1.02f},
      {"OptZhuanpd", {{"Txtd20pd", "0.09"}, {"Txtd21pd", "0.13"}, {"Txtd24pd", "0.89"}, {"TxtW23pd", "7"}}, 1.14f},
      // a round slot gives its full depth d20 + 2·r21
      {"OptZhuanyx", {{"Txtd20yx", "0.09"}, {"Txtr21yx", "0.12"}, {"TxtW20yx", "7"}}, 0.36f},
  };
  for (const Case& c : cases) {
    DesignInput& in = EnsureDesignInput(ctx);
    Fill(in, {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"TxtS2", "26"}});
    Fill(in, c.boxes);
    in.Select(c.option);
    duan.Click(EndRingControl("FromWinding"));
    EXPECT_FLOAT_EQ(duan.gathered().a, c.a) << c.option;
    DiscardDesignInput(ctx);
  }
}

TEST_F(EndRingTest, FromTheLaminationToolsProposals) {
  LaminationForm& sheet = EnsureLaminationForm(tools);
  Fill(sheet, {{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"}, {"TxtD1", "11"}, {"Txtg", "0.025"},
               {"TxtS2", "30"}, {"TxtDi2", "2"}});
  sheet.Click(LaminationControl("Confirm"));  // pear rotor: d20 0.09, r21 0.12, d24 0.89, r23 0.03
  duan.Click(EndRingControl("FromLamination"));
  EXPECT_FLOAT_EQ(duan.gathered().a, 1.155f);
  // SK = π·5.95/30 = 0.6231; Dre = 5.95 − 0.05 − 0.06; hr = 1.617. Dri = 2.375 and
  // lr = 0.385 are halves only on paper: a in single precision lies just below 1.155.
  EXPECT_EQ(Results(), (std::map<std::string, std::string>{
                           {"TxtSK", "0.62"}, {"TxtDre", "5.84"}, {"TxtDri", "2.37"},
                           {"Txthr", "1.62"}, {"Txtlr", "0.38"}}));
}

TEST_F(EndRingTest, ReadingAnAbsentSourceCreatesItWithItsDefaults) {
  duan.Click(EndRingControl("FromLamination"));  // the lamination tool's boxes start empty
  EXPECT_TRUE(tools.sheet);
  duan.Click(EndRingControl("FromWinding"));  // and so do the wizard's dimensions
  EXPECT_TRUE(ctx.input);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text, "没有相关参数，无法设计。");
}

TEST_F(EndRingTest, TheDataManagersCurrentRecord) {
  duan.Click(EndRingControl("FromRecord"));  // no data manager: an empty record
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "没有相关参数，无法设计。");

  DesignInput record;  // a stand-in with the same box names
  Fill(record, {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"TxtS2", "26"}, {"Txtd20lx", "0.09"},
                {"Txtr21lx", "0.2"}, {"Txtd24lx", "0.6"}, {"Txtr23lx", "0.1"}});
  tools.currentRecord = [&record] { return SourceOf(record); };
  duan.Click(EndRingControl("FromRecord"));
  EXPECT_EQ(duan.Text("TxtSK"), "0.72");
}

TEST_F(EndRingTest, RefusalEmptiesTheFiveBoxes) {
  struct Case {
    const char* what;
    test::ToolsTest::Texts boxes;
    const char* rotor;  // "" selects no rotor option
  } cases[] = {
      {"all empty", {}, "OptZhuanlx"},
      {"no rotor slots", {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"Txtd20lx", "0.5"}}, "OptZhuanlx"},
      {"no air gap", {{"TxtDi1", "6"}, {"TxtS2", "26"}, {"Txtd20lx", "0.5"}}, "OptZhuanlx"},
      {"no bore", {{"Txtg", "0.03"}, {"TxtS2", "26"}, {"Txtd20lx", "0.5"}}, "OptZhuanlx"},
      {"no slot depth", {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"TxtS2", "26"}}, "OptZhuanlx"},
      {"depth of another shape", {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"TxtS2", "26"}, {"Txtd20pd", "0.5"}}, "OptZhuanlx"},
      {"no shape selected", {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"TxtS2", "26"}, {"Txtd20lx", "0.5"}}, ""},
      {"S2 beyond 16 bits", {{"TxtDi1", "6"}, {"Txtg", "0.03"}, {"TxtS2", "70000"}, {"Txtd20lx", "0.5"}}, "OptZhuanlx"},
      {"bore beyond single", {{"TxtDi1", "1E40"}, {"Txtg", "0.03"}, {"TxtS2", "26"}, {"Txtd20lx", "0.5"}}, "OptZhuanlx"},
  };
  for (const Case& c : cases) {
    DesignInput source;
    source.Form::Select("OptZhuanpd");
    if (*c.rotor) source.Form::Select(c.rotor);
    else source.SetChecked("OptZhuanpd", false);
    Fill(source, c.boxes);
    for (const char* box : EndRingForm::kResultBoxes) duan.SetText(box, "9");
    host.messages.clear();
    duan.Design(SourceOf(source));
    ASSERT_EQ(host.messages.size(), 1u) << c.what;
    EXPECT_EQ(host.messages[0].text, "没有相关参数，无法设计。");
    EXPECT_EQ(host.messages[0].title, "");
    for (const char* box : EndRingForm::kResultBoxes) EXPECT_EQ(duan.Text(box), "") << c.what;
  }
}

// A size that cannot be computed (here the slot pitch of a bore near the end of single
// precision overflows) shows no value: not the size of the source before beside the others.
TEST_F(EndRingTest, ASizeThatCannotBeComputedShowsNoValue) {
  DesignInput source;
  Fill(source, {{"TxtDi1", "3e38"}, {"Txtg", "0.03"}, {"TxtS2", "1"}, {"Txtd20lx", "0.5"}});
  for (const char* box : EndRingForm::kResultBoxes) duan.SetText(box, "9");
  duan.Design(SourceOf(source));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(duan.Text("TxtSK"), "");
  for (const char* box : {"TxtDre", "TxtDri", "Txthr", "Txtlr"}) {
    EXPECT_NE(duan.Text(box), "9") << box;
    EXPECT_NE(duan.Text(box), "") << box;
  }
}

TEST_F(EndRingTest, ADeepSlotInASmallBoreGivesANegativeInnerDiameter) {
  DesignInput source;
  Fill(source, {{"TxtDi1", "3"}, {"Txtg", "0.025"}, {"TxtS2", "16"}, {"Txtd20lx", "0.1"},
                {"Txtr21lx", "0.2"}, {"Txtd24lx", "0.9"}, {"Txtr23lx", "0.1"}});
  duan.Design(SourceOf(source));
  // a = 1.325; Dre = 2.95 − 0.05 − 0.03 = 2.87; Dri = 2.87 − 3.975 = −1.105, half up to −1.1
  EXPECT_EQ(duan.Text("TxtDre"), "2.87");
  EXPECT_EQ(duan.Text("TxtDri"), "-1.1");
}

TEST_F(EndRingTest, HandOverWritesTheWizardAndClosesTheWindow) {
  Fill(duan, {{"TxtSK", "0.72"}, {"TxtDri", "2.77"}, {"TxtDre", "5.83"}, {"Txthr", "1.43"}});
  duan.Click(EndRingControl("HandOver"));
  ASSERT_TRUE(ctx.input);
  EXPECT_EQ(ctx.input->Text("TxtSK"), "0.72");
  EXPECT_EQ(ctx.input->Text("TxtDri"), "2.77");
  EXPECT_EQ(ctx.input->Text("TxtDre"), "5.83");
  EXPECT_EQ(ctx.input->Text("Txthr"), "1.43");
  EXPECT_EQ(ctx.input->Text("Txtlr"), "");  // an empty box is copied as it is
  EXPECT_EQ(host.events, (std::vector<std::string>{"show FrmInData", "hide FrmDuan"}));
  EXPECT_FALSE(tools.duan);  // discarded: the next showing starts empty
  EXPECT_TRUE(EnsureEndRingForm(tools).Text("TxtSK").empty());
}

}  // namespace
}  // namespace veltrano
