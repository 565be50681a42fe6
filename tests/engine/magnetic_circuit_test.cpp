// The magnetic circuit on the reference motors and on small variations of them: convergence,
// fast mode, the slot openings of the running and the starting set, the fallbacks of the
// boxes, the mechanical-loss estimate, the compressed lookup of saturated parts, the stop, the
// error exit and the bound on the saturation loop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>
#include <sstream>

#include "engine/forms/forms.h"
#include "engine/input/magnetic_circuit_input.h"
#include "engine/magnetic/magnetic_circuit.h"
#include "engine/magnetic/slot_permeance.h"
#include "scratch_design.h"
#include "materials/curves.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

// One run makes one yield of its own and one per curve lookup, four per saturation pass.
int PassesOf(int yields) { return (yields - 1) / 4; }

// The reference motors made ready by the check of their main winding, which has run the
// circuit once already; Run() counts the yields of a further run.
class MagneticCircuit : public test::ReferenceMotorFixture {
 protected:
  DesignState& s = ctx.state;
  int base = 0;  // the host's yield count when the current run started
  MagneticCircuitInput input;  // what the current run takes from the windows
  CalcOutcome outcome = CalcOutcome::Done;  // what the last run reported

  // Runs the circuit on the windows as they read and returns its yields.
  int Run() {
    base = host.yields;
    input = ReadMagneticCircuitInput(ctx);
    outcome = CalcMagneticCircuit(ctx, input);
    return host.yields - base;
  }
  // Stands for the user acting while the circuit yields: `hook` is told the number of the
  // yield, counted from the start of the run.
  void OnYield(std::function<void(int)> hook) {
    host.onYield = [this, hook] { hook(host.yields - base); };
  }
};

// ---------------------------------------------------------------------------------------------
// Small rules of the circuit, from the examples worked by hand.

