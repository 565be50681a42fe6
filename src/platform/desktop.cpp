#include "platform/desktop.h"

#include <QProcess>
#include <QStandardPaths>

namespace veltrano {

QStringList CalculatorPrograms() {
  return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
          QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
          QStringLiteral("qalculate-gtk"),    QStringLiteral("qalculate-qt"),
          QStringLiteral("xcalc")};
}

QString FindCalculator(const QStringList& searchPaths) {
  for (const QString& program : CalculatorPrograms()) {
    const QString path = QStandardPaths::findExecutable(program, searchPaths);
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool StartCalculator() {
  const QString program = FindCalculator();
  return !program.isEmpty() && QProcess::startDetached(program, {});
}

}  // namespace veltrano
