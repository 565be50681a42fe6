// design-fuzz: the reference motors (tests/designs), the example motors (examples/designs) and
// the motors whose magnetic circuit fails (tests/designs/circuit-failure) with their fields
// mutated, run along every road of design-run, each run in a child process of its own; and
// chains of such motors designed one after the other in one program.
//
//   design-fuzz [--designs DIR ...] [--roads NAME,...] [--values TEXT,...] [--typed | --as-is]
//               [--chains] [--chain-count N] [--smoke | --found] [--jobs N] [--timeout S]
//               [--combos N] [--seed N] [--every K] [--slowest K] [--retime K] [--slow S]
//               [--write DIR] [--quiet]
//
// `--designs` reads the design files of the folders it names instead (it may be given more than
// once). Every field that a file gives, and the main and auxiliary wire and turns where it
// gives none, takes in turn each mutation of its kind: for a number zero, negative, tiny, huge,
// text and empty ("0", "-1", "-32768", "3", "0.5", "0.001", "1e-30", "32767", "100000",
// "2147483648", "1e30", "abc", ""), and the texts a designer may type for a number that are no
// plain number: its own figures with a decimal comma, "，", "。" or "．" for the point (or after
// it, for a whole number), in full-width digits, with a blank inside, with letters after it, and
// "NaN", "inf", "-inf", "0x1"; for coil turns a few lists (and the typed texts in the first
// coil); for an option group each of its values and one that is none; a check box 0 and 1. A
// wire the file does not give is mutated alone and again with coil turns ("40 30 20"), so that
// the winding is checked as typed. Each design also runs as it is (`--as-is`: only so), unless
// `--values` keeps only the mutations to the texts it lists; `--typed` keeps only the typed
// texts. `--combos N` adds N cases per design that mutate two or three fields at once, drawn
// from the same mutations by a fixed seed (`--seed`). Each case runs along each road (`--roads`
// names some): the plain road, --aux-design, --starting, --curves, --quick, --optimise, the
// automatic auxiliary design with the starting performance and the curves, and the optimisation
// followed by the starting button (--then starting).
//
// A run is a fault when its process ends by a signal, with a sanitizer's report or a leak
// (the child ends through exit(), so that LeakSanitizer checks it), when it outlasts the timeout
// (default 60 s), or when what it printed, into a result panel, a block file, the joined report
// or a chart's labels, and read by the harness's own strict reader (figure_reader.h), shows:
//  - "figure": no plain figure after the label of a result figure, NaN or inf anywhere, a power
//    factor above 1, an efficiency above 100 % (or a fraction above 1), a negative loss or cost;
//  - "input": an input line (the input block, the boxes of the winding window that the main
//    winding block and the optimisation print, the wires) whose figure is no plain figure,
//    differs from the value the calculation used, or whose box holds text that is no number or
//    another number than the one used, and a wire the program chose printed or left in its box
//    with more than two decimals (input_block_check.h);
//  - "circuit": the magnetic circuit's warning shown more than once, or a maximum,
//    running-performance or starting block printed, a chart saved or the sheet joined after it
//    (circuit_failure_watch.h).
//
// `--chains` runs chains of 2 to 5 motors instead: each motor of the pool (the designs as they
// are, and a few refused at the intake or with a winding the window refuses) along a road, one
// after the other in one design-run (--first ROAD:FILE), against design-run of the last motor
// alone; any difference of their outputs or exit statuses is a fault ("chain"), and so is a
// sanitizer's report or a leak in either. (design-run ends with 1 when it could not run a motor
// before the last, as when the intake refused it: its status is then compared only where that
// motor does not explain it.) `--chain-count N` chains (default 300) are drawn by the seed.
//
// `--smoke` runs a short fixed list instead (the CTest runs): the faults once found and mended;
// with `--chains`, a few chains and the chains once found. `--found` runs the list of the faults
// found and not yet mended, which are to join the smoke list once mended (empty now; with
// `--chains`, the chains). The counts by kind, every fault with its case
// and the slowest runs are printed (`--slowest K`, and each run longer than `--slow S`
// seconds, default 1, as it ends); `--retime K` runs the K slowest cases again one at a time,
// after the others, without looking at their lines, and prints those times. `--write DIR`
// writes the design file of every faulty case there, for design-run (for a chain, its motors
// and the command line). `--every K` runs every K-th case only. Exit status 1 when any run was a
// fault, 2 for a wrong command line.
//
// Times are wall-clock seconds of the road itself, measured inside the child; with several jobs
// the runs share the processor, so the slowest are worth a `--retime`.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "circuit_failure_watch.h"
#include "engine/forms/forms.h"
#include "engine/input/design_file.h"
#include "engine/performance/performance_curves.h"
#include "engine/run/report_join.h"
#include "fake_host.h"
#include "figure_reader.h"
#include "harness_road.h"
#include "input_block_check.h"
#include "model/context.h"
#include "motor_chains.h"
#include "temp_dir.h"

