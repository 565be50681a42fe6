#include "model/numbers.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/gb18030.h"

namespace veltrano {

namespace {

// The number at the start of `s` in the grammar of the boxes: an optional sign, digits with at
// most one decimal point, an optional exponent (E or e, optional sign, digits; an exponent
// without digits is not part of the number). Returns the characters of the number (empty when
// there are no digits) and leaves `used` at the first character after it.
std::string ScanNumber(std::string_view s, std::size_t& used) {
  std::size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  bool point = false;
  while (i < s.size()) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      num.push_back(c);
    } else if (c == '.' && !point) {
      point = true;
      num.push_back(c);
    } else {
      break;
    }
    ++i;
  }
  used = i;
  if (!digits) return {};
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    std::string ex = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
    bool exDigits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      ex.push_back(s[j++]);
      exDigits = true;
    }
    if (exDigits) {
      num += ex;
      used = j;
    }
  }
  return num;
}

// The value of a scanned number; std::nullopt when a double cannot hold it. An underflow reads
// as the tiny (or zero) value strtod gives.
std::optional<Double> ValueOf(const std::string& num) {
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(num.c_str(), &end);
  if (!std::isfinite(v) || (errno == ERANGE && std::fabs(v) > 1.0)) return std::nullopt;
  return v;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text without its blanks, tabs and line feeds, wherever they stand.
std::string Unblanked(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (!IsBlank(c)) s.push_back(c);
  }
  return s;
}

}  // namespace

Double ReadNumber(std::string_view text, bool* overflow) {
  if (overflow) *overflow = false;
  std::size_t used = 0;
  const std::string num = ScanNumber(Unblanked(text), used);
  if (num.empty()) return 0.0;
  const std::optional<Double> v = ValueOf(num);
  if (!v) {
    if (overflow) *overflow = true;
    return 0.0;
  }
  return *v;
}

