// Small drawings beside the wizard's boxes that show which dimension each box means: the
// stator and rotor slot shapes, the lamination with its flats, and the end ring.
#pragma once
#include <QWidget>

namespace veltrano {

class SlotSketch : public QWidget {
 public:
  enum class Kind { StatorPear, StatorFlat, RotorPear, RotorFlat, RotorRound, Lamination, EndRing };

  explicit SlotSketch(Kind kind, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {150, 130}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
};

}  // namespace veltrano
