// The behaviour of the winding window's form: coil counts, rated-point basis, winding type,
// identical windings, page rules, the enabling table and the buttons. Expected values are worked
// by hand from the form's rules; the arithmetic stands beside the cases. The test motor is the
// 250 W, 220 V, 50 Hz, 4-pole, 24-slot capacitor-run motor with efficiency 70 % and cos phi 0.9.
#include "engine/forms/winding_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "reference_motor.h"
#include "winding_test_motor.h"

namespace veltrano {
namespace {

using test::TestMotor;
using test::WindingWindow;

// Counts the coil boxes of one winding that are shown, for i from 1 to kMaxCoilsPerPole. `box`
// maps a coil number to its box name, and each `shown` flag adds 0 or 1. For example, with boxes 1
// to 3 shown and the rest hidden, the result is 3.
int ShownCoilBoxes(const WindingInput& w, std::string (*box)(int)) {
  int n = 0;
  for (int i = 1; i <= kMaxCoilsPerPole; ++i) n += w.Get(box(i)).shown;
  return n;
}
// The main and auxiliary variants pass the form's own name makers, so the count follows the names
// the form uses.
int ShownMain(const WindingInput& w) { return ShownCoilBoxes(w, &WindingInput::MainCoilBox); }
int ShownAux(const WindingInput& w) { return ShownCoilBoxes(w, &WindingInput::AuxCoilBox); }

// --- coil counts ---

TEST(WindingFormCoils, MainCountCappedAtTenAndEmptiedBoxesHidden) {
  WindingWindow win;
  WindingInput& w = win.w();
  // 12 is above the cap of ten coils, so the form rewrites the count box to 10 and shows all ten
  // coil boxes.
  w.SetText("Txtmaster", "12");
  EXPECT_EQ(w.Text("Txtmaster"), "10");
  EXPECT_EQ(ShownMain(w), 10);
  // The boxes are filled before the count is emptied, so the check below proves their texts are
  // cleared and not just hidden.
  for (int i = 1; i <= 10; ++i) w.SetText(WindingInput::MainCoilBox(i), "50");
  w.SetText("Txtmaster", "");
  EXPECT_EQ(ShownMain(w), 0);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(w.Text(WindingInput::MainCoilBox(i)), "") << i;
}

TEST(WindingFormCoils, LoweringAuxCountEmptiesTheBoxesBeyond) {
  WindingWindow win;
  WindingInput& w = win.w();
  // Four auxiliary boxes are filled with 101 to 104. Lowering the count to 2 must keep the first
  // two texts and empty boxes 3 and 4.
  w.SetText("Txtvice", "4");
  for (int i = 1; i <= 4; ++i) w.SetText(WindingInput::AuxCoilBox(i), std::to_string(100 + i));
  w.SetText("Txtvice", "2");
  EXPECT_EQ(ShownAux(w), 2);
  EXPECT_EQ(w.Text(WindingInput::AuxCoilBox(1)), "101");
  EXPECT_EQ(w.Text(WindingInput::AuxCoilBox(2)), "102");
  EXPECT_EQ(w.Text(WindingInput::AuxCoilBox(3)), "");
  EXPECT_EQ(w.Text(WindingInput::AuxCoilBox(4)), "");
  // The auxiliary count has the same cap of ten as the main count.
  w.SetText("Txtvice", "15");
  EXPECT_EQ(w.Text("Txtvice"), "10");
  EXPECT_EQ(ShownAux(w), 10);
}

TEST(WindingFormCoils, MainCountCopiedToAuxOnlyWithIdenticalWindings) {
  WindingWindow win;
  WindingInput& w = win.w();
  // With identical windings off, the auxiliary count keeps the 2 proposed for the default 250 W
  // motor.
  w.SetText("Txtmaster", "3");
  EXPECT_EQ(w.Text("Txtvice"), "2");
  // Once Check2 is on, each new main count is also written to Txtvice, and as many auxiliary boxes
  // are shown.
  w.SetChecked("Check2", true);
  w.SetText("Txtmaster", "4");
  EXPECT_EQ(w.Text("Txtvice"), "4");
  EXPECT_EQ(ShownAux(w), 4);
}

// --- winding type ---

TEST(WindingFormType, SingleLayerSplitsThePoleBetweenTheWindings) {
  // Each case gives the slot count, the counts expected after single layer is chosen, the
  // auxiliary boxes then shown, and whether Check2 is still checked.
  struct Case {
    const char* slots;
    const char* master;
    const char* vice;
    int auxShown;
    bool check2After;
  };
  // 4 poles: main coils Int(S1/16 + 1), auxiliary S1/8 less the main; an auxiliary share below
  // one coil takes one from the main winding.
  const Case cases[] = {
      {"36", "3", "1.5", 1, false},  // Int(36/16 + 1) = 3 and 36/8 - 3 = 1.5, one box
      {"16", "1", "1", 1, true},     // Int(16/16 + 1) = 2 and 16/8 - 2 = 0, corrected to 1 and 1
      {"24", "2", "1", 1, false},    // Int(24/16 + 1) = 2, 3 - 2 = 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    WindingWindow win({.S1 = c.slots});
    WindingInput& w = win.w();
    // Check2 is set and the main count emptied before OptFZ is chosen, so the counts come from the
    // slot rule and not from a typed value. Check2 stays only where the rule ends in equal counts
    // (16 slots: 1 and 1).
    w.SetChecked("Check2", true);
    w.SetText("Txtmaster", "");
    w.Select("OptFZ");
    EXPECT_EQ(w.Text("Txtmaster"), c.master);
    EXPECT_EQ(w.Text("Txtvice"), c.vice);
    EXPECT_EQ(ShownAux(w), c.auxShown);
    // Choosing the type also checks its copies on the main and auxiliary pages.
    EXPECT_TRUE(w.Checked("OptZhuFZ"));
    EXPECT_TRUE(w.Checked("OptFuFZ"));
    // differing coil counts cannot be identical windings
    EXPECT_EQ(w.Checked("Check2"), c.check2After);
  }
}

// A sine type keeps a typed main count of 4, writes it to Txtvice as well, and moves both page
// copies from BL to AL.
TEST(WindingFormType, SineTypesKeepAGivenCountAndSetBothCopies) {
  WindingWindow win;
  WindingInput& w = win.w();
  w.SetText("Txtmaster", "4");
  w.Select("OptAL");
  EXPECT_EQ(w.Text("Txtmaster"), "4");
  EXPECT_EQ(w.Text("Txtvice"), "4");
  EXPECT_TRUE(w.Checked("OptZhuAL"));
  EXPECT_TRUE(w.Checked("OptFuAL"));
  EXPECT_FALSE(w.Checked("OptZhuBL"));
  w.SetText("Txtmaster", "0.5");  // at most 0.9: proposed again, Int(24/4/4 + 1) = 2
  w.Select("OptBL");
  EXPECT_EQ(w.Text("Txtmaster"), "2");
  EXPECT_TRUE(w.Checked("OptFuBL"));
}

// Each case gives the slots, the type before Check2 is turned on, the type expected after, and the
// count both boxes must then show.
TEST(WindingFormType, IdenticalWindingsNeedEqualCoilCounts) {
  struct Case {
    const char* name;
    const char* slots;
    const char* typeBefore;
    const char* typeAfter;
    const char* coils;
  };
  const Case cases[] = {
      {"sine A becomes sine B", "24", "OptAL", "OptBL", "3"},
      {"single layer, 24/4/4 = 1.5: sine B", "24", "OptFZ", "OptBL", "3"},
      {"single layer, 32/4/4 = 2: stays", "32", "OptFZ", "OptFZ", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindingWindow win({.S1 = c.slots});
    WindingInput& w = win.w();
    // The counts 3 and 1 differ on purpose. Turning on Check2 must make them equal and, where the
    // single-layer rule cannot hold that count, change the type.
    w.Select(c.typeBefore);
    w.SetText("Txtmaster", "3");
    w.SetText("Txtvice", "1");
    w.SetChecked("Check2", true);
    EXPECT_TRUE(w.Checked(c.typeAfter));
    EXPECT_EQ(w.Text("Txtmaster"), c.coils);
    EXPECT_EQ(w.Text("Txtvice"), c.coils);
    // Replaces the three-letter "Opt" prefix with "OptZhu", for example "OptBL" becomes
    // "OptZhuBL", to name the type's copy on the main page.
    std::string copy = std::string(c.typeAfter).replace(0, 3, "OptZhu");
    EXPECT_TRUE(w.Checked(copy)) << copy;
  }
}

// Clearing Check2 must not undo anything: the chosen type and a typed auxiliary count of 1 both
// stay.
TEST(WindingFormType, TurningIdenticalWindingsOffChangesNothing) {
  WindingWindow win;
  WindingInput& w = win.w();
  w.Select("OptAL");
  w.SetText("Txtvice", "1");
  w.SetChecked("Check2", false);
  EXPECT_TRUE(w.Checked("OptAL"));
  EXPECT_EQ(w.Text("Txtvice"), "1");
}

// --- rated-point basis ---

TEST(WindingFormBasis, ValueAndUnitFollowTheBasis) {
  // Each case gives the basis option, a motor, and the value and unit expected in Txt2n after that
  // option is chosen.
  struct Case {
    const char* option;
    TestMotor motor;
    const char* value;
    const char* unit;
  };
  const Case cases[] = {
      // Int(250/70*1000/220/0.9 + 0.5)/10 = Int(18.54)/10 = 1.8
      {"OptRuLiu", {}, "1.8", "A"},
      // Int(250/70*100 + 0.5) = Int(357.64) = 357
      {"OptRuGong", {}, "357", "W"},
      // Int(112*50/6) = Int(933.3) = 933
      {"OptZhuangSu", {.p = "6"}, "933", "r/min"},
      // the derived output as the wizard holds it
      {"OptChuGong", {.rating = "0.25", .P2n = "250"}, "250", "W"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    WindingWindow win(c.motor);
    WindingInput& w = win.w();
    // Selecting the option rewrites the value. The unit must follow both in the caption beside the
    // box and in the box's own unit field.
    w.Select(c.option);
    EXPECT_EQ(w.Text("Txt2n"), c.value);
    EXPECT_EQ(w.Get(WindingControl("RatedValueUnit")).caption, c.unit);
    EXPECT_EQ(w.Get("Txt2n").unit, c.unit);
  }
}

TEST(WindingFormBasis, ZeroEfficiencyLeavesTheValue) {
  WindingWindow win;
  WindingInput& w = win.w();
  // With the wizard's efficiency box emptied, the conversions that divide by efficiency are
  // skipped. Txt2n keeps 250 while the unit caption still changes to the chosen basis.
  win.in().SetText("TxtEff", "");
  w.Select("OptRuGong");
  EXPECT_EQ(w.Text("Txt2n"), "250");
  EXPECT_EQ(w.Get(WindingControl("RatedValueUnit")).caption, "W");
  w.Select("OptRuLiu");
  EXPECT_EQ(w.Text("Txt2n"), "250");
  EXPECT_EQ(w.Get(WindingControl("RatedValueUnit")).caption, "A");
}

// --- pages ---

TEST(WindingFormPages, AuxPageCopiesTheMainWindingWhenIdentical) {
  WindingWindow win;
  WindingInput& w = win.w();
  // A positive Nm stands for an existing main winding. With Nm at 0, the auxiliary page would run
  // the main check first (see AuxPageWithoutMainWindingRunsTheMainCheck).
  win.ctx.state.Nm = 234;
  w.SetChecked("Check2", true);
  w.SetText("Txtmaster", "10");
  for (int i = 1; i <= 10; ++i) w.SetText(WindingInput::MainCoilBox(i), std::to_string(10 * i));
  w.SetText("TxtDm", "0.62");
  // The auxiliary panel gets old text and a picture, so the checks below can tell clearing the
  // lines apart from clearing the background.
  win.ctx.auxPanel.Print({PrintItem(std::string("old"))});
  win.ctx.auxPanel.SetPicture(Picture{});
  // With Check2 on, entering the auxiliary page copies every main coil text (10 to 100) and the
  // wire diameter to the auxiliary boxes.
  w.ChoosePage(WindingInput::kPageAux);
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(w.Text(WindingInput::AuxCoilBox(i)), std::to_string(10 * i));
  EXPECT_EQ(w.Text("TxtDa"), "0.62");
  EXPECT_TRUE(win.ctx.auxPanel.Lines().empty());
  EXPECT_NE(win.ctx.auxPanel.Background(), nullptr);  // the page clears the text, not the picture

  // With Check2 off, a new main diameter of 0.7 is not copied: TxtDa keeps the 0.62 from the first
  // visit.
  w.SetChecked("Check2", false);
  w.SetText("TxtDm", "0.7");
  w.ChoosePage(WindingInput::kPageAux);
  EXPECT_EQ(w.Text("TxtDa"), "0.62");
}

TEST(WindingFormPages, AuxPageDisablesRunningPerformanceOfStartTypes) {
  for (MotorType t : {MotorType::YY, MotorType::YC, MotorType::YU, MotorType::YL}) {
    SCOPED_TRACE(static_cast<int>(t));
    WindingWindow win({.type = t});
    // The frame is enabled first, so the result shows whether the auxiliary page turned it off.
    // That is expected only when IsStartType holds for the motor type.
    win.w().SetEnabled(WindingControl("TwoWindingRunningFrame"), true);
    win.w().ChoosePage(WindingInput::kPageAux);
    const bool startType = IsStartType(t);
    EXPECT_EQ(win.w().Get(WindingControl("TwoWindingRunningFrame")).enabled, !startType);
  }
}

TEST(WindingFormPages, MainPageLeavesTheFastMode) {
  WindingWindow win;
  // The flag survives a visit to the auto page. Only the main page clears it.
  win.ctx.state.Optimising = true;
  win.w().ChoosePage(WindingInput::kPageAuto);
  EXPECT_TRUE(win.ctx.state.Optimising);
  win.w().ChoosePage(WindingInput::kPageMain);
  EXPECT_FALSE(win.ctx.state.Optimising);
}

// --- enabled states ---

TEST(WindingFormEnabling, StatesAtCreation) {
  WindingWindow win;
  const WindingInput& w = win.w();
  // The controls that stay off until a main winding exists or a run needs them.
  for (const char* off : {WindingControl("JoinSheet"), WindingControl("MainRunningFrame"),
                          WindingControl("TwoWindingRunningFrame"), WindingControl("Starting")})
    EXPECT_FALSE(w.Get(off).enabled) << off;
  for (const char* on :
       {WindingControl("TwoWindingMaximum"), WindingControl("MainMaximum"), WindingControl("Store"),
        WindingControl("Back"), WindingControl("SavePicture"), WindingControl("QuickDesign"),
        WindingControl("WindingTypeFrame"), WindingControl("LimitsFrame")})
    EXPECT_TRUE(w.Get(on).enabled) << on;
  // The optimise button starts with its standard caption, and the picture button carries its
  // tooltip.
  EXPECT_EQ(w.Get(WindingControl("Optimise")).caption, kOptimiseCaption);
  EXPECT_EQ(w.Get(WindingControl("SavePicture")).toolTip, "将运算面板上的内容保存为BMP图片文件");
}

TEST(WindingFormEnabling, EventsSwitchTheirControlsByMotorType) {
  struct Case {
    ControlEvent event;
    MotorType type;
    const char* control;
    bool before, after;
  };
  const Case cases[] = {
      {ControlEvent::MainWindingFound, MotorType::YY, WindingControl("JoinSheet"), false, true},
      {ControlEvent::MainWindingFound, MotorType::YY, WindingControl("MainRunningFrame"), false,
       false},
      {ControlEvent::MainWindingFound, MotorType::YU, WindingControl("MainRunningFrame"), false,
       true},
      {ControlEvent::MainWindingMissing, MotorType::YC, WindingControl("MainRunningFrame"), true,
       false},
      {ControlEvent::MainWindingBlock, MotorType::YC, WindingControl("MainMaximum"), false, true},
      {ControlEvent::AuxWindingBlock, MotorType::YY, WindingControl("TwoWindingRunningFrame"),
       false, true},
      {ControlEvent::AuxWindingBlock, MotorType::YC, WindingControl("TwoWindingRunningFrame"),
       false, false},
      {ControlEvent::AuxWindingBlock, MotorType::YC, WindingControl("TwoWindingMaximum"), true,
       false},
      {ControlEvent::AuxWindingBlock, MotorType::YC, WindingControl("Starting"), false, true},
      {ControlEvent::AuxWindingDesigned, MotorType::YU, WindingControl("Store"), false, true},
      {ControlEvent::CapRunAuxDesigned, MotorType::YL, WindingControl("TwoWindingRunningFrame"),
       false, true},
      {ControlEvent::CapRunAuxNotFound, MotorType::YY, WindingControl("JoinSheet"), true, false},
      {ControlEvent::StartingButton, MotorType::YL, WindingControl("TwoWindingMaximum"), false,
       true},
      {ControlEvent::TwoWindingRatedReport, MotorType::YY, WindingControl("Starting"), true, false},
      {ControlEvent::StartMotorRatedReport, MotorType::YC, WindingControl("MainMaximum"), true,
       false},
      {ControlEvent::ReportButton, MotorType::YC, WindingControl("MainRunningFrame"), true, false},
      {ControlEvent::OptimisationStarted, MotorType::YY, WindingControl("WindingTypeFrame"), true,
       false},
      {ControlEvent::RunEnded, MotorType::YY, WindingControl("JoinSheet"), false, true},
  };
  // Each case first forces the control to `before`, so `after` shows what the event itself did.
  // For example, MainWindingFound turns MainRunningFrame on for YU but leaves it off for YY.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " event " + std::to_string(static_cast<int>(c.event)));
    WindingWindow win({.type = c.type});
    win.w().SetEnabled(c.control, c.before);
    SwitchControls(win.ctx, c.event);
    EXPECT_EQ(win.w().Get(c.control).enabled, c.after);
  }
}

// Every rule of the enabling table names a control of the form: an event of every motor type
// switches its controls without meeting a name the form does not have.
TEST(WindingFormEnabling, EveryRuleNamesAControl) {
  for (MotorType type : {MotorType::YY, MotorType::YC, MotorType::YU, MotorType::YL}) {
    WindingWindow win({.type = type});
    // The loop casts every integer from 0 to RunEnded, so it relies on ControlEvent values running
    // without gaps. An event placed after RunEnded would not be exercised.
    for (int e = 0; e <= static_cast<int>(ControlEvent::RunEnded); ++e) {
      SCOPED_TRACE("type " + std::to_string(static_cast<int>(type)) + " event " + std::to_string(e));
      EXPECT_NO_THROW(SwitchControls(win.ctx, static_cast<ControlEvent>(e)));
    }
  }
}

TEST(WindingFormEnabling, OptimisationStartAndRunEndSwitchTheFrameThroughTheHost) {
  WindingWindow win;
  // Starting an optimisation turns off every control that could change the design or its files
  // while it runs. RunEnded must turn the same set back on.
  SwitchControls(win.ctx, ControlEvent::OptimisationStarted);
  for (const char* off :
       {WindingControl("Store"), WindingControl("Back"), WindingControl("JoinSheet"),
        WindingControl("SavePicture"), WindingControl("WindingTypeFrame"),
        WindingControl("LimitsFrame"), WindingControl("QuickDesign")})
    EXPECT_FALSE(win.w().Get(off).enabled) << off;
  SwitchControls(win.ctx, ControlEvent::RunEnded);
  for (const char* on :
       {WindingControl("Store"), WindingControl("Back"), WindingControl("JoinSheet"),
        WindingControl("SavePicture"), WindingControl("WindingTypeFrame"),
        WindingControl("LimitsFrame"), WindingControl("QuickDesign")})
    EXPECT_TRUE(win.w().Get(on).enabled) << on;
  // The host must have seen exactly these two frame events, in order. Creating the window and
  // switching single controls add none.
  ASSERT_EQ(win.host.events.size(), 2u);
  EXPECT_EQ(win.host.events[0], "frame off");
  EXPECT_EQ(win.host.events[1], "frame on");
}

// --- buttons ---

// A reference motor taken through the intake, its winding window on the main page.
class WindingFormButtons : public ::testing::Test {
 protected:
  // A window for a test motor that differs from the default only in its type.
  void Make(MotorType type) { win = std::make_unique<WindingWindow>(TestMotor{.type = type}); }
  // Loads a named reference motor into the window's context. An empty return means the load
  // succeeded. `form` is then set to the winding window the load left in ctx.winding.
  void MakeReference(const char* name) {
    win = std::make_unique<WindingWindow>();
    ASSERT_EQ(test::LoadReferenceMotor(win->ctx, name), "");
    win->form = win->ctx.winding.get();
  }
  // Writes "old" into each named file in the window's directory, so a test can see which files a
  // button deletes and which it keeps.
  void Touch(std::initializer_list<const char*> names) {
    for (const char* n : names) std::ofstream(win->dir.path() / n) << "old";
  }
  bool Exists(const char* name) { return std::filesystem::exists(win->dir.path() / name); }
  WindingInput& w() { return win->w(); }
  std::unique_ptr<WindingWindow> win;
};

TEST_F(WindingFormButtons, MainDesignDeletesTheLaterBlocksAndFollowsTheResult) {
  MakeReference("yu-4p-180w-eu");
  // These files stand for blocks left over from an earlier run. DesignMain deletes the auxiliary
  // block and the curve picture, reopens the start-type block empty, and keeps the data file.
  Touch({kFuFile, kDanxingFile, kCurvePictureFile});
  w().Click(WindingControl("DesignMain"));
  ASSERT_GT(win->ctx.state.Nm, 0);
  for (const char* f : {kFuFile, kCurvePictureFile}) EXPECT_FALSE(Exists(f)) << f;
  // the start-type block begins afresh
  EXPECT_TRUE(win->ctx.sheet.IsOpen(kDanxingChannel));
  EXPECT_EQ(win->ctx.sheet.ReadWhole(kDanxingFile), "");
  EXPECT_TRUE(Exists(kDataFile));
  EXPECT_TRUE(w().Get(WindingControl("JoinSheet")).enabled);
  EXPECT_TRUE(w().Get(WindingControl("MainRunningFrame")).enabled);  // start-type motor
}

TEST_F(WindingFormButtons, MainCheckOfAStartTypeOpensTheStartTypeBlock) {
  MakeReference("yc-4p-750w-na");
  // The design comes first so that the main coil boxes hold turns for the check to read. The files
  // are touched after it, so only the check can remove them.
  w().Click(WindingControl("DesignMain"));
  Touch({kFuFile, kCurvePictureFile});
  w().Click(WindingControl("CheckMain"));
  ASSERT_GT(win->ctx.state.Nm, 0);
  EXPECT_TRUE(win->ctx.sheet.IsOpen(kDanxingChannel));
  EXPECT_FALSE(Exists(kFuFile));
  EXPECT_FALSE(Exists(kCurvePictureFile));
  EXPECT_TRUE(w().Get(WindingControl("JoinSheet")).enabled);
  EXPECT_TRUE(w().Get(WindingControl("MainRunningFrame")).enabled);

  // a check refused for want of coil turns leaves no main winding
  for (int i = 1; i <= kMaxCoilsPerPole; ++i) w().SetText(WindingInput::MainCoilBox(i), "");
  Touch({kFuFile});
  w().Click(WindingControl("CheckMain"));
  EXPECT_LE(win->ctx.state.Nm, 0);
  EXPECT_FALSE(Exists(kFuFile));
  EXPECT_FALSE(w().Get(WindingControl("JoinSheet")).enabled);
  EXPECT_FALSE(w().Get(WindingControl("MainRunningFrame")).enabled);
}

// The main page's performance of a start-type motor goes to danxing.tmp after the design as
// after the check (a design that opened no block lost the maximum block that followed it).
TEST_F(WindingFormButtons, MainPagePerformanceOfAStartTypeIsKeptAfterDesignAndCheck) {
  // Every start-type reference motor is paired with both buttons. Each pair gets a fresh window,
  // so no block from the previous pair can satisfy the check.
  for (const char* motor : {"yc-4p-750w-na", "yu-4p-180w-eu"}) {
    for (const char* button : {WindingControl("DesignMain"), WindingControl("CheckMain")}) {
      MakeReference(motor);
      if (std::string_view(button) == WindingControl("CheckMain"))
        w().Click(WindingControl("DesignMain"));  // the turns to check
      w().Click(button);
      ASSERT_GT(win->ctx.state.Nm, 0) << motor << " " << button;
      w().Click(WindingControl("MainMaximum"));  // the maximum points on the main winding alone
      // The maximum block's heading, between CRLF line ends, must reach the start-type file
      // whichever button produced the main winding.
      EXPECT_NE(win->ctx.sheet.ReadWhole(kDanxingFile).find("\r\n最  大\r\n"), std::string::npos)
          << motor << " " << button;
    }
  }
}

TEST_F(WindingFormButtons, MainCheckOfACapacitorRunMotorOpensNoStartTypeBlock) {
  // A capacitor-run motor: its check must leave the start-type channel closed and the touched
  // start-type file in place.
  MakeReference("yy-4p-250w-cn");
  w().Click(WindingControl("DesignMain"));
  Touch({kDanxingFile});
  w().Click(WindingControl("CheckMain"));
  ASSERT_GT(win->ctx.state.Nm, 0);
  EXPECT_FALSE(win->ctx.sheet.IsOpen(kDanxingChannel));
  EXPECT_TRUE(Exists(kDanxingFile));  // not the check's to delete while a winding exists
  EXPECT_TRUE(w().Get(WindingControl("JoinSheet")).enabled);
  EXPECT_FALSE(w().Get(WindingControl("MainRunningFrame")).enabled);
}

TEST_F(WindingFormButtons, AuxPageWithoutMainWindingRunsTheMainCheck) {
  MakeReference("yy-4p-250w-cn");
  w().Click(WindingControl("DesignMain"));
  // Zeroing Nm leaves the window with no main winding. Entering the auxiliary page must then run
  // the main check, which makes Nm positive again.
  win->ctx.state.Nm = 0;  // as the wizard's Next leaves it
  w().ChoosePage(WindingInput::kPageAux);
  EXPECT_GT(win->ctx.state.Nm, 0);
}

TEST_F(WindingFormButtons, StartingButtonEnablesTheMaximumButton) {
  Make(MotorType::YL);
  // The button is disabled first, so only the Starting click can have enabled it.
  w().SetEnabled(WindingControl("TwoWindingMaximum"), false);
  w().Click(WindingControl("Starting"));
  EXPECT_TRUE(w().Get(WindingControl("TwoWindingMaximum")).enabled);
}

// "清屏" takes the lines, the drawing and the picture of its own panel.
TEST_F(WindingFormButtons, ClearButtonsClearTheirPanelAndItsPicture) {
  Make(MotorType::YY);
  Picture chart;
  chart.Line(0, 0, 100, 100);
  // Both panels get text and a picture. Each clear button must empty only its own panel, lines and
  // background alike.
  for (ResultPanel* panel : {&win->ctx.mainPanel, &win->ctx.auxPanel}) {
    panel->Print({PrintItem(std::string("lines"))});
    panel->SetPicture(chart);
  }
  w().Click(WindingControl("ClearMainPanel"));
  EXPECT_TRUE(win->ctx.mainPanel.Lines().empty());
  EXPECT_EQ(win->ctx.mainPanel.Background(), nullptr);
  EXPECT_FALSE(win->ctx.auxPanel.Lines().empty());
  EXPECT_NE(win->ctx.auxPanel.Background(), nullptr);
  w().Click(WindingControl("ClearAuxPanel"));
  EXPECT_TRUE(win->ctx.auxPanel.Lines().empty());
  EXPECT_EQ(win->ctx.auxPanel.Background(), nullptr);
}

TEST_F(WindingFormButtons, BackDiscardsTheWindowAndShowsTheWizard) {
  Make(MotorType::YY);
  // A changed capacitor and a nonzero Nm show that Back drops both the window's boxes and the main
  // winding.
  w().SetText("TxtC1", "33");
  win->ctx.state.Nm = 300;
  w().Click(WindingControl("Back"));
  EXPECT_EQ(win->ctx.winding, nullptr);
  EXPECT_EQ(win->ctx.state.Nm, 0);
  // The last two host events must be the hide of the winding window followed by the show of the
  // wizard.
  ASSERT_GE(win->host.events.size(), 2u);
  EXPECT_EQ(win->host.events[win->host.events.size() - 2], "hide FrmYou");
  EXPECT_EQ(win->host.events.back(), "show FrmInData");
  // A window created after Back proposes the default 8 again, not the typed 33.
  EXPECT_EQ(EnsureWindingInput(win->ctx).Text("TxtC1"), "8");
}

}  // namespace
}  // namespace veltrano
