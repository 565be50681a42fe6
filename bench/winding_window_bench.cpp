// The optimisation of the heaviest reference motor with the winding window shown, against the
// same run headless. Windowed: the program's Qt host (an event-loop pass at most every few
// milliseconds), the window bound to the form, the run started by a click of its button; the
// counter "repaints_per_s" counts the window's frames (its update requests) per second of the
// run, which lasts until the window has painted its end, and "frame_ms" the time they took to
// paint. Headless: the same click with a host whose yield does nothing. Set QT_QPA_PLATFORM to
// measure on a real display (offscreen by default).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <chrono>
#include <string>

#include "engine/forms/forms.h"
#include "noop_host.h"
#include "reference_motor.h"
#include "temp_dir.h"
#include "windows/frm_you.h"
#include "windows/qt_host.h"

namespace veltrano::bench {

// Counts the frames of one top-level window (its update requests) and the time spent painting
// them.
class FrameTimingApplication : public QApplication {
 public:
  using QApplication::QApplication;
  QObject* watched = nullptr;
  long frames = 0;
  double frameSeconds = 0;

  bool notify(QObject* receiver, QEvent* event) override {
    if (receiver != watched || event->type() != QEvent::UpdateRequest)
      return QApplication::notify(receiver, event);
    ++frames;
    const auto t0 = std::chrono::steady_clock::now();
    const bool done = QApplication::notify(receiver, event);
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return done;
  }
};

namespace {

constexpr const char* kHeaviest = "yl-4p-550w-cn";

// The program's host, but the completion message at the end of the run is answered at once
// (it is no part of the run's time).
class AnsweringHost : public QtHost {
 public:
  MsgResult Message(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgResult::Ok;
  }
};

FrameTimingApplication& App() { return *static_cast<FrameTimingApplication*>(qApp); }

// The heaviest reference motor loaded without its auxiliary winding; false (the benchmark
// skipped with the reason) when it could not be.
bool LoadHeaviest(benchmark::State& state, DesignContext& ctx) {
  const std::string error = test::LoadReferenceMotor(ctx, kHeaviest, false);
  if (error.empty()) return true;
  state.SkipWithError(error.c_str());
  return false;
}

void BM_OptimiseWindowed(benchmark::State& state) {
  AnsweringHost host;
  const test::TempDir dir;
  DesignContext ctx(host, dir.path());
  if (!LoadHeaviest(state, ctx)) return;
  FrmYou window(ctx);
  window.show();
  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  QCoreApplication::processEvents();
  auto* button = window.findChild<QPushButton*>(WindingControl("Optimise"));
  const DesignState start = ctx.state;
  double seconds = 0, frameSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ctx.state = start;
    QCoreApplication::processEvents();
    App().watched = &window;
    App().frames = 0;
    App().frameSeconds = 0;
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    button->click();
    QCoreApplication::processEvents();  // the run's end painted: the window shows it
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    frames += App().frames;
    frameSeconds += App().frameSeconds;
    App().watched = nullptr;
  }
  state.counters["repaints_per_s"] = seconds > 0 ? frames / seconds : 0;
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  // the time the run's frames took to paint, in ms per run
  state.counters["frame_ms"] =
      benchmark::Counter(frameSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_OptimiseHeadless(benchmark::State& state) {
  NoOpHost host;
  const test::TempDir dir;
  DesignContext ctx(host, dir.path());
  if (!LoadHeaviest(state, ctx)) return;
  EnsureWindingInput(ctx).ChoosePage(WindingInput::kPageAuto);
  const DesignState start = ctx.state;
  for (auto _ : state) {
    state.PauseTiming();
    ctx.state = start;
    state.ResumeTiming();
    EnsureWindingInput(ctx).Click(WindingControl("Optimise"));
    benchmark::DoNotOptimize(ctx.state.GcuBest);
  }
}

BENCHMARK(BM_OptimiseHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimiseWindowed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrano::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  veltrano::bench::FrameTimingApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
