// The input lines of the calculation sheet against the values the calculation used.
//
// The input block (data.tmp) prints every box of the design input, some from the design state
// (the rated data, the sizes, the slots), some as the box stood (the rating, the stacking
// factor, the resistivities, the loss tangent). The main winding block and the head of the
// optimisation's result (zhu.tmp) print the boxes of the winding window: capacitors, the
// mechanical loss, the rated value, prices, coils per pole, the constraints, the wires; the
// auxiliary block (fu.tmp) its wire. Each such line is read three ways:
//  - the figure printed, by the harness's strict reader (figure_reader.h): a text that is no
//    plain figure ("2,5", "infW", "NaN%", "W" alone) is a fault;
//  - the value the calculation used: the design state where it holds it (the sizes, the rated
//    output, the resistivities and stacking factor in use, the loss tangent of the last
//    capacitor, the mechanical loss of the last magnetic circuit), else the number the program
//    reads from the box (the winding window's boxes, read before the road's first click and at
//    its end: a run may write a box, and its block shows it before or after);
//  - the box's text, read as the designer means it (a decimal comma is a point, full-width
//    digits are digits): text that is no number is a fault once its line is printed, and a
//    number that differs from the value used is one.
// The printed figure must stand for the value used: equal to it up to the last digit printed
// (a figure cut or rounded to its digits), and not 0 for a value that is not. A box whose empty
// text (or 0) stands for a default or an estimate is compared only when it holds another number;
// an empty box that stands for 0 may print nothing, as the sheet copies a box as it stands.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/forms/forms.h"
#include "figure_reader.h"
#include "model/context.h"
#include "model/field_tables.h"
#include "model/sheet_files.h"

