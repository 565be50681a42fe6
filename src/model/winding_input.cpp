#include "model/winding_input.h"

#include <array>

namespace veltrano {
namespace {

// The boxes drawn sky blue: the conditions of the quick automatic design.
constexpr std::array<std::string_view, 8> kBlueBoxes{WindingField("RatedPointValue"),
                                                     WindingField("C2"),
                                                     WindingField("C1"),
                                                     WindingField("MainCoilsPerPole"),
                                                     WindingField("AuxCoilsPerPole"),
                                                     WindingField("MinTst"),
                                                     WindingField("MaxJ"),
                                                     WindingField("MaxUc")};

}  // namespace

std::string WindingInput::ControlOf(std::string_view field) {
  for (const FieldDef& d : kWindingFields)
    if (d.field == field) return std::string(d.control);
  return {};
}

WindingInput::WindingInput() {
  AddOptionGroup(kGroupRatedPointBasis, kRatedPointBases, kPageAuto);
  for (const FieldDef& d : kWindingFields) {
    Control c;
    c.page = d.page;
    c.caption = std::string(d.caption);
    c.unit = std::string(d.unit);
    c.text = std::string(d.initialText);
    c.filter = d.filter;
    c.integer = d.integer;
    if (d.control == kMainCoilBoxes || d.control == kAuxCoilBoxes) {
      for (int i = 0; i <= kMaxCoilsPerPole; ++i) {
        Control box = c;
        box.name = CoilBox(d.control, i);
        box.integer = true;
        box.shown = false;
        Add(std::move(box));
      }
      continue;
    }
    c.name = std::string(d.control);
    if (d.control == WindingField("IdenticalWindings")) c.kind = ControlKind::CheckBox;
    for (std::string_view b : kBlueBoxes)
      if (b == d.control) c.backColour = kSkyBlue;
    Add(std::move(c));
  }
  AddOptionGroup(kGroupWindingType, kWindingTypes, kPageAuto);
  AddOptionGroup(kGroupMainWindingType, kMainWindingTypeCopies, kPageMain);
  AddOptionGroup(kGroupAuxWindingType, kAuxWindingTypeCopies, kPageAux);
  AddControls(*this, kWindingControls);
  SetToolTip(WindingControl("SavePicture"), "将运算面板上的内容保存为BMP图片文件");
  for (std::span<const EnumOption> copies : {std::span<const EnumOption>(kMainWindingTypeCopies),
                                             std::span<const EnumOption>(kAuxWindingTypeCopies)})
    for (const EnumOption& o : copies) SetShown(std::string(o.option), false);
  // The window's own choice of basis; the winding type stays unselected until the defaults.
  Select(std::string(kRatedPointBases[0].option));
}

std::string WindingBoxTexts::Box(int k) {
  if (k < kMaxCoilsPerPole) return WindingInput::MainCoilBox(k + 1);
  if (k < 2 * kMaxCoilsPerPole) return WindingInput::AuxCoilBox(k - kMaxCoilsPerPole + 1);
  // the wires last: the main wire's hook tells the coil boxes how many conductors fit
  return k == 2 * kMaxCoilsPerPole ? WindingField("Da") : WindingField("Dm");
}

WindingBoxTexts::WindingBoxTexts(const WindingInput& w) : form_(&w) {
  for (int k = 0; k < kBoxes; ++k) texts_[static_cast<std::size_t>(k)] = w.Text(Box(k));
}

void WindingBoxTexts::PutBack(WindingInput* w) const {
  if (w != form_) return;
  for (int k = 0; k < kBoxes; ++k) {
    const std::string box = Box(k);
    const std::string& text = texts_[static_cast<std::size_t>(k)];
    if (w->Text(box) != text) w->SetText(box, text);
  }
}

}  // namespace veltrano