namespace veltrano {
namespace {

// --- the cases ---

struct Mutation {
  bool winding = false;  // [WindingInput] or [DesignInput]
  std::string field;
  std::string text;
};

using Road = test::NamedRoad;

const std::vector<Road>& AllRoads() { return test::DesignRunRoads(); }

struct Design {
  std::string name;  // the file name without its extension
  DesignFile file;
};

using MutationSet = std::vector<Mutation>;

// One motor: a design with its mutations, along a road.
struct Motor {
  int design = 0;
  int road = 0;
  MutationSet mutations;
};

// A case: one motor in a program of its own, or (a chain) the motors before it in the same
// program, each along its road, and then the comparison with the last motor alone.
struct Case {
  int design = 0;
  int road = 0;
  MutationSet mutations;
  std::vector<Motor> before = {};  // a chain: the motors designed first
  bool chain = false;
};

const std::vector<std::string> kNumberValues = {
    "0", "-1", "-32768", "3", "0.5", "0.001", "1e-30", "32767", "100000", "2147483648", "1e30",
    "abc", ""};
const std::vector<std::string> kTurnsValues = {
    "0", "-1", "1", "40 30 20", "32767", "1e30", "abc", "", "1 0 1", "999 999 999 999 999 999 999 999 999 999"};

// The values an option group or check box can take, and one that is none of them.
std::optional<std::vector<std::string>> ChoiceValues(const std::string& field) {
  static const std::map<std::string, std::vector<std::string>> choices = {
      {"MotorType", {"YY", "YC", "YU", "YL", "none"}},
      {"InsulationClass", {"E", "B", "F", "H", "none"}},
      {"Cooling", {"Submersible", "SelfCooled", "FanCooled", "HighTemperature", "none"}},
      {"MarketStandard", {"China", "NorthAmerica", "Custom", "Europe", "Japan", "Korea", "none"}},
      {"StatorSlotShape", {"Pear", "FlatBottom", "none"}},
      {"RotorSlotShape", {"Pear", "FlatBottom", "Round", "none"}},
      {"RatedPointBasis", {"OutputPower", "InputPower", "InputCurrent", "Speed", "none"}},
      {"WindingType", {"SineA", "SineB", "SingleLayerEqualTurns", "none"}},
      {"SteelGrade", {"DR510-50", "50W470", "none"}},
      {"IdenticalWindings", {"0", "1"}},
      {"Annealed", {"0", "1"}},
      {"FlatAtSmallSlot", {"0", "1"}},
      {"MotorModel", {"", "X"}},
  };
  const auto it = choices.find(field);
  if (it == choices.end()) return std::nullopt;
  return it->second;
}

bool TurnsField(const std::string& field) {
  return field == "MainCoilTurns" || field == "AuxCoilTurns";
}

// The texts of a number that a designer may type, by paste, an input method, a stored record or
// a design file, and that are no plain number: the number's own figures (`original`, or 1.5
// where the field holds none) with another decimal separator, in full-width digits, with a blank
// inside or letters after it, and the texts of no number at all. Coil turns take them in the
// first coil.
std::vector<std::string> TypedTexts(const std::string& field, std::string_view original) {
  std::string rest;
  std::string base(test::figures::Trim(original));
  if (TurnsField(field)) {
    const std::size_t blank = base.find(' ');
    if (blank != std::string::npos) {
      rest = base.substr(blank);
      base = base.substr(0, blank);
    }
  }
  if (!test::figures::ReadFigure(base)) base = "1.5";
  std::vector<std::string> out;
  for (const char* separator : {",", "，", "。", "．"}) {
    const std::size_t point = base.find('.');
    out.push_back(point == std::string::npos
                      ? base + separator + "5"
                      : base.substr(0, point) + separator + base.substr(point + 1));
  }
  std::string wide;
  for (char c : base) {
    static constexpr const char* kWide[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    if (c >= '0' && c <= '9') {
      wide += kWide[c - '0'];
    } else {
      wide.push_back(c);
    }
  }
  out.push_back(wide);
  if (!TurnsField(field) && base.size() > 1) out.push_back(" " + base.substr(0, 1) + " " + base.substr(1) + " ");
  out.push_back(base + "abc");
  for (std::string& t : out) t += rest;
  for (const char* t : {"NaN", "inf", "-inf", "0x1", ""}) out.push_back(t);
  return out;
}

// The mutations of a field: its choices, or for a number (or coil turns) the values of its kind
// and the typed texts of its own figures; only the typed texts when `typedOnly`.
std::vector<std::string> ValuesOf(const std::string& field, std::string_view original,
                                  bool typedOnly) {
  if (auto choice = ChoiceValues(field)) return typedOnly ? std::vector<std::string>{} : *choice;
  std::vector<std::string> values;
  if (!typedOnly) values = TurnsField(field) ? kTurnsValues : kNumberValues;
  for (std::string& t : TypedTexts(field, original))
    if (std::find(values.begin(), values.end(), t) == values.end()) values.push_back(std::move(t));
  return values;
}

// Every mutation of one field of a design: the fields it gives, and the wires and turns of both
// windings where it gives none. A wire the file does not give is also mutated together with coil
// turns, so that the winding is checked as typed rather than designed from the wire.
std::vector<MutationSet> SingleMutations(const DesignFile& file, bool typedOnly) {
  std::vector<MutationSet> out;
  const auto add = [&](bool winding, const std::string& field, std::string_view original,
                       const char* turns) {
    for (const std::string& v : ValuesOf(field, original, typedOnly)) {
      out.push_back({{winding, field, v}});
      if (turns) out.push_back({{winding, field, v}, {winding, turns, "40 30 20"}});
    }
  };
  for (const DesignFileField& f : file.designInput) add(false, f.name, f.text, nullptr);
  std::set<std::string> given;
  for (const DesignFileField& f : file.windingInput) {
    add(true, f.name, f.text, nullptr);
    given.insert(f.name);
  }
  if (!given.count("Dm"))
    add(true, "Dm", "", given.count("MainCoilTurns") ? nullptr : "MainCoilTurns");
  if (!given.count("Da"))
    add(true, "Da", "", given.count("AuxCoilTurns") ? nullptr : "AuxCoilTurns");
  for (const char* f : {"MainCoilTurns", "AuxCoilTurns"})
    if (!given.count(f)) add(true, f, "40 30 20", nullptr);
  return out;
}

// The design file with the mutations applied: a given field takes the new text, another is
// added at the end of its section.
DesignFile Mutated(DesignFile file, const std::vector<Mutation>& mutations) {
  for (const Mutation& m : mutations) {
    auto& fields = m.winding ? file.windingInput : file.designInput;
    auto it = std::find_if(fields.begin(), fields.end(),
                           [&](const DesignFileField& f) { return f.name == m.field; });
    if (it != fields.end()) {
      it->text = m.text;
    } else {
      fields.push_back({m.field, m.text, 0});
    }
  }
  return file;
}

std::string DescribeMotor(const std::vector<Design>& designs, int design,
                          const MutationSet& mutations, int road) {
  std::string d = designs[static_cast<std::size_t>(design)].name + " [";
  for (std::size_t i = 0; i < mutations.size(); ++i) {
    if (i) d += "; ";
    const std::string& t = mutations[i].text;
    const bool quote = !t.empty() && (t.front() == ' ' || t.back() == ' ');
    d += mutations[i].field + "=" + (quote ? "'" + t + "'" : t);
  }
  return d + "] " + AllRoads()[static_cast<std::size_t>(road)].name;
}

std::string Describe(const std::vector<Design>& designs, const Case& c) {
  std::string d;
  if (c.chain) {
    d = "chain: ";
    for (const Motor& m : c.before) d += DescribeMotor(designs, m.design, m.mutations, m.road) + " -> ";
  }
  return d + DescribeMotor(designs, c.design, c.mutations, c.road);
}

std::string FileText(const DesignFile& file) {
  std::string t = "# " + file.description + "\n[DesignInput]\n";
  for (const DesignFileField& f : file.designInput) t += f.name + " = " + f.text + "\n";
  t += "[WindingInput]\n";
  for (const DesignFileField& f : file.windingInput) t += f.name + " = " + f.text + "\n";
  return t;
}

// --- what a run must never print ---

enum class Kind { PowerFactor, Efficiency, Loss };

// The labels of the result figures: a figure follows each, in print form.
struct Label {
  std::string_view text;
  Kind kind;
};
constexpr Label kLabels[] = {
    {"效率Eff=", Kind::Efficiency},       {"最大效率", Kind::Efficiency},
    {"最大功率因数", Kind::PowerFactor},  {"功率因数Cosn=", Kind::PowerFactor},
    {"功率因数cos=", Kind::PowerFactor},  {"冲片成本", Kind::Loss},
    {"漆包线成本", Kind::Loss},           {"转子铝成本", Kind::Loss},
    {"总成本", Kind::Loss},               {"漆包线总消耗", Kind::Loss},
    {"硅钢片总消耗", Kind::Loss},
};

// The kinds of the faults a run's lines show, as the counts name them.
constexpr const char* kFigure = "figure";
constexpr const char* kInput = "input";
constexpr const char* kCircuit = "circuit";
constexpr const char* kChain = "chain";

std::string Tagged(const char* kind, const std::string& text) {
  return std::string("[") + kind + "] " + text;
}

class Scanner {
 public:
  bool enabled = true;
  std::string model;  // the motor model as typed: printed as it stands, not read

  // Reads one printed line: every figure after a label of kLabels, and NaN or inf anywhere.
  void Line(const char* where, std::string_view line) {
    if (!enabled) return;
    std::string rest(line);
    if (!model.empty())
      for (std::size_t at = rest.find(model); at != std::string::npos; at = rest.find(model))
        rest.erase(at, model.size());
    if (test::figures::HoldsNanOrInf(rest)) Add(where, line, "NaN or inf printed");
    for (const Label& label : kLabels) {
      for (std::size_t at = line.find(label.text); at != std::string_view::npos;
           at = line.find(label.text, at + 1)) {
        std::size_t i = at + label.text.size();
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && static_cast<unsigned char>(line[end]) < 0x80 &&
               line[end] != '%')
          ++end;
        const std::optional<test::figures::Figure> f = test::figures::ReadFigure(line.substr(i, end - i));
        if (!f) {
          Add(where, line, "no figure after " + std::string(label.text));
          continue;
        }
        std::size_t after = end;
        while (after < line.size() && line[after] == ' ') ++after;
        const bool percent = after < line.size() && line[after] == '%';
        const double v = f->value;
        bool bad = false;
        switch (label.kind) {
          case Kind::PowerFactor: bad = v > 1.0; break;
          case Kind::Efficiency: bad = percent ? v > 100.0 : v > 1.0; break;
          case Kind::Loss: bad = v < 0.0; break;
        }
        if (bad) Add(where, line, "impossible " + std::string(label.text));
      }
    }
  }

  void Text(const char* where, const std::string& text) {
    std::size_t from = 0;
    while (from < text.size()) {
      std::size_t end = text.find('\n', from);
      if (end == std::string::npos) end = text.size();
      std::string_view line(text.data() + from, end - from);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      Line(where, line);
      from = end + 1;
    }
  }

  // A chart's labels of the power factor and the efficiency axes.
  void Chart(const char* where, const Picture& chart, CurvePage page) {
    if (!enabled) return;
    for (CurveQuantity q : {CurveQuantity::PowerFactor, CurveQuantity::Efficiency}) {
      const ValueAxis axis = ValueAxisOf(page, q);
      for (const PictureItem& item : chart.Items()) {
        if (item.kind != PictureItem::Kind::Text || item.x1 != axis.labelX) continue;
        const std::optional<test::figures::Figure> f = test::figures::ReadFigure(item.text);
        const double top = q == CurveQuantity::PowerFactor ? 1.0 : 100.0;
        if (!f || f->value > top)
          AddFinding(Tagged(kFigure, std::string(where) + ": " + std::string(axis.name) +
                                         " axis label '" + item.text + "'"));
      }
    }
  }

  // Follows a panel: each line is read once it is whole (the last line may still grow, so it
  // is read when the next line starts, when the panel is cleared under it, or at Flush), and
  // each line as printed by the watch of the circuit's warning when there is one.
  void Follow(const char* where, ResultPanel& panel, test::CircuitFailureWatch* watch) {
    std::string& last = pending_[where];
    panel.onChange = [this, where, &panel, watch, &last, seen = std::size_t{0}]() mutable {
      const auto& lines = panel.Lines();
      if (lines.size() < seen) {
        if (!last.empty()) Line(where, last);
        seen = 0;
      }
      for (std::size_t i = seen ? seen - 1 : 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size()) Line(where, lines[i]);
        if (watch && enabled) watch->PanelLine(where, lines[i]);
      }
      last = lines.empty() ? std::string() : lines.back();
      seen = lines.size();
    };
  }
  // Reads the last line of every panel followed.
  void Flush() {
    for (auto& [where, last] : pending_) {
      if (!last.empty()) Line(where, last);
      last.clear();
    }
  }

