// Values of the winding window that describe no motor.
//
// The window's key filters let only digits and one point be typed, but a stored design brought
// back from the database, or a design file, can put any text into its boxes. Every run that reads
// such a value refuses it before it computes anything, in the manner of its other checks (its
// title, the page and the box to correct).
#pragma once
#include <optional>
#include <string>

#include "model/context.h"
#include "model/design_state.h"
#include "model/winding_input.h"

namespace veltrano {

// The thickest round winding wire, mm: the standard series of enamelled round copper wire ends at
// 5 mm; a thicker conductor is a bar or a strip, which these windings are not made of. The wire
// grids of the automatic designs end there too.
inline constexpr double kThickestRoundWire = 5.0;

// A refused value: the message, and the box and page of the winding window that hold it.
struct WindingRefusal {
  std::string message;
  const char* box = "";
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
};

// The first value of the groups `values` that no motor can have, in the order above; none when
// every one can be. `s` gives the rated output and the slot's conductor area.
std::optional<WindingRefusal> RefusedWindingValue(const WindingInput& w, const DesignState& s,
                                                  unsigned values);

// Shows a refusal: the warning box under `title`, then the winding window on the refusal's page
// (turned to it only when it shows another) with the focus in its box.
void ShowWindingRefusal(DesignContext& ctx, const WindingRefusal& r, const std::string& title);

// The wire `d` (mm) is a round winding wire whose section fits a slot of conductor area `aslot`
// (mm2).
bool WireFitsSlot(double d, double aslot);

}  // namespace veltrano
