// The court cards: an emblem for each rank (Page, Knight, Queen, King) with the suit's symbol,
// in the emblem box (-50, -60) .. (50, 60).

#include <QtMath>

#include "CardArt.h"
#include "CardShapes.h"

namespace cardart {

namespace {

QBrush MetalBrush(const Ink& ink, double y0, double y1) {
  return Vertical(ink.metal.lighter(130), ink.metalDark, y0, y1);
}

// A feather quill from `root` towards `angleDeg`.
void Quill(QPainter& p, const Ink& ink, QPointF root, double length, double angleDeg) {
  p.save();
  p.translate(root);
  p.rotate(angleDeg);
  QPainterPath vane;
  vane.moveTo(length * 0.18, 0);
  vane.cubicTo(length * 0.4, -length * 0.16, length * 0.85, -length * 0.14, length, 0);
  vane.cubicTo(length * 0.8, length * 0.1, length * 0.4, length * 0.1, length * 0.18, 0);
  vane.closeSubpath();
  Paint(p, vane, Vertical(ink.pale, Mix(ink.pale, ink.water, 0.3), -length * 0.15, length * 0.1), ink);
  QPainterPath barbs;
  for (int k = 1; k < 8; ++k) {
    const double x = length * (0.22 + k * 0.09);
    barbs.moveTo(x, 0);
    barbs.lineTo(x + length * 0.06, -length * 0.1);
  }
  Stroke(p, barbs, WithAlpha(ink.line, 120), ink.width * 0.5);
  QPainterPath shaft;
  shaft.moveTo(0, 0);
  shaft.lineTo(length, 0);
  Stroke(p, shaft, ink.line, ink.width * 1.2);
  p.restore();
}

void Page(QPainter& p, Suit suit, const Ink& ink) {
  // The suit's symbol held up over an open scroll and a quill.
  Halo(p, {0, -14}, 46, WithAlpha(ink.glow, 230));
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(ink.metal, 90));
  p.drawPath(RaysPath({0, -14}, 20, 22, 44, 2.6));
  const double height = suit == Suit::Pentacles ? 52 : 62;
  DrawSuitSymbolAt(p, suit, {0, -16}, height, ink, ink.width);

