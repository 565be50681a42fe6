// The lamination tool: checks with their field-named titles, the proposals of every slot shape
// for one lamination (S1 24, Di1 6, p 4, D1 11, g 0.025, S2 30, Di2 2), and the hand-over to the
// wizard with its refusal thresholds. Expected values worked from the tool's formulas by hand and
// with an independent script of them (single-precision storage, double arithmetic). For that
// lamination: stator tooth bt1 = (0.085*4 + 0.83 + (0.0195*4 + 0.0276)*6)*6/24 = 0.4509, yoke
// hj1 = 24*bt1/(4 pi) = 0.86116, D1ef = 11; W10 = 0.131 - 0.0023*24 + 0.0175*6 = 0.1808, cut to
// 0.18 and raised to the least 0.2; a flat stator slot W11 = pi*(6 + 2*0.16)/24 - bt1 = 0.376 ->
// 0.37, d14 = (11 - 6)/2 - (0.16 + hj1) = 1.479 -> 1.47, W13 = 0.37 + 2*1.47*tan(pi/24) = 0.757
// -> 0.75.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/forms/forms.h"
#include "model/design_input.h"
#include "tools/core/lamination.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

// Every text and option state of a form, to see that nothing of it changed.
std::map<std::string, std::pair<std::string, bool>> Snapshot(const Form& form) {
  std::map<std::string, std::pair<std::string, bool>> out;
  for (const std::string& name : form.Order()) out[name] = {form.Text(name), form.Checked(name)};
  return out;
}

// The designer's own motor in a fresh wizard, with other slot shapes than the tool's; returns
// the wizard's texts and options, to see that a refused hand-over changes nothing of them.
std::map<std::string, std::pair<std::string, bool>> DesignersMotorInTheWizard(DesignContext& ctx) {
  DiscardDesignInput(ctx);
  DesignInput& wizard = EnsureDesignInput(ctx);
  wizard.Select(StatorSlotShape::FlatBottom);
  wizard.Select(RotorSlotShape::Round);
  for (const auto& [box, text] :
       {std::pair{"TxtD1", "12"}, {"TxtDi1", "7"}, {"TxtS1", "36"}, {"TxtW11", "0.5"},
        {"TxtW13", "0.5"}, {"TxtR13", "0.3"}, {"Txtr21yx", "0.2"}, {"Txtr23lx", "0.1"},
        {"TxtW23pd", "0.4"}, {"Txtd24pd", "0.7"}})
    wizard.SetText(box, text);
  return Snapshot(wizard);
}

class LaminationTest : public test::ToolsTest {
 protected:
  LaminationForm& sheet = EnsureLaminationForm(tools);

