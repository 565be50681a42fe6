// Locked-rotor point: both windings at standstill.
//
// Expected values come from a capacitor-start case worked by hand (below), from an independent
// complex-number calculation (the main branch Zm = Rm1 + Zrotor, the auxiliary branch
// Za = Ra1 + Rc + jXc + a^2 Zrotor with Zrotor = R2 Krk + j Xsk Kxk, both fed from U in
// parallel) and from hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>

#include "engine/performance/locked_rotor.h"
#include "fake_host.h"

namespace veltrano {
namespace {

using cd = std::complex<double>;

struct Standstill {
  const char* name;
  float Rm1, R2, Krk, Kxk, Xsk, a, Ra1, Rc, Xc;
};
void PrintTo(const Standstill& c, std::ostream* os) { *os << c.name; }

class LockedRotorTest : public ::testing::Test {
 protected:
  test::FakeHost host;
  DesignContext ctx{host};
  DesignState& st = ctx.state;

  void Load(const Standstill& c) {
    st.Rm1 = c.Rm1;
    st.R2 = c.R2;
    st.Krk = c.Krk;
    st.Kxk = c.Kxk;
    st.Xsk = c.Xsk;
    st.a = c.a;
    st.Ra1 = c.Ra1;
    st.Rc = c.Rc;
    st.Xc = c.Xc;
    st.U = 220;
    st.f = 50;
    st.p = 4;
    st.Tn = 17.41f;
  }
};

// A capacitor-start motor with a 30-ohm capacitor, worked by hand: Rm1 = R2 = 10, Krk = Kxk = 1,
// Xsk = 10, a = 1, Ra1 = 10, Rc = 0, Xc = -30, at 220 V, 50 Hz, 4 poles.
constexpr Standstill kWorked{"Worked", 10, 10, 1, 1, 10, 1, 10, 0, -30};

TEST_F(LockedRotorTest, WorkedCase) {
  Load(kWorked);
  st.ImEst = 1.2754f;  // the winding window's estimate, replaced by the starting current
  EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
  // Zm = 20 + 10j: Zk = sqrt(500) = 22.36068, ImEst = 220/Zk = 9.838699.
  // Za = 20 - 20j: ZaK = sqrt(800) = 28.28427, IaK = 220/ZaK = 7.778174.
  // Tst = 1.63*p/f * a*R2 * ImEst*IaK * sin(atan(1/2) + pi/4)
  //     = 0.1304 * 10 * 76.5271 * 0.948683 = 94.6704 kgf cm.
  // Ist = 220 * |1/(20 + 10j) + 1/(20 - 20j)| = 220 * |0.065 + 0.005j| = 14.34225.
  // UcSt = IaK * 30 = 233.3452.
  EXPECT_NEAR(st.Zk, 22.36068, 2e-5);
  EXPECT_NEAR(st.ImEst, 9.838699, 1e-5);
  EXPECT_NEAR(st.ZaK, 28.28427, 2e-5);
  EXPECT_NEAR(st.IaK, 7.778174, 1e-5);
  EXPECT_NEAR(st.Tst, 94.6704, 1e-4);
  EXPECT_NEAR(st.Ist, 14.34225, 2e-5);
  EXPECT_NEAR(st.UcSt, 233.3452, 2e-4);
  // By hand: Rk = 20, Xk = 10, RaK = 20, XaK = 10 - 30 = -20; angles atan(1/2) and atan(-1);
  // Kst = Tst / Tn = 94.6704 / 17.41.
  EXPECT_FLOAT_EQ(st.Rk, 20.0f);
  EXPECT_FLOAT_EQ(st.Xk, 10.0f);
  EXPECT_FLOAT_EQ(st.RaK, 20.0f);
  EXPECT_FLOAT_EQ(st.XaK, -20.0f);
  EXPECT_NEAR(st.PhiMK, std::atan(0.5), 1e-7);
  EXPECT_NEAR(st.PhiAK, -Pi / 4, 1e-7);
  EXPECT_NEAR(st.Kst, 94.6704 / 17.41, 1e-5);
  EXPECT_GT(host.yields, 0);
}

class LockedRotorAgainstCircuit : public LockedRotorTest,
                                  public ::testing::WithParamInterface<Standstill> {};

TEST_P(LockedRotorAgainstCircuit, MatchesComplexCalculation) {
  const Standstill& c = GetParam();
  Load(c);
  EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);

  const cd rotor(double(c.R2) * c.Krk, double(c.Xsk) * c.Kxk);
  const cd zm = double(c.Rm1) + rotor;
  const cd za = cd(double(c.Ra1) + c.Rc, c.Xc) + double(c.a) * c.a * rotor;
  const cd im = 220.0 / zm;
  const cd ia = 220.0 / za;
  // The torque of two quadrature windings grows with Im(Ia conj(Im)) = |Im||Ia| sin(phi_m - phi_a).
  const double tst = 1.63 * 4 / 50 * c.a * c.R2 * (ia * std::conj(im)).imag();