TEST(MagneticCircuitRules, CurveFluxDensityCompressesAbove17kGs) {
  struct Case {
    double gauss;
    float kgs;
  };
  const Case cases[] = {{14500, 14.5f}, {17000, 17.0f}, {20000, 18.0f}, {23000, 19.0f}, {0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CurveFluxDensity(c.gauss), c.kgs) << c.gauss;
}

TEST(MagneticCircuitRules, DifferentialLeakageFactorByBand) {
  struct Case {
    float q12;
    double kdiff;
  };
  const Case cases[] = {
      {3.0f, 3.9},      // 5.7 - 0.6 * 3
      {5.0f, 2.7},      // the first two bands meet at 5
      {6.0f, 2.3},      // 4.7 - 0.4 * 6 = 4.1 - 0.3 * 6
      {10.0f, 1.57},    // steps down by 0.003 just above 10
      {10.001f, 1.566933},
      {13.0f, 1.366},   // steps up by 0.004 just above 13
      {13.001f, 1.369957},
      {17.0f, 1.2},     // the last two bands meet at 17
      {20.0f, 1.15714},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(DifferentialLeakageFactor(c.q12), c.kdiff, 1e-5) << c.q12;
}

// ---------------------------------------------------------------------------------------------
// One reference motor of each slot combination (and the motor given with its winding).

struct Motor {
  const char* name;
  float maxKs;  // bound on the saturation factor that its main winding gives
};
void PrintTo(const Motor& m, std::ostream* os) { *os << m.name; }

class ReferenceMotors : public MagneticCircuit, public ::testing::WithParamInterface<Motor> {};

TEST_P(ReferenceMotors, ConvergesToValuesOfTheExpectedSize) {
  ReadyMainWinding(GetParam().name);
  const float typedPfw = static_cast<float>(ctx.winding->Number("TxtPfw"));
  const int yields = Run();

  EXPECT_TRUE(host.messages.empty());
  EXPECT_LE(PassesOf(yields), 10);
  EXPECT_EQ((yields - 1) % 4, 0);
  EXPECT_LE(std::fabs(s.Ks - s.Ks0), 0.05f);
  EXPECT_LE(std::fabs(s.Kx - s.Kx0), 0.01f);

  s.ForEach([](const char* name, const auto& v) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Single>) {
      EXPECT_TRUE(std::isfinite(v)) << name;
    }
  });

  // sizes a designer expects of a small single-phase motor
  EXPECT_GT(s.R2, 0.2f);
  EXPECT_LT(s.R2, 100.0f);
  EXPECT_GE(s.Ks, 1.0f);
  EXPECT_LT(s.Ks, GetParam().maxKs);
  EXPECT_GT(s.Kx, 0.9f);
  EXPECT_LT(s.Kx, 1.0f);
  EXPECT_GT(s.Bg, 4000.0f);
  EXPECT_LT(s.Bg, 9000.0f);
  for (float b : {s.Bc1, s.Bt1, s.Bt2}) {
    EXPECT_GT(b, 10000.0f);
    EXPECT_LT(b, 19000.0f);
  }
  EXPECT_GT(s.Bc2, 3000.0f);
  EXPECT_LT(s.Bc2, s.Bt2);
  EXPECT_GT(s.Xs, 0.0f);
  EXPECT_LT(s.Xs, 0.2f * s.X22);
  EXPECT_GT(s.PFe, 5.0f);
  EXPECT_LT(s.PFe, 60.0f);
  EXPECT_GT(s.Ps, 0.0f);
  EXPECT_LT(s.Ps, s.PFe * 2);
  EXPECT_EQ(s.Pfw, typedPfw);
  EXPECT_GT(s.Gmcu, 0.2f);
  EXPECT_LT(s.Gmcu, 2.0f);
  EXPECT_GT(s.Kk, 0.85f);
  EXPECT_LT(s.Kk, 1.0f);
  EXPECT_GT(s.Rk, s.Rm1);
  EXPECT_GT(s.Zk, s.Rk);
  EXPECT_LT(s.Xsk, s.Xs);  // wider starting openings: less slot leakage at standstill
  EXPECT_FLOAT_EQ(s.X1, s.Xs / 2);

  // the starting set is what the slot-permeance step keeps
  EXPECT_FLOAT_EQ(s.W10e, static_cast<float>(2.0 * s.W11 / 3.0));
  EXPECT_FLOAT_EQ(s.W20e, static_cast<float>(2.0 * s.W21 / 3.0));
  EXPECT_EQ(s.KsMul, s.Ky);
  EXPECT_EQ(s.LamZst, s.LamZ);
}

// Fast mode: one pass of each loop, from the previous run's factors.
TEST_P(ReferenceMotors, FastModeMakesOnePassFromThePreviousFactors) {
  ReadyMainWinding(GetParam().name);
  Run();
  const float ks = s.Ks, kx = s.Kx, xs = s.Xs, phi = s.Phi;
  s.Optimising = true;
  EXPECT_EQ(PassesOf(Run()), 1);
  EXPECT_EQ(s.Ks0, ks);
  EXPECT_EQ(s.Kx0, kx);
  EXPECT_TRUE(host.messages.empty());
  // started from a converged circuit, the one pass stays on it
  EXPECT_NEAR(s.Ks, ks, 0.05f);
  EXPECT_NEAR(s.Xs, xs, 0.01f * xs);
  EXPECT_NEAR(s.Phi, phi, 0.001f * phi);
}

// The 2-pole motor's main winding is designed at the tooth flux density proposed for its size,
// 18032 Gs (its size estimate of 1142 W takes the top size factor 1.15): its teeth and stator
// yoke come out between 17 and 18 kGs and the saturation factor near 2.8.
INSTANTIATE_TEST_SUITE_P(, ReferenceMotors,
                         ::testing::Values(Motor{"yy-4p-250w-cn", 2.5f},    // pear / pear
                                           Motor{"yc-4p-750w-na", 2.5f},    // flat-bottom / pear
                                           Motor{"yu-4p-180w-eu", 2.5f},    // pear / round
                                           Motor{"yu-2p-370w-kr", 3.0f},    // flat / flat
                                           Motor{"yl-4p-550w-cn", 2.5f}));  // winding given

