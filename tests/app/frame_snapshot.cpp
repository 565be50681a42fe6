// Draws the main frame, and its "设计(&D)" menu opened, into PNG files to look at:
//   frame_snapshot <frame.png> [<menu.png> [<toolbar.png> [<information.png>]]]
// The toolbar picture is drawn twice the size, to look at the button pictures closely.
// The frame runs over a scratch working folder; its commands do nothing here.
#include <QApplication>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include "app/frm_reg.h"
#include "app/mframe.h"
#include "fake_host.h"
#include "model/context.h"
#include "temp_dir.h"

int main(int argc, char* argv[]) {
  using namespace veltrano;
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  test::TempDir dir;
  test::FakeHost host;
  DesignContext ctx(host, dir.path());
  FrameServices services;
  MFrm frame(ctx, services);
  frame.show();
  frame.Pane().setPlainText(QStringLiteral(
      "            单相电容运转异步电动机设计计算单\n"
      " 额定功率     180           额定电压     220           频率         50\n"));
  QCoreApplication::processEvents();
  bool ok = frame.grab().save(QString::fromLocal8Bit(argv[1]));
  if (argc >= 3) {
    QMenu* design = nullptr;
    for (QAction* a : frame.menuBar()->actions())
      if (a->text() == QStringLiteral("设计(&D)")) design = a->menu();
    if (design) {
      design->popup(frame.mapToGlobal(QPoint(60, 30)));
      QCoreApplication::processEvents();
      ok = design->grab().save(QString::fromLocal8Bit(argv[2])) && ok;
      design->hide();
    }
  }
  if (argc >= 4) {
    if (auto* bar = frame.findChild<QToolBar*>(QStringLiteral("Toolbar1"))) {
      const QWidget* last = bar->widgetForAction(bar->actions().back());
      const QPixmap shot = bar->grab(QRect(0, 0, last->geometry().right() + 8, bar->height()));
      ok = shot.scaled(shot.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation)
               .save(QString::fromLocal8Bit(argv[3])) && ok;
    }
  }
  if (argc >= 5) {
    FrmReg box({}, &frame);
    box.show();
    QCoreApplication::processEvents();
    ok = box.grab().save(QString::fromLocal8Bit(argv[4])) && ok;
  }
  return ok ? 0 : 1;
}
