// A reference motor made ready for its running-point calculations the way a designer gets
// there: the design loaded through the wizard and the intake, the main winding designed (when
// the file gives no turns) and checked with the main page's buttons (which opens danxing.tmp
// for the start-type motors); for the two-winding calculations the auxiliary page chosen, the
// auxiliary winding typed (the file's, or a plausible one) and checked with its button (which
// starts fu.tmp).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "main_winding_fixture.h"

namespace veltrano::test {

class RunningMotorFixture : public MainWindingFixture {
 protected:
  // The main winding of `name`, checked on the main page; the host's records are cleared.
  void ReadyMainWinding(const std::string& name) {
    host.StopAtYield(ctx.state, 0);  // a stop armed by an earlier case must not hit the loading
    host.yields = 0;
    Load(name);
    if (W().Text(WindingInput::MainCoilBox(1)).empty()) {
      W().Click("CmdZhuSJ");  // asks for the tooth flux density: the host answers the proposal
      ASSERT_GT(ctx.state.Nm, 0) << name;
    }
    W().Click("CmdZhuXS");
    ASSERT_GT(ctx.state.Nm, 0) << name;
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    ClearHost();
    host.yields = 0;
  }

  // Both windings of `name`, the auxiliary one checked on the auxiliary page. A design file
  // without auxiliary turns gets two coils of 130 and 95 turns of 0.45 mm wire, a turns ratio
  // of about 1.2 for the 250 W capacitor-run motor (its main coils have 110 and 80 turns).
  void ReadyBothWindings(const std::string& name) {
    ReadyMainWinding(name);
    W().ChoosePage(WindingInput::kPageAux);
    if (W().Text(WindingInput::AuxCoilBox(1)).empty()) {
      W().SetText(WindingInput::AuxCoilBox(1), "130");
      W().SetText(WindingInput::AuxCoilBox(2), "95");
      W().SetText("TxtDa", "0.45");
    }
    W().Click("CmdFuXS");
    ASSERT_GT(ctx.state.Na, 0) << name;
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    ClearHost();
    host.yields = 0;
  }

  std::string Danxing() { return ctx.sheet.ReadWhole(kDanxingFile); }
  std::string Fu() { return ctx.sheet.ReadWhole(kFuFile); }
};

}  // namespace veltrano::test
