// `QtHost`: the calculation core's way out to the screen.
//
// Message boxes and input boxes are Qt dialogs; a yield is one pass of the event loop, taken at
// most once every few milliseconds so that a long run spends its time calculating while the
// windows still repaint and Esc still gets through. Showing and hiding windows, switching a
// window to a page, enabling the main frame and joining the report are handed to whoever
// registered for them (the frame and the design windows); with nobody registered they do
// nothing.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/host.h"
#include "platform/yield_throttle.h"

namespace veltrano {

// Frees a discarded form once the event loop is back from the handler that discarded it: the
// Qt host's way of disposing of a form, also for the test hosts that stand in for it.
void DeleteFormLater(std::unique_ptr<Form> form);

class QtHost : public Host {
 public:
  // What a window registers for the core's requests about it.
  struct WindowHooks {
    std::function<void()> show;  // create when absent, show, bring to the front
    std::function<void()> hide;
    // Show, switch to `page` (-1: leave the page), focus `control` ("" none), select its text.
    // When absent, ShowPage only shows the window.
    std::function<void(int page, const std::string& control, bool selectText)> showPage;
  };

  // The shortest time between two passes of the event loop in Yield().
  static constexpr int kYieldIntervalMs = 5;

  QtHost() = default;

  // The window the boxes belong to when no action of a window raised them and no window of the
  // program is active (the main frame). A box otherwise belongs to the window whose action
  // raised it (core_call.h), so that closing it brings that window back, not the frame.
  void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
  void RegisterWindow(WindowId window, WindowHooks hooks) { windows_[window] = std::move(hooks); }
  void SetFrameEnabler(std::function<void(bool)> enable) { enableFrame_ = std::move(enable); }
  void SetReportJoiner(std::function<void(ReportJoin)> join) { joinReport_ = std::move(join); }

  void Yield() override;
  MsgResult Message(const std::string& text, const std::string& title, MsgIcon icon,
                    MsgButtons buttons) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText, int xTwips, int yTwips) override;
  void ShowPage(WindowId window, int page, const std::string& control, bool selectText) override;
  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  void EnableFrame(bool enabled) override;
  void JoinReport(ReportJoin join) override;
  // Renders the panel at the primary screen's resolution and pixel ratio.
  bool SavePanelPicture(const ResultPanel& panel, const std::filesystem::path& file) override;
  // At the same resolution, so that a picture flattened shows as it did.
  std::shared_ptr<const PictureImage> RenderPicture(const Picture& picture) override;
  // Frees the form when control is back in the event loop that was running at the discard.
  void DisposeLater(std::unique_ptr<Form> form) override;

 private:
  QWidget* BoxParent() const;
  const WindowHooks* HooksOf(WindowId window) const;

  QPointer<QWidget> dialogParent_;
  std::map<WindowId, WindowHooks> windows_;
  std::function<void(bool)> enableFrame_;
  std::function<void(ReportJoin)> joinReport_;
  YieldThrottle throttle_{kYieldIntervalMs};
};

// A work window that switches to one of its pages and puts the focus into one of its boxes when
// the calculation core asks (page -1: leave the page; control "": no box).
class PageSwitching {
 public:
  virtual ~PageSwitching() = default;
  virtual void ShowPageAndFocus(int page, const std::string& control, bool selectText) = 0;
};

// The title a box shows: its own, or the program's title when it has none.
QString BoxTitle(const std::string& title);

}  // namespace veltrano
