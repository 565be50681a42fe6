#include "app/help_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "model/host.h"
#include "windows/window_placement.h"

namespace veltrano {

QString ManualText() {
  QFile file(QStringLiteral(":/manual/manual.md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QString::fromUtf8(kFrmHelp));
  setWindowTitle(QStringLiteral("帮助主题 - %1 说明书").arg(QString::fromUtf8(kProgramTitle)));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("TxtManual"));
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  browser_->setMarkdown(ManualText());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
}

// Esc closes the manual: the text does not take the key, so it comes here from wherever the
// focus is in the window.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Opens at a reading size within the screen, centred on it, the first time.
void HelpWindow::setVisible(bool visible) {
  if (visible && !placed_) {
    QSize size(780, 640);
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
    CentreOnScreenOnce(*this, placed_);
  }
  QWidget::setVisible(visible);
}

}  // namespace veltrano
