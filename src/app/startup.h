// The start-up before the main frame: the working folder and the one-copy-per-user rule.
#pragma once
#include <QString>
#include <memory>

#include "platform/single_instance.h"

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

}  // namespace veltrano
