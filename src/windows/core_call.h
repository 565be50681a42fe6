// The error boundary where Qt calls the calculation core.
//
// Every slot, event filter and menu action that hands the user's doing to the core runs it
// through `CallCore`, which also notes the window the action was taken in (`ActionWindow`). An exception that leaves the core there (a fault of the program, not a
// refusal of the input: those are messages of the core itself) is logged with what was being
// done, told to the user in a message box, and stops there: the event loop and the program go
// on, and the forms keep what the user typed.
#pragma once
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace veltrano {

// Tells the user about a failed call; `action` names what was being done, `what` the failure.
using CoreFailureNotice = std::function<void(const std::string& action, const std::string& what)>;

// Logs the exception being handled and tells the user. Call it only inside a catch block.
void ReportCoreFailure(const std::string& action) noexcept;

// The notice shown after a failure is logged. The default is a critical message box over the
// active window; tests put a recorder in its place (nothing modal opens). Returns the previous.
CoreFailureNotice SetCoreFailureNotice(CoreFailureNotice notice);

// The text of the default message box.
std::string CoreFailureText(const std::string& action, const std::string& what);

// The window in which the user took the action being handled now: the boxes the core opens
// for it belong to that window. Null outside any action (or when its window is gone).
QWidget* ActionWindow();

// Marks the action being handled for its lifetime; actions nest (a cancel handled in a yield
// of a run). `window` is where the action was taken; null takes the active window, or the
// action around this one when no window is active.
class ActionWindowScope {
 public:
  explicit ActionWindowScope(QWidget* window) noexcept;
  ~ActionWindowScope();
  ActionWindowScope(const ActionWindowScope&) = delete;
  ActionWindowScope& operator=(const ActionWindowScope&) = delete;

 private:
  friend QWidget* ActionWindow();
  QPointer<QWidget> window_;
  ActionWindowScope* outer_;
};

// Runs `call`, the user's action taken in `from` (null: the active window); true when it
// returned, false when an exception left it (logged and told).
template <class Call>
bool CallCore(const std::string& action, Call&& call, QWidget* from = nullptr) noexcept {
  const ActionWindowScope scope(from);
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    ReportCoreFailure(action);
    return false;
  }
}

}  // namespace veltrano
