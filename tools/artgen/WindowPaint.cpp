/*
 * Helpers for painting the window art, kept stateless. Velvet builds an RGB32 image pixel by
 * pixel: it scales one base colour by a brightness made from two tilenoise Fractal layers and Rng
 * jitter. GoldBrush is the shared gold gradient used by GoldText, GoldFrame, Plaque, CardBack and
 * Flourish. StarPath supplies the stars for StarField, CardBack and the panels. Every function
 * that takes a painter wraps its work in save() and restore(), so the caller's pen, brush and
 * render hints come back unchanged.
 */
#include "WindowPaint.h"

#include "TileNoise.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace windowart {

using namespace tilenoise;

// The size is set in pixels, not points, so the text comes out the same size in the generated
// images whatever the screen's DPI.
QFont Font(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Each pixel is sampled at its centre, normalised to 0..1 across the picture. Its brightness is
// 0.86 + 0.30 × sheen + 0.10 × crush + jitter in ±0.035, and that factor goes to Scale with the
// base colour. With both noises at 0 and no jitter, the factor is 0.86. The two noise layers and
// the jitter each use their own seed, derived from the one given.
QImage Velvet(int width, int height, const QColor& base, std::uint64_t seed) {
  // The noise repeats over the picture, which is harmless here and keeps one toolkit.
  const Fractal sheen(5, 4, 5, seed, 0.5);
  const Fractal crush(14, 10, 3, seed + 1, 0.55);
  Rng rng(seed + 2);
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // Format_RGB32 stores one 32-bit QRgb per pixel, so a scan line can be written directly as a
    // QRgb array.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double u = (x + 0.5) / width, v = (y + 0.5) / height;
      const double light = 0.86 + 0.30 * sheen.At(u, v) + 0.10 * crush.At(u, v) + rng.Range(-0.035, 0.035);
      line[x] = Scale(base, light).rgb();
    }
  }
  return image;
}

// The gradient is in absolute coordinates, so callers pass the ends of the shape they fill.
// Outside the from–to span, Qt's default pad spread holds the end colours.
QBrush GoldBrush(const QPointF& from, const QPointF& to) {
  QLinearGradient gradient(from, to);
  gradient.setColorAt(0.0, kGoldLight);
  gradient.setColorAt(0.35, kGold);
  gradient.setColorAt(0.5, QColor(250, 222, 140));
  gradient.setColorAt(0.7, kGold);
  gradient.setColorAt(1.0, kGoldDark);
  return QBrush(gradient);
}

// Builds 2 × points vertices, π / points apart, alternating between the outer and inner radius.
// The first vertex is at turn − π/2, which is straight up on screen when turn is 0. Example:
// points 4 gives 8 vertices every 45°, with tips up, right, down and left. With points 8 and turn
// π/8, the tips sit 22.5° apart and are rotated by 22.5°.
QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points, double turn) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = turn - M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// The bite has 0.92 × radius and is moved by facing × radius × cut horizontally and 0.12 × radius
// up. Example: radius 16, cut 0.45, facing −1 puts a 14.72 disc 7.2 to the right and 1.92 up,
// leaving the lit sliver on the left.
QPainterPath CrescentPath(const QPointF& centre, double radius, double cut, int facing) {
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  QPainterPath bite;
  const double shift = facing * radius * cut;
  bite.addEllipse(QPointF(centre.x() - shift, centre.y() - radius * 0.12), radius * 0.92, radius * 0.92);
  return disc.subtracted(bite);
}

// The text path is built at the origin, then moved so that the centre of its inked bounds lands on
// the box centre. Centring therefore follows the visible glyphs, not the font metrics. A
// translucent black copy is drawn first, offset by `shadow` in both directions, and the gold text
// is drawn over it.
void GoldText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, double shadow) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  path.translate(box.center() - bounds.center());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 150));
  painter.drawPath(path.translated(shadow, shadow));
  // The bounds are taken again after the move, because the gradient must lie where the text is now
  // drawn, not at the origin.
  const QRectF placed = path.boundingRect();
  painter.setBrush(GoldBrush(placed.topLeft(), placed.bottomLeft()));
  painter.setPen(QPen(QColor(90, 56, 14, 160), 0.6));
  painter.drawPath(path);
  painter.restore();
}

