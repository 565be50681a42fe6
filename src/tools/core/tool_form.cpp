/*
 * Builds the controls of the tool windows and holds the helpers they share: enabling and colouring
 * a box, filtering keys, warning about a refused box, tracking results written into editable
 * boxes, cutting UTF-8 text, formatting decimals and reading into single precision. WrittenResults
 * keeps one pair of box and shown text for each result. Write adds or updates a pair. TakeBack and
 * TakeBackAll empty a box only while its text still equals the recorded one, so a box the designer
 * has typed over keeps its text.
 */
#include "tools/core/tool_form.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "model/numbers.h"

namespace veltrano {

Control ToolBox(std::string_view name, std::string_view caption, KeyFilter filter, int page,
                std::string_view text, std::string_view unit) {
  Control c;
  c.name = std::string(name);
  c.kind = ControlKind::TextBox;
  c.page = page;
  c.caption = std::string(caption);
  c.text = std::string(text);
  c.unit = std::string(unit);
  c.filter = filter;
  // The integer flag follows the filter, so a box made with KeyFilter::Integer is marked as an
  // integer box without a separate setting.
  c.integer = filter == KeyFilter::Integer;
  return c;
}

Control ToolButton(std::string_view name, std::string_view caption, int page) {
  Control c;
  c.name = std::string(name);
  c.kind = ControlKind::Button;
  c.page = page;
  c.caption = std::string(caption);
  return c;
}

Control ToolLabel(std::string_view name, std::string_view caption, int page) {
  Control c;
  c.name = std::string(name);
  c.kind = ControlKind::Label;
  c.page = page;
  c.caption = std::string(caption);
  return c;
}

void SetUsable(Form& form, const std::string& box, bool usable) {
  form.SetEnabled(box, usable);
  form.SetBackColour(box, usable ? kDefaultColour : kButtonFace);
}

KeyDecision ToolKey(const Form& form, const std::string& control, char32_t ch) {
  // A control the form does not have gets the same decision as a box without a filter.
  if (!form.Has(control)) return {true, false};
  const Control& c = form.Get(control);
  switch (c.filter) {
    case KeyFilter::Integer: return FilterIntegerKey(c.text, ch);
    case KeyFilter::Decimal: return FilterDecimalKey(c.text, ch);
    case KeyFilter::None: break;
  }
  return {true, false};
}

void RefuseBox(Host& host, WindowId window, const Form& form, const std::string& box,
               const std::string& message, const std::string& title) {
  host.Message(message, title, MsgIcon::Exclamation, MsgButtons::Ok);
  host.ShowPage(window, form.Get(box).page, box, true);
}

void WrittenResults::Write(Form& form, const std::string& box, const std::string& text) {
  form.SetText(box, text);
  for (auto& [written, shown] : written_) {
    // Writing the same box again replaces its recorded text, so each box has at most one entry.
    if (written != box) continue;
    // The text recorded is the one the box holds after the write, and TakeBack compares against
    // exactly that.
    shown = form.Text(box);
    return;
  }
  written_.emplace_back(box, form.Text(box));
}

void WrittenResults::TakeBack(Form& form, const std::string& box) {
  for (auto it = written_.begin(); it != written_.end(); ++it) {
    if (it->first != box) continue;
    // The entry is forgotten even when the text differs, because a box typed over belongs to the
    // designer from then on.
    if (form.Text(box) == it->second) form.SetText(box, "");
    written_.erase(it);
    return;
  }
}

void WrittenResults::TakeBackAll(Form& form) {
  for (const auto& [box, shown] : written_)
    if (form.Text(box) == shown) form.SetText(box, "");
  written_.clear();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  // Each pass takes one character: its lead byte, then every continuation byte (10xxxxxx). For
  // "é1" with count 1, i moves from 0 to 1, then past the continuation byte 0xA9 to 2, and the
  // first 2 bytes are returned.
  for (std::size_t n = 0; i < text.size() && n < count; ++n) {
    ++i;  // past the lead byte, then past its continuation bytes
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return std::string(text.substr(0, i));
}

std::string FormatDecimals(double v, int decimals) {
  char buffer[400];
  // The integer part of the largest double has 309 digits, so 400 bytes leave room for the sign,
  // the point and the few decimal places the tools ask for; snprintf cuts anything longer.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

std::optional<Single> ReadSingle(std::string_view text) {
  bool overflow = false;
  const double v = ReadNumber(text, &overflow);
  // A value above FLT_MAX would turn into an infinity when cast to Single, so it is refused just
  // like an overflow while reading.
  if (overflow || std::fabs(v) > FLT_MAX) return std::nullopt;
  return static_cast<Single>(v);
}

}  // namespace veltrano
