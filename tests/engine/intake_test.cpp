// The input intake: its checks in order with their messages, pages and fields, the rating
// conversions, the defaults written back, the state after a refusal, data.tmp and the
// hand-over to the winding window.
#include "engine/input/intake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <type_traits>

#include "engine/forms/forms.h"
#include "intake_fixtures.h"
#include "state_scribble.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

using test::Fill;

constexpr int kRated = DesignInput::kPageRated;
constexpr int kMain = DesignInput::kPageMain;
constexpr int kSlots = DesignInput::kPageSlots;

class IntakeTest : public ::testing::Test, protected test::ScratchDesign {
 protected:
  IntakeTest() { ctx.today = test::TestDate; }

  DesignInput& Load(const char* text = test::kPearPear) { return Fill(ctx, text); }

  // Runs the intake with a fresh record of host calls.
  bool Run() {
    host.messages.clear();
    host.pages.clear();
    host.events.clear();
    return RunInputIntake(ctx);
  }
};

// The slot shapes a check needs before its field is read.
enum class Shapes { PearPear, FlatStator, FlatRotor, RoundRotor };

void SetShapes(DesignInput& in, Shapes shapes) {
  switch (shapes) {
    case Shapes::PearPear:
      break;
    case Shapes::FlatStator:
      in.Select(StatorSlotShape::FlatBottom);
      in.SetText("TxtW13", "0.9");
      break;
    case Shapes::FlatRotor:
      in.Select(RotorSlotShape::FlatBottom);
      for (auto [box, text] : {std::pair{"TxtW20pd", "0.1"}, {"TxtW21pd", "0.4"},
                               {"TxtW23pd", "0.2"}, {"Txtd20pd", "0.05"}, {"Txtd21pd", "0.1"},
                               {"Txtd24pd", "0.8"}})
        in.SetText(box, text);
      break;
    case Shapes::RoundRotor:
      in.Select(RotorSlotShape::Round);
      for (auto [box, text] :
           {std::pair{"TxtW20yx", "0.08"}, {"Txtd20yx", "0.05"}, {"Txtr21yx", "0.17"}})
        in.SetText(box, text);
      break;
  }
}

struct CheckCase {
  Shapes shapes;
  const char* box;
  const char* bad;   // refused
  const char* good;  // the value next to it, accepted
  std::string message;
  int page;
  bool select;
};

