// What the winding window's design buttons take from the boxes, what they check and what they
// write back, and how the chart lays out its axes, as the designer's manual describes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/performance/performance_curves.h"
#include "model/design_input.h"
#include "model/report_figures.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

fs::path Example(const std::string& name) {
  return fs::path(VELTRANO_EXAMPLES_DIR) / (name + ".design");
}

class ButtonsAsDescribed : public test::ReferenceMotorFixture {
 protected:
  // A winding as its boxes show it: the wire, then the first four coil boxes.
  std::string MainWinding() {
    std::string t = W().Text("TxtDm");
    for (int i = 1; i <= 4; ++i) t += " " + Box(i);
    return t;
  }
  std::string AuxWinding() {
    std::string t = W().Text("TxtDa");
    for (int i = 1; i <= 4; ++i) t += " " + W().Text(WindingInput::AuxCoilBox(i));
    return t;
  }
  double Limit(const char* box) { return std::stod(W().Text(box)); }

  // The running points of both windings after the auxiliary winding in the boxes is checked on
  // its page: starting, maximum, then the no-load point; returns the no-load auxiliary current
  // density and capacitor voltage, then leaves the rated point's in the state.
  std::pair<double, double> NoLoadThenRated() {
    W().ChoosePage(WindingInput::kPageAux);
    W().Click(WindingControl("Starting"));
    W().Click(WindingControl("TwoWindingMaximum"));
    W().Click(WindingControl("TwoWindingNoLoad"));
    const std::pair<double, double> noLoad{ctx.state.Ja, ctx.state.Uc};
    W().Click(WindingControl("TwoWindingRated"));
    return noLoad;
  }
};

// The main design sizes the wire from the slot area: the wire typed only starts it (its
// resistance sets the voltage drop the turns allow for), so a press at the same tooth flux
// density from the wire the last press wrote may refine the winding, and after a press or two
// nothing changes; every start wire ends at the same winding.
TEST_F(ButtonsAsDescribed, TheMainDesignSizesItsOwnWireAndSettles) {
  std::vector<std::string> settled;
  for (const char* startWire : {"0.3", "0.5", "0.9"}) {
    SCOPED_TRACE(startWire);
    Load("yy-4p-250w-cn");
    W().SetText("TxtDm", startWire);
    std::vector<std::string> presses;
    for (int press = 0; press < 5; ++press) {
      host.inputAnswers.push_back("14000");
      W().Click(WindingControl("DesignMain"));
      ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
      presses.push_back(MainWinding());
    }
    EXPECT_NE(presses[0].substr(0, presses[0].find(' ')), startWire);
    EXPECT_EQ(presses[3], presses[2]);
    EXPECT_EQ(presses[4], presses[2]);
    settled.push_back(presses[4]);
  }
  EXPECT_EQ(settled[1], settled[0]);
  EXPECT_EQ(settled[2], settled[0]);

  // from 0.5 mm: 0.57 mm 112/82, then 0.56 mm 115/84, which stays
  Load("yy-4p-250w-cn");
  W().SetText("TxtDm", "0.5");
  host.inputAnswers = {"14000", "14000"};
  W().Click(WindingControl("DesignMain"));
  EXPECT_EQ(MainWinding(), "0.57  112  82  0 ");
  W().Click(WindingControl("DesignMain"));
  EXPECT_EQ(MainWinding(), "0.56  115  84  0 ");
}

// On the auxiliary page the automatic design of a capacitor motor holds the starting torque
// only: the 370 W capacitor-run example's hand design (0.44 mm 81/59) runs its auxiliary winding
// above the current-density limit of 8 A/mm2 at the rated point and at no load. The quick
// design's unattended auxiliary design also holds the no-load current density and capacitor
// voltage within 1.05 times their limits.
TEST_F(ButtonsAsDescribed, TheAuxiliaryPageDesignHoldsTheStartingTorqueOnly) {
  const fs::path file = Example("yy-4p-370w-cn");
  ASSERT_EQ(test::LoadMotorFile(ctx, file, false), "");
  W().SetText(WindingInput::MainCoilBox(1), "");
  W().Click(WindingControl("DesignMain"));
  W().ChoosePage(WindingInput::kPageAux);
  W().Click(WindingControl("DesignAux"));
  ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_EQ(AuxWinding(), "0.44 81 59 0 ");
  EXPECT_GE(ctx.state.Kst, Limit(WindingField("MinTst")) / 1.05);
  const auto [handNoLoadJa, handNoLoadUc] = NoLoadThenRated();
  EXPECT_GT(ctx.state.Ja, Limit(WindingField("MaxJ")));  // 8.77 at the rated point
  EXPECT_GT(handNoLoadJa, 1.05 * Limit(WindingField("MaxJ")));

  ClearHost();
  ASSERT_EQ(test::LoadMotorFile(ctx, file, false), "");
  W().ChoosePage(WindingInput::kPageAuto);
  W().Click(WindingControl("QuickDesign"));
  ASSERT_FALSE(W().Text(WindingInput::AuxCoilBox(1)).empty());
  W().ChoosePage(WindingInput::kPageAux);
  W().Click(WindingControl("CheckAux"));
  const auto [quickNoLoadJa, quickNoLoadUc] = NoLoadThenRated();
  EXPECT_LE(quickNoLoadJa, 1.05 * Limit(WindingField("MaxJ")));
  EXPECT_LE(quickNoLoadUc, 1.05 * Limit(WindingField("MaxUc")));
  EXPECT_GE(ctx.state.Kst, Limit(WindingField("MinTst")) / 1.05);
}

