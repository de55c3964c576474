// Backgrounds of the small windows: the About window and the batch status window. White,
// centred text is drawn over them, so they stay dark and quiet in the middle.

#include "WindowPictures.h"
#include "WindowPaint.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace windowart {

namespace {

// A deep night sky: dark violet at the top, a little warmer at the foot, a few faint stars.
QImage NightSky(int width, int height, int stars, std::uint64_t seed) {
  QImage image = Velvet(width, height, QColor(30, 14, 50), seed);
  QPainter painter(&image);
  QLinearGradient dusk(0, 0, 0, height);
  dusk.setColorAt(0.0, QColor(8, 6, 30, 150));
  dusk.setColorAt(0.6, QColor(20, 8, 40, 40));
  dusk.setColorAt(1.0, QColor(70, 24, 70, 60));
  painter.fillRect(image.rect(), dusk);
  StarField(painter, QRectF(image.rect()).adjusted(14, 14, -14, -14), stars, seed + 1, 0.55);
  return image;
}

void FaintMoon(QPainter& painter, const QPointF& centre, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(centre, radius * 2.2);
  glow.setColorAt(0, QColor(220, 200, 255, 40));
  glow.setColorAt(1, QColor(220, 200, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(centre, radius * 2.2, radius * 2.2);
  painter.setBrush(QColor(240, 226, 180, 70));
  painter.drawPath(CrescentPath(centre, radius, 0.45, -1));
  painter.restore();
}

}  // namespace

QImage AboutPicture() {
  QImage image = NightSky(420, 360, 110, 61);
  QPainter painter(&image);
  FaintMoon(painter, QPointF(372, 46), 16);
  GoldFrame(painter, QRectF(6.5, 6.5, 407, 347), 8);
  return image;
}

QImage BatchBackgroundPicture() {
  QImage image = NightSky(189, 250, 40, 71);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  GoldFrame(painter, QRectF(4.5, 4.5, 180, 241), 6);
  // A small star and a flourish at the top, above the text.
  painter.setPen(QPen(QColor(110, 70, 16), 0.6));
  painter.setBrush(GoldBrush(QPointF(84, 20), QPointF(104, 44)));
  painter.drawPath(StarPath(QPointF(94.5, 32), 12, 4.6, 8, M_PI / 8));
  Flourish(painter, QPointF(94.5, 58), 60);
  return image;
}

}  // namespace windowart