// Every check of the intake with the first value it refuses and the value beside it that
// passes; messages as the warning shows them. A check whose own message says that nothing was
// entered keeps it for an empty box; a number typed there (0 or one too large to hold) is
// refused with the range the field accepts and the number typed instead, its text selected.
// The overflow rows refuse a number that a 16-bit integer or a Single cannot hold.
const std::string kSizeRange = "应大于0cm且不大于100cm，现在为";
const CheckCase kCheckCases[] = {
    {Shapes::PearPear, "TxtU", "", "1", "电压未输入，请输入", kRated, false},
    {Shapes::PearPear, "TxtU", "0", "1", "电压U应在1到690V之间，现在为0，请重新输入", kRated, true},
    {Shapes::PearPear, "TxtU", "32768", "690", "电压U应在1到690V之间，现在为32768，请重新输入",
     kRated, true},
    {Shapes::PearPear, "Txtf", "", "25", "频率未输入，请输入", kRated, false},
    {Shapes::PearPear, "Txtf", "0", "25", "频率f应在25到400Hz之间，现在为0，请重新输入", kRated,
     true},
    {Shapes::PearPear, "Txtf", "40000", "400", "频率f应在25到400Hz之间，现在为40000，请重新输入",
     kRated, true},
    {Shapes::PearPear, "Txtp", "3", "4", "极数输入错误,应输入偶数,请重新输入", kRated, true},
    {Shapes::PearPear, "Txtp", "1", "2", "极数输入错误,应输入偶数,请重新输入", kRated, true},
    {Shapes::PearPear, "Txtp", "-2", "2", "极数输入错误,应输入偶数,请重新输入", kRated, true},
    {Shapes::PearPear, "Txtp", "32770", "32766",
     "极数p应在2到32766之间，现在为32770，请重新输入", kRated, true},
    {Shapes::PearPear, "Txtp", "0", "2", "极数p应在2到32766之间，现在为0，请重新输入", kRated,
     true},
    {Shapes::PearPear, "Txtp", "", "4", "极数未输入,应输入偶数,请输入", kRated, false},
    {Shapes::PearPear, "TxtErDing", "0", "1", "额定点指标值 输入错误，请重新输入", kRated, true},
    {Shapes::PearPear, "TxtErDing", "-250", "250", "额定点指标值 输入错误，请重新输入", kRated,
     true},
    {Shapes::PearPear, "TxtErDing", "1E39", "10000", "额定点指标值 输入错误，请重新输入", kRated,
     true},
    {Shapes::PearPear, "TxtEff", "14.9", "15",
     "效率输入错误或没有输入,请输入在15到90之间的数,请重新输入！现在效率为14.9", kRated, true},
    {Shapes::PearPear, "TxtEff", "90.1", "90",
     "效率输入错误或没有输入,请输入在15到90之间的数,请重新输入！现在效率为90.1", kRated, true},
    {Shapes::PearPear, "TxtEff", "1e309", "70",
     "效率输入错误或没有输入,请输入在15到90之间的数,请重新输入！现在效率为1e309", kRated, true},
    {Shapes::PearPear, "TxtCosn", "1", "0.99",
     "功率因数输入错误或没有输入,应输入大于0且小于1的数据,请重新输入！现在功率因数为1", kRated, true},
    {Shapes::PearPear, "TxtCosn", "0", "0.01",
     "功率因数输入错误或没有输入,应输入大于0且小于1的数据,请重新输入！现在功率因数为0", kRated, true},
    {Shapes::PearPear, "TxtCosn", "-0.5", "0.5",
     "功率因数输入错误或没有输入,应输入大于0且小于1的数据,请重新输入！现在功率因数为-0.5", kRated, true},
    {Shapes::PearPear, "TxtD1", "0", "12", "定子直径输入错误或没有输入,请重新输入", kMain, true},
    {Shapes::PearPear, "TxtD1", "1E39", "12", "定子直径输入错误或没有输入,请重新输入", kMain, true},
    {Shapes::PearPear, "TxtDi1", "-6.5", "6.5", "定子内径输入错误或没有输入，请重新输入", kMain,
     true},
    {Shapes::PearPear, "Txtg", "0.16", "0.15",
     "气隙尺寸输入错误或没有输入，请输入大于0且不大于0.15的数,请重新输入！现在为0.16", kMain, true},
    {Shapes::PearPear, "Txtg", "0", "0.001",
     "气隙尺寸输入错误或没有输入，请输入大于0且不大于0.15的数,请重新输入！现在为0", kMain, true},
    {Shapes::PearPear, "Txtg", "-0.03", "0.03",
     "气隙尺寸输入错误或没有输入，请输入大于0且不大于0.15的数,请重新输入！现在为-0.03", kMain, true},
    {Shapes::PearPear, "Txtg", "1e309", "0.03",
     "气隙尺寸输入错误或没有输入，请输入大于0且不大于0.15的数,请重新输入！现在为1e309", kMain, true},
    {Shapes::PearPear, "TxtDi2", "0", "0.01", "转子内径输入错误或没有输入，请重新输入", kMain,
     true},
    {Shapes::PearPear, "TxtS1", "0", "1", "定子槽数输入错误或没有输入，请重新输入", kMain, true},
    {Shapes::PearPear, "TxtS1", "99999", "24", "定子槽数输入错误或没有输入，请重新输入", kMain,
     true},
    {Shapes::PearPear, "TxtS2", "-30", "30", "转子槽数输入错误或没有输入，请重新输入", kMain, true},
    {Shapes::PearPear, "TxtL1", "0", "5", "定子叠长输入错误或没有输入，请重新输入", kMain, true},
    {Shapes::PearPear, "TxtL2", "0", "5", "转子叠长输入错误或没有输入，请重新输入", kMain, true},
    {Shapes::PearPear, "CmbCL", "", "50W310", "材料只能在列表中选择", kMain, false},
    {Shapes::PearPear, "TxtW10", "", "0.25", "定子槽形尺寸W10没有输入，请输入", kSlots, false},
    {Shapes::PearPear, "TxtW10", "0", "0.25",
     "定子槽形尺寸W10应不小于0.05cm且小于0.850848cm，现在为0，请重新输入", kSlots, true},
    {Shapes::PearPear, "TxtW11", "-0.55", "0.55", "定子槽形尺寸W11" + kSizeRange + "-0.55，请重新输入",
     kSlots, true},
    {Shapes::PearPear, "TxtW11", "", "0.55", "定子槽形尺寸W11没有输入，请输入", kSlots, false},
    {Shapes::PearPear, "TxtR13", "0", "0.45", "定子槽形尺寸R13" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::FlatStator, "TxtW13", "0", "0.9", "定子槽形尺寸W13" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::PearPear, "Txtd10", "0", "0.08", "定子槽形尺寸d10" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::PearPear, "Txtd10", "1E400", "0.08",
     "定子槽形尺寸d10" + kSizeRange + "1E400，请重新输入", kSlots, true},
    {Shapes::PearPear, "Txtd10", "abc", "0.08", "定子槽形尺寸d10应为一个数，现在为abc，请重新输入",
     kSlots, true},
    {Shapes::PearPear, "Txtd11", "0", "0.1", "定子槽形尺寸d11" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::PearPear, "Txtd14", "", "1.2", "定子槽形尺寸d14没有输入，请输入", kSlots, false},
    {Shapes::PearPear, "Txtr21lx", "0", "0.2", "转子槽形尺寸r21" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::PearPear, "Txtr23lx", "-0.1", "0.1",
     "转子槽形尺寸r23" + kSizeRange + "-0.1，请重新输入", kSlots, true},
    {Shapes::PearPear, "Txtd20lx", "", "0.05", "转子槽形尺寸d20没有输入，请输入", kSlots, false},
    {Shapes::PearPear, "Txtd24lx", "0", "0.8", "转子槽形尺寸d24" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::FlatRotor, "TxtW21pd", "0", "0.4", "转子槽形尺寸w21" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::FlatRotor, "TxtW23pd", "", "0.2", "转子槽形尺寸w23没有输入，请输入", kSlots, false},
    {Shapes::FlatRotor, "Txtd20pd", "0", "0.05", "转子槽形尺寸d20" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::FlatRotor, "Txtd21pd", "", "0.1", "转子槽形尺寸d21没有输入，请输入", kSlots, false},
    {Shapes::FlatRotor, "Txtd24pd", "0", "0.8", "转子槽形尺寸d24" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::RoundRotor, "Txtd20yx", "", "0.05", "转子槽形尺寸d20没有输入，请输入", kSlots, false},
    {Shapes::RoundRotor, "Txtr21yx", "0", "0.17", "转子槽形尺寸r21" + kSizeRange + "0，请重新输入",
     kSlots, true},
    {Shapes::PearPear, "TxtDri", "", "3", "端环内径Dri没有输入，请输入", kMain, false},
    {Shapes::PearPear, "TxtDri", "0", "3", "端环内径Dri" + kSizeRange + "0，请重新输入", kMain,
     true},
    {Shapes::PearPear, "TxtDre", "", "5.6", "端环外径Dre没有输入，请输入", kMain, false},
    {Shapes::PearPear, "Txtlr", "0", "0.8", "端环厚度lr" + kSizeRange + "0，请重新输入", kMain,
     true},
    {Shapes::PearPear, "Txthr", "", "1", "端环宽度hr没有输入，请输入", kMain, false},
    {Shapes::PearPear, "TxtSK", "",  "0.6",
     "转子斜槽宽度SK没有输入，请输入\r单位为厘米，如习惯上以斜n个转子槽，可近似换算：斜槽n / "
     "转子槽Q2 * 转子外圆周长",
     kMain, false},
    {Shapes::PearPear, "TxtSK", "0", "-0.6",
     "转子斜槽宽度SK的绝对值" + kSizeRange + "0，请重新输入", kMain, true},
};

