// The start-up before the main frame: the working folder, the one-copy-per-user rule and Qt's
// own texts in Chinese.
#pragma once
#include <QString>
#include <memory>

#include "platform/single_instance.h"

class QTranslator;

namespace veltrano {

class Host;

inline constexpr const char* kStartupErrorMessage = "您的电脑操作系统有错误,程序运行时可能出错。";

struct Startup {
  QString folder;                            // the working folder, the block files' home
  std::unique_ptr<SingleInstance> instance;  // the lock, held for the whole run
  bool anotherCopyRuns = false;              // end at once, silently
  bool error = false;                        // warn, then bring up the frame all the same
};

// Makes the per-user data folder the current directory and takes the one-copy lock there.
// Needs the application and organisation names set; runs before the application object exists.
Startup PrepareStartup();

// Shows the start-up warning when something went wrong.
void ReportStartupError(const Startup& startup, Host& host);

// Qt's own texts in Chinese, as every other text of the program: the standard buttons of the
// message boxes (确定, 取消, 是, 否) and the file and print dialogs. Installs Qt's translation
// for zh_CN from Qt's translations folder (the Debian package qt6-translations-l10n) on the
// application (which owns it); null when it is not installed, and Qt's texts stay English.
QTranslator* InstallQtChineseTranslations();

}  // namespace veltrano
