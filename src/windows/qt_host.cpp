#include "windows/qt_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/twips.h"
#include "windows/busy_pointer.h"
#include "windows/core_call.h"
#include "windows/held_keys.h"
#include "windows/panel_painter.h"

namespace veltrano {

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The buttons of a box, left to right; the first is the default button.
std::vector<QMessageBox::StandardButton> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return {QMessageBox::Ok};
    case MsgButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case MsgButtons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
  }
  return {QMessageBox::Ok};
}

// A box closed without a button (Esc, the close box) answers as its way out: Cancel where the
// box has it, No on a Yes/No box, Ok on an OK box.
MsgResult WayOut(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
  }
  return MsgResult::Cancel;
}

}  // namespace

QString BoxTitle(const std::string& title) {
  return QString::fromStdString(title.empty() ? std::string(kProgramTitle) : title);
}

namespace {

// A window a box can belong to: shown and not minimised.
bool CanOwnBox(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

}  // namespace

// The window whose action raised the box; else the active window; else the main frame.
QWidget* QtHost::BoxParent() const {
  for (QWidget* w : {ActionWindow(), QApplication::activeWindow(), dialogParent_.data()})
    if (CanOwnBox(w)) return w;
  return dialogParent_;
}

const QtHost::WindowHooks* QtHost::HooksOf(WindowId window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

void QtHost::Yield() {
  if (!throttle_.Due()) return;
  QCoreApplication::processEvents();
  throttle_.Passed();
}

MsgResult QtHost::Message(const std::string& text, const std::string& title, MsgIcon icon,
                          MsgButtons buttons) {
  QMessageBox box(ToQtIcon(icon), BoxTitle(title), QString::fromStdString(text),
                  QMessageBox::NoButton, BoxParent());
  const auto standard = ButtonsOf(buttons);
  for (QMessageBox::StandardButton b : standard) box.addButton(b);
  box.setDefaultButton(standard.front());
  if (buttons == MsgButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  const BusyPointer::BoxUp arrow;
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return WayOut(buttons);
  }
}

std::string QtHost::InputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText, int xTwips, int yTwips) {
  QInputDialog box(BoxParent());
  box.setInputMode(QInputDialog::TextInput);
  box.setWindowTitle(BoxTitle(title));
  box.setLabelText(QString::fromStdString(prompt));
  box.setTextValue(QString::fromStdString(defaultText));
  // a key typed with Alt held is an accelerator of the window below, never a character of the
  // answer (Qt's line takes none typed with Ctrl held)
  if (auto* line = box.findChild<QLineEdit*>()) KeepAltTypingOut(line);
  const double dpiX = box.logicalDpiX(), dpiY = box.logicalDpiY();
  box.move(TwipsToPixels(xTwips, dpiX), TwipsToPixels(yTwips, dpiY));
  const BusyPointer::BoxUp arrow;
  if (box.exec() != QDialog::Accepted) return {};
  return box.textValue().toStdString();
}

void QtHost::ShowPage(WindowId window, int page, const std::string& control, bool selectText) {
  const WindowHooks* hooks = HooksOf(window);
  if (!hooks) return;
  if (hooks->showPage)
    hooks->showPage(page, control, selectText);
  else if (hooks->show)
    hooks->show();
}

void QtHost::ShowWindow(WindowId window) {
  if (const WindowHooks* hooks = HooksOf(window); hooks && hooks->show) hooks->show();
}

void QtHost::HideWindow(WindowId window) {
  if (const WindowHooks* hooks = HooksOf(window); hooks && hooks->hide) hooks->hide();
}

void QtHost::EnableFrame(bool enabled) {
  if (enableFrame_) enableFrame_(enabled);
}

void QtHost::JoinReport(ReportJoin join) {
  if (joinReport_) joinReport_(join);
}

namespace {

// The resolution and pixel ratio that panels are rendered at off screen: the primary screen's.
struct ScreenResolution {
  double dpiX = 96, dpiY = 96, ratio = 1;
  ScreenResolution() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      dpiX = screen->logicalDotsPerInchX();
      dpiY = screen->logicalDotsPerInchY();
      ratio = screen->devicePixelRatio();
    }
  }
};

}  // namespace

bool QtHost::SavePanelPicture(const ResultPanel& panel, const std::filesystem::path& file) {
  const ScreenResolution at;
  return SaveBmp(RenderResultPanel(panel, at.dpiX, at.dpiY, at.ratio),
                 QString::fromStdString(file.string()));
}

std::shared_ptr<const PictureImage> QtHost::RenderPicture(const Picture& picture) {
  const ScreenResolution at;
  return std::make_shared<PanelImage>(RenderPanelPicture(picture, at.dpiX, at.dpiY, at.ratio));
}

}  // namespace veltrano

namespace veltrano {

void DeleteFormLater(std::unique_ptr<Form> form) {
  // Deferred deletion waits for the event loop of the handler that discarded the form; the
  // passes a running calculation takes in Yield() do not free it.
  struct Holder : QObject {
    using QObject::QObject;
    std::unique_ptr<Form> form;
  };
  auto* holder = new Holder(QCoreApplication::instance());
  holder->form = std::move(form);
  holder->deleteLater();
}

void QtHost::DisposeLater(std::unique_ptr<Form> form) { DeleteFormLater(std::move(form)); }

}  // namespace veltrano
