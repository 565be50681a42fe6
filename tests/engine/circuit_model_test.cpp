// Equivalent-circuit model of the motor: main winding alone, both windings, critical-slip
// estimate.
//
// Expected values come from three sources, named at each test:
// - a 250 W capacitor-run model point (worked_model_point.h) at s = 0.05, worked independently
//   by hand in double precision from its coefficients as held in single precision; its figures
//   follow the chain of the complex calculation below;
// - an independent complex-number calculation of the same circuit in this file: each rotor branch
//   is half of the magnetising reactance in parallel with the rotor (R2/s + jX1), the two windings
//   are coupled through the rotor by -j a (Zf - Zb) and +j a (Zf - Zb), and the two mesh equations
//   are solved with std::complex<double> by Cramer's rule;
// - hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/performance/circuit_model.h"
#include "fake_host.h"
#include "worked_model_point.h"

namespace veltrano {
namespace {

using cd = std::complex<double>;

// Relative comparison for values stored in single precision after a chain of single-precision
// steps, against a reference computed in double throughout.
void ExpectClose(double actual, double expected, double rel, const char* what) {
  const double tol = std::max(rel * std::fabs(expected), 1e-9);
  EXPECT_NEAR(actual, expected, tol) << what;
}

// A motor described by its physical circuit. The coefficients the model reads are formed from it
// the way the magnetic circuit forms them: X22 = Xm + X1 is the rotor's total reactance and
// Kx = Xm / X22 the coupling factor.
struct Motor {
  double Rm1 = 10, X1 = 5, Xm = 95, R2 = 8;
  double a = 1.2, Ra1 = 15, Rc = 10, Xc = -300;
};

void LoadMotor(DesignState& st, const Motor& m) {
  const double x22 = m.Xm + m.X1;
  const double kx = m.Xm / x22;
  st.R2Half = static_cast<float>(0.5 * kx * kx * m.R2);
  st.R2X = static_cast<float>(m.R2 / x22);
  st.XmHalf = static_cast<float>(0.5 * kx * x22);
  st.X2Half = static_cast<float>(0.5 * kx * m.X1);
  st.X1 = static_cast<float>(m.X1);
  st.R2 = static_cast<float>(m.R2);
  st.Rm1 = static_cast<float>(m.Rm1);
  st.a = static_cast<float>(m.a);
  st.Ra1 = static_cast<float>(m.Ra1);
  st.Rc = static_cast<float>(m.Rc);
  st.Xc = static_cast<float>(m.Xc);
}

// Half of the magnetising reactance in parallel with the rotor, as one field sees it at `slip`.
cd RotorHalf(const Motor& m, double slip) {
  const cd rotor(m.R2 / slip, m.X1);
  const cd mag(0, m.Xm);
  return 0.5 * mag * rotor / (mag + rotor);
}

// Independent calculation of the circuit at one slip.
struct Reference {
  cd zf, zb, zm, za, im, ia;
  double fwd = 0, bwd = 0;  // squared currents of the forward and backward fields

  Reference(const Motor& m, double u, double s) {
    zf = RotorHalf(m, s);
    zb = RotorHalf(m, 2.0 - s);
    const double a = m.a;
    zm = cd(m.Rm1, m.X1) + zf + zb;
    za = cd(m.Ra1 + m.Rc, m.Xc) + a * a * (cd(0, m.X1) + zf + zb);
    const cd m1 = cd(0, -a) * (zf - zb);  // effect of the auxiliary current on the main mesh
    const cd m2 = cd(0, a) * (zf - zb);   // and of the main current on the auxiliary mesh
    const cd det = zm * za - m1 * m2;
    im = (u * za - m1 * u) / det;
    ia = (zm * u - u * m2) / det;
    fwd = std::norm(im - cd(0, a) * ia);
    bwd = std::norm(im + cd(0, a) * ia);
  }
};

class CircuitModelTest : public ::testing::Test {
 protected:
  test::FakeHost host;
  DesignContext ctx{host};
  DesignState& st = ctx.state;
  Motor motor;

