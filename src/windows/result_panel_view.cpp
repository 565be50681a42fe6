#include "windows/result_panel_view.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "windows/panel_painter.h"

namespace veltrano {

// Space below the last line and right of the widest one, in pixels.
constexpr int kPanelTextMargin = 4;

class ResultPanelView::SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(const ResultPanel& panel, const QSize& panelSize, QWidget* parent)
      : QWidget(parent), panel_(panel), panelSize_(panelSize) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), Qt::white);
    // the picture keeps the panel's own size however large the surface grows
    PaintResultPanel(painter, panel_, QRectF(QPointF(0, 0), QSizeF(panelSize_)),
                     QPointF(kPanelTextLeft, kPanelTextTop), font(), logicalDpiX(),
                     logicalDpiY());
  }

 private:
  const ResultPanel& panel_;
  QSize panelSize_;
};

ResultPanelView::ResultPanelView(ResultPanel& panel, const QSize& size, QWidget* parent)
    : QScrollArea(parent), panel_(panel), panelSize_(size) {
  setFont(PanelFont());
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(false);
  surface_ = new SurfaceWidget(panel_, panelSize_, this);
  surface_->setFont(font());
  setWidget(surface_);
  viewport()->setBackgroundRole(QPalette::Base);
  // At least the panel's size in sight; the page's free room on top of it.
  const int frame = 2 * frameWidth();
  setMinimumSize(size + QSize(frame, frame));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  panel_.onChange = [this] { ScheduleRelayout(); };
  Relayout(true);
}

ResultPanelView::~ResultPanelView() { panel_.onChange = nullptr; }

QWidget* ResultPanelView::Surface() const { return surface_; }

QStringList ResultPanelView::Lines() const {
  QStringList lines;
  for (const std::string& line : panel_.Lines()) lines.append(QString::fromStdString(line));
  return lines;
}

void ResultPanelView::ScheduleRelayout() {
  surface_->update();
  if (relayoutPending_) return;
  relayoutPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        relayoutPending_ = false;
        Relayout(true);
      },
      Qt::QueuedConnection);
}

void ResultPanelView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Relayout(false);
}

void ResultPanelView::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  if (followPending_) ShowNewest();
}

bool ResultPanelView::ShowsNewest() const {
  return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void ResultPanelView::ShowNewest() {
  // the scroll range follows the surface's size only while the view is shown
  followPending_ = !isVisible();
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ResultPanelView::Relayout(bool follow) {
  const QFontMetrics metrics(font());
  const std::vector<std::string>& lines = panel_.Lines();
  int widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
  const int textWidth = static_cast<int>(kPanelTextLeft) + widest + kPanelTextMargin;
  const int textHeight = static_cast<int>(kPanelTextTop) +
                         metrics.lineSpacing() * static_cast<int>(lines.size()) +
                         kPanelTextMargin;
  const QSize room = viewport()->size();
  const QSize wanted(std::max({room.width(), panelSize_.width(), textWidth}),
                     std::max({room.height(), panelSize_.height(), textHeight}));
  if (surface_->size() != wanted) surface_->resize(wanted);
  surface_->update();
  if (follow) ShowNewest();
}

}  // namespace veltrano
