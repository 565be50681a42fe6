// One motor in the window, in the record and on the sheet. After an optimisation the winding
// window holds the winding its result block prints; the design stored beside that sheet reloads
// into the same boxes; and the check of both windings, after the reload, gives that winding and
// the figures the block prints, within what the rounding of its coil turns to whole turns
// changes. A main design, a quick design and an optimisation that end without a winding of their
// own (a failed magnetic circuit, nothing found, a cancel before anything was found) leave every
// box of the window as it was before the click.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/record/record_editor.h"
#include "engine/run/design_road.h"
#include "engine/run/run_control.h"
#include "engine/windings/coil_layout.h"
#include "memory_record_table.h"
#include "model/numbers.h"
#include "reference_motor_fixture.h"
#include "result_block.h"
#include "winding_boxes.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// The boxes' numbers: the record stores a box of the winding window as its number (an empty
// coil box as 0), and the reload writes that number back.
std::vector<std::pair<std::string, double>> Numbers(const test::BoxTexts& boxes) {
  std::vector<std::pair<std::string, double>> numbers;
  for (const auto& [name, text] : boxes) numbers.emplace_back(name, ReadNumber(text));
  return numbers;
}

fs::path FailingMotor(const std::string& name) {
  return fs::path(VELTRANO_DESIGNS_DIR) / "circuit-failure" / (name + ".design");
}

class OneMotorEverywhere : public test::ReferenceMotorFixture {
 protected:
  // The design file loaded as after a program start, the winding window on page 0.
  void Ready(const fs::path& file) {
    ASSERT_EQ(test::LoadMotorFile(ctx, file), "");
    W().ChoosePage(WindingInput::kPageAuto);
    ClearHost();
  }
  double Number(const std::string& box) { return ReadNumber(W().Text(box)); }

  // The block's winding in the wire and coil boxes of both pages, as whole numbers of turns.
  void ExpectBoxesHold(const test::ResultBlock& b) {
    EXPECT_FLOAT_EQ(Number(WindingField("Dm")), b.dm);
    EXPECT_FLOAT_EQ(Number(WindingField("Da")), b.da);
    for (std::size_t k = 0; k < b.main.size() && k < kMaxCoilsPerPole; ++k) {
      const int box = static_cast<int>(k) + 1;
      EXPECT_EQ(W().Text(WindingInput::MainCoilBox(box)), std::to_string(b.main[k])) << box;
      EXPECT_EQ(W().Text(WindingInput::AuxCoilBox(box)), std::to_string(b.aux[k])) << box;
    }
  }

  // The turns the last checks left, by coil from the outermost.
  std::vector<int> Turns(const SingleArray& coils, Single ymax, std::size_t count) {
    std::vector<int> turns;
    for (std::size_t k = 0; k < count; ++k)
      turns.push_back(static_cast<int>(CoilValue(coils, PositionIndex(PositionY(ymax, int(k))))));
    return turns;
  }
};

// The sweep judges each winding before its coils are rounded to whole turns, on the one-pass
// magnetic circuit of its fast mode; the block prints the rounded turns, which the check runs on
// the converged circuit. The rated figures of that winding meet the sweep's limits within a few
// per cent (the worst of the motors here: a power factor 1.9 % short).
constexpr double kRatedMargin = 0.97;

// Every reference motor and example: its optimisation's result block, the boxes after it, the
// record stored beside that sheet and reloaded (after another motor was loaded in between), and
// the two checks after the reload's Next. A motor whose optimisation finds nothing keeps every
// box as it was.
TEST_F(OneMotorEverywhere, OptimisedWindingInTheWindowTheRecordAndTheCheck) {
  const std::vector<fs::path> motors = test::EveryReferenceAndExampleMotor();
  for (std::size_t m = 0; m < motors.size(); ++m) {
    const fs::path& file = motors[m];
    SCOPED_TRACE(file.filename().string());
    Ready(file);
    const test::BoxTexts before = test::WindingBoxes(W());
    W().Click(WindingControl("Optimise"));
    const std::optional<test::ResultBlock> block = test::ReadResultBlock(Zhu(), Fu());
    if (!block) {
      EXPECT_NE(Zhu().find("优化设计没有结果"), std::string::npos) << Zhu();
      EXPECT_EQ(test::WindingBoxes(W()), before);
      continue;
    }
    ExpectBoxesHold(*block);
    const test::BoxTexts optimised = test::WindingBoxes(W());

    // stored beside the sheet, another motor in the windows, then the data manager's reload
    test::MemoryTable table;
    test::MemoryRecordStore store(table);
    ctx.records = &store;
    W().Click(WindingControl("Store"));
    ctx.records = nullptr;
    ASSERT_EQ(table.table.rows.size(), 1u);
    Ready(motors[(m + 1) % motors.size()]);
    RecordEditor editor(ctx, table);
    editor.Open();
    ASSERT_TRUE(editor.Recalculate());
    ASSERT_TRUE(ctx.winding);
    EXPECT_EQ(Numbers(test::WindingBoxes(W())), Numbers(optimised));

    // the designer's Next, then the check of each winding on its page
    In().Click(WizardControl("Next"));
    ASSERT_TRUE(ctx.winding);
    ClearHost();
    W().ChoosePage(WindingInput::kPageMain);
    W().Click(WindingControl("CheckMain"));
    W().ChoosePage(WindingInput::kPageAux);
    W().Click(WindingControl("CheckAux"));
    for (const auto& message : host.messages) ADD_FAILURE() << message.text;

    const DesignState& s = ctx.state;
    EXPECT_FLOAT_EQ(s.Dm, block->dm);
    EXPECT_FLOAT_EQ(s.Da, block->da);
    EXPECT_EQ(Turns(s.NmCoil, s.Ymax, block->main.size()), block->main);
    EXPECT_EQ(Turns(s.NaCoil, s.YmaxA, block->aux.size()), block->aux);
    EXPECT_EQ(double(s.Nm), block->nm);


    // The rated point of the checked motor on its running model: the requirements the block
    // prints (the window's limits, which the reload brought back) are met, within kRatedMargin.
    W().ChoosePage(WindingInput::kPageAuto);
    const bool two = IsCapacitorRun(In().motorType());
    ASSERT_EQ(two ? RoadTwoWindingPoints(ctx) : RoadMainOnlyPoints(ctx), CalcOutcome::Done);
    for (const auto& message : host.messages) ADD_FAILURE() << message.text;
    EXPECT_GE(two ? s.Effc : s.Eff, kRatedMargin * Number(WindingField("MinEff")) / 100.0);
    EXPECT_GE(two ? s.Cosc : s.Cosn, kRatedMargin * Number(WindingField("MinCos")));
    EXPECT_GE(two ? s.Nc : s.N, kRatedMargin * Number(WindingField("MinSpeed")));
    EXPECT_LE(two ? s.AJ : s.Ajm, Number(WindingField("MaxAJ")) / kRatedMargin);
    EXPECT_GE(s.Tmax / s.Tn, kRatedMargin * Number(WindingField("MinTmax")));
  }
}

