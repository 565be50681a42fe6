// The wizard's and the winding window's controls named by what they do: the tables against the
// forms built from them.
#include "model/control_tables.h"

#include <gtest/gtest.h>

#include "control_table_check.h"
#include "model/design_input.h"
#include "model/winding_input.h"

namespace veltrano {
namespace {

TEST(ControlTables, EachReadableNameAndControlOnceAndEveryActingControlNamed) {
  DesignInput wizard;
  WindingInput winding;
  EXPECT_EQ(test::ControlTableFaults<ControlDef>(kWizardControls, wizard),
            std::vector<std::string>{});
  EXPECT_EQ(test::ControlTableFaults<ControlDef>(kWindingControls, winding),
            std::vector<std::string>{});
}

// One control name, two acts: the lookup tells them apart by the form's table.
TEST(ControlTables, TheSameControlNameActsByItsForm) {
  static_assert(std::string_view(WizardControl("OpenDatabase")) == "Command2");
  static_assert(std::string_view(WindingControl("MainMaximum")) == "Command2");
  DesignInput wizard;
  WindingInput winding;
  EXPECT_EQ(wizard.Get(WizardControl("OpenDatabase")).caption, "打开数据库(&O)");
  EXPECT_EQ(winding.Get(WindingControl("MainMaximum")).caption, "最大(&Z)");
}

// A readable name that its form's table lacks does not compile, for example
// `WindingControl("OpenDatabase")`: the CTest cases field_names_*_CONTROL* compile such names.

}  // namespace
}  // namespace veltrano
