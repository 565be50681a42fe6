// Values of the winding window that describe no motor.
//
// The window's key filters let only digits and one point be typed, but a stored design brought
// back from the database, or a design file, can put any text into its boxes. Every run that reads
// such a value refuses it before it computes anything, in the manner of its other checks (its
// title, the page and the box to correct).
#pragma once
#include <algorithm>
#include <optional>
#include <string>

#include "model/context.h"
#include "model/design_state.h"
#include "model/value_ranges.h"
#include "model/winding_input.h"

namespace veltrano {

// A refused value: the message, and the box and page of the winding window that hold it.
struct WindingRefusal {
  std::string message;
  std::string box;
  int page = WindingInput::kPageAuto;
};

// The groups of values a run reads, so refuses.
enum WindingValues : unsigned {
  // The mechanical loss (not negative and below the rated output `P2n`), the three material
  // prices and the maxima of the constraints (thermal load, starting current, current density,
  // capacitor voltage), none negative.
  kLossesPricesLimits = 1u << 0,
  // The permitted slot fill, which sizes the main wire and the room left for the auxiliary one:
  // above 50 % (as the quick design asks) and at most 100 %.
  kPermittedSlotFill = 1u << 1,
  // The main wire of the box: a round wire (at most kThickestRoundWire) whose section fits the
  // conductor area of a stator slot.
  kMainWire = 1u << 2,
  // The auxiliary wire of the box when one is given (above 0): likewise.
  kAuxWire = 1u << 3,
  // The rated value of the rated point (output or input power, input current or speed): above
  // 0. The main check estimates the input power from it, its block prints it, the rated points
  // of page 0, the quick design and the optimisation aim at it.
  kRatedValue = 1u << 4,
  // The coils per pole of both windings: at least 1 and no more than the coil positions that a
  // pole of their layout has (nor than the ten coil boxes). The designs lay out that many coils,
  // and the block prints the counts.
  kCoilCounts = 1u << 5,
};

// The first value of the groups `values` that no motor can have, in the order above; none when
// every one can be. Before them, whatever the groups, a text that is no number (RefusedWindingText)
// and a number too large to hold in any box of the window that the runs or their blocks read
// (either would be read as 0). `s` gives the rated output, the slot's conductor area, the slots
// and the poles.
std::optional<WindingRefusal> RefusedWindingValue(const WindingInput& w, const DesignState& s,
                                                  unsigned values);
// The first box that holds a text that is no number (a count or coil turns: no whole number):
// every number box of the window that the runs or their blocks read, and the shown coil boxes
// of the winding whose typed turns a run reads (kMainWire, kAuxWire in `values`). A run refuses
// it before anything else, with "<box>应为一个数，现在为<text>，请重新输入".
std::optional<WindingRefusal> RefusedWindingText(const WindingInput& w, unsigned values);

// The coil positions that a pole of a winding has: floor(Ymax) + 1 with the outermost half-span
// Ymax of its layout (S1/p/2 for sine class A, half a slot less otherwise), at most the ten
// coil boxes; 0 without slots or poles.
int CoilPositions(const DesignState& s, bool classA);

// The slot of a typed winding that needs the most conductor area: the copper sections of the
// conductors it holds (the measure by which one wire must fit the slot, kMainWire).
struct SlotFill {
  double area = 0.0;  // mm2
  int coil = 0;       // the coil (1 the outermost) whose slot it is; 0 when no coil has turns
  // The slot fill it needs, per cent of the slot's conductor area `aslot`.
  double Percent(double aslot) const { return aslot > 0.0 ? area / aslot * 100.0 : 0.0; }
};

// The fullest slot of a winding of `positions` coils (turns(k) of coil k, 0 the outermost) of
// wire `wire` mm, with `shared(k)` mm2 of other conductors in the slot of coil k. The outer
// coil of a sine class A winding spans the pole pitch: its slot also holds the next pole's outer
// coil.
template <class Turns, class Shared>
SlotFill FullestSlot(int positions, double wire, bool classA, Turns turns, Shared shared);

// A typed winding whose fullest slot needs more copper than the slot's conductor area `aslot`
// (mm2) cannot be wound: the refusal names the slot fill it would need (copper over that area),
// in the box of that slot's coil (`coilBox(i)` of the winding named `name`, on `page`). A
// winding above the permitted fill but within the slot is computed.
std::optional<WindingRefusal> RefusedOverfill(const SlotFill& fullest, double aslot,
                                              const char* name, std::string (*coilBox)(int),
                                              int page);

// Shows a refusal: the warning box under `title`, then the winding window on the refusal's page
// (turned to it only when it shows another) with the focus in its box.
void ShowWindingRefusal(DesignContext& ctx, const WindingRefusal& r, const std::string& title);
// The second half of that: the refusal's page and the focus in its box, for a run that shows
// its own warning.
void FocusWindingRefusal(DesignContext& ctx, const WindingRefusal& r);

// The wire `d` (mm) is a round winding wire whose section fits a slot of conductor area `aslot`
// (mm2).
bool WireFitsSlot(double d, double aslot);

// --- template definitions ---

double ConductorSection(double wire);  // pi/4 d^2, mm2

template <class Turns, class Shared>
SlotFill FullestSlot(int positions, double wire, bool classA, Turns turns, Shared shared) {
  SlotFill fullest;
  const double conductor = ConductorSection(wire);
  for (int k = 0; k < positions; ++k) {
    const double n = turns(k);
    if (!(n > 0.0)) continue;
    const double own = (k == 0 && classA ? 2.0 : 1.0) * n * conductor;
    const double area = own + shared(k);
    if (area > fullest.area) fullest = {area, k + 1};
  }
  return fullest;
}

}  // namespace veltrano
