// The font of the calculation sheet wherever it is shown: "宋体" 12 pt where it is installed,
// else a CJK font of the machine whose Latin letters keep the fixed columns of the sheet.
#pragma once
#include <QFont>

namespace veltrano {

QFont ReportFont();

}  // namespace veltrano
