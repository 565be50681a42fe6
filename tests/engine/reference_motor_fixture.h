// The engine tests' reference motor: a scripted host, a temporary folder and a context in which
// a reference design is loaded through the wizard, the intake and the winding window
// (tests/support/reference_motor.h), then, for the calculations that need them, its main
// winding and both windings are made ready with the winding window's buttons.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/forms/forms.h"
#include "reference_motor.h"
#include "scratch_design.h"

namespace veltrano::test {

// The lines of a block file's text, split at CR LF (a last line without one counts too).
inline std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

class ReferenceMotorFixture : public ::testing::Test, protected ScratchDesign {
 protected:
  // The reference design `name` loaded, ready for the main-winding design and check, on the
  // main page; the host's records are cleared.
  void Load(const std::string& name) {
    ASSERT_EQ(LoadReferenceMotor(ctx, name), "");
    ClearHost();
  }

  // The main winding of `name` designed (when the file gives no turns; the host answers the
  // question for the tooth flux density with the proposal) and checked on the main page, which
  // opens danxing.tmp for the start-type motors. Nothing may be reported on the way; then the
  // host's records and its yield count are cleared.
  void ReadyMainWinding(const std::string& name) {
    ReadyMainWindingFrom(ReferenceDesignPath(name));
  }
  // The same for any design file.
  void ReadyMainWindingFrom(const std::filesystem::path& file) {
    host.StopAtYield(ctx.state, 0);  // a stop armed by an earlier case must not hit the loading
    host.yields = 0;
    ClearHost();  // what an earlier case left
    ASSERT_EQ(PrepareMotorFile(ctx, file), "");
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    ClearHost();
    host.yields = 0;
  }

  // Both windings of `name`, the auxiliary one checked on the auxiliary page (which starts
  // fu.tmp). A design file without auxiliary turns gets two coils of 130 and 95 turns of
  // 0.45 mm wire, a turns ratio of about 1.2 for the 250 W capacitor-run motor (its main coils
  // have 110 and 80 turns).
  void ReadyBothWindings(const std::string& name) {
    ReadyBothWindingsFrom(ReferenceDesignPath(name));
  }
  void ReadyBothWindingsFrom(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    ReadyMainWindingFrom(file);
    W().ChoosePage(WindingInput::kPageAux);
    if (W().Text(WindingInput::AuxCoilBox(1)).empty()) {
      W().SetText(WindingInput::AuxCoilBox(1), "130");
      W().SetText(WindingInput::AuxCoilBox(2), "95");
      W().SetText("TxtDa", "0.45");
    }
    W().Click(WindingControl("CheckAux"));
    ASSERT_GT(ctx.state.Na, 0) << name;
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    ClearHost();
    host.yields = 0;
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
  std::string Zhu() { return ctx.sheet.ReadWhole(kZhuFile); }
  std::string Fu() { return ctx.sheet.ReadWhole(kFuFile); }
  std::string Danxing() { return ctx.sheet.ReadWhole(kDanxingFile); }
};

}  // namespace veltrano::test
