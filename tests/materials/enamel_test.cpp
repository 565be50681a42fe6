// Enamel increase of round winding wire: the band table at, just below and
// between its bounds, and the two ways the winding calculations use it.

#include "materials/enamel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veltrano {
namespace {

struct Case {
    float d;         // mm
    float increase;  // mm
};

// Each bound belongs to the band that starts there.  0.35, 0.51, 0.64, 1.8 and
// 2.6 are the bounds whose float lies below the decimal, so a comparison with
// a double bound would wrongly give the band below.
TEST(EnamelIncrease, EachBoundStartsItsBand) {
    const Case cases[] = {
        {0.05f, 0.03f}, {0.14f, 0.04f}, {0.23f, 0.05f}, {0.35f, 0.06f},
        {0.51f, 0.07f}, {0.64f, 0.08f}, {0.74f, 0.09f}, {1.0f, 0.11f},
        {1.2f, 0.13f},  {1.8f, 0.14f},  {2.6f, 0.16f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcEnamelIncrease(c.d), c.increase) << "d = " << c.d;
        // The same diameter read from the text the user typed.
        char text[16];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(c.d));
        EXPECT_EQ(CalcEnamelIncrease(std::strtof(text, nullptr)), c.increase) << "typed " << text;
    }
}

TEST(EnamelIncrease, JustBelowABoundGivesTheBandBelow) {
    const Case cases[] = {
        {0.05f, 0.02f}, {0.14f, 0.03f}, {0.23f, 0.04f}, {0.35f, 0.05f},
        {0.51f, 0.06f}, {0.64f, 0.07f}, {0.74f, 0.08f}, {1.0f, 0.09f},
        {1.2f, 0.11f},  {1.8f, 0.13f},  {2.6f, 0.14f},
    };
    for (const Case& c : cases) {
        const float below = std::nextafter(c.d, 0.0f);
        EXPECT_EQ(CalcEnamelIncrease(below), c.increase) << "d = " << below;
    }
}

// Values inside the bands, hand-read from the band table: each diameter takes
// the increase of the last bound at or below it (0.049 -> 0.02 below the 0.05
// bound, 0.95 -> 0.09 from the 0.74 bound, 5.0 -> 0.16 from the top bound 2.6).
// There is no band of 0.10 or 0.12 mm.
TEST(EnamelIncrease, InsideTheBands) {
    const Case cases[] = {
        {0.0f, 0.02f},   {0.049f, 0.02f}, {0.1f, 0.03f},  {0.2f, 0.04f},
        {0.349f, 0.05f}, {0.5f, 0.06f},   {0.6f, 0.07f},  {0.7f, 0.08f},
        {0.95f, 0.09f},  {0.999f, 0.09f}, {1.1f, 0.11f},  {1.5f, 0.13f},
        {2.0f, 0.14f},   {5.0f, 0.16f},   {100.0f, 0.16f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcEnamelIncrease(c.d), c.increase) << "d = " << c.d;
    }
}

// The main-winding design goes back from an insulated diameter worked out of
// the slot room to the bare wire, looking the increase up at the insulated
// diameter: 1.3 mm insulated lies in the band from 1.2 mm (increase 0.13), so
// 1.3 - 0.13 = 1.17 mm bare.
TEST(EnamelIncrease, BackFromInsulatedToBare) {
    const float insulated = 1.3f;
    const float bare = static_cast<float>(static_cast<double>(insulated) - CalcEnamelIncrease(insulated));
    EXPECT_NEAR(bare, 1.17, 1e-6);
    // Forward: a 0.53 mm bare wire is 0.60 mm over the enamel.
    const float d = 0.53f;
    EXPECT_NEAR(static_cast<double>(d) + CalcEnamelIncrease(d), 0.60, 1e-6);
}

}  // namespace
}  // namespace veltrano
