// The data manager over a table of a thousand stored designs: opening the window (the whole
// table read, the first record shown) and moving from record to record; and what every request
// of the store costs before its own work on such a file (the file's check, the write lock and the
// table's columns: the table upgrade with nothing to add). The file of a thousand designs holds
// about 4 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlQuery>
#include <filesystem>
#include <memory>

#include "app/frm_shuju.h"
#include "engine/record/record_writer.h"
#include "noop_host.h"
#include "reference_motor.h"
#include "temp_dir.h"

namespace veltrano::bench {
namespace {

constexpr int kRecords = 1000;

// A database of `kRecords` designs: the example motors, each with its input block and main
// winding in the sheet, stored round and round.
class ThousandDesigns {
 public:
  ThousandDesigns() : store_(DesignDatabasePath(dir_.path())) {
    std::vector<DesignRecordRow> rows;
    for (const char* name : {"yy-4p-250w-cn", "yc-4p-750w-na", "yl-4p-550w-cn", "yu-2p-370w-kr",
                             "yu-4p-180w-eu"}) {
      DesignContext ctx(host_, dir_.path());
      if (!test::PrepareReferenceMotor(ctx, name).empty()) continue;
      rows.push_back(BuildDesignRecord(ctx));
    }
    for (int i = 0; i < kRecords; ++i) store_.Append(rows[static_cast<std::size_t>(i) % rows.size()]);
  }
  const QString& Path() const { return store_.Path(); }
  NoOpHost& Host() { return host_; }
  const std::filesystem::path& Dir() const { return dir_.path(); }

 private:
  test::TempDir dir_;
  NoOpHost host_;
  DesignDatabase store_;
};

ThousandDesigns& Designs() {
  static ThousandDesigns designs;
  return designs;
}

void BM_OpenDataManagerOnAThousandDesigns(benchmark::State& state) {
  ThousandDesigns& d = Designs();
  DesignContext ctx(d.Host(), d.Dir());
  for (auto _ : state) {
    auto window = std::make_unique<FrmShuju>(ctx, d.Path());
    window->Activate();
    benchmark::DoNotOptimize(window->RecordCount());
  }
}
BENCHMARK(BM_OpenDataManagerOnAThousandDesigns)->Unit(benchmark::kMillisecond);

void BM_MoveToTheNextRecord(benchmark::State& state) {
  ThousandDesigns& d = Designs();
  DesignContext ctx(d.Host(), d.Dir());
  FrmShuju window(ctx, d.Path());
  window.Activate();
  for (auto _ : state) {
    if (window.Position() + 1 >= window.RecordCount()) window.First();
    window.Next();
  }
}
BENCHMARK(BM_MoveToTheNextRecord)->Unit(benchmark::kMicrosecond);

void BM_LastThenFirst(benchmark::State& state) {
  ThousandDesigns& d = Designs();
  DesignContext ctx(d.Host(), d.Dir());
  FrmShuju window(ctx, d.Path());
  window.Activate();
  for (auto _ : state) {
    window.Last();
    window.First();
  }
}
BENCHMARK(BM_LastThenFirst)->Unit(benchmark::kMicrosecond);

void BM_UpgradeOfAThousandDesigns(benchmark::State& state) {
  ThousandDesigns& d = Designs();
  DesignDatabase store(d.Path());
  for (auto _ : state) benchmark::DoNotOptimize(store.UpgradeTable().ok);
}
BENCHMARK(BM_UpgradeOfAThousandDesigns)->Unit(benchmark::kMillisecond);

// SQLite's quick check of the whole file alone, on a connection of its own.
void BM_QuickCheckOfAThousandDesigns(benchmark::State& state) {
  ThousandDesigns& d = Designs();
  DesignDatabaseConnection connection(d.Path(), DesignDatabase::kDefaultBusyTimeoutMs);
  if (!connection.Open()) {
    state.SkipWithError("cannot open the database");
    return;
  }
  QSqlDatabase db = connection.Db();
  for (auto _ : state) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA quick_check(1)"));
    benchmark::DoNotOptimize(q.next() && q.value(0).toString() == QStringLiteral("ok"));
  }
}
BENCHMARK(BM_QuickCheckOfAThousandDesigns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrano::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
