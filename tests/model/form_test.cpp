// The headless forms: field tables, hooks that run on every write, option groups, state.
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/design_input.h"
#include "model/design_state.h"
#include "model/winding_input.h"

namespace veltrano {
namespace {

// A field's name finds its box; a name no field has finds none.
TEST(DesignInputForm, ControlOfAFieldName) {
  EXPECT_EQ(DesignInput::ControlOf("d24pd"), "Txtd24pd");
  EXPECT_EQ(DesignInput::ControlOf("nothing"), "");
}

TEST(DesignInputForm, EveryWriteRunsTheHookEvenWithoutChange) {
  DesignInput in;
  int runs = 0;
  std::vector<std::string> updates;
  in.OnChange("TxtD1", [&] {
    ++runs;
    in.SetText("TxtD1x", in.Text("TxtD1"));  // hooks may write other boxes
  });
  in.onUpdate = [&](const std::string& n) { updates.push_back(n); };
  in.SetText("TxtD1", "10");
  in.SetText("TxtD1", "10");
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(in.Text("TxtD1x"), "10");
  EXPECT_EQ(in.Number("TxtD1"), 10.0);
  EXPECT_EQ(updates, (std::vector<std::string>{"TxtD1", "TxtD1x", "TxtD1", "TxtD1x"}));
}

// A hook under a name that no control has would never run: storing it is refused.
TEST(DesignInputForm, AHookForNoControlIsRefused) {
  DesignInput in;
  EXPECT_THROW(in.OnChange("TxtD1 ", [] {}), std::out_of_range);
  EXPECT_THROW(in.OnChange("txtD1", [] {}), std::out_of_range);
  EXPECT_NO_THROW(in.OnChange("TxtD1", [] {}));
}

TEST(DesignInputForm, SelectingAnOptionDeselectsTheGroupAndRunsItsClick) {
  DesignInput in;
  int clicks = 0;
  in.OnChange("OptYCmodle", [&] { ++clicks; });
  in.Select(MotorType::YC);
  in.Select(MotorType::YC);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(in.motorType(), MotorType::YC);
  EXPECT_FALSE(in.Checked("OptYYmodle"));
  EXPECT_TRUE(in.SelectValue(kGroupRotorSlotShape, "Round"));
  EXPECT_EQ(in.rotorSlot(), RotorSlotShape::Round);
  EXPECT_FALSE(in.SelectValue(kGroupRotorSlotShape, "Square"));
}

// The coil boxes run from 0 to the most coils a pole holds, hidden until a count shows them;
// the form opens on the automatic page and a page change runs its rule.
TEST(WindingInputForm, CoilBoxesAndPages) {
  WindingInput w;
  for (int i = 0; i <= kMaxCoilsPerPole; ++i) {
    EXPECT_FALSE(w.Get(WindingInput::MainCoilBox(i)).shown);
    EXPECT_TRUE(w.Get(WindingInput::AuxCoilBox(i)).integer);
  }
  EXPECT_FALSE(w.Has("TxtNm(11)"));
  EXPECT_EQ(w.CurrentPage(), WindingInput::kPageAuto);
  int pageRuns = 0;
  w.OnPageChange([&] { ++pageRuns; });
  w.ChoosePage(WindingInput::kPageMain);
  EXPECT_EQ(w.CurrentPage(), 1);
  EXPECT_EQ(pageRuns, 1);
}

// A run sets its progress value many times: a window must be able to redraw the bar alone,
// not every control as after a page change.
TEST(WindingInputForm, ProgressIsAnnouncedOnItsOwn) {
  WindingInput w;
  std::vector<std::string> updates;
  w.onUpdate = [&](const std::string& n) { updates.push_back(n); };
  w.SetProgress(7);
  w.SetBusyPointer(true);
  EXPECT_EQ(w.Progress(), 7);
  EXPECT_FALSE(w.Has(kProgressUpdate));
  EXPECT_EQ(updates, (std::vector<std::string>{kProgressUpdate, ""}));
}

// A behaviour that runs a calculation may give the event loop its turns: from its start to the
// end of the outermost behaviour the user's actions reach only the control that Esc presses,
// whatever the behaviours nest (a hook writing a box, a page rule, the cancel inside the run).
TEST(WindingInputForm, RunLockLastsUntilTheOutermostBehaviourReturns) {
  WindingInput w;
  std::vector<std::string> runUpdates;
  w.onRunState = [&] { runUpdates.push_back(w.Running() ? "start" : "end"); };
  struct Seen {
    bool running, mayDesign, mayCancel, mayPage;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    seen.push_back({w.Running(), w.UserMayAct(WindingControl("DesignMain")),
                    w.UserMayAct(WindingControl("Optimise")), w.UserMayAct("")});
  };
  w.OnChange("TxtPfw", look);
  w.OnChange(WindingControl("Optimise"), [&] {
    look();
    w.SetEscPresses(WindingControl("Optimise"), true);
    w.SetText("TxtPfw", "30");  // a nested behaviour: the run goes on after it
    w.ChoosePage(WindingInput::kPageAux);
    look();
    w.SetEscPresses(WindingControl("Optimise"), false);  // the run's own end restores the window
    look();
  });
  EXPECT_TRUE(w.UserMayAct(WindingControl("DesignMain")));
  w.Click(WindingControl("Optimise"));
  EXPECT_FALSE(w.Running());
  EXPECT_TRUE(w.UserMayAct(WindingControl("DesignMain")));
  ASSERT_EQ(seen.size(), 4u);
  const bool expected[4][4] = {{true, false, false, false},
                               {true, false, true, false},
                               {true, false, true, false},
                               {true, false, false, false}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].running, expected[i][0]) << i;
    EXPECT_EQ(seen[i].mayDesign, expected[i][1]) << i;
    EXPECT_EQ(seen[i].mayCancel, expected[i][2]) << i;
    EXPECT_EQ(seen[i].mayPage, expected[i][3]) << i;
  }
  EXPECT_EQ(runUpdates, (std::vector<std::string>{"start", "end"}));

