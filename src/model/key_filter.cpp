#include "model/key_filter.h"

#include <algorithm>

#include "model/numbers.h"

namespace veltrano {
namespace {

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// Enter in a box that already reads a positive number moves the focus on.
bool EnterMovesOn(std::string_view text, char32_t ch) {
  return ch == kKeyEnter && ReadBoxNumber(text) > 0;
}

}  // namespace

KeyDecision FilterIntegerKey(std::string_view text, char32_t ch) {
  KeyDecision d;
  d.sendTab = EnterMovesOn(text, ch);
  d.accept = IsDigit(ch) || ch == kKeyBackspace;
  return d;
}

KeyDecision FilterDecimalKey(std::string_view text, char32_t ch) {
  KeyDecision d;
  d.sendTab = EnterMovesOn(text, ch);
  if (ch == U'.' && std::count(text.begin(), text.end(), '.') >= 1) return d;  // a second point
  d.accept = IsDigit(ch) || ch == kKeyBackspace || ch == U'.';
  return d;
}

}  // namespace veltrano
