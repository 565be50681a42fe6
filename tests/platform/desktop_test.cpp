// Finding the desktop calculator: the first installed program of the preference list, and only
// programs that can be run.
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "temp_dir.h"

namespace veltrano {
namespace {

void MakeProgram(const QString& dir, const QString& name, bool executable = true) {
  QFile f(QDir(dir).filePath(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  f.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                              : QFile::ReadOwner | QFile::WriteOwner);
}

TEST(FindCalculator, TakesTheFirstInstalledOfThePreferenceList) {
  struct Case {
    QStringList installed;
    QStringList notExecutable;
    QString expected;  // "" none
  };
  const Case cases[] = {
      {{}, {}, ""},
      {{"xcalc"}, {}, "xcalc"},
      {{"xcalc", "kcalc"}, {}, "kcalc"},
      {{"galculator", "gnome-calculator", "xcalc"}, {}, "gnome-calculator"},
      {{"qalculate-gtk"}, {}, "qalculate-gtk"},
      // A file that cannot be run is not a calculator.
      {{"xcalc"}, {"gnome-calculator"}, "xcalc"},
      {{}, {"kcalc"}, ""},
      // Programs of other names are not taken for one.
      {{"calc", "bc"}, {}, ""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    for (const QString& name : c.installed) MakeProgram(folder, name);
    for (const QString& name : c.notExecutable) MakeProgram(folder, name, false);
    const QString found = FindCalculator({folder});
    SCOPED_TRACE(c.installed.join(',').toStdString());
    if (c.expected.isEmpty())
      EXPECT_TRUE(found.isEmpty()) << found.toStdString();
    else
      EXPECT_EQ(found, QDir(folder).filePath(c.expected));
  }
}

}  // namespace
}  // namespace veltrano
