// The pictures of the main frame's toolbar buttons, drawn by the program itself.
#pragma once
#include <QIcon>
#include <QString>

namespace veltrano {

// The picture of the toolbar button with `key`; an empty icon for a key without one.
QIcon ToolbarIcon(const QString& key);

}  // namespace veltrano
