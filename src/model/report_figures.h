// The figures of the calculation sheet and the result panels, and the lines that print them.
//
// Performance figures are cut towards minus infinity, never rounded: Int(x 1000)/1000 for three
// decimals, a torque held in kgf cm printed in N m as Int(T 98)/1000, an efficiency held as a
// fraction printed in per cent as Int(x 1000)/10. A figure that cannot be formed (an overflow,
// a value beyond single precision) throws ArithmeticFailure; the Line that prints it is then
// left out, and the block goes on with its next line.
#pragma once
#include <functional>
#include <initializer_list>
#include <utility>

#include "model/checked.h"
#include "model/numbers.h"
#include "model/print.h"

namespace veltrano {

// Int(x scale) / divisor, held in single precision.
inline Single Cut(double x, double scale, double divisor) {
  Single v = 0.0f;
  Store(v, Int(Checked(x * scale)) / divisor);
  return v;
}

// Cut to three decimals, in the precision the figure is held in.
inline Single Cut3(Single x) { return Cut(x, 1000.0, 1000.0); }
inline Double Cut3(Double x) { return Checked(Int(Checked(x * 1000.0)) / 1000.0); }

// A torque in kgf cm as N m, cut to 0.001 N m.
inline Single TorqueNm(Single kgfcm) { return Cut(kgfcm, 98.0, 1000.0); }

// A fraction as per cent, cut to 0.1 %.
inline Single Percent(Single fraction) { return Cut(fraction, 1000.0, 10.0); }

// An angle in rad as degrees, cut to 0.1 degree.
inline Single Degrees(Single rad) {
  Single v = 0.0f;
  Store(v, Int(Checked(double(rad) * 1800.0 / Pi)) / 10.0);
  return v;
}

// Where a block's lines go: a result panel, a block file, or both.
using PrintSink = std::function<void(std::initializer_list<PrintItem>)>;

// One line of a block: a line whose figures cannot be formed is left out.
template <class F>
void Line(F&& body) {
  Steps(std::forward<F>(body));
}

}  // namespace veltrano
