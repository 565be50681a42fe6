#pragma once
// Storage form and evaluator shared by every B-H curve and by the iron-loss
// curve of the core steels.
//
// A curve is a chain of straight lines over the flux density B (kGs):
//   * the first line, open below, up to and including the first breakpoint;
//   * one line per segment (B(i-1), B(i)], drawn through the segment's upper
//     breakpoint (B(i), H(i)) with the segment's own slope.  The slope is
//     H(i) - H(i-1) per kGs unless the curve lists another one; as most
//     segments are only 0.1 kGs wide, the value jumps just above a breakpoint
//     and then climbs slowly to the next table value.  This is deliberately
//     not a linear interpolation between the breakpoints;
//   * one or more top lines H = a*B + b above the last breakpoint, the last of
//     them open above.
// Breakpoints are whole tenths of a kGs and are compared with B in single
// precision; each line is evaluated in double and the result rounded to float.

#include <cstddef>
#include <limits>
#include <span>

namespace veltrano {

// A breakpoint given with its own slope: the first line and the wide
// low-flux segments of a curve.
struct CurveKnot {
    int tenths;     // breakpoint in tenths of a kGs (59 = 5.9 kGs)
    double value;   // H at the breakpoint, A/cm (or loss figure)
    double slope;   // slope of the segment that ends here, per kGs
};

// A segment of the 0.1-kGs grid whose slope is not H(i) - H(i-1).
struct CurveSlope {
    int tenths;     // upper breakpoint of the segment, tenths of a kGs
    double slope;   // per kGs
};

// One line above the last breakpoint, H = a*B + b, valid up to `upper`
// (inclusive); the last line of a curve is open above (`upper` = +inf).
struct CurveTopLine {
    float upper;
    double a;
    double b;
};

// Marks a tenth of the grid that is not a breakpoint: the segment that holds
// it runs from the previous breakpoint to the next one.
inline constexpr double kNotABreakpoint = std::numeric_limits<double>::quiet_NaN();

inline constexpr float kOpenAbove = std::numeric_limits<float>::infinity();

struct CurveTable {
    // First line (low[0]), then the wide low-flux segments in rising order.
    std::span<const CurveKnot> low;
    // H at every tenth from low.back().tenths + 1 on, up to the last breakpoint.
    std::span<const double> grid;
    // Grid segments with a slope of their own.
    std::span<const CurveSlope> slopes;
    // Lines above the last breakpoint, in rising order of their ranges.
    std::span<const CurveTopLine> top;
};

// Breakpoint at a whole number of tenths of a kGs: the float nearest to the
// decimal value (14.1 kGs -> 14.1f).
constexpr float CurveBreakpoint(int tenths) {
    return static_cast<float>(tenths / 10.0);
}

// Upper breakpoint of the grid (the last breakpoint of the table).
constexpr int CurveLastTenths(const CurveTable& curve) {
    return curve.low.back().tenths + static_cast<int>(curve.grid.size());
}

// True when the table is well formed: a first line, rising low breakpoints, a
// grid that ends on a breakpoint, listed slopes that sit on grid breakpoints,
// and top lines that rise from the last breakpoint and end open above.
constexpr bool CurveTableIsValid(const CurveTable& curve) {
    auto isGap = [](double v) { return v != v; };
    if (curve.low.empty() || curve.grid.empty() || curve.top.empty()) return false;
    for (std::size_t i = 1; i < curve.low.size(); ++i) {
        if (curve.low[i].tenths <= curve.low[i - 1].tenths) return false;
    }
    for (const CurveKnot& k : curve.low) {
        if (isGap(k.value) || isGap(k.slope)) return false;
    }
    if (isGap(curve.grid.back())) return false;
    const int base = curve.low.back().tenths;
    const int last = CurveLastTenths(curve);
    for (const CurveSlope& s : curve.slopes) {
        if (s.tenths <= base || s.tenths > last) return false;
        if (isGap(curve.grid[static_cast<std::size_t>(s.tenths - base - 1)])) return false;
    }
    float below = CurveBreakpoint(last);
    for (const CurveTopLine& t : curve.top) {
        if (!(t.upper > below)) return false;
        below = t.upper;
    }
    return curve.top.back().upper == kOpenAbove;
}

// H of `curve` at flux density b (kGs), by the line of the segment that holds b.
float EvaluateCurve(const CurveTable& curve, float b) noexcept;

}  // namespace veltrano