TEST_F(IntakeTest, EachCheckRefusesItsFirstBadValueAndAcceptsTheNextGoodOne) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(std::string(c.box) + " = \"" + c.bad + "\"");
    DiscardDesignInput(ctx);
    DesignInput& in = Load();
    SetShapes(in, c.shapes);

    in.SetText(c.box, c.bad);
    EXPECT_FALSE(Run());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, "错误");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(in.CurrentPage(), c.page);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].window, WindowId::InData);
    EXPECT_EQ(host.pages[0].page, c.page);
    EXPECT_EQ(host.pages[0].control, c.box);
    EXPECT_EQ(host.pages[0].selectText, c.select);
    EXPECT_TRUE(host.events.empty()) << "a refused intake keeps the wizard";

    in.SetText(c.box, c.good);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
  }
}

// Values that the checks above let through but that describe no motor: each is refused with a
// message naming the quantity, on the page and in the box to correct, its text selected. The
// lengths of the case-5 motor: Di1 6.5, g 0.03 (D2 = 6.44), D1 12, 24 stator slots (pitch
// 0.8508 cm on the bore), 30 rotor slots (pitch 0.6744 cm on D2); stator pear slot
// W11 0.55 / R13 0.45 / d10 0.08 / d11 0.1 / d14 1.2; rotor pear slot r21 0.2 / r23 0.1 /
// d20 0.05 / d24 0.8, Di2 1.4.
TEST_F(IntakeTest, PhysicallyImpossibleInputIsRefusedWhereItIsCorrected) {
  struct ImpossibleCase {
    const char* what;
    Shapes shapes;
    std::vector<std::pair<const char*, const char*>> edits;
    const char* refusedBox;
    int page;
    std::string message;
  };
  const ImpossibleCase cases[] = {
      {"negative voltage", Shapes::PearPear, {{"TxtU", "-220"}}, "TxtU", kRated,
       "电压U应在1到690V之间，现在为-220，请重新输入"},
      {"negative frequency", Shapes::PearPear, {{"Txtf", "-50"}}, "Txtf", kRated,
       "频率f应在25到400Hz之间，现在为-50，请重新输入"},
      // beyond any low-voltage supply; 32767 made the optimisation take seconds
      {"voltage above 690 V", Shapes::PearPear, {{"TxtU", "691"}}, "TxtU", kRated,
       "电压U应在1到690V之间，现在为691，请重新输入"},
      {"voltage 32767 V", Shapes::PearPear, {{"TxtU", "32767"}}, "TxtU", kRated,
       "电压U应在1到690V之间，现在为32767，请重新输入"},
      {"voltage 99999999 V", Shapes::PearPear, {{"TxtU", "99999999"}}, "TxtU", kRated,
       "电压U应在1到690V之间，现在为99999999，请重新输入"},
      // 3 Hz made the main winding's power factor come out above 1
      {"frequency 3 Hz", Shapes::PearPear, {{"Txtf", "3"}}, "Txtf", kRated,
       "频率f应在25到400Hz之间，现在为3，请重新输入"},
      {"frequency just below 25 Hz", Shapes::PearPear, {{"Txtf", "24"}}, "Txtf", kRated,
       "频率f应在25到400Hz之间，现在为24，请重新输入"},
      {"frequency above 400 Hz", Shapes::PearPear, {{"Txtf", "401"}}, "Txtf", kRated,
       "频率f应在25到400Hz之间，现在为401，请重新输入"},
      {"outer diameter below the bore", Shapes::PearPear, {{"TxtD1", "5"}, {"TxtDi1", "7.8"}},
       "TxtD1", kMain, "定子直径应大于定子内径，请重新输入"},
      {"outer diameter equal to the bore", Shapes::PearPear, {{"TxtD1", "6.5"}}, "TxtD1", kMain,
       "定子直径应大于定子内径，请重新输入"},
      {"shaft hole beyond the rotor", Shapes::PearPear, {{"TxtDi2", "7"}}, "TxtDi2", kMain,
       "转子内径应小于转子外径6.44cm（定子内径减两倍气隙），请重新输入"},
      // two poles: the yoke counts a third of the hole, but the hole itself must fit
      {"two-pole shaft hole beyond the rotor", Shapes::PearPear,
       {{"Txtp", "2"}, {"TxtDi2", "7"}}, "TxtDi2", kMain,
       "转子内径应小于转子外径6.44cm（定子内径减两倍气隙），请重新输入"},
      {"stator opening wider than the slot pitch", Shapes::PearPear, {{"TxtW10", "0.9"}},
       "TxtW10", kSlots, "定子槽口宽W10应小于齿距0.850848cm，请重新输入"},
      {"360 stator slots", Shapes::PearPear, {{"TxtS1", "360"}}, "TxtW10", kSlots,
       "定子槽口宽W10应小于齿距0.0567232cm，请重新输入"},
      // 1e-30 cm made the optimisation take seconds
      {"stator opening 1e-30 cm", Shapes::PearPear, {{"TxtW10", "1e-30"}}, "TxtW10", kSlots,
       "定子槽口宽W10应不小于0.05cm，请重新输入"},
      {"stator opening just below 0.5 mm", Shapes::PearPear, {{"TxtW10", "0.049"}}, "TxtW10",
       kSlots, "定子槽口宽W10应不小于0.05cm，请重新输入"},
      {"negative d10 (d10 -32768)", Shapes::PearPear, {{"Txtd10", "-32768"}}, "Txtd10", kSlots,
       "定子槽形尺寸d10应大于0cm且不大于100cm，现在为-32768，请重新输入"},
      {"negative d11", Shapes::PearPear, {{"Txtd11", "-0.1"}}, "Txtd11", kSlots,
       "定子槽形尺寸d11应大于0cm且不大于100cm，现在为-0.1，请重新输入"},
      {"negative d14", Shapes::PearPear, {{"Txtd14", "-1.2"}}, "Txtd14", kSlots,
       "定子槽形尺寸d14应大于0cm且不大于100cm，现在为-1.2，请重新输入"},
      // top of the body: pi 6.86 / 24 - 0.9 < 0
      {"stator slot top wider than the tooth pitch", Shapes::PearPear, {{"TxtW11", "0.9"}},
       "TxtW11", kSlots, "定子齿宽不大于0（槽形尺寸W11太大或定子槽数太多），请重新输入！现在齿宽为-0.002028076"},
      // bottom of the body: pi 9.26 / 24 - 1.24 < 0
      {"stator slot bottom wider than the tooth pitch", Shapes::PearPear, {{"TxtR13", "0.62"}},
       "TxtR13", kSlots, "定子齿宽不大于0（槽形尺寸R13太大或定子槽数太多），请重新输入！现在齿宽为-0.02786883"},
      {"flat stator slot bottom wider than the tooth pitch", Shapes::FlatStator,
       {{"TxtW13", "1.3"}}, "TxtW13", kSlots,
       "定子齿宽不大于0（槽形尺寸W13太大或定子槽数太多），请重新输入！现在齿宽为-0.08786877"},
      {"W11 equal to D1", Shapes::PearPear, {{"TxtW11", "12"}}, "TxtW11", kSlots,
       "定子齿宽不大于0（槽形尺寸W11太大或定子槽数太多），请重新输入！现在齿宽为-11.10203"},
      // (12 - 6.5) / 2 - 0.18 - 2.5 - 0.36 < 0
      {"stator slot through the yoke", Shapes::PearPear, {{"Txtd14", "2.5"}}, "Txtd14", kSlots,
       "定子轭高不大于0（槽形尺寸d14太大或定子直径太小），请重新输入！现在轭高为-0.2900001"},
      {"outer diameter just above the bore", Shapes::PearPear, {{"TxtD1", "8"}}, "Txtd14",
       kSlots, "定子轭高不大于0（槽形尺寸d14太大或定子直径太小），请重新输入！现在轭高为-0.99"},
      // a flat-bottomed slot body shallower than the 1.15 mm allowance at its top:
      // (1 - 1.15) mm x ((5.5 - 0.2) + (9 - 0.2)) mm / 2
      {"stator slot with no room for conductors", Shapes::FlatStator, {{"Txtd14", "0.1"}},
       "Txtd14", kSlots,
       "定子槽内没有放置导线的面积（槽形尺寸d14太小），请重新输入！现在面积为-1.0575平方毫米"},
      {"negative rotor opening", Shapes::PearPear, {{"TxtW20lx", "-0.1"}}, "TxtW20lx", kSlots,
       "转子槽形尺寸W20应不小于0cm且小于0.6743952cm（0为闭口槽），现在为-0.1，请重新输入"},
      // a number too large to hold once read as 0, a closed slot
      {"rotor opening 1e309", Shapes::PearPear, {{"TxtW20lx", "1e309"}}, "TxtW20lx", kSlots,
       "转子槽形尺寸W20应不小于0cm且小于0.6743952cm（0为闭口槽），现在为1e309，请重新输入"},
      {"rotor opening wider than the slot pitch", Shapes::RoundRotor, {{"TxtW20yx", "0.7"}},
       "TxtW20yx", kSlots, "转子槽口宽W20应小于齿距0.6743952cm，请重新输入"},
      {"negative pear d20", Shapes::PearPear, {{"Txtd20lx", "-0.05"}}, "Txtd20lx", kSlots,
       "转子槽形尺寸d20应大于0cm且不大于100cm，现在为-0.05，请重新输入"},
      {"negative flat d21", Shapes::FlatRotor, {{"Txtd21pd", "-0.1"}}, "Txtd21pd", kSlots,
       "转子槽形尺寸d21应大于0cm且不大于100cm，现在为-0.1，请重新输入"},
      {"negative flat d24", Shapes::FlatRotor, {{"Txtd24pd", "-0.8"}}, "Txtd24pd", kSlots,
       "转子槽形尺寸d24应大于0cm且不大于100cm，现在为-0.8，请重新输入"},
      {"negative round d20", Shapes::RoundRotor, {{"Txtd20yx", "-0.05"}}, "Txtd20yx", kSlots,
       "转子槽形尺寸d20应大于0cm且不大于100cm，现在为-0.05，请重新输入"},
      // pi 5.64 / 30 - 0.7 < 0 at the top of the pear slot
      {"rotor pear slot wider than the tooth pitch", Shapes::PearPear, {{"Txtr21lx", "0.35"}},
       "Txtr21lx", kSlots, "转子齿宽不大于0（槽形尺寸r21太大或转子槽数太多），请重新输入！现在齿宽为-0.1093806"},
      {"rotor flat slot bottom wider than the tooth pitch", Shapes::FlatRotor,
       {{"TxtW23pd", "0.6"}}, "TxtW23pd", kSlots,
       "转子齿宽不大于0（槽形尺寸w23太大或转子槽数太多），请重新输入！现在齿宽为-0.1245723"},
      {"round rotor slot wider than the tooth pitch", Shapes::RoundRotor, {{"Txtr21yx", "0.4"}},
       "Txtr21yx", kSlots, "转子齿宽不大于0（槽形尺寸r21太大或转子槽数太多），请重新输入！现在齿宽为-0.2198526"},
      // (6.44 - 5) / 2 - 0.05 - 0.2 - 0.08 - 0.8 < 0
      {"rotor slot through the yoke", Shapes::PearPear, {{"TxtDi2", "5"}}, "Txtd24lx", kSlots,
       "转子轭高不大于0（槽形尺寸d24太大或转子内径太大），请重新输入！现在轭高为-0.41"},
      {"negative end-ring inner diameter", Shapes::PearPear, {{"TxtDri", "-3"}}, "TxtDri", kMain,
       "端环内径Dri应大于0cm且不大于100cm，现在为-3，请重新输入"},
      {"negative end-ring outer diameter", Shapes::PearPear, {{"TxtDre", "-5.6"}}, "TxtDre",
       kMain, "端环外径Dre应大于0cm且不大于100cm，现在为-5.6，请重新输入"},
      {"end-ring inner diameter above the outer one", Shapes::PearPear,
       {{"TxtDri", "11.2"}, {"TxtDre", "8.2"}}, "TxtDri", kMain,
       "端环内径Dri应小于端环外径Dre，请重新输入"},
      {"end-ring diameters equal", Shapes::PearPear, {{"TxtDri", "5.6"}}, "TxtDri", kMain,
       "端环内径Dri应小于端环外径Dre，请重新输入"},
      {"negative end-ring thickness", Shapes::PearPear, {{"Txtlr", "-0.8"}}, "Txtlr", kMain,
       "端环厚度lr应大于0cm且不大于100cm，现在为-0.8，请重新输入"},
      {"negative end-ring width", Shapes::PearPear, {{"Txthr", "-1"}}, "Txthr", kMain,
       "端环宽度hr应大于0cm且不大于100cm，现在为-1，请重新输入"},
      // sizes beyond any lamination (D1 12, L1 = L2 = 5, Dre 5.6)
      {"outer diameter above 100 cm", Shapes::PearPear, {{"TxtD1", "100.1"}}, "TxtD1", kMain,
       "定子直径D1应大于0cm且不大于100cm，现在为100.1，请重新输入"},
      {"flats across 1e30 cm", Shapes::PearPear, {{"TxtD1x", "1e30"}}, "TxtD1x", kMain,
       "X向尺寸D1x应不大于100cm（0为圆形冲片），现在为1e30，请重新输入"},
      {"flats across a number too large to hold", Shapes::PearPear, {{"TxtD1y", "1e309"}},
       "TxtD1y", kMain, "Y向尺寸D1y应不大于100cm（0为圆形冲片），现在为1e309，请重新输入"},
      {"stator stack above 100 cm", Shapes::PearPear, {{"TxtL1", "1e30"}}, "TxtL1", kMain,
       "定子叠长L1应大于0cm且不大于100cm，现在为1e30，请重新输入"},
      {"rotor stack above 100 cm", Shapes::PearPear, {{"TxtL2", "101"}}, "TxtL2", kMain,
       "转子叠长L2应大于0cm且不大于100cm，现在为101，请重新输入"},
      {"end ring wider than the lamination", Shapes::PearPear, {{"TxtDre", "12.01"}}, "TxtDre",
       kMain, "端环外径Dre应大于0cm且不大于12cm（定子直径D1），现在为12.01，请重新输入"},
      {"end ring thicker than the rotor stack", Shapes::PearPear, {{"Txtlr", "5.01"}}, "Txtlr",
       kMain, "端环厚度lr应大于0cm且不大于5cm（转子叠长L2），现在为5.01，请重新输入"},
      {"end-ring width beyond its radius", Shapes::PearPear, {{"Txthr", "2.81"}}, "Txthr", kMain,
       "端环宽度hr应大于0cm且不大于2.8cm（端环外径Dre的一半），现在为2.81，请重新输入"},
      {"skew of 1e30 cm", Shapes::PearPear, {{"TxtSK", "-1e30"}}, "TxtSK", kMain,
       "转子斜槽宽度SK的绝对值应大于0cm且不大于100cm，现在为-1e30，请重新输入"},
      // constants the calculation would replace: the stacking factor outside 0.92 ... 0.97,
      // the resistivities outside their ranges, a loss tangent outside (0, 0.3]
      {"stacking factor 0.9", Shapes::PearPear, {{"TxtPianYa", "0.9"}}, "TxtPianYa", kMain,
       "叠压系数应在0.92到0.97之间（0为默认值），现在为0.9，请重新输入"},
      {"stacking factor above 0.97", Shapes::PearPear, {{"TxtPianYa", "0.971"}}, "TxtPianYa",
       kMain, "叠压系数应在0.92到0.97之间（0为默认值），现在为0.971，请重新输入"},
      {"winding resistivity below 2", Shapes::PearPear, {{"TxtTong", "-2.17"}}, "TxtTong", kMain,
       "绕组导体电阻率应在2到3E-6欧*cm之间（0为默认值），现在为-2.17，请重新输入"},
      {"winding resistivity above 3", Shapes::PearPear, {{"TxtTong", "3.01"}}, "TxtTong", kMain,
       "绕组导体电阻率应在2到3E-6欧*cm之间（0为默认值），现在为3.01，请重新输入"},
      {"aluminium resistivity above 9", Shapes::PearPear, {{"TxtAl", "9.5"}}, "TxtAl", kMain,
       "转子铝电阻率应在1到9E-6欧*cm之间（0为默认值），现在为9.5，请重新输入"},
      {"aluminium resistivity below 1", Shapes::PearPear, {{"TxtAl", "0.5"}}, "TxtAl", kMain,
       "转子铝电阻率应在1到9E-6欧*cm之间（0为默认值），现在为0.5，请重新输入"},
      {"loss tangent 5", Shapes::PearPear, {{"TxtCxishu", "5"}}, "TxtCxishu", kMain,
       "电容损耗角正切应大于0且不大于0.3（0为默认值），现在为5，请重新输入"},
      {"negative loss tangent", Shapes::PearPear, {{"TxtCxishu", "-0.05"}}, "TxtCxishu", kMain,
       "电容损耗角正切应大于0且不大于0.3（0为默认值），现在为-0.05，请重新输入"},
      {"loss tangent too large to hold", Shapes::PearPear, {{"TxtCxishu", "1e309"}}, "TxtCxishu",
       kMain, "电容损耗角正切应大于0且不大于0.3（0为默认值），现在为1e309，请重新输入"},
      // a text that is no number would be read as 0 and replaced by the default
      {"stacking factor -inf", Shapes::PearPear, {{"TxtPianYa", "-inf"}}, "TxtPianYa", kMain,
       "叠压系数应为一个数，现在为-inf，请重新输入"},
      {"winding resistivity without a number", Shapes::PearPear, {{"TxtTong", "abc"}}, "TxtTong",
       kMain, "绕组导体电阻率应为一个数，现在为abc，请重新输入"},
  };
  for (const ImpossibleCase& c : cases) {
    SCOPED_TRACE(c.what);
    DiscardDesignInput(ctx);
    DesignInput& in = Load();
    SetShapes(in, c.shapes);
    for (auto [box, text] : c.edits) in.SetText(box, text);
    EXPECT_FALSE(Run());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].title, "错误");
    EXPECT_EQ(in.CurrentPage(), c.page);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].page, c.page);
    EXPECT_EQ(host.pages[0].control, c.refusedBox);
    EXPECT_TRUE(host.pages[0].selectText);
    EXPECT_EQ(ctx.winding, nullptr);
  }
}

