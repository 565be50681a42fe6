#include "app/example_designs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/input/design_file.h"
#include "engine/record/record_writer.h"
#include "engine/run/design_road.h"
#include "model/context.h"
#include "model/silent_host.h"
#include "platform/design_database.h"

namespace veltrano {

namespace {
// Where the build puts the example design files among the program's resources.
const char* const kExampleFolder = ":/examples";
}  // namespace

std::vector<ExampleDesign> BuiltInExampleDesigns() {
  std::vector<ExampleDesign> examples;
  const QDir folder(QString::fromUtf8(kExampleFolder));
  for (const QFileInfo& info :
       folder.entryInfoList({QStringLiteral("*.design")}, QDir::Files, QDir::Name)) {
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    examples.push_back({info.completeBaseName(), file.readAll().toStdString()});
  }
  return examples;
}

int StoreExampleDesigns(DesignDatabase& database, const std::vector<ExampleDesign>& examples) {
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return 0;
  int stored = 0;
  for (const ExampleDesign& example : examples) {
    const DesignFile file = ParseDesignFile(example.text);
    if (!file.errors.empty()) continue;
    SilentHost host;
    DesignContext ctx(host, std::filesystem::path(scratch.path().toStdString()));
    if (!RunSettledQuickDesign(ctx, file).accepted) continue;
    DesignRecordRow row = BuildDesignRecord(ctx);
    row[RecordColumnIndex("注释")] = RecordCell::Of(file.description);
    if (database.Append(row).ok) ++stored;
  }
  return stored;
}

void SeedNewDesignDatabase(DesignDatabase& database) {
  if (QFileInfo::exists(database.Path())) return;
  StoreExampleDesigns(database, BuiltInExampleDesigns());
}

}  // namespace veltrano
