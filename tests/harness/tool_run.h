// design-run --tool: one auxiliary tool run headless (see tool_run.cpp).
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace veltrano {

// Runs `args` (what follows "--tool" on the command line) and prints the result to `out`,
// errors to `err`. Returns the exit status: 0 when the tool ran, 2 for a wrong command line.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace veltrano
