// A reference motor loaded through the wizard, the intake and the winding window, ready for the
// main-winding design and check.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/design_file.h"
#include "engine/forms.h"
#include "engine/intake.h"
#include "fake_host.h"
#include "model/context.h"
#include "temp_dir.h"

namespace veltrano::test {

class MainWindingFixture : public ::testing::Test {
 protected:
  MainWindingFixture() : ctx(host, dir.path()) {}

  // Types the reference design `name` into the wizard, runs the intake and types the design's
  // winding-window fields over the window's defaults; then the main page is chosen and the
  // host's records are cleared.
  // Starts from a fresh design state and fresh forms, as after a program start.
  void Load(const std::string& name) {
    ctx.state = DesignState{};
    DiscardWindingInput(ctx);
    DiscardDesignInput(ctx);
    ctx.mainPanel.Clear();
    const DesignFile file =
        ReadDesignFile(std::filesystem::path(VELTRANO_DESIGNS_DIR) / (name + ".design"));
    ASSERT_TRUE(file.errors.empty());
    ASSERT_TRUE(ApplyDesignInput(file, EnsureDesignInput(ctx)).empty());
    ASSERT_TRUE(RunInputIntake(ctx));
    ASSERT_NE(ctx.winding, nullptr);
    ASSERT_TRUE(ApplyWindingInput(file, *ctx.winding).empty());
    ctx.winding->ChoosePage(WindingInput::kPageMain);
    ClearHost();
  }

  void ClearHost() {
    host.messages.clear();
    host.pages.clear();
    host.inputs.clear();
    host.events.clear();
  }

  WindingInput& W() { return *ctx.winding; }
  DesignInput& In() { return *ctx.input; }
  std::string Box(int i) { return W().Text(WindingInput::MainCoilBox(i)); }

  TempDir dir;
  FakeHost host;
  DesignContext ctx;
};

}  // namespace veltrano::test