  void AddFinding(std::string f) {
    if (findings_.size() < 30) findings_.insert(std::move(f));
  }

  const std::set<std::string>& Findings() const { return findings_; }

 private:
  void Add(const char* where, std::string_view line, const std::string& what) {
    AddFinding(Tagged(kFigure, std::string(where) + ": " + what + ": " +
                                   std::string(line.substr(0, 200))));
  }
  std::set<std::string> findings_;
  std::map<const char*, std::string> pending_;  // the last line of each panel, by its name
};

// The scripted host with every answer its default, reading the joined report and every saved
// chart.
class FuzzHost : public test::FakeHost {
 public:
  explicit FuzzHost(Scanner& scan) : scan_(scan) {}
  MsgResult Message(const std::string& text, const std::string& title, MsgIcon icon,
                    MsgButtons buttons) override {
    if (watch) watch->Message(text);
    return FakeHost::Message(text, title, icon, buttons);
  }
  void JoinReport(ReportJoin join) override {
    FakeHost::JoinReport(join);
    if (watch) watch->Joined();
    if (!ctx) return;
    for (const char* name : JoinedBlockFiles(*ctx, join)) {
      const std::string text = ctx->sheet.ReadWhole(name);
      scan_.Text("report", text);
      if (typed && boxesBefore)
        for (const std::string& f : test::InputLineFaults(*ctx, name, text, *typed, *boxesBefore))
          scan_.AddFinding(Tagged(kInput, "report " + f));
    }
  }
  bool SavePanelPicture(const ResultPanel& panel, const std::filesystem::path& file) override {
    if (watch) watch->ChartSaved();
    if (const Picture* chart = ctx ? panel.Background() : nullptr)
      scan_.Chart("saved chart", *chart,
                  &panel == &ctx->mainPanel ? CurvePage::Main : CurvePage::TwoWindings);
    return FakeHost::SavePanelPicture(panel, file);
  }
  DesignContext* ctx = nullptr;
  test::CircuitFailureWatch* watch = nullptr;  // while the run is scanned
  const test::TypedBoxes* typed = nullptr;          // the wizard's boxes as typed
  const test::WindingBoxes* boxesBefore = nullptr;  // the window's boxes as the road found them

