#pragma once
// Enamel coat of round winding wire.

namespace veltrano {

// Increase of the diameter of a round enamelled copper wire over its bare
// diameter, mm, for a wire diameter d, mm.  A step function of d: each band
// holds its lower bound (so 0.35 mm already gives 0.06 mm); the bounds are
// compared in single precision.  Insulated = d + increase(d); going back from
// an insulated diameter, bare = d - increase(d) with d the insulated one.
float CalcEnamelIncrease(float d) noexcept;

}  // namespace veltrano
