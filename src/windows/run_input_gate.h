// Holds back the user's input while a calculation runs.
//
// A long calculation runs inside the handler of the click that started it and gives the event
// loop its turns; whatever the user does meanwhile is handled in those turns. While the gate is
// armed, mouse presses, key presses, wheel turns and shortcuts reach no window of the program,
// except the boxes the calculation itself opens (the modal message and input boxes) and what
// the gate's owner lets through (the run's cancel). Painting, moving and resizing go on.
#pragma once
#include <QObject>
#include <functional>

class QEvent;

namespace veltrano {

class RunInputGate : public QObject {
 public:
  // `passes` tells whether an input event for `target` goes through although a run is on.
  using Passes = std::function<bool(QObject* target, QEvent* event)>;

  explicit RunInputGate(Passes passes, QObject* parent = nullptr);
  ~RunInputGate() override;

  // Armed: filters every event of the application.
  void SetArmed(bool armed);
  bool Armed() const { return armed_; }

  // An event that the gate weighs (user input of some kind).
  static bool IsUserInput(const QEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Passes passes_;
  bool armed_ = false;
};

}  // namespace veltrano
