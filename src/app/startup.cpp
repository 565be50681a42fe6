#include "app/startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

QTranslator* InstallQtChineseTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

void ReportStartupError(const Startup& startup, Host& host) {
  if (startup.error) host.Message(kStartupErrorMessage, kProgramTitle, MsgIcon::None, MsgButtons::Ok);
}

}  // namespace veltrano