// Unusual values that still describe a motor pass: a closed rotor slot, a skew the other way,
// flats cut across the lamination, an end ring narrower than the rotor, and the ends of every
// range.
TEST_F(IntakeTest, UnusualButPhysicalInputStillPasses) {
  const std::vector<std::pair<const char*, const char*>> cases[] = {
      {{"TxtW20lx", "0"}},
      {{"TxtSK", "-0.6"}},
      {{"TxtD1x", "11"}, {"TxtD1y", "11.5"}},
      {{"TxtDri", "5.5"}, {"TxtDre", "5.6"}},
      {{"TxtD1", "10.5"}},  // a thin yoke of (10.5 - 6.5) / 2 - 1.38 - 0.36 = 0.26 cm
      // the ends of the supply and the narrowest opening that still takes a wire
      {{"TxtU", "690"}},
      {{"TxtU", "12"}},
      {{"Txtf", "25"}},
      {{"Txtf", "400"}},
      {{"TxtW10", "0.05"}},
      // the ends of the ranges the calculation takes as typed
      {{"TxtD1", "100"}},
      {{"TxtPianYa", "0.92"}},
      {{"TxtPianYa", "0.97"}},
      {{"TxtTong", "2"}},
      {{"TxtTong", "3"}},
      {{"TxtAl", "1"}},
      {{"TxtAl", "9"}},
      {{"TxtCxishu", "0.3"}},
      // an end ring as wide as the lamination, as thick as the rotor stack, its width its radius
      {{"TxtDre", "12"}, {"Txtlr", "5"}, {"Txthr", "6"}},
      {{"TxtErDing", "1"}},
      {{"TxtErDing", "10000"}},
  };
  for (const auto& edits : cases) {
    SCOPED_TRACE(edits.front().first);
    DiscardDesignInput(ctx);
    DesignInput& in = Load();
    for (auto [box, text] : edits) in.SetText(box, text);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
  }
}

