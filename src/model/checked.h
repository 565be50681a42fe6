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
#pragma once
#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "model/types.h"

namespace veltrano {

struct ArithmeticFailure : std::exception {
  const char* what() const noexcept override { return "arithmetic failure"; }
};

inline double Checked(double v) {
  if (!std::isfinite(v)) throw ArithmeticFailure{};
  return v;
}
inline double Div(double a, double b) {
  if (b == 0.0) throw ArithmeticFailure{};
  return Checked(a / b);
}
inline double Sqrt(double x) {
  if (x < 0.0) throw ArithmeticFailure{};
  return std::sqrt(x);
}
inline double Log(double x) {
  if (x <= 0.0) throw ArithmeticFailure{};
  return std::log(x);
}
inline double Exp(double x) { return Checked(std::exp(x)); }
inline double Pow(double x, double y) { return Checked(std::pow(x, y)); }
inline double Asin(double x) {
  if (x < -1.0 || x > 1.0) throw ArithmeticFailure{};
  return std::asin(x);
}
inline double Acos(double x) {
  if (x < -1.0 || x > 1.0) throw ArithmeticFailure{};
  return std::acos(x);
}

// Rounds a double into a target type, refusing what the type cannot hold.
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
    if (!Fits(tmp, v)) return false;
    target = tmp;
    return true;
  } catch (const ArithmeticFailure&) {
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
  } catch (const ArithmeticFailure&) {
    return false;
  }
}

// Inside a Steps block: stores a value or ends the block.
template <class T>
void Store(T& target, double v) {
  T tmp{};
  if (!Fits(tmp, v)) throw ArithmeticFailure{};
  target = tmp;
}

}  // namespace veltrano
