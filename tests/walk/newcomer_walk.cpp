// The newcomer's walk: the real program (the frame and its work windows over the Qt host and the
// design database of the working folder) driven as a user drives it, with a picture of the whole
// screen after every step, to be looked at.
//
//   newcomer-walk <output folder> [example numbers, e.g. 1,2 (default: all)]
//
// For each example motor of the new database: the data manager's five pages, "重新计算", the
// wizard's three pages, "下一步", the winding window's three pages, "快速自动设计", the curves of
// both pages, the report, saving it as RTF and as text, printing it to a PDF file, "存到数据库",
// the data manager again, the stored design reloaded and quick-designed once more. Every modal box
// on the way is photographed and answered as a user would (file names typed, Yes/OK pressed).
//
// Run it under an X server of the size to look at (tests/walk/run.sh starts Xvfb and a scratch
// home, so that the program makes a new database with the example motors). It writes into the
// output folder the pictures NNN-<step>.png, walk.log (every step, every window on screen, every
// box's text, and for each shown window the captions that may be cut off and the texts in Latin
// letters, to check by eye), the saved reports and, per example, the sheet of the first quick
// design and of the one after the reload (sheet-N-before.txt, sheet-N-after.txt) with whether
// they are equal. Exit status 0 when the walk got through, whatever it found.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <set>

#include "app/example_designs.h"
#include "app/frm_shuju.h"
#include "app/mframe.h"
#include "app/report_document.h"
#include "app/startup.h"
#include "app/work_windows.h"
#include "model/context.h"
#include "platform/design_database.h"
#include "windows/qt_host.h"

