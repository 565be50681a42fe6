// `WindingInput`: the content of the winding design window `FrmYou`.
//
// Its boxes hold the rated-point basis and value, the capacitors, the winding type and coil
// counts, the performance limits, the mechanical loss, the material prices, and on the two
// winding pages the wire diameters and the turns of up to ten coils per pole. The current page
// of the window is the run mode of the calculations (0: unattended). The behaviours and the
// defaults are installed by the engine when the form is created.
#pragma once
#include <span>
#include <string>

#include "model/design_input.h"
#include "model/form.h"

namespace veltrano {

inline constexpr const char* kGroupRatedPointBasis = "RatedPointBasis";
inline constexpr const char* kGroupWindingType = "WindingType";
inline constexpr const char* kGroupMainWindingType = "MainWindingType";  // hidden copy, main page
inline constexpr const char* kGroupAuxWindingType = "AuxWindingType";    // hidden copy, aux page

inline constexpr int kMaxCoilsPerPole = 10;

class WindingInput : public Form {
 public:
  WindingInput();

  static std::span<const FieldDef> Fields() { return kWindingFields; }
  static std::string ControlOf(std::string_view field);

  // "TxtNm(3)", "TxtNa(1)": the coil boxes, index 1 ... 10 (0 exists but is never used).
  static std::string MainCoilBox(int i) { return CoilBox(kMainCoilBoxes, i); }
  static std::string AuxCoilBox(int i) { return CoilBox(kAuxCoilBoxes, i); }
  static std::string CoilBox(std::string_view family, int i) {
    return std::string(family) + "(" + std::to_string(i) + ")";
  }

  RatedPointBasis ratedPointBasis() const {
    return static_cast<RatedPointBasis>(SelectedIndex(kGroupRatedPointBasis));
  }
  // -1 when none is selected yet.
  int windingTypeIndex() const { return SelectedIndex(kGroupWindingType); }

  static constexpr int kPageAuto = 0;  // "自动设计": unattended runs
  static constexpr int kPageMain = 1;  // "设计主绕组"
  static constexpr int kPageAux = 2;   // "设计付绕组"

  // The panel pictures taken since the window was created ("保存为图片(&P)" numbers its files by
  // it); a new window starts again at 0.
  int Tupian = 0;
};

}  // namespace veltrano
