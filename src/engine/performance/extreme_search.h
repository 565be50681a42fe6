// The largest value of one figure of a model over its slip, found to the last digit a sheet
// prints: a golden-section search in slip between two slips known to hold it, each step one
// evaluation of the model in its own precision (a single-precision slip, the outputs as the
// model stores them). The maximum runs refine their recorded extremes with it between the
// swept slips around each best one; the optimisation brackets the largest torque and output
// near the estimated critical slip and refines them as far as its limit tests need.
//
// The search holds nothing of its own and allocates nothing; the figure searched is a callable
// on the design state (larger is better; a smallest value is searched as the largest of its
// negative). It assumes one peak between its two slips, as every running curve of the two
// models has between neighbouring samples; on any other curve it still returns a point at least
// as good as the one it started from.
#pragma once
#include <algorithm>
#include <limits>

#include "engine/performance/operating_point.h"

namespace veltrano {

// The running range over which a model's extremes are sought: the slip from `first` in steps
// of `step` (added in single precision) up to `end` inclusive; a peak near its end is sought up
// to `end` itself.
struct SlipRange {
  Single first;
  Single step;
  Single end;
};
inline constexpr SlipRange kMainRunningRange{0.0001f, 0.02f, 0.999f};
inline constexpr SlipRange kTwoWindingRunningRange{0.0001f, 0.05f, 0.99f};
inline const SlipRange& RunningRange(const OperatingPoint& m) {
  return m.TwoWindings() ? kTwoWindingRunningRange : kMainRunningRange;
}

// An evaluated point of a model: its slip, the value of the figure searched and the point's
// figures (for the input power where an extreme is met).
struct SlipPoint {
  Single slip = 0.0f;
  double value = 0.0;
  PointFigures at{};
};

// Three evaluated points around a peak: lower.slip <= best.slip <= upper.slip, and `best` at
// least as good as the other two (which may be `best` itself at an end of the running range).
struct Bracket {
  SlipPoint lower;
  SlipPoint best;
  SlipPoint upper;
};

// The search ends when its bracket is narrower than this (per unit slip). Near a peak a figure
// departs from its largest value with the square of the distance, so the value found is
// within far less than a printed digit of the peak; the slip itself, and so the input power
// at the extreme, is only as certain as the flat top allows.
inline constexpr double kExtremeSlipTolerance = 1e-5;

// A search that runs to its tolerance.
struct ToTheEnd {
  bool operator()(const SlipPoint&) const { return false; }
};

// The model at `slip` and the value of the figure there. False on a stop (the model's outputs
// are then those of the point before).
template <class Value>
bool EvaluatePoint(DesignContext& ctx, const OperatingPoint& m, Single slip, const Value& value,
                   SlipPoint& p) {
  if (m.EvaluateAt(ctx, slip) != CalcOutcome::Done) return false;
  p = {slip, value(ctx.state), m.Read(ctx.state)};
  return true;
}

// The best point of `value` over the slips between `lo` and `hi` (lo <= best.slip <= hi),
// starting from `best`, which it replaces only by a point strictly better; it ends early once
// `enough` accepts the best point. False when an evaluation met a stop: the search ends there,
// `best` is the best point evaluated before. The model holds whatever point it last evaluated.
template <class Value, class Enough = ToTheEnd>
bool RefineExtreme(DesignContext& ctx, const OperatingPoint& m, Single lo, Single hi,
                   const Value& value, SlipPoint& best, const Enough& enough = {}) {
  constexpr double kShrink = 0.6180339887498949;  // (sqrt 5 - 1)/2
  SlipPoint p;
  const auto evaluate = [&](double slip, double& v) {
    if (!EvaluatePoint(ctx, m, static_cast<Single>(slip), value, p)) return false;
    v = p.value;
    if (v > best.value) best = p;
    return true;
  };
  double a = lo;
  double b = hi;
  if (!(b - a > kExtremeSlipTolerance) || enough(best)) return true;
  double c = b - kShrink * (b - a);
  double d = a + kShrink * (b - a);
  double vc = 0.0;
  double vd = 0.0;
  if (!evaluate(c, vc) || !evaluate(d, vd)) return false;
  while (b - a > kExtremeSlipTolerance && !enough(best)) {
    if (vc > vd) {  // the peak lies left of d
      b = d;
      d = c;
      vd = vc;
      c = b - kShrink * (b - a);
      if (!evaluate(c, vc)) return false;
    } else {  // right of c
      a = c;
      c = d;
      vc = vd;
      d = a + kShrink * (b - a);
      if (!evaluate(d, vd)) return false;
    }
  }
  return true;
}

// The peak of `value` bracketed near `start`, a point of the model already evaluated, within
// the model's running range: a step of the range on either side of it, then steps towards the
// better side while the value rises. False on a stop (`b.best` is then the best point
// evaluated before it).
template <class Value>
bool BracketExtreme(DesignContext& ctx, const OperatingPoint& m, const SlipPoint& start,
                    const Value& value, Bracket& b) {
  const SlipRange& range = RunningRange(m);
  const auto at = [&](double slip, SlipPoint& p) {
    const double within = slip < range.first ? range.first : (slip > range.end ? range.end : slip);
    return EvaluatePoint(ctx, m, static_cast<Single>(within), value, p);
  };
  b.best = start;
  b.lower = start;
  b.upper = start;
  if (b.best.slip > range.first && !at(double(b.best.slip) - range.step, b.lower)) return false;
  if (b.best.slip < range.end && !at(double(b.best.slip) + range.step, b.upper)) return false;
  // climb towards the better side; a step that leaves the range stops at its end
  const bool down = b.lower.value > b.best.value;
  const bool up = !down && b.upper.value > b.best.value;
  if (!down && !up) return true;
  SlipPoint& ahead = down ? b.lower : b.upper;
  SlipPoint& behind = down ? b.upper : b.lower;
  const double step = down ? -double(range.step) : double(range.step);
  const Single end = down ? range.first : range.end;
  for (;;) {
    behind = b.best;
    b.best = ahead;
    if (b.best.slip == end) return true;  // the peak is at the end of the range
    if (!at(double(b.best.slip) + step, ahead)) return false;
    if (!(ahead.value > b.best.value)) return true;
  }
}

// The highest a curve that bends down between the bracket's points can reach between them:
// each chord through the best point and a neighbour, extended across the best point to the
// other neighbour. A smooth peak rises above the best point by an eighth of that margin at
// most (a parabola through three equally spaced points). Without a neighbour on each side (the
// best point at an end of the running range) there is no bound: infinity.
inline double PeakBound(const Bracket& b) {
  const double left = double(b.best.slip) - b.lower.slip;
  const double right = double(b.upper.slip) - b.best.slip;
  if (!(left > 0.0 && right > 0.0)) return std::numeric_limits<double>::infinity();
  const double rise = b.best.value - b.lower.value;  // over `left`
  const double fall = b.best.value - b.upper.value;  // over `right`
  return b.best.value + std::max(rise * right / left, fall * left / right);
}

}  // namespace veltrano