// Runs that end without a winding of their own leave every box of the winding window as the
// click found it (here with a winding typed in first, which a failed design overwrote before):
// the main design and the quick design of the motors whose magnetic circuit fails, at the main
// winding or, for the capacitor-start one, at its no-load point after the main winding was
// designed; the optimisation of the failing motors, which finds nothing, also with identical
// windings; and an optimisation cancelled before it found anything. A quick design given up so
// also takes back the blocks it wrote (the capacitor-start motor's main winding and maxima).
TEST_F(OneMotorEverywhere, RunsWithoutAWindingOfTheirOwnLeaveEveryBox) {
  struct Case {
    const char* motor;
    int page;
    const char* button;
    bool identical;
    bool cancelAtFirstYield;
    bool warned;  // the magnetic circuit's warning ends the run
  };
  const char* design = WindingControl("DesignMain");
  const char* quick = WindingControl("QuickDesign");
  const char* optimise = WindingControl("Optimise");
  constexpr int kMain = WindingInput::kPageMain;
  constexpr int kAuto = WindingInput::kPageAuto;
  const Case cases[] = {
      {"yu-2p-400w-kr-di1-3.7", kMain, design, false, false, true},
      {"yy-4p-370w-cn-di1-4.7", kMain, design, false, false, true},
      {"yl-4p-750w-cn-di1-5.4", kMain, design, false, false, true},
      {"yu-2p-400w-kr-di1-3.7", kAuto, quick, false, false, true},
      {"yy-4p-370w-cn-di1-4.7", kAuto, quick, false, false, true},
      {"yc-4p-370w-na-r21-0.3", kAuto, quick, false, false, true},
      {"yy-4p-370w-cn-di1-4.7", kAuto, quick, true, false, false},
      {"yy-4p-370w-cn-di1-4.7", kAuto, optimise, false, false, false},
      {"yl-4p-750w-cn-di1-5.4", kAuto, optimise, true, false, false},
      {"yu-2p-400w-kr-di1-3.7", kAuto, optimise, false, false, false},
      {"yy-4p-370w-cn-di1-4.9", kAuto, optimise, false, true, false},
      {"yc-4p-370w-na-r21-0.3", kAuto, optimise, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.motor) + " " + c.button + (c.identical ? " identical" : "") +
                 (c.cancelAtFirstYield ? " cancelled" : ""));
    Ready(FailingMotor(c.motor));
    W().SetChecked(WindingField("IdenticalWindings"), c.identical);
    W().ChoosePage(c.page);
    W().SetText(WindingField("Dm"), "0.6");
    W().SetText(WindingInput::MainCoilBox(1), "111");
    W().SetText(WindingInput::MainCoilBox(2), "82");
    W().SetText(WindingField("Da"), "0.45");
    W().SetText(WindingInput::AuxCoilBox(1), "130");
    W().SetText(WindingInput::AuxCoilBox(2), "95");
    const test::BoxTexts before = test::WindingBoxes(W());
    ClearHost();
    host.yields = 0;
    if (c.cancelAtFirstYield)
      host.onYield = [&] {
        if (host.yields == 1) W().Click(optimise);
      };
    W().Click(c.button);
    host.onYield = nullptr;

    EXPECT_EQ(test::WindingBoxes(W()), before);
    int warnings = 0;
    for (const auto& m : host.messages) warnings += m.text == kMagneticCircuitError;
    EXPECT_EQ(warnings, c.warned ? 1 : 0);
    if (c.button == optimise || c.identical) {
      EXPECT_FALSE(test::ReadResultBlock(Zhu(), Fu()).has_value()) << Zhu();
      EXPECT_NE(Zhu().find(c.cancelAtFirstYield ? "优化计算已被取消" : "优化设计没有结果"),
                std::string::npos)
          << Zhu();
    }
    // a chain given up at the circuit's warning keeps no block of the winding it designed: the
    // sheet beside the boxes put back holds the input block only
    if (c.button == quick && c.warned) {
      EXPECT_EQ(Zhu(), "");
      EXPECT_EQ(Fu(), "");
      EXPECT_EQ(Danxing(), "");
    }
  }
}

}  // namespace
}  // namespace veltrano
