// The program's frame with its real work windows, as the program puts them together, over the
// program's host whose boxes are answered at once: for the tests that go through the windows as
// a designer does.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/mframe.h"
#include "app/work_windows.h"
#include "model/context.h"
#include "scratch_design.h"
#include "windows/qt_host.h"

namespace veltrano::test {

// The program's host with its boxes answered at once: a message box as if its first button were
// pressed, an input box with its preset text. The messages are kept.
class AnsweringHost : public QtHost {
 public:
  std::vector<std::string> messages;
  MsgResult Message(const std::string& text, const std::string&, MsgIcon, MsgButtons) override {
    messages.push_back(text);
    return MsgResult::Ok;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string& defaultText, int,
                       int) override {
    return defaultText;
  }
};

class ProgramWindows : public ::testing::Test, protected ScratchDesignOn<AnsweringHost> {
 protected:
  void SetUp() override {
    FrameServices services;
    services.startCalculator = [this] {
      ++calculatorsStarted;
      return true;
    };
    services.endProgram = [] {};
    frame = std::make_unique<MFrm>(ctx, services);
    ConnectHostToFrame(host, *frame);
    RegisterWorkWindows(*frame, ctx, host);
  }
  void TearDown() override {
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::unique_ptr<MFrm> frame;
  int calculatorsStarted = 0;  // the times the frame started the desktop's calculator
};

}  // namespace veltrano::test
