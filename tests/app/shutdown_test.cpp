// The shutdown: the close question, the save question worded by the report flags, closing the
// open files, deleting the block files and the curve picture, and the end.
#include <QFile>
#include <QTextEdit>

#include "app/mframe.h"
#include "core_failures.h"
#include "frame_fixture.h"
#include "model/sheet_files.h"

namespace veltrano::test {
namespace {

// Files of the working folder that are not the shutdown's to delete.
const char* const kKeptFiles[] = {"sk.tmp", "mUser.db", "data.tmp.bak", "Data.tmp"};

class ShutdownTest : public FrameTest {
 protected:
  void Write(const char* name) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  bool Exists(const char* name) const { return QFile::exists(Path(name)); }

  // Everything there is to lose: every block file and the picture, other files, an open work
  // window, a block still open for appending, an edited report.
  void FillEverything() {
    for (const char* name : kShutdownDeletes) Write(name);
    for (const char* name : kKeptFiles) Write(name);
    ctx.sheet.OpenOutput(kZhuChannel, kZhuFile);
    ctx.sheet.Print(kZhuChannel, {std::string("主绕组")});
    frame->ShowWorkWindow(kFrmYou);
    frame->Pane().setPlainText(QStringLiteral("设计计算单"));
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(ShutdownTest, NoToTheCloseQuestionLeavesEverythingAsItWas) {
  FillEverything();
  events.clear();
  host.messageAnswers = {MsgResult::No};

  EXPECT_FALSE(frame->close());

  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "    谢谢您的使用！！真的要关闭程序吗?");
  EXPECT_EQ(host.messages[0].title, "Veltrano");
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
  for (const char* name : kShutdownDeletes) EXPECT_TRUE(Exists(name)) << name;
  for (const char* name : kKeptFiles) EXPECT_TRUE(Exists(name)) << name;
  EXPECT_TRUE(ctx.sheet.IsOpen(kZhuChannel));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->WorkWindow(kFrmYou)->isVisible());
  EXPECT_EQ(frame->Pane().toPlainText(), QStringLiteral("设计计算单"));
  EXPECT_FALSE(ctx.state.StopRequested);
  EXPECT_TRUE(events.empty()) << events.front();

