// Grid counters of the automatic searches.
//
// A search grid whose counter is not a whole number runs a single-precision counter, as a
// designer's hand calculation in single precision would: start, limit and step are evaluated
// once when the loop starts and rounded to single precision, the counter is advanced by adding
// the step and rounding to single precision again, and the body runs while the counter does not
// exceed the limit. So the nominal last value is not always reached: 0.15, 0.17, ... up to a
// limit of 0.50 ends at 0.49, and 0.15 ... 2.1 in steps of 0.025 ends at 2.099999.
//
//   for (Single a : SingleCounter(0.15, 2.1, 0.025)) { ... }
//
// A grid of wires in steps of whole hundredths is a HundredthsGrid: the same wires as its
// single-precision counter, one by one, each formed from its whole number of hundredths.
#pragma once
#include <cmath>

#include "model/types.h"

namespace veltrano {

class SingleCounter {
 public:
  SingleCounter(double start, double limit, double step)
      : start_(static_cast<Single>(start)),
        limit_(static_cast<Single>(limit)),
        step_(static_cast<Single>(step)) {}

  struct End {};
  class Iterator {
   public:
    Iterator(Single value, Single limit, Single step) : value_(value), limit_(limit), step_(step) {}
    Single operator*() const { return value_; }
    // A step that no longer moves the counter (zero, negative, not a number, or too small for
    // the counter's size) ends the loop instead of repeating it for ever.
    Iterator& operator++() {
      const Single next = value_ + step_;
      done_ = !(next > value_);
      value_ = next;
      return *this;
    }
    bool operator!=(End) const { return !done_ && value_ <= limit_; }

   private:
    Single value_;
    Single limit_;
    Single step_;
    bool done_ = false;
  };

  Iterator begin() const { return {start_, limit_, step_}; }
  End end() const { return {}; }

  Single start() const { return start_; }
  Single limit() const { return limit_; }
  Single step() const { return step_; }

 private:
  Single start_;
  Single limit_;
  Single step_;
};

// Wire diameters in whole hundredths of a millimetre (start and step are whole hundredths). The
// grid tries the wires its single-precision counter would (SingleCounter of the same start, limit
// and step: as many wires, ending where that counter ends), but forms the k-th wire from its own
// number of hundredths, the Single nearest to it, instead of by adding steps: the sums drift in
// the last digit (0.15 + 31 x 0.02 gave 0.7699996), and a wire a search tries, prints and writes
// into a box must be one a maker sells (0.77 mm).
class HundredthsGrid {
 public:
  HundredthsGrid(double start, double limit, double step)
      : counter_(start, limit, step),
        first_(static_cast<long>(std::lround(start * 100.0))),
        step_(static_cast<long>(std::lround(step * 100.0))) {}

  class Iterator {
   public:
    Iterator(SingleCounter::Iterator counter, long first, long step)
        : counter_(counter), hundredths_(first), step_(step) {}
    Single operator*() const { return static_cast<Single>(hundredths_) / 100.0f; }
    Iterator& operator++() {
      ++counter_;
      hundredths_ += step_;
      return *this;
    }
    bool operator!=(SingleCounter::End end) const { return counter_ != end; }

   private:
    SingleCounter::Iterator counter_;
    long hundredths_;
    long step_;
  };

  Iterator begin() const { return {counter_.begin(), first_, step_}; }
  SingleCounter::End end() const { return {}; }

 private:
  SingleCounter counter_;
  long first_;  // hundredths of a millimetre
  long step_;
};

}  // namespace veltrano
