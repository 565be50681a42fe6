// Bringing the design database's table up to the current set of columns.
#pragma once

namespace veltrano {

struct DesignContext;

// Creates the design table when it is absent and adds every column of the design record that
// an older table lacks, in one transaction. Runs once when the main frame loads; it reports
// nothing (a database that cannot be used is reported when a design is stored or the data
// manager opens).
void AddUserTableFields(DesignContext& ctx);

}  // namespace veltrano
