// Wire-size conversion (`FrmDm`, "线径换算"): round wires of equal total copper cross-section.
// Parallel wires of one size into parallel wires of another size (`Image1` left to right,
// `Image2` back), and two sizes into one size (`Image3`) or one size into two (`Image4`).
// Diameters are bare diameters in mm, counts numbers of parallel wires; a cross-section is
// π·(d/2)²·count. Each result is cut to its first six characters.
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <optional>
#include <string_view>

#include "model/control_tables.h"
#include "model/form.h"
#include "tools/core/tool_form.h"
#include "tools/core/tool_forms.h"

namespace veltrano {

// The cross-section of `count` wires of diameter `d`, mm².
double CopperArea(double d, double count);
// The diameter of `count` wires that carry the copper area `area`; std::nullopt when it
// cannot be computed (a count of 0, a negative value under the root).
std::optional<double> DiameterForArea(double area, double count);
// d·√cFrom/√cTo: `cFrom` wires of diameter d as `cTo` wires of one size.
std::optional<double> SameAreaDiameter(double d, double cFrom, double cTo);

// The wire-size tool's four clickable pictures, by what they do.
inline constexpr std::array<NamedControl, 4> kWireSizeControls{{
    {"LeftToRight", "Image1"},
    {"RightToLeft", "Image2"},
    {"TwoIntoOne", "Image3"},
    {"OneIntoTwo", "Image4"},
}};
// The control of one of them ("TwoIntoOne" -> "Image3"), fixed while compiling.
consteval const char* WireSizeControl(std::string_view name) {
  return control_rows::ControlNamed(kWireSizeControls, name);
}

class WireSizeForm : public Form {
 public:
  explicit WireSizeForm(ToolForms& tools);

  // The four clickable pictures (kWireSizeControls). A count that a conversion divides by must
  // be above 0 and no count may be negative, the one size solved from the other must have
  // copper left for it, and a diameter must be small enough to compute with: a refused input
  // warns (title "错误"), puts the focus into its box and takes back the diameter the
  // conversion wrote before (unless it was typed over).
  void LeftToRight();
  void RightToLeft();
  void TwoIntoOne();
  void OneIntoTwo();

 private:
  // A count box read by a conversion, and whether the conversion divides by it.
  struct CountBox {
    const char* box;
    bool divides;
  };
  // Refuses the first count outside its range, taking back `target`; false when all pass.
  bool CountsRefused(const char* target, std::initializer_list<CountBox> counts);
  void Refuse(const char* target, const char* box, const std::string& message);
  // Writes `value` in the signed or the plain text form cut to six characters; without one
  // (one of `diameters`, the conversion's own, too large to compute with) refuses it.
  void WriteCut(const char* box, std::optional<double> value, bool signedForm,
                std::initializer_list<const char*> diameters);

  ToolForms& tools_;
  WrittenResults results_;  // the diameters the conversions wrote
};

}  // namespace veltrano
