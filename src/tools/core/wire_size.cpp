#include "tools/core/wire_size.h"

#include "model/checked.h"
#include "model/numbers.h"
#include "tools/core/tool_form.h"

namespace veltrano {
namespace {

constexpr std::size_t kResultCharacters = 6;

}  // namespace

double CopperArea(double d, double count) { return Pi * (d / 2) * (d / 2) * count; }

std::optional<double> DiameterForArea(double area, double count) {
  double d = 0;
  if (!Step(d, [&] { return 2 * Sqrt(Div(area, count * Pi)); })) return std::nullopt;
  return d;
}

std::optional<double> SameAreaDiameter(double d, double cFrom, double cTo) {
  double out = 0;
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

void WireSizeForm::WriteCut(const char* box, std::optional<double> value, bool signedForm) {
  if (value) SetText(box, signedForm ? SignedText(*value) : PlainText(*value));
  SetText(box, FirstCharacters(Text(box), kResultCharacters));
}

namespace {

// The boxes of the two conversions, with their names in the refusal of a text that is no number.
constexpr NamedBox kCount1{"TxtGeng1", "左边导线根数"}, kWire1{"TxtDm1", "左边导线线径"},
    kCount2{"TxtGeng2", "右边导线根数"}, kWire2{"TxtDm2", "右边导线线径"},
    kCount3{"TxtGeng3", "第一种导线根数"}, kWire3{"TxtDm3", "第一种导线线径"},
    kCount4{"TxtGeng4", "第二种导线根数"}, kWire4{"TxtDm4", "第二种导线线径"},
    kCount{"Text2", "换算后导线根数"}, kWire{"Text1", "换算后导线线径"};
constexpr const char* kErrorTitle = "错误";

}  // namespace

bool WireSizeForm::Numbers(std::initializer_list<NamedBox> boxes) {
  return TextsAreNumbers(tools_.ctx.host, WindowId::Dm, *this, boxes, kErrorTitle);
}

void WireSizeForm::LeftToRight() {
  if (!Numbers({kCount1, kWire1, kCount2})) return;
  WriteCut("TxtDm2", SameAreaDiameter(Number("TxtDm1"), Number("TxtGeng1"), Number("TxtGeng2")),
           true);
}

void WireSizeForm::RightToLeft() {
  if (!Numbers({kCount1, kCount2, kWire2})) return;
  WriteCut("TxtDm1", SameAreaDiameter(Number("TxtDm2"), Number("TxtGeng2"), Number("TxtGeng1")),
           true);
}

void WireSizeForm::TwoIntoOne() {
  if (!Numbers({kCount3, kWire3, kCount4, kWire4, kCount})) return;
  const double A = CopperArea(Number("TxtDm3"), Number("TxtGeng3")) +
                   CopperArea(Number("TxtDm4"), Number("TxtGeng4"));
  WriteCut("Text1", DiameterForArea(A, Number("Text2")), false);
}

void WireSizeForm::OneIntoTwo() {
  if (!Numbers({kCount3, kWire3, kCount4, kWire4, kCount, kWire})) return;
  const double A = CopperArea(Number("Text1"), Number("Text2"));
  const double A3 = CopperArea(Number("TxtDm3"), Number("TxtGeng3"));
  const double A4 = CopperArea(Number("TxtDm4"), Number("TxtGeng4"));
  if (A == 0 || (A3 == 0 && A4 == 0)) return;
  if (A3 == 0) {
    WriteCut("TxtDm3", DiameterForArea(A - A4, Number("TxtGeng3")), false);
  } else {  // the second size, whatever TxtDm4 holds
    WriteCut("TxtDm4", DiameterForArea(A - A3, Number("TxtGeng4")), false);
  }
}

}  // namespace veltrano