  void SetUp() override {
    Use(Motor{});
    test::LoadWorkedSupplyAndWindings(st);
  }
  void Use(const Motor& m) {
    motor = m;
    LoadMotor(st, m);
  }
};

// ---------------------------------------------------------------------------------------------
// Main winding alone

TEST_F(CircuitModelTest, MainWindingWorkedPoint) {
  // The 250 W capacitor-run model point, main winding alone at s = 0.05, worked by hand from
  // R2 = 8, X1 = 5, Xm = 95, Rm1 = 10, U = 220, PFe 15, Ps 5, Pfw 10: Zf and Zb are half of
  // j95 in parallel with 8/s + j5 at s and 2 - s; Zm = Rm1 + jX1 + Zf + Zb; I1r = U/|Zm|,
  // I1 = I1r + PFe/U cos(arg Zm); Pmec = I1r^2 (Rf - Rb)(1 - s), P2 = Pmec - Ps - Pfw,
  // P1 = Pmec + I1^2 Rm1 + s I1r^2 Rf + (2 - s) I1r^2 Rb + PFe; Eff = P2/P1, Cosn = P1/(U I1),
  // T = 97.5 P2/N with N = 1425.
  st.Slip = 0.05f;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  ExpectClose(st.I1, 4.184481, 2e-6, "I1");
  ExpectClose(st.P2, 285.601, 2e-6, "P2");
  ExpectClose(st.P1, 569.9735, 2e-6, "P1");
  ExpectClose(st.Eff, 0.5010777, 2e-6, "Eff");
  ExpectClose(st.Cosn, 0.6191422, 2e-6, "Cosn");
  ExpectClose(st.T, 19.54112, 2e-6, "T");
  EXPECT_FLOAT_EQ(st.N, 1425.0f);  // by hand: 120 * 50 * 0.95 / 4
  EXPECT_GT(host.yields, 0);
}

class MainWindingAgainstCircuit : public CircuitModelTest,
                                  public ::testing::WithParamInterface<float> {};

TEST_P(MainWindingAgainstCircuit, MatchesComplexCalculation) {
  const float slip = GetParam();
  st.Slip = slip;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);

  const Reference ref(motor, st.U, slip);
  const double s = slip;
  const double u = st.U;
  const double i1r = std::abs(u / ref.zm);
  // The iron-loss current PFe/U is added in phase with the active part of the current.
  const double i1 = i1r + st.PFe / u * std::cos(std::arg(ref.zm));
  const double pgf = i1r * i1r * ref.zf.real();  // air-gap power of the forward field
  const double pgb = i1r * i1r * ref.zb.real();  // and of the backward field
  const double pmec = (pgf - pgb) * (1 - s);
  const double pcu1 = i1 * i1 * st.Rm1;
  const double p2 = pmec - st.Ps - st.Pfw;
  const double p1 = pmec + pcu1 + s * pgf + (2 - s) * pgb + st.PFe;
  const double n = 120.0 * st.f * (1 - s) / st.p;

