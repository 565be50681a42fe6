// The start-up before the frame: a working folder that cannot be made is an error worth the
// warning (the frame still comes up); a lock held by another copy is not an error but the
// signal to end silently.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTranslator>

#include "fake_host.h"
#include "temp_dir.h"

namespace veltrano::test {
namespace {

// Points the per-user data folder into a temporary place for one test and restores the
// environment and the current directory afterwards.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDir_ = QDir::currentPath();
    savedData_ = qgetenv("XDG_DATA_HOME");
    root_ = QString::fromStdString(dir_.path().string());
  }
  void TearDown() override {
    QDir::setCurrent(savedDir_);
    qputenv("XDG_DATA_HOME", savedData_);
  }
  void DataHome(const QString& path) { qputenv("XDG_DATA_HOME", path.toUtf8()); }

  TempDir dir_;
  QString root_, savedDir_;
  QByteArray savedData_;
};

TEST_F(StartupTest, FirstCopyRunsAndASecondIsToldToEnd) {
  DataHome(root_ + QStringLiteral("/data"));
  Startup first = PrepareStartup();
  EXPECT_FALSE(first.error);
  EXPECT_FALSE(first.anotherCopyRuns);
  EXPECT_TRUE(first.folder.startsWith(root_));
  EXPECT_EQ(QDir::currentPath(), QDir(first.folder).canonicalPath());

  Startup second = PrepareStartup();
  EXPECT_TRUE(second.anotherCopyRuns);
  EXPECT_FALSE(second.error);

  FakeHost host;
  ReportStartupError(first, host);
  ReportStartupError(second, host);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(StartupTest, FolderThatCannotBeMadeWarnsAndGoesOn) {
  // The data home is a plain file: no folder can be made under it.
  QFile blocker(root_ + QStringLiteral("/data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  DataHome(blocker.fileName());

  Startup s = PrepareStartup();
  EXPECT_TRUE(s.error);
  EXPECT_FALSE(s.anotherCopyRuns);
  EXPECT_EQ(QDir::currentPath(), savedDir_) << "stays where it was";

  FakeHost host;
  ReportStartupError(s, host);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "您的电脑操作系统有错误,程序运行时可能出错。");
  EXPECT_EQ(host.messages[0].title, "Veltrano");
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
}

// The program's message boxes and dialogs are all Chinese, their standard buttons too (Qt's
// translations come with the Debian package qt6-translations-l10n, which the install script
// installs).
TEST(QtTexts, StandardButtonsReadChinese) {
  QTranslator* translator = InstallQtChineseTranslations();
  ASSERT_NE(translator, nullptr) << "Qt's Chinese translation (qt6-translations-l10n) is missing";
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes |
                         QMessageBox::No);
  auto text = [&](QMessageBox::StandardButton b) { return box.button(b)->text().remove('&'); };
  EXPECT_EQ(text(QMessageBox::Ok), QStringLiteral("确定"));
  EXPECT_EQ(text(QMessageBox::Cancel), QStringLiteral("取消"));
  EXPECT_TRUE(text(QMessageBox::Yes).startsWith(QStringLiteral("是"))) << text(QMessageBox::Yes).toStdString();
  EXPECT_TRUE(text(QMessageBox::No).startsWith(QStringLiteral("否"))) << text(QMessageBox::No).toStdString();
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

}  // namespace
}  // namespace veltrano::test
