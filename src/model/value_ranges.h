// The ranges of the values that the design takes as they are typed, and the message that
// refuses a value outside its range.
//
// A value the calculation would replace, clamp or read as another number is refused where it is
// typed, so that every figure the calculation sheet prints is the one the calculation used. Each
// range below is the one the calculation takes the value over unchanged, or the one a small
// single-phase induction motor can have; the checks of the wizard's intake and of the winding
// window's runs, their messages and the calculations that used to replace such values all read
// it from here. Ranges that follow from another value of the same motor (an end ring within the
// lamination, a slot opening within its pitch) are formed where that value is known.
#pragma once
#include <limits>
#include <string>
#include <string_view>

namespace veltrano {

// No end on that side.
inline constexpr double kNoEnd = std::numeric_limits<double>::infinity();

// The numbers from `low` to `high`, each end in the range or not; an end at infinity is none.
// `unit` follows the numbers in a message.
struct ValueRange {
  double low = -kNoEnd;
  double high = kNoEnd;
  bool lowIn = true;
  bool highIn = true;
  const char* unit = "";

  // False for a number outside the range, and for NaN.
  constexpr bool Holds(double v) const {
    return (lowIn ? v >= low : v > low) && (highIn ? v <= high : v < high);
  }
  // The same for a value held in single precision, its ends compared in single precision too (so
  // that a typed 0.15 passes an end of 0.15).
  constexpr bool HoldsSingle(float v) const {
    const float lo = static_cast<float>(low), hi = static_cast<float>(high);
    return (lowIn ? v >= lo : v > lo) && (highIn ? v <= hi : v < hi);
  }
};

// --- the wizard (the design input) ---

// Supply voltage, V. A small single-phase motor is fed from a low-voltage network, between a
// line and the neutral or between two lines: 690 V, the line voltage of the highest standard
// low-voltage system (400/690 V), is the most any such motor sees.
inline constexpr ValueRange kSupplyVoltage{1, 690, true, true, "V"};
// Supply frequency, Hz: from the 25 Hz of the oldest public networks to the 400 Hz of aircraft
// and ground power. Far below, the windings' reactances vanish against their resistance and the
// equivalent circuit no longer describes the motor (its power factor comes out above 1).
inline constexpr ValueRange kSupplyFrequency{25, 400, true, true, "Hz"};
// Specified efficiency, %: the intake holds it as a fraction and compares its ends in single
// precision, so that 15 and 90 themselves pass.
inline constexpr ValueRange kSpecifiedEfficiency{15, 90, true, true, "%"};
// Specified power factor: above 0 and below 1.
inline constexpr ValueRange kSpecifiedPowerFactor{0, 1, false, false, ""};
// Air gap, cm: above 0 and at most 0.15, compared in single precision.
inline constexpr ValueRange kAirGap{0, 0.15, false, true, "cm"};
// Number of poles: an even number that the calculation's 16-bit count holds.
inline constexpr ValueRange kPoleCount{2, 32766, true, true, ""};
// Rated output power, W, as the intake derives it from the market rating. The calculation takes
// it in whole watts (a rating below half a watt becomes no output at all, and the check of the
// mechanical loss against it is skipped); the largest single-phase induction motors give some
// 7.5 kW, so 10 kW bounds every motor this program designs.
inline constexpr ValueRange kRatedOutput{1, 10000, true, true, "W"};
// Outer diameter, stack lengths, the sizes of the slots and the end ring, and the skew, cm. No small single-phase
// motor is a metre across or long (the largest measure some 30 cm); beyond it the masses and
// the magnetic circuit reach numbers no motor has, and at some 1e19 cm they overflow. A size
// that is not there (0 or less) is no motor's either.
inline constexpr ValueRange kLaminationSize{0, 100, false, true, "cm"};
// Sizes across the flats D1x and D1y, cm: 0 or less stands for a round lamination (the outer
// diameter is taken); a size across flats is bounded as the outer diameter is.
inline constexpr ValueRange kFlatSize{-kNoEnd, 100, true, true, "cm"};
// Lamination stacking factor: the magnetic circuit takes 0.92 to 0.97 as typed (a lamination
// stack is 92 to 97 % steel) and would compute any other value as its default.
inline constexpr ValueRange kStackingFactor{0.92, 0.97, true, true, ""};
// Winding conductor resistivity at working temperature, 1e-6 ohm cm: the calculation takes 2 to
// 3 (copper from about 20 to 150 degrees C) and would compute any other value as its nearer end.
inline constexpr ValueRange kWindingResistivity{2, 3, true, true, "E-6欧*cm"};
// Rotor aluminium resistivity, 1e-6 ohm cm: the cage term is twice it, taken within 2 to 18, so
// 1 to 9 is used as typed (a copper cage at 1.75 to high-resistance alloys near 9); any other
// value would be computed as its nearer end.
inline constexpr ValueRange kAluminiumResistivity{1, 9, true, true, "E-6欧*cm"};
// Capacitor loss tangent: the capacitor model takes (0, 0.3] as typed and would put a default
// by the capacitance in place of any other value.
inline constexpr ValueRange kLossTangent{0, 0.3, false, true, ""};

// The voltage-drop coefficient of the hidden box: the EMF ratio that the magnetic circuit takes
// when its own lies outside this band; the intake gives the box its default when it lies
// outside it too (the designer cannot see the box to correct it).
inline constexpr ValueRange kEmfRatio{0.6, 0.999, true, true, ""};

// --- the defaults a box takes for 0 or nothing ---

// A default: the value and the text written into the box.
struct BoxDefault {
  double value;
  const char* text;
};
// Voltage-drop coefficient (the hidden box of the EMF ratio).
inline constexpr BoxDefault kDefaultEmfRatio{0.85, "0.85"};
// Stacking factor: the magnetic circuit's own for a lamination stack of average quality.
inline constexpr BoxDefault kDefaultStackingFactor{0.95, "0.95"};
// Winding resistivity at 20 degrees C, 1e-6 ohm cm (copper; the intake applies the factor of the
// hot classes F and H).
inline constexpr BoxDefault kDefaultWindingResistivity{2.17, "2.17"};
// Rotor aluminium resistivity at 20 degrees C, 1e-6 ohm cm (cast aluminium).
inline constexpr BoxDefault kDefaultAluminiumResistivity{4.34, "4.34"};
// Capacitor loss tangent.
inline constexpr BoxDefault kDefaultLossTangent{0.05, "0.05"};

// --- the winding window ---

// The run and start capacitors, uF: above 0.
inline constexpr ValueRange kCapacitance{0, kNoEnd, false, true, "uf"};
// The mechanical loss, W: not negative, and below the rated output (an end formed where the
// output is known): a negative loss would be power the motor gains, one as large as the output
// leaves nothing for the shaft. 0 (or nothing) stands for the estimate from the outer diameter.
inline constexpr ValueRange kMechanicalLoss{0, kNoEnd, true, false, "W"};
// The rated value of the rated point (output or input power, input current or speed): above 0.
inline constexpr ValueRange kRatedPointValue{0, kNoEnd, false, true, ""};
// The coils per pole of a winding: at least one, at most the ten coil boxes (and no more than
// the positions of a pole, an end formed where the layout is known).
inline constexpr ValueRange kCoilsPerPole{1, 10, true, true, ""};
// The material prices, yuan per kg: not negative.
inline constexpr ValueRange kMaterialPrice{0, kNoEnd, true, true, "元/kg"};
// The requirements (at least this efficiency, power factor, speed, torque multiple): any number;
// 0 accepts every winding.
inline constexpr ValueRange kEfficiencyRequirement{-kNoEnd, kNoEnd, true, true, "%"};
inline constexpr ValueRange kSpeedRequirement{-kNoEnd, kNoEnd, true, true, "r/min"};
inline constexpr ValueRange kAnyNumber{};
// The maxima of the constraints: thermal load, starting current (A), current density (A/mm²),
// capacitor voltage (V); none negative.
inline constexpr ValueRange kThermalLoadLimit{0, kNoEnd, true, true, ""};
inline constexpr ValueRange kStartingCurrentLimit{0, kNoEnd, true, true, "A"};
inline constexpr ValueRange kCurrentDensityLimit{0, kNoEnd, true, true, "A/mm²"};
inline constexpr ValueRange kCapacitorVoltageLimit{0, kNoEnd, true, true, "V"};
// The permitted slot fill, %: above 50 % (the quick design's rule) and at most the whole slot.
inline constexpr ValueRange kPermittedSlotFillRange{50, 100, false, true, "%"};
// The thickest round winding wire, mm: the standard series of enamelled round copper wire ends at
// 5 mm; a thicker conductor is a bar or a strip, which these windings are not made of. The wire
// grids of the automatic designs end there too.
inline constexpr double kThickestRoundWire = 5.0;
// A winding's bare wire diameter, mm: above 0, at most the thickest round wire.
inline constexpr ValueRange kWireDiameter{0, kThickestRoundWire, false, true, "mm"};

// --- the prompts ---

// The stator-tooth flux density asked for by the main design on the winding pages, Gs.
inline constexpr ValueRange kToothFluxDensity{8000, 25000, true, true, "Gs"};
// The resistor in series with the start winding of a resistance-start motor, ohm: 0 (none) or
// more.
inline constexpr ValueRange kExternalResistance{0, kNoEnd, true, true, "欧"};
// The start capacitor of a two-value motor asked for at its start, uF: any number.
inline constexpr ValueRange kStartCapacitorAnswer{-kNoEnd, kNoEnd, true, true, "uf"};

// --- the hints and tool tips of the boxes ---

// A range as the short hint beside a box shows it: "0.92<=X<=0.97", "0<X<=0.3".
std::string RangeHint(const ValueRange& r);
// A range as a tool tip says it: "0.92~0.97之间" when it takes both its ends, else in words
// ("大于0且不大于0.3"); without its unit.
std::string RangeTip(const ValueRange& r);
// The tool tip of a box whose 0 (or nothing) stands for a default: "2~3之间，如果为零则默认2.17".
std::string ZeroDefaultTip(const ValueRange& r, const BoxDefault& d);
// The tool tip of the stacking factor: "0.92~0.97之间，质量越差，数值越小。".
std::string StackingFactorTip();
// The tool tip of the power factor: "一个大于0且小于1的无名数".
std::string PowerFactorTip();
// The tool tip of the hidden voltage-drop coefficient: "一个在0.6到0.999之间的无名数，不在其间则使用
// 默认值0.85".
std::string EmfRatioTip();

// --- the messages ---

// The range in words: "在1到690V之间", "大于0且不大于0.3", "不小于0cm", "不大于100cm".
std::string RangeText(const ValueRange& r);

// The value typed into a box as a message shows it: its text without the blanks around it, cut
// after 24 characters (a number of 400 digits stays readable); "空" for an empty box.
std::string TypedText(std::string_view text);

// "<name>应为一个数，现在为<typed>，请重新输入" (`whole`: "应为一个整数"): refuses a text that is
// no number (letters, inner blanks, hex, NaN, inf, two numbers), or in a box of a count or a
// whole number one that is no whole number.
std::string NotANumberMessage(std::string_view name, std::string_view typed, bool whole = false);

// "<name>应<range><why>，现在为<typed>，请重新输入": names the box, the accepted range (with what
// an end of it stands for, as "（定子直径D1）") and the value typed (`typed` as the box holds it).
std::string OutOfRangeMessage(std::string_view name, const ValueRange& r, std::string_view typed,
                              std::string_view why = {});

}  // namespace veltrano
