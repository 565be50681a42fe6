// Holds back the user's input while a calculation runs.
//
// A long calculation runs inside the handler of the click that started it and gives the event
// loop its turns; whatever the user does meanwhile is handled in those turns. While the gate is
// armed, every input that could change a form reaches no window of the program: mouse presses,
// key presses, wheel turns, shortcuts, context menus, touch and tablet input, text from an input
// method and text dragged and dropped. Only the boxes the calculation itself opens (the modal
// message and input boxes) and what the gate's owner lets through (the run's cancel) take it.
// Painting, moving and resizing go on.
//
// The second click of a double click is not an action of its own: a mouse press that comes
// within the desktop's double-click interval of the press that started the run is held back
// too, wherever it lands, so that a double click on a button that turns into the run's cancel
// starts the run and does not cancel it at once.
#pragma once
#include <QObject>
#include <functional>
#include <optional>

class QEvent;

namespace veltrano {

class RunInputGate : public QObject {
 public:
  // `passes` tells whether an input event for `target` goes through although a run is on. It
  // may act on the event itself (the owner presses the run's cancel for an Esc) and hold it.
  using Passes = std::function<bool(QObject* target, QEvent* event)>;

  // Watches the application's events from now on (disarmed: it only notes mouse presses).
  explicit RunInputGate(Passes passes, QObject* parent = nullptr);
  ~RunInputGate() override;

  // Armed: holds back the user's input.
  void SetArmed(bool armed);
  bool Armed() const { return armed_; }

  // An event that the gate weighs (user input of some kind).
  static bool IsUserInput(const QEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A press within the double-click interval of the press before the run.
  bool SecondClickOfStart(const QEvent* event) const;

  Passes passes_;
  bool armed_ = false;
  std::optional<quint64> lastPress_;       // time of the last mouse press seen disarmed (ms)
  std::optional<quint64> pressBeforeRun_;  // the last press before the gate was armed
};

}  // namespace veltrano