  // The program goes on as before: a later close asks again and can end it.
  host.messageAnswers = {MsgResult::Yes, MsgResult::No};
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(events.back(), "end");
}

TEST_F(ShutdownTest, YesDeletesTheFiveBlockFilesAndEnds) {
  // Which of the five exist beforehand; an absent one is skipped.
  const std::vector<std::vector<const char*>> present = {
      {"data.tmp", "zhu.tmp", "fu.tmp", "temtu", "danxing.tmp"},
      {},
      {"fu.tmp", "temtu"},
      {"danxing.tmp"},
  };
  for (const auto& files : present) {
    TearDown();
    SetUp();
    for (const char* name : files) Write(name);
    for (const char* name : kKeptFiles) Write(name);
    // A block still open for appending is closed first, so it is deleted too.
    ctx.sheet.OpenOutput(kDataChannel, kDataFile);
    ctx.sheet.Print(kDataChannel, {std::string("输入数据")});
    frame->ShowWorkWindow(kFrmSheet);
    frame->ShowWorkWindow(kFrmYou);
    events.clear();
    host.messages.clear();
    host.messageAnswers = {MsgResult::Yes};

    EXPECT_TRUE(frame->close());

    EXPECT_EQ(host.messages.size(), 1u) << "empty pane: no save question";
    EXPECT_FALSE(ctx.sheet.IsOpen(kDataChannel));
    for (const char* name : kShutdownDeletes) EXPECT_FALSE(Exists(name)) << name;
    for (const char* name : kKeptFiles) EXPECT_TRUE(Exists(name)) << name;
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(frame->WorkWindow(kFrmSheet)->isVisible());
    EXPECT_FALSE(frame->WorkWindow(kFrmYou)->isVisible());
    // A calculation that is still running stops at its next yield.
    EXPECT_TRUE(ctx.state.StopRequested);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
  }
}

TEST_F(ShutdownTest, SaveQuestionOnlyForAnEditedReport) {
  using Save = ReportDocument::SaveResult;
  struct Case {
    const char* text;
    bool changed, hasFile;
    MsgResult answer;
    Save save;
    bool saveThrows;
    const char* question;  // null: none
    bool saves;
    bool ends;
  };
  const Case cases[] = {
      // An empty pane asks nothing, whatever the flags say.
      {"", true, false, MsgResult::Yes, Save::Saved, false, nullptr, false, true},
      {"", true, true, MsgResult::Yes, Save::Saved, false, nullptr, false, true},
      // Saved or opened and not edited since.
      {"设计计算单", false, true, MsgResult::Yes, Save::Saved, false, nullptr, false, true},
      {"设计计算单", false, false, MsgResult::Yes, Save::Saved, false, nullptr, false, true},
      // Joined and never saved.
      {"设计计算单", true, false, MsgResult::Yes, Save::Saved, false, "文件未保存,是否存盘?", true, true},
      {"设计计算单", true, false, MsgResult::No, Save::Saved, false, "文件未保存,是否存盘?", false, true},
      // A cancelled save dialog still ends the program.
      {"设计计算单", true, false, MsgResult::Yes, Save::Cancelled, false, "文件未保存,是否存盘?", true, true},
      // Edited after it came from a file.
      {"设计计算单", true, true, MsgResult::Yes, Save::Saved, false, "保存所作的修改吗?", true, true},
      {"设计计算单", true, true, MsgResult::No, Save::Saved, false, "保存所作的修改吗?", false, true},
      // A save that failed keeps the program open with the report in it.
      {"设计计算单", true, true, MsgResult::Yes, Save::Failed, false, "保存所作的修改吗?", true, false},
      {"设计计算单", true, false, MsgResult::Yes, Save::Failed, false, "文件未保存,是否存盘?", true, false},
      {"设计计算单", true, true, MsgResult::Yes, Save::Saved, true, "保存所作的修改吗?", true, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    SCOPED_TRACE(std::string(c.text) + (c.changed ? " changed" : "") + (c.hasFile ? " file" : "") +
                 " save " + std::to_string(static_cast<int>(c.save)));
    Write("data.tmp");
    frame->Pane().setPlainText(QString::fromUtf8(c.text));
    ctx.state.RTxtChanged = c.changed;
    ctx.state.RTxtHasFile = c.hasFile;
    saveResult = c.save;
    saveThrows = c.saveThrows;
    events.clear();
    host.messages.clear();
    host.messageAnswers = {MsgResult::Yes, c.answer};

    {
      test::CoreFailures failures;  // a save that throws is told
      EXPECT_EQ(frame->close(), c.ends);
      EXPECT_EQ(failures.failures.size(), c.saveThrows ? 1u : 0u);
    }

    std::vector<std::string> expectedQuestions = {kCloseQuestion};
    if (c.question) expectedQuestions.push_back(c.question);
    EXPECT_EQ(MessageTexts(), expectedQuestions);
    for (const auto& m : host.messages) {
      EXPECT_EQ(m.title, "Veltrano");
      EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    }
    std::vector<std::string> expectedEvents;
    if (c.saves) expectedEvents.push_back("report save");
    if (c.ends) expectedEvents.push_back("end");
    EXPECT_EQ(events, expectedEvents);
    // Staying open keeps everything: the pane, the block files, the next close's questions.
    EXPECT_EQ(Exists("data.tmp"), !c.ends);
    EXPECT_EQ(frame->isVisible(), !c.ends);
    EXPECT_EQ(frame->Pane().toPlainText(), QString::fromUtf8(c.text));
    if (!c.ends) {
      host.messages.clear();
      host.messageAnswers = {MsgResult::Yes, MsgResult::No};
      EXPECT_TRUE(frame->close());
      EXPECT_EQ(MessageTexts().size(), 2u);
    }
  }
}

TEST_F(ShutdownTest, ExitMenuItemRunsTheShutdown) {
  host.messageAnswers = {MsgResult::No};
  MenuItem(QStringLiteral("文件(&F)"), QStringLiteral("退出(&E)"))->trigger();
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{kCloseQuestion});
  EXPECT_TRUE(frame->isVisible());
}

}  // namespace
}  // namespace veltrano::test
