// The two key filters of the numeric boxes.
//
// A numeric box's key handler hands every typed character, before it reaches the text, to the
// box's filter. Digits pass, the full-width "０"-"９" as the digits they are; Backspace passes. A
// decimal box also takes one decimal point: "." or any separator a designer types for it (",",
// "，", "．", "。"), which reaches the box as "."; a second one is dropped. Every other
// character is dropped. Enter never reaches the box: when the box already reads a positive number
// it moves the focus on (a Tab is sent), otherwise it does nothing. Text that an input method
// composes or that is pasted is filtered as typed characters are (FilterInsertedText); text the
// program writes is not.
#pragma once
#include <string>
#include <string_view>

namespace veltrano {

inline constexpr char32_t kKeyBackspace = 8;
inline constexpr char32_t kKeyTab = 9;
inline constexpr char32_t kKeyEnter = 13;

struct KeyDecision {
  bool accept = false;   // the character reaches the box
  bool sendTab = false;  // the focus moves on to the next control
  // The character that reaches the box in place of the one typed: the digit of a full-width
  // digit, "." for a decimal separator; 0 when it is the one typed.
  char32_t typed = 0;
};

// `text` is the box's whole text before the character is added.
KeyDecision FilterIntegerKey(std::string_view text, char32_t ch);
KeyDecision FilterDecimalKey(std::string_view text, char32_t ch);

using KeyFilterFunction = KeyDecision (*)(std::string_view text, char32_t ch);

// An edit of a box (a paste, an input method's text) changed `before` into `after`: the
// characters it put in are filtered one by one as typed ones (a refused one left out, a
// separator or a full-width digit as the character that reaches the box; Enter moves nothing);
// what it removed and the rest of the text stay. `cursor` (when given) receives the byte offset
// just after the characters put in.
std::string FilterInsertedText(KeyFilterFunction filter, std::string_view before,
                               std::string_view after, std::size_t* cursor = nullptr);

}  // namespace veltrano
