// Forms are created on first use and kept until discarded.
#include <gtest/gtest.h>

#include "engine/forms/forms.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

class Forms : public ::testing::Test, protected test::ScratchDesign {};

TEST_F(Forms, CreatedOnceKeptAndRecreatedAfterDiscard) {
  EXPECT_EQ(ctx.winding, nullptr);
  WindingInput& w = EnsureWindingInput(ctx);
  w.SetText("TxtJAQ", "75");
  EXPECT_EQ(&EnsureWindingInput(ctx), &w);
  EXPECT_EQ(EnsureWindingInput(ctx).Text("TxtJAQ"), "75");
  DiscardWindingInput(ctx);
  EXPECT_EQ(EnsureWindingInput(ctx).Text("TxtJAQ"), "28");  // the wire price the window starts with
}

// Both forms come in the safe order: made the other way round, the wizard's load defaults
// would discard the winding form just made.
TEST_F(Forms, BothFormsInTheSafeOrder) {
  const DesignForms forms = EnsureDesignForms(ctx);
  EXPECT_EQ(&forms.input, ctx.input.get());
  EXPECT_EQ(&forms.winding, ctx.winding.get());
  const DesignForms again = EnsureDesignForms(ctx);
  EXPECT_EQ(&again.winding, &forms.winding);
}

// A winding form discarded during its own creation (another motor type chosen while its
// defaults give the event loop a pass) is made once only: the caller gets the form it asked
// for, alive until the host disposes of it, and finds the context without one afterwards.
TEST_F(Forms, AWindingFormDiscardedDuringItsCreationIsNotMadeAgain) {
  EnsureDesignInput(ctx);  // YY: its defaults size the auxiliary wire through the capacitor model
  int discards = 0;
  host.onYield = [&] {
    if (ctx.winding) {
      ++discards;
      DiscardWindingInput(ctx);
    }
  };
  WindingInput& made = EnsureWindingInput(ctx);
  EXPECT_EQ(discards, 1);
  EXPECT_EQ(ctx.winding, nullptr);
  EXPECT_EQ(made.Text("TxtJAQ"), "28");  // still readable
}

}  // namespace
}  // namespace veltrano
