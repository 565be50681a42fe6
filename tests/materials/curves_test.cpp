// Values of the steel and iron-loss curves at chosen flux densities.
//
// Sources of the expected numbers are named on each group: breakpoint values
// typed from the curve tables, values worked by hand with the segment rule
// (line through the upper breakpoint with slope H(i) - H(i-1) per kGs, or the
// listed slope), and a table of values worked independently with that rule on
// every curve.

#include "materials/curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

using CurveFn = float (*)(float) noexcept;

struct Case {
    const char* curve;
    CurveFn f;
    float b;    // kGs
    double h;   // A/cm (loss figure for the loss curve)
};

#define CURVE(fn) #fn, fn

void ExpectNear(const Case& c, double relTol) {
    const float got = c.f(c.b);
    EXPECT_NEAR(got, c.h, relTol * std::max(1.0, std::abs(c.h))) << c.curve << " at B = " << c.b;
}

// Every breakpoint returns exactly its table value (spot checks across each
// table, typed from the tables: the first line's end, every wide low segment,
// the grid's ends, and the odd cells).
TEST(SteelCurves, BreakpointsGiveTheTableValue) {
    const Case cases[] = {
        {CURVE(CalcHDR530), 5.9f, 2.07},     {CURVE(CalcHDR530), 6.9f, 2.245},
        {CURVE(CalcHDR530), 7.9f, 2.853},    {CURVE(CalcHDR530), 8.9f, 3.912},
        {CURVE(CalcHDR530), 9.9f, 4.789},    {CURVE(CalcHDR530), 11.0f, 6.615},
        {CURVE(CalcHDR530), 11.1f, 6.91},    {CURVE(CalcHDR530), 12.7f, 10.9},
        {CURVE(CalcHDR530), 13.0f, 12},      {CURVE(CalcHDR530), 14.1f, 18.2},
        {CURVE(CalcHDR530), 14.5f, 21.6},    {CURVE(CalcHDR530), 15.9f, 50},
        {CURVE(CalcHDR530), 16.5f, 69.2},    {CURVE(CalcHDR530), 17.3f, 100},
        {CURVE(CalcHDR530), 18.0f, 138},     {CURVE(CalcHDR530), 18.7f, 189},

        {CURVE(CalcHDR490), 7.6f, 2.002},    {CURVE(CalcHDR490), 8.6f, 2.444},
        {CURVE(CalcHDR490), 9.6f, 2.984},    {CURVE(CalcHDR490), 10.1f, 3.522},
        {CURVE(CalcHDR490), 10.6f, 3.822},   {CURVE(CalcHDR490), 10.7f, 4.26},
        {CURVE(CalcHDR490), 11.0f, 4.6},     {CURVE(CalcHDR490), 12.3f, 6.65},
        {CURVE(CalcHDR490), 13.7f, 10.2},    {CURVE(CalcHDR490), 14.5f, 13.8},
        {CURVE(CalcHDR490), 15.6f, 23.5},    {CURVE(CalcHDR490), 16.9f, 57.5},
        {CURVE(CalcHDR490), 17.4f, 79.7},    {CURVE(CalcHDR490), 18.7f, 155},

        {CURVE(CalcHDR510), 7.0f, 2.063},    {CURVE(CalcHDR510), 7.9f, 2.154},
        {CURVE(CalcHDR510), 8.9f, 2.6},      {CURVE(CalcHDR510), 9.9f, 3.642},
        {CURVE(CalcHDR510), 10.2f, 3.918},   {CURVE(CalcHDR510), 10.6f, 4.24},
        {CURVE(CalcHDR510), 10.7f, 4.56},    {CURVE(CalcHDR510), 12.3f, 7.16},
        {CURVE(CalcHDR510), 12.5f, 7.65},    {CURVE(CalcHDR510), 14.2f, 14.2},
        {CURVE(CalcHDR510), 14.4f, 15.5},    {CURVE(CalcHDR510), 14.5f, 15.5},
        {CURVE(CalcHDR510), 16.4f, 50},      {CURVE(CalcHDR510), 17.9f, 116},
        {CURVE(CalcHDR510), 18.7f, 165},

        {CURVE(CalcH50W310), 9.4f, 1.0032},  {CURVE(CalcH50W310), 9.9f, 1.1147},
        {CURVE(CalcH50W310), 10.2f, 1.1505}, {CURVE(CalcH50W310), 10.3f, 1.1943},
        {CURVE(CalcH50W310), 11.3f, 1.5048}, {CURVE(CalcH50W310), 12.7f, 2.4682},
        {CURVE(CalcH50W310), 14.4f, 7.4045}, {CURVE(CalcH50W310), 16.7f, 49.3635},
        {CURVE(CalcH50W310), 17.2f, 66.0828}, {CURVE(CalcH50W310), 17.3f, 87.57},
        {CURVE(CalcH50W310), 20.0f, 453.82}, {CURVE(CalcH50W310), 21.9f, 1671.97},
        {CURVE(CalcH50W310), 23.9f, 3176.75}, {CURVE(CalcH50W310), 24.1f, 3208.6},

        {CURVE(CalcH50W350), 9.0f, 1.1146},  {CURVE(CalcH50W350), 9.9f, 1.258},
        {CURVE(CalcH50W350), 10.3f, 1.3684}, {CURVE(CalcH50W350), 11.9f, 2.1651},
        {CURVE(CalcH50W350), 12.4f, 2.2532}, {CURVE(CalcH50W350), 12.5f, 2.5478},
        {CURVE(CalcH50W350), 16.0f, 36.4242}, {CURVE(CalcH50W350), 17.2f, 80},
        {CURVE(CalcH50W350), 17.7f, 91.56},  {CURVE(CalcH50W350), 20.3f, 501.5},
        {CURVE(CalcH50W350), 22.0f, 1409.24}, {CURVE(CalcH50W350), 24.0f, 2770.7},
        {CURVE(CalcH50W350), 24.6f, 3264.33},

        {CURVE(CalcH50W470), 9.1f, 1.0589},  {CURVE(CalcH50W470), 9.2f, 1.0748},
        {CURVE(CalcH50W470), 10.0f, 1.2102}, {CURVE(CalcH50W470), 11.4f, 1.6083},
        {CURVE(CalcH50W470), 14.5f, 6.6879}, {CURVE(CalcH50W470), 15.5f, 15.923},
        {CURVE(CalcH50W470), 16.0f, 25.4777}, {CURVE(CalcH50W470), 16.3f, 31.4871},
        {CURVE(CalcH50W470), 17.6f, 84.39},  {CURVE(CalcH50W470), 20.2f, 405.05},
        {CURVE(CalcH50W470), 22.9f, 1934.71}, {CURVE(CalcH50W470), 23.3f, 2223},
        {CURVE(CalcH50W470), 23.5f, 2372.61},

        {CURVE(CalcH50W540), 9.1f, 1.1863},  {CURVE(CalcH50W540), 9.6f, 1.2659},
        {CURVE(CalcH50W540), 10.0f, 1.3615}, {CURVE(CalcH50W540), 13.1f, 2.9495},
        {CURVE(CalcH50W540), 14.0f, 4.6178}, {CURVE(CalcH50W540), 15.4f, 14.3312},
        {CURVE(CalcH50W540), 17.5f, 68.4713}, {CURVE(CalcH50W540), 17.6f, 79.62},
        {CURVE(CalcH50W540), 19.5f, 275.48}, {CURVE(CalcH50W540), 21.9f, 987.26},
        {CURVE(CalcH50W540), 24.8f, 2985.67}, {CURVE(CalcH50W540), 25.0f, 3184.71},
        {CURVE(CalcH50W540), 25.1f, 3200.64},

        {CURVE(CalcHPureIron), 5.4f, 1.98},  {CURVE(CalcHPureIron), 5.5f, 2},
        {CURVE(CalcHPureIron), 7.0f, 2.61},  {CURVE(CalcHPureIron), 9.6f, 4.67},
        {CURVE(CalcHPureIron), 12.5f, 7.42}, {CURVE(CalcHPureIron), 14.7f, 9.64},
        {CURVE(CalcHPureIron), 14.8f, 9.8},  {CURVE(CalcHPureIron), 14.9f, 10.2},
        {CURVE(CalcHPureIron), 15.0f, 10.5}, {CURVE(CalcHPureIron), 16.5f, 31},
        {CURVE(CalcHPureIron), 18.0f, 92},   {CURVE(CalcHPureIron), 20.0f, 250},
        {CURVE(CalcHPureIron), 21.0f, 365},  {CURVE(CalcHPureIron), 21.8f, 485},

        {CURVE(CalcHSteel10), 10.0f, 5.7},   {CURVE(CalcHSteel10), 10.1f, 5.8},
        {CURVE(CalcHSteel10), 10.7f, 6.45},  {CURVE(CalcHSteel10), 11.0f, 6.82},
        {CURVE(CalcHSteel10), 13.3f, 10.8},  {CURVE(CalcHSteel10), 15.7f, 32.7},
        {CURVE(CalcHSteel10), 16.0f, 35.2},  {CURVE(CalcHSteel10), 16.2f, 37.2},
        {CURVE(CalcHSteel10), 17.0f, 47.6},  {CURVE(CalcHSteel10), 17.1f, 58},
        {CURVE(CalcHSteel10), 19.0f, 120},   {CURVE(CalcHSteel10), 22.0f, 320},
        {CURVE(CalcHSteel10), 23.5f, 482},

        {CURVE(CalcHThinSheet), 5.1f, 2.55}, {CURVE(CalcHThinSheet), 5.2f, 2.6},
        {CURVE(CalcHThinSheet), 6.0f, 2.95}, {CURVE(CalcHThinSheet), 9.2f, 4.95},
        {CURVE(CalcHThinSheet), 10.4f, 6.15}, {CURVE(CalcHThinSheet), 12.7f, 9.92},
        {CURVE(CalcHThinSheet), 13.8f, 13.93}, {CURVE(CalcHThinSheet), 15.0f, 22.7},
        {CURVE(CalcHThinSheet), 15.9f, 37.5}, {CURVE(CalcHThinSheet), 17.7f, 103},
        {CURVE(CalcHThinSheet), 19.0f, 188}, {CURVE(CalcHThinSheet), 20.0f, 290},
        {CURVE(CalcHThinSheet), 20.1f, 302},

        {CURVE(CalcHCastSteel), 5.1f, 4.04}, {CURVE(CalcHCastSteel), 5.2f, 4.17},
        {CURVE(CalcHCastSteel), 8.3f, 7.24}, {CURVE(CalcHCastSteel), 9.5f, 8.5},
        {CURVE(CalcHCastSteel), 10.0f, 9.24}, {CURVE(CalcHCastSteel), 10.1f, 9.38},
        {CURVE(CalcHCastSteel), 10.3f, 9.69}, {CURVE(CalcHCastSteel), 12.9f, 15.55},
        {CURVE(CalcHCastSteel), 16.9f, 55},  {CURVE(CalcHCastSteel), 17.0f, 59},
        {CURVE(CalcHCastSteel), 18.9f, 150}, {CURVE(CalcHCastSteel), 19.9f, 230},

        {CURVE(CalcIronLoss), 5.1f, 5.35},   {CURVE(CalcIronLoss), 5.2f, 5.55},
        {CURVE(CalcIronLoss), 7.9f, 11.3},   {CURVE(CalcIronLoss), 10.0f, 16.5},
        {CURVE(CalcIronLoss), 11.5f, 22.1},  {CURVE(CalcIronLoss), 11.6f, 22.1},
        {CURVE(CalcIronLoss), 14.0f, 34.2},  {CURVE(CalcIronLoss), 15.1f, 40.4},
        {CURVE(CalcIronLoss), 16.0f, 45.6},  {CURVE(CalcIronLoss), 18.0f, 56.8},
        {CURVE(CalcIronLoss), 19.7f, 69.4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.f(c.b), static_cast<float>(c.h)) << c.curve << " at B = " << c.b;
    }
}

