// Values the calculation would replace, clamp or read as another number, and sizes no motor has,
// taken along the roads of design-run (the plain road, the one ending with the starting
// performance, the quick design and the optimisation) on the reference and example motors:
// each is refused where it is typed with a message that names the box, the limit and the value,
// and nothing after the refusal prints a maximum, running-performance or starting block or joins
// a calculation sheet. No refusal of a typed number says that nothing was entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/input/design_file.h"
#include "harness_road.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

struct Edit {
  bool winding;  // a [WindingInput] field, else [DesignInput]
  const char* field;
  std::string text;
};

enum Roads : unsigned {
  kPlain = 1u << 0,
  kStarting = 1u << 1,
  kQuick = 1u << 2,
  kOptimise = 1u << 3,
  kTypedWinding = kPlain | kStarting,  // the roads that check the file's own winding
  kEveryRoad = kTypedWinding | kQuick | kOptimise,
};

struct Case {
  const char* what;
  const char* design;  // a reference motor of tests/designs, or an example ("examples/...")
  std::vector<Edit> edits;
  std::string message;
  unsigned roads = kEveryRoad;
  std::string optimiseMessage = {};  // the optimisation's own, where it has one
  bool nothingPrinted = false;       // not even the input block
};

Edit Wizard(const char* field, std::string text) { return {false, field, std::move(text)}; }
Edit Window(const char* field, std::string text) { return {true, field, std::move(text)}; }

const std::string kHugeNumber = "1" + std::string(400, '0');
const char* const kRatedValueMessage = "额定值不可小于或等于零，请重新输入";

