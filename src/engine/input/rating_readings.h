// The wizard's rating numbers as a calculation reads them when it needs them.
//
// The rated-point proposals and the rated-point search's speed limit (performance/rated_point)
// and the proposals of the winding window's option handlers (forms/winding_form) are formed
// from the boxes as they read at the moment of the click: no intake, no check. Reading creates
// the wizard's form with its defaults when it does not exist.
#pragma once
#include "model/context.h"

namespace veltrano {

struct RatingReadings {
  double S1;      // stator slots
  double p;       // poles
  double P2n;     // W, the derived rated output (the hidden box TxtP2)
  double Eta;     // %, specified efficiency
  double U;       // V
  double CosPhi;  // specified power factor
  double f;       // Hz
};

// Whole-number fields (slots, poles, voltage, frequency) are rounded as integer fields are and
// read 0 when they cannot be held; the others are the number at the start of the box.
RatingReadings ReadRatings(DesignContext& ctx);

}  // namespace veltrano
