// Where a work window first appears: centred on its screen, once; afterwards it stays where the
// user left it.
#pragma once
#include <QScreen>
#include <QWidget>

namespace veltrano {

inline void CentreOnScreenOnce(QWidget& window, bool& placed) {
  if (placed) return;
  placed = true;
  if (QScreen* screen = window.screen()) {
    QRect r(QPoint(0, 0), window.sizeHint());  // the frame is not known before the first show
    r.moveCenter(screen->availableGeometry().center());
    window.move(r.topLeft());
  }
}

}  // namespace veltrano