  const double rel = 2e-5;
  ExpectClose(st.Rt, ref.zm.real(), rel, "Rt");
  ExpectClose(st.Xt, ref.zm.imag(), rel, "Xt");
  ExpectClose(st.Zt, std::abs(ref.zm), rel, "Zt");
  ExpectClose(st.I1r, i1r, rel, "I1r");
  ExpectClose(st.I1, i1, rel, "I1");
  ExpectClose(st.Jm, i1 / st.Am, rel, "Jm");
  ExpectClose(st.Ajm, st.Nm * 2.0 * st.p * i1 * (i1 / st.Am) / Pi / st.Di1, rel, "Ajm");
  ExpectClose(st.Pcu1, pcu1, rel, "Pcu1");
  ExpectClose(st.Pcu2f, s * pgf, rel, "Pcu2f");
  ExpectClose(st.Pcu2b, (2 - s) * pgb, rel, "Pcu2b");
  ExpectClose(st.Pmec, pmec, rel, "Pmec");
  ExpectClose(st.P2, p2, rel, "P2");
  ExpectClose(st.P1, p1, rel, "P1");
  ExpectClose(st.Eff, p2 / p1, rel, "Eff");
  ExpectClose(st.Cosn, p1 / u / i1, rel, "Cosn");
  ExpectClose(st.N, n, rel, "N");
  ExpectClose(st.T, 97.5 * p2 / n, rel, "T");
  ExpectClose(st.Ke2, 1 - p1 * st.Rm1 / (u * u), rel, "Ke2");
}

INSTANTIATE_TEST_SUITE_P(Slips, MainWindingAgainstCircuit,
                         ::testing::Values(0.02f, 0.05f, 0.3f, 0.7f, 0.99999f));

TEST_F(CircuitModelTest, MainWindingAtStandstill) {
  // At s = 1 both fields see the same rotor: no mechanical power, the output is minus the
  // losses, and the torque cannot be formed at zero speed, so T keeps its previous value.
  st.Slip = 1.0f;
  st.T = 12.5f;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.Rf, st.Rb);
  EXPECT_EQ(st.Xf, st.Xb);
  EXPECT_EQ(st.Pmec, 0.0f);
  EXPECT_EQ(st.P2, -15.0f);  // -Ps - Pfw
  EXPECT_EQ(st.N, 0.0f);
  EXPECT_EQ(st.T, 12.5f);
  // The rest of the point is still formed.
  const Reference ref(motor, 220, 1.0);
  ExpectClose(st.I1r, std::abs(220.0 / ref.zm), 2e-5, "I1r");
}

TEST_F(CircuitModelTest, MainWindingIronLossCurrentAddsToTheActivePart) {
  // I1 exceeds U/Zt by exactly (PFe/U) Rt/Zt (hand calculation from the stored values).
  st.Slip = 0.05f;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_NEAR(st.I1 - st.I1r, 15.0 / 220.0 * st.Rt / st.Zt, 1e-6);
  st.PFe = 0;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.I1, st.I1r);
}

TEST_F(CircuitModelTest, MainWindingZeroSlipSkipsOnlyTheForwardBranch) {
  // At s = 0 the forward branch cannot be formed: Rf and Xf keep their cleared 0 and the point
  // is worked out with the backward branch alone (complex calculation with Zf = 0).
  st.Rf = 3;
  st.Xf = 4;
  st.Slip = 0;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.Rf, 0.0f);
  EXPECT_EQ(st.Xf, 0.0f);
  const cd zb = RotorHalf(motor, 2.0);
  const cd zm = cd(st.Rm1, st.X1) + zb;
  ExpectClose(st.Rb, zb.real(), 2e-5, "Rb");
  ExpectClose(st.I1r, std::abs(220.0 / zm), 2e-5, "I1r");
  EXPECT_FLOAT_EQ(st.N, 1500.0f);
  EXPECT_TRUE(std::isfinite(st.T));
}

