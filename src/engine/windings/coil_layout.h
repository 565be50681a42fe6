// The concentric layout shared by the main and the auxiliary winding.
//
// The coils of a pole are nested around its centre: the outermost has the half-span Ymax
// (slots), the next Ymax - 1, and so on down to the last half-span that is not negative, so a
// pole has floor(Ymax) + 1 coil positions. The per-coil arrays of the design state are indexed
// by CInt(10 y), since a half-span may end in .5.
#pragma once
#include <cmath>

#include "model/numbers.h"
#include "model/types.h"

namespace veltrano {

// pi/4 as the conductor sections take it (mm2 from the bare diameter in mm).
inline constexpr double kQuarterPi = 0.7853981633975;

// Coil positions of a pole with the outermost half-span `ymax`; none for a negative one.
inline int PositionCount(Single ymax) {
  if (!(ymax >= 0.0f)) return 0;
  return static_cast<int>(std::floor(ymax)) + 1;
}
// Half-span of position k (0 = the outermost coil).
inline Single PositionY(Single ymax, int k) { return static_cast<Single>(ymax - k); }
// Index CInt(10 y) of the half-span y in the coil arrays.
inline int PositionIndex(double y) { return static_cast<int>(CInt(10.0 * y)); }

// Zeroes every element of a coil array (indexed by CInt(10 y)) that is no position of a pole
// whose outermost half-span is `ymax`, so that nothing of an earlier winding with other
// half-spans stays there; the positions keep their values.
template <class CoilArray>
void ClearOffPositions(CoilArray& array, Single ymax) {
  const int positions = PositionCount(ymax);
  for (std::size_t i = 0; i < array.size(); ++i) {
    bool position = false;
    for (int k = 0; k < positions && !position; ++k)
      position = PositionIndex(PositionY(ymax, k)) == static_cast<int>(i);
    if (!position) array[i] = 0;
  }
}

// Half-span of the outermost coil, slots: S1/p/2 for a sine-distributed class A winding (its
// outer coil shares its slots with the next pole's), half a slot less for class B and for the
// single-layer equal-turns winding. Without the slots or poles there is no value.
inline bool OutermostHalfSpan(Integer s1, Integer p, bool classA, Single& ymax) {
  if (p == 0) return false;
  ymax = static_cast<Single>(double(s1) / p / 2.0 - (classA ? 0.0 : 0.5));
  return true;
}

}  // namespace veltrano
