// Reference design files: a motor's design input and winding-window fields as text.
//
// A file is UTF-8 text; its first line is "# " and a description, other "#" lines and blank
// lines are ignored. "[DesignInput]" and "[WindingInput]" open the two sections; each line of a
// section is "Field = text", the text after the first "=" trimmed and taken as a designer would
// type it (nothing after "=" is an empty box): a number box takes a number as its key filter
// stores it ("L1 = 6,5" as "6.5", full-width digits as digits), and any other text as written,
// which the box's checks then refuse with that text. Option groups hold enumeration
// value names ("YY", "FanCooled", "Pear", ...), flags 0 or 1, `SteelGrade` one of the list
// texts, `MainCoilTurns` / `AuxCoilTurns` the turns of coil 1, 2, ... separated by blanks.
//
// The fields are applied in file order through the form, so their change behaviours run as
// they would for a designer typing them. Unknown names and bad values are reported as errors
// (with the line number) and skipped; nothing throws.
//
// Part of the program, not only of its tests: the example designs it reads are to seed the
// design database of a new installation, each computed by the program.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_input.h"
#include "model/winding_input.h"

namespace veltrano {

struct DesignFileField {
  std::string name;  // field name as the file writes it ("D1", "MotorType", ...)
  std::string text;  // the text after "=", trimmed
  int line = 0;      // 1-based line number in the file
};

struct DesignFile {
  std::string description;                  // the first line without its "# "
  std::vector<DesignFileField> designInput;   // [DesignInput], in file order
  std::vector<DesignFileField> windingInput;  // [WindingInput], in file order
  std::vector<std::string> errors;            // lines that could not be read
};

// Splits a file's text into its sections' ordered field lists. Syntax faults (a line outside a
// section, an unknown section, a line without "=", an empty field name) go to `errors`.
DesignFile ParseDesignFile(std::string_view text);
// Reads and parses a file; a file that cannot be read gives one error.
DesignFile ReadDesignFile(const std::filesystem::path& path);

// Applies the [DesignInput] fields to the wizard's form, field by field in file order.
// Returns the errors (unknown field, unknown option value, bad flag, unknown steel grade).
std::vector<std::string> ApplyDesignInput(const DesignFile& file, DesignInput& form);
// Applies the [WindingInput] fields to the winding window's form likewise; `MainCoilTurns` and
// `AuxCoilTurns` are split on blanks into TxtNm(1), TxtNm(2), ... / TxtNa(1), ... (at most 10).
std::vector<std::string> ApplyWindingInput(const DesignFile& file, WindingInput& form);

}  // namespace veltrano