namespace veltrano {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class Walk {
 public:
  Walk(MFrm& frame, QString out, std::set<int> examples)
      : frame_(frame), out_(std::move(out)), examples_(std::move(examples)) {
    log_.setFileName(out_ + "/walk.log");
    log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    answerer_.setInterval(150);
    QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerBox(); });
    answerer_.start();
  }

  void Run() {
    Shot("frame-at-start");
    for (int n = 1; n <= 5; ++n)
      if (examples_.empty() || examples_.count(n)) Example(n);
    Log(QStringLiteral("walk done: %1 sheet(s) equal after reload, %2 differ").arg(equal_).arg(differ_));
    log_.close();
  }

 private:
  // --- the walk of one example ---
  void Example(int n) {
    prefix_ = QStringLiteral("ex%1-").arg(n);
    Log(QStringLiteral("=== example %1 ===").arg(n));
    FrmShuju* manager = OpenDataManager();
    if (!manager) return;
    Click(manager, "Cmd1(0)");  // 第一
    for (int i = 1; i < n; ++i) Click(manager, "Cmd1(2)");  // 向后
    ShotPages(manager->Tabs(), "manager");
    Click(manager, "Command1");  // 重新计算
    Settle();

    QWidget* wizard = frame_.WorkWindow(U(kFrmInData));
    if (!wizard || !wizard->isVisible()) {
      Log("!! no wizard after 重新计算");
      return;
    }
    if (auto* tabs = wizard->findChild<QTabWidget*>()) ShotPages(tabs, "wizard");
    Click(wizard, "Cmdok");  // 下一步
    Settle();

    QWidget* you = frame_.WorkWindow(U(kFrmYou));
    if (!you || !you->isVisible()) {
      Log("!! no winding window after 下一步");
      return;
    }
    auto* youTabs = you->findChild<QTabWidget*>();
    ShotPages(youTabs, "winding");
    youTabs->setCurrentIndex(0);
    Click(you, "Command12");  // 快速自动设计
    Settle();
    Shot("quick-design-report");
    const QString before = frame_.Report().PlainText();
    WriteText(QStringLiteral("sheet-%1-before.txt").arg(n), before);

    // The winding window was minimised by the join: the user brings it back to look at the
    // pages and draws the curves of each.
    BringBack(you);
    ShotPages(youTabs, "after-quick");
    youTabs->setCurrentIndex(1);
    Click(you, "Command4");  // 曲线, main page
    Shot("curves-main");
    youTabs->setCurrentIndex(2);
    Click(you, "Command11");  // 曲线, auxiliary page
    Shot("curves-aux");
    // 保存为图片 on the auxiliary page (the panel as a picture file, its path told), then on
    // the first page, which has no panel.
    const int boxesBefore = boxes_;
    Click(you, "Cmdend");
    Log(QStringLiteral("保存为图片 on page 3: %1 box(es)").arg(boxes_ - boxesBefore));
    youTabs->setCurrentIndex(0);
    const int boxesOnPage1 = boxes_;
    Click(you, "Cmdend");
    Log(QStringLiteral("保存为图片 on page 1: %1 box(es)").arg(boxes_ - boxesOnPage1));
    Click(you, "Cmdok");  // 设计计算单
    Settle();
    // The join minimises the winding window; when the button was not there to press, the user
    // puts it aside to read the report.
    if (!you->isMinimized()) {
      you->showMinimized();
      Settle();
    }
    Shot("report");
    ShotReportEnd();

    SaveReport(n);

    BringBack(you);
    Click(you, "CmdShuJu");  // 存到数据库
    Shot("stored");

    manager = OpenDataManager();
    if (!manager) return;
    Click(manager, "Cmd1(3)");  // 最后
    ShotPages(manager->Tabs(), "manager-stored");
    Click(manager, "Command1");  // 重新计算
    Settle();
    wizard = frame_.WorkWindow(U(kFrmInData));
    if (!wizard || !wizard->isVisible()) {
      Log("!! no wizard after the second 重新计算");
      return;
    }
    Shot("reloaded-wizard");
    Click(wizard, "Cmdok");
    Settle();
    you = frame_.WorkWindow(U(kFrmYou));
    if (!you) return;
    youTabs = you->findChild<QTabWidget*>();
    Shot("reloaded-winding");
    youTabs->setCurrentIndex(0);
    Click(you, "Command12");
    Settle();
    Shot("reloaded-quick-design-report");
    const QString after = frame_.Report().PlainText();
    WriteText(QStringLiteral("sheet-%1-after.txt").arg(n), after);
    if (before == after) {
      ++equal_;
      Log(QStringLiteral("SHEET %1: equal after reload and quick design").arg(n));
    } else {
      ++differ_;
      Log(QStringLiteral("SHEET %1: DIFFERS after reload and quick design (see sheet-%1-*.txt)").arg(n));
    }
    // Leave the winding window as a user leaves it before the next example.
    if (you) you->hide();
  }

  FrmShuju* OpenDataManager() {
    // "工具(&G)" > "数据管理(&M)"
    QAction* item = MenuItem(U("工具(&G)"), U("数据管理(&M)"));
    if (!item) {
      Log("!! no menu item 数据管理");
      return nullptr;
    }
    item->trigger();
    Settle();
    auto* manager = dynamic_cast<FrmShuju*>(frame_.WorkWindow(U(kFrmShuju)));
    if (!manager || !manager->isVisible()) Log("!! the data manager did not come up");
    return manager;
  }

  void SaveReport(int n) {
    QAction* saveAs = MenuItem(U("文件(&F)"), U("另存为(&A)"));
    QAction* print = MenuItem(U("文件(&F)"), U("打印(&P)"));
    const QString rtf = QStringLiteral("%1/report-%2.rtf").arg(out_).arg(n);
    const QString txt = QStringLiteral("%1/report-%2.txt").arg(out_).arg(n);
    const QString pdf = QStringLiteral("%1/report-%2.pdf").arg(out_).arg(n);
    QFile::remove(rtf);
    QFile::remove(txt);
    QFile::remove(pdf);
    fileName_ = rtf;
    saveAs->trigger();
    Settle();
    fileName_ = txt;
    saveAs->trigger();
    Settle();
    fileName_ = pdf;
    print->trigger();
    Settle();
    fileName_.clear();
    for (const QString& f : {rtf, txt, pdf})
      Log(QStringLiteral("file %1: %2 bytes").arg(f).arg(QFileInfo(f).exists() ? QFileInfo(f).size() : -1));
  }

  // --- acting as a user ---
  void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(U(name));
    if (!button) {
      Log(QStringLiteral("!! no button %1 in %2").arg(U(name), window->objectName()));
      return;
    }
    Log(QStringLiteral("click %1 \"%2\"%3").arg(U(name), button->text(),
                                              button->isEnabled() ? QString() : U(" (DISABLED)")));
    if (!button->isVisible() || !button->isEnabled()) return;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  void BringBack(QWidget* window) {
    window->showNormal();
    window->raise();
    window->activateWindow();
    Settle();
  }

  QAction* MenuItem(const QString& menu, const QString& text) const {
    for (QAction* top : frame_.menuBar()->actions()) {
      if (top->text() != menu || !top->menu()) continue;
      for (QAction* a : top->menu()->actions())
        if (a->text() == text) return a;
    }
    return nullptr;
  }

  // Answers whatever modal box is up: a picture first, then what a user would do.
  void AnswerBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || answering_) return;
    answering_ = true;
    ++boxes_;
    Settle(300);
    Shot(QStringLiteral("box-%1").arg(modal->metaObject()->className()));
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Log(QStringLiteral("box \"%1\": %2").arg(box->windowTitle(), box->text()));
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      if (!yes) yes = box->button(QMessageBox::Ok);
      if (!yes) yes = box->defaultButton();
      if (yes) QTest::mouseClick(yes, Qt::LeftButton);
      else box->accept();
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      Log(QStringLiteral("file dialog \"%1\" -> %2").arg(files->windowTitle(), fileName_));
      if (fileName_.isEmpty()) {
        files->reject();
      } else {
        auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit) {
          edit->clear();
          QTest::keyClicks(edit, fileName_);
          Settle(200);
          Shot("box-file-name-typed");
        }
        files->selectFile(fileName_);
        static_cast<QDialog*>(files)->accept();
      }
    } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
      Log(QStringLiteral("print dialog \"%1\" -> %2").arg(print->windowTitle(), fileName_));
      auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
      if (printers)
        for (int i = 0; i < printers->count(); ++i)
          if (printers->itemText(i).contains(QStringLiteral("PDF"))) printers->setCurrentIndex(i);
      if (auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"))) {
        Log(QStringLiteral("print to file proposes %1").arg(name->text()));
        name->clear();
        QTest::keyClicks(name, fileName_);
      } else {
        Log("!! no file name box in the print dialog");
      }
      Settle(200);
      Shot("box-print-to-pdf");
      print->accept();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      Log(QStringLiteral("input box \"%1\": %2 [%3]")
              .arg(input->windowTitle(), input->labelText(), input->textValue()));
      input->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      Log(QStringLiteral("dialog %1 \"%2\" closed").arg(modal->objectName(), modal->windowTitle()));
      dialog->accept();
    } else {
      Log(QStringLiteral("modal window %1 \"%2\" closed").arg(modal->objectName(), modal->windowTitle()));
      modal->close();
    }
    answering_ = false;
  }

  // --- pictures and checks ---
  void Settle(int ms = 400) { QTest::qWait(ms); }

  void ShotPages(QTabWidget* tabs, const QString& what) {
    if (!tabs) return;
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      Shot(QStringLiteral("%1-page%2").arg(what).arg(i + 1));
    }
  }

  void ShotReportEnd() {
    QTextEdit& pane = frame_.Pane();
    pane.moveCursor(QTextCursor::End);
    pane.ensureCursorVisible();
    Shot("report-end");
    pane.moveCursor(QTextCursor::Start);
  }

  void Shot(const QString& step) {
    Settle(250);
    const QString name = QStringLiteral("%1-%2%3.png").arg(++count_, 3, 10, QChar('0')).arg(prefix_, step);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen->grabWindow(0).save(out_ + "/" + name)) Log("!! could not save " + name);
    Log("shot " + name);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->isMinimized() || qobject_cast<QMenu*>(w)) continue;
      const QRect g = w->frameGeometry();
      const bool inside = screen->geometry().contains(g);
      Log(QStringLiteral("  window %1 \"%2\" %3x%4+%5+%6%7")
              .arg(w->objectName(), w->windowTitle())
              .arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y())
              .arg(inside ? QString() : U("  BEYOND THE SCREEN")));
      Check(w);
    }
  }

  // Captions that may be cut off and texts in Latin letters, once per window and text.
  void Check(QWidget* window) {
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
      if (!w->isVisibleTo(window) || !w->isVisible()) continue;
      QString text;
      QSize hint = w->sizeHint();
      if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
        if (label->wordWrap()) hint = QSize(0, label->heightForWidth(label->width()));
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        text = button->text();
      } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        text = group->title();
        const int need = group->fontMetrics().horizontalAdvance(text) + 16;
        hint = QSize(need, 0);
      } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
          Latin(window, w, bar->tabText(i));
          if (bar->tabRect(i).width() + 1 < bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
            Report(window, w, U("tab cut: ") + bar->tabText(i));
        }
        continue;
      } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        Latin(window, w, edit->placeholderText());
        continue;
      } else {
        continue;
      }
      Latin(window, w, text);
      if (text.isEmpty()) continue;
      if (w->width() + 1 < hint.width() || w->height() + 1 < hint.height())
        Report(window, w, QStringLiteral("may be cut: \"%1\" %2x%3 < hint %4x%5")
                              .arg(text).arg(w->width()).arg(w->height())
                              .arg(hint.width()).arg(hint.height()));
      // Out of its parent's sight.
      if (QWidget* parent = w->parentWidget()) {
        const QRect inParent = w->geometry();
        if (!parent->rect().contains(inParent))
          Report(window, w, QStringLiteral("beyond its parent: \"%1\"").arg(text));
      }
    }
  }

  void Latin(QWidget* window, QWidget* w, const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // A path the user typed is no caption.
    if (text.isEmpty() || text.startsWith('/') || !word.match(text).hasMatch()) return;
    Report(window, w, QStringLiteral("latin text: \"%1\"").arg(text));
  }

  void Report(QWidget* window, QWidget* w, const QString& what) {
    const QString key = window->objectName() + "/" + w->objectName() + "/" + what;
    if (!reported_.insert(key).second) return;
    Log(QStringLiteral("    %1 %2 [%3]: %4")
            .arg(window->objectName(), w->objectName(), w->metaObject()->className(), what));
  }

  void WriteText(const QString& name, const QString& text) {
    QFile f(out_ + "/" + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
  }

  void Log(const QString& line) {
    QTextStream(&log_) << line << '\n';
    log_.flush();
    QTextStream(stdout) << line << '\n';
  }
  void Log(const char* line) { Log(U(line)); }

  MFrm& frame_;
  QString out_;
  std::set<int> examples_;
  QFile log_;
  QTimer answerer_;
  bool answering_ = false;
  QString fileName_;
  QString prefix_;
  int count_ = 0;
  int boxes_ = 0;  // modal boxes answered
  int equal_ = 0;
  int differ_ = 0;
  std::set<QString> reported_;
};

}  // namespace
}  // namespace veltrano