// The quick design starts the main winding from the wire in its box. From a wire that slipped
// (0.8 mm in the box of the 370 W capacitor-start example) the first press gives another
// winding than a fresh start; the second press starts from the wire the first wrote and gives
// the fresh start's winding, which then stays.
TEST_F(ButtonsAsDescribed, TheQuickDesignSettlesWhenPressedAgain) {
  const fs::path file = Example("yc-4p-370w-na");
  ASSERT_EQ(test::LoadMotorFile(ctx, file), "");
  W().ChoosePage(WindingInput::kPageAuto);
  W().Click(WindingControl("QuickDesign"));
  const std::string fresh = MainWinding();

  ASSERT_EQ(test::LoadMotorFile(ctx, file), "");
  W().ChoosePage(WindingInput::kPageAuto);
  W().SetText("TxtDm", "0.8");
  std::vector<std::string> presses;
  for (int press = 0; press < 3; ++press) {
    W().Click(WindingControl("QuickDesign"));
    presses.push_back(MainWinding());
  }
  EXPECT_NE(presses[0], fresh);
  EXPECT_EQ(presses[1], fresh);
  EXPECT_EQ(presses[2], fresh);
}

// The optimisation sweeps the tooth flux density around the unattended design's and starts its
// wire from the main winding last designed or checked (none right after Next): the same limits
// give another winding after a quick design than straight after Next, on the 250 W
// capacitor-run reference and on the 400 W two-pole split-phase example.
TEST_F(ButtonsAsDescribed, TheOptimisationStartsFromTheMainWindingOfTheWindow) {
  const struct {
    fs::path file;
    double afterNext, afterQuick;  // kg
  } cases[] = {
      {test::ReferenceDesignPath("yy-4p-250w-cn"), 0.830, 0.789},
      {Example("yu-2p-400w-kr"), 0.962, 0.954},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.stem().string());
    std::vector<double> masses;
    for (const bool quickFirst : {false, true}) {
      ASSERT_EQ(test::LoadMotorFile(ctx, c.file), "");
      W().ChoosePage(WindingInput::kPageAuto);
      if (quickFirst) W().Click(WindingControl("QuickDesign"));
      W().Click(WindingControl("Optimise"));
      masses.push_back(ctx.state.GcuBest);
    }
    EXPECT_NEAR(masses[0], c.afterNext, 0.001);
    EXPECT_NEAR(masses[1], c.afterQuick, 0.001);
  }
}

// The optimisation's main wire is not held to the permitted slot fill: its outer coil's
// insulated conductors take the slot's whole conductor area. On the 370 W capacitor-run example
// (fill below 78 %) the quick design's 0.71 mm wire fits its 78 outer turns by the coil box's
// hint, while the optimisation's 0.8 mm wire fits 61 of its 77.
TEST_F(ButtonsAsDescribed, TheOptimisationsMainWireTakesTheWholeSlot) {
  ASSERT_EQ(test::LoadMotorFile(ctx, Example("yy-4p-370w-cn")), "");
  ASSERT_EQ(W().Text(WindingField("MaxSlotFill")), "78");
  const std::string box1 = WindingInput::MainCoilBox(1);
  W().ChoosePage(WindingInput::kPageAuto);
  W().Click(WindingControl("QuickDesign"));
  EXPECT_EQ(MainWinding(), "0.71  78  57  0 ");
  EXPECT_EQ(W().Get(box1).toolTip, "按设定的槽满率和线径计算，可以嵌78根导线。");
  W().Click(WindingControl("Optimise"));
  EXPECT_EQ(MainWinding(), "0.8 77 56 0 ");
  EXPECT_EQ(W().Get(box1).toolTip, "按设定的槽满率和线径计算，可以嵌61根导线。");
}

