// A result panel of the winding window on screen: white, black text in a fixed-pitch font that
// also holds the Chinese characters, the panel's lines drawn from the top. It does not scroll;
// lines below the bottom edge are kept by the panel but not drawn.
#pragma once
#include <QStringList>
#include <QWidget>

#include "model/result_panel.h"

namespace veltrano {

class ResultPanelView : public QWidget {
 public:
  // Follows `panel` (redrawn at each of its changes) until the view is destroyed. `size` is
  // the panel's width and its least height; it takes the height its layout offers beyond that.
  ResultPanelView(ResultPanel& panel, const QSize& size, QWidget* parent = nullptr);
  ~ResultPanelView() override;

  // The lines as they are drawn.
  const QStringList& Lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void TakeLines();

  ResultPanel& panel_;
  QStringList lines_;
};

}  // namespace veltrano
