// The two pictures of the winding types beside the winding-type options of the winding window:
// a concentric coil group of a sine-distributed winding (the coils' turns graded from the
// largest coil to the smallest) and one of a single-layer winding with equal turns.
#pragma once
#include <QWidget>

namespace veltrano {

class WindingTypeSketch : public QWidget {
 public:
  enum class Kind { SineDistributed, SingleLayerEqualTurns };

  explicit WindingTypeSketch(Kind kind, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {108, 84}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
};

}  // namespace veltrano
