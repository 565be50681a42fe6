// The two key filters of the numeric boxes.
//
// A numeric box's key handler hands every typed character, before it reaches the text, to the
// box's filter. Digits and Backspace pass; a decimal box also passes one "."; every other
// character is dropped. Enter never reaches the box: when the box already reads a positive
// number it moves the focus on (a Tab is sent), otherwise it does nothing. Text that reaches a
// box by other means (pasted, written by the program, reloaded) is not filtered.
#pragma once
#include <string_view>

namespace veltrano {

inline constexpr char32_t kKeyBackspace = 8;
inline constexpr char32_t kKeyTab = 9;
inline constexpr char32_t kKeyEnter = 13;

struct KeyDecision {
  bool accept = false;   // the character reaches the box
  bool sendTab = false;  // the focus moves on to the next control
};

// `text` is the box's whole text before the character is added.
KeyDecision FilterIntegerKey(std::string_view text, char32_t ch);
KeyDecision FilterDecimalKey(std::string_view text, char32_t ch);

}  // namespace veltrano
