// Reference design files: parsing, applying through the forms, errors, and every shared design
// passing the intake.
#include "engine/input/design_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/forms/forms.h"
#include "engine/input/intake.h"
#include "scratch_design.h"

namespace veltrano {
namespace {

using test::FakeHost;
using test::ScratchDesign;

// Parsing alone, with no form: CR LF and LF endings mixed, padding around names and values, and
// comment lines ahead of the first section.
TEST(DesignFileParse, SectionsInFileOrderWithTextsAsTyped) {
  const DesignFile f = ParseDesignFile(
      "# A small motor\r\n"
      "# another comment\n"
      "\n"
      "[DesignInput]\n"
      "MotorType = YC\n"
      "  D1   =  12.5  \r\n"
      "W13 =\n"
      "MotorModel = A=B \n"
      "[WindingInput]\n"
      "MainCoilTurns = 52 46 34\n");
  EXPECT_TRUE(f.errors.empty());
  // Only the first comment line becomes the description, without its "# "; the second comment line
  // is dropped.
  EXPECT_EQ(f.description, "A small motor");
  ASSERT_EQ(f.designInput.size(), 4u);
  EXPECT_EQ(f.designInput[0].name, "MotorType");
  EXPECT_EQ(f.designInput[0].text, "YC");
  EXPECT_EQ(f.designInput[1].name, "D1");
  EXPECT_EQ(f.designInput[1].text, "12.5");
  EXPECT_EQ(f.designInput[1].line, 6);
  // A name with nothing after "=" is still an entry, with empty text and no error.
  EXPECT_EQ(f.designInput[2].text, "");
  EXPECT_EQ(f.designInput[3].text, "A=B");  // split at the first "="
  ASSERT_EQ(f.windingInput.size(), 1u);
  EXPECT_EQ(f.windingInput[0].text, "52 46 34");
}

TEST(DesignFileParse, SyntaxFaultsAreReportedWithTheirLines) {
  const DesignFile f = ParseDesignFile(
      "# faults\n"
      "D1 = 12\n"          // 2: outside a section
      "[DesignInput]\n"
      "Di1 6.5\n"          // 4: no "="
      " = 3\n"             // 5: no name
      "[Extra]\n"          // 6: unknown section, its lines skipped
      "x = 1\n"
      "[DesignInput]\n"
      "g = 0.03\n");
  // Exactly four errors: the "x = 1" under the unknown section is skipped silently, and the later
  // [DesignInput] header resumes collecting, so only g is kept.
  ASSERT_EQ(f.errors.size(), 4u);
  // rfind(prefix, 0) == 0 holds only when the message starts with the prefix.
  EXPECT_EQ(f.errors[0].rfind("line 2:", 0), 0u) << f.errors[0];
  EXPECT_EQ(f.errors[1].rfind("line 4:", 0), 0u) << f.errors[1];
  EXPECT_EQ(f.errors[2].rfind("line 5:", 0), 0u) << f.errors[2];
  EXPECT_EQ(f.errors[3].rfind("line 6:", 0), 0u) << f.errors[3];
  ASSERT_EQ(f.designInput.size(), 1u);
  EXPECT_EQ(f.designInput[0].name, "g");
}

// A path that cannot be opened gives one error and no entries.
TEST(DesignFileParse, UnreadableFileIsOneError) {
  const DesignFile f = ReadDesignFile("/nonexistent/motor.design");
  ASSERT_EQ(f.errors.size(), 1u);
  EXPECT_TRUE(f.designInput.empty());
}

TEST(DesignFileApply, FieldsGoThroughTheFormsInFileOrder) {
  // A change behaviour like the wizard's copy of D1: the file's own D1x must win when it comes
  // after D1, and be overwritten when it comes before.
  for (bool d1First : {true, false}) {
    DesignInput in;
    // Editing D1 copies its text into D1x, so applying D1 overwrites whatever D1x held.
    in.OnChange("TxtD1", [&in] { in.SetText("TxtD1x", in.Text("TxtD1")); });
    const std::string d1 = "D1 = 12\n", d1x = "D1x = 11\n";
    const DesignFile f =
        ParseDesignFile("# order\n[DesignInput]\n" + (d1First ? d1 + d1x : d1x + d1));
    EXPECT_TRUE(ApplyDesignInput(f, in).empty());
    // D1 first: D1 copies "12" into D1x, then the file's D1x sets "11". D1x first: "11" is set,
    // then D1's change copies "12" over it.
    EXPECT_EQ(in.Text("TxtD1x"), d1First ? "11" : "12");
  }
}

TEST(DesignFileApply, OptionsFlagsListAndBoxes) {
  DesignInput in;
  int clicks = 0;
  // Counts the runs of this control's change handler; the file selects exactly one option that
  // fires it.
  in.OnChange("OptZhuanyx", [&clicks] { ++clicks; });
  const DesignFile f = ParseDesignFile(
      "# all kinds\n[DesignInput]\n"
      "MotorType = YL\nInsulationClass = H\nCooling = Submersible\nMarketStandard = Japan\n"
      "StatorSlotShape = FlatBottom\nRotorSlotShape = Round\n"
      "FlatAtSmallSlot = 1\nAnnealed = 0\nSteelGrade = DT1纯铁\nTxtIgnored =\nU = 100\n");
  const std::vector<std::string> errors = ApplyDesignInput(f, in);
  ASSERT_EQ(errors.size(), 1u);
  // Field names map to their Txt boxes (U fills TxtU), but a box's own name is not accepted as a
  // field name.
  EXPECT_NE(errors[0].find("TxtIgnored"), std::string::npos);  // a control name is no field
  EXPECT_EQ(in.motorType(), MotorType::YL);
  EXPECT_EQ(in.insulationClass(), InsulationClass::H);
  EXPECT_EQ(in.cooling(), CoolingMode::Submersible);
  EXPECT_EQ(in.market(), MarketStandard::Japan);
  EXPECT_EQ(in.statorSlot(), StatorSlotShape::FlatBottom);
  EXPECT_EQ(in.rotorSlot(), RotorSlotShape::Round);
  EXPECT_EQ(clicks, 1) << "selecting an option runs its click behaviour";
  EXPECT_TRUE(in.flatAtSmallSlot());
  EXPECT_FALSE(in.annealed());
  // A list value is matched exactly as typed, including non-ASCII characters.
  EXPECT_EQ(in.steelGrade(), "DT1纯铁");
  EXPECT_EQ(in.Text("TxtU"), "100");
}

TEST(DesignFileApply, BadNamesAndValuesAreReportedAndSkipped) {
  DesignInput in;
  const DesignFile f = ParseDesignFile(
      "# bad values\n[DesignInput]\n"
      "MotorType = YZ\n"          // 3: no such option
      "Annealed = yes\n"          // 4: flags are 0 or 1
      "SteelGrade = DR999-50\n"   // 5: not in the list
      "Voltage = 220\n"           // 6: no such field
      "D1 = 12\n");
  const std::vector<std::string> errors = ApplyDesignInput(f, in);
  ASSERT_EQ(errors.size(), 4u);
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_EQ(errors[i].rfind("line " + std::to_string(i + 3) + ":", 0), 0u) << errors[i];
  // Each rejected line leaves its control at the value the new form already held.
  EXPECT_EQ(in.motorType(), MotorType::YY);
  EXPECT_FALSE(in.annealed());
  EXPECT_EQ(in.steelGrade(), "DR510-50");
  EXPECT_EQ(in.Text("TxtD1"), "12");
}

TEST(DesignFileApply, CoilTurnsAreSplitIntoTheCoilBoxes) {
  WindingInput w;
  const DesignFile f = ParseDesignFile(
      "# winding\n[WindingInput]\n"
      "RatedPointBasis = Speed\nWindingType = SingleLayerEqualTurns\nIdenticalWindings = 1\n"
      "Dm = 0.75\nMainCoilTurns = 52  46\t34\nAuxCoilTurns = 70\n"
      "MainCoilTurns = 1 2 3 4 5 6 7 8 9 10 11\n"  // 9: more coils than boxes
      "WindingType = SineC\n");                    // 10
  const std::vector<std::string> errors = ApplyWindingInput(f, w);
  // The 11-value line is rejected as a whole: box 1 still holds "52" from the earlier line. The
  // unknown winding type is the second error.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("line 9:", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("line 10:", 0), 0u) << errors[1];
  EXPECT_EQ(w.ratedPointBasis(), RatedPointBasis::Speed);
  EXPECT_EQ(w.windingTypeIndex(), 2);
  EXPECT_TRUE(w.Checked("Check2"));
  EXPECT_EQ(w.Text("TxtDm"), "0.75");
  EXPECT_EQ(w.Text(WindingInput::MainCoilBox(1)), "52");
  EXPECT_EQ(w.Text(WindingInput::MainCoilBox(2)), "46");
  EXPECT_EQ(w.Text(WindingInput::MainCoilBox(3)), "34");
  // Turns are split on runs of spaces and tabs into consecutive boxes. Boxes past the last value
  // stay empty.
  EXPECT_EQ(w.Text(WindingInput::MainCoilBox(4)), "");
  EXPECT_EQ(w.Text(WindingInput::AuxCoilBox(1)), "70");
}

// Every reference design loads without errors, passes the intake, and its winding fields load
// into the winding window the intake created. The rated outputs are those of the designs'
// README (North America 13 A * 115 V * 0.72 * 0.70 = 753 W, Europe 310 W * 0.58 = 180 W).
TEST(DesignFileReference, EveryDesignPassesTheIntake) {
  const std::filesystem::path folder = VELTRANO_DESIGNS_DIR;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".design") files.push_back(e.path());
  // Sorted so the files run in the same order each time.
  std::sort(files.begin(), files.end());
  // Without this, an empty folder would pass with nothing checked.
  ASSERT_FALSE(files.empty()) << folder;

