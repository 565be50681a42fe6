#pragma once
// Magnetization curves of the core steels and the reference iron-loss curve.
//
// Every function takes the flux density B in kGs (1 kGs = 1000 Gs = 0.1 T) and
// returns single precision.  Each curve is a table of breakpoints, mostly
// 0.1 kGs apart, with a straight line below the first breakpoint and one or two
// straight lines above the last; inside a segment the value follows the line
// through the segment's upper breakpoint with the segment's own slope (see
// materials/curve_table.h), so every breakpoint returns its table value exactly.
// Pure functions: no state, no I/O, defined for every B.
//
// The grade corrections (for example -0.31*B for DR530-50, the factors 1.01 to
// 1.05 of 50W600 to 50W1300) and the scaling of the loss figure to a grade are
// applied by the caller, not here.

namespace veltrano {

// Cold-rolled DR530-50: magnetizing force H, A/cm, at B, kGs.
float CalcHDR530(float b) noexcept;

// Cold-rolled DR490-50: magnetizing force H, A/cm, at B, kGs.
float CalcHDR490(float b) noexcept;

// DR510-50, also used for DR400-50, DR420-50 and DR450-50: H, A/cm, at B, kGs.
float CalcHDR510(float b) noexcept;

// Non-oriented 50W310: magnetizing force H, A/cm, at B, kGs.
float CalcH50W310(float b) noexcept;

// Non-oriented 50W350: magnetizing force H, A/cm, at B, kGs.
float CalcH50W350(float b) noexcept;

// Non-oriented 50W470: magnetizing force H, A/cm, at B, kGs.
float CalcH50W470(float b) noexcept;

// Non-oriented 50W540, also the base of 50W600 to 50W1300: H, A/cm, at B, kGs.
float CalcH50W540(float b) noexcept;

// Electrical pure iron DT1: magnetizing force H, A/cm, at B, kGs.
float CalcHPureIron(float b) noexcept;

// No. 10 steel plate: magnetizing force H, A/cm, at B, kGs.
float CalcHSteel10(float b) noexcept;

// Thin steel sheet 1 to 1.75 mm: magnetizing force H, A/cm, at B, kGs.
float CalcHThinSheet(float b) noexcept;

// Cast steel or thick plate: magnetizing force H, A/cm, at B, kGs.
float CalcHCastSteel(float b) noexcept;

// Specific iron loss of the reference steel (loss figure 2.1) at B, kGs.  The
// figure is scaled to a grade by KLoss/2.1 and turned into watts by the
// magnetic circuit (x 0.0016 x iron volume x (f/50)^1.3).
float CalcIronLoss(float b) noexcept;

}  // namespace veltrano