namespace veltrano::test {

namespace input_block {

// What an empty box (or 0) of a line stands for.
enum class Blank {
  Zero,     // 0: the box is compared as it reads
  Default,  // a default or an estimate (0 or less stands for it): compared only when above 0
};

// The block files a line is printed into.
enum class Sheet { Data, Winding };

using UsedFromState = std::optional<double> (*)(const DesignState&, const DesignInput&);

// One input line: its label as printed, the unit right after its figure ("" when the figure
// runs to the next label or the line end), its box (for the rotor slot sizes, the box of each
// rotor slot shape: pear, flat-bottom, round) and the value it stands for.
struct Line {
  Sheet sheet;
  std::string_view label;  // "" for a box no line prints: its text is compared with its value
  std::string_view unit;
  const char* box;
  Blank blank = Blank::Zero;
  UsedFromState used = nullptr;  // nullptr: the program's reading of the box
  const char* rotorBoxes[3] = {nullptr, nullptr, nullptr};
};

inline std::optional<double> Value(double v) { return v; }

// The rated output where the market rates the output; the rating as read for the others.
inline std::optional<double> RatedOutput(const DesignState& s, const DesignInput&) {
  return double(s.P2n);
}
inline std::optional<double> RatingAsRead(const DesignState&, const DesignInput& in) {
  return in.Number(WizardField("MarketRating"));
}
// The class factor of the resistivities in use.
inline double HotFactor(const DesignInput& in) {
  const InsulationClass c = in.insulationClass();
  return c == InsulationClass::F || c == InsulationClass::H ? 1.13 : 1.0;
}

#define VELTRANO_STATE(member) \
  [](const DesignState& s, const DesignInput&) { return Value(double(s.member)); }

inline const std::vector<Line>& Lines() {
  static const std::vector<Line> lines = {
      // the input block, in its order
      {Sheet::Data, "电压", "V", WizardField("U"), Blank::Zero, VELTRANO_STATE(U)},
      {Sheet::Data, "频率", "Hz", WizardField("f"), Blank::Zero, VELTRANO_STATE(f)},
      {Sheet::Data, "极数", "极", WizardField("p"), Blank::Zero, VELTRANO_STATE(p)},
      {Sheet::Data, "输出功率", "W", WizardField("MarketRating"), Blank::Zero, RatedOutput},
      {Sheet::Data, "输入功率", "W", WizardField("MarketRating"), Blank::Zero, RatingAsRead},
      {Sheet::Data, "输入电流", "A", WizardField("MarketRating"), Blank::Zero, RatingAsRead},
      {Sheet::Data, "定子直径", "cm", WizardField("D1"), Blank::Zero, VELTRANO_STATE(D1)},
      {Sheet::Data, "X向尺寸", "cm", WizardField("D1x"), Blank::Default, VELTRANO_STATE(D1x)},
      {Sheet::Data, "Y向尺寸", "cm", WizardField("D1y"), Blank::Default, VELTRANO_STATE(D1y)},
      {Sheet::Data, "定子内径", "cm", WizardField("Di1"), Blank::Zero, VELTRANO_STATE(Di1)},
      {Sheet::Data, "气隙尺寸", "cm", WizardField("g"), Blank::Zero, VELTRANO_STATE(g)},
      // the shaft hole as typed: a two-pole rotor's yoke takes a third of it
      {Sheet::Data, "转子内径", "cm", WizardField("Di2"), Blank::Zero,
       [](const DesignState& s, const DesignInput&) {
         return Value(double(s.Di2) * (s.p == 2 ? 3.0 : 1.0));
       }},
      {Sheet::Data, "定子槽数", "槽", WizardField("S1"), Blank::Zero, VELTRANO_STATE(S1)},
      {Sheet::Data, "转子槽数", "槽", WizardField("S2"), Blank::Zero, VELTRANO_STATE(S2)},
      {Sheet::Data, "定子叠长", "cm", WizardField("L1"), Blank::Zero, VELTRANO_STATE(L1)},
      {Sheet::Data, "转子叠长", "cm", WizardField("L2"), Blank::Zero, VELTRANO_STATE(L2)},
      {Sheet::Data, "W10=", "cm", WizardField("W10"), Blank::Zero, VELTRANO_STATE(W10)},
      {Sheet::Data, "W11=", "cm", WizardField("W11"), Blank::Zero, VELTRANO_STATE(W11)},
      {Sheet::Data, "R13=", "cm", WizardField("R13"), Blank::Zero, VELTRANO_STATE(R13)},
      {Sheet::Data, "W13=", "cm", WizardField("W13"), Blank::Zero, VELTRANO_STATE(W13)},
      {Sheet::Data, "d10=", "cm", WizardField("d10"), Blank::Zero, VELTRANO_STATE(d10)},
      {Sheet::Data, "d11=", "cm", WizardField("d11"), Blank::Zero, VELTRANO_STATE(d11)},
      {Sheet::Data, "d14=", "cm", WizardField("d14"), Blank::Zero, VELTRANO_STATE(d14)},
      {Sheet::Data, "W20=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(W20),
       {WizardField("W20lx"), WizardField("W20pd"), WizardField("W20yx")}},
      {Sheet::Data, "R21=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(R21),
       {WizardField("r21lx"), nullptr, WizardField("r21yx")}},
      {Sheet::Data, "R23=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(R23),
       {WizardField("r23lx"), nullptr, nullptr}},
      {Sheet::Data, "W21=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(W21),
       {nullptr, WizardField("W21pd"), nullptr}},
      {Sheet::Data, "W23=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(W23),
       {nullptr, WizardField("W23pd"), nullptr}},
      {Sheet::Data, "d20=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(d20),
       {WizardField("d20lx"), WizardField("d20pd"), WizardField("d20yx")}},
      {Sheet::Data, "d21=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(d21),
       {nullptr, WizardField("d21pd"), nullptr}},
      {Sheet::Data, "d24=", "cm", nullptr, Blank::Zero, VELTRANO_STATE(d24),
       {WizardField("d24lx"), WizardField("d24pd"), nullptr}},
      {Sheet::Data, "端环内径", "cm", WizardField("Dri"), Blank::Zero, VELTRANO_STATE(Dri)},
      {Sheet::Data, "端环外径", "cm", WizardField("Dre"), Blank::Zero, VELTRANO_STATE(Dre)},
      {Sheet::Data, "端环厚度", "cm", WizardField("lr"), Blank::Zero, VELTRANO_STATE(lr)},
      {Sheet::Data, "上部宽度", "cm", WizardField("hr"), Blank::Zero, VELTRANO_STATE(hr)},
      {Sheet::Data, "斜槽", "cm", WizardField("SK"), Blank::Zero, VELTRANO_STATE(SK)},
      // the stacking factor, from the stator yoke section of the last magnetic circuit
      {Sheet::Data, "叠压系数", "", WizardField("Kfe"), Blank::Default,
       [](const DesignState& s, const DesignInput&) -> std::optional<double> {
         if (s.Ayoke1 == 0.0f || s.L1 == 0.0f || s.Hc1 == 0.0f) return std::nullopt;
         return double(s.Ayoke1) / (double(s.L1) * double(s.Hc1));
       }},
      // the resistivities in use, without the factor of the hot classes
      {Sheet::Data, "绕组导体电阻率", "E-6欧*cm", WizardField("RhoW"), Blank::Default,
       [](const DesignState& s, const DesignInput& in) -> std::optional<double> {
         if (s.Rho == 0.0f) return std::nullopt;
         return double(s.Rho) / HotFactor(in);
       }},
      {Sheet::Data, "转子铝电阻率", "E-6欧*cm", WizardField("RhoAl"), Blank::Default,
       [](const DesignState& s, const DesignInput& in) -> std::optional<double> {
         if (s.Rho2 == 0.0f) return std::nullopt;
         return double(s.Rho2) / HotFactor(in) / 2.0;
       }},
      // the loss tangent of the last capacitor, where a capacitor was in the branch
      {Sheet::Data, "电容损耗角正切", "", WizardField("TanDelta"), Blank::Default,
       [](const DesignState& s, const DesignInput&) -> std::optional<double> {
         if (!(s.Xc < 0.0f)) return std::nullopt;
         return -double(s.Rc) / double(s.Xc);
       }},
      // boxes of the rated data that no line prints
      {Sheet::Data, "", "", WizardField("Eta"), Blank::Zero,
       [](const DesignState& s, const DesignInput&) { return Value(double(s.Effn) * 100.0); }},
      {Sheet::Data, "", "", WizardField("CosPhi"), Blank::Zero, VELTRANO_STATE(CosPhi)},

      // the main winding block and the head of the optimisation's result
      {Sheet::Winding, "运转电容", "uf", WindingField("C1")},
      {Sheet::Winding, "起动电容", "uf", WindingField("C2")},
      // the loss in use: the box, or the estimate from the outer diameter for 0 or an empty box
      {Sheet::Winding, "机械损耗及风耗", "W", WindingField("Pfw"), Blank::Default,
       VELTRANO_STATE(Pfw)},
      {Sheet::Winding, "额定输出功率", "W", WindingField("RatedPointValue")},
      {Sheet::Winding, "额定输入功率", "W", WindingField("RatedPointValue")},
      {Sheet::Winding, "额定输入电流", "A", WindingField("RatedPointValue")},
      {Sheet::Winding, "额定转速", "r/min", WindingField("RatedPointValue")},
      {Sheet::Winding, "冲片价格", "元/公斤", WindingField("PriceSteel")},
      {Sheet::Winding, "漆包线价格", "元/公斤", WindingField("PriceWire")},
      {Sheet::Winding, "转子铝价格", "元/公斤", WindingField("PriceAl")},
      {Sheet::Winding, "主绕组每极", "个线圈", WindingField("MainCoilsPerPole")},
      {Sheet::Winding, "付绕组每极", "个线圈", WindingField("AuxCoilsPerPole")},
      {Sheet::Winding, "效率大于", "%", WindingField("MinEff")},
      {Sheet::Winding, "功因大于", "", WindingField("MinCos")},
      {Sheet::Winding, "功率因数大于", "", WindingField("MinCos")},
      {Sheet::Winding, "热负荷小于", "", WindingField("MaxAJ")},
      {Sheet::Winding, "转速大于", "r/min", WindingField("MinSpeed")},
      {Sheet::Winding, "起动电流小于", "A", WindingField("MaxIst")},
      {Sheet::Winding, "起动转矩倍数大于", "倍", WindingField("MinTst")},
      {Sheet::Winding, "最大转矩倍数大于", "倍", WindingField("MinTmax")},
      {Sheet::Winding, "最大转矩Tmax大于", "倍", WindingField("MinTmax")},
      {Sheet::Winding, "最高槽满率小于", "%", WindingField("MaxSlotFill")},
      {Sheet::Winding, "最高电流密度小于", "A/mm", WindingField("MaxJ")},
      {Sheet::Winding, "运转电容端电压小于", "V", WindingField("MaxUc")},
      {Sheet::Winding, "运转电容最高端电压", "", WindingField("MaxUc")},
      // the wires: 0 or an empty box stands for one the run works out
      {Sheet::Winding, "主绕组直径", "mm", WindingField("Dm"), Blank::Default},
      {Sheet::Winding, "付绕组直径da=", "mm", WindingField("Da"), Blank::Default},
  };
  return lines;
}

#undef VELTRANO_STATE

// Labels of figures that are no input line but begin like one; a line's label is not read
// where one of these stands, and they end the figure of the line before them.
inline constexpr std::string_view kOtherLabels[] = {
    "运转电容C=", "起动电容C=", "起动电容C2=", "冲裁后经过高温退火处理", "冲裁后没有高温退火处理",
};

// A label stands at `at` of `line` when it begins there, at the line's start or after a blank.
inline bool LabelAt(std::string_view line, std::size_t at, std::string_view label) {
  return line.substr(at, label.size()) == label && (at == 0 || line[at - 1] == ' ');
}

// The longest label of the sheet (input lines and the others) that stands at `at`.
inline std::string_view LongestLabelAt(std::string_view line, std::size_t at, Sheet sheet) {
  std::string_view best;
  for (const Line& l : Lines())
    if (l.sheet == sheet && !l.label.empty() && l.label.size() > best.size() &&
        LabelAt(line, at, l.label))
      best = l.label;
  for (std::string_view other : kOtherLabels)
    if (other.size() > best.size() && LabelAt(line, at, other)) best = other;
  return best;
}

// The text printed for the figure of the label that ends at `from`: up to the line's unit, the
// next label or the end of the line.
inline std::string_view PrintedFigure(std::string_view line, std::size_t from, Sheet sheet,
                                      std::string_view unit) {
  std::size_t end = line.size();
  for (std::size_t at = from; at < line.size(); ++at)
    if (line[at - 1] == ' ' && !LongestLabelAt(line, at, sheet).empty()) {
      end = at;
      break;
    }
  std::string_view rest = line.substr(from, end - from);
  if (!unit.empty()) {
    const std::size_t u = rest.find(unit);
    if (u != std::string_view::npos) rest = rest.substr(0, u);
  }
  return rest;
}

// The box text of a line at one moment of the run and the value the run took from it then.
struct Reading {
  std::string text;
  std::optional<double> used;
  std::string source = {};  // when the value is the program's reading of the box: the moment
};

inline bool Same(double a, double b) {
  return std::fabs(a - b) <= 1e-5 * std::max(std::fabs(a), std::fabs(b)) ||
         static_cast<float>(a) == static_cast<float>(b);
}

// A printed figure stands for the value used: equal to it up to its last digit, and 0 only for
// 0.
inline bool StandsFor(const figures::Figure& f, double used) {
  if (f.value == 0.0) return used == 0.0;
  return std::fabs(f.value - used) <= std::max(f.lastDigit * (1 + 1e-9), 1e-5 * std::fabs(used));
}

inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

inline std::string Number(double v) {
  char t[40];
  std::snprintf(t, sizeof t, "%.9g", v);
  return t;
}

// The faults of one line: the text printed for its figure (nothing for a box no line prints)
// and the readings of its box.
inline std::vector<std::string> LineFaults(const Line& line, std::optional<std::string_view> printed,
                                           const std::vector<Reading>& readings) {
  std::vector<std::string> faults;
  // The values the printed figure may stand for. A box read for its value that stands for a
  // default the run works out (typed or read as 0 or less, or empty) says nothing of the value
  // used.
  std::vector<std::optional<double>> used;
  for (const Reading& r : readings) {
    const figures::Typed t = figures::ReadTyped(r.text);
    const bool standsForDefault =
        !r.source.empty() && line.blank == Blank::Default &&
        (t.kind == figures::Typed::Empty || (t.kind == figures::Typed::Number && t.value <= 0.0) ||
         (r.used && *r.used <= 0.0));
    used.push_back(standsForDefault ? std::nullopt : r.used);
  }
  const bool anyUsed = std::any_of(used.begin(), used.end(), [](const auto& u) { return u.has_value(); });
  const bool usedZeroOrUnknown =
      std::all_of(used.begin(), used.end(), [](const auto& u) { return !u || *u == 0.0; });
  if (printed) {
    const std::optional<figures::Figure> f = figures::ReadFigure(*printed);
    const bool boxesEmpty = std::all_of(readings.begin(), readings.end(), [](const Reading& r) {
      return figures::ReadTyped(r.text).kind == figures::Typed::Empty;
    });
    if (!f) {
      if (!(figures::Trim(*printed).empty() && boxesEmpty && line.blank == Blank::Zero &&
            usedZeroOrUnknown))
        faults.push_back("prints " + Quoted(*printed) + " where a figure belongs");
    } else if (anyUsed && std::none_of(used.begin(), used.end(), [&](const auto& u) {
                 return u && StandsFor(*f, *u);
               })) {
      // the value used, from the design state, or as the program read the box then
      std::vector<std::string> values;
      bool fromBox = false;
      for (std::size_t i = 0; i < readings.size(); ++i) {
        if (!used[i]) continue;
        fromBox = !readings[i].source.empty();
        const std::string one =
            Number(*used[i]) + (readings[i].source.empty() ? "" : " " + readings[i].source);
        if (std::find(values.begin(), values.end(), one) == values.end()) values.push_back(one);
      }
      std::string all;
      for (const std::string& v : values) all += (all.empty() ? "" : " and ") + v;
      faults.push_back("prints " + Quoted(figures::Trim(*printed)) +
                       (fromBox ? ", its box read " : ", the calculation used ") + all);
    }
  }
  for (const Reading& r : readings) {
    const figures::Typed t = figures::ReadTyped(r.text);
    if (t.kind == figures::Typed::NotANumber) {
      faults.push_back("its box holds " + Quoted(r.text) + ", which is no number");
    } else if (t.kind == figures::Typed::TooLarge) {
      faults.push_back("its box holds " + Quoted(r.text) + ", a number too large to hold");
    } else if (t.kind == figures::Typed::Number && r.used &&
               !(line.blank == Blank::Default && t.value <= 0.0) && !Same(t.value, *r.used)) {
      faults.push_back("its box holds " + Quoted(r.text) + " (" + Number(t.value) + "), " +
                       (r.source.empty() ? "the calculation used " : "the program read it as ") +
                       Number(*r.used));
    }
  }
  // the same text read twice says the same twice
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

// The box a line prints for this motor (nullptr: none, for a rotor slot of another shape).
inline const char* BoxOf(const Line& line, const DesignInput& in) {
  if (line.box) return line.box;
  return line.rotorBoxes[static_cast<std::size_t>(in.rotorSlot())];
}

// The faults of the input lines that one printed line of `sheet` holds, each after its label;
// `readings(line)` gives the readings of an input line's box (none: the line is not read).
template <class Readings>
std::vector<std::string> FaultsInLine(std::string_view text, Sheet sheet, Readings readings) {
  std::vector<std::string> out;
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view label = LongestLabelAt(text, at, sheet);
    if (label.empty()) continue;
    for (const Line& line : Lines()) {
      if (line.sheet != sheet || line.label != label) continue;
      const std::vector<Reading> r = readings(line);
      if (r.empty()) continue;
      for (const std::string& f :
           LineFaults(line, PrintedFigure(text, at + label.size(), sheet, line.unit), r))
        out.push_back(std::string(label) + " " + f);
    }
    at += label.size() - 1;
  }
  return out;
}

}  // namespace input_block

// The winding window's boxes at one moment of a run: their texts and the numbers the program
// reads from them.
using WindingBoxes = std::map<std::string, input_block::Reading>;

inline WindingBoxes ReadWindingBoxes(const WindingInput& w) {
  WindingBoxes boxes;
  for (const FieldDef& d : kWindingFields) {
    if (d.control == kMainCoilBoxes || d.control == kAuxCoilBoxes ||
        d.filter == KeyFilter::None)
      continue;
    const std::string box(d.control);
    input_block::Reading r{w.Text(box), std::nullopt};
    if (d.integer) {
      if (const std::optional<Integer> v = w.IntegerValue(box)) r.used = double(*v);
    } else {
      r.used = w.Number(box);
    }
    boxes.emplace(box, std::move(r));
  }
  return boxes;
}

// The texts typed into the wizard's boxes before its Next button: the intake writes a default
// over a box that reads 0, so the box no longer shows what was typed.
using TypedBoxes = std::map<std::string, std::string>;

inline TypedBoxes ReadTypedBoxes(const DesignInput& in) {
  TypedBoxes boxes;
  for (const FieldDef& d : kWizardFields)
    if (d.filter != KeyFilter::None) boxes.emplace(std::string(d.control), in.Text(std::string(d.control)));
  return boxes;
}

// The faults of the input lines that `block` (the text of `file`) prints, after the run of
// `ctx`; `typed` holds the wizard's boxes as typed, `before` the winding window's boxes as the
// road found them (either empty: none). Also, once for the data block, the boxes that no line
// prints.
inline std::vector<std::string> InputLineFaults(DesignContext& ctx, const char* file,
                                                std::string_view block, const TypedBoxes& typed,
                                                const WindingBoxes& before) {
  using namespace input_block;
  std::vector<std::string> out;
  if (!ctx.input) return out;
  const DesignInput& in = *ctx.input;
  const DesignState& s = ctx.state;
  const std::string_view name = file;
  const Sheet sheet = name == kDataFile ? Sheet::Data : Sheet::Winding;
  if (sheet == Sheet::Winding && (!ctx.winding || (name != kZhuFile && name != kFuFile)))
    return out;
  const WindingBoxes now = sheet == Sheet::Winding ? ReadWindingBoxes(*ctx.winding) : WindingBoxes{};

  const auto readings = [&](const Line& line, const char* box) {
    std::vector<Reading> r;
    if (sheet == Sheet::Data) {
      const auto it = typed.find(box);
      r.push_back({it != typed.end() ? it->second : in.Text(box),
                   line.used ? line.used(s, in) : in.Number(box)});
      return r;
    }
    for (const WindingBoxes* at : {&before, &now}) {
      const auto it = at->find(box);
      if (it == at->end()) continue;
      Reading one = it->second;
      if (line.used) {
        one.used = line.used(s, in);
      } else {
        one.source = at == &before ? "before the road" : "after it";
      }
      r.push_back(std::move(one));
    }
    return r;
  };
  const auto forLine = [&](const Line& line) {
    const char* box = BoxOf(line, in);
    return box ? readings(line, box) : std::vector<Reading>{};
  };

  std::size_t from = 0;
  while (from < block.size()) {
    std::size_t end = block.find('\n', from);
    if (end == std::string_view::npos) end = block.size();
    for (const std::string& f : FaultsInLine(block.substr(from, end - from), sheet, forLine))
      out.push_back(std::string(file) + ": " + f);
    from = end + 1;
  }
  // the boxes of the rated data that no line prints, once the intake took them
  if (sheet == Sheet::Data && ctx.winding)
    for (const Line& line : Lines())
      if (line.sheet == Sheet::Data && line.label.empty())
        for (const std::string& f : LineFaults(line, std::nullopt, forLine(line)))
          out.push_back(std::string("wizard box ") + line.box + " (no line prints it): " + f);
  return out;
}

// A wire the program chose (a design, a search, the optimisation) is a wire a maker sells: it is
// printed, and written into its box, with at most two decimals ("0.77", never "0.7699996"). A
// wire the designer typed with more (its box before the road) is printed and kept as typed. The
// faults of `block` (the text of `file`: the wire lines of zhu.tmp and fu.tmp) and, with `after`,
// of the wire boxes the road left.
inline std::vector<std::string> WireFaults(const char* file, std::string_view block,
                                           const WindingBoxes& before,
                                           const WindingInput* after) {
  std::vector<std::string> out;
  const auto typedBefore = [&](const char* box, double value) {
    const auto it = before.find(box);
    if (it == before.end()) return false;
    const figures::Typed t = figures::ReadTyped(it->second.text);
    return t.kind == figures::Typed::Number && input_block::Same(t.value, value);
  };
  const auto moreThanTwoDecimals = [](const figures::Figure& f) {
    return f.value != 0.0 && f.lastDigit < 0.01 * (1 - 1e-9);
  };
  struct WireLine {
    std::string_view label;
    const char* box;
  };
  const WireLine wires[] = {{"主绕组直径", WindingField("Dm")}, {"付绕组直径da=", WindingField("Da")}};
  std::size_t from = 0;
  while (from < block.size()) {
    std::size_t end = block.find('\n', from);
    if (end == std::string_view::npos) end = block.size();
    const std::string_view line = block.substr(from, end - from);
    for (const WireLine& w : wires) {
      const std::size_t at = line.find(w.label);
      if (at == std::string_view::npos) continue;
      std::size_t i = at + w.label.size();
      while (i < line.size() && line[i] == ' ') ++i;
      std::size_t stop = i;
      while (stop < line.size() && line[stop] != ' ' && line[stop] != 'm') ++stop;
      const std::optional<figures::Figure> f = figures::ReadFigure(line.substr(i, stop - i));
      if (f && moreThanTwoDecimals(*f) && !typedBefore(w.box, f->value))
        out.push_back(std::string(file) + ": " + std::string(w.label) + " prints the wire " +
                      input_block::Quoted(line.substr(i, stop - i)) +
                      ", with more than two decimals");
    }
    from = end + 1;
  }
  if (after)
    for (const WireLine& w : wires) {
      const std::string text = after->Text(w.box);
      const std::optional<figures::Figure> f = figures::ReadFigure(text);
      if (f && moreThanTwoDecimals(*f) && !typedBefore(w.box, f->value))
        out.push_back(std::string("box ") + w.box + " holds the wire " + input_block::Quoted(text) +
                      ", with more than two decimals");
    }
  return out;
}

}  // namespace veltrano::test
