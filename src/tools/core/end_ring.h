// End-ring sizing (`FrmDuan`, "端环设计"): proposes the rotor skew width and the end ring's
// diameters, width and thickness from the bore, the air gap, the rotor slot count and the
// rotor slot depth, read from the wizard, the lamination tool or the data manager's current
// record, and hands the five values to the wizard.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/control_tables.h"
#include "model/form.h"
#include "model/types.h"
#include "tools/core/tool_forms.h"

namespace veltrano {

// The values of one gather. `usable` is false when a source number cannot be held in its
// working value (a slot count beyond 16 bits, a length beyond single precision); the gather
// is then refused like one without data.
struct EndRingGather {
  bool usable = true;
  // The first source box that holds a text that is no number (a count: no whole number); the
  // gather is then refused with it.
  std::string notANumberBox;
  Single Di1 = 0, g = 0;
  Integer S2 = 0;
  std::array<Single, 4> terms{};  // the rotor slot's depth terms
  Single a = 0;                   // ring depth: the four terms + g
};

// Reads Di1, g, S2 and the depth terms of the first rotor shape the source has selected
// (pear, flat-bottom, round). A round slot gives its full depth d20 + 2·r21 (terms d20, r21,
// 0, r21).
EndRingGather GatherEndRing(const FieldSource& source);

// No slot depth (g >= a), no rotor slots, no air gap or no bore.
bool EndRingRefused(const EndRingGather& gather);

// The working values of the computation, kept while the window exists.
struct EndRingWork {
  Single D2 = 0, SK = 0, Dre = 0, Dri = 0, hr = 0, lr = 0;
};

// One proposal: its box and the value rounded to 0.01 cm, halves upward.
struct RoundedValue {
  const char* box;
  double value;
};

// The five proposals in the order they are written (SK, Dre, Dri, hr, lr); a value whose
// arithmetic overflows is left out.
std::vector<RoundedValue> SizeEndRing(const EndRingGather& gather, EndRingWork& work);

// The end-ring tool's buttons, by what they do: design from the winding design's, the lamination
// tool's or the data manager's current record, and hand the result over.
inline constexpr std::array<NamedControl, 4> kEndRingControls{{
    {"FromWinding", "Command2"},
    {"FromLamination", "Command1"},
    {"FromRecord", "Command3"},
    {"HandOver", "Command4"},
}};
// The control of one of them ("HandOver" -> "Command4"), fixed while compiling.
consteval const char* EndRingControl(std::string_view name) {
  return control_rows::ControlNamed(kEndRingControls, name);
}

class EndRingForm : public Form {
 public:
  explicit EndRingForm(ToolForms& tools);

  static constexpr const char* kNoData = "没有相关参数，无法设计。";
  // The result boxes in the order of the frame.
  static constexpr std::array<const char*, 5> kResultBoxes{"TxtSK", "TxtDri", "TxtDre", "Txtlr",
                                                           "Txthr"};

  // A gather from `source` followed by the computation (or the refusal).
  void Design(const FieldSource& source);
  // "试  算": the five texts into the wizard, which is shown; this window closes.
  void HandOver();

  const EndRingGather& gathered() const { return gather_; }

 private:
  ToolForms& tools_;
  EndRingGather gather_;
  EndRingWork work_;
};

}  // namespace veltrano
