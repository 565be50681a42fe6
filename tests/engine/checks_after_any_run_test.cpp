// Every figure computed after a run or an edit is of the winding the boxes hold. An optimisation
// puts its result into the wire and coil boxes while the design state still holds the winding
// of its sweep's last step; a designer types over the boxes. The next step that works on a
// winding (choosing the auxiliary page, its design and check, the starting, the points, the
// curves) checks the winding of the boxes first, so that what it computes, the sheet it leaves
// and the record stored from it are of one motor: the boxes'.
//
// Each case sets a program that ran and was edited beside a new program given the boxes'
// winding in its design file: both must give the same figures.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/input/design_file.h"
#include "harness_road.h"
#include "model/numbers.h"
#include "reference_motor.h"
#include "scratch_design.h"
#include "winding_boxes.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

std::string MotorName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string n = info.param.parent_path().filename().string() + "_" + info.param.stem().string();
  for (char& ch : n)
    if (ch == '-' || ch == '.') ch = '_';
  return n;
}

// A program of its own: a scripted host (every question answered with its proposal), a scratch
// folder and a design context.
struct Program : test::ScratchDesign {
  // The file through the wizard and the intake, its winding window's fields typed, the road,
  // then the steps after it. False when the intake refused the file.
  bool Run(const DesignFile& file, const test::RoadOptions& road) {
    test::TypeDesignInput(ctx, file);
    if (!ctx.winding) return false;
    test::RunWindingRoad(ctx, file, road);
    return true;
  }
  // The file typed into both windows and nothing run, then the designer's `steps`.
  bool Type(const DesignFile& file, std::initializer_list<test::ThenStep> steps) {
    test::TypeDesignInput(ctx, file);
    if (!ctx.winding) return false;
    test::TypeWindingInput(ctx, file);
    for (const test::ThenStep step : steps) test::RunThenStep(ctx, step);
    return true;
  }
  WindingInput& W() { return *ctx.winding; }
  std::string Block(const char* name) { return ctx.sheet.ReadWhole(name); }
};

// An example motor's design file by its name.
DesignFile Example(const std::string& name) {
  return ReadDesignFile(fs::path(VELTRANO_EXAMPLES_DIR) / (name + ".design"));
}

// Every message box the program showed, one a line.
std::string Told(const Program& p) {
  std::string all;
  for (const auto& m : p.host.messages) all += m.text + "\n";
  return all;
}

// The road of one click on page 0.
test::RoadOptions Road(const char* button) {
  test::RoadOptions o;
  o.button = button;
  return o;
}

// The coil boxes of a page as a design file lists them: the turns one after the other, up to the
// first empty box.
std::string CoilTurnsText(const WindingInput& w, std::string (*box)(int)) {
  std::string text;
  for (int i = 1; i <= kMaxCoilsPerPole && !w.Text(box(i)).empty(); ++i)
    text += (i > 1 ? " " : "") + w.Text(box(i));
  return text;
}

// The design file with the window's wire and coil boxes in place of its own winding.
DesignFile WithTheBoxesWinding(DesignFile file, const WindingInput& w) {
  const auto set = [&file](const std::string& name, const std::string& text) {
    for (DesignFileField& f : file.windingInput)
      if (f.name == name) {
        f.text = text;
        return;
      }
    DesignFileField f;
    f.name = name;
    f.text = text;
    file.windingInput.push_back(f);
  };
  set("Dm", w.Text(WindingField("Dm")));
  set("MainCoilTurns", CoilTurnsText(w, &WindingInput::MainCoilBox));
  set("Da", w.Text(WindingField("Da")));
  set("AuxCoilTurns", CoilTurnsText(w, &WindingInput::AuxCoilBox));
  return file;
}

