// The example motors the program ships (examples/designs, seeded into a new design database)
// are motors a designer would show: each one's optimisation finds a winding, and its quick
// design gives, at the rated point and at standstill, figures in the range that makers' data
// sheets give for a motor of its kind, with the iron below saturation. Each file carries the
// windings its quick design settles on, and examples/designs/README.md the figures of that quick
// design. The figures are read from the calculation sheet the quick design writes, as the
// designer reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/forms/forms.h"
#include "engine/input/design_file.h"
#include "engine/run/design_road.h"
#include "example_figures.h"
#include "model/design_input.h"
#include "model/design_record.h"
#include "model/field_tables.h"
#include "model/numbers.h"
#include "reference_motor_fixture.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(VELTRANO_EXAMPLES_DIR))
    if (e.path().extension() == ".design") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Range {
  double lo, hi;
};

// What makers publish for each kind: efficiency (%), power factor, starting current and torque
// as multiples of the rated point's, and the least maximum-torque multiple.
struct KindRange {
  MotorType type;
  Range eff, cos, startCurrent, startTorque;
  double minMaxTorque;
};
constexpr KindRange kKinds[] = {
    // capacitor-run: 63-70 %, power factor above 0.9, starting torque 0.3-0.7 of rated
    {MotorType::YY, {63, 70}, {0.90, 1.0}, {2, 5}, {0.3, 0.7}, 1.6},
    // capacitor-start: starting torque 2-3.5 times rated at about five times the current,
    // power factor 0.55-0.75
    {MotorType::YC, {58, 72}, {0.55, 0.75}, {4, 6}, {2, 3.5}, 1.7},
    // resistance-start (split-phase): some 64 % at 1/3 hp, starting current 5-7 times rated
    {MotorType::YU, {58, 70}, {0.6, 0.85}, {5, 7}, {1.0, 2.0}, 1.7},
    // two-value capacitor: starting torque 1.4-2.5 times rated, power factor 0.94-0.98
    {MotorType::YL, {70, 80}, {0.94, 0.98}, {3, 6}, {1.4, 2.5}, 1.6},
};

class ExampleMotors : public test::ReferenceMotorFixture,
                      public ::testing::WithParamInterface<std::string> {
 protected:
  void LoadExample() {
    ASSERT_EQ(test::LoadMotorFile(ctx, fs::path(VELTRANO_EXAMPLES_DIR) / (GetParam() + ".design")),
              "");
    W().ChoosePage(WindingInput::kPageAuto);
    ClearHost();
  }
};

TEST_P(ExampleMotors, OptimisationFindsAWinding) {
  LoadExample();
  W().Click(WindingControl("Optimise"));
  EXPECT_NE(Zhu().find("这是能达到要求的绕组成本最低的方案"), std::string::npos) << Zhu();
}

TEST_P(ExampleMotors, QuickDesignGivesTheFiguresOfItsKind) {
  LoadExample();
  const MotorType type = In().motorType();
  const double ratedOutput = ctx.state.P2n;
  W().Click(WindingControl("QuickDesign"));
  const std::string sheet = Fu() + Danxing();
  ASSERT_EQ(sheet.find("付绕组设计无法达到要求"), std::string::npos) << sheet;

  const KindRange& kind =
      *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindRange& k) { return k.type == type; });
  const test::QuickDesignFigures f = test::ReadQuickDesignFigures(sheet, type);
  const double startCurrent = f.StartCurrentMultiple();
  const double startTorque = f.StartTorqueMultiple();
  const auto within = [](double v, Range r) { return v >= r.lo && v <= r.hi; };

  EXPECT_NEAR(f.output, ratedOutput, 0.05 * ratedOutput) << "the rated point is the motor's rating";
  EXPECT_TRUE(within(f.efficiency, kind.eff)) << "efficiency " << f.efficiency;
  EXPECT_TRUE(within(f.powerFactor, kind.cos)) << "power factor " << f.powerFactor;
  EXPECT_TRUE(within(startCurrent, kind.startCurrent)) << "starting current x" << startCurrent;
  EXPECT_TRUE(within(startTorque, kind.startTorque)) << "starting torque x" << startTorque;
  EXPECT_GE(f.maxTorque, kind.minMaxTorque);
  // the iron below saturation
  EXPECT_LT(f.bt1, 16500.0);
  EXPECT_LT(f.bc1, 15000.0);
  EXPECT_LT(f.bt2, 17000.0);
  EXPECT_TRUE(within(f.bg, {5000, 7000}));
}

