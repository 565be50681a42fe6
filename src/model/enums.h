// The enumerations of the two input forms: each value with its option button, caption and the
// code the design record stores for it.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace veltrano {

enum class MotorType { YY, YC, YU, YL };
enum class InsulationClass { E, B, F, H };
enum class CoolingMode { Submersible, SelfCooled, FanCooled, HighTemperature };
enum class MarketStandard { China, NorthAmerica, Custom, Europe, Japan, Korea };
enum class StatorSlotShape { Pear, FlatBottom };
enum class RotorSlotShape { Pear, FlatBottom, Round };
enum class RatedPointBasis { OutputPower, InputPower, InputCurrent, Speed };
enum class WindingType { SineA, SineB, SingleLayerEqualTurns };

// The start-type motors (capacitor-start YC, resistance-start YU) run on the main winding alone
// once their starting switch has opened; the capacitor-run motors (YY, two-value YL) run on both
// windings. A type outside the four (no motor type selected) is neither.
constexpr bool IsStartType(MotorType t) { return t == MotorType::YC || t == MotorType::YU; }
constexpr bool IsCapacitorRun(MotorType t) { return t == MotorType::YY || t == MotorType::YL; }

// One option of a group. `name` is the value's name as the design files write it.
struct EnumOption {
  std::string_view name;
  std::string_view option;   // option button (control name)
  std::string_view caption;  // caption shown on the button
  int code;                  // stored code
};

inline constexpr std::array<EnumOption, 4> kMotorTypes{{
    {"YY", "OptYYmodle", "YY式单相电容运转电机", 1},
    {"YC", "OptYCmodle", "YC式单相电容起动电机", 2},
    {"YU", "OptYUmodle", "YU式单相电阻起动电机", 3},
    {"YL", "OptYLmodle", "YL式单相双值电容电机", 4},
}};
inline constexpr std::array<EnumOption, 4> kInsulationClasses{{
    {"E", "OptAClass", "E级绝缘", 1},
    {"B", "OptBClass", "B级绝缘", 2},
    {"F", "OptFClass", "F级绝缘", 3},
    {"H", "OptHClass", "H级绝缘", 4},
}};
inline constexpr std::array<EnumOption, 4> kCoolingModes{{
    {"Submersible", "OptWater", "潜水电机", 1},
    {"SelfCooled", "OptAutoCool", "自冷电机", 2},
    {"FanCooled", "OptFan", "风冷电机", 3},
    {"HighTemperature", "OptHighTem", "高温工作", 4},
}};
inline constexpr std::array<EnumOption, 6> kMarketStandards{{
    {"China", "OptChinaGB", "中国大陆", 1},
    {"NorthAmerica", "OptNEMA", "北美", 2},
    {"Custom", "OptOther", "自定义(其他)", 3},
    {"Europe", "OptOU", "欧盟", 4},
    {"Japan", "OptRi", "日本", 5},
    {"Korea", "OptHan", "韩国", 6},
}};
inline constexpr std::array<EnumOption, 2> kStatorSlotShapes{{
    {"Pear", "OptDinglx", "定子梨形槽", 1},
    {"FlatBottom", "OptDingpd", "定子平底槽", 2},
}};
inline constexpr std::array<EnumOption, 3> kRotorSlotShapes{{
    {"Pear", "OptZhuanlx", "转子梨形槽", 1},
    {"FlatBottom", "OptZhuanpd", "转子平底槽", 2},
    {"Round", "OptZhuanyx", "转子圆形槽", 3},
}};
inline constexpr std::array<EnumOption, 4> kRatedPointBases{{
    {"OutputPower", "OptChuGong", "输出功率", 1},
    {"InputPower", "OptRuGong", "输入功率", 2},
    {"InputCurrent", "OptRuLiu", "输入电流", 3},
    {"Speed", "OptZhuangSu", "转速", 4},
}};
// Unit label of the rated-point value, by basis.
inline constexpr std::array<std::string_view, 4> kRatedPointUnits{"W", "W", "A", "r/min"};
inline constexpr std::array<EnumOption, 3> kWindingTypes{{
    {"SineA", "OptAL", "正弦A类(&1)", 1},
    {"SineB", "OptBL", "正弦B类(&2)", 2},
    {"SingleLayerEqualTurns", "OptFZ", "单层等匝数绕组(&3)", 3},
}};
// The hidden copies of the winding type on the two winding pages.
inline constexpr std::array<EnumOption, 3> kMainWindingTypeCopies{{
    {"SineA", "OptZhuAL", "正弦A类(&1)", 1},
    {"SineB", "OptZhuBL", "正弦B类(&2)", 2},
    {"SingleLayerEqualTurns", "OptZhuFZ", "单层同心非正弦绕组(&3)", 3},
}};
inline constexpr std::array<EnumOption, 3> kAuxWindingTypeCopies{{
    {"SineA", "OptFuAL", "正弦A类(&1)", 1},
    {"SineB", "OptFuBL", "正弦B类(&2)", 2},
    {"SingleLayerEqualTurns", "OptFuFZ", "单层同心非正弦绕组(&3)", 3},
}};

