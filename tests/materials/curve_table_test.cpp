// The shared curve evaluator on a small made-up curve whose every value can be
// worked by hand: first line, a wide low segment, grid segments with the
// per-kGs slope, a tenth that is not a breakpoint, a flat segment, a segment
// with its own slope, two top lines.

#include "materials/curve_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace veltrano {
namespace {

constexpr double kGap = kNotABreakpoint;

constexpr CurveKnot kLow[] = {
    {10, 1.0, 0.5},   // B <= 1.0
    {20, 2.0, 0.25},  // (1.0, 2.0], a wide segment with its own slope
};
constexpr double kGrid[] = {
    3.0,   // 2.1: slope 3.0 - 2.0 = 1.0 per kGs
    kGap,  // 2.2 is not a breakpoint
    5.0,   // 2.3: segment (2.1, 2.3], slope 5.0 - 3.0 = 2.0
    5.0,   // 2.4: flat
    6.0,   // 2.5: slope 1.0
    8.0,   // 2.6: slope 0.5 listed below, not 2.0
};
constexpr CurveSlope kSlopes[] = {{26, 0.5}};
constexpr CurveTopLine kTop[] = {{3.0f, 10.0, -10.0}, {kOpenAbove, 1.0, 100.0}};
constexpr CurveTable kFixture{kLow, kGrid, kSlopes, kTop};
static_assert(CurveTableIsValid(kFixture));

struct Case {
    float b;
    double h;
    const char* why;
};

TEST(CurveEvaluator, FollowsEachSegmentsOwnLine) {
    // Expected values worked by hand from the fixture above.
    const Case cases[] = {
        {-2.0f, -0.5, "first line extends below zero"},
        {0.0f, 0.5, "first line: 1.0 + 0.5 * (0 - 1.0)"},
        {1.0f, 1.0, "first breakpoint"},
        {1.5f, 1.875, "wide segment: 2.0 - 0.25 * 0.5"},
        {2.0f, 2.0, "last wide breakpoint"},
        {2.05f, 2.95, "first grid segment: 3.0 - 1.0 * 0.05"},
        {2.1f, 3.0, "grid breakpoint"},
        {2.15f, 4.7, "segment over a missing tenth: 5.0 - 2.0 * 0.15"},
        {2.2f, 4.8, "a tenth that is not a breakpoint is inside its segment"},
        {2.3f, 5.0, "breakpoint after the missing tenth"},
        {2.35f, 5.0, "flat segment"},
        {2.4f, 5.0, "end of the flat segment"},
        {2.45f, 5.95, "6.0 - 1.0 * 0.05"},
        {2.55f, 7.975, "listed slope: 8.0 - 0.5 * 0.05"},
        {2.6f, 8.0, "last breakpoint"},
        {2.8f, 18.0, "first top line"},
        {3.0f, 20.0, "first top line at its upper end"},
        {3.5f, 103.5, "open top line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(EvaluateCurve(kFixture, c.b), c.h, 1e-6 * std::max(1.0, std::abs(c.h))) << "B = " << c.b;
    }
}

TEST(CurveEvaluator, BreakpointsAreComparedInSinglePrecision) {
    // 2.4f lies above the decimal 2.4: compared with a double 2.4 it would fall
    // into (2.4, 2.5] and give 6.0 - 1.0 * 0.1 = 5.9 instead of 5.0.
    const float fromGauss = 2400.0f / 1000.0f;
    EXPECT_EQ(EvaluateCurve(kFixture, fromGauss), 5.0f);
    // One float step above a breakpoint belongs to the next segment.
    EXPECT_NEAR(EvaluateCurve(kFixture, std::nextafter(2.4f, 3.0f)), 5.9, 1e-5);
    EXPECT_NEAR(EvaluateCurve(kFixture, std::nextafter(2.1f, 3.0f)), 4.6, 1e-5);
    EXPECT_NEAR(EvaluateCurve(kFixture, std::nextafter(2.6f, 3.0f)), 16.0, 1e-5);
    EXPECT_NEAR(EvaluateCurve(kFixture, std::nextafter(3.0f, 4.0f)), 103.0, 1e-5);
}

TEST(CurveEvaluator, NonFiniteInputsDoNotFault) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(EvaluateCurve(kFixture, inf), inf);
    EXPECT_EQ(EvaluateCurve(kFixture, -inf), -inf);
    EXPECT_TRUE(std::isnan(EvaluateCurve(kFixture, std::numeric_limits<float>::quiet_NaN())));
}

TEST(CurveBreakpoint, IsTheFloatNearestTheDecimalTenth) {
    // strtof rounds the decimal text directly; tenths * 0.1f would not.
    for (int tenths = 0; tenths <= 400; ++tenths) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
        EXPECT_EQ(CurveBreakpoint(tenths), std::strtof(text, nullptr)) << text;
    }
}

TEST(CurveTableIsValid, RejectsMalformedTables) {
    constexpr double endsOnGap[] = {3.0, kGap};
    constexpr CurveSlope slopeOnGap[] = {{22, 1.0}};
    constexpr CurveSlope slopeOutside[] = {{30, 1.0}};
    constexpr CurveTopLine closedTop[] = {{5.0f, 1.0, 0.0}};
    constexpr CurveTopLine topBelowTable[] = {{2.5f, 1.0, 0.0}, {kOpenAbove, 1.0, 0.0}};
    constexpr CurveKnot fallingLow[] = {{20, 1.0, 0.1}, {10, 2.0, 0.1}};

    EXPECT_FALSE(CurveTableIsValid({kLow, endsOnGap, {}, kTop}));
    EXPECT_FALSE(CurveTableIsValid({kLow, kGrid, slopeOnGap, kTop}));
    EXPECT_FALSE(CurveTableIsValid({kLow, kGrid, slopeOutside, kTop}));
    EXPECT_FALSE(CurveTableIsValid({kLow, kGrid, kSlopes, closedTop}));
    EXPECT_FALSE(CurveTableIsValid({kLow, kGrid, kSlopes, topBelowTable}));
    EXPECT_FALSE(CurveTableIsValid({fallingLow, kGrid, kSlopes, kTop}));
    EXPECT_FALSE(CurveTableIsValid({{}, kGrid, kSlopes, kTop}));
}

}  // namespace
}  // namespace veltrano
