// Draws the main frame, and its "设计(&D)" menu opened, into PNG files to look at:
//   frame_snapshot <frame.png> [<menu.png> [<toolbar.png> [<information.png>]]]
// The toolbar picture is drawn twice the size, to look at the button pictures closely.
// The frame runs over a scratch working folder; its commands do nothing here. When the variable
// VELTRANO_SHEET_DIR names a folder holding block files (and perhaps the curve picture temtu),
// the pane shows them joined as the sheet of a capacitor-start motor, at 1024 x 768, and a
// second picture <frame>-end.png shows the end of the sheet; VELTRANO_SHEET_PDF names a PDF file
// to print the joined sheet into, as the print command does.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include "app/frm_reg.h"
#include "app/mframe.h"
#include "app/printed_sheet.h"
#include "app/report_document.h"
#include "engine/forms/forms.h"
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
  const QString sheetDir = qEnvironmentVariable("VELTRANO_SHEET_DIR");
  if (!sheetDir.isEmpty()) {
    EnsureDesignInput(ctx).Select(MotorType::YC);  // its load empties the working folder first
    const QDir from(sheetDir);
    const QDir to(QString::fromStdString(dir.path().string()));
    for (const char* name : {"data.tmp", "zhu.tmp", "fu.tmp", "danxing.tmp", "temtu"})
      QFile::copy(from.filePath(QString::fromUtf8(name)), to.filePath(QString::fromUtf8(name)));
    frame.resize(1024, 768);
    frame.Report().Join(ReportJoin::Sheet);
  } else {
    frame.Pane().setPlainText(QStringLiteral(
        "            单相电容运转异步电动机设计计算单\n"
        " 额定功率     180           额定电压     220           频率         50\n"));
  }
  QCoreApplication::processEvents();
  bool ok = frame.grab().save(QString::fromLocal8Bit(argv[1]));
  if (!sheetDir.isEmpty()) {
    frame.Pane().moveCursor(QTextCursor::End);
    frame.Pane().ensureCursorVisible();
    QCoreApplication::processEvents();
    QString end = QString::fromLocal8Bit(argv[1]);
    end.insert(end.lastIndexOf(QLatin1Char('.')), QStringLiteral("-end"));
    ok = frame.grab().save(end) && ok;
    const QString pdf = qEnvironmentVariable("VELTRANO_SHEET_PDF");
    if (!pdf.isEmpty()) {
      QPrinter printer(QPrinter::HighResolution);
      SetReportMargins(printer);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      ok = PrintReport(DocumentContent(*frame.Pane().document()),
                       frame.Pane().document()->defaultFont(), printer) && ok;
    }
  }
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
    FrmReg box(&frame);
    box.show();
    QCoreApplication::processEvents();
    ok = box.grab().save(QString::fromLocal8Bit(argv[4])) && ok;
  }
  return ok ? 0 : 1;
}
