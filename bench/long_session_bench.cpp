// A long session in one run of the program: 500 quick designs, 100 curves runs, 50
// optimisations and 50 stores into the design database, interleaved in 50 rounds (ten quick
// designs, two curves runs, an optimisation and a store), on one reference motor. Headless: the
// silent host, as the example designs are computed. Windowed: the program's frame with its
// report pane, the winding window shown and every work window registered, the program's Qt host
// (message boxes answered at once); each run lasts until the windows have painted its end.
//
// Every run starts from the same design state, so that each does the same work and only what the
// session keeps can make a later run slower. The counters give, per kind of run, the first and
// the last run's time and the median of the first and of the last ten (ms of the thread's CPU
// time, which other programs on the machine do not disturb as they do the wall clock; rendering
// off screen runs in the thread too); the resident memory after the first rounds and at the end,
// and its growth (MB); and what the session holds at its end: the items of both panels' pictures,
// the panels' lines, the report's undo steps, the database connections, and the open files,
// widgets and Qt objects beyond those after the first rounds. The first rounds fill what a program fills once
// (fonts, glyph caches, the allocator's pools); a session that keeps nothing per run has its last
// runs as fast as its first and no growth after them.
// Set QT_QPA_PLATFORM to measure on a real display (offscreen by default).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/mframe.h"
#include "app/work_windows.h"
#include "engine/forms/forms.h"
#include "model/context.h"
#include "model/silent_host.h"
#include "platform/design_database.h"
#include "reference_motor.h"
#include "temp_dir.h"
#include "windows/qt_host.h"

