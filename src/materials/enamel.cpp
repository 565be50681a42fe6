#include "materials/enamel.h"

#include <limits>

namespace veltrano {

namespace {

struct EnamelBand {
    float below;     // the band holds d < below (and d >= the bound of the band before)
    float increase;  // mm
};

// Bounds are float literals: a diameter typed as 0.35 is the float 0.35f and
// must land in the band that starts there, which a comparison with the double
// 0.35 would not do.
constexpr EnamelBand kEnamelBands[] = {
    {0.05f, 0.02f},
    {0.14f, 0.03f},
    {0.23f, 0.04f},
    {0.35f, 0.05f},
    {0.51f, 0.06f},
    {0.64f, 0.07f},
    {0.74f, 0.08f},
    {1.0f, 0.09f},
    {1.2f, 0.11f},
    {1.8f, 0.13f},
    {2.6f, 0.14f},
    {std::numeric_limits<float>::infinity(), 0.16f},
};

}  // namespace

float CalcEnamelIncrease(float d) noexcept {
    for (const EnamelBand& band : kEnamelBands) {
        if (d < band.below) return band.increase;
    }
    return 0.16f;  // d >= 2.6 mm (also reached by a NaN)
}

}  // namespace veltrano
