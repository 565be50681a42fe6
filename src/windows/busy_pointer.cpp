#include "windows/busy_pointer.h"

#include <QApplication>
#include <QCursor>

namespace veltrano {
namespace {

int holders = 0;
int boxesUp = 0;
bool shown = false;  // the program's override pointer is set

// The one override pointer the program sets: busy while held and no box is up.
void ShowPointer() {
  if (!QApplication::instance()) return;
  const bool busy = holders > 0 && boxesUp == 0;
  if (busy == shown) return;
  shown = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace

void BusyPointer::Hold() {
  ++holders;
  ShowPointer();
}

void BusyPointer::Release() {
  if (holders > 0) --holders;
  ShowPointer();
}

BusyPointer::BoxUp::BoxUp() {
  ++boxesUp;
  ShowPointer();
}

BusyPointer::BoxUp::~BoxUp() {
  --boxesUp;
  ShowPointer();
}

}  // namespace veltrano
