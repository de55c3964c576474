// Pieces several Major Arcana scenes share, in both decks' compositions: pillars, sphinxes,
// rams' heads, keys, water, towers and tipped cups.

#include "CardMajorPieces.h"

#include <QTransform>
#include <QtMath>

#include "CardShapes.h"

namespace cardart {

void Grass(QPainter& p, const Ink& ink, std::initializer_list<QPointF> tufts) {
  QPainterPath blades;
  for (const QPointF& t : tufts) {
    for (int k = -2; k <= 2; ++k) {
      blades.moveTo(t + QPointF(k * 1.2, 0));
      blades.quadTo(t + QPointF(k * 1.6, -3), t + QPointF(k * 2.4, -5.5 + std::abs(k)));
    }
  }
  Stroke(p, blades, ink.leaf.darker(120), ink.width * 0.8);
}

// The shaft spans y -36 to 44. The capital trapezoid widens from 13 to 20 across between -36 and
// -42, and the ellipse and leaf sit above it. The two base steps, 18 and then 22 wide, run down to
// y = 54. Each later Paint covers the one before, so the capital and base hide the ends of the
// shaft.
void Pillar(QPainter& p, const Ink& ink, double x, const QColor& colour) {
  QPainterPath shaft;
  shaft.addRect(QRectF(x - 6.5, -36, 13, 80));
  // The gradient is built in an immediately called lambda so it can be passed straight into the
  // QBrush. It runs from light at the left edge to dark at the right, which makes the shaft look
  // round.
  Paint(p, shaft, QBrush([&] {
          QLinearGradient g(x - 7, 0, x + 7, 0);
          g.setColorAt(0, colour.lighter(135));
          g.setColorAt(0.5, colour);
          g.setColorAt(1, colour.darker(150));
          return g;
        }()),
        ink);
  // The flutes stop 4 short of each end of the shaft, from -32 to 40. They are faint lines at
  // alpha 60, 3 units apart.
  QPainterPath flutes;
  for (double fx : {-3.0, 0.0, 3.0}) {
    flutes.moveTo(x + fx, -32);
    flutes.lineTo(x + fx, 40);
  }
  Stroke(p, flutes, WithAlpha(ink.line, 60), ink.width * 0.5);
  // Lotus capital and a stepped base.
  QPainterPath capital = PolygonPath({{x - 6.5, -36}, {x + 6.5, -36}, {x + 10, -42}, {x - 10, -42}});
  Paint(p, capital, colour, ink);
  Paint(p, EllipsePath({x, -46}, 7, 5), colour.lighter(115), ink);
  Paint(p, LeafPath({x, -44}, 9, 5, -90), colour.lighter(125), ink, 0.7);
  QPainterPath base;
  base.addRect(QRectF(x - 9, 44, 18, 5));
  base.addRect(QRectF(x - 11, 49, 22, 5));
  Paint(p, base, colour, ink);
}

// A ram's head with curled horns, looking out from a throne's corner.
void RamHead(QPainter& p, const Ink& ink, QPointF at, int side) {
  // The horn is a spiral of 41 points. It starts pointing up (-90°, since y grows downward) and
  // turns through 540° in the direction of `side`, while the radius shrinks from 7.5 to 1.875. For
  // side 1, t = 0 gives at + (4, -8.5) and t = 1 lands at angle 450°, straight down, at at + (4,
  // 0.875).
  QPainterPath horn;
  const int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double angle = -90 + side * 540 * t;
    const double r = 7.5 * (1 - 0.75 * t);
    const QPointF pt = at + QPointF(side * 4, -1) +
                       QPointF(r * std::cos(qDegreesToRadians(angle)), r * std::sin(qDegreesToRadians(angle)));
    if (i == 0) {
      horn.moveTo(pt);
    } else {
      horn.lineTo(pt);
    }
  }
  // The horn is drawn before the face so the face covers its root.
  Limb(p, horn, ink.metalDark.lighter(130), ink, 2.2);
  QPainterPath face;
  face.moveTo(at + QPointF(-4, -5));
  face.quadTo(at + QPointF(0, -7), at + QPointF(4, -5));
  face.quadTo(at + QPointF(3, 5), at + QPointF(0, 7));
  face.quadTo(at + QPointF(-3, 5), at + QPointF(-4, -5));
  face.closeSubpath();
  Paint(p, face, Shaded(ink.metal.lighter(120), ink.metal.darker(120), face.boundingRect()), ink);
  p.setPen(Qt::NoPen);
  p.setBrush(ink.line);
  p.drawEllipse(at + QPointF(-1.6, -1), 0.8, 0.8);
  p.drawEllipse(at + QPointF(1.6, -1), 0.8, 0.8);
}

