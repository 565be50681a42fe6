// The record writer behind the winding window's "存到数据库(&U)": one row of the design database
// built from the two windows as they are at that moment and the calculation sheet.
#pragma once
#include <string>

#include "model/context.h"
#include "model/design_record.h"

namespace veltrano {

// The confirmation after a stored row, followed by the row count in plain digits.
inline constexpr const char* kStoredMessage = "保存成功，编号为";
// Shown when the program has no design database to store into.
inline constexpr const char* kNoDatabaseMessage = "设计数据库无法使用，设计没有保存。";

// The calculation sheet as a record stores it: data.tmp, zhu.tmp and fu.tmp, and for YC and YU
// motors danxing.tmp, joined in that order without separator (every open file is closed
// first; an absent file reads as empty).
std::string RecordSheetText(DesignContext& ctx);

// The row for the design as the wizard and the winding window hold it now. Codes in signed text
// form (" 2"), the winding window's numbers as the plain text of their reading ("0" for an empty
// box), texts as typed. `编号` and the comment are left empty: the store numbers the row, the
// comment is the data manager's. A group with no option selected leaves its column empty.
DesignRecordRow BuildDesignRecord(DesignContext& ctx);

// "存到数据库(&U)": appends the design to the database and says "保存成功，编号为N" only when the
// row was stored whole; otherwise it says why nothing was stored. It checks no calculation.
void StoreDesign(DesignContext& ctx);

}  // namespace veltrano
