#include "windows/result_panel_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "windows/panel_painter.h"

namespace veltrano {

ResultPanelView::ResultPanelView(ResultPanel& panel, const QSize& size, QWidget* parent)
    : QWidget(parent), panel_(panel) {
  // At least the panel's size; taller where the page has room, so that a block appended below
  // a full panel (the starting block after the auxiliary winding) stays in sight.
  setMinimumSize(size);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setFont(PanelFont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  panel_.onChange = [this] { update(); };
}

ResultPanelView::~ResultPanelView() { panel_.onChange = nullptr; }

QStringList ResultPanelView::Lines() const {
  QStringList lines;
  for (const std::string& line : panel_.Lines()) lines.append(QString::fromStdString(line));
  return lines;
}

void ResultPanelView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.fillRect(rect(), Qt::white);
  // the picture keeps the panel's own size when the page makes the panel taller
  PaintResultPanel(painter, panel_, QRectF(QPointF(0, 0), QSizeF(minimumSize())),
                   QPointF(kPanelTextLeft, kPanelTextTop), font(), logicalDpiX(), logicalDpiY());
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace veltrano