  const std::map<std::string, float> ratedOutput{
      {"yy-4p-250w-cn", 250}, {"yc-4p-750w-na", 753}, {"yu-4p-180w-eu", 180},
      {"yu-2p-370w-kr", 370}, {"yl-4p-550w-cn", 550}};
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    ScratchDesign scratch;
    FakeHost& host = scratch.host;
    DesignContext& ctx = scratch.ctx;
    const DesignFile file = ReadDesignFile(path);
    // gtest evaluates the streamed message only when the check fails, so front() is read only from
    // a non-empty vector.
    EXPECT_TRUE(file.errors.empty()) << file.errors.front();
    EXPECT_FALSE(file.description.empty());
    const std::vector<std::string> inErrors = ApplyDesignInput(file, EnsureDesignInput(ctx));
    EXPECT_TRUE(inErrors.empty()) << inErrors.front();

    // The intake creates ctx.winding. ApplyWindingInput needs it, and the ASSERT below ends the
    // whole test, not just this file.
    EXPECT_TRUE(RunInputIntake(ctx));
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    ASSERT_NE(ctx.winding, nullptr);
    const std::vector<std::string> wErrors = ApplyWindingInput(file, *ctx.winding);
    EXPECT_TRUE(wErrors.empty()) << wErrors.front();

    // Designs not in the table skip only the rated-output check.
    auto it = ratedOutput.find(path.stem().string());
    if (it != ratedOutput.end()) {
      EXPECT_FLOAT_EQ(ctx.state.P2n, it->second);
    }
    EXPECT_FALSE(ctx.sheet.ReadWhole(kDataFile).empty());
  }
}

}  // namespace
}  // namespace veltrano
