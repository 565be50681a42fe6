// Numbers in and out of text.
//
// Every box of the program holds text; a calculation reads the leading number of the text at the
// moment it needs it. Results leave as text in three forms: the print form of the calculation
// sheet and the result panels (" .025 "), the plain form written into boxes and messages
// ("0.025") and the signed form of stored codes (" 1").
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/types.h"

namespace veltrano {

// The number at the start of a text. Blanks, tabs and line feeds are ignored wherever they
// stand; then an optional sign, digits with at most one decimal point and an optional exponent
// (E or e, optional sign, digits) are read up to the first character that does not fit.
// No leading number gives 0. `overflow` (when given) is set when the number cannot be held in a
// double; the value is then 0.
Double ReadNumber(std::string_view text, bool* overflow = nullptr);

// True when the text starts with a number (blanks, tabs and line feeds ignored), even one a double
// cannot hold: a number was typed. False for an empty text and one without a leading number.
bool StartsWithNumber(std::string_view text);

// The text without the blanks, tabs and line ends around it.
std::string_view TrimBlanks(std::string_view text);

// A text that is one number as a whole: blanks, tabs and line feeds around it, then the number
// in the grammar above and nothing else ("12", " 12.5 ", "-1e3"). std::nullopt for anything else
// ("12abc", "abc", "1 2", an empty text) and for a number a double cannot hold.
std::optional<Double> ReadWholeNumber(std::string_view text);

// An integer field: the leading number rounded half to even into 16 bits. std::nullopt when
// the value cannot be held (outside -32768 ... 32767, or an overflowing number), so that the
// field's own check can refuse it.
std::optional<Integer> ReadInteger(std::string_view text);
// The same, reading an unholdable value as 0 (for readers that have no check of their own).
Integer ReadIntegerOr0(std::string_view text);

// Int(x): the largest whole number not greater than x.
inline Double Int(Double x);
// CInt(x): nearest whole number, halves to the even neighbour (as a double; callers convert).
Double CInt(Double x);
// CInt into a 16-bit Integer; std::nullopt when it cannot be held.
std::optional<Integer> CIntToInteger(Double x);

// Print form: leading blank (or "-"), digits, trailing blank.
std::string PrintForm(Integer v);
std::string PrintForm(Single v);
std::string PrintForm(Double v);
// Plain text form: no blanks around, leading zero kept ("0.7", "-1.5", "90").
std::string PlainText(Integer v);
std::string PlainText(Single v);
std::string PlainText(Double v);
// Signed text form: print form without the trailing blank (" 1", " .5", "-1.5").
std::string SignedText(Integer v);
std::string SignedText(Single v);
std::string SignedText(Double v);

}  // namespace veltrano

#include <cmath>
inline veltrano::Double veltrano::Int(Double x) { return std::floor(x); }
