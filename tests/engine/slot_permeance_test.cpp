// Slot permeances of every stator and rotor slot shape and the zigzag term, against values
// worked by hand.
#include <gtest/gtest.h>

#include "engine/magnetic/slot_permeance.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

class SlotPermeance : public ::testing::Test, protected test::ScratchDesign {
 protected:
  DesignState& s = ctx.state;
  SlotShapes shapes{StatorSlotShape::Pear, RotorSlotShape::Pear};

  // The pear stator slot of the 250 W motor whose geometry geometry_test.cpp works by hand
  // (W10 0.25, W11 0.55, d10 0.08, d11 0.1) with the lower-slot permeances derived there, a
  // rotor slot with opening 0.1 x 0.05 cm and made-up lower parts.
  void SetUp() override {
    s.d10 = 0.08f;
    s.d11 = 0.1f;
    s.W11 = 0.55f;
    s.LamLx1 = 0.895409f;
    s.LamPd1 = 0.708025f;
    s.d20 = 0.05f;
    s.LamLx2 = 1.2f;
    s.LamPd2 = 0.9f;
    s.t1 = 1.0f;
    s.t2 = 1.2f;
    s.W10e = 0.25f;
    s.W20e = 0.1f;
  }
};

// Stator: 0.08/0.25 + 2*0.1/(0.25 + 0.55) = 0.57 plus the lower part of the shape.
// Rotor: 0.05/0.1 = 0.5 plus the lower part, or the constant 0.623 of a round bar.
TEST_F(SlotPermeance, EveryShapeCombination) {
  struct Case {
    StatorSlotShape stator;
    RotorSlotShape rotor;
    float lamS1, lamS2;
  };
  const Case cases[] = {
      {StatorSlotShape::Pear, RotorSlotShape::Pear, 1.465409f, 1.7f},
      {StatorSlotShape::FlatBottom, RotorSlotShape::Pear, 1.278025f, 1.7f},
      {StatorSlotShape::Pear, RotorSlotShape::FlatBottom, 1.465409f, 1.4f},
      {StatorSlotShape::FlatBottom, RotorSlotShape::Round, 1.278025f, 1.123f},
  };
  for (const Case& c : cases) {
    CalcSlotPermeance(ctx, {c.stator, c.rotor});
    EXPECT_NEAR(s.LamS1, c.lamS1, 1e-6);
    EXPECT_NEAR(s.LamS2, c.lamS2, 1e-6);
  }
}

// The round bar's constant does not depend on the lower-part permeances of the geometry.
TEST_F(SlotPermeance, RoundRotorSlotUsesNoLowerPartPermeance) {
  shapes.rotor = RotorSlotShape::Round;
  s.LamLx2 = 50;
  s.LamPd2 = 60;
  CalcSlotPermeance(ctx, shapes);
  EXPECT_NEAR(s.LamS2, 0.5f + 0.623f, 1e-6);
}

// (1.0 + 1.2 - 0.25 - 0.1)^2 / 4 / 2.2 = 0.38892 cm, the example worked by hand.
TEST_F(SlotPermeance, ZigzagTerm) {
  CalcSlotPermeance(ctx, shapes);
  EXPECT_NEAR(s.LamZ, 1.85 * 1.85 / 4 / 2.2, 1e-6);
}

// An opening of 0 cannot be divided by: that permeance is 0, the other terms are formed.
TEST_F(SlotPermeance, ZeroOpeningLeavesItsPermeanceAtZero) {
  s.LamS1 = s.LamS2 = s.LamZ = 5;
  s.W10e = 0;
  CalcSlotPermeance(ctx, shapes);
  EXPECT_EQ(s.LamS1, 0.0f);
  EXPECT_NEAR(s.LamS2, 1.7f, 1e-6);
  EXPECT_NEAR(s.LamZ, 2.1 * 2.1 / 4 / 2.2, 1e-6);

  s.W10e = 0.25f;
  s.W20e = 0;
  CalcSlotPermeance(ctx, shapes);
  EXPECT_NEAR(s.LamS1, 1.465409f, 1e-6);
  EXPECT_EQ(s.LamS2, 0.0f);

  s.t1 = s.t2 = 0;
  CalcSlotPermeance(ctx, shapes);
  EXPECT_EQ(s.LamZ, 0.0f);
}

// With no rotor shape chosen the rotor permeance stays 0.
TEST_F(SlotPermeance, NoRotorShapeChosen) {
  s.LamS2 = 5;
  shapes.rotor.reset();
  CalcSlotPermeance(ctx, shapes);
  EXPECT_EQ(s.LamS2, 0.0f);
  EXPECT_NEAR(s.LamS1, 1.465409f, 1e-6);
}

}  // namespace
}  // namespace veltrano
