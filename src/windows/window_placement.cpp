#include "windows/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace veltrano {
namespace {

// The margins the window system has told for `w`'s frame; none before it is on screen.
QMargins KnownMargins(const QWidget& w) {
  const QWindow* handle = w.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// A coordinate of a span of `length` within [low, low + room): as close to `wanted` as fits,
// `low` when it does not fit at all.
int Fit(int wanted, int length, int low, int room) {
  return std::max(low, std::min(wanted, low + room - length));
}

// Places a window once more when it is first on screen, now that its frame is known, in case
// the frame it was placed with (another window's, or none) was not its own. It watches the
// window for its first show and then its native window for the first exposure, acts once and
// goes.
class PlaceWhenFramed : public QObject {
 public:
  PlaceWhenFramed(QWidget& window, const WindowPlacement& placement)
      : QObject(&window), window_(window), placement_(placement) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
               window_.isVisible()) {
      if (!KnownMargins(window_).isNull()) PlaceOnScreen(window_, placement_);
      deleteLater();
      window_.removeEventFilter(this);
      watched->removeEventFilter(this);
    }
    return false;
  }

 private:
  QWidget& window_;
  WindowPlacement placement_;
};

}  // namespace

QRect PlacedFrame(const WindowPlacement& placement, const QRect& area, const QSize& content,
                  const QMargins& margins) {
  const QSize frame = content.grownBy(margins);
  QPoint at;
  switch (placement.rule) {
    case WindowPlacement::Rule::Centre:
      at = area.topLeft() + QPoint((area.width() - frame.width()) / 2,
                                   (area.height() - frame.height()) / 2);
      break;
    case WindowPlacement::Rule::TopRight:
      at = QPoint(area.right() + 1 - frame.width(), area.top());
      break;
    case WindowPlacement::Rule::Client:
      at = placement.client - QPoint(margins.left(), margins.top());
      break;
  }
  return QRect(QPoint(Fit(at.x(), frame.width(), area.left(), area.width()),
                      Fit(at.y(), frame.height(), area.top(), area.height())),
               frame);
}

void PolishForShow(QWidget& window) {
  window.ensurePolished();
  // children made after the window was first polished (a window polished early polishes no
  // more of them): their style, style sheets included, sets their sizes
  for (QWidget* child : window.findChildren<QWidget*>()) child->ensurePolished();
}

QMargins FrameMarginsOf(const QWidget& window) {
  if (const QMargins own = KnownMargins(window); !own.isNull()) return own;
  // the window that owns it, then any other of the program's windows on screen
  if (const QWidget* owner = window.parentWidget(); owner && owner->window()->isVisible())
    if (const QMargins m = KnownMargins(*owner->window()); !m.isNull()) return m;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible() || other->windowType() == Qt::Popup ||
        other->windowType() == Qt::ToolTip)
      continue;
    if (const QMargins m = KnownMargins(*other); !m.isNull()) return m;
  }
  return {};
}

void PlaceOnScreen(QWidget& window, const WindowPlacement& placement) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // the size the window shows at: laid out as its first show would lay it out
  PolishForShow(window);
  if (!window.isVisible()) {
    if (QLayout* layout = window.layout()) layout->activate();  // its minimum size
    if (!window.testAttribute(Qt::WA_Resized)) {
      window.adjustSize();
      window.setAttribute(Qt::WA_Resized, false);
    }
  }
  const QMargins margins = FrameMarginsOf(window);
  WindowPlacement onScreen = placement;
  onScreen.client += screen->geometry().topLeft();
  const QRect frame = PlacedFrame(onScreen, screen->availableGeometry(), window.size(), margins);
  const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
  // Before the window is created Qt takes a position as the frame's (the window manager puts
  // the frame there); once created, as the frame's only when it knows the frame, else as the
  // content's, the frame to come around it.
  const bool frameKnown = !KnownMargins(window).isNull();
  if (!window.testAttribute(Qt::WA_WState_Created) || frameKnown)
    window.move(frame.topLeft());
  else
    window.move(client);
  if (!frameKnown && !window.isVisible()) new PlaceWhenFramed(window, placement);
}

void CentreOnScreenOnce(QWidget& window, bool& placed) {
  if (placed) return;
  placed = true;
  PlaceOnScreen(window, WindowPlacement::Centre());
}

}  // namespace veltrano
