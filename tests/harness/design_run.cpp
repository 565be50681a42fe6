// design-run: runs one reference design headless, the way the quick automatic design runs it
// (unattended, page 0 of the winding window), and prints everything the run left behind.
//
//   design-run [--date MM-DD-YYYY] [--trace-steps] [--first ROAD:FILE ...] [--aux-design]
//              [--starting] [--curves] [--then STEP ...] FILE.design
//   design-run [--date MM-DD-YYYY] [--trace-steps] [--first ROAD:FILE ...] --quick | --optimise
//              [--then STEP ...] FILE.design
//   design-run --tool NAME [OPTION=VALUE ...] [BOX=TEXT ...] [--answer TEXT ...]
//
// The second form runs one auxiliary tool headless (tool_run.cpp says how). The rest of this
// comment is about the first.
//
// The road:
//   1. the file's [DesignInput] into the wizard's form, then the wizard's Next button (the
//      input intake);
//   2. the winding form as the intake created it (its defaults, with the wizard's rating
//      written into it at creation), then the file's [WindingInput] fields over it;
//   3. the main winding: with the file's wire and coil turns, the main page's check button with
//      the main page chosen, then back to page 0; otherwise the main design unattended and the
//      check button;
//   4. start-type motors, and capacitor motors without auxiliary turns in the file: maximum,
//      no-load and rated point on the main winding alone;
//   5. with the file's auxiliary wire and turns: the auxiliary page's check button with the
//      auxiliary page chosen, back to page 0, and for the capacitor motors maximum, no-load and
//      rated point on both windings;
//   6. the locked-rotor point; with --starting the starting performance in its place (on page
//      0, so nothing is asked: no series resistor, the start capacitor of the box).
// With --aux-design the automatic auxiliary design takes the place of the auxiliary check (the
// file's auxiliary wire and turns are not typed): after step 3, start-type motors get the
// main-only points of step 4 and then the auxiliary design of their type; capacitor motors get
// the capacitor-run auxiliary design and then the two-winding points of step 5; then step 6.
// With --quick or --optimise the road after the file's fields is one click on page 0: the
// quick design button ("快速自动设计(&K)") or the optimisation button's start
// ("开始优化计算(&S)"), run to its end.
// With --curves the road then draws the performance curves: the main winding's when `P2max` is
// not 0, and for YY and YL with a checked auxiliary winding the two windings' when `P2maxc` is
// not 0.
// With --then STEP (repeatable, in command-line order) the designer then takes these steps in
// the winding window as the road left it: main-check (the main page chosen, its check button
// "校算(&T)" clicked), aux-check (the auxiliary page chosen, its check button clicked) and
// starting (the auxiliary page chosen, its button "起动(&Q)" clicked, every question answered
// with its proposal). The output is what the last step left.
// With --first ROAD:FILE (repeatable, in command-line order) the run first designs FILE along
// ROAD (plain, aux-design, starting, curves, quick or optimise: the road of the options of those
// names) in the same program, as a designer goes from one motor to the next in one sitting, and
// prints nothing of it: for each motor after the first, step 1 makes the wizard afresh as the
// reload of a stored design does (its load defaults delete the blocks, and the winding window
// goes with it), then types the file and presses Next. The motor of the command line comes
// last. Since a motor's figures depend on that motor alone, the output is the same as without
// the --first runs.
// Every host question gets its default answer (message boxes OK or Yes, input boxes their
// proposal). The block files are written into a temporary folder that is removed afterwards.
//
// Output (UTF-8, LF line ends): every design-state variable as "name = value", sorted by name
// (byte order), in the print form of its type (flags as -1 / 0, arrays one element a line as
// "name[i] = value", texts as they are); then every message box of the run as
// "message = text"; then each block file's text after a line "--- data.tmp ---",
// "--- zhu.tmp ---", "--- fu.tmp ---", "--- danxing.tmp ---" (CR LF turned into LF; a block
// that ends without a line end gets one, so that the next marker stands on its own line); when
// the run joined the sheet into the report pane, "--- report ---" and the joined blocks as
// the pane received them. Then, while the winding window exists, "--- boxes ---" and every text
// box of the winding window as "box NAME = TEXT", sorted by the box's field name (byte order),
// the coil boxes of each page in box order under their field's name ("box MainCoilTurns[1] =
// 111"), so that the winding the window holds (wires, coil turns, capacitors) can be set beside
// the one the sheet prints.
// With --trace-steps, last "--- skipped steps ---" and one line per step of the run that was
// skipped (its arithmetic failed, or its value did not fit its variable), in the order of the
// run: "NAME = VALUE kept: OPERATION(OPERANDS)", the design-state variable with the value it
// holds at the end of the run (its print form without the blanks around it) ("NAME[i]" for a coil array's element; "(working value)" for a
// variable outside the design state, "(block)" where a block of steps ended before its store).
// The failures of the fast form (the equivalent-circuit evaluations) are not listed.
// With --curves each chart drawn comes first, page 1 (main winding) before page 2 (two
// windings): "chart.<page>.axis.<name> = " and the eleven label texts of the axis as drawn
// (print form, blanks kept) separated by "|", for speed, T, Cos, Eff, I1 and AJ; then one line
// "chart.<page>.point = <slip> <T> <Cos> <Eff> <I1> <AJ>" per swept slip, the slip and the
// heights (per cent of full scale) with 9 significant digits, "-" for a value not plotted.
//
// Exit status: 0 when the road ran; 1 when the file cannot be read, a field of it cannot be
// applied, or the intake refused the design (the output is still printed then); 2 for a wrong
// command line.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "design_road.h"
#include "engine/forms/forms.h"
#include "engine/forms/wizard_form.h"
#include "engine/input/design_file.h"
#include "engine/performance/performance_curves.h"
#include "engine/run/report_join.h"
#include "fake_host.h"
#include "harness_road.h"
#include "model/context.h"
#include "model/numbers.h"
#include "model/step_trace.h"
#include "temp_dir.h"
#include "tool_run.h"
#include "winding_boxes.h"

