#include "windows/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QTimer>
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

// Places a window once more when it is first on screen, now that its frame is known (it was
// placed with another window's, or none), and again when its layout grows it soon after (some
// sizes settle only at the first painting). It goes once the window has settled, or as soon as
// the user acts on the window (a click, a key), which leaves it where it is.
class PlaceWhenShown : public QObject {
 public:
  // How long after its first exposure a window's own resizes are taken as its layout settling
  // (no user resizes a window that soon).
  static constexpr int kSettleMs = 1000;

  PlaceWhenShown(QWidget& window, const WindowPlacement& placement)
      : QObject(&window), window_(window), placement_(placement) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      switch (event->type()) {
        case QEvent::Show:
          if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
          break;
        case QEvent::Resize:
          if (shown_) PlaceSoon();
          break;
        default:
          break;
      }
    } else if (watched == window_.windowHandle()) {
      switch (event->type()) {
        case QEvent::Expose:
          if (!shown_ && window_.isVisible()) {
            shown_ = true;
            PlaceSoon();
            QTimer::singleShot(kSettleMs, this, [this] { Done(); });
          }
          break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
          Done();
          break;
        default:
          break;
      }
    }
    return false;
  }

 private:
  // Once the events of the moment are handled (several resizes come together).
  void PlaceSoon() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          queued_ = false;
          if (window_.isVisible()) PlaceOnScreen(window_, placement_);
        },
        Qt::QueuedConnection);
  }
  void Done() {
    window_.removeEventFilter(this);
    if (QWindow* handle = window_.windowHandle()) handle->removeEventFilter(this);
    deleteLater();
  }

  QWidget& window_;
  WindowPlacement placement_;
  bool shown_ = false;   // exposed once
  bool queued_ = false;  // a placement is due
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
  // Children made after the window was first polished (a window polished early polishes no
  // more of them): their style, style sheets included, sets their sizes. A layout keeps the
  // size hints of the widgets in it until a pass of the event loop, shown, tells it of their
  // new texts: forgotten here, so that the window's size hint is the one it shows with.
  for (QWidget* child : window.findChildren<QWidget*>()) {
    child->ensurePolished();
    child->updateGeometry();
  }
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
  QWindow* native = window.windowHandle();
  if (!window.testAttribute(Qt::WA_WState_Created) || !native)
    window.move(frame.topLeft());  // the window manager puts the frame there
  else if (!KnownMargins(window).isNull())
    native->setFramePosition(frame.topLeft());
  else
    window.move(client);  // the frame to come around the content
  if (!window.isVisible()) new PlaceWhenShown(window, placement);
}

void CentreOnScreenOnce(QWidget& window, bool& placed) {
  if (placed) return;
  placed = true;
  PlaceOnScreen(window, WindowPlacement::Centre());
}

}  // namespace veltrano
