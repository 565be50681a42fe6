#include "model/key_filter.h"

#include <algorithm>
#include <vector>

#include "model/gb18030.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// Enter in a box that already reads a positive number moves the focus on.
bool EnterMovesOn(std::string_view text, char32_t ch) {
  return ch == kKeyEnter && ReadBoxNumber(text) > 0;
}

// A digit, full-width or not, reaches the box as its ASCII digit.
bool Digit(char32_t ch, KeyDecision& d) {
  const int digit = DigitOf(ch);
  if (digit < 0) return false;
  d.accept = true;
  if (ch != static_cast<char32_t>(U'0' + digit)) d.typed = static_cast<char32_t>(U'0' + digit);
  return true;
}

std::u32string Characters(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) out.push_back(NextUtf8Character(text, i));
  return out;
}

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) AppendUtf8(out, ch);
  return out;
}

}  // namespace

KeyDecision FilterIntegerKey(std::string_view text, char32_t ch) {
  KeyDecision d;
  d.sendTab = EnterMovesOn(text, ch);
  if (Digit(ch, d)) return d;
  d.accept = ch == kKeyBackspace;
  return d;
}

KeyDecision FilterDecimalKey(std::string_view text, char32_t ch) {
  KeyDecision d;
  d.sendTab = EnterMovesOn(text, ch);
  if (Digit(ch, d)) return d;
  if (IsDecimalSeparator(ch)) {
    // one point per box (a separator a stored text holds counts as its point)
    const std::u32string chars = Characters(text);
    if (std::any_of(chars.begin(), chars.end(), IsDecimalSeparator)) return d;
    d.accept = true;
    if (ch != U'.') d.typed = U'.';
    return d;
  }
  d.accept = ch == kKeyBackspace;
  return d;
}

std::string FilterInsertedText(KeyFilterFunction filter, std::string_view before,
                               std::string_view after, std::size_t* cursor) {
  const std::u32string old = Characters(before);
  const std::u32string now = Characters(after);
  // what the edit kept at either end; the characters between, in the new text, are the ones it
  // put in
  std::size_t head = 0;
  while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < old.size() - head && tail < now.size() - head &&
         old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const std::u32string_view kept(now);
  const std::u32string_view front = kept.substr(0, head);
  const std::u32string_view back = kept.substr(now.size() - tail);
  std::u32string put;
  for (char32_t ch : kept.substr(head, now.size() - head - tail)) {
    if (ch == kKeyEnter || ch == kKeyBackspace) continue;  // no key: nothing to move or erase
    const std::string around = Utf8(front) + Utf8(put) + Utf8(back);
    const KeyDecision d = filter(around, ch);
    if (d.accept) put.push_back(d.typed ? d.typed : ch);
  }
  std::string out = Utf8(front) + Utf8(put);
  if (cursor) *cursor = out.size();
  return out + Utf8(back);
}

}  // namespace veltrano