// A key along +x from its bow at the origin.
QPainterPath KeyPath() {
  // The bow is three circles of radius 4.2, centred 4.5 from the origin at -90°, 30° and 150°. The
  // shaft runs from x 5 to 41, with a collar at x 12 and a bit hanging below it from x 31 to 41.
  QPainterPath key;
  for (double a : {-90.0, 30.0, 150.0}) {
    key.addEllipse(QPointF(4.5 * std::cos(qDegreesToRadians(a)), 4.5 * std::sin(qDegreesToRadians(a))), 4.2, 4.2);
  }
  key.addRect(QRectF(5, -1.7, 36, 3.4));
  key.addRect(QRectF(12, -3, 2, 6));
  key.addRect(QRectF(31, 1.5, 10, 8));
  // Winding fill followed by simplified() merges the overlapping pieces into one outline. Under
  // odd-even fill the overlaps would show as holes.
  key.setFillRule(Qt::WindingFill);
  QPainterPath solid = key.simplified();
  // The round hole pierces the middle of the bow. The slot reaches y 9.6, just past the bit's
  // lower edge at 9.5, so it opens as a notch.
  QPainterPath holes;
  holes.addEllipse(QPointF(0, 0), 2.6, 2.6);
  holes.addRect(QRectF(35, 5, 2.6, 4.6));
  return solid.subtracted(holes);
}

