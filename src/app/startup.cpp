#include "app/startup.h"

#include "model/host.h"
#include "platform/working_folder.h"

namespace veltrano {

Startup PrepareStartup() {
  Startup s;
  s.folder = WorkingFolderPath();
  s.error = EnterWorkingFolder().isEmpty();
  s.instance = std::make_unique<SingleInstance>(s.folder);
  switch (s.instance->Acquire()) {
    case SingleInstance::Start::First: break;
    case SingleInstance::Start::AlreadyRunning: s.anotherCopyRuns = true; break;
    case SingleInstance::Start::Failed: s.error = true; break;
  }
  return s;
}

void ReportStartupError(const Startup& startup, Host& host) {
  if (startup.error) host.Message(kStartupErrorMessage, kProgramTitle, MsgIcon::None, MsgButtons::Ok);
}

}  // namespace veltrano