  Quill(p, ink, {-34, 58}, 70, -42);
  QPainterPath sheet;
  sheet.moveTo(-30, 28);
  sheet.quadTo(0, 24, 30, 28);
  sheet.lineTo(30, 46);
  sheet.quadTo(0, 42, -30, 46);
  sheet.closeSubpath();
  Paint(p, sheet, Vertical(ink.pale, Mix(ink.pale, ink.ground, 0.25), 26, 46), ink);
  QPainterPath writing;
  for (int line = 0; line < 3; ++line) {
    const double y = 31.5 + line * 4.5;
    for (double x = -24; x < 22; x += 7 + (line * 3 + static_cast<int>(x)) % 4) {
      writing.moveTo(x, y);
      writing.quadTo(x + 2, y - 1.2, x + 4.5, y);
    }
  }
  Stroke(p, writing, WithAlpha(ink.line, 140), ink.width * 0.6);
  for (int side : {-1, 1}) {
    Paint(p, EllipsePath({side * 31.0, 37}, 3.6, 10), Vertical(ink.pale, Mix(ink.pale, ink.ground, 0.4), 27, 47), ink);
    Paint(p, EllipsePath({side * 31.0, 37}, 1.2, 8.5), Mix(ink.pale, ink.ground, 0.5), ink, 0.4);
  }
  Paint(p, PolygonPath({{-4, 44}, {4, 44}, {4, 54}, {0, 51}, {-4, 54}}), ink.body, ink, 0.8);
  Paint(p, CirclePath({0, 44}, 3.4), ink.accent, ink, 0.8);
}

void Knight(QPainter& p, Suit suit, const Ink& ink) {
  const QColor coat = Mix(ink.pale, ink.ground, 0.18);
  const QColor mane = Mix(ink.ground, ink.bodyDark, 0.55).darker(120);
  // Mane locks behind the neck.
  QPainterPath locks;
  for (int k = 0; k < 9; ++k) {
    const double t = k / 8.0;
    const QPointF base(14 + t * 22, -40 + t * 80);
    locks.addPath(FlamePath(base + QPointF(-4, 0), 14 - t * 3, 9, 7));
    locks.addPath(LeafPath(base, 15 - t * 3, 8, -10 + t * 40));
  }
  locks.setFillRule(Qt::WindingFill);
  Paint(p, locks.simplified(), Vertical(mane.lighter(140), mane, -50, 50), ink);

  QPainterPath head;
  head.moveTo(8, -41);
  head.cubicTo(-4, -38, -16, -22, -24, -2);
  head.cubicTo(-30, 6, -33, 14, -27, 19);
  head.cubicTo(-22, 22, -15, 19, -10, 14);
  head.cubicTo(-2, 10, 4, 8, 6, 14);
  head.cubicTo(8, 24, 10, 40, 12, 62);
  head.lineTo(38, 62);
  head.cubicTo(36, 30, 34, 0, 26, -22);
  head.cubicTo(22, -32, 17, -40, 8, -41);
  head.closeSubpath();
  Paint(p, head, Shaded(coat.lighter(108), coat.darker(125), QRectF(-30, -45, 70, 100)), ink);
  // Ears.
  for (double dx : {0.0, 7.0}) {
    QPainterPath ear = PolygonPath({{4 + dx, -38}, {6 + dx, -54}, {13 + dx, -38}});
    Paint(p, ear, coat.darker(110), ink, 0.9);
  }
  QPainterPath jaw;
  jaw.moveTo(-8, 12);
  jaw.cubicTo(-2, 2, 8, 0, 10, -8);
  jaw.moveTo(-27, 15);
  jaw.lineTo(-20, 15.5);
  Stroke(p, jaw, WithAlpha(ink.line, 170), ink.width * 0.9);
  QPainterPath eye;
  eye.moveTo(-9, -17);
  eye.quadTo(-4, -21, 0, -17);
  eye.quadTo(-4, -14, -9, -17);
  eye.closeSubpath();
  Paint(p, eye, ink.line, ink, 0.6);
  Paint(p, EllipsePath({-24, 7}, 2.2, 1.4), ink.line, ink, 0);
  // Bridle and reins in the suit's colour.
  QPainterPath bridle;
  bridle.moveTo(2, -36);
  bridle.lineTo(-16, 10);
  bridle.moveTo(-21, -4);
  bridle.quadTo(-15, 2, -13, 15);
  bridle.moveTo(5, -33);
  bridle.quadTo(-2, -32, -8, -28);
  bridle.moveTo(-14, 12);
  bridle.cubicTo(0, 30, 16, 20, 30, 30);
  Stroke(p, bridle, ink.line, 3.6);
  Stroke(p, bridle, ink.body, 2);
  Paint(p, CirclePath({-14, 11}, 2.4), ink.metal, ink, 0.7);
  // A plume on the crown of the head.
  for (double a : {-120.0, -100.0, -80.0}) {
    Paint(p, LeafPath({10, -42}, 16, 6, a), a == -100.0 ? ink.accent : ink.bodyLight, ink, 0.8);
  }
  // A barding cloth over the neck, and the shield with the suit's symbol.
  QPainterPath cloth;
  cloth.moveTo(9, 36);
  cloth.quadTo(24, 30, 38, 34);
  cloth.lineTo(40, 62);
  cloth.lineTo(11, 62);
  cloth.closeSubpath();
  Paint(p, cloth, Vertical(ink.body, ink.bodyDark, 30, 62), ink);
  QPainterPath trim;
  trim.moveTo(9.5, 39);
  trim.quadTo(24, 33, 38.4, 37);
  Stroke(p, trim, ink.metal, 1.6);
  const QPointF boss(-24, 40);
  Paint(p, CirclePath(boss, 17), Radial(ink.pale, Mix(ink.pale, ink.bodyLight, 0.5), boss - QPointF(5, 5), 22), ink);
  Stroke(p, CirclePath(boss, 17), ink.metal, 2.2);
  Stroke(p, CirclePath(boss, 18.2), ink.line, ink.width * 0.8);
  DrawSuitSymbolAt(p, suit, boss, suit == Suit::Pentacles ? 26 : 27, ink, ink.width * 0.8);
}

QPainterPath RoundCrownPath(double y, double half) {
  QPainterPath crown;
  crown.moveTo(-half, y);
  crown.cubicTo(-half - 2, y - 10, -half * 0.5, y - 22, 0, y - 22);
  crown.cubicTo(half * 0.5, y - 22, half + 2, y - 10, half, y);
  crown.closeSubpath();
  return crown;
}

void Queen(QPainter& p, Suit suit, const Ink& ink) {
  // A veil falling from the crown on both sides behind a cartouche.
  for (int side : {-1, 1}) {
    QPainterPath veil;
    veil.moveTo(side * 10, -30);
    veil.cubicTo(side * 30, -26, side * 36, 0, side * 34, 20);
    veil.cubicTo(side * 33, 36, side * 40, 48, side * 46, 60);
    veil.lineTo(side * 24, 60);
    veil.cubicTo(side * 20, 44, side * 16, 30, side * 14, 14);
    veil.cubicTo(side * 12, 0, side * 12, -16, side * 4, -26);
    veil.closeSubpath();
    Paint(p, veil, Vertical(WithAlpha(Mix(ink.pale, ink.bodyLight, 0.25), 235), WithAlpha(ink.bodyLight, 210), -30, 60),
          ink, 0.8);
    QPainterPath folds;
    folds.moveTo(side * 16, -24);
    folds.cubicTo(side * 26, 0, side * 24, 30, side * 34, 58);
    folds.moveTo(side * 24, -18);
    folds.cubicTo(side * 32, 4, side * 28, 34, side * 40, 58);
    Stroke(p, folds, WithAlpha(ink.bodyDark, 80), ink.width * 0.9);
  }

  const QPointF c(0, 14);
  Paint(p, EllipsePath(c, 25, 31), Radial(ink.pale, Mix(ink.pale, ink.bodyLight, 0.55), c - QPointF(6, 8), 38), ink);
  Stroke(p, EllipsePath(c, 25, 31), ink.metal, 2.6);
  Stroke(p, EllipsePath(c, 27, 33), ink.line, ink.width * 0.8);
  for (int k = 0; k < 10; ++k) {
    const double a = qDegreesToRadians(k * 36.0);
    Paint(p, CirclePath(c + QPointF(25 * std::cos(a), 31 * std::sin(a)), 1.6), ink.pale, ink, 0.5);
  }
  DrawSuitSymbolAt(p, suit, c, suit == Suit::Pentacles ? 36 : 44, ink, ink.width * 0.9);

  // The rounded crown: a circlet with arches meeting under an orb.
  Halo(p, {0, -40}, 30, WithAlpha(ink.glow, 200));
  const double y = -26;
  const QPainterPath cap = RoundCrownPath(y, 17);
  Paint(p, cap, Radial(ink.bodyLight, ink.bodyDark, {-5, y - 16}, 24), ink);
  QPainterPath arches;
  arches.moveTo(-17, y);
  arches.cubicTo(-19, y - 10, -9, y - 22, 0, y - 22);
  arches.cubicTo(9, y - 22, 19, y - 10, 17, y);
  arches.moveTo(0, y);
  arches.lineTo(0, y - 22);
  arches.moveTo(-9, y);
  arches.quadTo(-10, y - 16, 0, y - 21);
  arches.moveTo(9, y);
  arches.quadTo(10, y - 16, 0, y - 21);
  Stroke(p, arches, ink.line, 3.4);
  Stroke(p, arches, ink.metal, 1.8);
  for (double t : {0.2, 0.45, 0.7}) {
    for (int side : {-1, 1}) {
      const double a = qDegreesToRadians(180 - t * 90);
      Paint(p, CirclePath({side * -17.5 * std::cos(a) * 0.98, y - 21 * std::sin(a)}, 1.3), ink.pale, ink, 0.4);
    }
  }
  // Fleurons standing on the circlet.
  for (int k = -2; k <= 2; ++k) {
    const QPointF at(k * 8.0, y - 1);
    Paint(p, LeafPath(at, 7.5, 4.2, -90), MetalBrush(ink, y - 9, y), ink, 0.7);
    Paint(p, LeafPath(at, 5.5, 3.2, -90 - 50), MetalBrush(ink, y - 9, y), ink, 0.6);
    Paint(p, LeafPath(at, 5.5, 3.2, -90 + 50), MetalBrush(ink, y - 9, y), ink, 0.6);
  }
  QPainterPath band;
  band.addRoundedRect(QRectF(-20, y - 2, 40, 8), 2, 2);
  Paint(p, band, MetalBrush(ink, y - 2, y + 6), ink);
  for (int k = -2; k <= 2; ++k) {
    Paint(p, CirclePath({k * 7.5, y + 2}, 1.7), k % 2 == 0 ? ink.accent : ink.pale, ink, 0.4);
  }
  Paint(p, CirclePath({0, y - 26}, 4), MetalBrush(ink, y - 30, y - 22), ink);
  QPainterPath cross;
  cross.moveTo(0, y - 30);
  cross.lineTo(0, y - 36);
  cross.moveTo(-2.6, y - 33.5);
  cross.lineTo(2.6, y - 33.5);
  Stroke(p, cross, ink.line, 2.4);
  Stroke(p, cross, ink.metal, 1.1);
}

void King(QPainter& p, Suit suit, const Ink& ink) {
  // An ermine-lined mantle behind the shield.
  QPainterPath mantle;
  mantle.moveTo(-14, -24);
  mantle.lineTo(14, -24);
  mantle.cubicTo(34, -10, 46, 30, 48, 62);
  mantle.lineTo(-48, 62);
  mantle.cubicTo(-46, 30, -34, -10, -14, -24);
  mantle.closeSubpath();
  Paint(p, mantle, Vertical(ink.body, ink.bodyDark, -24, 62), ink);
  for (int side : {-1, 1}) {
    QPainterPath ermine;
    ermine.moveTo(side * 14, -24);
    ermine.cubicTo(side * 34, -10, side * 46, 30, side * 48, 62);
    Limb(p, ermine, ink.pale, ink, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    for (double t : {0.15, 0.35, 0.55, 0.75, 0.92}) {
      const double x = side * (14 + (48 - 14) * std::pow(t, 0.8));
      const double y = -24 + 86 * t;
      p.drawEllipse(QPointF(x, y), 0.9, 1.4);
    }
  }
  // The sceptre, crossing behind.
  QPainterPath rod;
  rod.moveTo(-34, 56);
  rod.lineTo(32, -28);
  Limb(p, rod, ink.metal, ink, 2.6);
  const QPointF head(34, -31);
  for (double a : {-100.0, -40.0, 20.0}) Paint(p, LeafPath(head, 9, 5, a - 0), ink.metal, ink, 0.8);
  Paint(p, CirclePath(head, 3.2), ink.accent, ink, 0.8);

  // The shield with the suit's symbol.
  QPainterPath shield;
  shield.moveTo(-24, -16);
  shield.lineTo(24, -16);
  shield.lineTo(24, 14);
  shield.cubicTo(24, 32, 10, 42, 0, 48);
  shield.cubicTo(-10, 42, -24, 32, -24, 14);
  shield.closeSubpath();
  Paint(p, shield, Radial(ink.pale, Mix(ink.pale, ink.bodyLight, 0.6), {-6, 0}, 44), ink);
  Stroke(p, shield, ink.metal, 2.6);
  Stroke(p, shield, ink.line, ink.width * 0.7);
  DrawSuitSymbolAt(p, suit, {0, 12}, suit == Suit::Pentacles ? 34 : 42, ink, ink.width * 0.9);

  // The tall crown.
  Halo(p, {0, -36}, 30, WithAlpha(ink.glow, 200));
  const double base = -20;
  QPainterPath crown;
  crown.moveTo(-20, base);
  crown.lineTo(-22, base - 24);
  crown.lineTo(-13, base - 14);
  crown.lineTo(-7, base - 32);
  crown.lineTo(0, base - 17);
  crown.lineTo(7, base - 32);
  crown.lineTo(13, base - 14);
  crown.lineTo(22, base - 24);
  crown.lineTo(20, base);
  crown.closeSubpath();
  Paint(p, crown, MetalBrush(ink, base - 32, base), ink);
  for (QPointF tip : {QPointF(-22, base - 24), QPointF(-7, base - 32), QPointF(7, base - 32), QPointF(22, base - 24)}) {
    Paint(p, CirclePath(tip, 2.6), ink.pale, ink, 0.7);
  }
  Paint(p, CirclePath({0, base - 40}, 3.4), MetalBrush(ink, base - 44, base - 36), ink);
  QPainterPath spike;
  spike.moveTo(0, base - 17);
  spike.lineTo(0, base - 37);
  Stroke(p, spike, ink.line, 2.6);
  Stroke(p, spike, ink.metal, 1.2);
  QPainterPath band;
  band.addRoundedRect(QRectF(-21, base - 3, 42, 8), 2, 2);
  Paint(p, band, MetalBrush(ink, base - 3, base + 5), ink);
  for (int k = -1; k <= 1; ++k) {
    Paint(p, EllipsePath({k * 12.0, base + 1}, 2.6, 2), k == 0 ? ink.accent : ink.body, ink, 0.5);
  }
}

}  // namespace

void DrawCourtEmblem(QPainter& p, int rank, Suit suit, const Ink& ink) {
  switch (rank) {
    case 11: Page(p, suit, ink); break;
    case 12: Knight(p, suit, ink); break;
    case 13: Queen(p, suit, ink); break;
    default: King(p, suit, ink); break;
  }
}

}  // namespace cardart