void GoldFrame(QPainter& painter, const QRectF& box, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
  painter.drawRoundedRect(box.translated(1, 1), radius, radius);
  painter.setPen(QPen(GoldBrush(box.topLeft(), box.bottomRight()), 1.2));
  painter.drawRoundedRect(box, radius, radius);
  const QRectF inner = box.adjusted(4, 4, -4, -4);
  painter.setPen(QPen(QColor(180, 140, 60, 150), 0.8));
  // The inner corners use a radius 3 smaller, clamped at 0, so a radius below 3 gives square inner
  // corners.
  painter.drawRoundedRect(inner, std::max(0.0, radius - 3), std::max(0.0, radius - 3));
  for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
    // Moves each corner 2 px towards the box centre. Example: the top right corner shifts by (−2,
    // +2).
    const QPointF c = corner + QPointF(corner.x() < box.center().x() ? 2 : -2, corner.y() < box.center().y() ? 2 : -2);
    QPainterPath diamond;
    diamond.moveTo(c + QPointF(0, -4));
    diamond.lineTo(c + QPointF(4, 0));
    diamond.lineTo(c + QPointF(0, 4));
    diamond.lineTo(c + QPointF(-4, 0));
    diamond.closeSubpath();
    painter.setPen(QPen(kGoldDark, 0.6));
    // Each diamond gets its own gradient spanning its 8 × 8 square, so all four diamonds shade
    // alike wherever they sit.
    painter.setBrush(GoldBrush(c - QPointF(4, 4), c + QPointF(4, 4)));
    painter.drawPath(diamond);
  }
  painter.restore();
}

// A faint white copy shifted 1 px down is drawn first and shows as a lip under the lower edge. The
// plaque over it shades vertically through Scale(fill, 0.7) at the top, fill at a quarter of the
// height, and Scale(fill, 1.15) at the foot, and it has a 1 px gold rim.
void Plaque(QPainter& painter, const QRectF& box, double radius, const QColor& fill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(box.topLeft(), box.bottomLeft());
  shade.setColorAt(0.0, Scale(fill, 0.7));
  shade.setColorAt(0.25, fill);
  shade.setColorAt(1.0, Scale(fill, 1.15));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 28));
  painter.drawRoundedRect(box.translated(0, 1), radius, radius);
  painter.setBrush(shade);
  painter.setPen(QPen(GoldBrush(box.topLeft(), box.bottomLeft()), 1.0));
  painter.drawRoundedRect(box, radius, radius);
  painter.restore();
}

// Antialiasing is off so that the 1 px lines fall on whole pixels. Ring i is the box shrunk by i
// on each side, and a width of 0 draws nothing. QRect's right and bottom edges are inclusive, so
// every line stays inside the box.
void Bevel(QPainter& painter, const QRect& box, int width, const QColor& light, const QColor& dark) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < width; ++i) {
    const QRect r = box.adjusted(i, i, -i, -i);
    painter.setPen(light);
    // The light top and left lines stop one pixel short, so the top right and bottom left corner
    // pixels are left to the dark lines.
    painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
  painter.restore();
}

// Each star takes three draws in order: x, y and size. Its alpha is brightness × (40 + 150 ×
// size²), capped at 255, and its radius is 0.35 + 0.8 × size². Example: size 0.5 at brightness 1
// gives alpha 77 and radius 0.55.
void StarField(QPainter& painter, const QRectF& box, int count, std::uint64_t seed, double brightness) {
  Rng rng(seed);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF p(box.left() + rng.Uniform() * box.width(), box.top() + rng.Uniform() * box.height());
    const double size = rng.Uniform();
    const int alpha = static_cast<int>(std::min(255.0, brightness * (40 + 150 * size * size)));
    painter.setBrush(QColor(255, 246, 220, alpha));
    const double r = 0.35 + 0.8 * size * size;
    painter.drawEllipse(p, r, r);
    // Only draws with size above 0.93 get the glow and the rays.
    if (size > 0.93) {
      // A few brighter stars get a soft glow and four thin rays.
      QRadialGradient glow(p, 5);
      glow.setColorAt(0, QColor(255, 240, 200, static_cast<int>(90 * brightness)));
      glow.setColorAt(1, QColor(255, 240, 200, 0));
      painter.setBrush(glow);
      painter.drawEllipse(p, 5, 5);
      painter.setBrush(QColor(255, 250, 230, static_cast<int>(std::min(255.0, 200 * brightness))));
      painter.drawPath(StarPath(p, 4.0, 0.6, 4));
    }
  }
  painter.restore();
}

