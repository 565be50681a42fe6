// A motor typed into the wizard, for the tests of the winding window's form and defaults.
#pragma once
#include <string>

#include "engine/forms/forms.h"
#include "scratch_design.h"

namespace veltrano::test {

// The wizard's fields that the winding window reads. `P2n` is the derived output that the
// intake leaves in the hidden box (empty: the rating as typed).
struct TestMotor {
  MotorType type = MotorType::YY;
  InsulationClass cls = InsulationClass::B;
  CoolingMode cooling = CoolingMode::FanCooled;
  MarketStandard market = MarketStandard::China;
  std::string U = "220", f = "50", p = "4", S1 = "24";
  std::string rating = "250", P2n = "", eta = "70", cosPhi = "0.9";
};

// Types the motor into the wizard (created with its load defaults), as the designer and the
// intake leave it.
inline void TypeMotor(DesignContext& ctx, const TestMotor& m) {
  DesignInput& in = EnsureDesignInput(ctx);
  in.Select(m.market);
  in.Select(m.type);
  in.Select(m.cls);
  in.Select(m.cooling);
  in.SetText("TxtU", m.U);
  in.SetText("Txtf", m.f);
  in.SetText("Txtp", m.p);
  in.SetText("TxtS1", m.S1);
  in.SetText("TxtEff", m.eta);
  in.SetText("TxtCosn", m.cosPhi);
  in.SetText("TxtErDing", m.rating);
  in.SetText("TxtP2", m.P2n.empty() ? m.rating : m.P2n);
}

// A context in a temporary folder with the motor typed in and the winding window created.
struct WindingWindow : ScratchDesign {
  explicit WindingWindow(const TestMotor& m = {}) {
    TypeMotor(ctx, m);
    form = &EnsureWindingInput(ctx);
  }
  WindingInput* form = nullptr;
  WindingInput& w() { return *form; }
  DesignInput& in() { return *ctx.input; }
};

}  // namespace veltrano::test
