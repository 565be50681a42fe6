// The fuzz harness's own reading of what a run printed and of what a box held, kept apart from
// the program's reading of its boxes, so that a figure the program misreads cannot pass as the
// figure it printed.
//
// A printed figure is read strictly: blanks around it, then an optional sign, ASCII digits with
// at most one decimal point and an optional exponent (E or e, optional sign, digits), and
// nothing else. "2,5", "infW", "NaN", "0x1", "6 90" and an empty text are no figure.
//
// A box's text is read the way a designer means it: the blanks around it trimmed, then wholly
// one finite number, where a decimal comma (",", "，"), a full stop ("。") or a full-width point
// ("．") stands for the decimal point and the full-width digits "０"-"９" for digits. Letters,
// inner blanks, hex, NaN, inf and two numbers are no number.
#pragma once
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano::test::figures {

inline bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string_view Trim(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

inline bool AsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool AsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A printed figure and the place of its last digit, so that a figure cut or rounded to its
// digits can be told from one that stands for another value.
struct Figure {
  double value = 0.0;
  double lastDigit = 1.0;  // the value of one unit in the last printed digit ("7.32": 0.01)
};

// The whole text (without blanks around it) in the grammar of a figure: its value (infinite
// for one a double cannot hold) and its last digit; nothing when the text is no figure.
inline std::optional<Figure> FigureSyntax(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  int decimals = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (AsciiDigit(text[i])) {
      ++digits;
      if (point) ++decimals;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  double exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t first = j;
    while (j < text.size() && AsciiDigit(text[j])) ++j;
    if (j == first) return std::nullopt;
    exponent = std::strtod(std::string(text.substr(i + 1, j - i - 1)).c_str(), nullptr);
    i = j;
  }
  if (i != text.size()) return std::nullopt;
  const double v = std::strtod(std::string(text).c_str(), nullptr);
  return Figure{v, std::pow(10.0, exponent - decimals)};
}

// The whole text as one printed figure (see above); nothing for anything else, and for a
// figure a double cannot hold.
inline std::optional<Figure> ReadFigure(std::string_view text) {
  std::optional<Figure> f = FigureSyntax(Trim(text));
  if (!f || !std::isfinite(f->value)) return std::nullopt;
  return f;
}

// What a box's text holds, read as a designer means it (see above).
struct Typed {
  enum Kind { Empty, Number, NotANumber, TooLarge } kind = Empty;
  double value = 0.0;  // the number when kind is Number
};

// The ASCII character that a character of a typed number stands for ('.' for the decimal
// separators, the digit for a full-width digit), or 0 for any other; `size` is its length in
// bytes of UTF-8.
inline char TypedChar(std::string_view text, std::size_t at, std::size_t& size) {
  size = 1;
  const unsigned char c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) return c == ',' ? '.' : static_cast<char>(c);
  const auto is = [&](std::string_view seq) {
    if (text.substr(at, seq.size()) != seq) return false;
    size = seq.size();
    return true;
  };
  if (is("，") || is("。") || is("．")) return '.';
  static constexpr std::string_view kWideDigits[] = {"０", "１", "２", "３", "４",
                                                      "５", "６", "７", "８", "９"};
  for (int d = 0; d < 10; ++d)
    if (is(kWideDigits[d])) return static_cast<char>('0' + d);
  size = 1;
  return 0;
}

inline Typed ReadTyped(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return {};
  std::string ascii;
  for (std::size_t at = 0, size = 0; at < text.size(); at += size) {
    const char c = TypedChar(text, at, size);
    if (!c) return {Typed::NotANumber};
    ascii.push_back(c);
  }
  const std::optional<Figure> f = FigureSyntax(ascii);
  if (!f) return {Typed::NotANumber};
  if (!std::isfinite(f->value)) return {Typed::TooLarge};
  return {Typed::Number, f->value};
}

// True when the line holds "nan" or "inf" inside a run of ASCII letters, whatever the case
// ("NaNW", "-inf%", "Infinity"): a figure that is not finite was printed. The program's own
// texts hold no such letters; a text the designer typed that is printed as it stands (the motor
// model) is to be taken out of the line first.
inline bool HoldsNanOrInf(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (!AsciiLetter(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    while (i < line.size() && AsciiLetter(line[i]))
      word.push_back(static_cast<char>(line[i++] | 0x20));
    if (word.find("nan") != std::string::npos || word.find("inf") != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace veltrano::test::figures
