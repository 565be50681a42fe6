#include "windows/slot_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace veltrano {

SlotSketch::SlotSketch(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setMinimumSize(sizeHint());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

namespace {

// A dimension line with arrow ticks and its label.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF at) {
  p.save();
  p.setPen(QPen(QColor(0, 90, 170), 1));
  p.drawLine(a, b);
  QLineF l(a, b);
  QLineF n = l.normalVector().unitVector();
  QPointF d(n.dx() * 3, n.dy() * 3);
  p.drawLine(a - d, a + d);
  p.drawLine(b - d, b + d);
  p.drawText(at, label);
  p.restore();
}

// Open slot seen from the bore side (the opening at the top): opening w0 x h0, wedge up to
// width w1 over h1, body of height h narrowing to the bottom, closed by an arc or a flat.
QPainterPath SlotOutline(double cx, double top, double w0, double h0, double w1, double h1,
                         double h, double bottomWidth, bool roundBottom) {
  QPainterPath path;
  path.moveTo(cx - 60, top);
  path.lineTo(cx - w0 / 2, top);
  path.lineTo(cx - w0 / 2, top + h0);
  path.lineTo(cx - w1 / 2, top + h0 + h1);
  double bottom = top + h0 + h1 + h;
  if (roundBottom) {
    double r = bottomWidth / 2;
    path.lineTo(cx - r, bottom);
    path.arcTo(cx - r, bottom - r, 2 * r, 2 * r, 180, 180);
  } else {
    path.lineTo(cx - bottomWidth / 2, bottom);
    path.lineTo(cx + bottomWidth / 2, bottom);
  }
  path.lineTo(cx + w1 / 2, top + h0 + h1);
  path.lineTo(cx + w0 / 2, top + h0);
  path.lineTo(cx + w0 / 2, top);
  path.lineTo(cx + 60, top);
  return path;
}

}  // namespace