namespace veltrano {
namespace {

constexpr const char* kUsage =
    "usage: design-run [--date MM-DD-YYYY] [--trace-steps] [--first ROAD:FILE ...] [--aux-design]\n"
    "                  [--starting] [--curves] [--then STEP ...] FILE.design\n"
    "       design-run [--date MM-DD-YYYY] [--trace-steps] [--first ROAD:FILE ...]\n"
    "                  --quick | --optimise [--then STEP ...] FILE.design\n"
    "       design-run --tool NAME [OPTION=VALUE ...] [BOX=TEXT ...] [--answer TEXT ...]\n"
    "ROAD: plain, aux-design, starting, curves, quick or optimise\n"
    "STEP: main-check, aux-check or starting\n";

// A motor designed before the one of the command line, in the same program.
struct FirstRun {
  test::RoadOptions road;
  std::string file;
};

struct Options : test::RoadOptions {
  std::string file;
  std::vector<FirstRun> firsts;
  std::optional<CalendarDate> date;
  bool traceSteps = false;  // list the skipped steps last
};

// "ROAD:FILE" of --first; nothing when the road has no such name or the file none.
std::optional<FirstRun> ParseFirst(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 == text.size()) return std::nullopt;
  const std::optional<test::RoadOptions> road = test::RoadNamed(text.substr(0, colon));
  if (!road) return std::nullopt;
  return FirstRun{*road, std::string(text.substr(colon + 1))};
}

// "MM-DD-YYYY" with a month 1 ... 12 and a day 1 ... 31.
std::optional<CalendarDate> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const auto number = [&](std::size_t from, std::size_t count) {
    return std::stoi(std::string(text.substr(from, count)));
  };
  CalendarDate d;
  d.month = number(0, 2);
  d.day = number(3, 2);
  d.year = number(6, 4);
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
  return d;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--date") {
      if (i + 1 >= argc) return std::nullopt;
      o.date = ParseDate(argv[++i]);
      if (!o.date) return std::nullopt;
    } else if (arg == "--starting") {
      o.starting = true;
    } else if (arg == "--aux-design") {
      o.auxDesign = true;
    } else if (arg == "--quick" || arg == "--optimise") {
      if (o.button) return std::nullopt;
      o.button = arg == "--quick" ? WindingControl("QuickDesign") : WindingControl("Optimise");
    } else if (arg == "--curves") {
      o.curves = true;
    } else if (arg == "--then") {
      if (i + 1 >= argc) return std::nullopt;
      const std::optional<test::ThenStep> step = test::ThenStepNamed(argv[++i]);
      if (!step) return std::nullopt;
      o.then.push_back(*step);
    } else if (arg == "--trace-steps") {
      o.traceSteps = true;
    } else if (arg == "--first") {
      if (i + 1 >= argc) return std::nullopt;
      std::optional<FirstRun> first = ParseFirst(argv[++i]);
      if (!first) return std::nullopt;
      o.firsts.push_back(std::move(*first));
    } else if (!arg.empty() && arg[0] == '-') {
      return std::nullopt;
    } else if (o.file.empty()) {
      o.file = arg;
    } else {
      return std::nullopt;
    }
  }
  if (o.file.empty()) return std::nullopt;
  if (o.button && (o.starting || o.auxDesign)) return std::nullopt;
  return o;
}

