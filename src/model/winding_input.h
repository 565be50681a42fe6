// `WindingInput`: the content of the winding design window `FrmYou`.
//
// Its boxes hold the rated-point basis and value, the capacitors, the winding type and coil
// counts, the performance limits, the mechanical loss, the material prices, and on the two
// winding pages the wire diameters and the turns of up to ten coils per pole. The current page
// of the window is the run mode of the calculations (0: unattended). The behaviours and the
// defaults are installed by the engine when the form is created.
#pragma once
#include <array>
#include <span>
#include <string>

#include "model/checked_winding.h"
#include "model/design_input.h"
#include "model/form.h"

namespace veltrano {

inline constexpr const char* kGroupRatedPointBasis = "RatedPointBasis";
inline constexpr const char* kGroupWindingType = "WindingType";
inline constexpr const char* kGroupMainWindingType = "MainWindingType";  // hidden copy, main page
inline constexpr const char* kGroupAuxWindingType = "AuxWindingType";    // hidden copy, aux page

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

// The boxes a calculation writes a winding into (the wire and the ten coil boxes of each page),
// as their texts stood when this was made. A run that ends without a result of its own (its
// magnetic circuit failed, a search found nothing) puts them back, so that the window holds
// what it held before the click and never a candidate's winding.
class WindingBoxTexts {
 public:
  explicit WindingBoxTexts(const WindingInput& w);

  // Writes back every box whose text has changed since (its change hook runs, as for any
  // write), into the form these texts were taken from: nothing when `w` is another form (the
  // window was discarded and made again meanwhile) or none.
  void PutBack(WindingInput* w) const;

 private:
  static constexpr int kBoxes = 2 + 2 * kMaxCoilsPerPole;
  static std::string Box(int k);  // the k-th box: the coil boxes, then "TxtDa" and "TxtDm"

  const WindingInput* form_;
  std::array<std::string, kBoxes> texts_;
};

}  // namespace veltrano
