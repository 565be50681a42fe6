// Forms are created on first use and kept until discarded.
#include <gtest/gtest.h>

#include "engine/forms/forms.h"
#include "fake_host.h"
#include "temp_dir.h"

namespace veltrano {
namespace {

TEST(Forms, CreatedOnceKeptAndRecreatedAfterDiscard) {
  test::TempDir dir;
  test::FakeHost host;
  DesignContext ctx(host, dir.path());
  EXPECT_EQ(ctx.winding, nullptr);
  WindingInput& w = EnsureWindingInput(ctx);
  w.SetText("TxtJAQ", "75");
  EXPECT_EQ(&EnsureWindingInput(ctx), &w);
  EXPECT_EQ(EnsureWindingInput(ctx).Text("TxtJAQ"), "75");
  DiscardWindingInput(ctx);
  EXPECT_EQ(EnsureWindingInput(ctx).Text("TxtJAQ"), "28");  // the wire price the window starts with
}

}  // namespace
}  // namespace veltrano