// A number with 9 significant digits.
std::string Nine(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// --- the charts ---

// The chart a curves run left as the panel's picture, listed as drawn: the labels of each
// axis from the texts at its label positions, and the points at each swept slip by colour.
void PrintChart(const ResultPanel& panel, CurvePage page, std::ostream& out) {
  const Picture* chart = panel.Background();
  if (!chart) return;
  const std::string prefix = std::string("chart.") + (page == CurvePage::Main ? "1" : "2");

  // the texts at (x, k) for the grid lines k = 0, 10, ..., 100 (the speed labels at (k - 3, -3))
  const auto labels = [&](auto at) {
    std::string line;
    for (int k = 0; k <= 100; k += 10) {
      const auto [x, y] = at(k);
      if (k > 0) line += '|';
      for (const PictureItem& item : chart->Items())
        if (item.kind == PictureItem::Kind::Text && item.x1 == x && item.y1 == y) line += item.text;
    }
    return line;
  };
  out << prefix << ".axis.speed = "
      << labels([](int k) { return std::pair<double, double>(k - 3, -3); }) << '\n';
  for (CurveQuantity q : kCurveQuantities) {
    const ValueAxis axis = ValueAxisOf(page, q);
    out << prefix << ".axis." << axis.name << " = "
        << labels([&](int k) { return std::pair<double, double>(axis.labelX, k); }) << '\n';
  }

  for (const Single slip : CurveSlips(page)) {
    const double x = CurveX(slip);
    out << prefix << ".point = " << Nine(slip);
    for (CurveQuantity q : kCurveQuantities) {
      const Rgb colour = PaletteColour(ValueAxisOf(page, q).colour);
      std::string y = "-";
      for (const PictureItem& item : chart->Items())
        if (item.kind == PictureItem::Kind::Point && item.x1 == x && item.colour == colour)
          y = Nine(item.y1);
      out << ' ' << y;
    }
    out << '\n';
  }
}

// --- the listing ---

using Listing = std::vector<std::pair<std::string, std::string>>;

template <class T>
void List(Listing& out, const std::string& name, const T& v) {
  using V = std::decay_t<T>;
  if constexpr (std::is_same_v<V, Flag>) {
    out.emplace_back(name, PrintForm(static_cast<Integer>(v ? -1 : 0)));
  } else if constexpr (std::is_same_v<V, Text>) {
    out.emplace_back(name, v);
  } else if constexpr (std::is_same_v<V, Integer> || std::is_same_v<V, Single> ||
                       std::is_same_v<V, Double>) {
    out.emplace_back(name, PrintForm(v));
  } else {  // the arrays
    for (std::size_t i = 0; i < v.size(); ++i)
      out.emplace_back(name + "[" + std::to_string(i) + "]", PrintForm(v[i]));
  }
}

void PrintState(const DesignState& s, std::ostream& out) {
  // variables sorted by name; the elements of an array in index order under its name
  std::vector<std::pair<std::string, Listing>> variables;
  s.ForEach([&](const char* name, const auto& v) {
    Listing lines;
    List(lines, name, v);
    variables.emplace_back(name, std::move(lines));
  });
  std::sort(variables.begin(), variables.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [name, lines] : variables)
    for (const auto& [label, value] : lines) out << label << " = " << value << '\n';
}

void PrintText(const std::string& text, std::ostream& out);

// The winding window's text boxes as "box NAME = TEXT" lines (nothing while it does not exist).
void PrintBoxes(const DesignContext& ctx, std::ostream& out) {
  if (!ctx.winding) return;
  out << "--- boxes ---\n";
  for (const auto& [name, text] : test::WindingBoxes(*ctx.winding))
    out << "box " << name << " = " << text << '\n';
}

void PrintBlock(DesignContext& ctx, const char* name, std::ostream& out) {
  out << "--- " << name << " ---\n";
  PrintText(ctx.sheet.ReadWhole(name), out);
}

// The fake host that also keeps what a join put into the report pane: the joined block files'
// texts at the moment of the join.
class RunHost : public test::FakeHost {
 public:
  void JoinReport(ReportJoin join) override {
    FakeHost::JoinReport(join);
    if (!ctx) return;
    report.emplace();
    for (const char* name : JoinedBlockFiles(*ctx, join)) *report += ctx->sheet.ReadWhole(name);
  }
  DesignContext* ctx = nullptr;
  std::optional<std::string> report;
};

// --- the skipped steps ---

// Hears of every skipped step of the run and names its variable in the design state.
class SkippedStepList : public StepTrace {
 public:
  explicit SkippedStepList(const DesignState& s) : state_(s) {}

  void Skipped(const void* target, const ArithmeticFailure& failure) override {
    steps_.push_back({target, failure.Describe()});
  }

  // The lines, each variable with the value it holds now (the end of the run).
  void Print(std::ostream& out) const {
    out << "--- skipped steps ---\n";
    for (const auto& [target, failure] : steps_) out << NameAndValue(target) << " kept: " << failure << '\n';
  }

 private:
  // The print form of a number without the blanks of its sign and its end.
  template <class T>
  static std::string Bare(T v) {
    std::string text = PrintForm(v);
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? text : text.substr(first, last - first + 1);
  }

  std::string NameAndValue(const void* target) const {
    if (!target) return "(block)";
    std::string found;
    state_.ForEach([&](const char* name, const auto& v) {
      using V = std::decay_t<decltype(v)>;
      if (!found.empty()) return;
      if constexpr (std::is_same_v<V, Flag> || std::is_same_v<V, Text>) {
        return;
      } else if constexpr (std::is_same_v<V, Integer> || std::is_same_v<V, Single> ||
                           std::is_same_v<V, Double>) {
        if (target == &v) found = std::string(name) + " = " + Bare(v);
      } else {
        for (std::size_t i = 0; i < v.size(); ++i)
          if (target == &v[i])
            found = std::string(name) + "[" + std::to_string(i) + "] = " + Bare(v[i]);
      }
    });
    return found.empty() ? "(working value)" : found;
  }

  const DesignState& state_;
  std::vector<std::pair<const void*, std::string>> steps_;
};

// Text with CR LF turned into LF, ending with a line end when it has any text.
void PrintText(const std::string& text, std::ostream& out) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  out << lf;
  if (!lf.empty() && lf.back() != '\n') out << '\n';
}

