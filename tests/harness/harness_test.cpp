// The end-to-end harness on the reference designs: design-run goes the whole road on every
// design (exit status 0, every number finite, the blocks each motor type writes, the rated
// point met or, where the motor cannot reach it, refused), prints the same as the golden run of its motor type, and
// refuses a wrong command line or an unusable file.
//
// The golden outputs are regenerated after a deliberate change of the engine with
// tests/harness/update-golden.sh BUILD_DIR (it runs the golden tests with VELTRANO_UPDATE_GOLDEN=1,
// which write the output in place of comparing it).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/input/design_file.h"
#include "model/design_state.h"
#include "model/numbers.h"
#include "result_block.h"
#include "temp_dir.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// The date the golden runs print in the input block.
constexpr const char* kGoldenDate = "03-14-2024";

// --- running the program ---

std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct RunResult {
  int status = -1;
  std::string out;  // standard output; standard error goes to the test log
};

RunResult DesignRun(const std::vector<std::string>& args) {
  std::string command = ShellQuote(VELTRANO_DESIGN_RUN);
  for (const std::string& a : args) command += " " + ShellQuote(a);
  RunResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// --- reading its output ---

struct Output {
  std::vector<std::pair<std::string, std::string>> state;  // "name = value" lines, in order
  std::vector<std::string> messages;
  std::vector<std::string> blockNames;  // in order of their markers
  std::map<std::string, std::string> blocks;
  std::map<std::string, std::string> boxes;  // the winding window's boxes by name
};

Output Parse(const std::string& text) {
  Output o;
  std::istringstream in(text);
  std::string line;
  std::string block;
  while (std::getline(in, line)) {
    if (line.size() > 8 && line.starts_with("--- ") && line.ends_with(" ---")) {
      block = line.substr(4, line.size() - 8);
      o.blockNames.push_back(block);
      o.blocks[block];
    } else if (block == "boxes" && line.starts_with("box ")) {
      const auto eq = line.find(" = ");
      o.boxes[line.substr(4, eq - 4)] = eq == std::string::npos ? "" : line.substr(eq + 3);
    } else if (!block.empty()) {
      o.blocks[block] += line + "\n";
    } else if (line.starts_with("message = ")) {
      o.messages.push_back(line.substr(10));
    } else {
      const auto eq = line.find(" = ");
      o.state.emplace_back(line.substr(0, eq), eq == std::string::npos ? "" : line.substr(eq + 3));
    }
  }
  return o;
}

// The variable a listed name belongs to ("NmCoil[3]" -> "NmCoil").
std::string BaseName(const std::string& label) { return label.substr(0, label.find('[')); }

// The names of the design state of one kind: all, the texts, or the growing coil arrays
// (which list nothing while they are empty).
enum class Kind { All, Texts, GrowingArrays };
std::set<std::string> StateNames(Kind kind) {
  std::set<std::string> names;
  DesignState s;
  s.ForEach([&](const char* name, const auto& v) {
    using V = std::decay_t<decltype(v)>;
    if (kind == Kind::All || (kind == Kind::Texts && std::is_same_v<V, Text>) ||
        (kind == Kind::GrowingArrays && std::is_same_v<V, SingleArray>))
      names.insert(name);
  });
  return names;
}

// A number in print form: one leading blank or "-", digits, a trailing blank.
bool IsFiniteNumber(const std::string& value) {
  if (value.size() < 3 || (value.front() != ' ' && value.front() != '-') || value.back() != ' ')
    return false;
  const std::string body = value.substr(value.front() == ' ' ? 1 : 0);
  char* end = nullptr;
  const double v = std::strtod(body.c_str(), &end);
  return end == body.c_str() + body.size() - 1 && std::isfinite(v);
}

double StateNumber(const Output& o, const std::string& name) {
  for (const auto& [label, value] : o.state)
    if (label == name) return std::strtod(value.c_str(), nullptr);
  ADD_FAILURE() << name << " not listed";
  return 0.0;
}

std::string FieldOf(const DesignFile& f, const std::string& name) {
  for (const auto& fld : f.designInput)
    if (fld.name == name) return fld.text;
  for (const auto& fld : f.windingInput)
    if (fld.name == name) return fld.text;
  return {};
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++n;
  return n;
}

std::vector<std::string> FilesIn(const fs::path& dir, const std::string& extension) {
  std::vector<std::string> names;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == extension) names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::path DesignPath(const std::string& name) {
  return fs::path(VELTRANO_DESIGNS_DIR) / (name + ".design");
}

// Where two outputs part: " line N:" with the line of each (`wantName` names `want`'s).
std::string FirstDifference(const std::string& now, const std::string& want, const char* wantName) {
  std::istringstream got(now), expected(want);
  std::string g, w;
  for (int line = 1;; ++line) {
    const bool hasG = static_cast<bool>(std::getline(got, g));
    const bool hasW = static_cast<bool>(std::getline(expected, w));
    if (!hasG && !hasW) break;
    if (!hasG || !hasW || g != w) {
      std::string text = " line " + std::to_string(line) + ":\n  " + wantName + ": " + w;
      text += "\n  now" + std::string(std::strlen(wantName) - 3, ' ') + ": " + g;
      return text;
    }
  }
  return " differs in its line ends";
}

// A golden run is named after its reference design, followed by each option of the run after
// a "+": "yl-4p-550w-cn+starting" is design-run --starting on yl-4p-550w-cn; "then-STEP" is the
// option --then STEP ("yc-4p-750w-na+optimise+then-starting").
struct GoldenRun {
  std::string design;
  std::vector<std::string> options;
};
GoldenRun ParseGoldenName(const std::string& name) {
  GoldenRun run;
  std::size_t from = 0;
  std::size_t plus = name.find('+');
  run.design = name.substr(0, plus);
  while (plus != std::string::npos) {
    from = plus + 1;
    plus = name.find('+', from);
    const std::string option =
        name.substr(from, plus == std::string::npos ? plus : plus - from);
    if (option.rfind("then-", 0) == 0) {
      run.options.push_back("--then");
      run.options.push_back(option.substr(5));
    } else {
      run.options.push_back("--" + option);
    }
  }
  return run;
}

std::string ParamName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  std::replace(n.begin(), n.end(), '-', '_');
  std::replace(n.begin(), n.end(), '+', '_');
  return n;
}