// A flux density formed in single precision from gauss lands on the breakpoint
// and takes its table value, not the next segment's line (which is what a
// comparison against the double decimal would give: 7.358 for DR510 at 12.3,
// 18.83 for DR530 at 14.1).
TEST(SteelCurves, FluxDensityFromGaussHitsTheBreakpoint) {
    struct GaussCase {
        const char* curve;
        CurveFn f;
        float gauss;
        double h;
    };
    const GaussCase cases[] = {
        {CURVE(CalcHDR530), 14100.0f, 18.2},   // 14.1f is above the decimal 14.1
        {CURVE(CalcHDR510), 12300.0f, 7.16},   // 12300/1000 in float is 12.3f itself
        {CURVE(CalcHDR490), 12300.0f, 6.65},
        {CURVE(CalcH50W310), 17200.0f, 66.0828},
        {CURVE(CalcHSteel10), 16200.0f, 37.2},
        {CURVE(CalcHCastSteel), 10100.0f, 9.38},
        {CURVE(CalcIronLoss), 11600.0f, 22.1},
    };
    for (const GaussCase& c : cases) {
        const float b = c.gauss / 1000.0f;
        EXPECT_EQ(c.f(b), static_cast<float>(c.h)) << c.curve << " at " << c.gauss << " Gs";
    }
}

