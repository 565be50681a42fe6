#include "windows/core_call.h"

#include <QApplication>
#include <QMessageBox>
#include <QtGlobal>

#include "model/host.h"
#include "windows/busy_pointer.h"

namespace veltrano {
namespace {

ActionWindowScope* innermost = nullptr;

void ShowFailureBox(const std::string& action, const std::string& what) {
  QWidget* owner = ActionWindow();
  const BusyPointer::BoxUp arrow;
  QMessageBox::critical(owner ? owner : QApplication::activeWindow(),
                        QString::fromUtf8(kProgramTitle),
                        QString::fromStdString(CoreFailureText(action, what)));
}

CoreFailureNotice& Notice() {
  static CoreFailureNotice notice = ShowFailureBox;
  return notice;
}

std::string WhatFailed() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

ActionWindowScope::ActionWindowScope(QWidget* window) noexcept : outer_(innermost) {
  try {
    window_ = window ? window : QApplication::activeWindow();
  } catch (...) {
    // no memory to note the window: the boxes fall back to the active window
  }
  innermost = this;
}

ActionWindowScope::~ActionWindowScope() { innermost = outer_; }

QWidget* ActionWindow() {
  for (const ActionWindowScope* s = innermost; s; s = s->outer_)
    if (s->window_) return s->window_;
  return nullptr;
}

std::string CoreFailureText(const std::string& action, const std::string& what) {
  return "程序内部错误，“" + action + "”没有完成：\n" + what +
         "\n\n已输入的数据保留，程序可以继续使用。";
}

CoreFailureNotice SetCoreFailureNotice(CoreFailureNotice notice) {
  return std::exchange(Notice(), notice ? std::move(notice) : CoreFailureNotice(ShowFailureBox));
}

void ReportCoreFailure(const std::string& action) noexcept {
  try {
    const std::string what = WhatFailed();
    qCritical("%s failed: %s", action.c_str(), what.c_str());
    if (Notice()) Notice()(action, what);
  } catch (...) {
    // the notice itself failed (no memory for the box): the log line is all there is
  }
}

}  // namespace veltrano