// The design file for a run along `road`; its errors go to the standard error.
std::optional<DesignFile> ReadRunFile(const std::string& name, const test::RoadOptions& road) {
  DesignFile file = ReadDesignFile(name);
  if (road.auxDesign) file = test::WithoutAuxWinding(std::move(file));
  if (file.errors.empty()) return file;
  for (const std::string& e : file.errors) std::cerr << name << ": " << e << '\n';
  return std::nullopt;
}

// One motor along its road: steps 1 to 6. False when a field could not be typed or the intake
// refused the design (told on the standard error).
bool RunMotor(DesignContext& ctx, const std::string& name, const DesignFile& file,
              const test::RoadOptions& road) {
  std::vector<std::string> errors = test::TypeDesignInput(ctx, file);
  bool ran = true;
  if (!ctx.winding) {
    std::cerr << name << ": the input intake refused the design\n";
    ran = false;
  } else {
    std::vector<std::string> more = test::RunWindingRoad(ctx, file, road);
    errors.insert(errors.end(), more.begin(), more.end());
  }
  for (const std::string& e : errors) std::cerr << name << ": " << e << '\n';
  return ran && errors.empty();
}

int Run(const Options& o) {
  std::vector<DesignFile> firstFiles;
  for (const FirstRun& first : o.firsts) {
    std::optional<DesignFile> f = ReadRunFile(first.file, first.road);
    if (!f) return 1;
    firstFiles.push_back(std::move(*f));
  }
  const std::optional<DesignFile> file = ReadRunFile(o.file, o);
  if (!file) return 1;

  test::TempDir dir;
  RunHost host;
  int status = 0;
  {
    DesignContext ctx(host, dir.path());
    if (o.date) {
      const CalendarDate date = *o.date;
      ctx.today = [date] { return date; };
    }
    for (std::size_t i = 0; i < o.firsts.size(); ++i)
      if (!RunMotor(ctx, o.firsts[i].file, firstFiles[i], o.firsts[i].road)) status = 1;
    host.messages.clear();  // nothing of the motors before is printed

    host.ctx = &ctx;
    SkippedStepList skipped(ctx.state);
    std::optional<StepTraceScope> tracing;
    if (o.traceSteps) tracing.emplace(skipped);
    if (!RunMotor(ctx, o.file, *file, o)) status = 1;

    if (o.curves) {
      PrintChart(ctx.mainPanel, CurvePage::Main, std::cout);
      PrintChart(ctx.auxPanel, CurvePage::TwoWindings, std::cout);
    }
    PrintState(ctx.state, std::cout);
    for (const test::FakeHost::MessageCall& m : host.messages)
      std::cout << "message = " << m.text << '\n';
    for (const char* block : {kDataFile, kZhuFile, kFuFile, kDanxingFile})
      PrintBlock(ctx, block, std::cout);
    if (host.report) {
      std::cout << "--- report ---\n";
      PrintText(*host.report, std::cout);
    }
    PrintBoxes(ctx, std::cout);
    if (o.traceSteps) skipped.Print(std::cout);
    host.ctx = nullptr;
    std::cout.flush();
  }
  return status;
}

}  // namespace
}  // namespace veltrano

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--tool") {
    const int status = veltrano::RunTool(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    if (status == 2) std::cerr << veltrano::kUsage;
    return status;
  }
  const std::optional<veltrano::Options> options = veltrano::ParseArguments(argc, argv);
  if (!options) {
    std::cerr << veltrano::kUsage;
    return 2;
  }
  try {
    return veltrano::Run(*options);
  } catch (const std::exception& e) {
    std::cerr << "design-run: " << e.what() << '\n';
    return 1;
  }
}
