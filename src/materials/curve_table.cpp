#include "materials/curve_table.h"

#include <cmath>
#include <cstddef>

namespace veltrano {

namespace {

// The line through (bk, h) with the given slope, evaluated in double at b.
float LineThrough(double h, double slope, float b, float bk) noexcept {
    return static_cast<float>(h + slope * (static_cast<double>(b) - static_cast<double>(bk)));
}

bool IsBreakpoint(double v) noexcept { return !std::isnan(v); }

}  // namespace

float EvaluateCurve(const CurveTable& curve, float b) noexcept {
    const CurveKnot& first = curve.low.front();
    const float b0 = CurveBreakpoint(first.tenths);
    if (b <= b0) {
        return LineThrough(first.value, first.slope, b, b0);
    }

    const int last = CurveLastTenths(curve);
    if (!(b <= CurveBreakpoint(last))) {
        // Above the table (or not a number): the first top line whose range
        // holds b, else the last one, which is open above.
        for (std::size_t i = 0; i + 1 < curve.top.size(); ++i) {
            if (b <= curve.top[i].upper) {
                return static_cast<float>(curve.top[i].a * static_cast<double>(b) + curve.top[i].b);
            }
        }
        const CurveTopLine& open = curve.top.back();
        return static_cast<float>(open.a * static_cast<double>(b) + open.b);
    }

    // Wide low-flux segments, each with its own slope.
    for (std::size_t i = 1; i < curve.low.size(); ++i) {
        const float bk = CurveBreakpoint(curve.low[i].tenths);
        if (b <= bk) {
            return LineThrough(curve.low[i].value, curve.low[i].slope, b, bk);
        }
    }

    // The 0.1-kGs grid: find the smallest tenth t whose breakpoint is >= b
    // (b is finite and lies above low.back() here), guessing from 10*b and
    // settling by float comparisons with the breakpoints themselves.
    const int base = curve.low.back().tenths;
    int t = static_cast<int>(std::ceil(static_cast<double>(b) * 10.0));
    if (t < base + 1) t = base + 1;
    if (t > last) t = last;
    while (t > base + 1 && CurveBreakpoint(t - 1) >= b) --t;
    while (CurveBreakpoint(t) < b) ++t;
    auto at = [&](int tenths) { return curve.grid[static_cast<std::size_t>(tenths - base - 1)]; };
    while (!IsBreakpoint(at(t))) ++t;  // the grid ends on a breakpoint

    const double h = at(t);
    for (const CurveSlope& s : curve.slopes) {
        if (s.tenths == t) {
            return LineThrough(h, s.slope, b, CurveBreakpoint(t));
        }
    }
    double previous = curve.low.back().value;
    for (int k = t - 1; k > base; --k) {
        if (IsBreakpoint(at(k))) {
            previous = at(k);
            break;
        }
    }
    return LineThrough(h, h - previous, b, CurveBreakpoint(t));
}

}  // namespace veltrano
