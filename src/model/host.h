// `Host`: the calculation core's way to the user and the windows, in four small interfaces by
// concern. (The block files, the design database and the clock are reached otherwise: through
// `SheetFiles`, `DesignContext::records` and `DesignContext::today`.)
//
// - `EventLoop`: a pass of the event loop between steps, and the deferred freeing of a form
//   that was discarded while a handler may still use it.
// - `UserDialogs`: messages and input boxes.
// - `WindowControl`: showing and hiding windows, switching a window to a page and focusing a
//   box, enabling the main frame.
// - `Outputs`: what the core hands to the rest of the program: the report join, pictures.
//
// `Host` is all four; the design context holds one and calls it as `ctx.host.Message(...)`. A
// piece of code that needs one concern only can take that interface. The windows implement the
// host with Qt; tests use a scripted fake.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/form.h"

namespace veltrano {

class Picture;
class PictureImage;
class ResultPanel;

inline constexpr const char* kProgramTitle = "Veltrano";

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// The frame, the wizard, the winding window and the six tools.
enum class WindowId { Frame, InData, You, Sheet, Duan, SK, Cao, Dm, PingHeng, Shuju };

// Which join of the calculation sheet into the report pane.
enum class ReportJoin {
  Sheet,             // data, zhu, fu (and danxing for start-type motors) with the curve picture
  AfterOptimisation  // data, zhu, fu only, without the picture
};

class EventLoop {
 public:
  virtual ~EventLoop() = default;

  // One pass of the event loop. The caller tests `StopRequested` afterwards.
  virtual void Yield() = 0;

  // Takes a discarded form and frees it once no handler can still be using it. A form can be
  // discarded while a calculation that reads it is waiting in a yield (the user pressed Back or
  // chose another motor type); freeing it at once would pull the form from under that
  // calculation. This default keeps it until the host goes; the Qt host frees it when control
  // is back in the event loop.
  virtual void DisposeLater(std::unique_ptr<Form> form) { retired_.push_back(std::move(form)); }

 private:
  std::vector<std::unique_ptr<Form>> retired_;
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  // A message box; an empty title shows the program's title.
  virtual MsgResult Message(const std::string& text, const std::string& title, MsgIcon icon,
                            MsgButtons buttons) = 0;
  // An input box at a screen position in twips; "" when cancelled.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText, int xTwips, int yTwips) = 0;
};

class WindowControl {
 public:
  virtual ~WindowControl() = default;

  // Shows `window`, switches it to `page` (-1: leave the page) and puts the focus into
  // `control` ("" for none), selecting its text when asked.
  virtual void ShowPage(WindowId window, int page, const std::string& control, bool selectText) = 0;
  virtual void ShowWindow(WindowId window) = 0;
  virtual void HideWindow(WindowId window) = 0;
  virtual void EnableFrame(bool enabled) = 0;
};

class Outputs {
 public:
  virtual ~Outputs() = default;

  virtual void JoinReport(ReportJoin join) = 0;
  // Writes what `panel` shows (its picture, its drawing and its lines, at the panel's size) as
  // a BMP file; an earlier file of that name is replaced only by a whole new one. False when it
  // could not be written.
  virtual bool SavePanelPicture(const ResultPanel& panel, const std::filesystem::path& file) = 0;
  // `picture` as a result panel shows it (at the panel's size, on its white ground) flattened
  // into an image of fixed size; null when there is no screen to show it on.
  virtual std::shared_ptr<const PictureImage> RenderPicture(const Picture& picture) = 0;
};

class Host : public EventLoop, public UserDialogs, public WindowControl, public Outputs {};

}  // namespace veltrano
