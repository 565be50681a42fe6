// The program's three numeric types, named once.
#pragma once
#include <cstdint>

namespace veltrano {

using Integer = std::int16_t;  // counts and whole-number inputs (U, f, p, S1, S2, coil turns)
using Single = float;          // every stored design quantity unless stated otherwise
using Double = double;         // intermediate arithmetic, text reading, a few stored results

// pi as every formula of the program takes it
inline constexpr double Pi = 3.14159265359;

}  // namespace veltrano
