// The windings the design state's figures are of.
//
// A winding's figures in the design state (its turns, resistance, copper, the ratio of the
// auxiliary winding to the main one, the magnetic circuit built on them) come from the check that
// read the winding last. The boxes of the winding window may since hold another winding: an
// optimisation puts its result there while the state still holds the winding of its last step,
// and the designer may type over them. Each check notes the winding it formed the figures of, as
// it read it; a later step compares the boxes with that note to tell whether the figures are of
// the winding the boxes hold.
#pragma once
#include <array>

#include "model/types.h"

namespace veltrano {

// How many coils per pole the winding window has boxes for.
inline constexpr int kMaxCoilsPerPole = 10;

// A winding as its check read it: the layout (the index of the winding page's copy of the
// winding type), the wire (mm, as the box gave it: 0 for an empty box, whose default the check
// chose) and the turns of every coil position that has a box, from the outermost.
struct CheckedWinding {
  bool noted = false;  // a check formed the figures the design state now holds of this winding
  int layout = -1;
  int positions = 0;  // coil positions read, at most kMaxCoilsPerPole
  double wire = 0.0;
  std::array<Single, kMaxCoilsPerPole> turns{};
};

// The main winding and the auxiliary one. The auxiliary winding's figures are formed against the
// main winding's (its ratio, the slots it shares): a main winding checked again, or changed in the
// design state by anything else, leaves no auxiliary winding noted.
struct CheckedWindings {
  CheckedWinding main;
  CheckedWinding aux;
};

}  // namespace veltrano