void CardBack(QPainter& painter, const QRectF& card, double corner) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // White border, blue field, a gold double frame and a star over a crescent in the middle.
  painter.setPen(QPen(QColor(40, 34, 30), 1.0));
  painter.setBrush(QColor(246, 242, 232));
  painter.drawRoundedRect(card, corner, corner);
  const double margin = std::max(2.0, card.width() * 0.07);
  const QRectF field = card.adjusted(margin, margin, -margin, -margin);
  QLinearGradient blue(field.topLeft(), field.bottomRight());
  blue.setColorAt(0, QColor(44, 54, 140));
  blue.setColorAt(1, QColor(20, 24, 78));
  painter.setPen(Qt::NoPen);
  painter.setBrush(blue);
  painter.drawRoundedRect(field, corner * 0.5, corner * 0.5);
  const double inset = std::max(1.5, field.width() * 0.08);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(GoldBrush(field.topLeft(), field.bottomRight()), std::max(0.8, field.width() * 0.025)));
  painter.drawRect(field.adjusted(inset, inset, -inset, -inset));
  // Fields 30 px wide or narrower keep only the first gold rectangle and the centre motif.
  if (field.width() > 30) {
    painter.setPen(QPen(QColor(214, 172, 72, 150), 0.6));
    painter.drawRect(field.adjusted(inset + 2.5, inset + 2.5, -inset - 2.5, -inset - 2.5));
    // Small stars in the corners of the inner frame.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    const QRectF inner = field.adjusted(inset + 6, inset + 6, -inset - 6, -inset - 6);
    for (const QPointF& c : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
      painter.drawPath(StarPath(c, 2.6, 1.0, 4));
  }
  // A star held in the bowl of a crescent moon.
  const QPointF centre = field.center();
  const double r = field.width() * 0.34;
  painter.setPen(Qt::NoPen);
  // The halo reaches 1.6 × r and fades to fully transparent at its edge.
  QRadialGradient halo(centre, r * 1.6);
  halo.setColorAt(0, QColor(120, 130, 220, 120));
  halo.setColorAt(1, QColor(120, 130, 220, 0));
  painter.setBrush(halo);
  painter.drawEllipse(centre, r * 1.6, r * 1.6);
  // This brush and pen serve both the crescent and the star, and the gradient spans the motif's
  // square.
  painter.setBrush(GoldBrush(centre - QPointF(r, r), centre + QPointF(r, r)));
  painter.setPen(QPen(kGoldDark, 0.5));
  QPainterPath moon;
  // The moon is lowered by 0.1r, and its bite is raised 0.24r with radius 0.94r. The crescent
  // therefore opens upwards, and the star placed 0.18r above the centre sits in its bowl.
  moon.addEllipse(centre + QPointF(0, r * 0.1), r, r);
  QPainterPath bite;
  bite.addEllipse(centre - QPointF(0, r * 0.24), r * 0.94, r * 0.94);
  painter.drawPath(moon.subtracted(bite));
  painter.drawPath(StarPath(centre - QPointF(0, r * 0.18), r * 0.62, r * 0.24, 8, M_PI / 8));
  painter.restore();
}

// Each side is a closed shape drawn with two quadratic curves. It is 2.2 px thick where it starts
// 5 px from the centre and runs to a point at halfWidth, with a dot at 0.55 × halfWidth. Example:
// halfWidth 60 gives strokes from ±5 to ±60 and dots at ±33.
void Flourish(QPainter& painter, const QPointF& centre, double halfWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // One brush fills the strokes, the dots and the diamond. The pen stays NoPen until the diamond,
  // so only the diamond gets an outline.
  painter.setBrush(GoldBrush(centre - QPointF(0, 3), centre + QPointF(0, 3)));
  for (int side : {-1, 1}) {
    // A tapering stroke from the diamond outwards.
    QPainterPath stroke;
    stroke.moveTo(centre + QPointF(side * 5, -1.1));
    stroke.quadTo(centre + QPointF(side * halfWidth * 0.6, -0.9), centre + QPointF(side * halfWidth, 0));
    stroke.quadTo(centre + QPointF(side * halfWidth * 0.6, 0.9), centre + QPointF(side * 5, 1.1));
    stroke.closeSubpath();
    painter.drawPath(stroke);
    painter.drawEllipse(centre + QPointF(side * (halfWidth * 0.55), 0), 1.6, 1.6);
  }
  QPainterPath diamond;
  diamond.moveTo(centre + QPointF(0, -4.5));
  diamond.lineTo(centre + QPointF(4.5, 0));
  diamond.lineTo(centre + QPointF(0, 4.5));
  diamond.lineTo(centre + QPointF(-4.5, 0));
  diamond.closeSubpath();
  painter.setPen(QPen(kGoldDark, 0.6));
  painter.drawPath(diamond);
  painter.restore();
}

}  // namespace windowart