  void FillWorkedCase() {
    Fill(sheet, {{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"}, {"TxtD1", "11"}, {"Txtg", "0.025"},
                 {"TxtS2", "30"}, {"TxtDi2", "2"}});
  }
  void Compute(const char* stator, const char* rotor, const char* opening = "OptKai") {
    sheet.Select(stator);
    sheet.Select(rotor);
    sheet.Select(opening);
    sheet.Click(LaminationControl("Confirm"));
  }
};

TEST_F(LaminationTest, DefaultsSelectPearShapesAndGreyTheOthers) {
  EXPECT_EQ(sheet.statorSlot(), StatorSlotShape::Pear);
  EXPECT_EQ(sheet.rotorSlot(), RotorSlotShape::Pear);
  EXPECT_EQ(sheet.opening(), RotorSlotOpening::Open);
  EXPECT_TRUE(test::ToolsTest::Written(sheet).empty());
  EXPECT_TRUE(sheet.Get("TxtR13").enabled);
  EXPECT_FALSE(sheet.Get("TxtW13").enabled);
  EXPECT_EQ(sheet.Get("TxtW13").backColour, kButtonFace);
  for (const char* b : {"TxtW20lx", "Txtr23lx"}) EXPECT_TRUE(sheet.Get(b).enabled) << b;
  for (const char* b : {"TxtW20pd", "TxtW23pd", "TxtW20yx", "Txtr21yx"}) EXPECT_FALSE(sheet.Get(b).enabled) << b;

  sheet.Select("OptDingpd");
  sheet.Select("OptZhuanyx");
  EXPECT_FALSE(sheet.Get("TxtR13").enabled);
  EXPECT_EQ(sheet.Get("TxtR13").backColour, kButtonFace);
  EXPECT_TRUE(sheet.Get("TxtW13").enabled);
  EXPECT_EQ(sheet.Get("TxtW13").backColour, kDefaultColour);
  for (const char* b : {"TxtW20lx", "TxtW20pd", "Txtd24pd"}) EXPECT_FALSE(sheet.Get(b).enabled) << b;
  EXPECT_TRUE(sheet.Get("Txtr21yx").enabled);
}

TEST_F(LaminationTest, ProposalsOfEveryShapeForTheWorkedLamination) {
  struct Case {
    const char* stator;
    const char* rotor;
    const char* opening;
    std::map<std::string, std::string> expected;  // every box with a text afterwards
  } cases[] = {
      {"OptDingpd", "OptZhuanyx", "OptKai",
       {{"TxtW10", "0.2"}, {"Txtd10", "0.07"}, {"Txtd11", "0.09"}, {"TxtW11", "0.37"},
        {"Txtd14", "1.47"}, {"TxtW13", "0.75"},
        {"TxtW20yx", "0.08"}, {"Txtd20yx", "0.09"}, {"Txtr21yx", "0.12"}}},
      {"OptDinglx", "OptZhuanlx", "OptKai",
       {{"TxtW10", "0.2"}, {"Txtd10", "0.07"}, {"Txtd11", "0.09"}, {"TxtR13", "0.34"},
        {"Txtd14", "1.2"}, {"TxtW11", "0.36"},
        {"TxtW20lx", "0.08"}, {"Txtd20lx", "0.09"}, {"Txtr21lx", "0.12"}, {"Txtd24lx", "0.89"},
        {"Txtr23lx", "0.03"}}},
      // flat rotor: the upper part t is the d21 written (1.5·d20 cut), so d20 + d21 + d24
      // is the depth that W23 is computed at
      {"OptDinglx", "OptZhuanpd", "OptKai",
       {{"TxtW10", "0.2"}, {"Txtd10", "0.07"}, {"Txtd11", "0.09"}, {"TxtR13", "0.34"},
        {"Txtd14", "1.2"}, {"TxtW11", "0.36"},
        {"TxtW20pd", "0.08"}, {"Txtd20pd", "0.09"}, {"Txtd21pd", "0.13"}, {"Txtd24pd", "0.89"},
        {"TxtW21pd", "0.28"}, {"TxtW23pd", "0.06"}}},
      {"OptDinglx", "OptZhuanyx", "OptBi",
       {{"TxtW10", "0.2"}, {"Txtd10", "0.07"}, {"Txtd11", "0.09"}, {"TxtR13", "0.34"},
        {"Txtd14", "1.2"}, {"TxtW11", "0.36"},
        {"TxtW20yx", "0"}, {"Txtd20yx", "0.02"}, {"Txtr21yx", "0.13"}}},
      {"OptDinglx", "OptZhuanlx", "OptBi",
       {{"TxtW10", "0.2"}, {"Txtd10", "0.07"}, {"Txtd11", "0.09"}, {"TxtR13", "0.34"},
        {"Txtd14", "1.2"}, {"TxtW11", "0.36"},
        {"TxtW20lx", "0"}, {"Txtd20lx", "0.02"}, {"Txtr21lx", "0.13"}, {"Txtd24lx", "0.95"},
        {"Txtr23lx", "0.03"}}},
  };
  const std::map<std::string, std::string> inputs{{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"},
                                                  {"TxtD1", "11"}, {"Txtg", "0.025"},
                                                  {"TxtS2", "30"}, {"TxtDi2", "2"}};
  for (const Case& c : cases) {
    DiscardToolForm(tools, WindowId::Sheet);
    LaminationForm& form = EnsureLaminationForm(tools);
    for (const auto& [box, text] : inputs) form.SetText(box, text);
    form.Select(c.stator);
    form.Select(c.rotor);
    form.Select(c.opening);
    form.Click(LaminationControl("Confirm"));
    std::map<std::string, std::string> expected = c.expected;
    expected.insert(inputs.begin(), inputs.end());
    EXPECT_EQ(Written(form), expected) << c.stator << " " << c.rotor << " " << c.opening;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LaminationTest, TwoPolesTakeHalfTheRotorInnerDiameter) {
  FillWorkedCase();
  sheet.SetText("Txtp", "2");
  Compute("OptDinglx", "OptZhuanlx");
  EXPECT_FLOAT_EQ(sheet.work().Di2, 1.0f);
  EXPECT_EQ(sheet.Text("Txtr21lx"), "0.15");
  EXPECT_EQ(sheet.Text("Txtd24lx"), "0.86");
  EXPECT_EQ(sheet.Text("Txtr23lx"), "0.06");
}

TEST_F(LaminationTest, EmptyD1xIsARoundLamination) {
  FillWorkedCase();
  Compute("OptDinglx", "OptZhuanlx");
  EXPECT_FLOAT_EQ(sheet.work().D1ef, 11.0f);
  sheet.SetText("TxtD1x", "12.5");
  sheet.Click(LaminationControl("Confirm"));
  EXPECT_FLOAT_EQ(sheet.work().D1ef, 11.5f);
}

TEST_F(LaminationTest, ChecksStopAtTheFirstBadFieldWithItsNameAsTitle) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
    const char* title;
  } cases[] = {
      {"TxtS1", "", "S1应输入数据，请重新输入", "定子槽数输入错误"},
      {"TxtS1", "40000", "S1应输入数据，请重新输入", "定子槽数输入错误"},  // beyond 16 bits
      {"TxtDi1", "", "Di1应输入数据，请重新输入", "定子内径输入错误"},
      {"Txtp", "3", "p应输入偶数，请重新输入", "极数输入错误"},
      {"Txtp", "0", "p应输入偶数，请重新输入", "极数输入错误"},
      {"TxtD1", "abc", "定子外径D1应为一个数，现在为abc，请重新输入", "定子直径输入错误"},
      {"TxtD1x", "1E39", "D1x输入数据错误，请重新输入", "X向尺寸输入错误"},  // beyond single
      {"Txtg", "0.31", "g输入数据错误或没有输入，请重新输入", "气隙尺寸输入错误"},
      {"Txtg", "", "g输入数据错误或没有输入，请重新输入", "气隙尺寸输入错误"},
      {"TxtS2", "", "S2应输入数据，请重新输入", "转子槽数输入错误"},
      {"TxtDi2", "0", "Di2应输入数据，请重新输入", "转子内径输入错误"},
      // poles against slots: every pole takes a slot of each winding
      {"Txtp", "14", "p应不大于S1/2（每极至少2个定子槽），现在p为14，S1为24，请重新输入",
       "极数输入错误"},
  };
  for (const Case& c : cases) {
    DiscardToolForm(tools, WindowId::Sheet);
    LaminationForm& form = EnsureLaminationForm(tools);
    Fill(form, {{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"}, {"TxtD1", "11"},
                {"Txtg", "0.025"}, {"TxtS2", "30"}, {"TxtDi2", "2"}});
    form.SetText(c.box, c.text);
    host.messages.clear();
    host.pages.clear();
    form.Click(LaminationControl("Confirm"));
    ASSERT_EQ(host.messages.size(), 1u) << c.box << "=" << c.text;
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, c.title);
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].window, WindowId::Sheet);
    EXPECT_EQ(host.pages[0].page, LaminationForm::kPageInput);
    EXPECT_EQ(host.pages[0].control, c.box);
    EXPECT_TRUE(host.pages[0].selectText);
    EXPECT_EQ(form.Text("TxtW10"), "") << "nothing proposed after a refusal";
  }
}