const Case kCases[] = {
    // a text that is no number, refused before anything is computed or printed
    {"supply 690abc", "yy-4p-250w-cn", {Wizard("U", "690abc")},
     "电压U应为一个整数，现在为690abc，请重新输入", kEveryRoad, {}, true},
    {"winding resistivity 2abc", "yl-4p-550w-cn", {Wizard("RhoW", "2abc")},
     "绕组导体电阻率应为一个数，现在为2abc，请重新输入", kEveryRoad, {}, true},
    {"efficiency required NaN", "yc-4p-750w-na", {Window("MinEff", "NaN")},
     "效率要求应为一个数，现在为NaN，请重新输入"},
    // constants the calculation replaced while the sheet printed them
    {"stacking factor 0.90 (computed as 0.95)", "yy-4p-250w-cn", {Wizard("Kfe", "0.9")},
     "叠压系数应在0.92到0.97之间（0为默认值），现在为0.9，请重新输入"},
    {"stacking factor -inf", "yy-4p-250w-cn", {Wizard("Kfe", "-inf")},
     "叠压系数应为一个数，现在为-inf，请重新输入"},
    {"winding resistivity -2.17 (computed as 2)", "yl-4p-550w-cn", {Wizard("RhoW", "-2.17")},
     "绕组导体电阻率应在2到3E-6欧*cm之间（0为默认值），现在为-2.17，请重新输入"},
    {"aluminium resistivity 12 (computed as 9)", "yu-4p-180w-eu", {Wizard("RhoAl", "12")},
     "转子铝电阻率应在1到9E-6欧*cm之间（0为默认值），现在为12，请重新输入"},
    {"loss tangent 5 (a default by capacitance)", "yc-4p-750w-na", {Wizard("TanDelta", "5")},
     "电容损耗角正切应大于0且不大于0.3（0为默认值），现在为5，请重新输入"},
    // sizes no motor has
    {"outer diameter 1e20 cm", "yy-4p-250w-cn", {Wizard("D1", "1e20")},
     "定子直径D1应大于0cm且不大于100cm，现在为1e20，请重新输入"},
    {"end ring of 66 cm on a 6.95 cm rotor", "examples/yy-4p-370w-cn", {Wizard("Dre", "66")},
     "端环外径Dre应大于0cm且不大于11.6cm（定子直径D1），现在为66，请重新输入"},
    {"end ring 1e30 cm thick", "yy-4p-250w-cn", {Wizard("lr", "1e30")},
     "端环厚度lr应大于0cm且不大于100cm，现在为1e30，请重新输入"},
    {"end ring thicker than the rotor stack", "yl-4p-550w-cn", {Wizard("lr", "8")},
     "端环厚度lr应大于0cm且不大于7cm（转子叠长L2），现在为8，请重新输入"},
    {"market rating 1e30 W", "yy-4p-250w-cn", {Wizard("MarketRating", "1e30")},
     "额定点指标值（输出功率）应在1到10000W之间，现在为1e30，请重新输入"},
    {"market rating 0.5 W (no whole watt)", "yy-4p-250w-cn", {Wizard("MarketRating", "0.5")},
     "额定点指标值（输出功率）应在1到10000W之间，现在为0.5，请重新输入"},
    {"input current that gives no watt", "yc-4p-750w-na", {Wizard("MarketRating", "0.001")},
     "额定点指标值（输入电流）0.001A折合额定输出功率0W，额定输出功率应在1到10000W之间，请重新输入"},
    // numbers typed where the check said nothing was entered
    {"voltage 32768", "yy-4p-250w-cn", {Wizard("U", "32768")},
     "电压U应在1到690V之间，现在为32768，请重新输入"},
    {"voltage 99999999", "yy-4p-250w-cn", {Wizard("U", "99999999")},
     "电压U应在1到690V之间，现在为99999999，请重新输入"},
    {"frequency 32768", "yy-4p-250w-cn", {Wizard("f", "32768")},
     "频率f应在25到400Hz之间，现在为32768，请重新输入"},
    {"40000 poles", "yy-4p-250w-cn", {Wizard("p", "40000")},
     "极数p应在2到32766之间，现在为40000，请重新输入"},
    // numbers too large to hold, read as 0 (the loss estimated) while the sheet printed them
    {"price 1e309", "yy-4p-250w-cn", {Window("PriceSteel", "1e309")},
     "冲片价格应不小于0元/kg，现在为1e309，请重新输入"},
    {"mechanical loss 1e309", "yl-4p-550w-cn", {Window("Pfw", "1e309")},
     "机械损耗及风耗应不小于0W且小于550W（额定输出功率），现在为1e309，请重新输入"},
    {"a limit of 401 digits", "yu-4p-180w-eu", {Window("MaxIst", kHugeNumber)},
     "起动电流限值应不小于0A，现在为100000000000000000000000…，请重新输入", kEveryRoad,
     "起动电流不可小于或等于零，请重新输入"},
    // the rated value, which only the optimisation refused
    {"rated value 0", "yy-4p-250w-cn", {Window("RatedPointValue", "0")},
     "额定值应大于0W，现在为0，请重新输入", kEveryRoad, kRatedValueMessage},
    {"negative rated value", "yl-4p-550w-cn", {Window("RatedPointValue", "-1")},
     "额定值应大于0W，现在为-1，请重新输入", kEveryRoad, kRatedValueMessage},
    {"rated value no number", "yc-4p-750w-na", {Window("RatedPointValue", "abc")},
     "额定值应为一个数，现在为abc，请重新输入"},
    // more coils than the slots of a pole allow (24 slots, 4 poles: 3 positions)
    {"7 coils per pole on 6 slots", "yy-4p-250w-cn", {Window("MainCoilsPerPole", "7")},
     "主绕组每极线圈个数应在1到3之间（每极只有3个线圈位置），现在为7，请重新输入"},
    // a typed winding that cannot be wound (52 turns in a slot of 53.59 mm2)
    {"main wire of 4.99 mm", "yl-4p-550w-cn", {Window("Dm", "4.99")},
     "主绕组第1个线圈所在的槽需要导线截面积1016.94平方毫米（槽满率1897.5%），超过了槽内可放导线的面积"
     "53.59平方毫米，请减少匝数或减小线径",
     kTypedWinding},
    {"main wire of 2 mm", "yl-4p-550w-cn", {Window("Dm", "2")},
     "主绕组第1个线圈所在的槽需要导线截面积163.36平方毫米（槽满率304.8%），超过了槽内可放导线的面积"
     "53.59平方毫米，请减少匝数或减小线径",
     kTypedWinding},
    {"main wire of 1.2 mm", "yl-4p-550w-cn", {Window("Dm", "1.2")},
     "主绕组第1个线圈所在的槽需要导线截面积58.81平方毫米（槽满率109.7%），超过了槽内可放导线的面积"
     "53.59平方毫米，请减少匝数或减小线径",
     kTypedWinding},
    {"auxiliary wire of 2 mm", "yl-4p-550w-cn", {Window("Da", "2")},
     "付绕组第1个线圈所在的槽需要导线截面积219.91平方毫米（槽满率410.3%），超过了槽内可放导线的面积"
     "53.59平方毫米，请减少匝数或减小线径",
     kTypedWinding},
};