TEST_F(CircuitModelTest, MainWindingWithoutSupplyKeepsWhatItCannotForm) {
  // U = 0: the current is 0, but every quotient by U fails. The main-only evaluation clears only
  // its branch values, so the outputs whose step fails keep the previous point's values.
  st.Slip = 0.05f;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  const float i1 = st.I1, cosn = st.Cosn, ke2 = st.Ke2;
  st.U = 0;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.I1r, 0.0f);
  EXPECT_EQ(st.I1, i1);      // 0 + (PFe/0)...: skipped
  EXPECT_EQ(st.Cosn, cosn);  // P1/0/I1: skipped
  EXPECT_EQ(st.Ke2, ke2);    // P1 Rm1/0: skipped
  EXPECT_NE(st.Rt, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Main and auxiliary winding

TEST_F(CircuitModelTest, TwoWindingWorkedPoint) {
  // The 250 W capacitor-run model point, both windings at s = 0.05, worked by hand from the
  // main-only data above and a = 1.2, Ra1 = 15, Rc = 10, Xc = -300, PFeS 20: the mesh equations
  // Zm Im - j a (Zf - Zb) Ia = U and j a (Zf - Zb) Im + Za Ia = U with
  // Za = Ra1 + Rc + jXc + a^2 (jX1 + Zf + Zb), solved for Im and Ia; I1c = |Im + Ia|; with the
  // field currents F = |Im - j a Ia|^2 and B = |Im + j a Ia|^2, Pem = F Rf - B Rb and
  // Pcu2 = s F Rf + (2 - s) B Rb;
  // P2c = (1 - s)(Pem - PFeS/2 - Pfw); P1c = Re(U conj(Im + Ia)); Cosc = P1c/(U I1c);
  // Tc = 97.5 P2c/1425; Uc = |Ia| 300.
  st.Slipc = 0.05f;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  ExpectClose(st.ImRe, 1.777584, 2e-6, "ImRe");
  ExpectClose(st.ImIm, -2.724801, 2e-6, "ImIm");
  ExpectClose(st.IaRe, 0.7899573, 2e-6, "IaRe");
  ExpectClose(st.IaIm, 0.7689075, 2e-6, "IaIm");
  ExpectClose(st.I1c, 3.22766, 2e-6, "I1c");
  ExpectClose(st.Pem, 414.2628, 2e-6, "Pem");
  ExpectClose(st.Pcu2, 35.08471, 2e-6, "Pcu2");
  ExpectClose(st.P2c, 374.5497, 2e-6, "P2c");
  ExpectClose(st.P1c, 564.8591, 2e-6, "P1c");
  ExpectClose(st.Cosc, 0.7954808, 2e-6, "Cosc");
  ExpectClose(st.Tc, 25.62708, 2e-6, "Tc");
  ExpectClose(st.Uc, 330.7153, 2e-6, "Uc");
  // Printed angles -56.9 and 44.2 degrees.
  EXPECT_NEAR(st.Vm * 180 / Pi, -56.9, 0.05);
  EXPECT_NEAR(st.Va * 180 / Pi, 44.2, 0.05);
  // Bar and ring currents, by hand from Pcu2: R2 = 8 ohm is the cage referred by
  // (2 Wm p)^2/S2 = (2 210 4)^2/30, so one bar carries sqrt(35.08471/8) 1680/30 = 2.0942 56 =
  // 117.27 A; a ring 30/4/pi 117.27 = 279.97 A; in a bar of 0.3 cm2 that is 390.9 A/cm2, in a
  // ring of 1.2 cm2 233.3 A/cm2 (3.909 and 2.333 A/mm2).
  ExpectClose(st.Id, 117.2740, 2e-5, "Id");
  ExpectClose(st.Iu, 279.9712, 2e-5, "Iu");
  ExpectClose(st.Jd, 390.9135, 2e-5, "Jd");
  ExpectClose(st.Ju, 233.3093, 2e-5, "Ju");
  EXPECT_GT(host.yields, 0);
}

struct TwoWindingCase {
  const char* name;
  Motor motor;
  float slip;
};
void PrintTo(const TwoWindingCase& c, std::ostream* os) { *os << c.name; }

class TwoWindingAgainstCircuit : public CircuitModelTest,
                                 public ::testing::WithParamInterface<TwoWindingCase> {};

TEST_P(TwoWindingAgainstCircuit, MatchesComplexCalculation) {
  const TwoWindingCase& c = GetParam();
  Use(c.motor);
  st.Slipc = c.slip;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);

  const Reference ref(motor, st.U, c.slip);
  const double s = c.slip;
  const double u = st.U;
  const cd line = ref.im + ref.ia;
  const double pem = ref.fwd * ref.zf.real() - ref.bwd * ref.zb.real();
  const double pcu2 = s * ref.fwd * ref.zf.real() + (2 - s) * ref.bwd * ref.zb.real();
  const double p1c = (u * std::conj(line)).real();
  const double p2c = (1 - s) * (pem - st.PFeS / 2 - st.Pfw);
  const double nc = (1 - s) * 120.0 * st.f / st.p;
  const double id = std::sqrt(pcu2 / st.R2) * 2.0 * st.Wm * st.p / st.S2;  // one bar's current
  const double iu = st.S2 / double(st.p) / Pi * id;
  const double jm = std::abs(ref.im) / st.Am, ja = std::abs(ref.ia) / st.Aa;

  const double rel = 5e-5;
  ExpectClose(st.RaT, ref.za.real(), rel, "RaT");
  ExpectClose(st.XaT, ref.za.imag(), rel, "XaT");
  ExpectClose(st.ImRe, ref.im.real(), rel, "ImRe");
  ExpectClose(st.ImIm, ref.im.imag(), rel, "ImIm");
  ExpectClose(st.IaRe, ref.ia.real(), rel, "IaRe");
  ExpectClose(st.IaIm, ref.ia.imag(), rel, "IaIm");
  ExpectClose(st.Im, std::abs(ref.im), rel, "Im");
  ExpectClose(st.Ia, std::abs(ref.ia), rel, "Ia");
  ExpectClose(st.I1c, std::abs(line), rel, "I1c");
  ExpectClose(st.Vm, std::arg(ref.im), rel, "Vm");
  ExpectClose(st.Va, std::arg(ref.ia), rel, "Va");
  ExpectClose(st.Jmc, jm, rel, "Jmc");
  ExpectClose(st.Ja, ja, rel, "Ja");
  ExpectClose(st.Pem, pem, rel, "Pem");
  ExpectClose(st.Pcu2, pcu2, rel, "Pcu2");
  ExpectClose(st.Id, id, rel, "Id");
  ExpectClose(st.Iu, iu, rel, "Iu");
  ExpectClose(st.Jd, id / st.As2, rel, "Jd");
  ExpectClose(st.Ju, iu / st.AR, rel, "Ju");
  ExpectClose(st.P1c, p1c, rel, "P1c");
  ExpectClose(st.P2c, p2c, rel, "P2c");
  ExpectClose(st.Cosc, p1c / u / std::abs(line), rel, "Cosc");
  ExpectClose(st.Effc, p2c / p1c, rel, "Effc");
  ExpectClose(
      st.AJ,
      2.0 * st.p * (std::abs(ref.im) * st.Nm * jm + std::abs(ref.ia) * st.Na * ja) / Pi / st.Di1,
      rel, "AJ");
  ExpectClose(st.Nc, nc, rel, "Nc");
  ExpectClose(st.Tc, 97.5 * p2c / nc, rel, "Tc");
  ExpectClose(st.Ke2, 1 - std::abs(ref.im) * st.Rm1 * (p1c / u / std::abs(line)) / u, rel, "Ke2");
  ExpectClose(st.Uc, -std::abs(ref.ia) * st.Xc, rel, "Uc");

  // Power balance: what the supply delivers is the stator copper loss of both branches plus
  // the power that crosses the air gap in the forward and in the backward field.
  const double balance = std::norm(ref.im) * st.Rm1 + std::norm(ref.ia) * (st.Ra1 + st.Rc) +
                         ref.fwd * ref.zf.real() + ref.bwd * ref.zb.real();
  ExpectClose(st.P1c, balance, rel, "power balance");
}

