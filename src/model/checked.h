// Checked arithmetic for "a step whose arithmetic fails is skipped".
//
// One rule: a value is computed in double precision and stored into its target only when the
// arithmetic succeeded and the result fits the target's type (`Fits`: finite, within a Single,
// an Integer rounded half to even within 16 bits); otherwise the target keeps its value. No
// infinity or NaN ever reaches the design state. Two forms of the same operations serve it:
//
// - The exception form, for readable steps and for blocks that end at their first failure:
//   Div, Sqrt, Log, Pow, Exp, Asin, Acos throw ArithmeticFailure where the arithmetic cannot be
//   carried out; Step() runs one step, Steps() a block whose Store() calls end it at a failure.
// - The fast form (namespace `fast`), for the hot paths (the circuit model, the searches): no
//   exception, no lambda. fast::Div and fast::Sqrt give NaN where the arithmetic cannot be
//   carried out, every later operation carries the NaN along, and Fits refuses it at the store.
//   Without an exception to end a formula early, an infinity can only stand for an earlier
//   overflow: fast::Div refuses an infinite divisor too, where Div would give 0.
//
// A skipped step is silent by design, which hides why a figure did not change. The failure
// therefore carries its operation and operands, and a developer may install a StepTrace
// (model/step_trace.h) that hears of every skipped step: `design-run --trace-steps` lists them.
// With no trace installed a skipped step costs one test of a thread-local pointer, on the
// failure path only; a step that succeeds costs nothing more. The fast form tells no trace:
// even a call on its failure path changed the code of the hot evaluations.
#pragma once
#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "model/types.h"

namespace veltrano {

// An operation that cannot be carried out, with its operands: "Div" (a / b), "Sqrt", "Log",
// "Exp", "Pow" (x^y), "Asin", "Acos", "Checked" (a value that is not finite), "Store" (a value
// that its target cannot hold: not finite, beyond a Single, an Integer beyond 16 bits), or
// "Print" (a figure that cannot be written at the precision the sheet prints).
// `target` is set by Store only: the variable that kept its value.
struct ArithmeticFailure : std::exception {
  const char* operation = "";
  double operands[2] = {0.0, 0.0};
  int count = 0;  // operands used
  const void* target = nullptr;

  ArithmeticFailure() = default;
  ArithmeticFailure(const char* op, double a) : operation(op), operands{a, 0.0}, count(1) {}
  ArithmeticFailure(const char* op, double a, double b) : operation(op), operands{a, b}, count(2) {}
  const char* what() const noexcept override { return "arithmetic failure"; }
  // "Div(1, 0)": the operation with its operands.
  std::string Describe() const;
};

// Throws the failure of `operation` (out of line, so that every inlined operation keeps only a
// call on its failure path).
[[noreturn, gnu::cold]] void FailArithmetic(const char* operation, double a);
[[noreturn, gnu::cold]] void FailArithmetic(const char* operation, double a, double b);

inline double Checked(double v) {
  if (!std::isfinite(v)) FailArithmetic("Checked", v);
  return v;
}
inline double Div(double a, double b) {
  const double r = a / b;
  if (b == 0.0 || !std::isfinite(r)) FailArithmetic("Div", a, b);
  return r;
}
inline double Sqrt(double x) {
  if (x < 0.0) FailArithmetic("Sqrt", x);
  return std::sqrt(x);
}
inline double Log(double x) {
  if (x <= 0.0) FailArithmetic("Log", x);
  return std::log(x);
}
inline double Exp(double x) {
  const double r = std::exp(x);
  if (!std::isfinite(r)) FailArithmetic("Exp", x);
  return r;
}
inline double Pow(double x, double y) {
  const double r = std::pow(x, y);
  if (!std::isfinite(r)) FailArithmetic("Pow", x, y);
  return r;
}
inline double Asin(double x) {
  if (x < -1.0 || x > 1.0) FailArithmetic("Asin", x);
  return std::asin(x);
}
inline double Acos(double x) {
  if (x < -1.0 || x > 1.0) FailArithmetic("Acos", x);
  return std::acos(x);
}

// Tells the installed StepTrace, if any, of a skipped step (out of line: the failure path
// only). `target` is the variable that kept its value, null when it is not known.
[[gnu::cold]] void NoteSkippedStep(const void* target, const ArithmeticFailure& failure);
// The same for a value that its target cannot hold ("Store").
[[gnu::cold]] void NoteRefusedStore(const void* target, double value);

// Rounds a double into a target type, refusing what the type cannot hold. The fast form's
// store: a refusal is not told to a StepTrace, so that the hot paths keep their code as it is.
inline bool Fits(float& target, double v) {
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
  target = static_cast<float>(v);
  return true;
}
inline bool Fits(double& target, double v) {
  if (!std::isfinite(v)) return false;
  target = v;
  return true;
}
inline bool Fits(Integer& target, double v) {  // assignment to an Integer rounds half to even
  if (!std::isfinite(v)) return false;
  double r = std::nearbyint(v);
  if (r < -32768.0 || r > 32767.0) return false;
  target = static_cast<Integer>(r);
  return true;
}

namespace fast {

// The value of a computation that could not be carried out.
inline constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

// a / b, or kFailed: a zero divisor, a divisor that has failed or overflowed, or a quotient
// that overflows.
inline double Div(double a, double b) {
  if (b == 0.0 || !std::isfinite(b)) return kFailed;
  const double r = a / b;
  return std::isfinite(r) ? r : kFailed;
}

// Square root, or kFailed for a negative (or failed) argument.
inline double Sqrt(double x) { return x >= 0.0 ? std::sqrt(x) : kFailed; }

}  // namespace fast

// Runs one step: target = compute(), or nothing when the arithmetic fails. True on success.
template <class T, class F>
bool Step(T& target, F&& compute) {
  try {
    double v = static_cast<double>(compute());
    T tmp{};
    if (!Fits(tmp, v)) [[unlikely]] {
      NoteRefusedStore(&target, v);
      return false;
    }
    target = tmp;
    return true;
  } catch (const ArithmeticFailure& failure) {
    NoteSkippedStep(&target, failure);
    return false;
  }
}

// Runs a block of steps that ends at the first failure (the procedures that stop instead of
// skipping). True when the block ran to its end.
template <class F>
bool Steps(F&& block) {
  try {
    block();
    return true;
  } catch (const ArithmeticFailure& failure) {
    NoteSkippedStep(failure.target, failure);
    return false;
  }
}

// Inside a Steps block: stores a value or ends the block.
template <class T>
void Store(T& target, double v) {
  T tmp{};
  if (!Fits(tmp, v)) {
    ArithmeticFailure failure{"Store", v};
    failure.target = &target;
    throw failure;
  }
  target = tmp;
}

}  // namespace veltrano
