// A host with no one in front of it: its event loop has nothing to do, every message box is
// taken as read (OK), every input box keeps its proposal, and no window
// or output exists. The program computes its example designs with it; the benchmarks use it so
// that they measure only the calculation.
#pragma once
#include <string>

#include "model/host.h"

namespace veltrano {

class SilentHost : public Host {
 public:
  void Yield() override {}
  MsgResult Message(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgResult::Ok;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string& proposal, int,
                       int) override {
    return proposal;
  }
  void ShowPage(WindowId, int, const std::string&, bool) override {}
  void ShowWindow(WindowId) override {}
  void HideWindow(WindowId) override {}
  void EnableFrame(bool) override {}
  void JoinReport(ReportJoin) override {}
  // No picture is written: there is no screen to render a panel on.
  bool SavePanelPicture(const ResultPanel&, const std::filesystem::path&) override {
    return false;
  }
  std::shared_ptr<const PictureImage> RenderPicture(const Picture&) override { return nullptr; }
};

}  // namespace veltrano
