// A result panel of the winding window on screen: white, its picture and drawing at the panel's
// size, and over them its lines in black, in a fixed-pitch font that also holds the Chinese
// characters.
//
// The panel shows everything printed into it: its surface grows with the lines (and with the
// widest of them) and scrolls, and after new lines it follows the newest one. The picture stays
// at the top, under the first lines, at the panel's own size.
#pragma once
#include <QScrollArea>
#include <QStringList>

#include "model/result_panel.h"

namespace veltrano {

class ResultPanelView : public QScrollArea {
 public:
  // Follows `panel` (redrawn at each of its changes) until the view is destroyed. `size` is
  // the panel's size: the least its visible part shows; it takes the room its layout offers
  // beyond that.
  ResultPanelView(ResultPanel& panel, const QSize& size, QWidget* parent = nullptr);
  ~ResultPanelView() override;

  // The lines as they are drawn.
  QStringList Lines() const;
  const ResultPanel& Panel() const { return panel_; }
  // The surface the panel is drawn on, all its lines, in the scrolled view.
  QWidget* Surface() const;

  // Whether the view shows the end of the surface (the newest line).
  bool ShowsNewest() const;
  // The panel's size: what the panel has printed does not change the window's layout.
  QSize sizeHint() const override { return minimumSize(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class SurfaceWidget;
  // Sizes the surface to the lines; after a change of the panel (`follow`) the newest line
  // comes into sight. After a change it runs once control is back in the event loop, however
  // many changes came meanwhile: a search that redraws its progress lines per candidate costs
  // the panel no text measuring.
  void Relayout(bool follow);
  void ScheduleRelayout();
  void ShowNewest();

  ResultPanel& panel_;
  SurfaceWidget* surface_ = nullptr;
  QSize panelSize_;
  bool relayoutPending_ = false;
  bool followPending_ = false;  // a hidden view shows the newest line when it is shown
};

}  // namespace veltrano
