#include "model/value_ranges.h"

#include <cmath>

#include "model/numbers.h"

namespace veltrano {
namespace {

// An end of a range as a message shows it: seven significant digits, as the boxes hold their
// numbers (a range formed from a single-precision size shows that size as its box would).
std::string End(double v) { return PlainText(static_cast<Single>(v)); }
std::string Number(double v, const char* unit) { return End(v) + unit; }

}  // namespace

std::string RangeText(const ValueRange& r) {
  const bool low = std::isfinite(r.low);
  const bool high = std::isfinite(r.high);
  const std::string lowText =
      low ? (r.lowIn ? "不小于" : "大于") + Number(r.low, r.unit) : std::string();
  const std::string highText =
      high ? (r.highIn ? "不大于" : "小于") + Number(r.high, r.unit) : std::string();
  if (low && high) {
    if (r.lowIn && r.highIn)
      return "在" + End(r.low) + "到" + Number(r.high, r.unit) + "之间";
    return lowText + "且" + highText;
  }
  if (low) return lowText;
  if (high) return highText;
  return "是可以计算的数";
}

std::string RangeHint(const ValueRange& r) {
  std::string hint;
  if (std::isfinite(r.low)) hint = End(r.low) + (r.lowIn ? "<=" : "<");
  hint += "X";
  if (std::isfinite(r.high)) hint += (r.highIn ? "<=" : "<") + End(r.high);
  return hint;
}

std::string RangeTip(const ValueRange& r) {
  if (std::isfinite(r.low) && std::isfinite(r.high) && r.lowIn && r.highIn)
    return End(r.low) + "~" + End(r.high) + "之间";
  ValueRange unitless = r;
  unitless.unit = "";
  return RangeText(unitless);
}

std::string ZeroDefaultTip(const ValueRange& r, const BoxDefault& d) {
  return RangeTip(r) + "，如果为零则默认" + d.text;
}

std::string StackingFactorTip() { return RangeTip(kStackingFactor) + "，质量越差，数值越小。"; }

std::string PowerFactorTip() { return "一个" + RangeTip(kSpecifiedPowerFactor) + "的无名数"; }

std::string EmfRatioTip() {
  ValueRange unitless = kEmfRatio;
  unitless.unit = "";
  return "一个" + RangeText(unitless) + "的无名数，不在其间则使用默认值" + kDefaultEmfRatio.text;
}

std::string TypedText(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return "空";  // an empty box
  constexpr std::size_t kShown = 24;
  if (text.size() <= kShown) return std::string(text);
  // Cut at a character's first byte (UTF-8), so that no character is split.
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

std::string NotANumberMessage(std::string_view name, std::string_view typed, bool whole) {
  return std::string(name) + (whole ? "应为一个整数" : "应为一个数") + "，现在为" +
         TypedText(typed) + "，请重新输入";
}

std::string OutOfRangeMessage(std::string_view name, const ValueRange& r, std::string_view typed,
                              std::string_view why) {
  return std::string(name) + "应" + RangeText(r) + std::string(why) + "，现在为" +
         TypedText(typed) + "，请重新输入";
}

}  // namespace veltrano