Motor CapacitorRun() { return Motor{}; }
Motor StartCapacitor() {
  Motor m;
  m.Rm1 = 4.5, m.X1 = 3, m.Xm = 70, m.R2 = 5.5, m.a = 1.5, m.Ra1 = 8, m.Rc = 4.294, m.Xc = -42.441;
  return m;
}
Motor ResistanceStart() {
  Motor m;
  m.Rm1 = 14, m.X1 = 8, m.Xm = 60, m.R2 = 12, m.a = 0.8, m.Ra1 = 30, m.Rc = 0, m.Xc = 0;
  return m;
}

INSTANTIATE_TEST_SUITE_P(
    Branches, TwoWindingAgainstCircuit,
    ::testing::Values(TwoWindingCase{"RunCapacitorNearSynchronism", CapacitorRun(), 0.02f},
                      TwoWindingCase{"RunCapacitorRated", CapacitorRun(), 0.05f},
                      TwoWindingCase{"RunCapacitorPullOut", CapacitorRun(), 0.3f},
                      TwoWindingCase{"RunCapacitorNearStandstill", CapacitorRun(), 0.99999f},
                      TwoWindingCase{"StartCapacitorHalfSpeed", StartCapacitor(), 0.5f},
                      TwoWindingCase{"StartCapacitorLowSlip", StartCapacitor(), 0.04f},
                      TwoWindingCase{"ResistanceStart", ResistanceStart(), 0.1f}),
    [](const ::testing::TestParamInfo<TwoWindingCase>& info) { return info.param.name; });

