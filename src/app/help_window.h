// The program's manual in a window of the program: "帮助主题(&C)", F1 and the toolbar's "帮助".
//
// The manual is the designer's manual of the sources (docs/manual.md, in Chinese), built into the
// program when it is built (so the program shows the manual of its own version, with no file to
// look for and no browser needed). It is shown as formatted text; links in it lead nowhere from
// here. Esc closes the window.
#pragma once
#include <QWidget>

class QKeyEvent;
class QTextBrowser;

namespace veltrano {

// The work window's name, as the frame registers and shows it.
inline constexpr const char* kFrmHelp = "FrmHelp";

// Where the manual is, as the status bar and the information box tell it.
inline constexpr const char* kManualPlace = "说明书：菜单“帮助” > “帮助主题”（F1）";

// Told when the program was built without its manual.
inline constexpr const char* kNoManualMessage =
    "本程序没有带说明书。说明书是程序源文件夹中的 docs/manual.md 文件，可以用任何文本编辑器阅读。";

// The manual's text (Markdown); empty when the program was built without it.
QString ManualText();

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QTextBrowser* Browser() const { return browser_; }
  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* browser_ = nullptr;
  bool placed_ = false;
};

}  // namespace veltrano