TEST_F(IntakeTest, ChecksRunInTheirOrder) {
  struct OrderCase {
    std::vector<std::pair<const char*, const char*>> bad;
    Shapes shapes;
    const char* refusedBox;
  };
  const OrderCase cases[] = {
      // the first failing field in reading order wins
      {{{"Txtf", "0"}, {"TxtU", "0"}}, Shapes::PearPear, "TxtU"},
      {{{"TxtEff", "10"}, {"TxtErDing", ""}}, Shapes::PearPear, "TxtErDing"},
      {{{"TxtCosn", "2"}, {"TxtD1", ""}}, Shapes::PearPear, "TxtCosn"},
      {{{"TxtS1", "0"}, {"TxtDi2", "0"}}, Shapes::PearPear, "TxtDi2"},
      // the slot pages are read before the end ring on page 2
      {{{"TxtSK", "0"}, {"Txtd24lx", "0"}}, Shapes::PearPear, "Txtd24lx"},
      {{{"TxtDri", "0"}, {"Txtr21yx", "0"}}, Shapes::RoundRotor, "Txtr21yx"},
      // R13 is checked only for a pear stator slot, W13 only for a flat-bottom one
      {{{"TxtR13", ""}, {"Txtd10", "0"}}, Shapes::FlatStator, "Txtd10"},
      {{{"TxtW13", ""}, {"Txtd10", "0"}}, Shapes::PearPear, "Txtd10"},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.refusedBox);
    DiscardDesignInput(ctx);
    DesignInput& in = Load();
    SetShapes(in, c.shapes);
    for (auto [box, text] : c.bad) in.SetText(box, text);
    EXPECT_FALSE(Run());
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_EQ(host.pages[0].control, c.refusedBox);
  }
}