std::filesystem::path DesignPath(const std::string& name) {
  if (name.starts_with("examples/"))
    return std::filesystem::path(VELTRANO_EXAMPLES_DIR) / (name.substr(9) + ".design");
  return std::filesystem::path(VELTRANO_DESIGNS_DIR) / (name + ".design");
}

DesignFile Edited(DesignFile file, const std::vector<Edit>& edits) {
  for (const Edit& e : edits) {
    auto& fields = e.winding ? file.windingInput : file.designInput;
    auto it = std::find_if(fields.begin(), fields.end(),
                           [&](const DesignFileField& f) { return f.name == e.field; });
    if (it != fields.end())
      it->text = e.text;
    else
      fields.push_back({e.field, e.text, 0});
  }
  return file;
}

struct Road {
  Roads bit;
  const char* name;
  test::RoadOptions options;
};

std::vector<Road> AllRoads() {
  test::RoadOptions starting, quick, optimise;
  starting.starting = true;
  quick.button = WindingControl("QuickDesign");
  optimise.button = WindingControl("Optimise");
  return {{kPlain, "plain", {}},
          {kStarting, "starting", starting},
          {kQuick, "quick", quick},
          {kOptimise, "optimise", optimise}};
}

// The blocks a refused road must not print, by their headings.
constexpr const char* kPointHeadings[] = {"最  大", "运行性能", "起动性能"};

TEST(InputsTheCalculationUses, EachIsRefusedWithItsMessageOnEveryRoad) {
  for (const Case& c : kCases) {
    const DesignFile file = Edited(ReadDesignFile(DesignPath(c.design)), c.edits);
    ASSERT_TRUE(file.errors.empty()) << c.design;
    for (const Road& road : AllRoads()) {
      if (!(c.roads & road.bit)) continue;
      SCOPED_TRACE(std::string(c.what) + ", road " + road.name);
      test::ScratchDesign run;
      DesignContext& ctx = run.ctx;
      ctx.today = [] { return CalendarDate{2024, 3, 14}; };
      ASSERT_TRUE(ApplyDesignInput(file, EnsureDesignInput(ctx)).empty());
      EnsureDesignInput(ctx).Click(WizardControl("Next"));
      if (ctx.winding) {
        ASSERT_TRUE(test::RunWindingRoad(ctx, file, road.options).empty());
      }

      const std::string& expected =
          road.bit == kOptimise && !c.optimiseMessage.empty() ? c.optimiseMessage : c.message;
      bool told = false;
      for (const auto& m : run.host.messages) {
        told = told || m.text == expected;
        EXPECT_EQ(m.text.find("未输入"), std::string::npos) << m.text;
      }
      EXPECT_TRUE(told) << "expected: " << expected << "\nfirst message: "
                        << (run.host.messages.empty() ? "(none)" : run.host.messages[0].text);
      for (const char* block : {kZhuFile, kFuFile, kDanxingFile}) {
        const std::string text = ctx.sheet.ReadWhole(block);
        for (const char* heading : kPointHeadings)
          EXPECT_EQ(text.find(heading), std::string::npos) << block << " prints " << heading;
      }
      for (const std::string& e : run.host.events)
        EXPECT_FALSE(e.starts_with("join")) << "a sheet joined after the refusal";
      if (c.nothingPrinted) {
        EXPECT_EQ(ctx.sheet.ReadWhole(kDataFile), "");
      }
    }
  }
}

}  // namespace
}  // namespace veltrano
