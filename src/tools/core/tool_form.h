// What the six tool forms share: building their controls, the greying of boxes that do not
// belong to a chosen slot shape, the key decision of a box by its filter, the warning of a
// failed check, the first characters of a text and reading a box into a working value.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/form.h"
#include "model/host.h"
#include "model/key_filter.h"
#include "model/numbers.h"

namespace veltrano {

// A text box of a tool window. Integer boxes read with rounding to 16 bits.
Control ToolBox(std::string_view name, std::string_view caption, KeyFilter filter, int page = -1,
                std::string_view text = "", std::string_view unit = "");
// A button, a label or a read-only output box.
Control ToolButton(std::string_view name, std::string_view caption, int page = -1);
Control ToolLabel(std::string_view name, std::string_view caption = "", int page = -1);

// A box that belongs to the chosen shape is enabled on the window background; one that does
// not is disabled on the button face. Its text stays.
void SetUsable(Form& form, const std::string& box, bool usable);

// What a typed character does in a box, by the box's key filter; boxes without one take
// every key.
KeyDecision ToolKey(const Form& form, const std::string& control, char32_t ch);

// A failed check: a warning box (exclamation icon, OK) with `message` under `title` ("" for
// the program's title), then the focus into `box` with its whole text selected.
void RefuseBox(Host& host, WindowId window, const Form& form, const std::string& box,
               const std::string& message, const std::string& title);

// The results a tool wrote into boxes that the designer may also type into (the lamination
// tool's proposals, the slot-fill tool's solved quantity, the wire-size tool's diameters). An
// input the tool refuses takes back the results of the input before it, so that no box shows a
// figure of another input beside the refusal; a box the designer has typed over since is his
// and stays.
class WrittenResults {
 public:
  // Writes `text` into `box` as a result.
  void Write(Form& form, const std::string& box, const std::string& text);
  // Empties `box` when it still shows the result written into it, and forgets that result.
  void TakeBack(Form& form, const std::string& box);
  // Takes back every result written.
  void TakeBackAll(Form& form);
  // Forgets every result written (the boxes keep their text).
  void Forget() { written_.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> written_;  // box, text written
};

// The first `count` characters of a UTF-8 text, without rounding anything.
std::string FirstCharacters(std::string_view text, std::size_t count);

// A box read as a single-precision working value; std::nullopt when its number cannot be held
// in single precision.
std::optional<Single> ReadSingle(std::string_view text);

// A number formatted with `decimals` digit places after the decimal point, rounded, with a
// zero before the point ("0.20055000"): the numeric patterns "0.00...01" of the tools, whose
// last "1" is taken as a digit place.
std::string FormatDecimals(double v, int decimals);

// x cut to a multiple of `step` (the greatest one not above x): Int(x / step) * step, for the
// steps 0.01 and 0.001 written as their reciprocal `per` (100, 1000).
inline double CutTo(double x, double per) { return Int(x * per) / per; }

}  // namespace veltrano
