// Numbers in and out of text.
//
// Every box of the program holds text; a calculation reads the box's number at the moment it
// needs it, by one rule for every window, prompt, stored record and design file (ReadBox): the
// blanks around the text are trimmed, and the rest must be wholly one number. Results leave as
// text in three forms: the print form of the calculation sheet and the result panels
// (" .025 "), the plain form written into boxes and messages ("0.025") and the signed form of
// stored codes (" 1").
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/types.h"

namespace veltrano {

// What the text of a number box holds.
enum class BoxText {
  Empty,       // nothing but blanks: the box keeps the meaning of an empty box (a default, an
               // estimate, or its message)
  Number,      // one number that a double holds (a whole-number box: a whole one within 16 bits)
  NotANumber,  // anything else: letters, inner blanks, hex, NaN, inf, two numbers, a fraction in a
               // whole-number box
  TooLarge,    // a number a double cannot hold (a whole-number box: one beyond 16 bits)
};

struct BoxReading {
  BoxText kind = BoxText::Empty;
  Double value = 0.0;  // the number when kind is Number; 0 otherwise
  bool IsNumber() const { return kind == BoxText::Number; }
};

// The decimal separators a designer types: ",", the full-width "，" and "．", and "。" (an input
// method's full stop). Each is read, and typed, as the decimal point ".".
bool IsDecimalSeparator(char32_t ch);
// The digit of a character: "0"-"9" and the full-width "０"-"９"; -1 for any other.
int DigitOf(char32_t ch);

// A box's text by the one reading of every box. The blanks, tabs and line ends around it are
// trimmed; nothing left is Empty. Otherwise the text must be wholly one finite number, written
// plainly or with an exponent: an optional sign, digits with at most one decimal point (any of
// the separators above, or "."), then optionally E or e, an optional sign and digits; full-width
// digits read as digits. `whole`: the box holds a count or a whole number, and takes a whole
// number only ("24", "2.4e1"; not "24.5").
BoxReading ReadBox(std::string_view text, bool whole = false);
// The number of a box (ReadBox): 0 for an empty text and for one that is no number.
// `tooLarge` (when given) is set when the text is a number a double cannot hold.
Double ReadBoxNumber(std::string_view text, bool* tooLarge = nullptr);
// The text of a number box as the calculation reads it, for a sheet line that prints a box as it
// stands: trimmed, the separators written "." and the full-width digits as digits ("2,5" gives
// "2.5"). A text that is no number is returned as it is.
std::string NumberText(std::string_view text);

// The text without the blanks, tabs and line ends around it.
std::string_view TrimBlanks(std::string_view text);

// A text that is one number as a whole (ReadBox); std::nullopt for an empty text, one that is no
// number and one a double cannot hold.
std::optional<Double> ReadWholeNumber(std::string_view text);

// A whole-number box (ReadBox with `whole`) as a 16-bit integer: 0 for an empty text;
// std::nullopt for a text that is no whole number and for one outside -32768 ... 32767, so that
// the box's own check can refuse it.
std::optional<Integer> ReadInteger(std::string_view text);
// The same, reading a text it refuses as 0 (for readers that have no check of their own).
Integer ReadIntegerOr0(std::string_view text);

// The number at the start of a printed text, such as a sheet line's figure followed by its unit
// ("250W"): blanks, tabs and line feeds are skipped wherever they stand, then an optional sign,
// digits with at most one decimal point "." and an optional exponent are read up to the first
// character that does not fit; no leading number gives 0. `overflow` (when given) is set when the
// number cannot be held in a double (the value is then 0). Never for a box: boxes are read by
// ReadBox.
Double ReadNumber(std::string_view text, bool* overflow = nullptr);
// True when a printed text starts with a number in the sense of ReadNumber.
bool StartsWithNumber(std::string_view text);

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