// --- every reference design ---

class ReferenceDesign : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferenceDesign, RunsTheWholeRoad) {
  const DesignFile file = ReadDesignFile(DesignPath(GetParam()));
  ASSERT_TRUE(file.errors.empty());
  const std::string type = FieldOf(file, "MotorType");
  const bool capacitorMotor = type == "YY" || type == "YL";
  const bool auxGiven = !FieldOf(file, "Da").empty() && !FieldOf(file, "AuxCoilTurns").empty();

  const RunResult run = DesignRun({DesignPath(GetParam()).string()});
  ASSERT_EQ(run.status, 0) << run.out;
  const Output o = Parse(run.out);

  // every variable listed once (an empty coil array has no element to list), sorted by name;
  // every number finite
  const std::set<std::string> texts = StateNames(Kind::Texts);
  std::vector<std::string> listed;
  for (const auto& [label, value] : o.state) {
    const std::string base = BaseName(label);
    if (listed.empty() || listed.back() != base) listed.push_back(base);
    if (!texts.count(base)) {
      EXPECT_TRUE(IsFiniteNumber(value)) << label << " = \"" << value << "\"";
    }
  }
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  const std::set<std::string> listedOnce(listed.begin(), listed.end());
  EXPECT_EQ(listed.size(), listedOnce.size()) << "a variable is listed in two places";
  std::set<std::string> missing;
  for (const std::string& name : StateNames(Kind::All))
    if (!listedOnce.count(name)) missing.insert(name);
  for (const std::string& name : StateNames(Kind::GrowingArrays)) missing.erase(name);
  EXPECT_TRUE(missing.empty()) << *missing.begin() << " is not listed";
  EXPECT_TRUE(listedOnce.count("NmCoil"));
  EXPECT_GT(StateNumber(o, "Nm"), 0);

  // the blocks, in sheet order
  const std::vector<std::string> order = {"data.tmp", "zhu.tmp", "fu.tmp", "danxing.tmp",
                                          "boxes"};
  ASSERT_EQ(o.blockNames, order);
  const std::string& data = o.blocks.at("data.tmp");
  const std::string& zhu = o.blocks.at("zhu.tmp");
  const std::string& fu = o.blocks.at("fu.tmp");
  const std::string& danxing = o.blocks.at("danxing.tmp");
  EXPECT_NE(data.find(FieldOf(file, "MotorModel")), std::string::npos);
  EXPECT_FALSE(zhu.empty());
  // the winding window's boxes after the sheet: the wires the file typed, checked as typed
  for (const char* wire : {"Dm", "Da"})
    if (!FieldOf(file, wire).empty()) {
      ASSERT_TRUE(o.boxes.count(wire)) << wire;
      EXPECT_EQ(o.boxes.at(wire), FieldOf(file, wire)) << wire;
    }