bool StartsWithNumber(std::string_view text) {
  std::size_t used = 0;
  return !ScanNumber(Unblanked(text), used).empty();
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDecimalSeparator(char32_t ch) {
  return ch == U'.' || ch == U',' || ch == U'\uFF0C' || ch == U'\u3002' || ch == U'\uFF0E';
}

int DigitOf(char32_t ch) {
  if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
  if (ch >= U'\uFF10' && ch <= U'\uFF19') return static_cast<int>(ch - U'\uFF10');
  return -1;
}

namespace {

// The trimmed text of a box spelt in ASCII ("2,5" as "2.5", "１２" as "12"), when every character
// is one a number is written with; false for any other character (the text is no number).
bool AsciiNumber(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const char32_t ch = NextUtf8Character(text, i);
    if (const int d = DigitOf(ch); d >= 0) {
      out.push_back(static_cast<char>('0' + d));
    } else if (IsDecimalSeparator(ch)) {
      out.push_back('.');
    } else if (ch == U'+' || ch == U'-' || ch == U'e' || ch == U'E') {
      out.push_back(static_cast<char>(ch));
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

BoxReading ReadBox(std::string_view text, bool whole) {
  text = TrimBlanks(text);
  if (text.empty()) return {BoxText::Empty, 0.0};
  std::string ascii;
  if (!AsciiNumber(text, ascii)) return {BoxText::NotANumber, 0.0};
  std::size_t used = 0;
  const std::string num = ScanNumber(ascii, used);
  if (num.empty() || used != ascii.size()) return {BoxText::NotANumber, 0.0};
  const std::optional<Double> v = ValueOf(num);
  if (!v) return {BoxText::TooLarge, 0.0};
  if (whole) {
    if (*v != std::floor(*v)) return {BoxText::NotANumber, 0.0};
    if (*v < -32768.0 || *v > 32767.0) return {BoxText::TooLarge, 0.0};
  }
  return {BoxText::Number, *v + 0.0};  // + 0.0: "-0" reads as 0
}

Double ReadBoxNumber(std::string_view text, bool* tooLarge) {
  const BoxReading r = ReadBox(text);
  if (tooLarge) *tooLarge = r.kind == BoxText::TooLarge;
  return r.value;
}

std::string NumberText(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  const BoxText kind = ReadBox(trimmed).kind;
  std::string ascii;
  if ((kind != BoxText::Number && kind != BoxText::TooLarge) || !AsciiNumber(trimmed, ascii))
    return std::string(text);
  return ascii;
}

std::optional<Double> ReadWholeNumber(std::string_view text) {
  const BoxReading r = ReadBox(text);
  if (!r.IsNumber()) return std::nullopt;
  return r.value;
}

Double CInt(Double x) { return std::nearbyint(x); }  // default rounding mode: half to even

std::optional<Integer> CIntToInteger(Double x) {
  if (!std::isfinite(x)) return std::nullopt;
  double r = CInt(x);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<Integer>(r);
}

std::optional<Integer> ReadInteger(std::string_view text) {
  const BoxReading r = ReadBox(text, true);
  if (r.kind == BoxText::Empty) return Integer{0};
  if (!r.IsNumber()) return std::nullopt;
  return static_cast<Integer>(r.value);
}

Integer ReadIntegerOr0(std::string_view text) { return ReadInteger(text).value_or(0); }

namespace {

// Digits of |v| rounded to `sig` significant digits, without trailing zeros, and the decimal
// exponent of the first digit.
void Digits(double v, int sig, std::string& digits, int& exp10) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(v));
  std::string s(buf);
  auto e = s.find('e');
  exp10 = std::atoi(s.c_str() + e + 1);
  digits.clear();
  for (std::size_t k = 0; k < e; ++k)
    if (s[k] != '.') digits.push_back(s[k]);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The unsigned text of a number. Exponent form from 10^sig up, and below 1E-04.
std::string Magnitude(double v, int sig, bool leadingZero) {
  if (v == 0.0 || !std::isfinite(v)) return "0";
  std::string d;
  int e = 0;
  Digits(v, sig, d, e);
  std::string out;
  if (e >= sig || e < -4) {
    out.push_back(d[0]);
    if (d.size() > 1) {
      out.push_back('.');
      out.append(d, 1);
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    out += buf;
    return out;
  }
  if (e >= 0) {
    if (static_cast<int>(d.size()) <= e + 1) {
      out = d + std::string(e + 1 - d.size(), '0');
    } else {
      out = d.substr(0, e + 1) + "." + d.substr(e + 1);
    }
  } else {
    out = leadingZero ? "0." : ".";
    out += std::string(-e - 1, '0');
    out += d;
  }
  return out;
}

std::string Form(double v, int sig, bool leadingBlank, bool trailingBlank, bool leadingZero) {
  std::string m = Magnitude(v, sig, leadingZero);
  bool negative = v < 0 && m != "0";
  std::string out;
  if (negative) out = "-";
  else if (leadingBlank) out = " ";
  out += m;
  if (trailingBlank) out += " ";
  return out;
}

std::string IntForm(Integer v, bool leadingBlank, bool trailingBlank) {
  std::string out = v < 0 ? "-" : (leadingBlank ? " " : "");
  out += std::to_string(std::abs(static_cast<int>(v)));
  if (trailingBlank) out += " ";
  return out;
}

}  // namespace

std::string PrintForm(Integer v) { return IntForm(v, true, true); }
std::string PrintForm(Single v) { return Form(v, 7, true, true, false); }
std::string PrintForm(Double v) { return Form(v, 15, true, true, false); }
std::string PlainText(Integer v) { return IntForm(v, false, false); }
std::string PlainText(Single v) { return Form(v, 7, false, false, true); }
std::string PlainText(Double v) { return Form(v, 15, false, false, true); }
std::string SignedText(Integer v) { return IntForm(v, true, false); }
std::string SignedText(Single v) { return Form(v, 7, true, false, false); }
std::string SignedText(Double v) { return Form(v, 15, true, false, false); }

}  // namespace veltrano