// A first run in fast mode (Ks and Kx still 0) starts from 1.6 and 0.97, one pass each.
TEST_F(MagneticCircuit, FirstRunInFastModeStartsFromTheDefaults) {
  ReadyMainWinding("yy-4p-250w-cn");
  s.Ks = s.Kx = 0;  // the check's run left its factors: as if the circuit had never run
  s.Optimising = true;
  EXPECT_EQ(PassesOf(Run()), 1);
  EXPECT_EQ(s.Ks0, 1.6f);
  EXPECT_EQ(s.Kx0, 0.97f);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_GT(s.Zk, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Pitch ratio and slot openings.

// A mean span above the full pitch folds back: 1.25 of a pole pitch gives 0.75.
TEST_F(MagneticCircuit, PitchRatioFoldsAboveFullPitch) {
  ReadyMainWinding("yy-4p-250w-cn");
  struct Case {
    float span;
    float ky;
  };
  for (const Case& c : {Case{7.5f, 0.75f}, Case{4.8f, 0.8f}, Case{6.0f, 1.0f}}) {
    s.Span = c.span;  // S1 / p = 6 slots
    Run();
    EXPECT_NEAR(s.Ky, c.ky, 1e-6) << c.span;
  }
}

// The running set takes the real openings (a closed rotor slot a third of its upper width)
// and multiplies the stator slot by Ksq for the start-type motors, by Ky for the others; the
// starting set always takes two thirds of the upper widths and Ky.
TEST_F(MagneticCircuit, RunningAndStartingSlotOpenings) {
  ReadyMainWinding("yy-4p-250w-cn");
  s.Ksq = 1.3f;  // far from Ky, so that a wrong multiplier shows
  struct Case {
    MotorType type;
    float w20;
    bool byKsq;
  };
  const Case cases[] = {
      {MotorType::YY, 0.1f, false}, {MotorType::YL, 0.1f, false}, {MotorType::YC, 0.1f, true},
      {MotorType::YU, 0.1f, true},  {MotorType::YY, 0.0f, false}, {MotorType::YC, 0.0f, true},
  };
  for (const Case& c : cases) {
    ctx.input->Select(c.type);
    s.W20 = c.w20;
    Run();
    const float ky = s.Ky;
    // the two sets worked through the slot permeance by themselves
    test::ScratchDesign sideScratch;
    DesignContext& side = sideScratch.ctx;
    side.state = s;
    const SlotShapes pear{StatorSlotShape::Pear, RotorSlotShape::Pear};
    side.state.W10e = s.W10;
    side.state.W20e = c.w20 == 0 ? static_cast<float>(s.W21 / 3.0) : c.w20;
    CalcSlotPermeance(side, pear);
    const double running = side.state.LamS1 * (c.byKsq ? 1.3 : ky) + 24.0 / 30.0 * side.state.LamS2;
    const float runningZ = side.state.LamZ;
    side.state.W10e = static_cast<float>(2.0 * s.W11 / 3.0);
    side.state.W20e = static_cast<float>(2.0 * s.W21 / 3.0);
    CalcSlotPermeance(side, pear);
    const double starting = side.state.LamS1 * ky + 24.0 / 30.0 * side.state.LamS2;

    EXPECT_NEAR(s.LamS, running, 1e-5 * running) << static_cast<int>(c.type) << " W20 " << c.w20;
    EXPECT_NEAR(s.LamSst, starting, 1e-5 * starting) << static_cast<int>(c.type);
    EXPECT_EQ(s.LamZst, side.state.LamZ);
    // the running slot leakage takes L1 alone and the running zigzag term
    EXPECT_NEAR(s.LamSlot, 0.8 * Pi * s.L1 * s.LamS / 24, 1e-5 * s.LamSlot);
    EXPECT_NEAR(s.LamZig, 0.8378 * (s.L1 + s.L2) / 2 * runningZ / 24 / s.g, 1e-5 * s.LamZig);
  }
}

// ---------------------------------------------------------------------------------------------
// The boxes that the circuit's input is read from.

// Reading the input where no window exists creates both with their defaults, the wizard first,
// as reading their boxes always has: the wizard's creation empties the block files, and the
// winding window's creation must not be undone by it.
TEST(MagneticCircuitInputRead, CreatesAMissingWindowWithItsDefaults) {
  test::ScratchDesign scratch;
  DesignContext& ctx = scratch.ctx;
  ctx.sheet.StartBlock(kZhuChannel);
  ctx.sheet.Print(kZhuChannel, {"earlier"});
  ctx.sheet.CloseAll();

  const MagneticCircuitInput in = ReadMagneticCircuitInput(ctx);
  ASSERT_TRUE(ctx.input && ctx.winding);
  EXPECT_EQ(ctx.sheet.ReadWhole(kZhuFile), "");
  EXPECT_EQ(in.keFallback, ctx.input->Number("TxtKe"));
  EXPECT_EQ(in.stackingFactor, ctx.input->Number("TxtPianYa"));
  EXPECT_EQ(in.mechanicalLoss, ctx.winding->Number("TxtPfw"));
  EXPECT_EQ(in.startType, IsStartType(ctx.input->motorType()));
  EXPECT_EQ(in.slots.stator, ctx.input->statorSlot());
  EXPECT_EQ(in.slots.rotor, ctx.input->rotorSlot());
  EXPECT_EQ(in.steel.curve, SteelCurveOf(ctx.input->steelGrade()).curve);
  EXPECT_NE(in.steel.curve, nullptr);
}

// The wizard's Ke is consulted only when the ratio set by the caller is out of range.
TEST_F(MagneticCircuit, KeFallsBackToTheWizardOnlyOutOfRange) {
  ReadyMainWinding("yy-4p-250w-cn");
  ctx.input->SetText("TxtKe", "0.7");
  struct Case {
    float ke;
    float used;
  };
  for (const Case& c : {Case{0.5f, 0.7f}, Case{1.0f, 0.7f}, Case{0.8f, 0.8f}, Case{0.6f, 0.6f},
                        Case{0.999f, 0.999f}}) {
    s.Ke = c.ke;
    Run();
    EXPECT_EQ(s.Ke, c.used) << c.ke;
  }
}

// A stacking factor outside 0.92 ... 0.97 is taken as 0.95.
TEST_F(MagneticCircuit, StackingFactorOutsideItsRangeIs095) {
  ReadyMainWinding("yy-4p-250w-cn");
  struct Case {
    const char* typed;
    double used;
  };
  for (const Case& c : {Case{"0.9", 0.95}, Case{"1", 0.95}, Case{"0.93", 0.93},
                        Case{"0.92", 0.92}, Case{"0.97", 0.97}, Case{"", 0.95}}) {
    ctx.input->SetText("TxtPianYa", c.typed);
    Run();
    EXPECT_FLOAT_EQ(s.Ayoke1, static_cast<float>(c.used * s.L1 * s.Hc1)) << c.typed;
  }
}

// A typed mechanical loss of 0 is estimated from the outer diameter: D1ef = 10 cm at 50 Hz
// gives 8 W with 2 poles and 5 W with 4 (32 W and 20 W submersible); so is a negative one, which
// is no loss (the runs refuse it first; -32768 W once gave an efficiency of 41401.5 %); anything
// else typed is used as it is.
TEST_F(MagneticCircuit, MechanicalLossTypedOrEstimated) {
  struct Case {
    const char* motor;
    const char* typed;
    bool submersible;
    float pfw;
  };
  const Case cases[] = {
      {"yu-2p-370w-kr", "0", false, 8}, {"yu-2p-370w-kr", "0", true, 32},
      {"yy-4p-250w-cn", "0", false, 5}, {"yy-4p-250w-cn", "", true, 20},
      {"yy-4p-250w-cn", "-3", false, 5}, {"yy-4p-250w-cn", "-32768", true, 20},
      {"yy-4p-250w-cn", "12.5", true, 12.5f},
  };
  for (const Case& c : cases) {
    ReadyMainWinding(c.motor);
    s.D1ef = 10;
    s.f = 50;
    W().SetText("TxtPfw", c.typed);
    In().Select(c.submersible ? CoolingMode::Submersible : CoolingMode::FanCooled);
    Run();
    EXPECT_NEAR(s.Pfw, c.pfw, 1e-5) << c.motor << " \"" << c.typed << "\"";
  }
}

// ---------------------------------------------------------------------------------------------
// Saturation.

// A part above 17 kGs is looked up compressed: the stator teeth of the saturated motor take
// their loss at 17 + (B/1000 - 17)/3 kGs.
TEST_F(MagneticCircuit, SaturatedPartsAreLookedUpCompressed) {
  ReadyMainWinding("yc-4p-750w-na");
  Run();
  ASSERT_GT(s.Bt1, 17000.0f);
  const float compressed = static_cast<float>(17.0 + (s.Bt1 / 1000.0 - 17.0) / 3.0);
  EXPECT_FLOAT_EQ(s.PT1, static_cast<float>(CalcIronLoss(compressed) * s.KLoss / 2.1));
  EXPECT_NE(s.PT1, static_cast<float>(CalcIronLoss(s.Bt1 / 1000.0f) * s.KLoss / 2.1));
}

// More voltage, more saturation: the factor rises and the magnetising reactance falls. On this
// motor (teeth near 14 kGs at 220 V) 260 V raises the factor from 1.164 to 1.262, well beyond
// the 0.05 to which the loop settles it.
TEST_F(MagneticCircuit, SaturationRisesWithTheVoltage) {
  ReadyMainWinding("yy-4p-250w-cn");
  Run();
  const float ks = s.Ks, x22 = s.X22;
  s.U = 260;
  Run();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_GT(s.Ks, ks + 0.09f);
  EXPECT_LT(s.X22, x22);
}

// ---------------------------------------------------------------------------------------------
// Stop, error exit, failed steps.

// The stop is reported to the caller; the user's run is ended by the button's action, not here.
TEST_F(MagneticCircuit, StopBeforeTheRunEndsItAndReportsIt) {
  ReadyMainWinding("yy-4p-250w-cn");
  s.StopRequested = true;
  s.R2 = 123;
  s.Xs = 45;
  const std::size_t events = host.events.size();
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(outcome, CalcOutcome::Stopped);
  EXPECT_EQ(s.R2, 123.0f);
  EXPECT_EQ(s.Xs, 45.0f);
  EXPECT_EQ(host.events.size(), events);
  EXPECT_TRUE(host.messages.empty());  // a stopped run announces nothing
}

// Every design-state variable as text, in declaration order: what a run left, to compare.
std::vector<std::string> StateText(const DesignState& s) {
  std::vector<std::string> out;
  s.ForEach([&](const char* name, const auto& v) {
    std::ostringstream text;
    text << name << " =";
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_arithmetic_v<T>) {
      text << ' ' << +v;
    } else if constexpr (std::is_same_v<T, std::string>) {
      text << ' ' << v;
    } else {
      for (const auto& e : v) text << ' ' << +e;
    }
    out.push_back(text.str());
  });
  return out;
}

// The ways a circuit takes its error exit on a checked reference motor, and the saturation
// passes the run completes before it.
enum class ExitWay { NoMarginInTheFirstPass, NoMarginInALaterPass, SaturationNeverSettles };
struct ErrorExitCase {
  const char* name;
  ExitWay way;
  int passes;
};
constexpr ErrorExitCase kErrorExits[] = {
    {"NoMarginInTheFirstPass", ExitWay::NoMarginInTheFirstPass, 0},
    {"NoMarginInALaterPass", ExitWay::NoMarginInALaterPass, 1},
    {"SaturationNeverSettles", ExitWay::SaturationNeverSettles, kMaxSaturationPasses},
};

void PrintTo(const ErrorExitCase& c, std::ostream* os) { *os << c.name; }

class MagneticCircuitErrorExit : public MagneticCircuit,
                                 public ::testing::WithParamInterface<ErrorExitCase> {
 protected:
  // Makes the next run fail in the way of the case.
  void Arrange(ExitWay way) {
    switch (way) {
      case ExitWay::NoMarginInTheFirstPass:
        // a huge gap leaves almost no magnetising permeance
        s.GapEf = 100;
        break;
      case ExitWay::NoMarginInALaterPass:
        // the gap grows during the last lookup of the first pass: a whole pass has written
        // its flux, reactances and saturation factor when the second fails
        OnYield([this](int n) {
          if (n == 5) s.GapEf = 100;
        });
        break;
      case ExitWay::SaturationNeverSettles:
        // the steel curve changes at every pass (none, then DR510-50): Ks jumps between two
        // values and the pass bound ends the run
        OnYield([this](int n) {
          if ((n - 2) % 4 == 0) input.steel = SteelCurveOf((n - 2) / 4 % 2 ? "DR510-50" : "");
        });
        break;
    }
  }
};

// The error exit reports the failure and leaves the design state exactly as it was before the
// run: no figure of the failed circuit (flux densities, copper, losses, reactances) remains, the
// running coefficients and the fast mode's start values are those of the sound run before, and
// the EMF ratio is the one the caller set, though the passes fell back on the box's. The core
// shows nothing: the top of the user's run does, once.
TEST_P(MagneticCircuitErrorExit, ReportsTheFailureAndLeavesTheStateAsItWas) {
  ReadyMainWinding("yy-4p-250w-cn");
  Run();  // a sound run: every result formed
  ASSERT_EQ(outcome, CalcOutcome::Done);
  s.Ke = 0.5f;  // outside 0.6 ... 0.999
  Arrange(GetParam().way);
  const float gap = s.GapEf;
  const std::vector<std::string> before = StateText(s);
  const std::size_t events = host.events.size();

  EXPECT_EQ(PassesOf(Run()), GetParam().passes);
  EXPECT_EQ(outcome, CalcOutcome::CircuitFailed);
  EXPECT_TRUE(ctx.calcRun.circuitFailed);  // noted for the end of the user's run
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.events.size(), events);
  s.GapEf = gap;  // the test's own change during the run is no result
  EXPECT_EQ(StateText(s), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, MagneticCircuitErrorExit, ::testing::ValuesIn(kErrorExits),
                         [](const ::testing::TestParamInfo<ErrorExitCase>& i) {
                           return std::string(i.param.name);
                         });

// While a search evaluates candidates, the failure is the candidate's: it is counted there and
// the user's run goes on; the search's scope gone, failures are the run's again.
TEST_F(MagneticCircuit, ErrorExitWithinASearchFailsTheCandidateOnly) {
  ReadyMainWinding("yy-4p-250w-cn");
  const float gap = s.GapEf;
  {
    CandidateCircuits candidates(ctx);
    s.GapEf = 100;
    EXPECT_EQ((Run(), outcome), CalcOutcome::CircuitFailed);
    EXPECT_EQ((Run(), outcome), CalcOutcome::CircuitFailed);
    s.GapEf = gap;
    EXPECT_EQ((Run(), outcome), CalcOutcome::Done);
    EXPECT_EQ(candidates.Failed(), 2);
    EXPECT_FALSE(ctx.calcRun.circuitFailed);
  }
  EXPECT_EQ(ctx.calcRun.candidateFailures, nullptr);
  s.GapEf = 100;
  Run();
  EXPECT_TRUE(ctx.calcRun.circuitFailed);
  EXPECT_TRUE(host.messages.empty());
}

// A step whose arithmetic fails is skipped and the run goes on: without a bar section the
// rotor resistance stays 0, everything else is formed.
TEST_F(MagneticCircuit, FailedStepIsSkipped) {
  ReadyMainWinding("yy-4p-250w-cn");
  s.As2 = 0;
  Run();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.R2, 0.0f);
  EXPECT_EQ(s.R2Half, 0.0f);
  EXPECT_GT(s.Xs, 0.0f);
  EXPECT_GT(s.PFe, 0.0f);
  EXPECT_GT(s.Zk, s.Rm1);
}

}  // namespace
}  // namespace veltrano