// The optimisation keeps the lightest winding of its own sweep, whose main wires fill the slot:
// on every example its copper is above the quick design's (main plus auxiliary copper as the
// quick design's sheet prints them).
TEST_F(ButtonsAsDescribed, TheOptimisationIsTheLightestOfItsOwnSweepOnly) {
  const struct {
    const char* example;
    double optimised, quick;  // kg, as the sheets print them (0: not quoted)
  } cases[] = {
      {"yy-4p-370w-cn", 0.994, 0.929}, {"yc-4p-370w-na", 1.437, 1.246},
      {"yl-4p-750w-cn", 1.667, 1.542}, {"yu-2p-400w-kr", 0, 0},
      {"yu-4p-250w-eu", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    ASSERT_EQ(test::LoadMotorFile(ctx, Example(c.example)), "");
    W().ChoosePage(WindingInput::kPageAuto);
    W().Click(WindingControl("QuickDesign"));
    const double quick = Cut3(ctx.state.Gmcu) + Cut3(ctx.state.Gacu);
    W().Click(WindingControl("Optimise"));
    const double optimised = Cut3(Double{ctx.state.GcuBest});
    EXPECT_GT(optimised, quick);
    if (c.quick > 0) {
      EXPECT_NEAR(quick, c.quick, 1e-6);
      EXPECT_NEAR(optimised, c.optimised, 1e-6);
    }
  }
}

// The optimisation judges its candidates on one rough magnetic circuit per step and on the
// turns ratio it tries, and writes coil turns rounded: a check of the winding it wrote can fall
// short of a limit. The 370 W capacitor-run example's optimised winding (a = 1.009 in its
// block, 1.014 on its rounded turns), checked on both pages, started, then maximum, no-load and
// rated point: a rated power factor of .916 against the limit of .92.
TEST_F(ButtonsAsDescribed, ACheckOfTheOptimisedWindingCanFallShortOfALimit) {
  ASSERT_EQ(test::LoadMotorFile(ctx, Example("yy-4p-370w-cn")), "");
  W().ChoosePage(WindingInput::kPageAuto);
  W().Click(WindingControl("Optimise"));
  EXPECT_NE(Fu().find("有效匝比a= 1.009 "), std::string::npos);
  W().ChoosePage(WindingInput::kPageMain);
  W().Click(WindingControl("CheckMain"));
  W().ChoosePage(WindingInput::kPageAux);
  W().Click(WindingControl("CheckAux"));
  EXPECT_NE(Fu().find("有效匝比a= 1.014 "), std::string::npos);
  W().Click(WindingControl("Starting"));
  W().Click(WindingControl("TwoWindingMaximum"));
  W().Click(WindingControl("TwoWindingNoLoad"));
  host.inputs.clear();
  W().Click(WindingControl("TwoWindingRated"));  // the host answers the proposal
  ASSERT_EQ(host.inputs.size(), 1u);
  EXPECT_EQ(host.inputs[0].defaultText, "370");
  ASSERT_EQ(W().Text(WindingField("MinCos")), "0.92");
  EXPECT_FLOAT_EQ(Cut3(ctx.state.Cosc), 0.916f);
}

// The chart's value axes stand left of the plot, from the left: thermal load AJ, current I1,
// efficiency, power factor, and the torque on the plot's edge.
TEST(ChartAxes, FromTheLeftThermalLoadCurrentEfficiencyPowerFactorTorque) {
  for (const CurvePage page : {CurvePage::Main, CurvePage::TwoWindings}) {
    const CurveQuantity left[] = {CurveQuantity::ThermalLoad, CurveQuantity::Current,
                                  CurveQuantity::Efficiency, CurveQuantity::PowerFactor,
                                  CurveQuantity::Torque};
    for (std::size_t i = 1; i < std::size(left); ++i)
      EXPECT_LT(ValueAxisOf(page, left[i - 1]).x, ValueAxisOf(page, left[i]).x)
          << ValueAxisOf(page, left[i]).name;
    EXPECT_EQ(ValueAxisOf(page, CurveQuantity::Torque).x, 0.0);
  }
}

}  // namespace
}  // namespace veltrano
