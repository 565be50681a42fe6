// A result panel of the winding window on screen: white, its picture and drawing at the panel's
// size, and over them its lines in black, in a fixed-pitch font that also holds the Chinese
// characters.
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
  QStringList Lines() const;
  const ResultPanel& Panel() const { return panel_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ResultPanel& panel_;
};

}  // namespace veltrano
