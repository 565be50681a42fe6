// A stored design as the data manager shows it, from a row the record writer built.
#pragma once
#include <string>

#include "engine/record/reload.h"
#include "model/design_record.h"
#include "model/numbers.h"

namespace veltrano::test {

// What the data manager shows for a stored row: texts as stored, a check box as 1 or 0, for an
// option group the code it selects ("" when the stored text names none of the group's codes).
inline StoredDesign Shown(const DesignRecordRow& row) {
  StoredDesign shown;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const RecordColumn& c = kRecordColumns[i];
    const RecordCell& cell = row[i];
    std::string value = cell.type == RecordCell::Type::Integer ? std::to_string(cell.integer) : cell.text;
    if (c.kind == RecordColumnKind::Code && cell.type != RecordCell::Type::Null)
      value = PlainText(ReadBoxNumber(cell.text));
    shown.values[std::string(c.name)] = value;
  }
  return shown;
}

}  // namespace veltrano::test