  // the running performance: the maximum block, then the no-load and the rated point under
  // the same header; on the main winding in danxing.tmp (start-type motors only), on both
  // windings in fu.tmp after the auxiliary block
  const std::map<std::string, std::string> headers = {
      {"YY", "单相电容运转电机运行性能"},
      {"YL", "单相双值电容电机运行性能"},
      {"YC", "单相电容起动电机运行性能"},
      {"YU", "单相电阻起动电机运行性能"}};
  ASSERT_TRUE(headers.count(type)) << type;
  if (!capacitorMotor) {
    EXPECT_EQ(Count(danxing, "最  大"), 1) << danxing;
    EXPECT_EQ(Count(danxing, headers.at(type)), 2) << danxing;
  } else {
    EXPECT_EQ(danxing, "");
  }
  if (auxGiven) {
    EXPECT_FALSE(fu.empty());
    if (capacitorMotor) {
      EXPECT_EQ(Count(fu, "最  大"), 1) << fu;
      EXPECT_EQ(Count(fu, headers.at(type)), 2) << fu;
    }
  } else {
    EXPECT_EQ(fu, "");
  }

  // the rated point meets the file's rated value: just above 99.9 % of it (99.85 % on both
  // windings), within the last fine step of the search. A capacitor motor run on its main
  // winding alone may fall short of its rating; the search then refuses the target, and that
  // is the only message of the road.
  const bool twoWindings = capacitorMotor && auxGiven;
  struct Basis {
    const char* main;
    const char* both;
    const char* limit;  // the recorded limit, "" for the page's maximum output power
    const char* name;
  };
  const std::map<std::string, Basis> bases = {
      {"OutputPower", {"P2", "P2c", "", "输出功率"}},
      {"InputPower", {"P1", "P1c", "P1max", "输入功率"}},
      {"InputCurrent", {"I1", "I1c", "Imax", "输入电流"}}};
  const std::string basisName = FieldOf(file, "RatedPointBasis");
  ASSERT_TRUE(bases.count(basisName)) << basisName;
  const Basis& basis = bases.at(basisName);
  const double target = std::strtod(FieldOf(file, "RatedPointValue").c_str(), nullptr);
  const double limit = StateNumber(o, *basis.limit ? basis.limit : twoWindings ? "P2maxc" : "P2max");
  if (target > limit) {
    EXPECT_FALSE(twoWindings);
    EXPECT_EQ(o.messages, std::vector<std::string>{std::string("输入的 ") + basis.name +
                                                   "值 太大了，额定点无法计算!"});
  } else {
    EXPECT_TRUE(o.messages.empty()) << o.messages.front();
    const double reached = StateNumber(o, twoWindings ? basis.both : basis.main);
    EXPECT_GT(reached, (twoWindings ? 0.9985 : 0.999) * target);
    EXPECT_LT(reached, 1.03 * target);
  }
}

// With --starting the road ends with the starting performance on page 0: nothing is asked,
// every figure stays finite, and a design with an auxiliary winding gets the starting block at
// the end of fu.tmp (its first line after the points' blocks, the torque line last).
TEST_P(ReferenceDesign, EndsWithTheStartingPerformance) {
  const DesignFile file = ReadDesignFile(DesignPath(GetParam()));
  ASSERT_TRUE(file.errors.empty());
  const bool auxGiven = !FieldOf(file, "Da").empty() && !FieldOf(file, "AuxCoilTurns").empty();

  const RunResult run = DesignRun({"--starting", DesignPath(GetParam()).string()});
  ASSERT_EQ(run.status, 0) << run.out;
  const Output o = Parse(run.out);
  const std::set<std::string> texts = StateNames(Kind::Texts);
  for (const auto& [label, value] : o.state)
    if (!texts.count(BaseName(label))) {
      EXPECT_TRUE(IsFiniteNumber(value)) << label << " = \"" << value << "\"";
    }
  EXPECT_EQ(StateNumber(o, "Slipc"), 0.99999);

  const std::string& fu = o.blocks.at("fu.tmp");
  if (auxGiven) {
    EXPECT_EQ(Count(fu, "\n起动性能\n"), 1) << fu;
    const std::size_t block = fu.rfind("\n\n起动性能\n");
    ASSERT_NE(block, std::string::npos) << fu;
    const std::string tail = fu.substr(block + 2);
    EXPECT_EQ(Count(tail, "\n"), 3) << tail;
    EXPECT_NE(tail.find("\n    起动电流Isto="), std::string::npos) << tail;
    EXPECT_NE(tail.find("\n    起动转矩Tsto="), std::string::npos) << tail;
  }
}

// With --aux-design the automatic auxiliary design takes the place of the auxiliary check:
// exit status 0, every number finite, and in fu.tmp the auxiliary block of the winding it
// designed or, when it found none, its advice lines.
TEST_P(ReferenceDesign, RunsTheAuxiliaryDesignRoad) {
  const RunResult run = DesignRun({"--aux-design", DesignPath(GetParam()).string()});
  ASSERT_EQ(run.status, 0) << run.out;
  const Output o = Parse(run.out);
  const std::set<std::string> texts = StateNames(Kind::Texts);
  for (const auto& [label, value] : o.state)
    if (!texts.count(BaseName(label))) {
      EXPECT_TRUE(IsFiniteNumber(value)) << label << " = \"" << value << "\"";
    }
  const std::string& fu = o.blocks.at("fu.tmp");
  const bool designed = StateNumber(o, "Na") >= 1;
  EXPECT_EQ(fu.find("付绕组数据") != std::string::npos, designed) << fu;
  EXPECT_EQ(fu.find("付绕组设计无法达到要求！") != std::string::npos, !designed) << fu;
}

