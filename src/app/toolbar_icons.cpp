#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace veltrano {

namespace {

constexpr int kSize = 32;

const QColor kOutline(60, 60, 60);
const QColor kCopper(196, 112, 40);
const QColor kSteel(150, 160, 172);
const QColor kAluminium(200, 204, 210);
const QColor kBlue(40, 100, 190);

void DrawFolder(QPainter& p) {
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(QColor(230, 180, 60));
  QPainterPath back;
  back.moveTo(3, 8);
  back.lineTo(12, 8);
  back.lineTo(14, 11);
  back.lineTo(28, 11);
  back.lineTo(28, 26);
  back.lineTo(3, 26);
  back.closeSubpath();
  p.drawPath(back);
  p.setBrush(QColor(250, 210, 90));
  QPolygonF front({QPointF(3, 26), QPointF(8, 15), QPointF(31, 15), QPointF(27, 26)});
  p.drawPolygon(front);
}

void DrawDisk(QPainter& p) {
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(kBlue);
  QPainterPath body;
  body.moveTo(4, 4);
  body.lineTo(25, 4);
  body.lineTo(28, 7);
  body.lineTo(28, 28);
  body.lineTo(4, 28);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8, 4, 15, 9));
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(18, 5.5, 3, 6));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(QRectF(8, 17, 16, 11));
}

void DrawLetter(QPainter& p) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(24);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(30, 30, 30));
  p.drawText(QRectF(0, -2, kSize, 28), Qt::AlignCenter, QStringLiteral("A"));
  p.fillRect(QRectF(6, 26, 20, 3), QColor(200, 30, 30));
}

void DrawPrinter(QPainter& p) {
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 3, 14, 11));
  p.setBrush(QColor(170, 170, 170));
  p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8, 19, 16, 10));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.drawLine(QPointF(11, 23), QPointF(21, 23));
  p.drawLine(QPointF(11, 26), QPointF(19, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 180, 60));
  p.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
}

void DrawBalance(QPainter& p) {
  p.setPen(QPen(kOutline, 2));
  p.drawLine(QPointF(16, 5), QPointF(16, 27));
  p.drawLine(QPointF(9, 28), QPointF(23, 28));
  p.drawLine(QPointF(5, 8), QPointF(27, 8));
  p.setPen(QPen(kOutline, 1));
  for (double x : {6.0, 26.0}) {
    p.drawLine(QPointF(x, 8), QPointF(x - 4, 17));
    p.drawLine(QPointF(x, 8), QPointF(x + 4, 17));
  }
  p.setBrush(QColor(210, 170, 60));
  p.drawChord(QRectF(1, 13, 10, 8), 180 * 16, 180 * 16);
  p.drawChord(QRectF(21, 13, 10, 8), 180 * 16, 180 * 16);
  p.setBrush(kOutline);
  p.drawEllipse(QPointF(16, 5), 2, 2);
}

void DrawLamination(QPainter& p) {
  const QPointF c(16, 16);
  QPainterPath path;
  path.addEllipse(c, 14, 14);
  path.addEllipse(c, 7, 7);
  // Slots open towards the bore.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    QPainterPath slot;
    slot.addEllipse(QPointF(c.x() + 10.5 * std::cos(a), c.y() + 10.5 * std::sin(a)), 1.8, 1.8);
    path = path.subtracted(slot);
  }
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kSteel);
  p.drawPath(path);
}

void DrawSkew(QPainter& p) {
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(kSteel);
  p.drawRect(QRectF(4, 5, 24, 22));
  p.setPen(QPen(QColor(70, 80, 95), 2));
  for (int i = 0; i < 4; ++i) {
    const double x = 4 + i * 7;
    p.drawLine(QPointF(x + 1, 27), QPointF(x + 7, 5));
  }
}

void DrawEndRing(QPainter& p) {
  p.setPen(QPen(kOutline, 1));
  QPainterPath ring;
  ring.addEllipse(QPointF(16, 16), 14, 14);
  ring.addEllipse(QPointF(16, 16), 8, 8);
  p.setBrush(kAluminium);
  p.drawPath(ring);
  p.setPen(QPen(QColor(120, 124, 130), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 16), 11, 11);
}

