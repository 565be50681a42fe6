// The desktop program the frame hands work to: the calculator.
#pragma once
#include <QString>
#include <QStringList>

namespace veltrano {

// The desktop calculators looked for, in order of preference.
QStringList CalculatorPrograms();

// The full path of the first calculator of CalculatorPrograms() found in `searchPaths` (the
// system PATH when empty), or "" when there is none.
QString FindCalculator(const QStringList& searchPaths = {});

// Starts the first calculator found as a program of its own and returns at once; false when
// none is installed or it could not be started. No shell is involved.
bool StartCalculator();

}  // namespace veltrano
