// Forms are created on first use and kept until discarded.
#include <gtest/gtest.h>

#include "engine/forms.h"
#include "fake_host.h"

namespace veltrano {
namespace {

TEST(Forms, CreatedOnceKeptAndRecreatedAfterDiscard) {
  test::FakeHost host;
  DesignContext ctx(host);
  EXPECT_EQ(ctx.winding, nullptr);
  WindingInput& w = EnsureWindingInput(ctx);
  w.SetText("TxtC1", "12");
  EXPECT_EQ(&EnsureWindingInput(ctx), &w);
  EXPECT_EQ(EnsureWindingInput(ctx).Text("TxtC1"), "12");
  DiscardWindingInput(ctx);
  EXPECT_EQ(EnsureWindingInput(ctx).Text("TxtC1"), "8");
}

}  // namespace
}  // namespace veltrano
