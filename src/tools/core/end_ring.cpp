#include "tools/core/end_ring.h"

#include "engine/forms/forms.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "tools/core/lamination.h"
#include "tools/core/tool_form.h"

namespace veltrano {
namespace {

// The depth boxes of each rotor shape, by term; "" is a term the shape lacks.
struct ShapeTerms {
  const char* option;
  std::array<const char*, 4> boxes;
};
constexpr std::array<ShapeTerms, 3> kShapeTerms{{
    {"OptZhuanlx", {"Txtd20lx", "Txtr21lx", "Txtd24lx", "Txtr23lx"}},
    {"OptZhuanpd", {"Txtd20pd", "Txtd21pd", "Txtd24pd", ""}},
    {"OptZhuanyx", {"Txtd20yx", "Txtr21yx", "", "Txtr21yx"}},
}};

constexpr double kPi = 3.14159265359;

double RoundHalfUp(double x) { return Int(100 * x + 0.5) / 100; }

}  // namespace

EndRingGather GatherEndRing(const FieldSource& source) {
  EndRingGather g;
  const auto single = [&](const char* box, Single& target) {
    if (std::optional<Single> v = ReadSingle(source.text(box))) target = *v;
    else g.usable = false;
  };
  single("TxtDi1", g.Di1);
  single("Txtg", g.g);
  if (std::optional<Integer> s2 = ReadInteger(source.text("TxtS2"))) g.S2 = *s2;
  else g.usable = false;
  for (const ShapeTerms& shape : kShapeTerms) {
    if (!source.selected(shape.option)) continue;
    for (std::size_t i = 0; i < shape.boxes.size(); ++i)
      if (*shape.boxes[i]) single(shape.boxes[i], g.terms[i]);
    break;
  }
  if (!Step(g.a, [&] {
        return static_cast<double>(g.terms[0]) + g.terms[1] + g.terms[2] + g.terms[3] + g.g;
      }))
    g.usable = false;
  return g;
}

bool EndRingRefused(const EndRingGather& g) {
  return !g.usable || g.g >= g.a || g.S2 == 0 || g.g == 0 || g.Di1 == 0;
}

std::vector<RoundedValue> SizeEndRing(const EndRingGather& g, EndRingWork& w) {
  std::vector<RoundedValue> out;
  const auto put = [&out](const char* box, Single& target, auto&& compute) {
    if (Step(target, compute)) out.push_back({box, RoundHalfUp(target)});
  };
  Step(w.D2, [&] { return static_cast<double>(g.Di1) - 2.0 * g.g; });
  put("TxtSK", w.SK, [&] { return Div(kPi * w.D2, g.S2); });
  put("TxtDre", w.Dre, [&] { return w.D2 - 0.05 - g.Di1 / 100.0; });
  put("TxtDri", w.Dri, [&] { return w.Dre - 3.0 * g.a; });  // from the unrounded Dre
  put("Txthr", w.hr, [&] { return 1.4 * g.a; });
  put("Txtlr", w.lr, [&] { return g.a / 3.0; });
  return out;
}

EndRingForm::EndRingForm(ToolForms& tools) : tools_(tools) {
  Add(ToolBox("TxtSK", "斜槽宽度SK=", KeyFilter::Decimal, -1, "", "cm"));
  Add(ToolBox("TxtDri", "端环内径Dri=", KeyFilter::Decimal, -1, "", "cm"));
  Add(ToolBox("TxtDre", "端环外径Dre=", KeyFilter::Decimal, -1, "", "cm"));
  Add(ToolBox("Txtlr", "端环厚度lr=", KeyFilter::Decimal, -1, "", "cm"));
  Add(ToolBox("Txthr", "端环宽度hr=", KeyFilter::Decimal, -1, "", "cm"));
  Add(ToolButton(EndRingControl("FromWinding"), "从绕组设计提取参数设计"));
  Add(ToolButton(EndRingControl("FromLamination"), "从冲片设计提取参数设计"));
  Add(ToolButton(EndRingControl("FromRecord"), "按当前记录参数重新设计"));
  Add(ToolButton(EndRingControl("HandOver"), "试  算"));

  OnChange(EndRingControl("FromWinding"),
           [this] { Design(SourceOf(EnsureDesignInput(tools_.ctx))); });
  OnChange(EndRingControl("FromLamination"),
           [this] { Design(SourceOf(EnsureLaminationForm(tools_))); });
  OnChange(EndRingControl("FromRecord"), [this] {
    if (tools_.currentRecord) {
      Design(tools_.currentRecord());
    } else {
      Design(FieldSource{[](const std::string&) { return std::string(); },
                         [](const std::string&) { return false; }});
    }
  });
  OnChange(EndRingControl("HandOver"), [this] { HandOver(); });
}

void EndRingForm::Design(const FieldSource& source) {
  gather_ = GatherEndRing(source);
  // The sizes of the source before are not this source's: a refusal empties them all, and a
  // size that cannot be computed (an overflow) shows no value rather than the earlier one.
  for (const char* box : kResultBoxes) SetText(box, "");
  if (EndRingRefused(gather_)) {
    tools_.ctx.host.Message(kNoData, "", MsgIcon::None, MsgButtons::Ok);
    return;
  }
  for (const RoundedValue& v : SizeEndRing(gather_, work_)) SetText(v.box, PlainText(v.value));
}

void EndRingForm::HandOver() {
  DesignContext& ctx = tools_.ctx;
  for (const char* box : {"TxtSK", "TxtDri", "TxtDre", "Txtlr", "Txthr"})
    EnsureDesignInput(ctx).SetText(box, Text(box));
  ctx.host.ShowWindow(WindowId::InData);
  ctx.host.HideWindow(WindowId::Duan);
  DiscardToolForm(tools_, WindowId::Duan);  // this form lives on until the host frees it
}

}  // namespace veltrano