// A sphinx lying in profile, facing `side` (-1 left, 1 right), standing on `at`.
void Sphinx(QPainter& p, const Ink& ink, QPointF at, int side, const QColor& colour) {
  // P mirrors x by `side`, so every coordinate below is written for a sphinx facing right and
  // flips for side -1.
  auto P = [&](double x, double y) { return at + QPointF(side * x, y); };
  // The tail is drawn first so the body covers its root.
  QPainterPath tail;
  tail.moveTo(P(-13, -4));
  tail.cubicTo(P(-20, -6), P(-19, -15), P(-13, -14));
  Limb(p, tail, colour, ink, 1.4);
  QPainterPath body;
  body.moveTo(P(-14, 0));
  body.cubicTo(P(-16, -8), P(-12, -13), P(-5, -11));
  body.lineTo(P(4, -10));
  body.cubicTo(P(8, -12), P(8, -18), P(9, -20));
  body.lineTo(P(13, -12));
  body.lineTo(P(12, -4));
  body.lineTo(P(20, -4));
  body.quadTo(P(22.5, -2), P(20, 0));
  body.closeSubpath();
  // The body gradient spans the 20 units from the ground up to the top of the back.
  Paint(p, body, Vertical(colour.lighter(118), colour.darker(125), at.y() - 20, at.y()), ink);
  QPainterPath haunch;
  haunch.moveTo(P(-9, -1));
  haunch.quadTo(P(-8, -9), P(-2, -7));
  haunch.moveTo(P(6, -4));
  haunch.lineTo(P(6, -1));
  Stroke(p, haunch, WithAlpha(ink.line, 150), ink.width * 0.8);
  // The striped head-cloth and the face.
  QPainterPath cloth = PolygonPath({P(4, -23), P(12, -26), P(15, -20), P(14, -12), P(9, -9), P(3, -13)});
  Paint(p, cloth, Vertical(ink.metal, ink.metalDark, at.y() - 26, at.y() - 9), ink);
  QPainterPath stripes;
  for (double y : {-19.5, -16.0, -12.5}) {
    stripes.moveTo(P(3.5, y));
    stripes.lineTo(P(9, y - 1));
  }
  Stroke(p, stripes, ink.bodyDark, ink.width * 0.8);
  QPainterPath face;
  face.moveTo(P(11, -24));
  face.quadTo(P(16.5, -23), P(16, -18));
  face.lineTo(P(17.2, -15.5));
  face.lineTo(P(15.6, -15));
  face.quadTo(P(15.6, -11.5), P(12, -11.5));
  face.closeSubpath();
  Paint(p, face, colour.lighter(112), ink, 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(ink.line);
  p.drawEllipse(P(14, -19.5), 0.7, 0.7);
}

// After the gradient fill, the clip is intersected with `area` so the waves cannot spill past its
// edge. save/restore then puts the caller's clip back.
void Water(QPainter& p, const Ink& ink, const QPainterPath& area, double top, double bottom) {
  Paint(p, area, Vertical(ink.water.lighter(125), ink.water.darker(130), top, bottom), ink);
  p.save();
  p.setClipPath(area, Qt::IntersectClip);
  const QRectF r = area.boundingRect();
  // The waves box is inset 4 on each side and runs from top + 4 to bottom - 2. For top 10 and
  // bottom 40 it spans y 14 to 42.
  Stroke(p, WavesPath(QRectF(r.left() + 4, top + 4, r.width() - 8, bottom - top - 6), 4, 8), WithAlpha(ink.pale, 150),
         ink.width * 0.8);
  p.restore();
}

// A tower with a pointed roof and a lit window.
void SmallTower(QPainter& p, const Ink& ink, double x, double base, double height, const QColor& colour) {
  // Take x 0, base 100, height 30. The body spans y 70 to 100 and the 13-wide roof peaks at 60.
  // The window runs from 75 to 81, and its 1.6 corner radius on a 3.2 width rounds both ends
  // fully.
  QPainterPath tower;
  tower.addRect(QRectF(x - 5, base - height, 10, height));
  Paint(p, tower, Vertical(colour.lighter(115), colour.darker(125), base - height, base), ink);
  Paint(p, PolygonPath({{x - 6.5, base - height}, {x, base - height - 10}, {x + 6.5, base - height}}),
        Mix(colour, ink.bodyDark, 0.5), ink);
  QPainterPath window;
  window.addRoundedRect(QRectF(x - 1.6, base - height + 5, 3.2, 6), 1.6, 1.6);
  Paint(p, window, ink.glow, ink, 0.5);
}

// A cup tipped by `angle` degrees, `height` tall; returns where the point `lip` (in units of
// the cup's height, from its centre) ends up.
QPointF TippedCup(QPainter& p, const Ink& ink, QPointF centre, double height, double angle, QPointF lip) {
  // The translate comes before the rotate, so the cup turns about `centre`. With `true`,
  // setTransform composes with the painter's current transform rather than replacing it.
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(angle);
  p.save();
  p.setTransform(t, true);
  DrawSuitSymbolAt(p, Suit::Cups, {0, 0}, height, ink, ink.width);
  p.restore();
  // The point is mapped by t alone, so it is in the painter's coordinates as they stood before the
  // call. For lip (0.5, -0.5), height 20 and angle 90, the local point (10, -10) maps to centre +
  // (10, 10).
  return t.map(lip * height);
}

void LionHead(QPainter& p, const Ink& ink, QPointF centre, double scale) {
  const QColor maneLight = Mix(ink.metal, kFireOuter, 0.25);
  const QColor maneDark = Mix(ink.metalDark, ink.bodyDark, 0.3);
  // Everything below is in head units at scale 1, and restore ends the translate and scale.
  p.save();
  p.translate(centre);
  p.scale(scale, scale);
  const QPointF c(0, 0);
  // The mane: two rings of locks like petals.
  for (int ring = 0; ring < 2; ++ring) {
    const int locks = ring == 0 ? 18 : 16;
    QPainterPath mane;
    for (int i = 0; i < locks; ++i) {
      // The inner ring is offset by half a step, so its locks fall between the outer ones. Ring 1
      // starts at -90 + 0.5 · 22.5 = -78.75°. The 12° added to each leaf's angle tilts every lock
      // the same way, so the mane swirls.
      const double deg = -90 + (i + ring * 0.5) * 360.0 / locks;
      const double a = qDegreesToRadians(deg);
      const QPointF base = c + QPointF(14 * std::cos(a), 14 * std::sin(a));
      mane.addPath(LeafPath(base, ring == 0 ? 26 : 20, ring == 0 ? 13 : 11, deg + 12));
    }
    // Merging the overlapping leaves means the outline is drawn only around the mane's silhouette.
    mane.setFillRule(Qt::WindingFill);
    Paint(p, mane.simplified(), Radial(ring == 0 ? maneDark.lighter(115) : maneLight, maneDark, c, ring == 0 ? 40 : 34),
          ink);
  }
  // Ears and face.
  for (int side : {-1, 1}) {
    // The ears are painted before the face, which then covers their inner halves.
    Paint(p, CirclePath({side * 14.0, -17}, 5.5), ink.metal, ink);
    Paint(p, CirclePath({side * 14.0, -17}, 2.6), maneDark, ink, 0);
  }
  QPainterPath face;
  face.moveTo(0, -21);
  face.cubicTo(12, -22, 19, -12, 18, -1);
  face.cubicTo(17, 10, 10, 20, 0, 23);
  face.cubicTo(-10, 20, -17, 10, -18, -1);
  face.cubicTo(-19, -12, -12, -22, 0, -21);
  face.closeSubpath();
  Paint(p, face, Radial(ink.metal.lighter(140), ink.metal.darker(110), {0, -4}, 24), ink);
  QPainterPath brow;
  brow.moveTo(-12, -9);
  brow.quadTo(-7, -12, -3, -8);
  brow.moveTo(12, -9);
  brow.quadTo(7, -12, 3, -8);
  brow.moveTo(0, -16);
  brow.lineTo(0, -10);
  Stroke(p, brow, ink.metalDark, ink.width);
  for (int side : {-1, 1}) {
    QPainterPath eye;
    eye.moveTo(side * 3.5, -4);
    eye.quadTo(side * 7.5, -7, side * 11.5, -4.5);
    eye.quadTo(side * 7.5, -2.2, side * 3.5, -4);
    eye.closeSubpath();
    Paint(p, eye, ink.pale, ink, 0.8);
    Paint(p, CirclePath({side * 7.8, -4.5}, 1.4), ink.bodyDark.darker(150), ink, 0);
  }
  // Muzzle, nose and mouth.
  for (int side : {-1, 1}) Paint(p, CirclePath({side * 4.2, 12}, 5), ink.pale, ink, 0.8);
  Paint(p, PolygonPath({{-5, 4}, {5, 4}, {0, 10}}), ink.bodyDark, ink);
  QPainterPath mouth;
  mouth.moveTo(0, 10);
  mouth.lineTo(0, 14);
  mouth.moveTo(-5, 18);
  mouth.quadTo(0, 16, 5, 18);
  Stroke(p, mouth, ink.line, ink.width);
  p.setPen(Qt::NoPen);
  p.setBrush(ink.line);
  for (int side : {-1, 1}) {
    for (QPointF d : {QPointF(3.2, 11), QPointF(5.2, 13), QPointF(3.4, 14.5)}) {
      p.drawEllipse(QPointF(side * d.x(), d.y()), 0.55, 0.55);
    }
  }
  p.restore();
}

void Lantern(QPainter& p, const Ink& ink, QPointF hand, double scale) {
  p.save();
  // The offset places the local point (9, -38), the top of the chain, exactly on `hand`, so the
  // lantern hangs below it. It reaches about 46 units down at scale 1.
  p.translate(hand - QPointF(9, -38) * scale);
  p.scale(scale, scale);
  QPainterPath chain;
  chain.moveTo(9, -38);
  chain.lineTo(9, -33);
  Stroke(p, chain, ink.line, ink.width * 1.2);

  const QPointF lamp(9, -12);
  // The halo comes first so the frame and glass are drawn over it.
  Halo(p, lamp, 38, WithAlpha(ink.glow, 230));
  // The ring's top at y -33.2 meets the end of the chain.
  Stroke(p, CirclePath({9, -31}, 2.2), ink.line, ink.width * 1.4);
  Paint(p, PolygonPath({{3, -29}, {15, -29}, {20, -22}, {-2, -22}}), Vertical(ink.metal, ink.metalDark, -29, -22), ink);
  QPainterPath glass;
  glass.addRect(QRectF(-1, -22, 20, 22));
  Paint(p, glass,
        Radial(WithAlpha(ink.glow.lighter(110), 255), WithAlpha(Mix(ink.glow, ink.metal, 0.4), 230), lamp, 16), ink);
  Paint(p, StarPath(lamp, 6, 7.5, 4, -90), Radial(QColor(255, 255, 245), ink.glow, lamp, 8), ink, 0.7);
  QPainterPath bars;
  for (double x : {4.0, 14.0}) {
    bars.moveTo(x, -22);
    bars.lineTo(x, 0);
  }
  Stroke(p, bars, ink.metalDark, ink.width * 1.1);
  Paint(p, PolygonPath({{-2, 0}, {20, 0}, {16, 5}, {2, 5}}), Vertical(ink.metal, ink.metalDark, 0, 5), ink);
  Paint(p, CirclePath({9, 6.5}, 1.8), ink.metal, ink, 0.6);
  p.restore();
}

void WheelDisc(QPainter& p, const Ink& ink, QPointF c) {
  // Layers run outward in: halo, inner disc, rim, rim emblems, spokes, inner ring, studs, hub. The
  // hub covers the spokes' inner ends at radius 7.
  Halo(p, c, 58, WithAlpha(ink.glow, 220));
  const QPainterPath rim = CirclePath(c, 38).subtracted(CirclePath(c, 29));
  Paint(p, CirclePath(c, 29), Radial(ink.pale, Mix(ink.pale, ink.bodyLight, 0.4), c, 30), ink);
  Paint(p, rim, Radial(ink.bodyLight, ink.bodyDark, c, 40), ink);
  // The emblems sit at radius 33.5, midway across the 29–38 rim, and are turned 22.5° so they fall
  // between the spokes. Stars and dots alternate, four of each.
  for (int k = 0; k < 8; ++k) {
    const double a = qDegreesToRadians(-90 + 22.5 + k * 45);
    const QPointF at = c + QPointF(33.5 * std::cos(a), 33.5 * std::sin(a));
    if (k % 2 == 0) {
      Paint(p, StarPath(at, 4, 3.6, 1.2, -90), ink.glow, ink, 0.5);
    } else {
      Paint(p, CirclePath(at, 2.2), ink.metal, ink, 0.5);
    }
  }
  QPainterPath spokes;
  for (int k = 0; k < 8; ++k) {
    const double a = qDegreesToRadians(-90 + k * 45);
    spokes.moveTo(c + QPointF(7 * std::cos(a), 7 * std::sin(a)));
    spokes.lineTo(c + QPointF(29 * std::cos(a), 29 * std::sin(a)));
  }
  Limb(p, spokes, ink.metal, ink, 2.4);
  const QPainterPath ring = CirclePath(c, 19).subtracted(CirclePath(c, 15.5));
  Paint(p, ring, ink.metal, ink, 0.8);
  // The four studs sit on the rim's inner edge at top, right, bottom and left, over the ends of
  // every other spoke.
  for (int k = 0; k < 4; ++k) {
    const double a = qDegreesToRadians(-90 + k * 90);
    Paint(p, CirclePath(c + QPointF(29 * std::cos(a), 29 * std::sin(a)), 3.6), ink.metal, ink, 0.8);
  }
  // The gradient centre is shifted 2 up and 2 left so the hub's highlight sits toward the upper
  // left.
  Paint(p, CirclePath(c, 7.5), Radial(ink.glow, ink.metal, c - QPointF(2, 2), 9), ink);
  Paint(p, CirclePath(c, 2.4), ink.body, ink, 0.6);
}

}  // namespace cardart
