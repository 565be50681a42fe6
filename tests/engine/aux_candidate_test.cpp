// The auxiliary winding candidates that the automatic designs and the optimisation share: the
// candidate quantities, the auxiliary turn distribution and the coil turns of the chosen ratio
// (the result path of the designs), worked out by hand.
#include "engine/searches/aux_candidate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/searches/aux_design_steps.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

// Nm = 300 turns at a = 0.8 on the main winding's half-turn length of 12 cm, 0.5 mm wire,
// Rho 2.17, 4 poles, 0.25 kg of main copper:
//   Na = 240; Aa = 0.19634954 mm2; Ra1 = 2.17 * 8 * 240 * 12 / 10000 / Aa = 25.463161 ohm;
//   Gacu = 9.2 * 12 * 240 * 4 * 2 * Aa * 1e-5 = 0.41619821 kg; Gcu = Gacu + 0.25.
TEST(AuxCandidate, QuantitiesOfACandidate) {
  DesignState s;
  s.Nm = 300;
  s.Lav = 12.0f;
  s.Rho = 2.17f;
  s.p = 4;
  s.Gmcu = 0.25f;
  FormAuxCandidate(s, 0.8f, 0.5f);
  EXPECT_FLOAT_EQ(s.a, 0.8f);
  EXPECT_FLOAT_EQ(s.Da, 0.5f);
  EXPECT_FLOAT_EQ(s.Lava, 12.0f);
  EXPECT_EQ(s.Na, 240);
  EXPECT_FLOAT_EQ(s.Aa, 0.19634954f);
  EXPECT_FLOAT_EQ(s.Ra1, 25.463161f);
  EXPECT_NEAR(s.Gacu, 0.41619820632934570, 1e-15);  // in double precision
  EXPECT_NEAR(s.Gcu, 0.66619820632934570, 1e-15);

  // CInt rounds half to even: 301 * 0.5 = 150.5 gives 150
  s.Nm = 301;
  FormAuxCandidate(s, 0.5f, 0.5f);
  EXPECT_EQ(s.Na, 150);

  // a wire of 0 has no resistance: Ra1 keeps its value, the rest follows
  s.Ra1 = 7.0f;
  FormAuxCandidate(s, 0.5f, 0.0f);
  EXPECT_FLOAT_EQ(s.Aa, 0.0f);
  EXPECT_FLOAT_EQ(s.Ra1, 7.0f);
  EXPECT_DOUBLE_EQ(s.Gacu, 0.0);
  EXPECT_DOUBLE_EQ(s.Gcu, double(0.25f));
}

TEST(AuxCandidate, CoilCountFactor) {
  double c = 0.0;
  ASSERT_TRUE(CoilCountFactor(2, 3, c));
  EXPECT_NEAR(c, 0.8735805, 1e-7);  // (2/3)^(1/3)
  ASSERT_TRUE(CoilCountFactor(3, 3, c));
  EXPECT_DOUBLE_EQ(c, 1.0);
  EXPECT_FALSE(CoilCountFactor(2, 0, c));  // no main coil count: no value
}

// The result path on a motor of 24 slots and 4 poles with Nm = 300 main turns, at the ratio 0.8
// and the wire 0.5 mm, on page 0.
class AuxResultPathTest : public test::ReferenceMotorFixture {
 protected:
  void SetUp() override {
    Load("yc-4p-750w-na");
    W().ChoosePage(WindingInput::kPageAuto);
    DesignState& s = ctx.state;
    s.S1 = 24;
    s.p = 4;
    s.L1 = 6.0f;
    s.Dav = 8.0f;
    s.Aslot = 60.0f;
    s.Rho = 2.17f;
    s.Nm = 300;
    s.Wm = 260.0f;
    s.Dm = 0.5f;
    s.Gmcu = 0.25f;
    s.Lav = 12.0f;
    ClearHost();
  }

