/*
 * Builds a concentric winding for the skew tool, fills its turns table, and turns it into harmonic
 * strengths and a skew width. `Run` checks p, Di1 and S1 in that order and makes the winding with
 * `MakeSkewWinding`. It then fills the turns by the sine law or by asking coil by coil, and
 * computes `Harmonics`. The table is written to the scratch file, and the kept order, its strength
 * and `SkewWidth` are shown. The table box is filled only after the scratch channels are closed,
 * by reading the file back through `TableText`; the file is then deleted.
 */
#include "tools/core/skew.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>

#include "model/checked.h"
#include "model/gb18030.h"
#include "model/numbers.h"
#include "tools/core/tool_form.h"

namespace veltrano {
namespace {

constexpr double kPi = 3.14159265;  // as this tool takes it

constexpr const char* kPolesMessage = "极数没有输入或输入错误，应输入偶数，请重新输入。";
constexpr const char* kBoreMessage = "定子内径没有输入或输入错误，请重新输入。";
constexpr const char* kSlotsMessage = "槽数没有输入或输入错误，请重新输入。";
constexpr const char* kErrorMessage = "错误";

// The file's text as the table box shows it: line ends as "\n", without the carriage return
// each table line carries before its line end.
std::string TableText(std::string_view file) {
  std::string out;
  out.reserve(file.size());
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file.substr(i, 3) == "\r\r\n") {
      out += '\n';
      // Together with the loop's ++i, this skips all three bytes of the triple.
      i += 2;
    } else if (file.substr(i, 2) == "\r\n") {
      out += '\n';
      i += 1;
    } else {
      out += file[i];
    }
  }
  return out;
}

}  // namespace

SkewWinding MakeSkewWinding(Integer S1, Integer p, bool classA) {
  SkewWinding w;
  // For example, S1 = 24 and p = 2 give y0 = 6 for class A and 5.5 for class B, and v = 2·π/24 ≈
  // 0.2618 rad. The caller has already refused a p or S1 of 0 or less.
  w.y0 = static_cast<Single>(static_cast<double>(S1) / (2.0 * p) - (classA ? 0.0 : 0.5));
  w.v = static_cast<Single>(p * kPi / S1);
  return w;
}

std::optional<int> TurnsIndex(double y) {
  // The negated test also rejects NaN. y = 50 maps to entry 500, the last of the 501.
  if (!(y >= 0 && y <= 50)) return std::nullopt;
  // Class B half-spans end in .5, so 10·y is already whole and the rounding only absorbs float
  // error; for example, 5.5 maps to 55.
  return static_cast<int>(std::nearbyint(10 * y));
}

// Two passes: the first collects the coils and the sum of their weights; the second sets each
// coil's turns to weight/sum and builds l. For example, y0 = 5.5, n = 2, class B gives weights
// 0.9914 and 0.9239, turns 0.5176 and 0.4824, and l ≈ 0.9588.
void SineLawTurns(SkewWinding& w, int n, bool classA) {
  // the coils of the law: half-span and weight
  struct Coil {
    double y;
    int index;
    double weight;
  };
  std::array<Coil, kTurnsEntries> coils;
  int count = 0;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double y = static_cast<double>(w.y0) - i;
    if (y < 0) break;  // coils of negative half-span are ignored
    const std::optional<int> index = TurnsIndex(y);
    // A coil beyond y = 50 is skipped but still uses up one of the n coils.
    if (!index) continue;
    double weight = std::sin(w.v * y);
    if (classA && i == 0) weight /= 2;
    coils[static_cast<std::size_t>(count++)] = {y, *index, weight};
    sum += weight;
  }
  double l = 0;
  for (int i = 0; i < count; ++i) {
    const Coil& c = coils[static_cast<std::size_t>(i)];
    Single& turns = w.turns[static_cast<std::size_t>(c.index)];
    Step(turns, [&] { return Div(c.weight, sum); });
    l += turns * std::sin(w.v * c.y);  // the full pitch factor, also for a halved coil
  }
  Step(w.l, [&] { return l; });
  // The relative turns add up to 1, so the division by m in `Harmonics` leaves them unchanged.
  w.m = 1;
}

