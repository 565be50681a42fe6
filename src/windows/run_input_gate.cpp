#include "windows/run_input_gate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace veltrano {

RunInputGate::RunInputGate(Passes passes, QObject* parent)
    : QObject(parent), passes_(std::move(passes)) {}

RunInputGate::~RunInputGate() { SetArmed(false); }

void RunInputGate::SetArmed(bool armed) {
  if (armed == armed_) return;
  armed_ = armed;
  if (!QCoreApplication::instance()) return;
  if (armed)
    QCoreApplication::instance()->installEventFilter(this);
  else
    QCoreApplication::instance()->removeEventFilter(this);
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
      return true;
    default:
      return false;
  }
}

bool RunInputGate::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event)) return false;
  // Window-system windows hand their input on to the widgets, where it is weighed.
  if (watched->isWindowType()) return false;
  // The boxes the run opens take their answers.
  if (auto* widget = qobject_cast<QWidget*>(watched)) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && widget->window() == modal) return false;
  }
  return !(passes_ && passes_(watched, event));
}

}  // namespace veltrano