// Inside segments, below and above the tables: values worked by hand with the
// segment rule.
TEST(SteelCurves, HandWorkedValuesOnEverySegmentKind) {
    const Case cases[] = {
        // Between breakpoints the value is not an interpolation: 7.08 - 0.17 * 0.05.
        {CURVE(CalcHDR530), 11.15f, 7.0715},
        {CURVE(CalcHDR530), 14.55f, 22.55},    // jump above 14.5: 22.6 - 1.0 * 0.05
        {CURVE(CalcHDR530), 10.0f, 6.465},     // wide segment (9.9, 11.0], slope 0.15
        {CURVE(CalcHDR490), 10.0f, 3.514},     // (9.6, 10.1], slope 0.08
        {CURVE(CalcHDR510), 10.0f, 3.9},       // (9.9, 10.2], slope 0.09
        {CURVE(CalcHDR530), 11.05f, 6.902},    // listed slope 0.16, not 0.295
        {CURVE(CalcHDR530), 0.0f, 1.834},      // first line
        {CURVE(CalcHDR490), 5.0f, 1.95},
        {CURVE(CalcHDR530), 20.0f, 206.6},     // top lines
        {CURVE(CalcHDR530), 25.0f, 240},
        {CURVE(CalcHDR490), 22.0f, 184.4},
        {CURVE(CalcHDR490), 22.5f, 182.5},     // open line lies below the first one
        {CURVE(CalcHDR510), 14.45f, 15.5},     // flat segment

        {CURVE(CalcH50W310), 9.0f, 1.0},
        {CURVE(CalcH50W310), 10.0f, 1.15002},  // (9.9, 10.2], slope 0.0024
        {CURVE(CalcH50W310), 17.25f, 86.4956}, // 87.57 - 21.4872 * 0.05
        {CURVE(CalcH50W350), 9.05f, 1.1298},
        {CURVE(CalcH50W350), 12.45f, 2.53307}, // 2.5478 - 0.2946 * 0.05
        {CURVE(CalcH50W470), 9.0f, 1.05731},
        {CURVE(CalcH50W470), 24.0f, 2380},
        {CURVE(CalcH50W540), 9.0f, 1.1855},
        {CURVE(CalcH50W540), 26.0f, 3338},
        {CURVE(CalcH50W310), 25.0f, 3268},
        {CURVE(CalcH50W350), 30.0f, 3385},

        {CURVE(CalcHPureIron), 0.0f, 1.818},
        {CURVE(CalcHPureIron), 14.75f, 9.792},
        {CURVE(CalcHPureIron), 22.0f, 508},
        {CURVE(CalcHSteel10), 16.05f, 37.02},  // the 0.2-kGs segment, slope 1.2
        {CURVE(CalcHSteel10), 16.1f, 37.08},   // 16.1 is inside it, not a breakpoint
        {CURVE(CalcHSteel10), 16.15f, 37.14},
        {CURVE(CalcHSteel10), 17.05f, 57.48},  // 58 - 10.4 * 0.05
        {CURVE(CalcHSteel10), 24.0f, 506},
        {CURVE(CalcHThinSheet), 5.0f, 2.545},
        {CURVE(CalcHThinSheet), 14.15f, 15.9175},
        {CURVE(CalcHThinSheet), 14.25f, 16.425},
        {CURVE(CalcHThinSheet), 21.0f, 319},
        {CURVE(CalcHCastSteel), 5.0f, 4.036},
        {CURVE(CalcHCastSteel), 17.05f, 62.8},
        {CURVE(CalcHCastSteel), 20.0f, 240},

        {CURVE(CalcIronLoss), 10.05f, 16.785},
        {CURVE(CalcIronLoss), 11.55f, 22.1},   // flat segment (11.5, 11.6]
        {CURVE(CalcIronLoss), 0.0f, 4.33},
        {CURVE(CalcIronLoss), 5.0f, 5.33},
        {CURVE(CalcIronLoss), 20.0f, 70.48},
        {CURVE(CalcIronLoss), 25.0f, 74.98},
    };
    for (const Case& c : cases) ExpectNear(c, 2e-6);
}