// For each order, this walks every coil from y0 down to 0, not only the n of the sine law. Entries
// never written are zero from the table's initialisation and add nothing.
HarmonicTable Harmonics(const SkewWinding& w) {
  HarmonicTable t;
  for (int i = 0; i < kHarmonicOrders; ++i) {
    const Integer order = OrderAt(i);
    double sum = 0;
    for (int k = 0;; ++k) {
      const double y = static_cast<double>(w.y0) - k;
      if (y < 0) break;
      if (const std::optional<int> index = TurnsIndex(y))
        sum += w.turns[static_cast<std::size_t>(*index)] * std::sin(order * w.v * y);
    }
    Single& s = t.strength[static_cast<std::size_t>(i)];
    if (w.l != 0) Step(s, [&] { return Div(Div(sum, w.m) / order, w.l); });
    // A strict > keeps the lower order when magnitudes are equal. An all-zero table leaves
    // keptOrder at 0.
    if (std::fabs(s) > std::fabs(t.keptStrength)) {
      t.keptStrength = s;
      t.keptOrder = order;
    }
  }
  return t;
}

std::optional<Single> SkewWidth(Single Di1, Integer p, Integer order) {
  Single sk = 0;
  // For example, Di1 = 10, p = 4 and order 5 give 2·π·10/20 = 3.14159, cut to 3.141.
  if (!Step(sk, [&] { return CutTo(Div(2 * kPi * Di1, static_cast<double>(p) * order), 1000); }))
    return std::nullopt;
  return sk;
}

std::string HarmonicLine(Integer order, Single strength) {
  // The trailing "\r" is the extra carriage return that `TableText` drops together with the line
  // end.
  return SignedText(order) + " 次谐波强度为 " + SignedText(strength) + "\r";
}

bool WriteHarmonicTable(SheetFiles& files, const HarmonicTable& table) {
  // Only a failed open returns false; the prints are not checked.
  if (!files.OpenOutput(kSkOutChannel, kSkFile)) return false;
  files.Print(kSkOutChannel, {std::string(kHarmonicTitle)});
  files.Print(kSkOutChannel, {});
  for (int i = 0; i < kHarmonicOrders; ++i)
    files.Print(kSkOutChannel,
                {HarmonicLine(OrderAt(i), table.strength[static_cast<std::size_t>(i)])});
  return true;
}

SkewForm::SkewForm(ToolForms& tools) : tools_(tools) {
  Add(ToolBox("Txtp", "电机极数  p =", KeyFilter::Integer)).toolTip = "应输入偶数";
  Add(ToolBox("TxtDi1", "定子内径 Di1 =", KeyFilter::Decimal, -1, "", "cm"));
  Add(ToolBox("TxtS1", "定子槽数  S1 =", KeyFilter::Integer));
  const auto option = [this](const char* name, const char* caption, const char* group) {
    Control c = ToolButton(name, caption);
    c.kind = ControlKind::Option;
    c.group = group;
    Add(std::move(c));
  };
  option("OptAL", "A类线圈", kGroupCoilClass);
  option("OptBL", "B类线圈", kGroupCoilClass);
  option("Option1", "严格按正弦规律分布线圈", kGroupDistribution);
  option("Option2", "根据槽满率调整分布线圈", kGroupDistribution);
  Add(ToolBox("Text1", "", KeyFilter::None));
  Add(ToolBox("TxtSK", "建议斜槽宽度SK=", KeyFilter::None, -1, "", "cm"));
  Add(ToolLabel(SkewControl("KeptOrder")));
  Add(ToolLabel(SkewControl("KeptStrength")));
  Add(ToolButton(SkewControl("Confirm"), "确   定(&O)"));
  OnChange(SkewControl("Confirm"), [this] { Run(); });
  // A new window starts with class B coils and the sine law.
  Select("OptBL");
  Select("Option1");
}

bool SkewForm::AskSineLaw(SkewWinding& w, Integer S1, Integer p) {
  Host& host = tools_.ctx.host;
  // The proposed coil count is 0.4·S1/p passed through `Int`; for example, S1 = 24 and p = 2 give
  // 4.8 before `Int`.
  const Integer proposal = static_cast<Integer>(Int(0.4 * S1 / p));
  const std::string answer =
      host.InputBox(kCoilsPrompt, kPromptTitle, PlainText(proposal), kPromptXTwips, kPromptYTwips);
  const std::optional<Integer> n = ReadInteger(answer);
  if (n && *n == 0) return false;  // also an empty or cancelled answer
  if (!n || *n < 0) {  // negative, or more coils than a count can hold
    Refuse(kErrorMessage);
    return false;
  }
  SineLawTurns(w, *n, classA());
  return true;
}