// --- the settled windings and the README's figures ---

fs::path ExamplePath(const std::string& name) {
  return fs::path(VELTRANO_EXAMPLES_DIR) / (name + ".design");
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The coil turns of the boxes 1, 2, ... as a design file lists them: up to the first empty box,
// each box's number without the blank the program writes before it, one blank between.
std::string CoilTurns(const WindingInput& w, std::string (*box)(int)) {
  std::string turns;
  for (int i = 1; i <= kMaxCoilsPerPole && !w.Text(box(i)).empty(); ++i) {
    std::istringstream in(w.Text(box(i)));
    for (std::string number; in >> number;) turns += (turns.empty() ? "" : " ") + number;
  }
  return turns;
}

// The start winding a quick design leaves: the coils of the winding window's auxiliary boxes
// that carry turns, the turns per pole and the wire the sheet prints, and the current of the
// auxiliary branch at the locked-rotor point of the starting performance (the one the printed
// starting current and torque come from; the sheet does not print it).
test::StartWindingFigures StartWinding(const DesignContext& ctx, const std::string& auxTurns) {
  test::StartWindingFigures f;
  std::istringstream in(auxTurns);
  for (int turns = 0; in >> turns;) f.coils += turns > 0;
  f.turns = ctx.state.Na;
  f.wire = ctx.state.Da;
  f.current = ctx.state.IaK;
  return f;
}

// What the quick design of an example's file gives once its windings have settled, as the new
// design database stores it: the file's lines of the two wires and their coil turns, the
// figures of the README's table and, for a resistance-start motor, its start winding.
struct Settled {
  std::vector<std::pair<std::string, std::string>> winding;  // field, text
  test::QuickDesignFigures figures;
  std::optional<test::StartWindingFigures> start;
};
Settled Settle(const std::string& name, const std::string& fileText) {
  test::ScratchDesign run;
  EXPECT_TRUE(RunSettledQuickDesign(run.ctx, ParseDesignFile(fileText)).accepted) << name;
  Settled s;
  if (!run.ctx.winding) return s;
  const WindingInput& w = *run.ctx.winding;
  const std::string auxTurns = CoilTurns(w, &WindingInput::AuxCoilBox);
  s.winding = {{"Dm", w.Text(WindingField("Dm"))},
               {"MainCoilTurns", CoilTurns(w, &WindingInput::MainCoilBox)},
               {"Da", w.Text(WindingField("Da"))},
               {"AuxCoilTurns", auxTurns}};
  const std::string sheet = run.ctx.sheet.ReadWhole(kFuFile) + run.ctx.sheet.ReadWhole(kDanxingFile);
  const MotorType type = run.ctx.input->motorType();
  s.figures = test::ReadQuickDesignFigures(sheet, type);
  if (type == MotorType::YU) {
    EXPECT_EQ(sheet.find("付绕组设计无法达到要求"), std::string::npos)
        << name << ": the automatic design finds no start winding";
    s.start = StartWinding(run.ctx, auxTurns);
  }
  return s;
}

// `lines` with each field's line replaced by the one `fields` gives, or added at the end (the
// [WindingInput] section) when it has none.
void PutFieldLines(std::vector<std::string>& lines,
                   const std::vector<std::pair<std::string, std::string>>& fields) {
  for (const auto& [field, value] : fields) {
    const std::string line = field + " = " + value;
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(field + " ="); });
    if (it != lines.end())
      *it = line;
    else
      lines.push_back(line);
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The file's text as it should stand: each number of [WindingInput] that the design record
// stores as a number written as the record writes it (so that a reloaded box, and a sheet line
// that prints the box, read as the typed one: "1.0" comes back as "1"), and the settled windings.
std::string SettledFileText(const std::string& text, const Settled& s) {
  std::vector<std::string> lines = Lines(text);
  bool winding = false;
  for (std::string& line : lines) {
    if (line.starts_with("[")) winding = line == "[WindingInput]";
    const std::size_t eq = line.find(" = ");
    if (winding && eq != std::string::npos) {
      const std::string field = line.substr(0, eq);
      const std::string value = line.substr(eq + 3);
      for (const FieldDef& f : WindingInput::Fields()) {
        if (f.field != field) continue;
        for (const RecordColumn& c : kRecordColumns)
          if (c.source == RecordSource::Winding && c.kind == RecordColumnKind::Number &&
              c.control == f.control)
            line = field + " = " + PlainText(ReadNumber(value));
      }
    }
  }
  PutFieldLines(lines, s.winding);
  return Joined(lines);
}

// Besides the examples themselves, the README's table of start windings shows how near the
// resistance-start design comes to a start winding of the usual current density: the quick
// design of an example with lines of its [WindingInput] changed (a lower starting-current
// limit; more coils per pole where the slots have room for them).
struct StartWindingRun {
  std::string example;
  std::vector<std::pair<std::string, std::string>> lines;  // field, text

  // The run's first cell in the README: the example and its changed lines.
  std::string Label() const {
    std::string label = example + " with ";
    for (std::size_t i = 0; i < lines.size(); ++i)
      label += (i ? ", `" : "`") + lines[i].first + " = " + lines[i].second + "`";
    return label;
  }
  std::string FileText(const std::string& exampleText) const {
    std::vector<std::string> l = Lines(exampleText);
    PutFieldLines(l, lines);
    return Joined(l);
  }
};
const std::vector<StartWindingRun>& StartWindingRuns() {
  static const std::vector<StartWindingRun> runs = {
      {"yu-4p-250w-eu", {{"MaxIst", "12"}}},
      {"yu-2p-400w-kr", {{"MaxIst", "20"}, {"AuxCoilsPerPole", "4"}}},
  };
  return runs;
}

// The README's rows of start windings that belong to the example `name`, each with its first
// cell and its text: the example's own (from its settled quick design `settled`) and those of
// its changed runs (each a quick design of the file `text` with the run's lines). None for a
// motor of another kind.
std::vector<std::pair<std::string, std::string>> StartWindingRows(const std::string& name,
                                                                  const std::string& text,
                                                                  const Settled& settled) {
  std::vector<std::pair<std::string, std::string>> rows;
  if (!settled.start) return rows;
  rows.emplace_back(name, test::StartWindingRow(name, *settled.start));
  for (const StartWindingRun& run : StartWindingRuns()) {
    if (run.example != name) continue;
    const Settled changed = Settle(run.Label(), run.FileText(text));
    if (changed.start)
      rows.emplace_back(run.Label(), test::StartWindingRow(run.Label(), *changed.start));
  }
  return rows;
}

// The lines of `want` that `have` lacks.
std::string LinesMissing(const std::string& have, const std::string& want) {
  std::string missing;
  std::istringstream in(want);
  for (std::string line; std::getline(in, line);)
    if (have.find(line + "\n") == std::string::npos) missing += "\n  " + line;
  return missing;
}

// Each example file carries the windings its quick design settles on (so the record seeded from
// it, reloaded and quick-designed once, gives its sheet again), and the README's table the
// figures of that quick design; for a resistance-start example the README's table of start
// windings also gives its start winding and those of its changed runs. With
// VELTRANO_UPDATE_EXAMPLES set the test writes the file and the README's rows instead of
// comparing (scripts/update-examples.sh), settling again from the written windings until they
// stay.
TEST_P(ExampleMotors, FileCarriesItsSettledWindingsAndTheReadmeItsFigures) {
  const std::string name = GetParam();
  const fs::path file = ExamplePath(name);
  const fs::path readmePath = fs::path(VELTRANO_EXAMPLES_DIR) / "README.md";
  const std::string text = ReadAll(file);
  std::string readme = ReadAll(readmePath);
  const test::RowPlace row = test::FiguresRowPlace(readme, name);
  ASSERT_NE(row.at, std::string::npos) << "the README's table of figures has no row for " << name;
  Settled settled = Settle(name, text);
  ASSERT_FALSE(settled.winding.empty());

  if (std::getenv("VELTRANO_UPDATE_EXAMPLES")) {
    std::string written = text;
    for (int pass = 0; pass < 5 && SettledFileText(written, settled) != written; ++pass) {
      written = SettledFileText(written, settled);
      settled = Settle(name, written);
    }
    EXPECT_EQ(SettledFileText(written, settled), written) << name << ": the windings do not settle";
    std::ofstream(file, std::ios::binary) << written;
    readme.replace(row.at, row.length, test::FiguresRow(name, settled.figures));
    for (const auto& [cell, line] : StartWindingRows(name, written, settled)) {
      const test::RowPlace place = test::TableRowPlace(readme, test::kStartWindingTableHead, cell);
      if (place.at == std::string::npos)
        ADD_FAILURE() << "the README's table of start windings has no row for " << cell
                      << "; add one to be written:\n  " << line;
      else
        readme.replace(place.at, place.length, line);
    }
    std::ofstream(readmePath, std::ios::binary) << readme;
    return;
  }

  const std::string want = SettledFileText(text, settled);
  EXPECT_TRUE(want == text) << file.filename().string() << " should read:" << LinesMissing(text, want);
  const std::string figures = test::FiguresRow(name, settled.figures);
  EXPECT_EQ(readme.substr(row.at, row.length), figures)
      << "the README's row of figures should read:\n  " << figures;
  for (const auto& [cell, line] : StartWindingRows(name, text, settled)) {
    const test::RowPlace place = test::TableRowPlace(readme, test::kStartWindingTableHead, cell);
    EXPECT_TRUE(place.at != std::string::npos && readme.substr(place.at, place.length) == line)
        << "the README's table of start windings should have the row:\n  " << line;
  }
  if (HasFailure())
    ADD_FAILURE() << "After a deliberate change: scripts/update-examples.sh BUILD_DIR, then "
                     "rebuild (the program carries the example files).";
}

// The README's table of start windings holds the rows the test above writes and no other: each
// resistance-start example's own and those of its changed runs. A row left over from a run no
// longer listed would keep figures that nothing checks.
TEST(ExampleStartWindings, TheReadmeTableHoldsOnlyTheRowsTheTestWrites) {
  std::vector<std::string> examples;
  for (const std::string& name : ExampleNames())
    for (const DesignFileField& f : ReadDesignFile(ExamplePath(name)).designInput)
      if (f.name == "MotorType" && f.text == "YU") examples.push_back(name);
  std::vector<std::string> written = examples;
  for (const StartWindingRun& run : StartWindingRuns()) {
    EXPECT_TRUE(std::find(examples.begin(), examples.end(), run.example) != examples.end())
        << run.Label() << ": no resistance-start example of that name";
    written.push_back(run.Label());
  }
  const std::string readme = ReadAll(fs::path(VELTRANO_EXAMPLES_DIR) / "README.md");
  const std::vector<std::string> rows = test::TableFirstCells(readme, test::kStartWindingTableHead);
  EXPECT_EQ(rows.size(), written.size());
  for (const std::string& cell : rows)
    EXPECT_TRUE(std::find(written.begin(), written.end(), cell) != written.end())
        << "the README's table of start windings has a row the test does not write: " << cell;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleMotors, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace veltrano