TEST_F(IntakeTest, OnlyTheSelectedRotorShapeIsReadAndChecked) {
  DesignInput& in = Load();
  SetShapes(in, Shapes::RoundRotor);
  for (const char* box : {"TxtW20lx", "Txtr21lx", "Txtr23lx", "Txtd20lx", "Txtd24lx", "TxtW20pd",
                          "TxtW21pd", "TxtW23pd", "Txtd20pd", "Txtd21pd", "Txtd24pd"})
    in.SetText(box, "");
  in.SetText("TxtW20yx", "");  // a closed slot: the opening is never checked
  EXPECT_TRUE(Run());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FLOAT_EQ(ctx.state.W20, 0.0f);
  EXPECT_FLOAT_EQ(ctx.state.R21, 0.17f);
  EXPECT_FLOAT_EQ(ctx.state.W21, 0.34f);
}

TEST_F(IntakeTest, RatingIsConvertedToOutputPowerByMarket) {
  struct RatingCase {
    MarketStandard market;
    const char* U;
    const char* eta;
    const char* cos;
    const char* rating;
    const char* p2Text;
    float p2n;
  };
  // North America, Japan (input current) and Europe (input power) rate the input: the output is
  // Int(input power * eta + 0.5), a current taken as the power I * U * cos phi:
  // Int(1.5 * 120 * 0.9 * 0.7 + 0.5) = 113, Int(2 * 120 * 0.9 * 0.7 + 0.5) = 151,
  // Int(200 * 0.7 + 0.5) = 140, Int(3 * 100 * 0.8 * 0.6 + 0.5) = 144.
  const RatingCase cases[] = {
      {MarketStandard::NorthAmerica, "120", "70", "0.9", "1.5", "113", 113.0f},
      {MarketStandard::NorthAmerica, "120", "70", "0.9", "2", "151", 151.0f},
      {MarketStandard::Japan, "100", "60", "0.8", "3", "144", 144.0f},
      {MarketStandard::Europe, "230", "70", "0.9", "200", "140", 140.0f},
      {MarketStandard::China, "220", "70", "0.9", "250", "250", 250.0f},
      {MarketStandard::Korea, "220", "70", "0.9", "0370", "0370", 370.0f},
      // the rating as read, its decimal comma as the point
      {MarketStandard::Custom, "110", "70", "0.9", "12,5", "12.5", 12.5f},
  };
  for (const RatingCase& c : cases) {
    SCOPED_TRACE(c.rating);
    DesignInput& in = Load();
    in.Select(c.market);
    in.SetText("TxtU", c.U);
    in.SetText("TxtEff", c.eta);
    in.SetText("TxtCosn", c.cos);
    in.SetText("TxtErDing", c.rating);
    in.SetText("TxtP2", "999");  // whatever the rating's own behaviour left there
    EXPECT_TRUE(Run());
    EXPECT_EQ(in.Text("TxtP2"), c.p2Text);
    EXPECT_FLOAT_EQ(ctx.state.P2n, c.p2n);
  }
}