// Prompts for each coil from the outermost inwards, showing its span as 2·y slots, and adds its
// turns to m and N·sin(v·y) to the fundamental. After each coil, l becomes fundamental/m, a
// turn-weighted mean pitch factor. The loop ends true once y falls below 0.
bool SkewForm::AskCoilByCoil(SkewWinding& w) {
  Host& host = tools_.ctx.host;
  Single fundamental = 0;
  for (int i = 0;; ++i) {
    const double y = static_cast<double>(w.y0) - i;
    if (y < 0) return true;
    const std::optional<int> index = TurnsIndex(y);
    if (!index) continue;  // beyond the table: ignored
    const std::string prompt = "    线圈跨槽数为" + SignedText(static_cast<Single>(2 * y)) +
                               "槽，请输入此线圈的匝数";
    const std::optional<Single> N =
        ReadSingle(host.InputBox(prompt, kPromptTitle, "", kPromptXTwips, kPromptYTwips));
    if (!N || *N < 0 || !Step(w.m, [&] { return static_cast<double>(w.m) + *N; }) ||
        !Step(fundamental, [&] { return fundamental + *N * std::sin(w.v * y); })) {
      Refuse(kErrorMessage);
      return false;
    }
    w.turns[static_cast<std::size_t>(*index)] = *N;
    // This is checked after every coil, so a first coil of 0 turns ends the run before any inner
    // coil is asked for.
    if (w.m == 0) return false;  // nothing wound yet: the run ends without a word
    Step(w.l, [&] { return static_cast<double>(fundamental) / w.m; });
  }
}

void SkewForm::Refuse(const char* message) {
  // The table and the skew of the input before are not this input's: they go before the box.
  SetText("Text1", "");
  SetText("TxtSK", "");
  SetCaption(SkewControl("KeptOrder"), "");
  SetCaption(SkewControl("KeptStrength"), "");
  tools_.ctx.host.Message(message, "", MsgIcon::Exclamation, MsgButtons::Ok);
}

void SkewForm::Run() {
  const std::optional<Integer> p = IntegerValue("Txtp");
  // p must be a positive even number.
  if (!p || *p <= 0 || *p % 2 != 0) return Refuse(kPolesMessage);
  const std::optional<Single> Di1 = ReadSingle(Text("TxtDi1"));
  if (!Di1 || *Di1 <= 0) return Refuse(kBoreMessage);
  const std::optional<Integer> S1 = IntegerValue("TxtS1");
  if (!S1 || *S1 <= 0) return Refuse(kSlotsMessage);

  SkewWinding w = MakeSkewWinding(*S1, *p, classA());
  // A false here returns before anything is emptied, so the earlier table and results stay.
  if (!(sineLaw() ? AskSineLaw(w, *S1, *p) : AskCoilByCoil(w))) return;
  const HarmonicTable table = Harmonics(w);

  // Emptied before writing, so if the file cannot be written or read back the box stays empty.
  SetText("Text1", "");
  SheetFiles& files = tools_.ctx.sheet;
  const bool written = WriteHarmonicTable(files, table);

  // With no kept order, the width is that of the fundamental.
  const Integer order = table.keptOrder == 0 ? Integer{1} : table.keptOrder;
  // If the width cannot be computed, TxtSK keeps its earlier text.
  if (const std::optional<Single> sk = SkewWidth(*Di1, *p, order)) SetText("TxtSK", PlainText(*sk));
  // the kept strength through its twelve-place pattern and back (+ 0.0: no "-0")
  SetCaption(SkewControl("KeptStrength"),
             SignedText(ReadNumber(FormatDecimals(table.keptStrength, 12)) + 0.0));
  SetCaption(SkewControl("KeptOrder"), PlainText(order));

  // Only the scratch file's own channels are closed: the calculation sheet's blocks stay open.
  files.Close(kSkOutChannel);
  files.Close(kSkInChannel);
  if (written) {
    // Read in binary so the carriage returns reach `TableText` unchanged; the bytes are converted
    // from GB18030 to UTF-8.
    std::ifstream in(files.PathOf(kSkFile), std::ios::binary);
    if (in) {
      const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      SetText("Text1", TableText(Gb18030ToUtf8(raw)));
    }
  }
  // The file is deleted whether or not it was written.
  files.Delete(kSkFile);
}

}  // namespace veltrano
