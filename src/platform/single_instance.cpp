#include "platform/single_instance.h"

#include <QDir>

namespace veltrano {

SingleInstance::SingleInstance(const QString& folder)
    : lock_(QDir(folder).filePath(QString::fromLatin1(kInstanceLockFile))) {
  // A running copy may hold the lock for days: the lock never goes stale by age, only when its
  // process has gone.
  lock_.setStaleLockTime(0);
}

SingleInstance::Start SingleInstance::Acquire() {
  if (lock_.isLocked() || lock_.tryLock(0)) return Start::First;
  return lock_.error() == QLockFile::LockFailedError ? Start::AlreadyRunning : Start::Failed;
}

}  // namespace veltrano
