// Veltrano: design of small single-phase induction motors.
#include <QApplication>
#include <QMainWindow>

#include "platform/working_folder.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Veltrano");
  QApplication::setOrganizationName("Veltrano");
  veltrano::EnterWorkingFolder();

  QMainWindow frame;
  frame.setWindowTitle("Veltrano");
  frame.resize(1000, 700);
  frame.show();
  return QApplication::exec();
}
