// Shape of every curve over the whole working range, sampled finely: what the
// segment rule guarantees everywhere, independent of the table values.
//   * finite and non-negative from 0 kGs to well above the table;
//   * a straight line inside every 0.1-kGs cell (every breakpoint and every
//     top-line bound is a whole tenth, so a jump or kink can only sit on a
//     tenth), and rising or flat there (no table falls);
//   * continuous from below at every tenth: a segment includes its upper
//     breakpoint, so the value at a tenth is the end of the line that comes
//     up to it, whatever happens just above.

#include "materials/curves.h"
#include "materials/curve_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrano {
namespace {

using CurveFn = float (*)(float) noexcept;

struct NamedCurve {
    const char* name;
    CurveFn f;
};

const NamedCurve kAllCurves[] = {
    {"DR530", CalcHDR530},       {"DR490", CalcHDR490},       {"DR510", CalcHDR510},
    {"50W310", CalcH50W310},     {"50W350", CalcH50W350},     {"50W470", CalcH50W470},
    {"50W540", CalcH50W540},     {"PureIron", CalcHPureIron}, {"Steel10", CalcHSteel10},
    {"ThinSheet", CalcHThinSheet}, {"CastSteel", CalcHCastSteel}, {"IronLoss", CalcIronLoss},
};

constexpr int kTopTenths = 300;  // 30 kGs: above every table and top-line bound
constexpr int kStepsPerTenth = 100;  // samples 0.001 kGs apart

// Steepest line of any table is below 200 A/cm per kGs; a sample's flux
// density is off its decimal by at most half a float step, so a straight line
// sampled in float wanders by slope * that, plus the rounding of H itself.
double LineNoise(double h, float b) {
    const double bStep = std::nextafter(b, 100.0f) - b;
    return 200.0 * 2.0 * bStep + 4.0 * std::abs(h) * 1.2e-7 + 1e-9;
}

TEST(CurveShape, FiniteNonNegativeAndStraightInsideEachTenth) {
    for (const NamedCurve& curve : kAllCurves) {
        SCOPED_TRACE(curve.name);
        int failures = 0;
        for (int cell = 0; cell < kTopTenths && failures < 5; ++cell) {
            // Samples strictly inside the cell (CurveBreakpoint(cell), CurveBreakpoint(cell + 1)].
            std::vector<float> b;
            for (int k = 1; k <= kStepsPerTenth; ++k) {
                b.push_back(static_cast<float>((cell * kStepsPerTenth + k) / (10.0 * kStepsPerTenth)));
            }
            ASSERT_GT(b.front(), CurveBreakpoint(cell));
            ASSERT_EQ(b.back(), CurveBreakpoint(cell + 1));
            std::vector<double> h;
            for (float x : b) h.push_back(curve.f(x));
            for (std::size_t i = 0; i < h.size(); ++i) {
                if (!std::isfinite(h[i]) || h[i] < 0.0) {
                    ADD_FAILURE() << "H = " << h[i] << " at B = " << b[i];
                    ++failures;
                }
            }
            for (std::size_t i = 1; i + 1 < h.size(); ++i) {
                const double bend = h[i - 1] - 2.0 * h[i] + h[i + 1];
                const double noise = LineNoise(h[i + 1], b[i + 1]);
                if (std::abs(bend) > 2.0 * noise || h[i + 1] < h[i] - noise) {
                    ADD_FAILURE() << "not a rising line at B = " << b[i] << ": " << h[i - 1] << ", "
                                  << h[i] << ", " << h[i + 1];
                    ++failures;
                }
            }
        }
    }
}

TEST(CurveShape, ContinuousFromBelowAtEveryTenth) {
    for (const NamedCurve& curve : kAllCurves) {
        SCOPED_TRACE(curve.name);
        for (int tenths = 1; tenths <= kTopTenths; ++tenths) {
            const float at = CurveBreakpoint(tenths);
            const float below = std::nextafter(at, 0.0f);
            const double hAt = curve.f(at);
            EXPECT_NEAR(curve.f(below), hAt, LineNoise(hAt, at)) << "B = " << at;
        }
    }
}

}  // namespace
}  // namespace veltrano