// The option button of a value in its table (a control name): the rules name an option by its
// value, `OptionOf(WindingType::SineB)` for "OptBL".
template <class E, std::size_t N>
constexpr const char* OptionIn(const std::array<EnumOption, N>& options, E value) {
  return options[static_cast<std::size_t>(value)].option.data();  // a literal: terminated
}
constexpr const char* OptionOf(MotorType v) { return OptionIn(kMotorTypes, v); }
constexpr const char* OptionOf(InsulationClass v) { return OptionIn(kInsulationClasses, v); }
constexpr const char* OptionOf(CoolingMode v) { return OptionIn(kCoolingModes, v); }
constexpr const char* OptionOf(MarketStandard v) { return OptionIn(kMarketStandards, v); }
constexpr const char* OptionOf(StatorSlotShape v) { return OptionIn(kStatorSlotShapes, v); }
constexpr const char* OptionOf(RotorSlotShape v) { return OptionIn(kRotorSlotShapes, v); }
constexpr const char* OptionOf(RatedPointBasis v) { return OptionIn(kRatedPointBases, v); }
constexpr const char* OptionOf(WindingType v) { return OptionIn(kWindingTypes, v); }
// The hidden copies of the winding type on the main and the auxiliary page.
constexpr const char* MainCopyOf(WindingType v) { return OptionIn(kMainWindingTypeCopies, v); }
constexpr const char* AuxCopyOf(WindingType v) { return OptionIn(kAuxWindingTypeCopies, v); }

// Preset supply and the meaning of the rating, by market.
struct MarketPreset {
  std::string_view U;  // empty: unchanged
  std::string_view f;
  RatedPointBasis rating;  // what the wizard's rating box states
  std::string_view ratingLabel;
  std::string_view ratingUnit;
};
inline constexpr std::array<MarketPreset, 6> kMarketPresets{{
    {"220", "50", RatedPointBasis::OutputPower, "输出功率 P2n=", "瓦特（W）"},
    {"120", "60", RatedPointBasis::InputCurrent, "输入电流 I1n=", "安培（A）"},
    {"", "", RatedPointBasis::OutputPower, "输出功率 P2n=", "瓦特（W）"},
    {"230", "50", RatedPointBasis::InputPower, "输入功率 P1n=", "瓦特（W）"},
    {"100", "55", RatedPointBasis::InputCurrent, "输入电流 I1n=", "安培（A）"},
    {"220", "60", RatedPointBasis::OutputPower, "输出功率 P2n=", "瓦特（W）"},
}};

// The core-steel grades of the wizard's list, in list order.
inline constexpr std::array<std::string_view, 19> kSteelGrades{
    "50W310",   "50W350",   "50W470",   "50W540",   "50W600",   "50W700",    "50W800",
    "50W1000",  "50W1300",  "DR400-50", "DR420-50", "DR450-50", "DR490-50",  "DR510-50",
    "DR530-50", "DT1纯铁",  "10#钢板",  "1-1.75薄板", "铸钢或厚板"};
inline constexpr int kDefaultSteelGradeIndex = 13;  // "DR510-50"

// The grades whose text begins "50W".
constexpr bool Is50WGrade(std::string_view grade) { return grade.substr(0, 3) == "50W"; }

}  // namespace veltrano
