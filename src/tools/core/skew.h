// Skew width and harmonic strength (`FrmSK`, "斜槽设计与谐波强度计算"): the relative strength
// of the odd space harmonics 3 to 45 of a concentric main winding's magnetomotive force, the
// strongest of them, and the rotor skew width that weakens it.
//
// Coil model: the coils of one pole are concentric, identified by their half-span y in slots
// (a coil spans 2·y slots): y0 = S1/(2·p) for class A coils, S1/(2·p) − 0.5 for class B, then
// y0 − 1, y0 − 2, ... The electrical angle of one slot pitch is v = p·π/S1, so sin(v·y) is the
// pitch factor of the coil of half-span y. The turns of the coils are held by 10·y rounded to
// the nearest integer, for 0 <= y <= 50; a coil outside that range is ignored.
//
// The table goes through the scratch file sk.tmp on its own channels: written, read back into
// the table box and deleted in the same run. Only those channels are closed; the calculation
// sheet's blocks stay open.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/control_tables.h"
#include "model/form.h"
#include "model/sheet_files.h"
#include "model/types.h"
#include "tools/core/tool_forms.h"

namespace veltrano {

inline constexpr int kHarmonicOrders = 22;  // 3, 5, ..., 45
inline constexpr int kTurnsEntries = 501;   // 10·y for y = 0 ... 50

// A winding of the coil model.
struct SkewWinding {
  Single y0 = 0;  // largest half-span, slots
  Single v = 0;   // electrical angle of one slot pitch, rad
  std::array<Single, kTurnsEntries> turns{};  // turns (absolute or relative) by 10·y
  Single l = 0;   // fundamental sum
  Single m = 0;   // total turns
};

// An empty winding of `S1` slots and `p` poles with class A (or B) coils.
SkewWinding MakeSkewWinding(Integer S1, Integer p, bool classA);

// The entry of half-span y in the turns table; std::nullopt outside 0 <= y <= 50.
std::optional<int> TurnsIndex(double y);

// Sine law: the `n` outermost coils (those of negative half-span ignored) weighted by their
// pitch factor, the outermost class A coil at half weight; relative turns, the fundamental
// sum and a total of 1.
void SineLawTurns(SkewWinding& w, int n, bool classA);

struct HarmonicTable {
  std::array<Single, kHarmonicOrders> strength{};  // of the orders 3, 5, ..., 45
  Integer keptOrder = 0;     // the strongest (the lower of equal magnitudes), 0 for none
  Single keptStrength = 0;
};
// The strength of each order: Σ turns(y)·sin(ν·v·y) / m / ν / l (0 when l is 0).
HarmonicTable Harmonics(const SkewWinding& w);
inline constexpr Integer OrderAt(int i) { return static_cast<Integer>(3 + 2 * i); }

// The skew width that weakens order ν: the wavelength 2·π·Di1/(p·ν) at the bore, cut to
// 0.001 cm (order 1 when no order was kept).
std::optional<Single> SkewWidth(Single Di1, Integer p, Integer order);

// The scratch file's title and one table line (without its line end; the line carries a
// carriage return of its own before it).
inline constexpr const char* kHarmonicTitle = "        高次谐波强度表";
std::string HarmonicLine(Integer order, Single strength);

// Writes the title, an empty line and the 22 order lines to sk.tmp on its output channel.
// False when the file cannot be created.
bool WriteHarmonicTable(SheetFiles& files, const HarmonicTable& table);

// The skew tool's two result labels (the order of the harmonic kept and its strength) and its
// button, by what they do.
inline constexpr std::array<NamedControl, 3> kSkewControls{{
    {"KeptOrder", "Lblvcmax"},
    {"KeptStrength", "Lblhvmax"},
    {"Confirm", "CmdOK"},
}};
// The control of one of them ("KeptOrder" -> "Lblvcmax"), fixed while compiling.
consteval const char* SkewControl(std::string_view name) {
  return control_rows::ControlNamed(kSkewControls, name);
}

class SkewForm : public Form {
 public:
  explicit SkewForm(ToolForms& tools);

  static constexpr const char* kGroupCoilClass = "CoilClass";      // OptAL, OptBL
  static constexpr const char* kGroupDistribution = "Distribution";  // Option1, Option2
  static constexpr const char* kPromptTitle = "斜槽设计";
  static constexpr const char* kCoilsPrompt = "请输入每极线圈个数";
  static constexpr int kPromptXTwips = 2345;
  static constexpr int kPromptYTwips = 30;

  bool classA() const { return Checked("OptAL"); }
  bool sineLaw() const { return Checked("Option1"); }

  // "确   定(&O)": checks, turns, table and results. A refused input empties the table and
  // the results; a run that ends silently (no coils, a cancelled prompt) leaves them.
  void Run();

 private:
  // The warning of a refused input (exclamation icon, the program's title), the table and the
  // results emptied first.
  void Refuse(const char* message);
  // Asks for the turns; false when the run ends (silently or after the error box).
  bool AskSineLaw(SkewWinding& w, Integer S1, Integer p);
  bool AskCoilByCoil(SkewWinding& w);
  void ShowTable();

  ToolForms& tools_;
};

}  // namespace veltrano