namespace veltrano::bench {
namespace {

constexpr int kRounds = 50;
constexpr int kQuickPerRound = 10;
constexpr int kCurvesPerRound = 2;
constexpr int kWarmRounds = 5;  // the rounds after which the session's holdings are its baseline

// The program's host with its message boxes answered at once (the optimisation's completion
// message, the store's confirmation): they are no part of a run's time.
class AnsweringHost : public QtHost {
 public:
  MsgResult Message(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgResult::Ok;
  }
};

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

long OpenFiles() {
  long n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// The application's Qt objects, and every object under the widgets and under them.
long QtObjects() {
  long n = QCoreApplication::instance()->findChildren<QObject*>().size();
  for (QWidget* widget : QApplication::topLevelWidgets()) n += 1 + widget->findChildren<QObject*>().size();
  return n;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// The times of one kind of run, in ms, in the order they ran.
struct RunTimes {
  std::vector<double> ms;
  void Report(benchmark::State& state, const std::string& kind) const {
    if (ms.empty()) return;
    const std::size_t ten = std::min<std::size_t>(10, ms.size());
    state.counters[kind + "_first_ms"] = ms.front();
    state.counters[kind + "_last_ms"] = ms.back();
    state.counters[kind + "_first10_ms"] = Median({ms.begin(), ms.begin() + static_cast<long>(ten)});
    state.counters[kind + "_last10_ms"] = Median({ms.end() - static_cast<long>(ten), ms.end()});
  }
};

// One session on `design`; `windowed` shows the frame and the winding window.
void LongSession(benchmark::State& state, const char* design, bool windowed) {
  AnsweringHost qtHost;
  SilentHost silentHost;
  Host& host = windowed ? static_cast<Host&>(qtHost) : silentHost;
  const test::TempDir dir;
  DesignContext ctx(host, dir.path());
  DesignDatabase designs(DesignDatabasePath(ctx.sheet.Dir()));
  ctx.records = &designs;

  std::unique_ptr<MFrm> frame;
  if (windowed) {
    frame = std::make_unique<MFrm>(ctx);
    ConnectHostToFrame(qtHost, *frame);
    RegisterWorkWindows(*frame, ctx, qtHost);
    frame->show();
  }
  if (const std::string error = test::LoadReferenceMotor(ctx, design, false); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool startType = IsStartType(EnsureDesignInput(ctx).motorType());
  const int curvesPage = startType ? WindingInput::kPageMain : WindingInput::kPageAux;
  const char* maximumButton =
      startType ? WindingControl("MainMaximum") : WindingControl("TwoWindingMaximum");
  const char* curvesButton =
      startType ? WindingControl("MainCurves") : WindingControl("TwoWindingCurves");

  // Brings the winding window back (the join minimises it), lets the windows settle.
  const auto settle = [&] {
    if (!windowed) return;
    if (QWidget* you = frame->WorkWindow(QString::fromUtf8(kFrmYou)); you && you->isMinimized())
      you->showNormal();
    QCoreApplication::processEvents();
  };
  // Times `click` on the winding form, until the windows have painted its end.
  const auto timed = [&](RunTimes& times, const std::function<void()>& click) {
    settle();
    const double t0 = ThreadCpuMs();
    click();
    if (windowed) QCoreApplication::processEvents();
    times.ms.push_back(ThreadCpuMs() - t0);
  };
  const auto click = [&](const char* button) { EnsureWindingInput(ctx).Click(button); };

  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  settle();
  const DesignState start = ctx.state;
  // the state after a quick design: where the curves start from
  click(WindingControl("QuickDesign"));
  const DesignState designed = ctx.state;

  RunTimes quick, curves, optimise;
  double residentWarm = 0;
  long filesWarm = 0, widgetsWarm = 0, objectsWarm = 0;
  for (auto _ : state) {
    for (int round = 1; round <= kRounds; ++round) {
      for (int i = 0; i < kQuickPerRound; ++i) {
        ctx.state = start;
        timed(quick, [&] { click(WindingControl("QuickDesign")); });
      }
      for (int i = 0; i < kCurvesPerRound; ++i) {
        ctx.state = designed;
        EnsureWindingInput(ctx).ChoosePage(curvesPage);
        click(maximumButton);
        timed(curves, [&] { click(curvesButton); });
      }
      EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
      ctx.state = start;
      timed(optimise, [&] { click(WindingControl("Optimise")); });
      ctx.state = designed;
      click(WindingControl("Store"));  // "存到数据库": a request of its own to the database
      settle();
      if (round == kWarmRounds) {
        residentWarm = ResidentMegabytes();
        filesWarm = OpenFiles();
        widgetsWarm = QApplication::allWidgets().size();
        objectsWarm = QtObjects();
      }
    }
  }
  quick.Report(state, "quick");
  curves.Report(state, "curves");
  optimise.Report(state, "optimise");
  const double resident = ResidentMegabytes();
  state.counters["rss_warm_MB"] = residentWarm;
  state.counters["rss_end_MB"] = resident;
  state.counters["rss_growth_MB"] = resident - residentWarm;
  std::size_t pictureItems = 0, panelLines = 0;
  for (const ResultPanel* panel : {&ctx.mainPanel, &ctx.auxPanel}) {
    if (panel->Background()) pictureItems += panel->Background()->Items().size();
    panelLines += panel->Lines().size();
  }
  state.counters["picture_items"] = static_cast<double>(pictureItems);
  state.counters["panel_lines"] = static_cast<double>(panelLines);
  if (windowed) state.counters["undo_steps"] = frame->Pane().document()->availableUndoSteps();
  state.counters["db_connections"] = QSqlDatabase::connectionNames().size();
  state.counters["files_growth"] = static_cast<double>(OpenFiles() - filesWarm);
  state.counters["widgets_growth"] =
      static_cast<double>(QApplication::allWidgets().size() - widgetsWarm);
  state.counters["objects_growth"] = static_cast<double>(QtObjects() - objectsWarm);
}

void Headless(benchmark::State& state, const char* design) { LongSession(state, design, false); }
void Windowed(benchmark::State& state, const char* design) { LongSession(state, design, true); }

BENCHMARK_CAPTURE(Headless, yu_4p_180w_eu, "yu-4p-180w-eu")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Headless, yl_4p_550w_cn, "yl-4p-550w-cn")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Windowed, yu_4p_180w_eu, "yu-4p-180w-eu")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Windowed, yl_4p_550w_cn, "yl-4p-550w-cn")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace veltrano::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
