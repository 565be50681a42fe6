// Hearing of skipped steps: a developer's window on the checked arithmetic (model/checked.h).
//
// A step whose arithmetic fails, or whose value its target cannot hold, is skipped and the
// target keeps its value; that is the designed behaviour, and it is silent. A StepTrace
// installed for a while (StepTraceScope) hears of every skipped step on its thread, with the
// variable's address and the failure (operation and operands), so that a tool such as
// `design-run --trace-steps` can say which figure kept its value and why. It never changes a
// result. Nothing in the program installs one.
#pragma once
#include "model/checked.h"

namespace veltrano {

class StepTrace {
 public:
  virtual ~StepTrace() = default;
  // `target` is the variable that kept its value (null when a block of steps ended at an
  // operation before its store).
  virtual void Skipped(const void* target, const ArithmeticFailure& failure) = 0;
};

// Installs `trace` on this thread while the scope lives; the trace installed before comes back
// when it ends.
class StepTraceScope {
 public:
  explicit StepTraceScope(StepTrace& trace);
  ~StepTraceScope();
  StepTraceScope(const StepTraceScope&) = delete;
  StepTraceScope& operator=(const StepTraceScope&) = delete;

 private:
  StepTrace* before_;
};

}  // namespace veltrano