// The current angles are the angles of the branch currents as phasors. Near no load the main
// winding of the capacitor motor gives power back: its current's real part is negative and its
// angle lies beyond -90 degrees (-92.8 at s = 0.001), where the arc tangent of the ratio of the
// parts gives the opposite direction (87.2), and the printed currents no longer add up.
TEST_F(CircuitModelTest, CurrentAnglesAreThePhasorAngles) {
  for (const float slip : {0.001f, 0.002f, 0.005f, 0.05f, 0.5f}) {
    SCOPED_TRACE(slip);
    st.Slipc = slip;
    ASSERT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
    const Reference ref(motor, st.U, slip);
    EXPECT_NEAR(st.Vm, std::arg(ref.im), 2e-5);
    EXPECT_NEAR(st.Va, std::arg(ref.ia), 2e-5);
    if (slip <= 0.002f) {
      EXPECT_LT(st.ImRe, 0.0f);
      EXPECT_LT(st.Vm, -Pi / 2);
    }
  }
}

TEST_F(CircuitModelTest, TwoWindingAtStandstill) {
  // At s = 1 the two fields are equal, the windings decouple (Im = U/Zm, Ia = U/Za), the output
  // is 0 whatever the air-gap power is, and the torque stays at its cleared 0.
  st.Slipc = 1.0f;
  st.Tc = 7.5f;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.Rf, st.Rb);
  EXPECT_EQ(st.Xf, st.Xb);
  EXPECT_EQ(st.P2c, 0.0f);
  EXPECT_NE(st.Pem, 0.0f);
  EXPECT_EQ(st.Nc, 0.0f);
  EXPECT_EQ(st.Tc, 0.0f);
  const cd im = 220.0 / cd(st.Rt, st.Xt);
  const cd ia = 220.0 / cd(st.RaT, st.XaT);
  ExpectClose(st.ImRe, im.real(), 1e-5, "ImRe");
  ExpectClose(st.ImIm, im.imag(), 1e-5, "ImIm");
  ExpectClose(st.IaRe, ia.real(), 1e-5, "IaRe");
  ExpectClose(st.IaIm, ia.imag(), 1e-5, "IaIm");
}

TEST_F(CircuitModelTest, AuxiliaryBranchOpenGivesTheMainOnlyModel) {
  // With a = 0 the auxiliary winding does not couple with the rotor: the main current is the
  // main-only model's U/Zt, the air-gap and rotor copper powers are the main-only ones, and
  // the auxiliary current is U over the auxiliary winding and capacitor alone.
  st.a = 0;
  st.Slip = st.Slipc = 0.05f;
  EXPECT_EQ(CalcMainWindingPoint(ctx), CalcOutcome::Done);
  const float i1r = st.I1r, pmec = st.Pmec, pcu2 = st.Pcu2f + st.Pcu2b;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  ExpectClose(st.Im, i1r, 1e-5, "Im = U/Zt");
  ExpectClose(st.Pem * (1 - 0.05), pmec, 1e-5, "Pem (1 - s) = Pmec");
  ExpectClose(st.Pcu2, pcu2, 1e-5, "Pcu2 = Pcu2f + Pcu2b");
  const cd ia = 220.0 / cd(15 + 10, -300);  // Ra1 + Rc + jXc
  ExpectClose(st.IaRe, ia.real(), 1e-5, "IaRe");
  ExpectClose(st.IaIm, ia.imag(), 1e-5, "IaIm");
}

