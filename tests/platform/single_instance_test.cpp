// One running copy per user: the second copy finds the lock held; a lock left behind by a copy
// that died is taken over.
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "temp_dir.h"

namespace veltrano {
namespace {

QString Folder(const test::TempDir& dir) { return QString::fromStdString(dir.path().string()); }

TEST(SingleInstance, SecondCopyFindsTheLockHeldUntilTheFirstEnds) {
  test::TempDir dir;
  {
    SingleInstance first(Folder(dir));
    ASSERT_EQ(first.Acquire(), SingleInstance::Start::First);
    SingleInstance second(Folder(dir));
    EXPECT_EQ(second.Acquire(), SingleInstance::Start::AlreadyRunning);
    // Asking again keeps the lock of the first.
    EXPECT_EQ(first.Acquire(), SingleInstance::Start::First);
  }
  EXPECT_FALSE(QFile::exists(QDir(Folder(dir)).filePath(kInstanceLockFile)));
  SingleInstance next(Folder(dir));
  EXPECT_EQ(next.Acquire(), SingleInstance::Start::First);
}

TEST(SingleInstance, LockOfACopyThatDiedDoesNotBlockTheNextStart) {
  test::TempDir dir;
  const QString folder = Folder(dir);
  // A copy that takes the lock and dies without releasing it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SingleInstance crashed(folder);
    _exit(crashed.Acquire() == SingleInstance::Start::First ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(QFile::exists(QDir(folder).filePath(kInstanceLockFile)));

  SingleInstance next(folder);
  EXPECT_EQ(next.Acquire(), SingleInstance::Start::First);
}

TEST(SingleInstance, MissingFolderIsAFailureNotAnotherCopy) {
  test::TempDir dir;
  SingleInstance lock(Folder(dir) + QStringLiteral("/does/not/exist"));
  EXPECT_EQ(lock.Acquire(), SingleInstance::Start::Failed);
}

}  // namespace
}  // namespace veltrano
