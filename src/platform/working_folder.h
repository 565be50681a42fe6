// The program's working folder: the per-user data folder, made the current directory at
// start-up so that the block files, pictures and the database never land in (or get deleted
// from) the folder the program was started from.
#pragma once
#include <QString>

namespace veltrano {

// The per-user data folder (it may not exist yet). Needs the application and organisation
// names set first.
QString WorkingFolderPath();

// Creates the per-user data folder when absent and makes it the current directory. Returns the
// folder, or an empty string when it could not be made or entered.
QString EnterWorkingFolder();

}  // namespace veltrano