// Dimensions refused after "确 定" had proposed slots for others take those proposals back: a
// proposal for other dimensions handed to the wizard with these would design a motor nobody
// asked for. A value the designer typed over a proposal is his and stays, and so do the boxes
// of the shapes not chosen.
TEST_F(LaminationTest, RefusedDimensionsTakeBackTheProposalsBefore) {
  FillWorkedCase();
  Compute("OptDingpd", "OptZhuanpd");  // flat slots, kept while the pear ones are proposed
  const std::map<std::string, std::string> flat = test::ToolsTest::Written(sheet);
  Compute("OptDinglx", "OptZhuanlx");
  ASSERT_FALSE(sheet.Text("Txtr23lx").empty());
  sheet.SetText("TxtR13", "0.5");  // typed over the proposal
  host.messages.clear();
  sheet.SetText("Txtg", "0.31");
  sheet.Click(LaminationControl("Confirm"));
  ASSERT_EQ(host.messages.size(), 1u);

  std::map<std::string, std::string> expected;
  for (const char* box : {"TxtS1", "TxtDi1", "Txtp", "TxtD1", "Txtg", "TxtS2", "TxtDi2"})
    expected[box] = sheet.Text(box);
  expected["TxtR13"] = "0.5";
  for (const char* box : {"TxtW13", "TxtW20pd", "Txtd20pd", "Txtd21pd", "Txtd24pd", "TxtW21pd", "TxtW23pd"})
    expected[box] = flat.at(box);
  EXPECT_EQ(test::ToolsTest::Written(sheet), expected);

  // the refused dimensions are not handed over either
  host.messages.clear();
  sheet.Click(LaminationControl("HandOver"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "g输入数据错误或没有输入，请重新输入");
  EXPECT_FALSE(ctx.input);
}

// 36 slots take at most 18 poles: 44 are refused, 18 pass (and 44 with 88 slots). (With the
// worked bore of 6 cm the teeth of so many poles leave no slot; that refusal comes later.)
TEST_F(LaminationTest, PolesAgainstSlots) {
  const struct {
    const char* p;
    const char* s1;
    bool refused;
  } cases[] = {{"44", "36", true}, {"20", "36", true}, {"18", "36", false}, {"44", "88", false}};
  for (const auto& c : cases) {
    FillWorkedCase();
    sheet.SetText("Txtp", c.p);
    sheet.SetText("TxtS1", c.s1);
    host.messages.clear();
    sheet.Click(LaminationControl("Confirm"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text.starts_with("p应不大于S1/2"), c.refused)
        << c.p << " poles, " << c.s1 << " slots: " << host.messages[0].text;
  }
}

// "确 定" shows the page it filled; a refusal stays on the inputs.
TEST_F(LaminationTest, ConfirmShowsTheProposals) {
  FillWorkedCase();
  ASSERT_EQ(sheet.CurrentPage(), LaminationForm::kPageInput);
  sheet.Click(LaminationControl("Confirm"));
  EXPECT_EQ(sheet.CurrentPage(), LaminationForm::kPageSlots);

  sheet.ChoosePage(LaminationForm::kPageInput);
  sheet.SetText("TxtS1", "");
  sheet.Click(LaminationControl("Confirm"));
  EXPECT_EQ(sheet.CurrentPage(), LaminationForm::kPageInput);
}

TEST_F(LaminationTest, AirGapBoundIsComparedInSinglePrecision) {
  FillWorkedCase();
  sheet.SetText("Txtg", "0.3");
  sheet.Click(LaminationControl("Confirm"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet.Text("TxtW10"), "0.2");
}

TEST_F(LaminationTest, NegativeNumbersPassTheZeroTests) {
  FillWorkedCase();
  sheet.SetText("Txtg", "-0.025");
  sheet.Click(LaminationControl("Confirm"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(sheet.Text("Txtd24lx").empty());
}

TEST_F(LaminationTest, EnterInD1xMovesOnAlsoWhenEmpty) {
  EXPECT_TRUE(sheet.Key("TxtD1x", kKeyEnter).sendTab);
  EXPECT_FALSE(sheet.Key("TxtD1x", kKeyEnter).accept);
  EXPECT_FALSE(sheet.Key("TxtD1", kKeyEnter).sendTab);  // the filter's rule: empty stays
  EXPECT_FALSE(sheet.Key("TxtS1", U'.').accept);
  EXPECT_TRUE(sheet.Key("TxtDi1", U'.').accept);
  EXPECT_TRUE(sheet.Key("TxtD1x", U'5').accept);
}

// --- hand-over ---

TEST_F(LaminationTest, HandOverWritesTheWizardAndShowsIt) {
  FillWorkedCase();
  sheet.SetText("TxtD1x", "11.2");
  Compute("OptDingpd", "OptZhuanyx");
  sheet.Click(LaminationControl("HandOver"));
  ASSERT_TRUE(ctx.input);  // created with its defaults
  const DesignInput& in = *ctx.input;
  EXPECT_EQ(in.statorSlot(), StatorSlotShape::FlatBottom);
  EXPECT_EQ(in.rotorSlot(), RotorSlotShape::Round);
  EXPECT_TRUE(in.Get("TxtW13").enabled);
  for (const char* box : {"TxtD1", "TxtDi1", "TxtD1x", "Txtp", "Txtg", "TxtDi2", "TxtS1", "TxtS2",
                          "TxtW10", "Txtd10", "Txtd11", "TxtW11", "Txtd14", "TxtW13", "TxtW20yx",
                          "Txtd20yx", "Txtr21yx"})
    EXPECT_EQ(in.Text(box), sheet.Text(box)) << box;
  EXPECT_EQ(in.Text("TxtD1y"), "11");  // the wizard's own copy of D1
  EXPECT_EQ(in.Text("TxtR13"), "");
  EXPECT_EQ(host.events, (std::vector<std::string>{"show FrmInData", "hide FrmSheet"}));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(tools.sheet);  // only hidden: a later showing finds the same values
}

// The refusal names the box and its limit and puts the focus there, on the slot page.
TEST_F(LaminationTest, HandOverRefusesProposalsBelowTheirThresholds) {
  struct Case {
    const char* stator;
    const char* rotor;
    const char* box;
    const char* text;
    bool refused;
    const char* limit = "";  // after the refusal's own text
  } cases[] = {
      {"OptDingpd", "OptZhuanyx", "TxtW13", "0.09", true, "定子槽W13应不小于0.1cm，现在为0.09"},
      {"OptDingpd", "OptZhuanyx", "TxtW13", "0.1", false},
      {"OptDinglx", "OptZhuanyx", "TxtR13", "0.049", true, "定子槽R13应不小于0.05cm，现在为0.049"},
      {"OptDinglx", "OptZhuanyx", "TxtR13", "0.05", false},
      // the worked case's own r23
      {"OptDinglx", "OptZhuanlx", "Txtr23lx", "0.03", true, "转子槽r23应不小于0.05cm，现在为0.03"},
      {"OptDinglx", "OptZhuanlx", "Txtr23lx", "0.05", false},
      // a shape chosen after "确 定"
      {"OptDinglx", "OptZhuanpd", "TxtW23pd", "", true, "转子槽W23应不小于0.1cm，现在为空"},
      {"OptDinglx", "OptZhuanpd", "TxtW23pd", "0.1", false},
      {"OptDinglx", "OptZhuanyx", "Txtr21yx", "", false},  // no rotor test for a round slot
  };
  for (const Case& c : cases) {
    DiscardToolForm(tools, WindowId::Sheet);
    const auto before = DesignersMotorInTheWizard(ctx);

    LaminationForm& form = EnsureLaminationForm(tools);
    Fill(form, {{"TxtS1", "24"}, {"TxtDi1", "6"}, {"Txtp", "4"}, {"TxtD1", "11"},
                {"Txtg", "0.025"}, {"TxtS2", "30"}, {"TxtDi2", "2"}});
    form.Click(LaminationControl("Confirm"));  // pear and pear
    form.Select(c.stator);
    form.Select(c.rotor);
    form.SetText(c.box, c.text);
    host.messages.clear();
    host.events.clear();
    host.pages.clear();
    form.Click(LaminationControl("HandOver"));
    const std::string what = std::string(c.box) + "=" + c.text;
    if (c.refused) {
      ASSERT_EQ(host.messages.size(), 1u) << what;
      EXPECT_EQ(host.messages[0].text, std::string("数据不合理，请先调整！") + c.limit);
      EXPECT_EQ(host.messages[0].title, "");  // the program's title
      ASSERT_EQ(host.pages.size(), 1u) << what;
      EXPECT_EQ(host.pages[0].window, WindowId::Sheet);
      EXPECT_EQ(host.pages[0].page, LaminationForm::kPageSlots);
      EXPECT_EQ(host.pages[0].control, c.box);
      EXPECT_TRUE(host.events.empty()) << what << ": the wizard stays hidden, the tool shown";
      EXPECT_TRUE(Snapshot(*ctx.input) == before) << what << ": no box or option of the wizard changes";
    } else {
      EXPECT_TRUE(host.messages.empty()) << what;
      EXPECT_EQ(host.events.size(), 2u) << what;
      EXPECT_EQ(ctx.input->Text(c.box), c.text) << what;
      EXPECT_EQ(ctx.input->Text("TxtD1"), "11") << what;
      EXPECT_EQ(ctx.input->statorSlot(), form.statorSlot()) << what;
      EXPECT_EQ(ctx.input->rotorSlot(), form.rotorSlot()) << what;
    }
  }
}

TEST_F(LaminationTest, RefusedHandOverDoesNotCreateTheWizard) {
  // Creating the wizard would delete the block files of the sheet: a refusal does not.
  FillWorkedCase();
  Compute("OptDinglx", "OptZhuanlx");  // r23 0.03, below 0.05
  sheet.Click(LaminationControl("HandOver"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(ctx.input);
}

// --- laminations that do not exist ---
//
// "确 定" refuses dimensions that no lamination has before it proposes anything, and the
// hand-over hands nothing on after such a refusal or with a box that holds no number. Each case
// is the worked lamination with a few dimensions changed (rotor D2 = 5.95); the sizes in the
// messages follow from the tool's formulas. For D1 = 7 with a pear stator: the room behind the
// bore h = (7 - 6)/2 - 0.86116 = -0.36116, c = (6 sin 7.5° - 0.4509)/2 = 0.16613, so
// H = (h (1 + sin 7.5°) + 0.2 c)/(1 + 0.8 sin 7.5°) = -0.3396, R13 = 0.10 and
// d14 = H - (0.16 + R13) = -0.5996, cut to -0.60.

// Every slot box of the tool: the proposals of every shape.
constexpr const char* kSlotBoxes[] = {
    "TxtW10",   "Txtd10",   "Txtd11",   "TxtW11",   "Txtd14",   "TxtR13",   "TxtW13",
    "TxtW20lx", "Txtd20lx", "Txtr21lx", "Txtd24lx", "Txtr23lx", "TxtW20pd", "Txtd20pd",
    "Txtd21pd", "Txtd24pd", "TxtW21pd", "TxtW23pd", "TxtW20yx", "Txtd20yx", "Txtr21yx"};

using BoxTexts = std::vector<std::pair<const char*, const char*>>;

const BoxTexts kWorkedLamination{{"TxtS1", "24"}, {"TxtDi1", "6"},     {"Txtp", "4"},
                                 {"TxtD1", "11"}, {"TxtD1x", ""},      {"Txtg", "0.025"},
                                 {"TxtS2", "30"}, {"TxtDi2", "2"}};

// Slots of every shape as a designer types them.
const BoxTexts kTypedSlots{{"TxtW10", "0.2"},    {"Txtd10", "0.07"},   {"Txtd11", "0.09"},
                           {"TxtW11", "0.4"},    {"Txtd14", "1"},      {"TxtR13", "0.3"},
                           {"TxtW13", "0.6"},    {"TxtW20lx", "0.08"}, {"Txtd20lx", "0.09"},
                           {"Txtr21lx", "0.15"}, {"Txtd24lx", "0.8"},  {"Txtr23lx", "0.1"},
                           {"TxtW20pd", "0.08"}, {"Txtd20pd", "0.09"}, {"Txtd21pd", "0.13"},
                           {"Txtd24pd", "0.8"},  {"TxtW21pd", "0.3"},  {"TxtW23pd", "0.15"},
                           {"TxtW20yx", "0.08"}, {"Txtd20yx", "0.09"}, {"Txtr21yx", "0.12"}};

class LaminationRefusals : public test::ToolsTest {
 protected:
  LaminationForm& Fresh(const char* stator, const char* rotor, const char* opening,
                        const BoxTexts& changes) {
    DiscardToolForm(tools, WindowId::Sheet);
    LaminationForm& form = EnsureLaminationForm(tools);
    for (const auto& [box, text] : kWorkedLamination) form.SetText(box, text);
    form.Select(stator);
    form.Select(rotor);
    form.Select(opening);
    host.messages.clear();
    form.Click(LaminationControl("Confirm"));  // the worked lamination's proposals
    EXPECT_TRUE(host.messages.empty());
    for (const auto& [box, text] : changes) form.SetText(box, text);
    host.messages.clear();
    host.pages.clear();
    host.events.clear();
    return form;
  }
};

// Each refused on "确 定" with a message that names the box, its limit and the value, under the
// error name of that box's field, the focus in it with its text selected; the proposals of the
// worked lamination go and none is written for these dimensions.
TEST_F(LaminationRefusals, ImpossibleLaminationsAreRefusedNamingTheirBox) {
  struct Case {
    const char* what;
    BoxTexts changes;
    const char* stator;
    const char* rotor;
    const char* opening;
    const char* box;
    const char* title;
    std::string message;
  } cases[] = {
      {"bore larger than the outer diameter", {{"TxtD1", "11.6"}, {"TxtDi1", "12"}},
       "OptDinglx", "OptZhuanlx", "OptKai", "TxtDi1", "定子内径输入错误",
       "定子内径Di1应小于11.6cm（定子外径D1），现在为12，请重新输入"},
      {"bore as large as the outer diameter", {{"TxtDi1", "11"}}, "OptDingpd", "OptZhuanyx",
       "OptKai", "TxtDi1", "定子内径输入错误",
       "定子内径Di1应小于11cm（定子外径D1），现在为11，请重新输入"},
      {"bore as large as the size across the flats", {{"TxtD1x", "6"}}, "OptDinglx",
       "OptZhuanlx", "OptKai", "TxtDi1", "定子内径输入错误",
       "定子内径Di1应小于6cm（X向尺寸D1x），现在为6，请重新输入"},
      {"air gap leaving no rotor", {{"TxtDi1", "0.3"}, {"TxtD1", "2"}, {"Txtg", "0.15"}},
       "OptDinglx", "OptZhuanyx", "OptKai", "Txtg", "气隙尺寸输入错误",
       "气隙宽度g应小于0.15cm（定子内径Di1的一半），现在为0.15，请重新输入"},
      {"negative bore", {{"TxtDi1", "-6"}}, "OptDinglx", "OptZhuanlx", "OptKai", "TxtDi1",
       "定子内径输入错误", "定子内径Di1应大于0.05cm（两倍气隙宽度g），现在为-6，请重新输入"},
      {"shaft hole as large as the rotor", {{"TxtDi2", "5.95"}}, "OptDinglx", "OptZhuanyx",
       "OptKai", "TxtDi2", "转子内径输入错误",
       "转子内径Di2应小于5.95cm（转子外径D2，即定子内径减两倍气隙），现在为5.95，请重新输入"},
      // two poles: the tool takes half the hole, so the hole is refused from twice the rotor
      {"two-pole shaft hole of twice the rotor", {{"Txtp", "2"}, {"TxtDi2", "11.9"}},
       "OptDinglx", "OptZhuanyx", "OptKai", "TxtDi2", "转子内径输入错误",
       "转子内径Di2应小于11.9cm（两倍转子外径D2：两极电机的转子内径按一半计），现在为11.9，请重新输入"},
      {"outer diameter leaving no stator slot", {{"TxtD1", "7"}}, "OptDinglx", "OptZhuanlx",
       "OptKai", "TxtD1", "定子直径输入错误",
       "定子外径D1太小，容不下定子槽和定子轭（建议的定子槽d14为-0.6cm，应大于0），现在为7，请重新输入"},
      // D1ef = (2·8 + 6.2)/3 = 7.4: the flats are the narrower outer size
      {"flats leaving no stator slot", {{"TxtD1", "8"}, {"TxtD1x", "6.2"}}, "OptDingpd",
       "OptZhuanlx", "OptKai", "TxtD1x", "X向尺寸输入错误",
       "X向尺寸D1x太小，容不下定子槽和定子轭（建议的定子槽d14为-0.33cm，应大于0），现在为6.2，请重新输入"},
      // 36 teeth of 0.7717 cm take more than the bore's circumference
      {"teeth filling the bore", {{"Txtp", "18"}, {"TxtS1", "36"}}, "OptDingpd", "OptZhuanyx",
       "OptKai", "TxtDi1", "定子内径输入错误",
       "定子内径Di1的内圆容不下按极数所取的定子齿和定子槽（建议的定子槽W11为-0.23cm，应大于0），现在为6，请重新输入"},
      {"shaft hole leaving no rotor slot", {{"TxtDi2", "5.5"}}, "OptDinglx", "OptZhuanlx",
       "OptKai", "TxtDi2", "转子内径输入错误",
       "转子内径Di2太大，转子外圆与它之间容不下转子槽和转子轭（建议的转子槽d24为-0.86cm，应大于0），现在为5.5，请重新输入"},
      // a negative hole passes the test for zero, and then leaves the slot's bottom no width
      {"negative shaft hole", {{"TxtDi2", "-2"}}, "OptDinglx", "OptZhuanpd", "OptKai", "TxtDi2",
       "转子内径输入错误",
       "转子内径Di2太小，转子槽底处容不下转子齿和转子槽（建议的转子槽W23为-0.35cm，应大于0），现在为-2，请重新输入"},
      // a lower radius of less than 0.01 cm is cut to 0
      {"rotor slot bottom cut to nothing",
       {{"TxtDi1", "6.6"}, {"TxtD1x", "11"}, {"TxtDi2", "1.7"}}, "OptDinglx", "OptZhuanlx",
       "OptKai", "TxtDi2", "转子内径输入错误",
       "转子内径Di2太小，转子槽底处容不下转子齿和转子槽（建议的转子槽r23为0cm，应大于0），现在为1.7，请重新输入"},
      // a rotor of 0.2 cm under a closed slot's bridge: its teeth take the whole surface
      {"rotor surface taken by the teeth",
       {{"TxtDi1", "0.4"}, {"TxtD1", "2"}, {"Txtg", "0.1"}, {"TxtDi2", "0.1"}}, "OptDinglx",
       "OptZhuanyx", "OptBi", "TxtDi1", "定子内径输入错误",
       "定子内径Di1所定的转子外圆（内径减两倍气隙）容不下按极数所取的转子齿和转子槽（建议的转子槽r21为0cm，应大于0），现在为0.4，请重新输入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LaminationForm& form = Fresh(c.stator, c.rotor, c.opening, c.changes);
    const LaminationWork before = form.work();
    form.Click(LaminationControl("Confirm"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, c.title);
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].page, LaminationForm::kPageInput);
    EXPECT_EQ(host.pages[0].control, c.box);
    EXPECT_TRUE(host.pages[0].selectText);
    for (const char* box : kSlotBoxes) EXPECT_EQ(form.Text(box), "") << box;
    EXPECT_FLOAT_EQ(form.work().D2, before.D2) << "the working values stay those of the proposals shown";
  }
}

// "试算绕组" refuses, before it copies anything, the dimensions "确 定" refuses (whatever the slot
// boxes hold) and a copied slot box that holds no number: the designer's motor in the wizard
// keeps every box and option, the wizard stays hidden and the tool shown.
TEST_F(LaminationRefusals, RefusedHandOverLeavesEveryWizardBox) {
  struct Case {
    const char* what;
    BoxTexts changes;  // after the slots are typed
    const char* rotor;
    const char* box;
    const char* title;  // "" for the program's title
    std::string message;
  } cases[] = {
      {"outer diameter that is no number", {{"TxtD1", "abc"}}, "OptZhuanlx", "TxtD1",
       "定子直径输入错误", "定子外径D1应为一个数，现在为abc，请重新输入"},
      {"bore larger than the outer diameter", {{"TxtD1", "11.6"}, {"TxtDi1", "12"}},
       "OptZhuanlx", "TxtDi1", "定子内径输入错误",
       "定子内径Di1应小于11.6cm（定子外径D1），现在为12，请重新输入"},
      {"empty slot count", {{"TxtS2", ""}}, "OptZhuanyx", "TxtS2", "转子槽数输入错误",
       "S2应输入数据，请重新输入"},
      {"shaft hole leaving no rotor slot", {{"TxtDi2", "5.5"}}, "OptZhuanlx", "TxtDi2",
       "转子内径输入错误",
       "转子内径Di2太大，转子外圆与它之间容不下转子槽和转子轭（建议的转子槽d24为-0.86cm，应大于0），现在为5.5，请重新输入"},
      {"stator slot box that is no number", {{"TxtW11", "0.4mm"}}, "OptZhuanlx", "TxtW11", "",
       "定子槽W11应为一个数，现在为0.4mm，请重新输入"},
      {"rotor slot box that is no number", {{"Txtd24pd", "0.8cm"}}, "OptZhuanpd", "Txtd24pd", "",
       "转子槽d24应为一个数，现在为0.8cm，请重新输入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = DesignersMotorInTheWizard(ctx);

    LaminationForm& form = Fresh("OptDinglx", c.rotor, "OptKai", kTypedSlots);
    for (const auto& [box, text] : c.changes) form.SetText(box, text);
    form.Click(LaminationControl("HandOver"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, c.title);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].window, WindowId::Sheet);
    EXPECT_EQ(host.pages[0].control, c.box);
    EXPECT_TRUE(host.pages[0].selectText);
    EXPECT_TRUE(host.events.empty()) << "the wizard stays hidden, the tool shown";
    EXPECT_TRUE(Snapshot(*ctx.input) == before) << "no box or option of the wizard changes";
  }
}

// A usual lamination keeps its proposals: the 370 W capacitor-run example's (S1 24, Di1 7, p 4,
// D1 = D1x = 11.6, g 0.025, S2 30, Di2 2.2) with pear slots and an open rotor slot. Its rotor
// slot's lower radius comes out at 0.02 cm, which the hand-over refuses (at least 0.05 cm): the
// designer types a radius into the box by hand, and the hand-over takes it.
TEST_F(LaminationRefusals, TheCapacitorRunExampleIsProposedAsBeforeAndHandedOverWhenAdjusted) {
  LaminationForm& form = EnsureLaminationForm(tools);
  const BoxTexts lamination{{"TxtS1", "24"},  {"TxtDi1", "7"},    {"Txtp", "4"},   {"TxtD1", "11.6"},
                         {"TxtD1x", "11.6"}, {"Txtg", "0.025"}, {"TxtS2", "30"}, {"TxtDi2", "2.2"}};
  for (const auto& [box, text] : lamination) form.SetText(box, text);
  form.Click(LaminationControl("Confirm"));
  EXPECT_TRUE(host.messages.empty());
  std::map<std::string, std::string> expected{
      {"TxtW10", "0.2"},    {"Txtd10", "0.07"},   {"Txtd11", "0.09"},   {"TxtR13", "0.3"},
      {"Txtd14", "0.83"},   {"TxtW11", "0.38"},   {"TxtW20lx", "0.08"}, {"Txtd20lx", "0.09"},
      {"Txtr21lx", "0.14"}, {"Txtd24lx", "1.09"}, {"Txtr23lx", "0.02"}};
  for (const auto& [box, text] : lamination) expected[box] = text;
  EXPECT_EQ(Written(form), expected);

  form.Click(LaminationControl("HandOver"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "数据不合理，请先调整！转子槽r23应不小于0.05cm，现在为0.02");
  EXPECT_FALSE(ctx.input);

  form.SetText("Txtr23lx", "0.08");
  host.messages.clear();
  form.Click(LaminationControl("HandOver"));
  EXPECT_TRUE(host.messages.empty());
  ASSERT_TRUE(ctx.input);
  EXPECT_EQ(ctx.input->Text("Txtr23lx"), "0.08");
  EXPECT_EQ(ctx.input->Text("TxtDi1"), "7");
}

}  // namespace
}  // namespace veltrano
