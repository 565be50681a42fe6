// The six tools' buttons and labels named by what they do: each table against its tool's form.
#include <span>

#include "control_table_check.h"
#include "tools/core/end_ring.h"
#include "tools/core/lamination.h"
#include "tools/core/skew.h"
#include "tools/core/slot_fill.h"
#include "tools/core/unbalance.h"
#include "tools/core/wire_size.h"
#include "tools_fixture.h"

namespace veltrano {
namespace {

class ToolControlTablesTest : public test::ToolsTest {};

// Each case pairs one tool's table with its form, created with defaults by the Ensure call if
// absent; ControlTableFaults lists every duplicated readable name or control and every acting
// control left unnamed.
TEST_F(ToolControlTablesTest, EachReadableNameAndControlOnceAndEveryActingControlNamed) {
  struct Case {
    const char* tool;
    std::span<const NamedControl> table;
    const Form& form;
  };
  const Case cases[] = {
      {"lamination", kLaminationControls, EnsureLaminationForm(tools)},
      {"end ring", kEndRingControls, EnsureEndRingForm(tools)},
      {"skew", kSkewControls, EnsureSkewForm(tools)},
      {"slot fill", kSlotFillControls, EnsureSlotFillForm(tools)},
      {"wire size", kWireSizeControls, EnsureWireSizeForm(tools)},
      {"unbalance", kUnbalanceControls, EnsureUnbalanceForm(tools)},
  };
  // An empty fault list passes; the tool's name labels a failing case.
  for (const Case& c : cases)
    EXPECT_EQ(test::ControlTableFaults(c.table, c.form), std::vector<std::string>{}) << c.tool;
}

}  // namespace
}  // namespace veltrano