// The figures of both windings' checks.
struct WindingFigures {
  Single Wm, Dm, Rm1, Gmcu, a, Wa, Da, Ra1;
  Integer Nm, Na;
  Double Gacu;
  bool operator==(const WindingFigures&) const = default;
};
std::ostream& operator<<(std::ostream& out, const WindingFigures& f) {
  return out << "Wm " << f.Wm << " Nm " << f.Nm << " Dm " << f.Dm << " Rm1 " << f.Rm1 << " Gmcu "
             << f.Gmcu << " a " << f.a << " Wa " << f.Wa << " Na " << f.Na << " Da " << f.Da
             << " Ra1 " << f.Ra1 << " Gacu " << f.Gacu;
}
WindingFigures FiguresOf(const DesignState& s) {
  return {s.Wm, s.Dm, s.Rm1, s.Gmcu, s.a, s.Wa, s.Da, s.Ra1, s.Nm, s.Na, s.Gacu};
}

// The starting figures and the starting block of the sheet.
struct StartingFigures {
  Single Ist, Tst, UcSt, Cosc;
  std::string block;  // fu.tmp from its line "起动性能"
  bool operator==(const StartingFigures&) const = default;
};
std::ostream& operator<<(std::ostream& out, const StartingFigures& f) {
  return out << "Ist " << f.Ist << " Tst " << f.Tst << " UcSt " << f.UcSt << " Cosc " << f.Cosc
             << "\n" << f.block;
}
StartingFigures StartingOf(Program& p) {
  const std::string fu = p.Block(kFuFile);
  const std::size_t at = fu.find("起动性能");
  const DesignState& s = p.ctx.state;
  return {s.Ist, s.Tst, s.UcSt, s.Cosc, at == std::string::npos ? "" : fu.substr(at)};
}

// A wire in a sheet line or a box with more than two decimals: no maker sells it.
void ExpectWiresOfTwoDecimals(Program& p) {
  const auto decimals = [](const std::string& text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.');
         ++i) {
      if (text[i] == '.') point = true;
      else if (point) ++digits;
    }
    return digits;
  };
  for (const char* block : {kZhuFile, kFuFile, kDanxingFile}) {
    const std::string text = p.Block(block);
    for (const char* label : {"主绕组直径", "付绕组直径da="}) {
      for (std::size_t at = text.find(label); at != std::string::npos;
           at = text.find(label, at + 1))
        EXPECT_LE(decimals(text, at + std::string(label).size()), 2u)
            << block << ": " << text.substr(at, 40);
    }
  }
  if (!p.ctx.winding) return;
  for (const char* box : {WindingField("Dm"), WindingField("Da")})
    EXPECT_LE(decimals(p.W().Text(box), 0), 2u) << box << " = " << p.W().Text(box);
}

class ChecksAfterAnyRun : public ::testing::TestWithParam<fs::path> {
 protected:
  DesignFile File() { return ReadDesignFile(GetParam()); }
  // The 180 W split-phase reference motor's limits leave the optimisation nothing to find: its
  // boxes keep what they held, and there is no optimised winding to check.
  static bool FoundNothing(Program& p) {
    return p.Block(kZhuFile).find("优化设计没有结果") != std::string::npos;
  }
};

// After the optimisation, the auxiliary page's check (the page chosen, its check button)
// gives the figures of both windings that the plain road of a design file holding the boxes'
// winding gives: the main winding of the boxes was checked first, not taken from the sweep's
// last step.
TEST_P(ChecksAfterAnyRun, AuxiliaryCheckAfterTheOptimisationIsOfTheBoxesWinding) {
  Program optimised;
  ASSERT_TRUE(optimised.Run(File(), Road(WindingControl("Optimise"))));
  if (FoundNothing(optimised)) return;
  test::RunThenStep(optimised.ctx, test::ThenStep::AuxCheck);
  for (const auto& m : optimised.host.messages)
    if (m.text.find("优化计算完毕") == std::string::npos) ADD_FAILURE() << m.text;
  ExpectWiresOfTwoDecimals(optimised);

  Program fresh;
  ASSERT_TRUE(fresh.Run(WithTheBoxesWinding(File(), optimised.W()), {}));
  for (const auto& m : fresh.host.messages) ADD_FAILURE() << m.text;
  EXPECT_EQ(FiguresOf(optimised.ctx.state), FiguresOf(fresh.ctx.state));
  // and the sheet prints that main winding
  EXPECT_NE(optimised.Block(kZhuFile).find(optimised.ctx.state.DistM), std::string::npos);
}

