// Veltrano: design of small single-phase induction motors.
//
// Start-up: one copy per user. A second copy ends at once, without a message and without a
// window. Otherwise the main frame comes up, after a warning when the working folder or the
// lock could not be set up, and the event loop runs until the frame's shutdown ends it.
#include <QApplication>

#include "app/example_designs.h"
#include "app/mframe.h"
#include "app/startup.h"
#include "app/work_windows.h"
#include "model/context.h"
#include "platform/design_database.h"
#include "windows/qt_host.h"

int main(int argc, char* argv[]) {
  using namespace veltrano;
  QCoreApplication::setApplicationName(QString::fromUtf8(kProgramTitle));
  QCoreApplication::setOrganizationName(QString::fromUtf8(kProgramTitle));

  const Startup startup = PrepareStartup();
  if (startup.anotherCopyRuns) return 0;

  QApplication app(argc, argv);
  // The program ends only through the frame's shutdown, not when some window happens to be the
  // last one closed.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallQtChineseTranslations();

  QtHost host;
  // The block files live in the working folder, never in the folder the program started from.
  DesignContext ctx(host, startup.folder.isEmpty()
                              ? std::filesystem::path(".")
                              : std::filesystem::path(startup.folder.toStdString()));
  ReportStartupError(startup, host);
  // The design database lies beside the block files.
  DesignDatabase designs(DesignDatabasePath(ctx.sheet.Dir()));
  // A new database starts with the example motors, so that there is something to open.
  SeedNewDesignDatabase(designs);
  ctx.records = &designs;

  MFrm frame(ctx);
  ConnectHostToFrame(host, frame);
  RegisterWorkWindows(frame, ctx, host);
  frame.show();
  return QApplication::exec();
}
