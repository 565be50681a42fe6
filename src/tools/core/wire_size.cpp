/*
 * Carries out the four wire-size conversions on the form's boxes. Each handler first checks the
 * counts it reads with CountsRefused, then computes through CopperArea, DiameterForArea or
 * SameAreaDiameter, then hands the result to WriteCut. WriteCut either writes the result through
 * results_, cut to six characters, or, when there is no value, refuses the first diameter whose
 * cross-section overflows. Refuse always takes back the target diameter before warning, so the
 * target never keeps a figure from earlier inputs next to a refusal.
 */
#include "tools/core/wire_size.h"

#include <cmath>

#include "model/checked.h"
#include "model/numbers.h"
#include "model/value_ranges.h"
#include "tools/core/tool_form.h"

namespace veltrano {
namespace {

constexpr std::size_t kResultCharacters = 6;
constexpr const char* kErrorTitle = "错误";
constexpr const char* kCountName = "导线根数";
// A count the cross-section is divided by, and a count that only multiplies one (0 wires of a
// size hold no copper).
constexpr ValueRange kDividingCount{0, kNoEnd, false, true, "根"};
constexpr ValueRange kCount{0, kNoEnd, true, true, "根"};

}  // namespace

// Example: d 1.0 mm and count 2 give π·0.25·2 ≈ 1.571 mm².
double CopperArea(double d, double count) { return Pi * (d / 2) * (d / 2) * count; }

std::optional<double> DiameterForArea(double area, double count) {
  double d = 0;
  // Example: area 1.571 mm² over 1 wire gives √(1.571/π) ≈ 0.7071, doubled to ≈ 1.414 mm.
  if (!Step(d, [&] { return 2 * Sqrt(Div(area, count * Pi)); })) return std::nullopt;
  return d;
}

std::optional<double> SameAreaDiameter(double d, double cFrom, double cTo) {
  double out = 0;
  // Example: one wire of 1.0 mm as two wires gives 1·1/√2 ≈ 0.7071 mm each.
  if (!Step(out, [&] { return Div(d * Sqrt(cFrom), Sqrt(cTo)); })) return std::nullopt;
  return out;
}

WireSizeForm::WireSizeForm(ToolForms& tools) : tools_(tools) {
  constexpr KeyFilter D = KeyFilter::Decimal;
  constexpr KeyFilter I = KeyFilter::Integer;
  Add(ToolBox("TxtGeng1", "", I, -1, "1", "根"));
  Add(ToolBox("TxtDm1", "", D, -1, "", "mm"));
  Add(ToolBox("TxtGeng2", "", I, -1, "2", "根"));
  Add(ToolBox("TxtDm2", "", D, -1, "", "mm"));
  Add(ToolBox("TxtGeng3", "", I, -1, "1", "根"));
  Add(ToolBox("TxtDm3", "", D, -1, "", "mm"));
  Add(ToolBox("TxtGeng4", "", I, -1, "2", "根"));
  Add(ToolBox("TxtDm4", "", D, -1, "", "mm"));
  Add(ToolBox("Text2", "", I, -1, "1", "根"));
  Add(ToolBox("Text1", "", D, -1, "", "mm"));
  Add(ToolButton(WireSizeControl("LeftToRight"), "→"));
  Add(ToolButton(WireSizeControl("RightToLeft"), "←"));
  Add(ToolButton(WireSizeControl("TwoIntoOne"), "→"));
  Add(ToolButton(WireSizeControl("OneIntoTwo"), "←"));
  OnChange(WireSizeControl("LeftToRight"), [this] { LeftToRight(); });
  OnChange(WireSizeControl("RightToLeft"), [this] { RightToLeft(); });
  OnChange(WireSizeControl("TwoIntoOne"), [this] { TwoIntoOne(); });
  OnChange(WireSizeControl("OneIntoTwo"), [this] { OneIntoTwo(); });
}

bool WireSizeForm::CountsRefused(const char* target, std::initializer_list<CountBox> counts) {
  for (const CountBox& c : counts) {
    const ValueRange& range = c.divides ? kDividingCount : kCount;
    // The whole number of the box is checked, so a negative count, or a zero where the count
    // divides, stops the conversion before any arithmetic.
    if (range.Holds(Number(c.box))) continue;
    Refuse(target, c.box, OutOfRangeMessage(kCountName, range, Text(c.box)));
    return true;
  }
  return false;
}

void WireSizeForm::Refuse(const char* target, const char* box, const std::string& message) {
  // The diameter converted from the values before is not converted from these.
  results_.TakeBack(*this, target);
  RefuseBox(tools_.ctx.host, WindowId::Dm, *this, box, message, kErrorTitle);
}

void WireSizeForm::WriteCut(const char* box, std::optional<double> value, bool signedForm,
                            std::initializer_list<const char*> diameters) {
  if (!value) {
    // Past the checks of the counts only a diameter too large for the arithmetic is left: the
    // first one whose cross-section overflows is named.
    const char* culprit = *diameters.begin();
    // Each diameter is tested as a single wire, so only the size of the diameter decides which one
    // is named; the first in the list is named when none overflows on its own.
    for (const char* d : diameters)
      if (!std::isfinite(CopperArea(Number(d), 1))) {
        culprit = d;
        break;
      }
    Refuse(box, culprit, "导线直径太大，无法换算，请重新输入");
    return;
  }
  results_.Write(*this, box,
                 FirstCharacters(signedForm ? SignedText(*value) : PlainText(*value), kResultCharacters));
}

void WireSizeForm::LeftToRight() {
  // Only TxtGeng2 is divided by here, so only it must be above 0; TxtGeng1 must merely not be
  // negative.
  if (CountsRefused("TxtDm2", {{"TxtGeng1", false}, {"TxtGeng2", true}})) return;
  WriteCut("TxtDm2", SameAreaDiameter(Number("TxtDm1"), Number("TxtGeng1"), Number("TxtGeng2")),
           true, {"TxtDm1"});
}

void WireSizeForm::RightToLeft() {
  if (CountsRefused("TxtDm1", {{"TxtGeng2", false}, {"TxtGeng1", true}})) return;
  WriteCut("TxtDm1", SameAreaDiameter(Number("TxtDm2"), Number("TxtGeng2"), Number("TxtGeng1")),
           true, {"TxtDm2"});
}

void WireSizeForm::TwoIntoOne() {
  if (CountsRefused("Text1", {{"TxtGeng3", false}, {"TxtGeng4", false}, {"Text2", true}})) return;
  const double A = CopperArea(Number("TxtDm3"), Number("TxtGeng3")) +
                   CopperArea(Number("TxtDm4"), Number("TxtGeng4"));
  WriteCut("Text1", DiameterForArea(A, Number("Text2")), false, {"TxtDm3", "TxtDm4"});
}

void WireSizeForm::OneIntoTwo() {
  const double A = CopperArea(Number("Text1"), Number("Text2"));
  const double A3 = CopperArea(Number("TxtDm3"), Number("TxtGeng3"));
  const double A4 = CopperArea(Number("TxtDm4"), Number("TxtGeng4"));
  // The first size is solved when its diameter and count give no copper, otherwise the second; the
  // target box follows from that choice.
  const bool first = A3 == 0;  // the size solved: the first when it holds no copper
  const char* target = first ? "TxtDm3" : "TxtDm4";
  if (CountsRefused(target, {{"Text2", false}, {"TxtGeng3", false}, {"TxtGeng4", false}})) return;
  // With no copper on the one-size side, or none on either of the two sizes, the handler returns
  // without writing and without warning.
  if (A == 0 || (A3 == 0 && A4 == 0)) return;
  // The count of the solved size becomes a divisor only once the target is known, so it is checked
  // for a value above 0 here.
  if (CountsRefused(target, {{first ? "TxtGeng3" : "TxtGeng4", true}})) return;
  // the other size alone holds more copper than the one size: nothing is left for this one
  const double left = A - (first ? A4 : A3);
  if (left < 0) {
    // The box refused is the other size's diameter, whose copper alone exceeds the total.
    Refuse(target, first ? "TxtDm4" : "TxtDm3",
           first ? "左边第二种导线的截面积已大于右边导线的总截面积，无法换算，请重新输入"
                 : "左边第一种导线的截面积已大于右边导线的总截面积，无法换算，请重新输入");
    return;
  }
  WriteCut(target, DiameterForArea(left, Number(first ? "TxtGeng3" : "TxtGeng4")), false,
           {"Text1", first ? "TxtDm4" : "TxtDm3"});
}

}  // namespace veltrano