TEST_F(CircuitModelTest, CapacitorVoltageOnlyWithACapacitor) {
  st.Slipc = 0.05f;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_GT(st.Uc, 0.0f);
  EXPECT_FLOAT_EQ(st.Uc, st.Ia * 300.0f);
  Use(ResistanceStart());
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.Uc, 0.0f);
  EXPECT_GT(st.Ia, 0.0f);
}

TEST_F(CircuitModelTest, TwoWindingWithoutSupplySkipsTheQuotients) {
  // U = 0: all currents are 0; the angles, power factor and efficiency cannot be formed and keep
  // their cleared 0; Ke2, which the evaluation does not clear, keeps the previous point's value.
  st.Slipc = 0.05f;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  const float ke2 = st.Ke2;
  st.U = 0;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.Im, 0.0f);
  EXPECT_EQ(st.Ia, 0.0f);
  EXPECT_EQ(st.I1c, 0.0f);
  EXPECT_EQ(st.Vm, 0.0f);
  EXPECT_EQ(st.Va, 0.0f);
  EXPECT_EQ(st.Cosc, 0.0f);
  EXPECT_EQ(st.Effc, 0.0f);
  EXPECT_EQ(st.Ke2, ke2);
  EXPECT_EQ(st.Pcu2, 0.0f);
  EXPECT_EQ(st.Id, 0.0f);
  bool allFinite = true;
  st.ForEach([&](const char*, const auto& v) {
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>)
      allFinite = allFinite && std::isfinite(v);
  });
  EXPECT_TRUE(allFinite);
}

TEST_F(CircuitModelTest, TwoWindingNotClearedOutputsKeepTheirValueOnFailure) {
  // Without a rotor resistance the bar current cannot be formed: Id and the values formed from
  // it keep the previous point's values.
  st.Slipc = 0.05f;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  const float id = st.Id, iu = st.Iu, jd = st.Jd, ju = st.Ju;
  st.R2 = 0;
  st.Slipc = 0.1f;
  EXPECT_EQ(CalcTwoWindingPoint(ctx), CalcOutcome::Done);
  EXPECT_NE(st.Pcu2, 0.0f);
  EXPECT_EQ(st.Id, id);
  EXPECT_EQ(st.Iu, iu);
  EXPECT_EQ(st.Jd, jd);
  EXPECT_EQ(st.Ju, ju);
}

// ---------------------------------------------------------------------------------------------
// Stop requests

std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(const std::string& v) { return v; }
template <class T>
std::string Text(const T& v) {
  if constexpr (std::is_arithmetic_v<T>) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
    return buf;
  } else {
    std::string out;
    for (const auto& e : v) out += Text(e) + ",";
    return out;
  }
}

std::vector<std::string> Snapshot(const DesignState& st) {
  std::vector<std::string> out;
  st.ForEach(
      [&](const char* name, const auto& v) { out.push_back(std::string(name) + "=" + Text(v)); });
  return out;
}

// Every number of the state set to a distinct non-zero value, so that a clear shows.
void FillWithMarks(DesignState& st) {
  int k = 1;
  st.ForEach([&](const char*, auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_floating_point_v<T>) v = static_cast<T>(0.25 * k++);
    if constexpr (std::is_same_v<T, Integer>) v = static_cast<Integer>(k++);
  });
}

