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
#pragma once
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

}  // namespace veltrano
