// A host whose event loop has nothing to do, so that a benchmark measures only the calculation.
#pragma once
#include <string>

#include "model/host.h"

namespace veltrano::bench {

class NoOpHost : public Host {
 public:
  void Yield() override {}
  MsgResult Message(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgResult::Ok;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string& d, int,
                       int) override {
    return d;
  }
  void ShowPage(WindowId, int, const std::string&, bool) override {}
  void ShowWindow(WindowId) override {}
  void HideWindow(WindowId) override {}
  void EnableFrame(bool) override {}
  void JoinReport(ReportJoin) override {}
};

}  // namespace veltrano::bench