  const double rel = 2e-6;
  EXPECT_NEAR(st.Zk, std::abs(zm), rel * std::abs(zm));
  EXPECT_NEAR(st.ImEst, std::abs(im), rel * std::abs(im));
  EXPECT_NEAR(st.PhiMK, std::arg(zm), 1e-6);
  EXPECT_NEAR(st.RaK, za.real(), rel * std::abs(za));
  EXPECT_NEAR(st.XaK, za.imag(), rel * std::abs(za));
  EXPECT_NEAR(st.ZaK, std::abs(za), rel * std::abs(za));
  EXPECT_NEAR(st.IaK, std::abs(ia), rel * std::abs(ia));
  EXPECT_NEAR(st.PhiAK, std::arg(za), 1e-6);
  EXPECT_NEAR(st.Tst, tst, 1e-5 * std::abs(tst) + 1e-6);
  EXPECT_NEAR(st.Kst, tst / 17.41, 1e-5 * std::abs(tst / 17.41) + 1e-6);
  // The starting line current is the magnitude of the sum of the branch currents.
  EXPECT_NEAR(st.Ist, std::abs(im + ia), rel * std::abs(im + ia));
  EXPECT_NEAR(st.UcSt, std::abs(ia) * -c.Xc, 1e-5 * std::abs(ia) * std::abs(c.Xc));
  if (std::abs(std::arg(im) - std::arg(ia)) > 1e-3) {
    EXPECT_LT(st.Ist, st.ImEst + st.IaK);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Branches, LockedRotorAgainstCircuit,
    ::testing::Values(kWorked,
                      Standstill{"StartCapacitorSaturated", 4.5f, 5.5f, 1.3f, 0.85f, 9.0f, 1.5f,
                                 8.0f, 4.294f, -42.441f},
                      Standstill{"RunCapacitor", 10, 8, 1.1f, 0.9f, 12, 1.2f, 15, 10, -300},
                      Standstill{"ResistanceStart", 14, 12, 1.2f, 0.9f, 16, 0.8f, 30, 0, 0},
                      Standstill{"ResistanceStartWithSeriesResistor", 14, 12, 1.2f, 0.9f, 16, 0.8f,
                                 10, 20, 0}),
    [](const ::testing::TestParamInfo<Standstill>& info) { return info.param.name; });

TEST_F(LockedRotorTest, ResistanceStartHasNoCapacitorVoltage) {
  Load({"", 14, 12, 1.2f, 0.9f, 16, 0.8f, 30, 0, 0});
  EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.UcSt, 0.0f);
  // By hand: PhiAK = atan(a^2 Xk / (Ra1 + a^2 Krk R2)).
  const double xk = 16.0 * 0.9f;
  EXPECT_NEAR(st.PhiAK, std::atan(0.64f * xk / (30 + 0.64f * 1.2f * 12)), 1e-6);
  EXPECT_GT(st.Tst, 0.0f);
}

TEST_F(LockedRotorTest, BranchesInPhaseGiveNoTorque) {
  // An auxiliary branch equal to the main one (a = 1, Ra1 = Rm1, no capacitor): same angle.
  Load({"", 10, 8, 1, 1, 12, 1, 10, 0, 0});
  st.Tst = 5;
  EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.PhiMK, st.PhiAK);
  EXPECT_EQ(st.Tst, 0.0f);
  EXPECT_EQ(st.Kst, 0.0f);
  EXPECT_FLOAT_EQ(st.Ist, st.ImEst + st.IaK);
}

TEST_F(LockedRotorTest, FailedStepsKeepZeroAndTheRestGoesOn) {
  // No main resistance (Rm1 = R2 = 0): the main angle cannot be formed and stays 0; without a
  // rated torque the multiple stays 0; everything else is still computed.
  Load({"", 0, 0, 1, 1, 10, 1, 10, 0, -30});
  st.Tn = 0;
  st.PhiMK = 1;
  st.Kst = 3;
  EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.Rk, 0.0f);
  EXPECT_EQ(st.PhiMK, 0.0f);
  EXPECT_EQ(st.Kst, 0.0f);
  EXPECT_FLOAT_EQ(st.Zk, 10.0f);
  EXPECT_FLOAT_EQ(st.ImEst, 22.0f);  // 220 / 10
  EXPECT_NEAR(st.IaK, 220 / std::hypot(10.0, 20.0), 1e-5);
  EXPECT_NEAR(st.Ist, std::abs(220.0 / cd(0, 10) + 220.0 / cd(10, -20)), 1e-5);
}

TEST_F(LockedRotorTest, DeadMainBranchOverwritesTheCurrentEstimateWithZero) {
  // The starting current always replaces the estimate, with 0 when it cannot be formed.
  Load({"", 0, 0, 1, 1, 0, 1, 10, 0, -30});
  st.ImEst = 3.968f;
  EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.Zk, 0.0f);
  EXPECT_EQ(st.ImEst, 0.0f);
  EXPECT_EQ(st.Ist, 0.0f);
  EXPECT_GT(st.IaK, 0.0f);
}

TEST_F(LockedRotorTest, StopRequestLeavesEveryOutputAsItWas) {
  Load(kWorked);
  st.Rk = 1, st.Xk = 2, st.Zk = 3, st.ImEst = 4, st.PhiMK = 5, st.RaK = 6, st.XaK = 7;
  st.ZaK = 8, st.IaK = 9, st.PhiAK = 10, st.Tst = 11, st.Kst = 12, st.Ist = 13, st.UcSt = 14;
  host.StopAtYield(st, 1);
  const std::size_t events = host.events.size();
  EXPECT_EQ(CalcStartingPoint(ctx), CalcOutcome::Stopped);
  const float after[] = {st.Rk,  st.Xk,  st.Zk,    st.ImEst, st.PhiMK, st.RaK, st.XaK,
                         st.ZaK, st.IaK, st.PhiAK, st.Tst,   st.Kst,   st.Ist, st.UcSt};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(after[k], float(k + 1)) << "output " << k;
  EXPECT_EQ(host.events.size(), events);  // reported to the caller; the run's top ends it
}

}  // namespace
}  // namespace veltrano
