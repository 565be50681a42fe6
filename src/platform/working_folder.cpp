#include "platform/working_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace veltrano {

QString EnterWorkingFolder() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (dir.isEmpty() || !QDir().mkpath(dir) || !QDir::setCurrent(dir)) return {};
  return dir;
}

}  // namespace veltrano