// The starting button straight after the optimisation: both windings of the boxes are checked
// first (the page's choice checks the main one, the button the auxiliary one), and the starting
// figures and block are those of a new program whose designer typed that winding and pressed the
// two check buttons and the starting button.
TEST_P(ChecksAfterAnyRun, StartingAfterTheOptimisationIsOfTheBoxesWindings) {
  Program optimised;
  ASSERT_TRUE(optimised.Run(File(), Road(WindingControl("Optimise"))));
  if (FoundNothing(optimised)) return;
  test::RunThenStep(optimised.ctx, test::ThenStep::Starting);
  ExpectWiresOfTwoDecimals(optimised);

  Program fresh;
  ASSERT_TRUE(fresh.Type(WithTheBoxesWinding(File(), optimised.W()),
                         {test::ThenStep::MainCheck, test::ThenStep::AuxCheck,
                          test::ThenStep::Starting}));
  EXPECT_EQ(FiguresOf(optimised.ctx.state), FiguresOf(fresh.ctx.state));
  EXPECT_EQ(StartingOf(optimised), StartingOf(fresh));
  EXPECT_FALSE(StartingOf(optimised).block.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryMotor, ChecksAfterAnyRun,
                         ::testing::ValuesIn(test::EveryReferenceAndExampleMotor()), MotorName);

// The designer's own edits after the plain road: a main coil box typed over, then the auxiliary
// page's check (the main winding of the boxes is checked first, its block printed); an auxiliary
// coil box typed over, then the starting button (the auxiliary winding of the boxes is checked
// first). The figures are those of a new program given the edited winding.
TEST(ChecksAfterAnyRunEdits, AnEditedWindingIsCheckedBeforeTheNextStepUsesIt) {
  struct Case {
    const char* motor;  // an example
    const char* box;    // the coil box typed over
    int more;           // turns added to it
    test::ThenStep step;
  };
  const Case cases[] = {
      {"yc-4p-370w-na", "TxtNm(1)", 3, test::ThenStep::AuxCheck},
      {"yy-4p-370w-cn", "TxtNm(2)", -4, test::ThenStep::AuxCheck},
      {"yl-4p-750w-cn", "TxtNm(1)", 5, test::ThenStep::Starting},
      {"yu-2p-400w-kr", "TxtNa(1)", 6, test::ThenStep::Starting},
      {"yy-4p-370w-cn", "TxtNa(2)", -7, test::ThenStep::Starting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.motor) + " " + c.box);
    const DesignFile file = Example(c.motor);
    Program edited;
    ASSERT_TRUE(edited.Run(file, {}));
    const double turns = ReadNumber(edited.W().Text(c.box)) + c.more;
    edited.W().SetText(c.box, PlainText(turns));
    test::RunThenStep(edited.ctx, c.step);
    for (const auto& m : edited.host.messages) ADD_FAILURE() << m.text;

    Program fresh;
    ASSERT_TRUE(fresh.Type(WithTheBoxesWinding(file, edited.W()),
                           {test::ThenStep::MainCheck, test::ThenStep::AuxCheck}));
    EXPECT_EQ(FiguresOf(edited.ctx.state), FiguresOf(fresh.ctx.state));
    // the sheet's blocks are of the edited winding
    EXPECT_NE(edited.Block(kZhuFile).find(fresh.ctx.state.DistM), std::string::npos);
    EXPECT_NE(edited.Block(kFuFile).find(fresh.ctx.state.DistA), std::string::npos);
    if (c.step == test::ThenStep::Starting) {
      EXPECT_NE(edited.Block(kFuFile).find("起动性能"), std::string::npos);
    }
  }
}