struct StopCase {
  const char* name;
  CalcOutcome (*run)(DesignContext&);
  int stopAtYield;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopRequest : public CircuitModelTest, public ::testing::WithParamInterface<StopCase> {};

// The evaluation reports the stop to its caller and ends nothing itself: the run it belongs to
// is ended by the button's action that holds it.
TEST_P(StopRequest, LeavesEveryOutputAsItWasAndReportsTheStop) {
  FillWithMarks(st);
  st.StopRequested = false;
  DesignState before = st;
  before.StopRequested = true;
  host.StopAtYield(st, GetParam().stopAtYield);
  EXPECT_EQ(GetParam().run(ctx), CalcOutcome::Stopped);
  EXPECT_EQ(Snapshot(st), Snapshot(before));
  EXPECT_EQ(host.yields, GetParam().stopAtYield);
  EXPECT_TRUE(host.events.empty());  // the window is not restored from inside
  EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Evaluations, StopRequest,
    ::testing::Values(StopCase{"MainWinding", CalcMainWindingPoint, 1},
                      StopCase{"TwoWindingFirstYield", CalcTwoWindingPoint, 1},
                      StopCase{"TwoWindingSecondYield", CalcTwoWindingPoint, 2},
                      StopCase{"CriticalSlip", EstimateCriticalSlip, 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Critical-slip estimate

struct SlipEstimate {
  float r;
  double smEst;
};
void PrintTo(const SlipEstimate& c, std::ostream* os) { *os << "r = " << c.r; }

class CriticalSlip : public CircuitModelTest, public ::testing::WithParamInterface<SlipEstimate> {};

TEST_P(CriticalSlip, FollowsTheBandOfR2OverXs) {
  st.R2 = GetParam().r;
  st.Xs = 1;
  st.SmEst = 0.9f;
  EXPECT_EQ(EstimateCriticalSlip(ctx), CalcOutcome::Done);
  EXPECT_NEAR(st.SmEst, GetParam().smEst, 1e-6) << "r = " << GetParam().r;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, CriticalSlip,
    // By hand at band bounds and beyond the last one, k r + c of the band: 0.45 * 0.05 + 0.005 =
    // 0.0275, 0.45 * 0.1 + 0.005 = 0.05, 0.25 * 0.5 + 0.06 = 0.185, 0.08 * 1 + 0.174 = 0.254,
    // 0.03 * 1.9 + 0.236 = 0.293 and above 1.9: 0.02 * 2 + 0.255 = 0.295.
    ::testing::Values(SlipEstimate{0.05f, 0.0275}, SlipEstimate{0.1f, 0.05},
                      SlipEstimate{0.5f, 0.185}, SlipEstimate{1.0f, 0.254},
                      SlipEstimate{1.9f, 0.293}, SlipEstimate{2.0f, 0.295}));

INSTANTIATE_TEST_SUITE_P(BandBounds, CriticalSlip,
                         // By hand: k r + c of the band below each bound (the lines join there).
                         ::testing::Values(SlipEstimate{0.2f, 0.09}, SlipEstimate{0.3f, 0.128},
                                           SlipEstimate{0.4f, 0.16}, SlipEstimate{0.6f, 0.203},
                                           SlipEstimate{0.7f, 0.22}, SlipEstimate{0.8f, 0.235},
                                           SlipEstimate{0.9f, 0.246}, SlipEstimate{1.1f, 0.26},
                                           SlipEstimate{1.4f, 0.275}, SlipEstimate{1.7f, 0.287}));

INSTANTIATE_TEST_SUITE_P(
    InsideBands, CriticalSlip,
    // By hand, one point inside each band, so that every slope and offset is used.
    ::testing::Values(
        SlipEstimate{0.0f, 0.005}, SlipEstimate{0.15f, 0.07}, SlipEstimate{0.25f, 0.109},
        SlipEstimate{0.35f, 0.144}, SlipEstimate{0.45f, 0.1725}, SlipEstimate{0.55f, 0.194},
        SlipEstimate{0.65f, 0.2115}, SlipEstimate{0.75f, 0.2275}, SlipEstimate{0.85f, 0.2405},
        SlipEstimate{0.95f, 0.25}, SlipEstimate{1.05f, 0.257}, SlipEstimate{1.25f, 0.2675},
        SlipEstimate{1.55f, 0.281}, SlipEstimate{1.8f, 0.29}, SlipEstimate{3.0f, 0.315}));

TEST_F(CircuitModelTest, CriticalSlipWithoutLeakageReactanceIsZero) {
  st.R2 = 8;
  st.Xs = 0;
  st.SmEst = 0.2f;
  EXPECT_EQ(EstimateCriticalSlip(ctx), CalcOutcome::Done);
  EXPECT_EQ(st.SmEst, 0.0f);
  EXPECT_GT(host.yields, 0);
}

}  // namespace
}  // namespace veltrano
