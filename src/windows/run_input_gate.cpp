#include "windows/run_input_gate.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QStyleHints>
#include <QWidget>

namespace veltrano {
namespace {

bool IsPress(const QEvent* event) {
  return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

}  // namespace

RunInputGate::RunInputGate(Passes passes, QObject* parent)
    : QObject(parent), passes_(std::move(passes)) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

RunInputGate::~RunInputGate() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void RunInputGate::SetArmed(bool armed) {
  if (armed == armed_) return;
  armed_ = armed;
  pressBeforeRun_ = armed ? lastPress_ : std::nullopt;
}

bool RunInputGate::IsUserInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:  // typed text committed by an input method
    case QEvent::DragEnter:    // text or files dragged over a box, and dropped
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

bool RunInputGate::SecondClickOfStart(const QEvent* event) const {
  if (!pressBeforeRun_ || !IsPress(event)) return false;
  const quint64 at = static_cast<const QInputEvent*>(event)->timestamp();
  const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  return at >= *pressBeforeRun_ && at - *pressBeforeRun_ < interval;
}

bool RunInputGate::eventFilter(QObject* watched, QEvent* event) {
  if (!armed_) {
    if (IsPress(event) && watched->isWidgetType())
      lastPress_ = static_cast<const QInputEvent*>(event)->timestamp();
    return false;
  }
  if (!IsUserInput(event)) return false;
  // Window-system windows hand their input on to the widgets, where it is weighed.
  if (watched->isWindowType()) return false;
  // The boxes the run opens take their answers.
  if (auto* widget = qobject_cast<QWidget*>(watched)) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && widget->window() == modal) return false;
  }
  if (SecondClickOfStart(event)) return true;
  return !(passes_ && passes_(watched, event));
}

}  // namespace veltrano
