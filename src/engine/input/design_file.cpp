#include "engine/input/design_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "model/numbers.h"

namespace veltrano {
namespace {

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

enum class Section { None, DesignInput, WindingInput, Unknown };

// A field's text as typing it into its box would leave it: a number box holds a number with "."
// for its decimal separator and ASCII digits ("6,5" is typed as "6.5"), as the key filters store
// what is typed; a text that is no number is typed as it stands, so that the box's refusal shows
// it as written.
std::string TypedText(const Control& box, const std::string& text) {
  return box.filter == KeyFilter::None ? text : NumberText(text);
}

// Writes one field into a form by the kind of its control. Returns an error text, or "" when
// the field was applied.
std::string ApplyToControl(Form& form, const std::string& control, const DesignFileField& fld) {
  const Control& c = form.Get(control);
  switch (c.kind) {
    case ControlKind::CheckBox:
      if (fld.text != "0" && fld.text != "1")
        return At(fld.line) + "flag " + fld.name + " must be 0 or 1, not \"" + fld.text + "\"";
      form.SetChecked(control, fld.text == "1");
      return {};
    case ControlKind::ComboBox:
      if (std::find(c.items.begin(), c.items.end(), fld.text) == c.items.end())
        return At(fld.line) + "\"" + fld.text + "\" is not in the list of " + fld.name;
      form.SetText(control, fld.text);
      return {};
    default:
      form.SetText(control, TypedText(c, fld.text));
      return {};
  }
}

// Applies the fields of one section. `groups` are the option groups of the form (group name =
// field name); `controlOf` maps a field name to its control ("" when unknown); `special`
// handles the fields that are neither (returns true when it took the field).
template <class ControlOf, class Special>
std::vector<std::string> ApplySection(const std::vector<DesignFileField>& fields, Form& form,
                                      std::initializer_list<const char*> groups,
                                      const char* section, ControlOf controlOf, Special special) {
  std::vector<std::string> errors;
  for (const DesignFileField& fld : fields) {
    if (std::find_if(groups.begin(), groups.end(),
                     [&](const char* g) { return fld.name == g; }) != groups.end()) {
      if (!form.SelectValue(fld.name, fld.text))
        errors.push_back(At(fld.line) + "\"" + fld.text + "\" is no option of " + fld.name);
      continue;
    }
    if (special(fld, errors)) continue;
    const std::string control = controlOf(fld.name);
    if (control.empty() || !form.Has(control)) {
      errors.push_back(At(fld.line) + "unknown field \"" + fld.name + "\" in " + section);
      continue;
    }
    std::string error = ApplyToControl(form, control, fld);
    if (!error.empty()) errors.push_back(std::move(error));
  }
  return errors;
}

}  // namespace

DesignFile ParseDesignFile(std::string_view text) {
  DesignFile file;
  Section section = Section::None;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (lineNo == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);  // BOM
    std::string_view line = TrimBlanks(raw);
    if (line.empty()) continue;
    if (line.front() == '#') {
      if (lineNo == 1) {
        line.remove_prefix(1);
        file.description = std::string(TrimBlanks(line));
      }
      continue;
    }
    if (line.front() == '[') {
      if (line == "[DesignInput]") {
        section = Section::DesignInput;
      } else if (line == "[WindingInput]") {
        section = Section::WindingInput;
      } else {
        section = Section::Unknown;
        file.errors.push_back(At(lineNo) + "unknown section " + std::string(line));
      }
      continue;
    }
    if (section == Section::Unknown) continue;  // reported once at its heading
    if (section == Section::None) {
      file.errors.push_back(At(lineNo) + "line outside a section");
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      file.errors.push_back(At(lineNo) + "no \"=\" in \"" + std::string(line) + "\"");
      continue;
    }
    DesignFileField fld{std::string(TrimBlanks(line.substr(0, eq))),
                        std::string(TrimBlanks(line.substr(eq + 1))), lineNo};
    if (fld.name.empty()) {
      file.errors.push_back(At(lineNo) + "no field name before \"=\"");
      continue;
    }
    (section == Section::DesignInput ? file.designInput : file.windingInput)
        .push_back(std::move(fld));
  }
  return file;
}

DesignFile ReadDesignFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    DesignFile file;
    file.errors.push_back("cannot read " + path.string());
    return file;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseDesignFile(text);
}

std::vector<std::string> ApplyDesignInput(const DesignFile& file, DesignInput& form) {
  return ApplySection(
      file.designInput, form,
      {kGroupMotorType, kGroupInsulationClass, kGroupCooling, kGroupMarketStandard,
       kGroupStatorSlotShape, kGroupRotorSlotShape},
      "[DesignInput]", [](const std::string& name) { return DesignInput::ControlOf(name); },
      [](const DesignFileField&, std::vector<std::string>&) { return false; });
}

std::vector<std::string> ApplyWindingInput(const DesignFile& file, WindingInput& form) {
  const auto coilTurns = [&form](const DesignFileField& fld, std::vector<std::string>& errors) {
    const bool main = fld.name == "MainCoilTurns";
    if (!main && fld.name != "AuxCoilTurns") return false;
    // The turns of the coils, one after the other, parted by blanks.
    std::vector<std::string> turns;
    std::size_t i = 0;
    while (i < fld.text.size()) {
      while (i < fld.text.size() && (fld.text[i] == ' ' || fld.text[i] == '\t')) ++i;
      std::size_t j = i;
      while (j < fld.text.size() && fld.text[j] != ' ' && fld.text[j] != '\t') ++j;
      if (j > i) turns.push_back(fld.text.substr(i, j - i));
      i = j;
    }
    if (turns.size() > static_cast<std::size_t>(kMaxCoilsPerPole)) {
      errors.push_back(At(fld.line) + fld.name + " lists " + std::to_string(turns.size()) +
                       " coils, at most " + std::to_string(kMaxCoilsPerPole));
      return true;
    }
    for (std::size_t k = 0; k < turns.size(); ++k) {
      const int coil = static_cast<int>(k) + 1;
      const std::string box = main ? WindingInput::MainCoilBox(coil) : WindingInput::AuxCoilBox(coil);
      form.SetText(box, TypedText(form.Get(box), turns[k]));
    }
    return true;
  };
  return ApplySection(
      file.windingInput, form, {kGroupRatedPointBasis, kGroupWindingType}, "[WindingInput]",
      [](const std::string& name) { return WindingInput::ControlOf(name); }, coilTurns);
}

}  // namespace veltrano