 private:
  Scanner& scan_;
};

// --- one run, in the child ---

struct RunReport {
  double seconds = 0.0;
  bool accepted = false;  // the intake took the design
  std::vector<std::string> findings;
};

RunReport RunCase(const std::vector<Design>& designs, const Case& c, bool scan) {
  const Road& road = AllRoads()[static_cast<std::size_t>(c.road)];
  DesignFile file = Mutated(designs[static_cast<std::size_t>(c.design)].file, c.mutations);
  if (road.options.auxDesign) file = WithoutAuxWinding(std::move(file));

  Scanner scanner;
  scanner.enabled = scan;
  test::TempDir dir;
  FuzzHost host(scanner);
  RunReport report;
  std::vector<std::string> mismatches;
  {
    DesignContext ctx(host, dir.path());
    test::CircuitFailureWatch watch(ctx);
    host.ctx = &ctx;
    if (scan) host.watch = &watch;
    scanner.Follow("panel 1", ctx.mainPanel, &watch);
    scanner.Follow("panel 2", ctx.auxPanel, &watch);
    const auto start = std::chrono::steady_clock::now();
    ApplyDesignInput(file, EnsureDesignInput(ctx));
    const test::TypedBoxes typed = test::ReadTypedBoxes(EnsureDesignInput(ctx));
    if (scan) host.typed = &typed;
    EnsureDesignInput(ctx).Click(WizardControl("Next"));  // the intake
    scanner.model = EnsureDesignInput(ctx).Text(WizardField("MotorModel"));
    report.accepted = ctx.winding != nullptr;
    test::WindingBoxes before;
    if (report.accepted) {
      test::TypeWindingInput(ctx, file);
      before = test::ReadWindingBoxes(EnsureWindingInput(ctx));
      host.boxesBefore = &before;
      test::RunWindingSteps(ctx, file, road.options);
      for (const test::ThenStep step : road.options.then) test::RunThenStep(ctx, step);
    }
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (scan)
      for (std::string& f : watch.Findings()) scanner.AddFinding(Tagged(kCircuit, f));

    for (const char* block : {kDataFile, kZhuFile, kFuFile, kDanxingFile}) {
      const std::string text = ctx.sheet.ReadWhole(block);
      scanner.Text(block, text);
      if (scan) {
        for (const std::string& f : test::InputLineFaults(ctx, block, text, typed, before))
          mismatches.push_back(Tagged(kInput, f));
        for (const std::string& f : test::WireFaults(block, text, before, nullptr))
          mismatches.push_back(Tagged(kInput, f));
      }
    }
    if (scan && ctx.winding)
      for (const std::string& f : test::WireFaults("", "", before, ctx.winding.get()))
        mismatches.push_back(Tagged(kInput, f));
    if (const Picture* chart = ctx.mainPanel.Background())
      scanner.Chart("chart 1", *chart, CurvePage::Main);
    if (const Picture* chart = ctx.auxPanel.Background())
      scanner.Chart("chart 2", *chart, CurvePage::TwoWindings);
    scanner.Flush();
    ctx.mainPanel.onChange = nullptr;
    ctx.auxPanel.onChange = nullptr;
    host.ctx = nullptr;
    host.watch = nullptr;
    host.typed = nullptr;
    host.boxesBefore = nullptr;
  }
  report.findings.assign(scanner.Findings().begin(), scanner.Findings().end());
  for (std::string& m : mismatches)
    if (std::find(report.findings.begin(), report.findings.end(), m) == report.findings.end())
      report.findings.push_back(std::move(m));
  return report;
}

// The date both runs of a chain print, so that the day they run on does not part them.
constexpr const char* kChainDate = "01-02-2024";

// The options of design-run for a road.
std::vector<std::string> RoadArguments(const test::RoadOptions& o) {
  std::vector<std::string> args;
  if (o.auxDesign) args.push_back("--aux-design");
  if (o.starting) args.push_back("--starting");
  if (o.curves) args.push_back("--curves");
  if (o.button) args.push_back(o.button == WindingControl("QuickDesign") ? "--quick" : "--optimise");
  for (const test::ThenStep step : o.then)
    for (const test::NamedThenStep& named : test::kThenSteps)
      if (named.step == step) {
        args.push_back("--then");
        args.push_back(named.name);
      }
  return args;
}

// A chain in the child: its motors written as design files, design-run with the motors before
// the last as --first, and design-run of the last alone; what differs between them.
RunReport RunChain(const std::vector<Design>& designs, const Case& c) {
  RunReport report;
  test::TempDir dir;
  const auto write = [&](int design, const MutationSet& mutations, std::size_t i) {
    const std::filesystem::path path = dir.path() / ("motor-" + std::to_string(i) + ".design");
    std::ofstream(path) << FileText(Mutated(designs[static_cast<std::size_t>(design)].file, mutations));
    return path.string();
  };
  std::vector<std::string> alone = {"--date", kChainDate};
  const std::vector<std::string> road = RoadArguments(AllRoads()[static_cast<std::size_t>(c.road)].options);
  alone.insert(alone.end(), road.begin(), road.end());
  alone.push_back(write(c.design, c.mutations, c.before.size()));
  std::vector<std::string> after, firstFiles;
  for (std::size_t i = 0; i < c.before.size(); ++i) {
    const Motor& m = c.before[i];
    firstFiles.push_back(write(m.design, m.mutations, i));
    after.push_back("--first");
    after.push_back(std::string(AllRoads()[static_cast<std::size_t>(m.road)].name) + ":" +
                    firstFiles.back());
  }
  after.insert(after.end(), alone.begin(), alone.end());

  const auto start = std::chrono::steady_clock::now();
  struct Output {
    int status = 0;
    std::string out, err;
  };
  const auto run = [&](const std::vector<std::string>& args, const char* name) {
    const std::string outFile = (dir.path() / (std::string(name) + ".out")).string();
    const std::string errFile = (dir.path() / (std::string(name) + ".err")).string();
    Output o;
    o.status = test::RunProgram(VELTRANO_DESIGN_RUN, args, outFile, errFile);
    o.out = test::ReadWholeFile(outFile);
    o.err = test::ReadWholeFile(errFile);
    return o;
  };
  const Output a = run(after, "after");
  const Output b = run(alone, "alone");
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report.accepted = WIFEXITED(b.status) && WEXITSTATUS(b.status) == 0;

  for (const auto* o : {&a, &b}) {
    const char* which = o == &a ? "after the chain" : "alone";
    const char* fault = test::EndingFault(o->status, o->err, SIGKILL);
    // design-run ends with 1 when the intake refuses the motor: that is told by comparing
    const bool refused = WIFEXITED(o->status) && WEXITSTATUS(o->status) == 1;
    if (*fault && !(fault == std::string_view(test::kExitStatus) && refused))
      report.findings.push_back(Tagged(fault, std::string("design-run ") + which + ": " +
                                                  test::EndingWords(o->status) + "\n" +
                                                  test::FirstLines(o->err, 20)));
  }
  // design-run's status tells every motor it ran: a motor before the last that the intake
  // refused, or whose fields could not be typed, ends it with 1 (it names that motor's file on
  // its standard error); only the last motor's status is compared then
  const bool firstFailed = a.status != b.status && WIFEXITED(a.status) && WEXITSTATUS(a.status) == 1 &&
                           std::any_of(firstFiles.begin(), firstFiles.end(), [&](const std::string& f) {
                             return a.err.find(f + ":") != std::string::npos;
                           });
  if (a.status != b.status && !firstFailed)
    report.findings.push_back(Tagged(kChain, "design-run ends with " + test::EndingWords(a.status) +
                                                 " after the chain, " + test::EndingWords(b.status) +
                                                 " alone"));
  if (const std::optional<std::string> d = test::OutputDifference(a.out, b.out))
    report.findings.push_back(Tagged(kChain, *d));
  return report;
}

// --- the parent ---

struct Options {
  std::vector<std::filesystem::path> designs;  // empty: the reference and the example motors
  std::vector<int> roads;  // indices into AllRoads(); empty: all
  std::vector<std::string> values;  // only these mutation texts; empty: all
  bool typed = false;               // only the typed texts
  bool asIs = false;                // only the designs as they are
  bool chains = false;
  int chainCount = 300;
  int jobs = 1;
  int timeout = 60;
  int combos = 0;
  unsigned seed = 36;
  int every = 1;
  int slowest = 10;
  int retime = 0;
  double slow = 1.0;  // a run longer than this is printed at once
  std::filesystem::path write;
  bool smoke = false;
  bool found = false;
  bool quiet = false;
};

struct Outcome {
  Case c;
  double seconds = -1.0;
  bool accepted = false;
  std::string fault;      // crash, timeout, sanitizer, leak, exception; empty when none
  std::string faultKind;  // its kind for the counts
  std::vector<std::string> findings;  // "[kind] text"
};

// A case in a child of its own: the field case's run or the chain's two runs, its report
// written back line by line.
test::Child Start(const std::vector<Design>& designs, const Case& c, std::size_t index,
                  int timeout, bool scan, const std::string& errFile) {
  // a chain runs design-run once per motor and once more alone
  const unsigned limit = static_cast<unsigned>(timeout) *
                         static_cast<unsigned>(c.chain ? c.before.size() + 2 : 1);
  test::Child child = test::StartChild(limit, errFile, [&] {
    const RunReport r = c.chain ? RunChain(designs, c) : RunCase(designs, c, scan);
    char head[64];
    std::snprintf(head, sizeof head, "time %.6f\naccepted %d\n", r.seconds, r.accepted ? 1 : 0);
    std::string out = head;
    for (const std::string& f : r.findings) {
      // a finding of several lines goes back as one
      std::string one = f;
      std::replace(one.begin(), one.end(), '\n', '\x1f');
      out += "finding " + one + "\n";
    }
    return out;
  });
  child.index = index;
  return child;
}

Outcome Finish(test::Child& child, const Case& c) {
  int status = 0;
  waitpid(child.pid, &status, 0);
  Outcome o;
  o.c = c;
  std::istringstream in(child.text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("time ", 0) == 0) {
      o.seconds = std::atof(line.c_str() + 5);
    } else if (line.rfind("accepted ", 0) == 0) {
      o.accepted = line[9] == '1';
    } else if (line.rfind("finding ", 0) == 0) {
      std::string f = line.substr(8);
      std::replace(f.begin(), f.end(), '\x1f', '\n');
      o.findings.push_back(std::move(f));
    } else if (line.rfind("exception ", 0) == 0) {
      o.fault = "exception: " + line.substr(10);
      o.faultKind = "exception";
    }
  }
  const std::string err = test::ReadWholeFile(child.err);
  if (const char* kind = test::EndingFault(status, err); *kind) {
    o.faultKind = kind;
    o.fault = test::EndingWords(status);
  } else if (o.fault.empty() && o.seconds < 0.0) {
    o.fault = "no report";
    o.faultKind = "no report";
  }
  if (!o.fault.empty()) o.fault += "\n" + test::FirstLines(err, 40);
  unlink(child.err.c_str());
  return o;
}

