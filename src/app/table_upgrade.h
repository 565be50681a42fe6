// Bringing the design database's table up to the current set of columns.
#pragma once

namespace veltrano {

// Adds the later columns that an older design table lacks. Runs once when the main frame loads;
// it reports nothing. The design database is not there yet: until it is, there is nothing to
// upgrade and this does nothing.
void AddUserTableFields();

}  // namespace veltrano
