/*
 * Throws checked-arithmetic failures and passes skipped steps to a per-thread StepTrace. The Note
 * functions do nothing unless a StepTraceScope on this thread has installed one.
 */
#include "model/checked.h"

#include <cstdio>

#include "model/step_trace.h"

namespace veltrano {
namespace {

// The trace of this thread, null unless a developer's tool installed one.
thread_local StepTrace* activeTrace = nullptr;

}  // namespace

std::string ArithmeticFailure::Describe() const {
  std::string text = operation;
  text += '(';
  for (int i = 0; i < count; ++i) {
    char number[32];
    // %.9g keeps nine significant digits, and only the `count` operands in use are printed, so
    // Sqrt(-4) shows a single operand.
    std::snprintf(number, sizeof number, "%.9g", operands[i]);
    if (i > 0) text += ", ";
    text += number;
  }
  text += ')';
  return text;
}

void FailArithmetic(const char* operation, double a) { throw ArithmeticFailure{operation, a}; }
void FailArithmetic(const char* operation, double a, double b) {
  throw ArithmeticFailure{operation, a, b};
}

void NoteSkippedStep(const void* target, const ArithmeticFailure& failure) {
  if (activeTrace) activeTrace->Skipped(target, failure);
}

void NoteRefusedStore(const void* target, double value) {
  if (activeTrace) activeTrace->Skipped(target, ArithmeticFailure{"Store", value});
}

// Keeps the trace it replaces, so nested scopes restore the outer one when they end in the reverse
// order of opening.
StepTraceScope::StepTraceScope(StepTrace& trace) : before_(activeTrace) { activeTrace = &trace; }
StepTraceScope::~StepTraceScope() { activeTrace = before_; }

}  // namespace veltrano