// A winding of the boxes that its check refuses stops the step with the check's message and the
// focus in the box: nothing is computed from the winding the design state held before.
TEST(ChecksAfterAnyRunEdits, ARefusedWindingStopsTheStep) {
  struct Case {
    const char* box;
    const char* text;
    test::ThenStep step;
    const char* message;
    const char* focus;
  };
  const Case cases[] = {
      {"TxtNm(1)", "0", test::ThenStep::AuxCheck, "主绕组匝数未正确输入，请重新输入", "TxtNm(1)"},
      {"TxtNm(2)", "12.5", test::ThenStep::Starting,
       "主绕组第2个线圈匝数应为一个整数，现在为12.5，请重新输入", "TxtNm(2)"},
      {"TxtDm", "", test::ThenStep::Starting, "主绕组导线直径未正确输入，请重新输入", "TxtDm"},
      {"TxtNa(1)", "0", test::ThenStep::Starting, "付绕组匝数未正确输入，请重新输入", "TxtNa(1)"},
  };
  const DesignFile file = Example("yy-4p-370w-cn");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.text);
    Program p;
    ASSERT_TRUE(p.Run(file, {}));
    const std::string startingBefore = StartingOf(p).block;
    p.W().SetText(c.box, c.text);
    p.host.messages.clear();
    p.host.pages.clear();
    test::RunThenStep(p.ctx, c.step);
    // A coil box is refused already when the page is chosen, as before any winding exists; the
    // button then finds no main winding to work on and says so.
    ASSERT_FALSE(p.host.messages.empty());
    EXPECT_EQ(p.host.messages[0].text, c.message);
    ASSERT_FALSE(p.host.pages.empty());
    EXPECT_EQ(p.host.pages[0].control, c.focus);
    // no block computed from the winding of before
    EXPECT_EQ(StartingOf(p).block, startingBefore);
    EXPECT_EQ(p.Block(kFuFile).find("有效匝比"), std::string::npos) << p.Block(kFuFile);
  }
}

// The automatic auxiliary design on the auxiliary page ends by checking the winding it chose
// from its boxes, which puts the start capacitor into the branch. A stop met there (the last
// yield of the whole design) ends the design: no auxiliary block of a winding whose check did not
// end, and the auxiliary boxes as the design found them (the block was printed all the same).
TEST(ChecksAfterAnyRunEdits, AStopInTheCheckOfTheDesignedWindingLeavesNoBlock) {
  const DesignFile file = Example("yc-4p-370w-na");
  Program p;
  ASSERT_TRUE(p.Run(file, {}));
  WindingInput& w = p.W();
  w.ChoosePage(WindingInput::kPageAux);
  const test::BoxTexts before = test::WindingBoxes(w);
  p.host.yields = 0;
  w.Click(WindingControl("DesignAux"));
  ASSERT_NE(p.Block(kFuFile).find("有效匝比"), std::string::npos) << Told(p);
  const int complete = p.host.yields;

  Program stopped;
  ASSERT_TRUE(stopped.Run(file, {}));
  stopped.W().ChoosePage(WindingInput::kPageAux);
  stopped.host.yields = 0;
  stopped.host.StopAtYield(stopped.ctx.state, complete);
  stopped.W().Click(WindingControl("DesignAux"));
  EXPECT_TRUE(stopped.ctx.state.StopRequested);
  EXPECT_EQ(stopped.Block(kFuFile).find("有效匝比"), std::string::npos) << stopped.Block(kFuFile);
  EXPECT_EQ(test::WindingBoxes(stopped.W()), before);
}

}  // namespace
}  // namespace veltrano
