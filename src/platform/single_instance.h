// One running copy per user: a lock file in the per-user data folder.
//
// The first copy holds the lock for its whole run. A second copy finds it held and ends. A lock
// left behind by a copy that crashed belongs to a process that no longer runs; it is taken over
// so that it never blocks the next start.
#pragma once
#include <QLockFile>
#include <QString>

namespace veltrano {

inline constexpr const char* kInstanceLockFile = "veltrano.lock";

class SingleInstance {
 public:
  enum class Start {
    First,           // this copy holds the lock
    AlreadyRunning,  // another copy holds it
    Failed           // the lock could not be made (folder missing, not writable, ...)
  };

  // The lock file lies in `folder`.
  explicit SingleInstance(const QString& folder);
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes the lock without waiting. The lock is released when this object goes.
  Start Acquire();

 private:
  QLockFile lock_;
};

}  // namespace veltrano