// Runs the cases, `jobs` at a time; `done` hears of each outcome.
template <class Done>
void RunAll(const std::vector<Design>& designs, const std::vector<Case>& cases, int jobs,
            int timeout, bool scan, Done done) {
  std::vector<test::Child> running;
  std::size_t next = 0;
  const std::string errBase =
      (std::filesystem::temp_directory_path() / ("design-fuzz-" + std::to_string(getpid()) + "-"))
          .string();
  while (next < cases.size() || !running.empty()) {
    while (next < cases.size() && static_cast<int>(running.size()) < jobs) {
      running.push_back(Start(designs, cases[next], next, timeout, scan,
                              errBase + std::to_string(next) + ".err"));
      ++next;
    }
    std::vector<pollfd> fds;
    for (const test::Child& c : running) fds.push_back({c.out, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) continue;
    for (std::size_t i = running.size(); i-- > 0;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = read(running[i].out, buffer, sizeof buffer);
      if (n > 0) {
        running[i].text.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      close(running[i].out);
      done(Finish(running[i], cases[running[i].index]));
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::vector<int> RoadsOf(const Options& o) {
  std::vector<int> roads = o.roads;
  if (roads.empty())
    for (std::size_t r = 0; r < AllRoads().size(); ++r) roads.push_back(static_cast<int>(r));
  return roads;
}

std::vector<Case> EveryKth(std::vector<Case> cases, int every) {
  if (every <= 1) return cases;
  std::vector<Case> some;
  for (std::size_t i = 0; i < cases.size(); i += static_cast<std::size_t>(every))
    some.push_back(cases[i]);
  return some;
}

std::vector<Case> BuildCases(const std::vector<Design>& designs, const Options& o) {
  const std::vector<int> roads = RoadsOf(o);
  std::vector<Case> cases;
  std::mt19937 random(o.seed);
  for (std::size_t d = 0; d < designs.size(); ++d) {
    std::vector<MutationSet> sets;
    if (!o.asIs) sets = SingleMutations(designs[d].file, o.typed);
    if (!o.values.empty())
      std::erase_if(sets, [&](const MutationSet& set) {
        return std::find(o.values.begin(), o.values.end(), set.front().text) == o.values.end();
      });
    const std::size_t singles = sets.size();
    // the design as it is, unless only some mutations are asked for
    if (o.values.empty()) sets.insert(sets.begin(), MutationSet{});
    for (int k = 0; k < o.combos && singles > 0; ++k) {
      const int count = 2 + static_cast<int>(random() % 2);
      MutationSet set;
      for (int j = 0; j < count; ++j) {
        const MutationSet& one = sets[(o.values.empty() ? 1 : 0) + random() % singles];
        set.insert(set.end(), one.begin(), one.end());
      }
      sets.push_back(std::move(set));
    }
    for (const auto& set : sets)
      for (int r : roads) cases.push_back({static_cast<int>(d), r, set, {}, false});
  }
  return EveryKth(std::move(cases), o.every);
}

// The designs and roads of the fixed lists, by name.
class Names {
 public:
  explicit Names(const std::vector<Design>& designs) : designs_(designs) {}
  int operator()(std::string_view name) const {
    for (std::size_t d = 0; d < designs_.size(); ++d)
      if (designs_[d].name == name) return static_cast<int>(d);
    std::cerr << "design-fuzz: no design " << name << "\n";
    std::exit(2);
  }
  static int Road(std::string_view name) {
    for (std::size_t r = 0; r < AllRoads().size(); ++r)
      if (AllRoads()[r].name == name) return static_cast<int>(r);
    std::cerr << "design-fuzz: no road " << name << "\n";
    std::exit(2);
  }

 private:
  const std::vector<Design>& designs_;
};

// The pool of the chains' motors: every design as it is; a few that the intake refuses (no
// supply voltage before the input block starts, no stator stack after its head is written);
// and windings that the window or the circuit refuses after another motor: the 250 W
// capacitor-run reference with no main coil turns and a wire, the 750 W two-value example with
// more coils per pole than a pole has positions for.
std::vector<std::pair<int, MutationSet>> ChainPool(const std::vector<Design>& designs) {
  std::vector<std::pair<int, MutationSet>> pool;
  for (std::size_t d = 0; d < designs.size(); ++d) pool.push_back({static_cast<int>(d), {}});
  const Names named(designs);
  const auto has = [&](std::string_view name) {
    return std::any_of(designs.begin(), designs.end(), [&](const Design& d) { return d.name == name; });
  };
  for (const char* name : {"yy-4p-250w-cn", "yu-4p-180w-eu", "yl-4p-550w-cn"})
    if (has(name)) {
      pool.push_back({named(name), {{false, "U", "0"}}});
      pool.push_back({named(name), {{false, "L1", "0"}}});
    }
  if (has("yy-4p-250w-cn"))
    pool.push_back({named("yy-4p-250w-cn"), {{true, "MainCoilTurns", "0 0 0"}, {true, "Dm", "0.6"}}});
  if (has("yl-4p-750w-cn")) pool.push_back({named("yl-4p-750w-cn"), {{true, "MainCoilsPerPole", "4"}}});
  return pool;
}

std::vector<Case> BuildChains(const std::vector<Design>& designs, const Options& o) {
  const std::vector<int> roads = RoadsOf(o);
  const auto pool = ChainPool(designs);
  std::mt19937 random(o.seed);
  std::vector<Case> cases;
  for (int k = 0; k < o.chainCount; ++k) {
    const std::size_t length = 2 + random() % 4;
    Case c;
    c.chain = true;
    for (std::size_t i = 0; i < length; ++i) {
      const auto& [design, mutations] = pool[random() % pool.size()];
      const int road = roads[random() % roads.size()];
      if (i + 1 < length) {
        c.before.push_back({design, road, mutations});
      } else {
        c.design = design;
        c.road = road;
        c.mutations = mutations;
      }
    }
    cases.push_back(std::move(c));
  }
  return EveryKth(std::move(cases), o.every);
}

// The short fixed list of the CTest run: the faults once found, on the roads that showed them.
std::vector<Case> SmokeCases(const std::vector<Design>& designs) {
  const Names find(designs);
  const auto road = Names::Road;
  const int yc = find("yc-4p-750w-na");
  const int yu = find("yu-4p-180w-eu");
  const int yy = find("yy-4p-250w-cn");
  const int yl = find("yl-4p-550w-cn");
  const int yuFails = find("yu-2p-400w-kr-di1-3.7");
  const int ycFails = find("yc-4p-370w-na-r21-0.3");
  const int plain = road("plain");
  return {
      // the magnetic circuit's error exit: at the main winding, and at the no-load point
      {yuFails, road("quick"), {}},
      {yuFails, road("optimise"), {}},
      {ycFails, road("aux-design+starting+curves"), {}},
      // a check with no coil position fails, and the auxiliary page must not check again
      {yl, road("plain"), {{false, "S1", "3"}}},
      {yc, road("aux-design"), {{true, "Dm", "2147483648"}, {true, "MainCoilTurns", "40 30 20"}}},
      {yc, road("plain"), {{false, "p", "2"}, {false, "f", "3"}}},
      {yc, road("curves"), {{true, "Dm", "0.001"}, {true, "MainCoilTurns", "40 30 20"}}},
      {yu, road("aux-design"), {{true, "MaxSlotFill", "0.5"}}},
      {yy, road("aux-design"), {{true, "Pfw", "-32768"}}},
      {yy, road("plain"), {{true, "PriceWire", "-1"}}},
      {yl, road("plain"), {{true, "Pfw", "-32768"}}},
      {yl, road("optimise"), {{false, "U", "32767"}}},
      {yl, road("optimise"), {{false, "W10", "1e-30"}}},
      {yl, road("optimise"), {{true, "Pfw", "100000"}}},
      {yu, road("quick"), {{false, "f", "3"}}},
      // values the calculation replaced, clamped or misread while the input block printed them,
      // and sizes and windings no motor has
      {yy, road("plain"), {{false, "Kfe", "0.9"}}},
      {yy, road("quick"), {{false, "Kfe", "-inf"}}},
      {yl, road("plain"), {{false, "RhoW", "-2.17"}}},
      {yu, road("plain"), {{false, "RhoAl", "12"}}},
      {yc, road("optimise"), {{false, "TanDelta", "5"}}},
      {yy, road("plain"), {{false, "D1", "1e20"}}},
      {find("yy-4p-370w-cn"), road("plain"), {{false, "Dre", "66"}}},
      {yy, road("plain"), {{false, "lr", "1e30"}}},
      {yy, road("optimise"), {{false, "MarketRating", "1e30"}, {true, "Pfw", "1e20"}}},
      {yy, road("plain"), {{false, "MarketRating", "0.5"}}},
      {yy, road("plain"), {{false, "U", "99999999"}}},
      {yy, road("plain"), {{false, "p", "40000"}}},
      {yy, road("plain"), {{true, "PriceSteel", "1e309"}}},
      {yl, road("plain"), {{true, "Pfw", "1e309"}}},
      {yl, road("starting"), {{true, "RatedPointValue", "-1"}}},
      {yy, road("quick"), {{true, "RatedPointValue", "abc"}}},
      {yy, road("plain"), {{true, "MainCoilsPerPole", "7"}}},
      {yl, road("plain"), {{true, "Dm", "4.99"}}},
      {yl, road("starting"), {{true, "Da", "2"}}},
      // accepted motors whose input block is compared whole: every market, both stacking factors'
      // ends, the default resistivities, a loss tangent and none
      {yc, road("plain"), {}},
      {yl, road("plain"), {{false, "Kfe", "0.92"}, {false, "RhoW", ""}, {false, "RhoAl", "9"}}},
      {yu, road("starting"), {{false, "Kfe", "0.97"}}},
      {yy, road("plain"), {{false, "TanDelta", "0.3"}, {false, "Kfe", ""}}},
      // found by the strict reading of the printed figures and the comparison of every input
      // line with the value used and the text typed:
      // a decimal comma, a full stop and full-width digits, read by their first digits
      {yy, plain, {{false, "L1", "6,2"}}},
      {yc, road("quick"), {{false, "L1", "6,5"}}},
      {yy, plain, {{false, "L1", "6。2"}}},
      {yy, plain, {{false, "f", "25,5"}}},
      {yy, plain, {{false, "Kfe", "0,92"}}},
      {yy, plain, {{true, "MinEff", "６７"}}},
      // letters after a number, blanks inside it, hex
      {yy, plain, {{false, "U", "690abc"}}},
      {yy, plain, {{false, "U", " 2 20 "}}},
      {yy, plain, {{false, "Kfe", "0x1"}}},
      {yy, plain, {{false, "RhoW", "2abc"}}},
      // resistivities printed as typed and computed with their first digits
      {yy, plain, {{false, "RhoW", "2,5"}}},
      {yy, plain, {{false, "RhoAl", "1,5"}}},
      // NaN and inf printed into the sheet
      {yy, plain, {{true, "MinEff", "NaN"}}},
      {yl, plain, {{true, "MaxSlotFill", "-inf"}}},
      // the mechanical loss: 0 and an empty box take the estimate, which the sheet does not show
      {yy, plain, {{true, "Pfw", "0"}}},
      {yy, plain, {{true, "Pfw", ""}}},
      {yy, road("quick"), {{true, "Pfw", "0"}}},
      {yy, plain, {{true, "Pfw", "inf"}}},
      {yy, plain, {{true, "Pfw", "NaN"}}},
      {yy, plain, {{true, "Pfw", "abc"}}},
      // after an optimisation the wire boxes hold a wire of a step it evaluated, not the one its
      // block prints
      {yy, road("optimise"), {}},
      {find("yl-4p-750w-cn"), road("optimise"), {}},
      // a quick design given up at its no-load point's failed circuit put the wire back but kept
      // the main winding block of the wire it had designed
      {ycFails, road("quick"), {}},
      // the optimisation's start-type wires were sums of steps: its block printed, and its box
      // held, the wire .7899995 mm
      {yc, road("optimise"), {}},
      {find("yc-4p-370w-na"), road("optimise"), {}},
      // the starting button straight after the optimisation: the windings of the boxes
      {find("yc-4p-370w-na"), road("optimise+then-starting"), {}},
      {yl, road("optimise+then-starting"), {}},
  };
}

// The faults found and not yet mended, to join the smoke list once mended (none now).
std::vector<Case> FoundCases(const std::vector<Design>&) { return {}; }

// The chains where the motor before changed the last: a motor whose magnetic circuit failed
// before a winding the window refuses, a sound motor before one the intake refuses.
std::vector<Case> OnceFoundChains(const std::vector<Design>& designs) {
  const Names find(designs);
  const auto road = Names::Road;
  const int plain = road("plain");
  const auto chain = [&](std::vector<Motor> before, int design, MutationSet mutations, int r) {
    Case c;
    c.chain = true;
    c.before = std::move(before);
    c.design = design;
    c.mutations = std::move(mutations);
    c.road = r;
    return c;
  };
  const int failing = find("yy-4p-370w-cn-di1-4.7");
  return {
      // a motor whose circuit failed leaves its mark on the next: its auxiliary page then skips
      // the main winding's check
      chain({{failing, plain, {}}}, find("yy-4p-250w-cn"),
            {{true, "MainCoilTurns", "0 0 0"}, {true, "Dm", "0.6"}}, plain),
      chain({{failing, plain, {}}}, find("yl-4p-750w-cn"), {{true, "MainCoilsPerPole", "4"}}, plain),
      // a motor the intake refuses shows the one before it
      chain({{find("yu-4p-180w-eu"), plain, {}}}, find("yy-4p-250w-cn"), {{false, "U", "0"}}, plain),
  };
}

// The chains of the CTest run: sound motors after others, as a designer goes from one to the
// next, and the chains once found where the motor before changed the last.
std::vector<Case> SmokeChains(const std::vector<Design>& designs) {
  const Names find(designs);
  const auto road = Names::Road;
  Case c;
  c.chain = true;
  c.before = {{find("yc-4p-370w-na"), road("quick"), {}}, {find("yu-4p-180w-eu"), road("curves"), {}}};
  c.design = find("yl-4p-750w-cn");
  c.road = road("plain");
  std::vector<Case> chains = {c};
  for (Case& found : OnceFoundChains(designs)) chains.push_back(std::move(found));
  return chains;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options o;
  const auto list = [](std::string_view text) {
    std::vector<std::string> items;
    std::size_t from = 0;
    while (from <= text.size()) {
      std::size_t end = text.find(',', from);
      if (end == std::string_view::npos) end = text.size();
      items.emplace_back(text.substr(from, end - from));
      from = end + 1;
    }
    return items;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const auto number = [&] { return std::atoi(argv[++i]); };
    if (arg == "--smoke") {
      o.smoke = true;
    } else if (arg == "--found") {
      o.found = true;
    } else if (arg == "--typed") {
      o.typed = true;
    } else if (arg == "--as-is") {
      o.asIs = true;
    } else if (arg == "--chains") {
      o.chains = true;
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (!hasValue) {
      return std::nullopt;
    } else if (arg == "--designs") {
      o.designs.push_back(argv[++i]);
    } else if (arg == "--roads") {
      for (const std::string& name : list(argv[++i])) {
        const auto& roads = AllRoads();
        const auto it = std::find_if(roads.begin(), roads.end(),
                                     [&](const Road& r) { return name == r.name; });
        if (it == roads.end()) return std::nullopt;
        o.roads.push_back(static_cast<int>(it - roads.begin()));
      }
    } else if (arg == "--values") {
      o.values = list(argv[++i]);
    } else if (arg == "--chain-count") {
      o.chainCount = std::max(0, number());
    } else if (arg == "--jobs") {
      o.jobs = std::max(1, number());
    } else if (arg == "--timeout") {
      o.timeout = std::max(1, number());
    } else if (arg == "--combos") {
      o.combos = std::max(0, number());
    } else if (arg == "--seed") {
      o.seed = static_cast<unsigned>(number());
    } else if (arg == "--every") {
      o.every = std::max(1, number());
    } else if (arg == "--slowest") {
      o.slowest = std::max(0, number());
    } else if (arg == "--slow") {
      o.slow = std::atof(argv[++i]);
    } else if (arg == "--retime") {
      o.retime = std::max(0, number());
    } else if (arg == "--write") {
      o.write = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  if ((o.smoke && o.found) || (o.typed && o.asIs)) return std::nullopt;
  return o;
}

std::vector<Design> ReadDesigns(std::vector<std::filesystem::path> folders) {
  if (folders.empty())
    folders = {VELTRANO_DESIGNS_DIR, VELTRANO_EXAMPLES_DIR, VELTRANO_CIRCUIT_FAILURE_DIR};
  std::vector<Design> designs;
  std::vector<std::filesystem::path> files;
  for (const auto& folder : folders) {
    std::vector<std::filesystem::path> these;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".design") these.push_back(entry.path());
    std::sort(these.begin(), these.end());
    files.insert(files.end(), these.begin(), these.end());
  }
  for (const auto& path : files) {
    DesignFile file = ReadDesignFile(path);
    if (!file.errors.empty()) {
      std::cerr << "design-fuzz: " << path << ": " << file.errors.front() << "\n";
      std::exit(2);
    }
    designs.push_back({path.stem().string(), std::move(file)});
  }
  return designs;
}

// The kind of a finding ("[kind] text").
std::string KindOf(const std::string& finding) {
  if (finding.size() < 3 || finding[0] != '[') return "?";
  return finding.substr(1, finding.find(']') - 1);
}

// Writes a faulty case for design-run: its design file, or for a chain its motors and the
// command line that runs them.
void WriteCase(const std::vector<Design>& designs, const Outcome& out, const std::filesystem::path& dir,
               std::size_t number) {
  std::filesystem::create_directories(dir);
  const std::string stem = "case-" + std::to_string(number);
  const auto write = [&](int design, const MutationSet& mutations, const std::string& name) {
    const std::filesystem::path path = dir / (name + ".design");
    std::ofstream(path) << FileText(Mutated(designs[static_cast<std::size_t>(design)].file, mutations));
    return path;
  };
  if (!out.c.chain) {
    std::cout << "    written to " << write(out.c.design, out.c.mutations, stem).string() << "\n";
    return;
  }
  std::string command = "design-run";
  for (std::size_t i = 0; i < out.c.before.size(); ++i) {
    const Motor& m = out.c.before[i];
    command += std::string(" --first ") + AllRoads()[static_cast<std::size_t>(m.road)].name + ":" +
               write(m.design, m.mutations, stem + "-" + std::to_string(i)).string();
  }
  for (const std::string& a : RoadArguments(AllRoads()[static_cast<std::size_t>(out.c.road)].options))
    command += " " + a;
  command += " " + write(out.c.design, out.c.mutations, stem + "-last").string();
  std::ofstream(dir / (stem + ".sh")) << command << "\n";
  std::cout << "    written to " << (dir / (stem + ".sh")).string() << ": " << command << "\n";
}

int Main(const Options& o) {
  const std::vector<Design> designs = ReadDesigns(o.designs);
  std::vector<Case> cases;
  if (o.chains) {
    cases = o.smoke ? SmokeChains(designs) : o.found ? std::vector<Case>{} : BuildChains(designs, o);
  } else {
    cases = o.smoke ? SmokeCases(designs) : o.found ? FoundCases(designs) : BuildCases(designs, o);
  }
  std::cout << "design-fuzz: " << cases.size() << (o.chains ? " chains" : " runs") << " of "
            << designs.size() << " designs, " << o.jobs << " at a time\n";

  std::vector<Outcome> outcomes;
  std::size_t reported = 0;
  std::size_t faulty = 0;
  const auto started = std::chrono::steady_clock::now();
  RunAll(designs, cases, o.jobs, o.timeout, true, [&](Outcome out) {
    if (!out.fault.empty() || !out.findings.empty()) {
      std::cout << "FAULT " << Describe(designs, out.c) << "\n";
      if (!out.fault.empty()) std::cout << "    [" << out.faultKind << "] " << out.fault << "\n";
      for (const std::string& f : out.findings) std::cout << "    " << f << "\n";
      if (!o.write.empty()) WriteCase(designs, out, o.write, faulty);
      ++faulty;
    }
    if (out.seconds > o.slow && !o.quiet) {
      char t[32];
      std::snprintf(t, sizeof t, "SLOW %.3f s  ", out.seconds);
      std::cout << t << Describe(designs, out.c) << "\n";
    }
    outcomes.push_back(std::move(out));
    if (!o.quiet && outcomes.size() - reported >= 500) {
      reported = outcomes.size();
      std::cout << "  ... " << reported << " runs\n" << std::flush;
    }
  });
  const double total =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  // counts: runs by road, and runs with a fault of each kind
  std::size_t accepted = 0;
  std::map<std::string, std::size_t> perRoad, perKind;
  for (const Outcome& out : outcomes) {
    accepted += out.accepted;
    ++perRoad[AllRoads()[static_cast<std::size_t>(out.c.road)].name];
    std::set<std::string> kinds;
    if (!out.faultKind.empty()) kinds.insert(out.faultKind);
    for (const std::string& f : out.findings) kinds.insert(KindOf(f));
    for (const std::string& k : kinds) ++perKind[k];
  }
  std::cout << "\nruns " << outcomes.size() << " (" << (o.chains ? "last motor accepted " : "intake accepted ")
            << accepted << ") in " << static_cast<int>(total) << " s\n";
  for (const auto& [road, n] : perRoad) std::cout << "  " << road << ": " << n << "\n";
  std::cout << "runs with a fault " << faulty << "\n";
  for (const auto& [kind, n] : perKind) std::cout << "  " << kind << ": " << n << "\n";

  // the slowest
  std::vector<const Outcome*> bySpeed;
  for (const Outcome& out : outcomes)
    if (out.seconds >= 0.0) bySpeed.push_back(&out);
  std::sort(bySpeed.begin(), bySpeed.end(),
            [](const Outcome* a, const Outcome* b) { return a->seconds > b->seconds; });
  if (o.slowest > 0) std::cout << "\nslowest runs:\n";
  for (std::size_t i = 0; i < bySpeed.size() && static_cast<int>(i) < o.slowest; ++i) {
    char t[32];
    std::snprintf(t, sizeof t, "%8.3f s  ", bySpeed[i]->seconds);
    std::cout << t << Describe(designs, bySpeed[i]->c) << "\n";
  }
  if (o.retime > 0) {
    std::vector<Case> again;
    for (std::size_t i = 0; i < bySpeed.size() && static_cast<int>(i) < o.retime; ++i)
      again.push_back(bySpeed[i]->c);
    std::cout << "\nthe slowest again, one at a time, lines not read:\n";
    RunAll(designs, again, 1, o.timeout, false, [&](const Outcome& out) {
      char t[32];
      std::snprintf(t, sizeof t, "%8.3f s  ", out.seconds);
      std::cout << t << Describe(designs, out.c) << "\n";
    });
  }
  return faulty > 0 ? 1 : 0;
}

}  // namespace
}  // namespace veltrano

int main(int argc, char** argv) {
  const std::optional<veltrano::Options> options = veltrano::ParseArguments(argc, argv);
  if (!options) {
    std::cerr << "usage: design-fuzz [--designs DIR ...] [--roads NAME,...] [--values TEXT,...] "
                 "[--typed | --as-is] [--chains] [--chain-count N] [--smoke | --found] [--jobs N] "
                 "[--timeout S] [--combos N] [--seed N] [--every K] [--slowest K] [--retime K] "
                 "[--slow S] [--write DIR] [--quiet]\n";
    return 2;
  }
  return veltrano::Main(*options);
}
