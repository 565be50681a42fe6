// A main frame over a scripted host, with a recording report document, recording desktop
// services and probe work windows, for the frame tests.
#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <string>
#include <vector>

#include "app/help_window.h"
#include "app/mframe.h"
#include "app/report_document.h"
#include "model/context.h"
#include "scratch_design.h"

namespace veltrano::test {

inline const char* const kAllWorkWindows[] = {kFrmInData, kFrmYou, kFrmShuju, kFrmPingHeng, kFrmSheet,
                                              kFrmDuan,   kFrmSK,  kFrmCao,   kFrmDm,       kFrmHelp};

// Records the report commands the frame gives.
class RecordingReport : public ReportDocument {
 public:
  RecordingReport(DesignContext& ctx, QTextEdit& pane, QWidget* parent,
                  std::vector<std::string>& events, const bool& saveThrows,
                  const SaveResult& saveResult)
      : ReportDocument(ctx, pane, parent),
        events_(events),
        saveThrows_(saveThrows),
        saveResult_(saveResult) {}
  void Open() override { events_.push_back("report open"); }
  SaveResult Save() override {
    events_.push_back("report save");
    if (saveThrows_) throw std::runtime_error("disk full");
    return saveResult_;
  }
  SaveResult SaveAs() override {
    events_.push_back("report save as");
    return saveResult_;
  }
  void Print() override { events_.push_back("report print"); }
  void Join(ReportJoin join) override {
    events_.push_back(join == ReportJoin::Sheet ? "report join sheet" : "report join optimised");
  }

 private:
  std::vector<std::string>& events_;
  const bool& saveThrows_;
  const SaveResult& saveResult_;
};

// A work window that reports when it is shown.
class ProbeWindow : public QWidget {
 public:
  ProbeWindow(std::string name, std::vector<std::string>& events)
      : name_(std::move(name)), events_(events) {}

 protected:
  void showEvent(QShowEvent*) override { events_.push_back("shown " + name_); }

 private:
  std::string name_;
  std::vector<std::string>& events_;
};

class FrameTest : public ::testing::Test, protected ScratchDesign {
 protected:
  void SetUp() override {
    FrameServices services;
    services.startCalculator = [this] {
      events.push_back("calculator");
      return calculatorInstalled;
    };
    services.endProgram = [this] { events.push_back("end"); };
    services.makeReport = [this](DesignContext& c, QTextEdit& pane, QWidget* parent) {
      return std::make_unique<RecordingReport>(c, pane, parent, events, saveThrows,
                                               saveResult);
    };
    frame = std::make_unique<MFrm>(ctx, services);
    for (const char* name : kAllWorkWindows) {
      const std::string n = name;
      frame->RegisterWorkWindow(QString::fromUtf8(name), [this, n] {
        events.push_back("create " + n);
        return new ProbeWindow(n, events);
      });
    }
    frame->show();
  }

  void TearDown() override { frame.reset(); }

  QString Path(const char* name) const {
    return QString::fromStdString((dir.path() / name).string());
  }

  // The menu item with `text` under the menu titled `menu`.
  QAction* MenuItem(const QString& menu, const QString& text) const {
    for (QAction* top : frame->menuBar()->actions()) {
      if (top->text() != menu || !top->menu()) continue;
      for (QAction* a : top->menu()->actions())
        if (a->text() == text) return a;
    }
    return nullptr;
  }

  QAction* ToolbarButton(const QString& key) const {
    auto* bar = frame->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    return bar ? bar->findChild<QAction*>(key) : nullptr;
  }

  // What `run` did: reports, windows created and shown, programs started, messages asked, and
  // a modal box shown (closed at once).
  std::vector<std::string> Run(const std::function<void()>& run) {
    for (const char* name : kAllWorkWindows)
      if (QWidget* w = frame->WorkWindow(QString::fromUtf8(name))) w->hide();
    events.clear();
    const size_t messagesBefore = host.messages.size();
    QTimer::singleShot(0, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        events.push_back("modal " + modal->objectName().toStdString() + " " +
                         modal->windowTitle().toStdString());
        modal->close();
      }
    });
    run();
    QCoreApplication::processEvents();
    std::vector<std::string> out = events;
    for (size_t i = messagesBefore; i < host.messages.size(); ++i)
      out.push_back("message " + host.messages[i].text);
    return out;
  }

  std::vector<std::string> events;
  bool calculatorInstalled = true;
  bool saveThrows = false;
  ReportDocument::SaveResult saveResult = ReportDocument::SaveResult::Saved;
  std::unique_ptr<MFrm> frame;
};

}  // namespace veltrano::test