// One float step above a breakpoint the next segment's line holds: the value
// jumps to H(i+1) - 0.1 * slope (hand-worked), or onto the top line.
TEST(SteelCurves, JustAboveABreakpointTheNextLineHolds) {
    const Case cases[] = {
        {CURVE(CalcHDR530), 14.5f, 22.5},       // 22.6 - 1.0 * 0.1
        {CURVE(CalcHDR530), 11.0f, 6.894},      // 6.91 - 0.16 * 0.1
        {CURVE(CalcHDR530), 18.7f, 196.2},      // 8 * 18.7 + 46.6
        {CURVE(CalcHDR530), 22.0f, 231},        // 3 * 22 + 165
        {CURVE(CalcHDR490), 10.6f, 4.25},       // 4.26 - 0.1 * 0.1
        {CURVE(CalcHDR490), 22.0f, 181},        // 3 * 22 + 115
        {CURVE(CalcHDR510), 10.6f, 4.548},      // 4.56 - 0.12 * 0.1
        {CURVE(CalcHDR510), 12.3f, 7.358},      // 7.38 - 0.22 * 0.1
        {CURVE(CalcH50W310), 17.2f, 85.42128},  // 87.57 - 21.4872 * 0.1
        {CURVE(CalcH50W350), 9.0f, 1.129},      // 1.1306 - 0.016 * 0.1
        {CURVE(CalcH50W470), 9.1f, 1.07321},    // 1.0748 - 0.0159 * 0.1
        {CURVE(CalcH50W540), 25.1f, 3330.8},    // 8 * 25.1 + 3130
        {CURVE(CalcHPureIron), 21.8f, 507.2},   // 4 * 21.8 + 420
        {CURVE(CalcHSteel10), 16.0f, 36.96},    // 1.2 * 16 + 17.76
        {CURVE(CalcHSteel10), 23.5f, 504},      // 4 * 23.5 + 410
        {CURVE(CalcHThinSheet), 20.1f, 315.4},  // 4 * 20.1 + 235
        {CURVE(CalcHCastSteel), 5.1f, 4.157},   // 4.17 - 0.13 * 0.1
        {CURVE(CalcIronLoss), 11.5f, 22.1},     // flat
        {CURVE(CalcIronLoss), 19.7f, 70.21},    // 0.9 * 19.7 + 52.48
    };
    for (Case c : cases) {
        c.b = std::nextafter(c.b, 100.0f);
        ExpectNear(c, 2e-6);
    }
}

