// Lamination slot sizing (`FrmSheet`, "冲片设计"): from eight main dimensions of a lamination it
// proposes the stator and the rotor slot, and hands dimensions, shapes and slots to the
// wizard for a trial design.
//
// Page 0 holds the eight inputs and "确 定" (`CmdOK`); page 1 the slot shapes and the proposal
// boxes, which the user may edit like the inputs. "试算绕组" (`CmdWire`) lies below the pages.
// Lengths are in cm; a proposal is cut to 0.01 cm and written in the plain text form.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/control_tables.h"
#include "model/enums.h"
#include "model/form.h"
#include "model/key_filter.h"
#include "model/types.h"
#include "tools/core/tool_form.h"
#include "tools/core/tool_forms.h"

namespace veltrano {

// The rotor slot opening, a choice of this tool only (never handed on).
enum class RotorSlotOpening { Open, Closed };
inline constexpr std::array<EnumOption, 2> kRotorSlotOpenings{{
    {"Open", "OptKai", "转子开口槽", 1},
    {"Closed", "OptBi", "转子闭口槽", 2},
}};

// The eight main dimensions, read and checked.
struct LaminationInput {
  Integer S1 = 0, p = 0, S2 = 0;
  Single Di1 = 0, D1 = 0, D1x = 0, g = 0, Di2 = 0;
};

// The window's working values. They stay while the window exists: a step whose arithmetic
// fails (an overflow) keeps the value it had, and its box is not written.
struct LaminationWork {
  Single D1x = 0, D1ef = 0, D2 = 0, theta = 0, bt1 = 0, hj1 = 0;
  Single W10 = 0, d10 = 0, d11 = 0, W11 = 0, d14 = 0, W13 = 0;  // stator
  Single c = 0, h = 0, H = 0, R13 = 0;                          // pear stator
  Single W20 = 0, d20 = 0, k = 0, bt2 = 0, hj2 = 0, Di2 = 0, h2 = 0;
  Single r21 = 0, d24 = 0, r23 = 0, d21 = 0, W21 = 0, W23 = 0;  // rotor
};

// One proposal: the box and the value written into it.
struct BoxValue {
  const char* box;
  Single value;
};

// Algorithms of "确 定" after the checks: the derived values, the stator slot of `stator` and
// the rotor slot of `rotor` under `opening`. Returns the proposals in the order they are
// written; a proposal whose arithmetic failed is left out.
std::vector<BoxValue> ProposeSlots(const LaminationInput& in, StatorSlotShape stator,
                                   RotorSlotShape rotor, RotorSlotOpening opening,
                                   LaminationWork& work);

// The proposals of "确 定" for one lamination and the working values they came from, formed
// before any of them is written.
struct LaminationProposal {
  LaminationWork work;
  std::vector<BoxValue> values;
};

// The lamination tool's buttons, by what they do.
inline constexpr std::array<NamedControl, 2> kLaminationControls{{
    {"Confirm", "CmdOK"},
    {"HandOver", "CmdWire"},
}};
// The control of one of them ("HandOver" -> "CmdWire"), fixed while compiling.
consteval const char* LaminationControl(std::string_view name) {
  return control_rows::ControlNamed(kLaminationControls, name);
}

class LaminationForm : public Form {
 public:
  explicit LaminationForm(ToolForms& tools);

  static constexpr int kPageInput = 0;  // "输入参数"
  static constexpr int kPageSlots = 1;  // "定子槽", "转子槽"

  // The option groups (group name = value type).
  static constexpr const char* kGroupStator = "StatorSlotShape";
  static constexpr const char* kGroupRotor = "RotorSlotShape";
  static constexpr const char* kGroupOpening = "RotorSlotOpening";

  // The refusal of a hand-over whose proposal lies below its threshold.
  static constexpr const char* kUnreasonable = "数据不合理，请先调整！";

  StatorSlotShape statorSlot() const {
    return static_cast<StatorSlotShape>(SelectedIndex(kGroupStator));
  }
  RotorSlotShape rotorSlot() const { return static_cast<RotorSlotShape>(SelectedIndex(kGroupRotor)); }
  RotorSlotOpening opening() const {
    return static_cast<RotorSlotOpening>(SelectedIndex(kGroupOpening));
  }
  const LaminationWork& work() const { return work_; }

  // "确 定": checks, then the proposals of the shapes selected now. Refused dimensions take
  // back the proposals of the dimensions before (those the user has not typed over).
  void CanOK();
  // "试算绕组": copies into the wizard. It refuses, before it copies anything, dimensions that
  // "确 定" refuses, a copied box that holds no number and proposals below their thresholds.
  void HandOver();
  // The key decision of a box (D1x: Enter always moves on, D1x being optional).
  KeyDecision Key(const std::string& control, char32_t ch) const;

 private:
  // The checks of the inputs in their order; the first failing one warns and stops.
  std::optional<LaminationInput> CheckInputs();
  // The inputs checked, then the proposals of the shapes selected now formed into locals and
  // refused when they describe no lamination (see `ImpossibleLamination` in the source); the
  // first refusal warns, and nothing is written.
  std::optional<LaminationProposal> Propose();
  void ShowStatorShape();
  void ShowRotorShape();

  ToolForms& tools_;
  LaminationWork work_;
  WrittenResults proposals_;  // the proposals of the last "确 定"
};

}  // namespace veltrano