void SlotSketch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  p.setFont(f);
  p.setPen(QPen(palette().text().color(), 1.4));
  const double cx = width() / 2.0;
  switch (kind_) {
    case Kind::StatorPear:
    case Kind::StatorFlat: {
      bool pear = kind_ == Kind::StatorPear;
      p.drawPath(SlotOutline(cx, 10, 10, 8, 34, 10, 62, pear ? 48 : 40, pear));
      Dimension(p, {cx - 5, 6}, {cx + 5, 6}, "W10", {cx + 8, 10});
      Dimension(p, {cx - 17, 30}, {cx + 17, 30}, "W11", {cx + 20, 34});
      Dimension(p, {cx - 45, 10}, {cx - 45, 18}, "d10", {cx - 70, 18});
      Dimension(p, {cx - 45, 18}, {cx - 45, 28}, "d11", {cx - 70, 30});
      Dimension(p, {cx - 45, 28}, {cx - 45, 90}, "d14", {cx - 70, 64});
      if (pear) Dimension(p, {cx, 90}, {cx + 24, 90}, "R13", {cx + 4, 122});
      else Dimension(p, {cx - 20, 96}, {cx + 20, 96}, "W13", {cx - 10, 112});
      break;
    }
    case Kind::RotorPear:
    case Kind::RotorRound: {
      bool round = kind_ == Kind::RotorRound;
      // The slot as the union of its opening, its arcs and the straight sides between them.
      QPainterPath slot;
      slot.addRect(QRectF(cx - 4, 10, 8, 12));
      auto unite = [&slot](const QPainterPath& part) { slot = slot.united(part); };
      QPainterPath part;
      if (round) {
        part.addEllipse(QPointF(cx, 48), 30, 30);
        unite(part);
      } else {
        part.addEllipse(QPointF(cx, 38), 20, 20);
        unite(part);
        part = QPainterPath();
        part.addEllipse(QPointF(cx, 96), 10, 10);
        unite(part);
        part = QPainterPath();
        part.addPolygon(QPolygonF({{cx - 20, 38}, {cx - 10, 96}, {cx + 10, 96}, {cx + 20, 38}}));
        part.closeSubpath();
        unite(part);
      }
      slot = slot.simplified();
      p.drawPath(slot);
      p.save();
      p.setPen(QPen(palette().base().color(), 2));
      p.drawLine(QPointF(cx - 3, 10), QPointF(cx + 3, 10));  // the opening stays open
      p.restore();
      p.drawLine(QPointF(cx - 60, 10), QPointF(cx - 4, 10));
      p.drawLine(QPointF(cx + 4, 10), QPointF(cx + 60, 10));
      Dimension(p, {cx - 4, 6}, {cx + 4, 6}, "W20", {cx + 8, 8});
      Dimension(p, {cx + 45, 10}, {cx + 45, 18}, "d20", {cx + 48, 18});
      if (round) {
        Dimension(p, {cx, 48}, {cx + 30, 48}, "r21", {cx + 4, 44});
      } else {
        Dimension(p, {cx, 38}, {cx + 20, 38}, "r21", {cx + 24, 34});
        Dimension(p, {cx, 96}, {cx + 10, 96}, "r23", {cx + 14, 104});
        Dimension(p, {cx - 40, 38}, {cx - 40, 96}, "d24", {cx - 66, 70});
      }
      break;
    }
    case Kind::RotorFlat: {
      p.drawPath(SlotOutline(cx, 10, 8, 8, 40, 12, 66, 16, false));
      Dimension(p, {cx - 4, 6}, {cx + 4, 6}, "W20", {cx + 8, 8});
      Dimension(p, {cx - 20, 34}, {cx + 20, 34}, "W21", {cx + 24, 36});
      Dimension(p, {cx - 8, 100}, {cx + 8, 100}, "W23", {cx - 10, 116});
      Dimension(p, {cx - 45, 10}, {cx - 45, 18}, "d20", {cx - 70, 18});
      Dimension(p, {cx - 45, 18}, {cx - 45, 30}, "d21", {cx - 70, 30});
      Dimension(p, {cx - 45, 30}, {cx - 45, 96}, "d24", {cx - 70, 66});
      break;
    }
    case Kind::Lamination: {
      // A round lamination trimmed by two flats; the bore in the middle.
      const double r = 50, flat = 44, cy = 58;
      const double h = std::sqrt(r * r - flat * flat);
      p.save();
      p.setClipRect(QRectF(cx - flat, 0, 2 * flat, height()));
      p.drawEllipse(QPointF(cx, cy), r, r);
      p.restore();
      p.drawLine(QPointF(cx - flat, cy - h), QPointF(cx - flat, cy + h));
      p.drawLine(QPointF(cx + flat, cy - h), QPointF(cx + flat, cy + h));
      p.drawEllipse(QPointF(cx, cy), 24, 24);
      Dimension(p, {cx - flat, 114}, {cx + flat, 114}, "D1x", {cx - 10, 127});
      Dimension(p, {cx - 24, cy}, {cx + 24, cy}, "Di1", {cx - 10, cy - 4});
      break;
    }
    case Kind::EndRing: {
      // Side view: the rotor stack with a cast ring at each end, cut along the axis.
      p.drawRect(QRectF(cx - 22, 30, 44, 64));                // stack
      QPolygonF left({{cx - 22, 34}, {cx - 40, 40}, {cx - 40, 84}, {cx - 22, 90}});
      QPolygonF right({{cx + 22, 34}, {cx + 40, 40}, {cx + 40, 84}, {cx + 22, 90}});
      p.drawPolygon(left);
      p.drawPolygon(right);
      p.drawLine(QPointF(cx - 60, 62), QPointF(cx + 60, 62));  // axis
      Dimension(p, {cx - 40, 104}, {cx - 22, 104}, "lr", {cx - 38, 118});
      Dimension(p, {cx - 48, 40}, {cx - 48, 84}, "Dre", {cx - 74, 66});
      Dimension(p, {cx + 48, 46}, {cx + 48, 78}, "Dri", {cx + 50, 66});
      Dimension(p, {cx - 40, 26}, {cx - 22, 26}, "hr", {cx - 38, 20});
      break;
    }
  }
}

}  // namespace veltrano
