#include "windows/result_panel_view.h"

#include <QFontDatabase>
#include <QPainter>

namespace veltrano {
namespace {

// The CJK font whose Latin letters are half and whose Chinese characters are full cells, so
// that the print zones of the lines stay in columns; the system's fixed font when it is absent.
QFont PanelFont() {
  QFont font(QStringLiteral("WenQuanYi Zen Hei Mono"));
  if (!QFontDatabase::hasFamily(font.family())) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(9);
  return font;
}

}  // namespace

ResultPanelView::ResultPanelView(ResultPanel& panel, const QSize& size, QWidget* parent)
    : QWidget(parent), panel_(panel) {
  // At least the panel's size; taller where the page has room, so that a block appended below
  // a full panel (the starting block after the auxiliary winding) stays in sight.
  setMinimumSize(size);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setFont(PanelFont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  panel_.onChange = [this] { TakeLines(); };
  TakeLines();
}

ResultPanelView::~ResultPanelView() { panel_.onChange = nullptr; }

void ResultPanelView::TakeLines() {
  lines_.clear();
  for (const std::string& line : panel_.Lines()) lines_.append(QString::fromStdString(line));
  update();
}

void ResultPanelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(font());
  const QFontMetrics metrics(font());
  int y = metrics.ascent() + 2;
  for (const QString& line : lines_) {
    if (y - metrics.ascent() > height()) break;
    painter.drawText(4, y, line);
    y += metrics.lineSpacing();
  }
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace veltrano
