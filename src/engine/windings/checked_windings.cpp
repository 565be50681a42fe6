#include "engine/windings/checked_windings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/windings/coil_layout.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// The number of a box as a check reads it (an empty box is 0); nothing for a text that is no
// number, which a check refuses.
std::optional<double> BoxNumber(const WindingInput& w, const std::string& box, bool whole) {
  const BoxReading r = ReadBox(w.Text(box), whole);
  if (r.kind == BoxText::Empty) return 0.0;
  if (!r.IsNumber()) return std::nullopt;
  return r.value;
}

void Note(CheckedWinding& note, int layout, Single ymax, double wire, const SingleArray& coils) {
  note.noted = true;
  note.layout = layout;
  note.positions = std::min(PositionCount(ymax), kMaxCoilsPerPole);
  note.wire = wire;
  note.turns.fill(0.0f);
  for (int k = 0; k < note.positions; ++k)
    note.turns[static_cast<std::size_t>(k)] = CoilValue(coils, PositionIndex(PositionY(ymax, k)));
}

// The boxes hold the noted winding: the same layout, the same wire, the same turns in every
// coil box the check read. `wire` is the wire box as its check takes it; `whole` that the coil
// turns are whole numbers (the main winding's).
bool BoxesHold(const CheckedWinding& note, const WindingInput& w, const char* group,
               std::optional<double> wire, std::string (*coilBox)(int), bool whole) {
  if (!note.noted || w.SelectedIndex(group) != note.layout) return false;
  if (!wire || *wire != note.wire) return false;
  for (int k = 0; k < note.positions; ++k) {
    const std::optional<double> turns = BoxNumber(w, coilBox(k + 1), whole);
    if (!turns || static_cast<Single>(*turns) != note.turns[static_cast<std::size_t>(k)])
      return false;
  }
  return true;
}

}  // namespace

void ForgetCheckedMainWinding(DesignContext& ctx) {
  ctx.checked.main.noted = false;
  ctx.checked.aux.noted = false;
}

void ForgetCheckedAuxWinding(DesignContext& ctx) { ctx.checked.aux.noted = false; }

void NoteMainWindingChecked(DesignContext& ctx, const WindingInput& w) {
  const DesignState& s = ctx.state;
  Note(ctx.checked.main, w.SelectedIndex(kGroupMainWindingType), s.Ymax, s.Dm, s.NmCoil);
}

void NoteAuxWindingChecked(DesignContext& ctx, const WindingInput& w, double wireBox) {
  const DesignState& s = ctx.state;
  Note(ctx.checked.aux, w.SelectedIndex(kGroupAuxWindingType), s.YmaxA, wireBox, s.NaCoil);
}

bool MainFiguresOfTheBoxes(const DesignContext& ctx, const WindingInput& w) {
  // the check takes the wire in single precision
  std::optional<double> wire = BoxNumber(w, WindingField("Dm"), false);
  if (wire) wire = static_cast<Single>(*wire);
  return BoxesHold(ctx.checked.main, w, kGroupMainWindingType, wire, &WindingInput::MainCoilBox,
                   true);
}

bool AuxFiguresOfTheBoxes(const DesignContext& ctx, const WindingInput& w) {
  return BoxesHold(ctx.checked.aux, w, kGroupAuxWindingType, BoxNumber(w, WindingField("Da"), false),
                   &WindingInput::AuxCoilBox, false);
}

}  // namespace veltrano
