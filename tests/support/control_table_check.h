// What a table of controls named by what they do must hold against the form it belongs to: each
// readable name once, each control once, every control one the form builds, and every button,
// label, frame and progress bar of the form in the table (the rules name them by what they do).
// Free of GoogleTest: it returns what is wrong, one line per fault.
#pragma once
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/form.h"

namespace veltrano::test {

template <class Row>
std::vector<std::string> ControlTableFaults(std::span<const Row> table, const Form& form) {
  std::vector<std::string> faults;
  std::set<std::string_view> names, controls;
  for (const Row& r : table) {
    if (!names.insert(r.name).second) faults.push_back("name twice: " + std::string(r.name));
    if (!controls.insert(r.control).second)
      faults.push_back("control twice: " + std::string(r.control));
    if (!form.Has(std::string(r.control)))
      faults.push_back(std::string(r.name) + ": the form has no " + std::string(r.control));
  }
  for (const std::string& control : form.Order()) {
    const ControlKind kind = form.Get(control).kind;
    const bool acts = kind == ControlKind::Button || kind == ControlKind::Label ||
                      kind == ControlKind::Frame || kind == ControlKind::ProgressBar;
    if (acts && !controls.contains(control)) faults.push_back("no readable name: " + control);
  }
  return faults;
}

}  // namespace veltrano::test
