#include "model/winding_input.h"

#include <array>

namespace veltrano {
namespace {

constexpr KeyFilter D = KeyFilter::Decimal;
constexpr KeyFilter I = KeyFilter::Integer;
constexpr KeyFilter N = KeyFilter::None;

constexpr std::array<FieldDef, 24> kFields{{
    {"RatedPointValue", "Txt2n", 0, "额定值为", "W", "", D, false},
    {"C2", "TxtC2", 0, "起动电容值(uf)", "", "75", D, false},
    {"C1", "TxtC1", 0, "运转电容值(uf)", "", "8", D, false},
    {"Pfw", "TxtPfw", 0, "机械损耗及风耗", "W", "20", D, false},
    {"MainCoilsPerPole", "Txtmaster", 0, "主绕组每极线圈个数", "", "", I, true},
    {"AuxCoilsPerPole", "Txtvice", 0, "付绕组每极线圈个数", "", "", I, true},
    {"IdenticalWindings", "Check2", 0, "主付绕组数据安全一致", "", "", N, false},
    {"PriceSteel", "TxtJAP", 0, "冲片", "", "6.7", D, false},
    {"PriceWire", "TxtJAQ", 0, "漆包线", "", "28", D, false},
    {"PriceAl", "TxtJAZ", 0, "转子铝", "", "14", D, false},
    {"MinEff", "TxtEffn", 0, "效率大于", "%", "0", D, false},
    {"MinCos", "TxtCosn", 0, "功因大于", "", "0", D, false},
    {"MaxAJ", "TxtAJmax", 0, "热负荷小于", "", "", D, false},
    {"MinSpeed", "TxtNn", 0, "转速大于", "", "0", D, false},
    {"MaxIst", "TxtIst", 0, "起动电流小于", "A", "9999", D, false},
    {"MinTst", "TxtTst", 0, "起动转矩倍数大于", "倍", "0", D, false},
    {"MinTmax", "TxtTmax", 0, "最大转矩倍数大于", "倍", "0", D, false},
    {"MaxSlotFill", "TxtCaoman", 0, "主绕组槽满率小于", "%", "80", D, false},
    {"MaxJ", "TxtJm", 0, "最高电流密度小于", "A/mm", "", D, false},
    {"MaxUc", "TxtUc0", 0, "运转电容端电压小于", "V", "", D, false},
    {"Dm", "TxtDm", 1, "线径", "mm", "", D, false},
    {"Da", "TxtDa", 2, "线径", "mm", "", D, false},
    // the coil boxes are TxtNm(1..10) on page 1 and TxtNa(1..10) on page 2
    {"MainCoilTurns", "TxtNm", 1, "匝数", "", "", I, false},
    {"AuxCoilTurns", "TxtNa", 2, "匝数", "", "", I, false},
}};

// The boxes drawn sky blue: the conditions of the quick automatic design.
constexpr std::array<std::string_view, 8> kBlueBoxes{"Txt2n",  "TxtC2", "TxtC1", "Txtmaster",
                                                     "Txtvice", "TxtTst", "TxtJm", "TxtUc0"};

}  // namespace

std::span<const FieldDef> WindingInput::Fields() { return kFields; }

std::string WindingInput::ControlOf(std::string_view field) {
  for (const FieldDef& d : kFields)
    if (d.field == field) return std::string(d.control);
  return {};
}

WindingInput::WindingInput() {
  AddOptionGroup(kGroupRatedPointBasis, kRatedPointBases, kPageAuto);
  for (const FieldDef& d : kFields) {
    Control c;
    c.page = d.page;
    c.caption = std::string(d.caption);
    c.unit = std::string(d.unit);
    c.text = std::string(d.initialText);
    c.filter = d.filter;
    c.integer = d.integer;
    if (d.control == "TxtNm" || d.control == "TxtNa") {
      for (int i = 0; i <= kMaxCoilsPerPole; ++i) {
        Control box = c;
        box.name = std::string(d.control) + "(" + std::to_string(i) + ")";
        box.integer = true;
        box.shown = false;
        Add(std::move(box));
      }
      continue;
    }
    c.name = std::string(d.control);
    if (d.control == "Check2") c.kind = ControlKind::CheckBox;
    for (std::string_view b : kBlueBoxes)
      if (b == d.control) c.backColour = kSkyBlue;
    Add(std::move(c));
  }
  AddOptionGroup(kGroupWindingType, kWindingTypes, kPageAuto);
  AddOptionGroup(kGroupMainWindingType, kMainWindingTypeCopies, kPageMain);
  AddOptionGroup(kGroupAuxWindingType, kAuxWindingTypeCopies, kPageAux);
  for (std::string_view o : {"OptZhuAL", "OptZhuBL", "OptZhuFZ", "OptFuAL", "OptFuBL", "OptFuFZ"})
    SetShown(std::string(o), false);
  // The window's own choice of basis; the winding type stays unselected until the defaults.
  Select(std::string(kRatedPointBases[0].option));
}

}  // namespace veltrano