// Values where the tables give nothing and a value had to be chosen: the
// 50W350 first line continues at 0.016 per kGs below 9.0, the No. 10 plate at
// 0.05 per kGs below 10.0, and cast steel reads 9.535 at 10.2 (hand-worked).
TEST(SteelCurves, ChosenValuesOutsideTheData) {
    const Case cases[] = {
        {CURVE(CalcH50W350), 8.0f, 1.0986},     // 1.1146 - 0.016 * 1.0
        {CURVE(CalcH50W350), 0.0f, 0.9706},     // 1.1146 - 0.016 * 9.0
        {CURVE(CalcHSteel10), 9.0f, 5.65},      // 5.7 - 0.05 * 1.0
        {CURVE(CalcHSteel10), 0.0f, 5.2},
        {CURVE(CalcHCastSteel), 10.2f, 9.535},
        {CURVE(CalcHCastSteel), 10.15f, 9.52725},  // 9.535 - 0.155 * 0.05
        {CURVE(CalcHCastSteel), 10.25f, 9.68225},  // 9.69 - 0.155 * 0.05
    };
    for (const Case& c : cases) ExpectNear(c, 2e-6);
}

// Values worked independently from the curve tables with the segment rule, a
// few on every curve (B in single precision, the line in double), compared to
// about 1e-5 relative as the results are single precision.  For example DR530
// at 12.35 lies in (12.3, 12.4]: 9.9 - (9.9 - 9.61) * 0.05 = 9.8855; at 11.15
// it lies in (11.1, 11.2]: 7.08 - 0.17 * 0.05 = 7.0715 (the listed slope 0.16
// belongs to the segment below); above the last breakpoint 18.7 the top lines
// give 8 * 18.75 + 46.6 = 196.6 and 3 * 23 + 165 = 234.
TEST(SteelCurves, IndependentlyWorkedValuesOnEveryCurve) {
    const Case cases[] = {
        {CURVE(CalcHDR530), 3.0f, 1.954},      {CURVE(CalcHDR530), 6.4f, 2.22},
        {CURVE(CalcHDR530), 11.15f, 7.0715},   {CURVE(CalcHDR530), 12.35f, 9.8855},
        {CURVE(CalcHDR530), 16.85f, 84.01},    {CURVE(CalcHDR530), 18.7f, 189},
        {CURVE(CalcHDR530), 18.75f, 196.6},    {CURVE(CalcHDR530), 23.0f, 234},

        {CURVE(CalcHDR490), 8.0f, 2.42},       {CURVE(CalcHDR490), 10.65f, 4.255},
        {CURVE(CalcHDR490), 12.35f, 6.84},     {CURVE(CalcHDR490), 16.85f, 57.3},
        {CURVE(CalcHDR490), 22.5f, 182.5},     {CURVE(CalcHDR490), 23.0f, 184},

        {CURVE(CalcHDR510), 7.5f, 2.142},      {CURVE(CalcHDR510), 10.4f, 4.22},
        {CURVE(CalcHDR510), 10.65f, 4.554},    {CURVE(CalcHDR510), 12.35f, 7.369},
        {CURVE(CalcHDR510), 14.45f, 15.5},     {CURVE(CalcHDR510), 18.75f, 171.65},
        {CURVE(CalcHDR510), 23.0f, 204},

        {CURVE(CalcH50W310), 5.0f, 0.968},     {CURVE(CalcH50W310), 9.6f, 1.10513},
        {CURVE(CalcH50W310), 17.25f, 86.4956}, {CURVE(CalcH50W310), 17.35f, 107.995},
        {CURVE(CalcH50W310), 21.05f, 950.53},  {CURVE(CalcH50W310), 24.15f, 3261.2},

        {CURVE(CalcH50W350), 9.0f, 1.1146},    {CURVE(CalcH50W350), 12.35f, 2.2528},
        {CURVE(CalcH50W350), 17.35f, 84.9},    {CURVE(CalcH50W350), 21.05f, 949.439},
        {CURVE(CalcH50W350), 24.7f, 3342.6},

        {CURVE(CalcH50W470), 5.0f, 0.99371},   {CURVE(CalcH50W470), 12.35f, 2.13141},
        {CURVE(CalcH50W470), 17.65f, 102.544}, {CURVE(CalcH50W470), 21.05f, 745.225},
        {CURVE(CalcH50W470), 23.55f, 2376.4},

        {CURVE(CalcH50W540), 5.0f, 1.1535},    {CURVE(CalcH50W540), 12.35f, 2.30492},
        {CURVE(CalcH50W540), 17.65f, 98.525},  {CURVE(CalcH50W540), 21.05f, 595.538},
        {CURVE(CalcH50W540), 25.15f, 3331.2},

        {CURVE(CalcHPureIron), 4.0f, 1.938},   {CURVE(CalcHPureIron), 5.45f, 1.999},
        {CURVE(CalcHPureIron), 12.35f, 7.315}, {CURVE(CalcHPureIron), 17.35f, 61.75},
        {CURVE(CalcHPureIron), 21.85f, 507.4},

        {CURVE(CalcHSteel10), 10.0f, 5.7},     {CURVE(CalcHSteel10), 12.35f, 8.6925},
        {CURVE(CalcHSteel10), 16.05f, 37.02},  {CURVE(CalcHSteel10), 16.25f, 38.34},
        {CURVE(CalcHSteel10), 23.55f, 504.2},

        {CURVE(CalcHThinSheet), 4.0f, 2.495},  {CURVE(CalcHThinSheet), 5.15f, 2.5975},
        {CURVE(CalcHThinSheet), 12.35f, 9.19}, {CURVE(CalcHThinSheet), 17.35f, 88.275},
        {CURVE(CalcHThinSheet), 20.15f, 315.6},

        {CURVE(CalcHCastSteel), 4.0f, 3.996},  {CURVE(CalcHCastSteel), 5.15f, 4.1635},
        {CURVE(CalcHCastSteel), 12.35f, 13.985}, {CURVE(CalcHCastSteel), 17.35f, 74.8},
        {CURVE(CalcHCastSteel), 19.95f, 239.85},

        {CURVE(CalcIronLoss), 2.0f, 4.73},     {CURVE(CalcIronLoss), 5.15f, 5.54},
        {CURVE(CalcIronLoss), 12.35f, 25.97},  {CURVE(CalcIronLoss), 15.05f, 40.35},
        {CURVE(CalcIronLoss), 17.35f, 52.87},  {CURVE(CalcIronLoss), 19.75f, 70.255},
    };
    for (const Case& c : cases) ExpectNear(c, 1e-5);
}

}  // namespace
}  // namespace veltrano