int main(int argc, char* argv[]) {
  using namespace veltrano;
  if (argc < 2) {
    fprintf(stderr, "usage: newcomer-walk <output folder> [1,2,...]\n");
    return 2;
  }
  // Started as the program starts: its names, the working folder and lock, the database.
  QCoreApplication::setApplicationName(QString::fromUtf8(kProgramTitle));
  QCoreApplication::setOrganizationName(QString::fromUtf8(kProgramTitle));
  const Startup startup = PrepareStartup();
  if (startup.anotherCopyRuns) {
    fprintf(stderr, "the program runs already for this user\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  InstallQtChineseTranslations();
  QtHost host;
  DesignContext ctx(host, std::filesystem::path(startup.folder.toStdString()));
  ReportStartupError(startup, host);
  DesignDatabase designs(DesignDatabasePath(ctx.sheet.Dir()));
  SeedNewDesignDatabase(designs);
  ctx.records = &designs;
  FrameServices services = FrameServices::Desktop();
  services.endProgram = [] {};
  MFrm frame(ctx, services);
  ConnectHostToFrame(host, frame);
  RegisterWorkWindows(frame, ctx, host);
  frame.show();

  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(out);
  std::set<int> examples;
  if (argc > 2)
    for (const QString& n : QString::fromLocal8Bit(argv[2]).split(',', Qt::SkipEmptyParts))
      examples.insert(n.toInt());
  Walk walk(frame, out, examples);
  QTimer::singleShot(500, [&] {
    walk.Run();
    QCoreApplication::exit(0);
  });
  return QApplication::exec();
}
