#include "windows/winding_type_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace veltrano {

WindingTypeSketch::WindingTypeSketch(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setMinimumSize(sizeHint());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A row of slots along the bottom and one pole's coil group above it: three concentric coils,
// each a loop from one slot up over the end winding and down into the slot its span away. The
// number of strokes of a loop stands for its turns.
void WindingTypeSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());

  constexpr int kSlots = 8;
  const double margin = 5, slotHeight = 14, slotTop = height() - slotHeight - 5;
  const double pitch = (width() - 2 * margin) / kSlots;
  auto slotCentre = [&](int i) { return margin + pitch * (i + 0.5); };
  p.setPen(QPen(palette().color(QPalette::Dark), 1));
  for (int i = 0; i < kSlots; ++i)
    p.drawRect(QRectF(slotCentre(i) - pitch * 0.3, slotTop, pitch * 0.6, slotHeight));

  // coil k spans the slots k ... 7 - k; sine-distributed: 3, 2, 1 strokes from the largest
  // coil to the smallest; equal turns: 2 strokes each
  const std::array<int, 3> sine{3, 2, 1};
  p.setPen(QPen(QColor(180, 60, 20), 1.2));
  for (int k = 0; k < 3; ++k) {
    const int strokes = kind_ == Kind::SineDistributed ? sine[k] : 2;
    const double left = slotCentre(k), right = slotCentre(kSlots - 1 - k);
    const double top = 8 + k * 16;
    for (int s = 0; s < strokes; ++s) {
      const double o = (s - (strokes - 1) / 2.0) * 3;
      QPainterPath loop;
      loop.moveTo(left + o, slotTop + slotHeight - 3);
      loop.lineTo(left + o, top + 10);
      loop.quadTo(left + o, top + o, left + o + 10, top + o);
      loop.lineTo(right - o - 10, top + o);
      loop.quadTo(right - o, top + o, right - o, top + 10);
      loop.lineTo(right - o, slotTop + slotHeight - 3);
      p.drawPath(loop);
    }
  }
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace veltrano