  // a behaviour that throws ends its run too
  w.OnChange(WindingControl("DesignMain"), [] { throw std::runtime_error("failed"); });
  EXPECT_THROW(w.Click(WindingControl("DesignMain")), std::runtime_error);
  EXPECT_FALSE(w.Running());
  // a control without a behaviour starts no run
  runUpdates.clear();
  w.Click(WindingControl("ClearMainPanel"));
  EXPECT_TRUE(runUpdates.empty());
}

TEST(DesignStateTest, EverythingStartsAtZero) {
  DesignState s;
  int numbers = 0;
  s.ForEach([&](const char* name, const auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_arithmetic_v<T>) {
      EXPECT_EQ(v, T{}) << name;
      ++numbers;
    } else if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, SingleArray>) {
      EXPECT_TRUE(v.empty()) << name;
    } else {
      for (auto x : v) EXPECT_EQ(x, 0) << name;
    }
  });
  EXPECT_GT(numbers, 100);
  static_assert(std::is_same_v<decltype(s.U), Integer>);
  static_assert(std::is_same_v<decltype(s.Gcu), Double>);
  static_assert(std::is_same_v<decltype(s.Imax), Double>);
  static_assert(std::is_same_v<decltype(s.Wm), Single>);
}

TEST(DesignStateTest, CoilArraysGrowAndRefuseNegativeIndices) {
  SingleArray a;
  CoilAt(a, 55) = 12.0f;
  EXPECT_EQ(a.size(), 56u);
  EXPECT_EQ(CoilValue(a, 55), 12.0f);
  EXPECT_EQ(CoilValue(a, 120), 0.0f);
  EXPECT_EQ(CoilValue(a, -5), 0.0f);
  EXPECT_THROW(CoilAt(a, -5), std::out_of_range);
}

}  // namespace
}  // namespace veltrano
