#include "platform/working_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace veltrano {

QString WorkingFolderPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString EnterWorkingFolder() {
  const QString dir = WorkingFolderPath();
  if (dir.isEmpty() || !QDir().mkpath(dir) || !QDir::setCurrent(dir)) return {};
  return dir;
}

}  // namespace veltrano
