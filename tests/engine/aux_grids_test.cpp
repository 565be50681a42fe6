// The grids of the automatic auxiliary designs: the single-precision counters with their last
// values, the wires in whole hundredths of a millimetre, the wire bounds from the main wire, from the resistance-start estimate and from the
// run-capacitor current, and the capacitor-run ratio ranges.
#include "engine/searches/aux_grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/searches/optimisation_grids.h"
#include "model/numbers.h"

namespace veltrano {
namespace {

// The values a grid gives (a SingleCounter or a HundredthsGrid), in order.
template <class Grid>
std::vector<Single> Values(const Grid& grid) {
  std::vector<Single> v;
  for (const Single x : grid) {
    v.push_back(x);
    if (v.size() > 100000) break;  // a counter that never ends fails below, not here
  }
  return v;
}

struct CounterCase {
  const char* name;
  SingleCounter counter;
  std::size_t count;
  double first, last;
  const char* lastText;  // the last value in plain text, where the single-precision value shows
};

TEST(AuxGrids, SingleCountersEndWhereSinglePrecisionTakesThem) {
  const CounterCase cases[] = {
      // the accumulated counter ends just below 2.1: 2.1 itself is tried as 2.099999
      {"capacitor-start ratios", CapStartRatios(), 79, 0.15, 2.1, "2.099999"},
      {"resistance-start ratios", ResistanceStartRatios(), 31, 0.05, 0.8, "0.7999998"},
      // a limit of 0.50 ends at 0.49
      {"0.15 by 0.02 up to 0.5", SingleCounter(0.15, 0.50, 0.02), 18, 0.15, 0.49, nullptr},
      // Q = 0.42: 0.4 and 0.505; the next, 0.61, is above 1.35 Q = 0.567
      {"capacitor-run wires, Q 0.42", CapRunWires(0.42), 2, 0.4, 0.505, nullptr},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Single> v = Values(c.counter);
    ASSERT_EQ(v.size(), c.count);
    EXPECT_EQ(v.front(), static_cast<Single>(c.first));
    EXPECT_NEAR(v.back(), c.last, 5e-6);
    if (c.lastText) {
      EXPECT_EQ(PlainText(v.back()), c.lastText);
    }
  }
}

// The wire grids of the start-type designs and of the optimisation try the wires their
// single-precision counters tried (as many, ending where those end), each the wire it names:
// the Single nearest its whole number of hundredths of a millimetre, never a sum that drifted
// (0.15 + 31 x 0.02 was 0.7699996). Each wire prints with at most two decimals.
TEST(AuxGrids, WireGridsTryWholeHundredths) {
  struct Case {
    const char* name;
    HundredthsGrid grid;
    SingleCounter counter;  // the counter the grid was before: its count
    int first, step;        // hundredths of a millimetre
    std::size_t count;
  };
  const Case cases[] = {
      // main wire 0.5 mm at a = 1.0: limit 0.5, the wires 0.15 ... 0.49
      {"capacitor-start wires, Dm 0.5, a 1.0", CapStartWires(0.5f, 1.0f),
       SingleCounter(0.15, 0.5, 0.02), 15, 2, 18},
      // main wire 0.8 mm at a = 0.15: limit 0.8 / 0.15 = 5.33 mm, 260 wires
      {"capacitor-start wires, Dm 0.8, a 0.15", CapStartWires(0.8f, 0.15f),
       SingleCounter(0.15, 5.33, 0.02), 15, 2, 260},
      {"resistance-start wires, m 0.42", ResistanceStartWires(0.42),
       SingleCounter(0.13, 0.63, 0.02), 13, 2, 26},
      {"resistance-start wires, m 0.13", ResistanceStartWires(0.13),
       SingleCounter(0.13, 0.195, 0.02), 13, 2, 4},
      // No grid runs beyond the thickest round winding wire (5 mm): a main wire of 2147483648 mm
      // once made the capacitor-start grid run for 41 s, a starting current limit of 1e30 A the
      // resistance-start one. The main wire counts as 5 mm at most: 5 / 0.15 = 33.33 mm.
      {"capacitor-start wires, Dm 2147483648, a 0.15", CapStartWires(2147483648.0f, 0.15f),
       SingleCounter(0.15, 33.33, 0.02), 15, 2, 1659},
      {"capacitor-start wires, Dm 5, a 0.15", CapStartWires(5.0f, 0.15f),
       SingleCounter(0.15, 33.33, 0.02), 15, 2, 1659},
      {"capacitor-start wires, Dm 100000, a 2.1", CapStartWires(100000.0f, 2.099999f),
       SingleCounter(0.15, 2.38, 0.02), 15, 2, 112},
      {"resistance-start wires, m 1e15", ResistanceStartWires(1e15), SingleCounter(0.13, 5.0, 0.02),
       13, 2, 244},
      // 1.5 m = 4.95 mm: below the bound, as before; 1.5 m = 5.01 mm: cut to 5
      {"resistance-start wires, m 3.3", ResistanceStartWires(3.3), SingleCounter(0.13, 4.95, 0.02),
       13, 2, 242},
      {"resistance-start wires, m 3.34", ResistanceStartWires(3.34),
       SingleCounter(0.13, 5.0, 0.02), 13, 2, 244},
      // the optimisation's start-type wires: 0.15 by 0.01 up to Dm / a cut to 0.01 mm
      {"start-type wires, Dm 0.6, a 2.0", StartTypeWires(0.6f, 2.0f),
       SingleCounter(0.15, 0.30, 0.01), 15, 1, 16},
      // 1.29 mm / 0.2 is 6.4499998 in single precision, cut to 6.44; the counter ends below it
      {"start-type wires, Dm 1.29, a 0.2", StartTypeWires(1.29f, 0.2f),
       SingleCounter(0.15, 6.44, 0.01), 15, 1, 629},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Single> wires = Values(c.grid);
    ASSERT_EQ(wires.size(), c.count);
    EXPECT_EQ(wires.size(), Values(c.counter).size());
    for (std::size_t k = 0; k < wires.size(); ++k) {
      const int hundredths = c.first + static_cast<int>(k) * c.step;
      ASSERT_EQ(wires[k], static_cast<Single>(hundredths / 100.0)) << k;
      const std::string text = PlainText(wires[k]);
      const std::size_t point = text.find('.');
      ASSERT_TRUE(point == std::string::npos || text.size() - point - 1 <= 2) << text;
    }
  }
}

TEST(AuxGrids, ACounterThatCannotAdvanceEnds) {
  EXPECT_TRUE(Values(CapRunWires(0.0)).empty());   // no wire step: no wire
  EXPECT_TRUE(Values(CapRunWires(-0.1)).empty());
  EXPECT_EQ(Values(SingleCounter(1.0, 2.0, 0.0)).size(), 1u);
  EXPECT_EQ(Values(SingleCounter(1.0, 2.0, -0.5)).size(), 1u);
  // at 1e8 a step of 1 is below the counter's resolution: adding it leaves 1e8
  EXPECT_EQ(Values(SingleCounter(1e8, 2e8, 1.0)).size(), 1u);
}

TEST(AuxGrids, CapacitorRunRatiosFollowTheRatedOutput) {
  struct Case {
    Integer ratedOutput;
    int count;
    double first, last;
  };
  // 0 before any two-winding no-load search has stored it
  const Case cases[] = {{0, 26, 0.75, 2.00}, {20, 26, 0.75, 2.00}, {21, 24, 1.05, 2.20},
                        {120, 24, 1.05, 2.20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratedOutput);
    const RatioRange r = CapRunRatios(c.ratedOutput);
    std::vector<Single> ratios;
    for (int i = r.first; i <= r.last; i += r.step) ratios.push_back(static_cast<Single>(i / 100.0));
    ASSERT_EQ(static_cast<int>(ratios.size()), c.count);
    EXPECT_EQ(ratios.front(), static_cast<Single>(c.first));
    EXPECT_EQ(ratios.back(), static_cast<Single>(c.last));
  }
}

TEST(AuxGrids, CapacitorRunWireStepFromTheCapacitorCurrent) {
  struct Case {
    const char* name;
    double maxUc;
    Single xc;
    double maxJ;
    double q;
  };
  const Case cases[] = {
      // 8 uF at 50 Hz: I = 430 / 397.887 / 1.1 = 0.98246 A; sqrt(0.98246 / 8) = 0.3504
      {"8 uF, 430 V, 8 A/mm2", 430.0, -397.887f, 8.0, 0.35},
      // I = 99 / 100 / 1.1 = 0.9 A; sqrt(0.9 / 5) = 0.42426
      {"0.9 A at 5 A/mm2", 99.0, -100.0f, 5.0, 0.42},
      // sqrt(1.1e-5) = 0.0033: below 0.01 mm
      {"a current too small for a wire", 0.0011, -100.0f, 1.0, 0.0},
      {"no permitted voltage", 0.0, -100.0f, 8.0, 0.0},
      {"no permitted current density", 430.0, -100.0f, 0.0, 0.0},
      {"no capacitor reactance", 430.0, 0.0f, 8.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(CapRunWireStep(c.maxUc, c.xc, c.maxJ), c.q);
  }
}

TEST(AuxGrids, ResistanceStartEstimate) {
  DesignState s;
  s.U = 220;
  s.Zk = 22.0f;
  s.Rk = 12.0f;
  s.Rho = 2.17f;
  s.p = 4;
  s.Nm = 400;
  s.Lav = 12.0f;
  // 20 A is twice the main branch's own 10 A: k = 1/sqrt(3), R = (Rk + 2 Zk) / 3
  ResistanceStartEstimate e = EstimateResistanceStartWire(s, 20.0);
  EXPECT_DOUBLE_EQ(e.i0, 10.0);
  EXPECT_NEAR(e.k, 0.5773503, 1e-7);
  EXPECT_NEAR(e.r, 56.0 / 3.0, 1e-12);
  EXPECT_NEAR(e.area, 0.2577292, 1e-7);
  EXPECT_NEAR(e.d, 0.5728446, 1e-7);
  EXPECT_DOUBLE_EQ(e.m, 0.42);

  // no more than the main branch draws alone: no ratio, no estimate, wires 0.13 ... 0.19
  for (const double maxIst : {10.0, 8.0}) {
    SCOPED_TRACE(maxIst);
    e = EstimateResistanceStartWire(s, maxIst);
    EXPECT_DOUBLE_EQ(e.k, 0.0);
    EXPECT_DOUBLE_EQ(e.area, 0.0);
    EXPECT_DOUBLE_EQ(e.m, 0.13);
  }
  s.Zk = 0.0f;  // no locked-rotor impedance yet
  EXPECT_DOUBLE_EQ(EstimateResistanceStartWire(s, 20.0).m, 0.13);
}

}  // namespace
}  // namespace veltrano
