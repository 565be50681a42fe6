// Starting the program while a copy runs: the second copy ends at once and the first goes on;
// a copy that was killed does not block the next start. Each test gives the program a private
// home, so the lock is the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "platform/single_instance.h"
#include "temp_dir.h"

namespace veltrano::test {
namespace {

constexpr int kWaitMs = 60000;

class SingleStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = QString::fromStdString(dir_.path().string());
    QDir(home_).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home_ + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env_.insert(QStringLiteral("HOME"), home_);
    env_.insert(QStringLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/data"));
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/config"));
    env_.insert(QStringLiteral("XDG_CACHE_HOME"), home_ + QStringLiteral("/cache"));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_ + QStringLiteral("/run"));
    lockFile_ = home_ + QStringLiteral("/data/Veltrano/Veltrano/") + kInstanceLockFile;
  }

  void TearDown() override {
    for (auto& p : started_) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(kWaitMs);
      }
    }
  }

  QProcess& Start() {
    started_.push_back(std::make_unique<QProcess>());
    QProcess& p = *started_.back();
    p.setProcessEnvironment(env_);
    p.setProgram(QStringLiteral(VELTRANO_PROGRAM));
    p.start();
    EXPECT_TRUE(p.waitForStarted(kWaitMs));
    return p;
  }

  // The process id written into the lock file, 0 when there is none.
  qint64 LockHolder() const {
    QFile f(lockFile_);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readLine().trimmed().toLongLong();
  }

  // Waits until `p` holds the lock; false when it ended or the wait ran out first.
  bool WaitForLock(QProcess& p) {
    return QTest::qWaitFor(
        [&] { return p.state() != QProcess::Running || LockHolder() == p.processId(); },
        kWaitMs) && p.state() == QProcess::Running;
  }

  test::TempDir dir_;
  QString home_, lockFile_;
  QProcessEnvironment env_;
  std::vector<std::unique_ptr<QProcess>> started_;
};

TEST_F(SingleStartTest, SecondCopyEndsAtOnceWhileTheFirstGoesOn) {
  QProcess& first = Start();
  ASSERT_TRUE(WaitForLock(first)) << first.readAllStandardError().toStdString();

  QProcess& second = Start();
  ASSERT_TRUE(second.waitForFinished(kWaitMs));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // No message: it said nothing at all.
  EXPECT_TRUE(second.readAllStandardError().isEmpty());

  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(LockHolder(), first.processId());
}

TEST_F(SingleStartTest, CopyThatWasKilledDoesNotBlockTheNextStart) {
  QProcess& first = Start();
  ASSERT_TRUE(WaitForLock(first));
  first.kill();
  ASSERT_TRUE(first.waitForFinished(kWaitMs));
  ASSERT_TRUE(QFile::exists(lockFile_)) << "a killed copy leaves its lock file";

  QProcess& next = Start();
  EXPECT_TRUE(WaitForLock(next)) << next.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace veltrano::test
