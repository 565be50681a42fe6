// Twips (1/1440 inch), the unit in which the window layout is given, converted to pixels at the
// logical resolution of a screen or widget.
#pragma once
#include <cmath>

namespace veltrano {

inline constexpr double kTwipsPerInch = 1440.0;

inline int TwipsToPixels(double twips, double dotsPerInch) {
  return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

}  // namespace veltrano