TEST_F(IntakeTest, TxtP2KeepsTheConversionWhenALaterCheckFails) {
  DesignInput& in = Load();
  in.Select(MarketStandard::NorthAmerica);
  in.SetText("TxtU", "120");
  in.SetText("TxtErDing", "1.5");
  in.SetText("TxtD1", "");
  EXPECT_FALSE(Run());
  EXPECT_EQ(in.Text("TxtP2"), "113");
}

TEST_F(IntakeTest, DefaultsAreWrittenWhereBoxesReadZeroWhateverTheClass) {
  struct DefaultsCase {
    InsulationClass cls;
    const char* typed;  // written into all four boxes
    const char* ke;
    const char* al;
    const char* tong;
    const char* tan;
    float rho;
    float rho2;
  };
  // Class H with empty boxes: the defaults 2.17 (winding) and 4.34 (aluminium, doubled for the
  // cage) raised by 13 %: Rho = 2.17 * 1.13 = 2.4521, Rho2 = 8.68 * 1.13 = 9.8084. A typed 2.5 stays: Rho = min(2.5, 3) = 2.5 for class B, and
  // Rho2 = 2 * 2.5 = 5; but 2.5 is no EMF ratio, so the voltage-drop coefficient gets 0.85.
  const DefaultsCase cases[] = {
      {InsulationClass::H, "", "0.85", "4.34", "2.17", "0.05", 2.4521f, 9.8084f},
      {InsulationClass::F, "0", "0.85", "4.34", "2.17", "0.05", 2.4521f, 9.8084f},
      {InsulationClass::B, "", "0.85", "4.34", "2.17", "0.05", 2.17f, 8.68f},
      {InsulationClass::B, "2.5", "0.85", "2.5", "2.5", "0.3", 2.5f, 5.0f},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.typed);
    DesignInput& in = Load();
    in.Select(c.cls);
    for (const char* box : {"TxtKe", "TxtAl", "TxtTong"}) in.SetText(box, c.typed);
    // a loss tangent of 2.5 is refused (the capacitor model takes it only up to 0.3)
    in.SetText("TxtCxishu", std::string_view(c.typed) == "2.5" ? "0.3" : c.typed);
    EXPECT_TRUE(Run());
    EXPECT_EQ(in.Text("TxtKe"), c.ke);
    EXPECT_EQ(in.Text("TxtAl"), c.al);
    EXPECT_EQ(in.Text("TxtTong"), c.tong);
    EXPECT_EQ(in.Text("TxtCxishu"), c.tan);
    EXPECT_NEAR(ctx.state.Rho, c.rho, 1e-5);
    EXPECT_NEAR(ctx.state.Rho2, c.rho2, 1e-5);
  }
}

// The voltage-drop coefficient (a hidden box) is the EMF ratio the magnetic circuit falls back
// on when its own lies outside 0.6 ... 0.999; one outside that range too is replaced by the
// default, as an empty box is (-32768 held the optimisation's rated-point searches for seconds).
TEST_F(IntakeTest, AVoltageDropCoefficientThatIsNoEmfRatioGetsTheDefault) {
  const std::pair<const char*, const char*> cases[] = {
      {"-32768", "0.85"}, {"0.001", "0.85"}, {"0.59", "0.85"}, {"0.6", "0.6"},
      {"0.97", "0.97"},   {"0.999", "0.999"}, {"1", "0.85"},    {"1e30", "0.85"},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    DesignInput& in = Load();
    in.SetText("TxtKe", typed);
    EXPECT_TRUE(Run());
    EXPECT_EQ(in.Text("TxtKe"), kept);
  }
}

// An empty stacking factor is computed as 0.95: the box and the input block say so.
TEST_F(IntakeTest, AnEmptyStackingFactorShowsTheFactorTheCircuitUses) {
  for (const char* typed : {"", "0", " "}) {
    SCOPED_TRACE(typed);
    DesignInput& in = Load();
    in.SetText("TxtPianYa", typed);
    EXPECT_TRUE(Run());
    EXPECT_EQ(in.Text("TxtPianYa"), "0.95");
    EXPECT_NE(ctx.sheet.ReadWhole(kDataFile).find("  叠压系数0.95  冲裁后"), std::string::npos);
  }
}

TEST_F(IntakeTest, DefaultsAreNotWrittenWhenACheckFails) {
  DesignInput& in = Load();
  in.SetText("TxtKe", "");
  in.SetText("TxtSK", "0");
  EXPECT_FALSE(Run());
  EXPECT_EQ(in.Text("TxtKe"), "");
  EXPECT_EQ(in.Text("TxtAl"), "");
}

// A refused motor holds what was read before the refused field, and nothing of the motor accepted
// before it: the fields after the refusal and every result are at their start values.
TEST_F(IntakeTest, StateHoldsNewValuesUpToTheRefusedFieldAndNoneAfterIt) {
  DesignInput& in = Load();
  ASSERT_TRUE(Run());
  ASSERT_NE(ctx.state.P2nInt, 0);
  in.SetText("TxtDi1", "7");
  in.SetText("TxtS1", "0");
  in.SetText("TxtL1", "9");
  in.SetText("TxtSK", "0.7");
  EXPECT_FALSE(Run());
  EXPECT_FLOAT_EQ(ctx.state.Di1, 7.0f);
  EXPECT_NEAR(ctx.state.D2, 6.94, 1e-6);  // derived before the refusal
  EXPECT_EQ(ctx.state.S1, 0);              // stored as read, then refused
  EXPECT_EQ(ctx.state.L1, 0.0f);           // after the refusal: nothing, not the old values
  EXPECT_EQ(ctx.state.SK, 0.0f);
  EXPECT_EQ(ctx.state.P2nInt, 0);          // nor a result of the motor before
  EXPECT_EQ(ctx.state.MotorModel, "YY7124");
}

TEST_F(IntakeTest, EmptyModelStandsForAnUndecidedModel) {
  DesignInput& in = Load();
  in.SetText("TxtType", "");
  EXPECT_TRUE(Run());
  EXPECT_EQ(ctx.state.MotorModel, "(型号未定)");
}