void DrawCoil(QPainter& p) {
  p.setPen(QPen(kCopper.darker(130), 1));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(kCopper, 2.4));
    p.drawEllipse(QRectF(4 + i * 4, 6, 10, 20));
  }
  p.setPen(QPen(kCopper.darker(140), 2));
  p.drawLine(QPointF(2, 26), QPointF(8, 26));
  p.drawLine(QPointF(24, 6), QPointF(30, 6));
}

void DrawCalculator(QPainter& p) {
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(QColor(90, 90, 100));
  p.drawRoundedRect(QRectF(6, 2, 20, 28), 2, 2);
  p.setBrush(QColor(190, 220, 190));
  p.drawRect(QRectF(9, 5, 14, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 235, 235));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(9 + c * 5, 14 + r * 4, 3.5, 2.8));
}

void DrawWire(QPainter& p) {
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(150, 60, 40));  // enamel
  p.drawEllipse(QPointF(16, 16), 12, 12);
  p.setBrush(kCopper);
  p.drawEllipse(QPointF(16, 16), 9.5, 9.5);
  p.setPen(QPen(Qt::black, 1.4));
  p.drawLine(QPointF(7, 16), QPointF(25, 16));
  p.drawLine(QPointF(7, 16), QPointF(10, 13.5));
  p.drawLine(QPointF(7, 16), QPointF(10, 18.5));
  p.drawLine(QPointF(25, 16), QPointF(22, 13.5));
  p.drawLine(QPointF(25, 16), QPointF(22, 18.5));
}

void DrawSlotFill(QPainter& p) {
  QPainterPath slot;
  slot.moveTo(14, 2);
  slot.lineTo(18, 2);
  slot.lineTo(18, 6);
  slot.lineTo(23, 10);
  slot.arcTo(QRectF(9, 17, 14, 13), 0, -180);
  slot.lineTo(9, 10);
  slot.lineTo(14, 6);
  slot.closeSubpath();
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(slot);
  p.setPen(QPen(kCopper.darker(130), 0.6));
  p.setBrush(kCopper);
  for (double y = 12; y <= 26; y += 3.4)
    for (double x = 11.5; x <= 21; x += 3.4)
      if (slot.contains(QPointF(x, y))) p.drawEllipse(QPointF(x, y), 1.5, 1.5);
}

void DrawDatabase(QPainter& p) {
  p.setPen(QPen(kOutline, 1.2));
  p.setBrush(QColor(110, 150, 210));
  for (int i = 2; i >= 0; --i) {
    const double top = 5 + i * 7;
    QPainterPath disk;
    disk.moveTo(5, top + 3);
    disk.lineTo(5, top + 10);
    disk.arcTo(QRectF(5, top + 7, 22, 6), 180, 180);
    disk.lineTo(27, top + 3);
    disk.closeSubpath();
    p.drawPath(disk);
    p.drawEllipse(QRectF(5, top, 22, 6));
  }
}

void DrawBadge(QPainter& p, const QColor& colour, const QString& glyph) {
  p.setPen(QPen(colour.darker(140), 1));
  p.setBrush(colour);
  p.drawEllipse(QPointF(16, 16), 13, 13);
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(20);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, glyph);
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (key == QLatin1String("opena")) DrawFolder(p);
  else if (key == QLatin1String("savea")) DrawDisk(p);
  else if (key == QLatin1String("fonta")) DrawLetter(p);
  else if (key == QLatin1String("printa")) DrawPrinter(p);
  else if (key == QLatin1String("xinga")) DrawBalance(p);
  else if (key == QLatin1String("sheeta")) DrawLamination(p);
  else if (key == QLatin1String("SKa")) DrawSkew(p);
  else if (key == QLatin1String("Duan")) DrawEndRing(p);
  else if (key == QLatin1String("wirea")) DrawCoil(p);
  else if (key == QLatin1String("cmpa")) DrawCalculator(p);
  else if (key == QLatin1String("xian")) DrawWire(p);
  else if (key == QLatin1String("cao")) DrawSlotFill(p);
  else if (key == QLatin1String("shuju")) DrawDatabase(p);
  else if (key == QLatin1String("abouta")) DrawBadge(p, kBlue, QStringLiteral("i"));
  else if (key == QLatin1String("wizarda")) DrawBadge(p, QColor(40, 150, 90), QStringLiteral("?"));
  else return {};
  p.end();
  return QIcon(pixmap);
}

}  // namespace veltrano