// With --curves the road ends with the curves of each page that had a maximum run: the main
// winding's where the main-only points ran, both windings' for a capacitor motor with a checked
// auxiliary winding. Each chart lists eleven labels per axis (the speed from synchronous speed
// down to 0) and one line per swept slip.
TEST_P(ReferenceDesign, DrawsTheCurvesOfItsPages) {
  const DesignFile file = ReadDesignFile(DesignPath(GetParam()));
  ASSERT_TRUE(file.errors.empty());
  const std::string type = FieldOf(file, "MotorType");
  const bool capacitorMotor = type == "YY" || type == "YL";
  const bool auxGiven = !FieldOf(file, "Da").empty() && !FieldOf(file, "AuxCoilTurns").empty();
  const double synchronous = 120.0 * std::stod(FieldOf(file, "f")) / std::stod(FieldOf(file, "p"));

  const RunResult run = DesignRun({"--curves", DesignPath(GetParam()).string()});
  ASSERT_EQ(run.status, 0) << run.out;
  const Output o = Parse(run.out);

  struct Page {
    const char* prefix;
    bool drawn;
    std::size_t slips;
    double first, last;
  };
  const Page pages[] = {{"chart.1", !capacitorMotor || !auxGiven, 200, 0.00005, 0.99505},
                        {"chart.2", capacitorMotor && auxGiven, 332, 0.008, 1.001}};
  for (const Page& page : pages) {
    SCOPED_TRACE(page.prefix);
    std::map<std::string, std::vector<std::string>> axes;
    std::vector<std::vector<std::string>> points;
    for (const auto& [label, value] : o.state) {
      if (!label.starts_with(std::string(page.prefix) + ".")) continue;
      const std::string what = label.substr(std::strlen(page.prefix) + 1);
      if (what.starts_with("axis.")) {
        std::vector<std::string>& labels = axes[what.substr(5)];
        std::istringstream in(value);
        for (std::string text; std::getline(in, text, '|');) labels.push_back(text);
      } else {
        ASSERT_EQ(what, "point");
        std::istringstream in(value);
        std::vector<std::string>& fields = points.emplace_back();
        for (std::string f; in >> f;) fields.push_back(f);
      }
    }
    if (!page.drawn) {
      EXPECT_TRUE(axes.empty());
      EXPECT_TRUE(points.empty());
      continue;
    }
    ASSERT_EQ(axes.size(), 6u);
    for (const char* name : {"speed", "T", "Cos", "Eff", "I1", "AJ"}) {
      ASSERT_EQ(axes[name].size(), 11u) << name;
      for (const std::string& text : axes[name]) EXPECT_TRUE(IsFiniteNumber(text)) << name << text;
      // the value axes start at 0 % of their full scale; the speed axis ends at standstill
      EXPECT_EQ(name == std::string("speed") ? axes[name].back() : axes[name].front(), " 0 ")
          << name;
    }
    EXPECT_EQ(std::strtod(axes["speed"].front().c_str(), nullptr), std::floor(synchronous));
    ASSERT_EQ(points.size(), page.slips);
    EXPECT_NEAR(std::stod(points.front()[0]), page.first, 1e-7);
    EXPECT_NEAR(std::stod(points.back()[0]), page.last, 1e-5);
    for (const std::vector<std::string>& p : points) {
      ASSERT_EQ(p.size(), 6u);
      // every point drawn lies inside the plot: 0 to 100 % of its full scale
      for (auto f = p.begin() + 1; f != p.end(); ++f) {
        if (*f == "-") continue;
        EXPECT_TRUE(std::stod(*f) >= 0 && std::stod(*f) <= 100) << p[0] << " " << *f;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ReferenceDesign,
                         ::testing::ValuesIn(FilesIn(VELTRANO_DESIGNS_DIR, ".design")), ParamName);

// --- the golden runs ---

class Golden : public ::testing::TestWithParam<std::string> {};

// The output of a run with the fixed date, byte for byte. With VELTRANO_UPDATE_GOLDEN set the
// run rewrites its golden file instead.
TEST_P(Golden, MatchesTheRecordedRun) {
  const fs::path golden = fs::path(VELTRANO_GOLDEN_DIR) / (GetParam() + ".out");
  const GoldenRun name = ParseGoldenName(GetParam());
  std::vector<std::string> args = {"--date", kGoldenDate};
  args.insert(args.end(), name.options.begin(), name.options.end());
  args.push_back(DesignPath(name.design).string());
  const RunResult run = DesignRun(args);
  ASSERT_EQ(run.status, 0);
  if (std::getenv("VELTRANO_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << run.out;
    return;
  }
  std::ifstream in(golden, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (run.out == expected) return;
  ADD_FAILURE() << golden.filename() << FirstDifference(run.out, expected, "recorded")
                << "\nIf the change is intended: tests/harness/update-golden.sh BUILD_DIR";
}

INSTANTIATE_TEST_SUITE_P(Runs, Golden, ::testing::ValuesIn(FilesIn(VELTRANO_GOLDEN_DIR, ".out")),
                         ParamName);

// One golden run per motor type on the plain road, on the road of the automatic auxiliary
// design and on the plain road with the curves, each of a reference design.
TEST(GoldenSet, CoversEveryMotorType) {
  std::map<std::vector<std::string>, std::set<std::string>> types;  // by the run's options
  for (const std::string& name : FilesIn(VELTRANO_GOLDEN_DIR, ".out")) {
    const GoldenRun run = ParseGoldenName(name);
    ASSERT_TRUE(fs::exists(DesignPath(run.design))) << name << " is no reference design";
    types[run.options].insert(FieldOf(ReadDesignFile(DesignPath(run.design)), "MotorType"));
  }
  const std::set<std::string> all = {"YY", "YC", "YU", "YL"};
  EXPECT_EQ(types[{}], all);
  EXPECT_EQ(types[{"--aux-design"}], all);
  EXPECT_EQ(types[{"--curves"}], all);
}

// --- one motor after another ---

// A designer designs one motor after another in one run of the program; a motor's figures
// depend on that motor alone. For each ordered pair of motors (first, second) of the table, the
// second on every road prints after the first exactly what it prints in a new program: its
// design state, messages, blocks and report. The first goes along another road for each road of
// the second, rotated by the pair's `shift` through the list of roads, so that over six pairs
// every road of the first meets every road of the second. The pairs take every motor type
// before every other, among the reference motors and among the examples; the examples'
// capacitor-start then two-value pair (shift 1) includes the quick design of the two-value
// motor after the optimisation of the capacitor-start one, which started the two-value motor on
// the other's start capacitor.
constexpr const char* kRoads[] = {"plain", "aux-design", "starting", "curves", "quick", "optimise"};

struct MotorPair {
  const char* first;   // a reference design's name, or "examples/" and an example's name
  const char* second;
  int shift;           // the first's road for the second's road i: kRoads[(i + shift) % 6]
};

void PrintTo(const MotorPair& p, std::ostream* out) {
  *out << p.first << " then " << p.second << " (shift " << p.shift << ")";
}

fs::path MotorPath(const std::string& name) {
  constexpr std::string_view kExamples = "examples/";
  if (name.starts_with(kExamples))
    return fs::path(VELTRANO_EXAMPLES_DIR) / (name.substr(kExamples.size()) + ".design");
  return DesignPath(name);
}

constexpr const char* kYY = "yy-4p-250w-cn";
constexpr const char* kYC = "yc-4p-750w-na";
constexpr const char* kYU4 = "yu-4p-180w-eu";  // pear stator, round rotor
constexpr const char* kYU2 = "yu-2p-370w-kr";  // flat-bottom stator and rotor, 2 poles
constexpr const char* kYL = "yl-4p-550w-cn";
constexpr const char* kExYY = "examples/yy-4p-370w-cn";
constexpr const char* kExYC = "examples/yc-4p-370w-na";
constexpr const char* kExYU4 = "examples/yu-4p-250w-eu";
constexpr const char* kExYU2 = "examples/yu-2p-400w-kr";
constexpr const char* kExYL = "examples/yl-4p-750w-cn";

constexpr MotorPair kMotorPairs[] = {
    {kYY, kYC, 0},       {kYY, kYU4, 1},     {kYY, kYL, 2},      {kYC, kYY, 3},
    {kYC, kYU2, 4},      {kYC, kYL, 5},      {kYU2, kYY, 0},     {kYU4, kYC, 1},
    {kYU4, kYL, 2},      {kYL, kYY, 3},      {kYL, kYC, 4},      {kYL, kYU4, 5},
    {kExYY, kExYC, 2},   {kExYY, kExYU2, 3}, {kExYY, kExYL, 4},  {kExYC, kExYY, 5},
    {kExYC, kExYU4, 0},  {kExYC, kExYL, 1},  {kExYU4, kExYY, 2}, {kExYU2, kExYC, 3},
    {kExYU2, kExYL, 4},  {kExYL, kExYY, 5},  {kExYL, kExYC, 0},  {kExYL, kExYU2, 1},
};

class EachMotorOnItsOwn : public ::testing::TestWithParam<MotorPair> {};

TEST_P(EachMotorOnItsOwn, SecondMotorAsInANewProgram) {
  const MotorPair& pair = GetParam();
  const std::string first = MotorPath(pair.first).string();
  const std::string second = MotorPath(pair.second).string();
  constexpr std::size_t kRoadCount = std::size(kRoads);
  for (std::size_t i = 0; i < kRoadCount; ++i) {
    const std::string road = kRoads[i];
    const std::string firstRoad = kRoads[(i + static_cast<std::size_t>(pair.shift)) % kRoadCount];
    SCOPED_TRACE(road + " after " + firstRoad + " of " + pair.first);
    std::vector<std::string> args = {"--date", kGoldenDate};
    if (road != "plain") args.push_back("--" + road);
    args.push_back(second);
    const RunResult alone = DesignRun(args);
    args.insert(args.begin(), {"--first", firstRoad + ":" + first});
    const RunResult after = DesignRun(args);
    ASSERT_EQ(alone.status, 0);
    EXPECT_EQ(after.status, 0);
    EXPECT_TRUE(after.out == alone.out) << FirstDifference(after.out, alone.out, "new program");
  }
}

INSTANTIATE_TEST_SUITE_P(, EachMotorOnItsOwn, ::testing::ValuesIn(kMotorPairs),
                         [](const ::testing::TestParamInfo<MotorPair>& info) {
                           std::string n = MotorPath(info.param.first).stem().string() + "_then_" +
                                           MotorPath(info.param.second).stem().string();
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

// --first may be given more than once: the motors run in its order before the command line's.
TEST(EachMotorOnItsOwnTable, SeveralMotorsBeforeChangeNothing) {
  const std::vector<std::string> alone = {"--date", kGoldenDate, "--quick",
                                          MotorPath(kExYL).string()};
  std::vector<std::string> after = {"--first", "optimise:" + MotorPath(kExYC).string(),
                                    "--first", "curves:" + MotorPath(kYU4).string()};
  after.insert(after.end(), alone.begin(), alone.end());
  const RunResult a = DesignRun(alone);
  const RunResult b = DesignRun(after);
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(b.status, 0);
  EXPECT_TRUE(b.out == a.out) << FirstDifference(b.out, a.out, "new program");
}

// The motor types of the table: every type before every other, among the reference motors and
// among the examples.
TEST(EachMotorOnItsOwnTable, TakesEveryMotorTypeBeforeEveryOther) {
  const auto type = [](const char* name) {
    return FieldOf(ReadDesignFile(MotorPath(name)), "MotorType");
  };
  for (const bool examples : {false, true}) {
    std::set<std::pair<std::string, std::string>> pairs;
    for (const MotorPair& p : kMotorPairs)
      if (std::string_view(p.first).starts_with("examples/") == examples)
        pairs.emplace(type(p.first), type(p.second));
    for (const char* a : {"YY", "YC", "YU", "YL"})
      for (const char* b : {"YY", "YC", "YU", "YL"})
        if (std::string_view(a) != b) {
          EXPECT_TRUE(pairs.count({a, b})) << a << " before " << b;
        }
  }
}

// --- one motor in the window, in the record and on the sheet ---

// A copy of the design file `from` at `to` with the fields of `changes` typed as given: a field
// the file has is replaced, one it lacks goes first into the section of the fields after it
// ("[DesignInput]" or "[WindingInput]").
struct FieldChange {
  const char* section;
  const char* name;
  const char* text;
};
void WriteChangedDesign(const fs::path& from, const fs::path& to,
                        const std::vector<FieldChange>& changes) {
  std::ifstream in(from);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const FieldChange& c : changes) {
    const std::string prefix = std::string(c.name) + " =";
    const std::string field = prefix + " " + c.text;
    auto at = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(prefix); });
    if (at != lines.end()) {
      *at = field;
      continue;
    }
    at = std::find(lines.begin(), lines.end(), std::string("[") + c.section + "]");
    ASSERT_NE(at, lines.end()) << c.section;
    lines.insert(at + 1, field);
  }
  std::ofstream out(to);
  for (const std::string& line : lines) out << line << '\n';
}

// design-run --optimise of every reference motor and example: the boxes it lists after the sheet
// hold the wires and the coil turns of both windings that the result block prints (a motor whose
// optimisation finds nothing prints the no-result block; the engine's tests show its boxes as
// they were).
TEST(OneMotorEverywhere, OptimiseRoadListsTheBlocksWindingInTheBoxes) {
  std::vector<std::string> motors;
  for (const std::string& name : FilesIn(VELTRANO_DESIGNS_DIR, ".design")) motors.push_back(name);
  for (const std::string& name : FilesIn(VELTRANO_EXAMPLES_DIR, ".design"))
    motors.push_back("examples/" + name);
  for (const std::string& motor : motors) {
    SCOPED_TRACE(motor);
    const RunResult run = DesignRun({"--optimise", MotorPath(motor).string()});
    ASSERT_EQ(run.status, 0);
    const Output o = Parse(run.out);
    const std::optional<test::ResultBlock> block =
        test::ReadResultBlock(o.blocks.at("zhu.tmp"), o.blocks.at("fu.tmp"));
    if (!block) {
      EXPECT_NE(o.blocks.at("zhu.tmp").find("优化设计没有结果"), std::string::npos);
      continue;
    }
    EXPECT_FLOAT_EQ(ReadNumber(o.boxes.at("Dm")), block->dm);
    EXPECT_FLOAT_EQ(ReadNumber(o.boxes.at("Da")), block->da);
    for (std::size_t k = 0; k < block->main.size() && k < 10; ++k) {
      const std::string box = "[" + std::to_string(k + 1) + "]";
      EXPECT_EQ(o.boxes.at("MainCoilTurns" + box), std::to_string(block->main[k])) << box;
      EXPECT_EQ(o.boxes.at("AuxCoilTurns" + box), std::to_string(block->aux[k])) << box;
    }
  }
}

// `last` along `road`, alone and after `first` along `firstRoad` in the same program: the same
// output.
void ExpectAsAlone(const std::string& firstRoad, const fs::path& first, const std::string& road,
                   const fs::path& last) {
  SCOPED_TRACE(road + " " + last.stem().string() + " after " + firstRoad + " " +
               first.stem().string());
  std::vector<std::string> args = {"--date", kGoldenDate};
  if (road != "plain") args.push_back("--" + road);
  args.push_back(last.string());
  const RunResult alone = DesignRun(args);
  args.insert(args.begin(), {"--first", firstRoad + ":" + first.string()});
  const RunResult after = DesignRun(args);
  ASSERT_NE(alone.out, "");
  EXPECT_TRUE(after.out == alone.out) << FirstDifference(after.out, alone.out, "new program");
}

// The motors of the chains below, made from a reference motor and an example: one the intake
// refuses (a supply of 0 V), the 250 W capacitor-run motor with typed main coils of 0 turns
// (its check refuses them, and its auxiliary page then checks the main winding again), and the
// 750 W two-value example with four main coils per pole.
struct ChainMotors {
  ChainMotors() {
    WriteChangedDesign(DesignPath("yy-4p-250w-cn"), refused, {{"DesignInput", "U", "0"}});
    WriteChangedDesign(DesignPath("yy-4p-250w-cn"), zeroTurns,
                       {{"WindingInput", "MainCoilTurns", "0 0 0"}, {"WindingInput", "Dm", "0.6"}});
    WriteChangedDesign(MotorPath("examples/yl-4p-750w-cn"), fourCoils,
                       {{"WindingInput", "MainCoilsPerPole", "4"}});
  }
  test::TempDir dir;
  fs::path refused = dir.path() / "yy-4p-250w-cn-u-0.design";
  fs::path zeroTurns = dir.path() / "yy-4p-250w-cn-main-turns-0.design";
  fs::path fourCoils = dir.path() / "yl-4p-750w-cn-4-main-coils.design";
};

fs::path CircuitFailureMotor(const std::string& name) {
  return fs::path(VELTRANO_DESIGNS_DIR) / "circuit-failure" / (name + ".design");
}

// The chains the fault was found with: the 250 W capacitor-run motor with main coils of 0 turns
// and the 750 W two-value example with four main coils, each after the motor whose bore is far
// too small for its 370 W stator; and the refused motor after a sound resistance-start one,
// whose start-type block stayed behind.
TEST(OneMotorEverywhere, TheChainsOfAFailedAndOfARefusedMotor) {
  const ChainMotors m;
  const fs::path failing = CircuitFailureMotor("yy-4p-370w-cn-di1-4.7");
  ExpectAsAlone("plain", failing, "plain", m.zeroTurns);
  ExpectAsAlone("plain", failing, "plain", m.fourCoils);
  ExpectAsAlone("quick", MotorPath(kExYU4), "plain", m.refused);
}

// A motor whose magnetic circuit fails (each of tests/designs/circuit-failure), or one the intake
// refuses, designed first in the same program: the motor after it prints exactly what it prints
// in a new program (design state, messages, blocks, report and boxes). Each first goes along
// every road in turn; the next motor goes along another road, rotated by the first's place, and
// is in turn one of the chain motors, a reference motor, an example and the refused motor.
TEST(OneMotorEverywhere, AfterAFailedOrRefusedMotorTheNextPrintsWhatItPrintsAlone) {
  const ChainMotors m;
  const fs::path firsts[] = {CircuitFailureMotor("yc-4p-370w-na-r21-0.3"),
                             CircuitFailureMotor("yl-4p-750w-cn-di1-5.4"),
                             CircuitFailureMotor("yu-2p-400w-kr-di1-3.7"),
                             CircuitFailureMotor("yy-4p-370w-cn-di1-4.7"),
                             CircuitFailureMotor("yy-4p-370w-cn-di1-4.9"),
                             m.refused};
  const fs::path lasts[] = {m.zeroTurns, m.fourCoils, DesignPath(kYU4), MotorPath(kExYC),
                            m.refused};
  constexpr std::size_t kRoadCount = std::size(kRoads);
  for (std::size_t f = 0; f < std::size(firsts); ++f)
    for (std::size_t i = 0; i < kRoadCount; ++i)
      ExpectAsAlone(kRoads[i], firsts[f], kRoads[(i + f) % kRoadCount],
                    lasts[(i + f) % std::size(lasts)]);
}

// --- the skipped steps ---

// --trace-steps lists the skipped steps last and changes nothing before them. The plain road of
// the capacitor-run motor skips none. The 2-pole resistance-start motor's file gives no
// auxiliary winding, so its starting point has an auxiliary branch without impedance: the
// branch current, its angle and the line current cannot be formed and keep their 0.
TEST(DesignRunCommandLine, TraceStepsListsTheSkippedStepsLast) {
  struct Case {
    const char* design;
    std::vector<std::string> options;
    const char* skipped;
  };
  const Case cases[] = {
      {"yy-4p-250w-cn", {}, ""},
      {"yu-2p-370w-kr", {"--starting"},
       "IaK = 0 kept: Div(220, 0)\n"
       "PhiAK = 0 kept: Div(0, 0)\n"
       "Ist = 0 kept: Div(220.000005, 0)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    std::vector<std::string> args = {"--date", kGoldenDate};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(DesignPath(c.design).string());
    const RunResult plain = DesignRun(args);
    args.insert(args.begin(), "--trace-steps");
    const RunResult traced = DesignRun(args);
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(traced.status, 0);
    const std::string marker = "--- skipped steps ---\n";
    const std::size_t at = traced.out.find(marker);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(traced.out.substr(0, at), plain.out);
    EXPECT_EQ(traced.out.substr(at + marker.size()), c.skipped);
  }
}

// --- what it refuses ---

TEST(DesignRunCommandLine, RefusesWhatItCannotRun) {
  test::TempDir dir;
  const std::string good = DesignPath("yy-4p-250w-cn").string();
  // a design with a field the forms do not know
  const fs::path unknown = dir.path() / "unknown.design";
  {
    std::ifstream in(good);
    std::ofstream out(unknown);
    out << in.rdbuf() << "NoSuchField = 1\n";
  }
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {"no file", {}, 2},
      {"two files", {good, good}, 2},
      {"unknown option", {"--dat", "03-14-2024", good}, 2},
      {"date without value", {good, "--date"}, 2},
      {"month 13", {"--date", "13-01-2024", good}, 2},
      {"day 0", {"--date", "01-00-2024", good}, 2},
      {"date without leading zeros", {"--date", "3-14-2024", good}, 2},
      {"date in another order", {"--date", "2024-03-14", good}, 2},
      {"missing file", {(dir.path() / "none.design").string()}, 1},
      {"unknown field", {unknown.string()}, 1},
      {"first without road and file", {good, "--first"}, 2},
      {"first on an unknown road", {"--first", "fast:" + good, good}, 2},
      {"first without a road", {"--first", good, good}, 2},
      {"first without a file", {"--first", "quick:", good}, 2},
      {"first file missing", {"--first", "quick:" + (dir.path() / "none.design").string(), good}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DesignRun(c.args).status, c.status);
  }
}

// A design the intake refuses: exit status 1, the intake's warning listed, the state and the
// blocks printed all the same, and nothing after the intake run.
TEST(DesignRunCommandLine, ReportsADesignTheIntakeRefuses) {
  test::TempDir dir;
  const fs::path bad = dir.path() / "bad.design";
  {
    std::ifstream in(DesignPath("yy-4p-250w-cn"));
    std::ofstream out(bad);
    std::string line;
    while (std::getline(in, line)) out << (line.starts_with("Di1 =") ? "Di1 =" : line) << '\n';
  }
  const RunResult run = DesignRun({bad.string()});
  EXPECT_EQ(run.status, 1);
  const Output o = Parse(run.out);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0], "定子内径输入错误或没有输入，请重新输入");
  EXPECT_EQ(o.blockNames.size(), 4u);
  EXPECT_EQ(o.blocks.at("zhu.tmp"), "");
  EXPECT_EQ(StateNumber(o, "Nm"), 0);
}

}  // namespace
}  // namespace veltrano