TEST_F(IntakeTest, TwoPoleRotorKeepsAThirdOfTheTypedShaftHole) {
  DesignInput& in = Load();
  in.SetText("Txtp", "2");
  in.SetText("TxtDi2", "0.3");
  EXPECT_TRUE(Run());
  EXPECT_FLOAT_EQ(ctx.state.Di2, 0.1f);
  const std::string block = ctx.sheet.ReadWhole(kDataFile);
  EXPECT_NE(block.find("  转子内径 .3 cm\r\n"), std::string::npos);
}

TEST_F(IntakeTest, DataTmpIsStartedOnlyOnceTheAirGapHasPassed) {
  DesignInput& in = Load();
  ASSERT_TRUE(Run());
  const std::string full = ctx.sheet.ReadWhole(kDataFile);

  // A refusal up to the air gap leaves no input block: not the last run's, which is of the
  // motor before.
  in.SetText("Txtg", "0.2");
  EXPECT_FALSE(Run());
  EXPECT_FALSE(ctx.sheet.IsOpen(kDataChannel));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / kDataFile));

  // A refusal at the slot count leaves the new head, open, down to the rotor inner diameter.
  in.SetText("Txtg", "0.03");
  in.SetText("TxtS1", "0");
  EXPECT_FALSE(Run());
  EXPECT_TRUE(ctx.sheet.IsOpen(kDataChannel));
  const std::string head = ctx.sheet.ReadWhole(kDataFile);
  const std::string lastHeadLine = "    定子内径 6.5 cm  气隙尺寸 .03 cm  转子内径 1.4 cm\r\n";
  ASSERT_GE(head.size(), lastHeadLine.size());
  EXPECT_EQ(head.substr(head.size() - lastHeadLine.size()), lastHeadLine);
  EXPECT_EQ(full.substr(0, head.size()), head);
}

TEST_F(IntakeTest, SuccessClosesDataTmpHidesTheWizardAndShowsTheWindingWindow) {
  Load();
  ctx.state.Nm = 7;
  EXPECT_EQ(ctx.winding, nullptr);
  EXPECT_TRUE(Run());
  EXPECT_FALSE(ctx.sheet.IsOpen(kDataChannel));
  EXPECT_EQ(host.events, (std::vector<std::string>{"hide FrmInData", "show FrmYou"}));
  EXPECT_NE(ctx.winding, nullptr);
  EXPECT_EQ(ctx.state.Nm, 0) << "an accepted motor has no main winding yet";

  // A second success keeps the winding window as it is.
  WindingInput* w = ctx.winding.get();
  w->SetText("TxtC1", "12");
  EXPECT_TRUE(Run());
  EXPECT_EQ(ctx.winding.get(), w);
  EXPECT_EQ(ctx.winding->Text("TxtC1"), "12");
}

using test::Scribble;

// Every motor the intake takes up starts as in a newly started program, whatever an earlier
// motor left (every variable scribbled over, every block file written, a main winding marked
// as without a magnetic circuit): an accepted one and one refused at its first field or after
// its input block was started alike. Its design state is the one the same input gives there
// (the report flags aside, which stay), the blocks after the input block and the curve picture
// are gone, and the input block is the one the same input writes there (none for the first
// refusal).
TEST_F(IntakeTest, EveryMotorStartsAsInANewlyStartedProgram) {
  struct Case {
    const char* motor;
    const char* box;  // typed over the motor's field, nullptr for none
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {test::kPearPear, nullptr, "", true},
      {test::kFlatFlat, nullptr, "", true},
      {test::kPearRound, nullptr, "", true},
      {test::kPearPear, "TxtU", "0", false},   // the first check
      {test::kFlatFlat, "TxtSK", "0", false},  // the last check, the input block under way
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box ? c.box : "accepted") + " " + c.text);
    test::ScratchDesign fresh;
    fresh.ctx.today = test::TestDate;
    DesignInput& freshInput = Fill(fresh.ctx, c.motor);
    if (c.box) freshInput.SetText(c.box, c.text);
    ASSERT_EQ(RunInputIntake(fresh.ctx), c.accepted);

    DiscardDesignInput(ctx);
    DiscardWindingInput(ctx);
    DesignInput& in = Load(c.motor);
    if (c.box) in.SetText(c.box, c.text);
    ctx.state.ForEach([](const char*, auto& v) { Scribble(v); });
    for (const char* block : {kDataFile, kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile})
      std::ofstream(dir.path() / block) << "an earlier motor";
    ctx.circuitMissing = true;
    ASSERT_EQ(Run(), c.accepted);

    const DesignState& got = ctx.state;
    const DesignState& want = fresh.ctx.state;
#define VT_EXPECT_AS_NEW(type, name) EXPECT_EQ(got.name, want.name) << #name;
    VT_DESIGN_STATE_INTAKE_VARIABLES(VT_EXPECT_AS_NEW)
    VT_DESIGN_STATE_RESULT_VARIABLES(VT_EXPECT_AS_NEW)
#undef VT_EXPECT_AS_NEW
    EXPECT_TRUE(got.RTxtChanged);
    EXPECT_TRUE(got.RTxtHasFile);
    EXPECT_FALSE(ctx.circuitMissing);
    for (const char* block : {kZhuFile, kFuFile, kDanxingFile, kCurvePictureFile})
      EXPECT_FALSE(std::filesystem::exists(dir.path() / block)) << block;
    EXPECT_EQ(std::filesystem::exists(dir.path() / kDataFile),
              std::filesystem::exists(fresh.dir.path() / kDataFile));
    EXPECT_EQ(ctx.sheet.ReadWhole(kDataFile), fresh.ctx.sheet.ReadWhole(kDataFile));
  }
}

TEST_F(IntakeTest, RefusalCreatesNoWindingWindow) {
  DesignInput& in = Load();
  in.SetText("TxtSK", "0");
  ctx.state.Nm = 7;
  EXPECT_FALSE(Run());
  EXPECT_EQ(ctx.winding, nullptr);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(ctx.state.Nm, 0) << "a refused motor has no winding of the motor before";
}

TEST_F(IntakeTest, IntakeCreatesTheWizardFormWhenItDoesNotExist) {
  ASSERT_EQ(ctx.input, nullptr);
  EXPECT_FALSE(Run());  // the defaults have no poles
  ASSERT_NE(ctx.input, nullptr);
  ASSERT_EQ(host.pages.size(), 1u);
  EXPECT_EQ(host.pages[0].control, "Txtp");
}

}  // namespace
}  // namespace veltrano
