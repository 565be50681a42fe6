// The text boxes of the winding window, each under the readable name of its field ("Dm",
// "C1"), the coil boxes of each page as "MainCoilTurns[1]" ... "MainCoilTurns[10]": what the
// window holds, as design-run lists it after the sheet and as the tests compare it before and
// after a run.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/winding_input.h"

namespace veltrano::test {

using BoxTexts = std::vector<std::pair<std::string, std::string>>;

// Every text box of `w` with its text, sorted by field name (byte order), the coil boxes of a
// page in box order under their field's name.
inline BoxTexts WindingBoxes(const WindingInput& w) {
  std::vector<std::pair<std::string, BoxTexts>> fields;
  for (const FieldDef& f : WindingInput::Fields()) {
    const std::string name(f.field);
    BoxTexts boxes;
    if (f.control == kMainCoilBoxes || f.control == kAuxCoilBoxes) {
      for (int i = 1; i <= kMaxCoilsPerPole; ++i)
        boxes.emplace_back(name + "[" + std::to_string(i) + "]",
                           w.Text(WindingInput::CoilBox(f.control, i)));
    } else if (w.Get(std::string(f.control)).kind == ControlKind::TextBox) {
      boxes.emplace_back(name, w.Text(std::string(f.control)));
    }
    fields.emplace_back(name, std::move(boxes));
  }
  std::sort(fields.begin(), fields.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  BoxTexts all;
  for (auto& [name, boxes] : fields) all.insert(all.end(), boxes.begin(), boxes.end());
  return all;
}

}  // namespace veltrano::test