  std::vector<std::string> CoilBoxes(int n) {
    std::vector<std::string> boxes;
    for (int i = 1; i <= n; ++i) boxes.push_back(W().Text(WindingInput::AuxCoilBox(i)));
    return boxes;
  }
};

TEST_F(AuxResultPathTest, CoilTurnsOfTheChosenRatio) {
  struct Case {
    const char* name;
    const char* type;     // hidden winding-type copy of the auxiliary page
    const char* auxCoils;
    Integer mainCoils;
    double turnsFactor;
    std::vector<std::string> boxes;
    Integer na;
  };
  // Class B: half-spans 2.5, 1.5, 0.5; pitch factors sin(pi/6 y) = 0.96593, 0.70711 on the two
  // outer positions, fractions 0.57735 and 0.42265. Start-type motors take 0.975 of the turns:
  // Int(0.57735 * 300 * 0.8 * 0.975 + 0.5) = 135, Int(0.42265 * 234 + 0.5) = 99.
  const Case cases[] = {
      {"start type, class B", "OptFuBL", "2", 2, 0.975, {"135", "99", "0"}, 234},
      {"capacitor motor, class B", "OptFuBL", "2", 2, 1.0, {"139", "101", "0"}, 240},
      // fewer auxiliary than main coils: (2/3)^(1/3) = 0.87358 more on each
      {"two auxiliary coils to three main", "OptFuBL", "2", 3, 0.975, {"118", "86", "0"}, 204},
      // Class A: half-spans 3, 2, 1, 0; the outer coil's pitch factor 1 counts half, so the
      // fractions are 0.5 / 1.36603 and 0.86603 / 1.36603.
      {"class A", "OptFuAL", "2", 2, 0.975, {"86", "148", "0", "0"}, 234},
      // Equal turns: each coil takes 1 / (0.96593 + 0.70711) of the turns.
      {"equal turns", "OptFuFZ", "2", 2, 0.975, {"140", "140", "0"}, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W().Select(c.type);
    W().SetText("Txtvice", c.auxCoils);
    ctx.state.AuxCoilsPerPole = static_cast<Integer>(std::stoi(c.auxCoils));
    const AuxLayout layout = ReadAuxLayout(W());
    SetAuxYmax(ctx.state, layout);
    aux_design::RunResultPath(ctx, {layout, c.mainCoils, c.turnsFactor, false}, 0.8f, 0.5f);
    EXPECT_EQ(W().Text("TxtDa"), "0.5");
    EXPECT_EQ(CoilBoxes(static_cast<int>(c.boxes.size())), c.boxes);
    EXPECT_EQ(ctx.state.Na, c.na);  // as the check counts the turns
    EXPECT_TRUE(host.messages.empty());
  }
}

// A ratio so small that the outermost coil gets no turns: the path writes the wire and the
// first coil box and ends, without the check and the block.
TEST_F(AuxResultPathTest, NoTurnsOnTheOuterCoilEndThePath) {
  W().Select("OptFuBL");
  W().SetText("Txtvice", "2");
  W().SetText(WindingInput::AuxCoilBox(2), "77");
  ctx.state.AuxCoilsPerPole = 2;
  ctx.state.Na = 55;
  const AuxLayout layout = ReadAuxLayout(W());
  SetAuxYmax(ctx.state, layout);
  aux_design::RunResultPath(ctx, {layout, 2, 0.975, false}, 0.002f, 0.4849f);
  EXPECT_EQ(W().Text("TxtDa"), "0.48");
  EXPECT_FLOAT_EQ(ctx.state.Da, 0.4849f);  // the start-type path keeps the wire as found
  EXPECT_EQ(CoilBoxes(2), (std::vector<std::string>{"0", "77"}));
  EXPECT_EQ(ctx.state.Na, 0);
  EXPECT_EQ(Fu(), "");
  EXPECT_TRUE(ctx.auxPanel.Lines().empty());
}

}  // namespace
}  // namespace veltrano
