// A scripted host for tests: records what the engine asked for and answers from queues.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/design_state.h"
#include "model/host.h"
#include "model/result_panel.h"

namespace veltrano::test {

class FakeHost : public Host {
 public:
  struct MessageCall {
    std::string text, title;
    MsgIcon icon;
    MsgButtons buttons;
  };
  struct InputCall {
    std::string prompt, title, defaultText;
  };
  struct PageCall {
    WindowId window;
    int page;
    std::string control;
    bool selectText;
  };

  // Answers in order; when a queue runs dry, message boxes answer Ok/Yes and input boxes
  // answer their default text.
  std::deque<MsgResult> messageAnswers;
  std::deque<std::string> inputAnswers;

  // Raises StopRequested in `state` at the n-th yield (1-based); 0 never.
  void StopAtYield(DesignState& state, int n) {
    stopState_ = &state;
    stopAt_ = n;
  }

  // Called at every yield once it is counted: stands for the user acting while a calculation
  // gives the event loop its turn.
  std::function<void()> onYield;

  // What a saved panel picture showed.
  struct SavedPicture {
    std::filesystem::path file;
    std::vector<std::string> lines;
    Picture picture;  // the panel's picture and drawing
  };
  std::vector<SavedPicture> savedPanels;
  bool picturesCanBeSaved = true;  // false: every save fails

  // The image of a flattened picture: the picture itself, to be compared.
  struct RenderedImage : PictureImage {
    explicit RenderedImage(Picture p) : picture(std::move(p)) {}
    Picture picture;
  };
  // The picture an image stands for; null when `image` is none of this host's.
  static const Picture* RenderedFrom(const PictureImage* image) {
    const auto* rendered = dynamic_cast<const RenderedImage*>(image);
    return rendered ? &rendered->picture : nullptr;
  }
  int renders = 0;

  int yields = 0;
  std::vector<MessageCall> messages;
  std::vector<InputCall> inputs;
  std::vector<PageCall> pages;
  std::vector<std::string> events;  // shown/hidden windows, frame enabling, joins, in order

  void Yield() override {
    ++yields;
    if (stopState_ && yields == stopAt_) stopState_->StopRequested = true;
    if (onYield) onYield();
  }
  MsgResult Message(const std::string& text, const std::string& title, MsgIcon icon,
                    MsgButtons buttons) override {
    messages.push_back({text, title, icon, buttons});
    if (!messageAnswers.empty()) {
      MsgResult r = messageAnswers.front();
      messageAnswers.pop_front();
      return r;
    }
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                             : MsgResult::Ok;
  }
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText, int, int) override {
    inputs.push_back({prompt, title, defaultText});
    if (!inputAnswers.empty()) {
      std::string r = inputAnswers.front();
      inputAnswers.pop_front();
      return r;
    }
    return defaultText;
  }
  void ShowPage(WindowId window, int page, const std::string& control, bool selectText) override {
    pages.push_back({window, page, control, selectText});
  }
  void ShowWindow(WindowId w) override { events.push_back("show " + Name(w)); }
  void HideWindow(WindowId w) override { events.push_back("hide " + Name(w)); }
  void EnableFrame(bool on) override { events.push_back(on ? "frame on" : "frame off"); }
  void JoinReport(ReportJoin j) override {
    events.push_back(j == ReportJoin::Sheet ? "join sheet" : "join after optimisation");
  }

  bool SavePanelPicture(const ResultPanel& panel, const std::filesystem::path& file) override {
    if (!picturesCanBeSaved) return false;
    savedPanels.push_back({file, panel.Lines(), panel.PictureAndDrawing()});
    return true;
  }
  std::shared_ptr<const PictureImage> RenderPicture(const Picture& picture) override {
    ++renders;
    return std::make_shared<RenderedImage>(picture);
  }

  static std::string Name(WindowId w) {
    switch (w) {
      case WindowId::Frame: return "Frame";
      case WindowId::InData: return "FrmInData";
      case WindowId::You: return "FrmYou";
      case WindowId::Sheet: return "FrmSheet";
      case WindowId::Duan: return "FrmDuan";
      case WindowId::SK: return "FrmSK";
      case WindowId::Cao: return "FrmCao";
      case WindowId::Dm: return "FrmDm";
      case WindowId::PingHeng: return "FrmPingHeng";
      case WindowId::Shuju: return "FrmShuju";
    }
    return "?";
  }

 private:
  DesignState* stopState_ = nullptr;
  int stopAt_ = 0;
};

}  // namespace veltrano::test
