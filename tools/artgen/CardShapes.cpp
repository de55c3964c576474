/*
 * Builds QPainterPath shapes in the painter's current units and paints them with a shared Ink. The
 * path builders only return new paths. Paint, Stroke, Limb and Halo set the painter's pen and
 * brush and leave them that way, so each call sets whatever it needs rather than relying on
 * earlier state. Angles are in degrees in screen orientation, with y growing down, so 0 points
 * right and -90 points up. DrawSun and DrawCloud combine the builders with the paint helpers, and
 * Mix and WithAlpha derive colours from the scheme's own.
 */
#include "CardShapes.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace cardart {

namespace {

// Because y grows downward, a positive angle turns clockwise on screen.
QPointF Polar(QPointF centre, double radius, double degrees) {
  const double a = qDegreesToRadians(degrees);
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

}  // namespace

// The path has 2 × `points` vertices, alternating between the outer and inner radius, spaced
// 180/`points` degrees apart. Example: 5 points gives 10 vertices every 36 degrees, with tips at
// -90, -18, 54, 126 and 198.
QPainterPath StarPath(QPointF centre, int points, double outer, double inner, double rotationDeg) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const QPointF pt = Polar(centre, i % 2 == 0 ? outer : inner, rotationDeg + i * 180.0 / points);
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  return path;
}

// The cut disc has 0.92 of the radius and is moved `bite` radii towards `angleDeg`. Example: with
// bite 0.3, the cut reaches 1.22r on that side, so nothing remains there, and only 0.62r on the
// far side, leaving a horn 0.38r thick.
QPainterPath CrescentPath(QPointF centre, double radius, double bite, double angleDeg) {
  const QPainterPath disc = CirclePath(centre, radius);
  const QPainterPath cut = CirclePath(Polar(centre, radius * bite, angleDeg), radius * 0.92);
  return disc.subtracted(cut);
}

// Each ray is its own closed triangle: its base lies on radius r1 and spans ±`halfWidthDeg` around
// the ray's angle, and its apex sits on r2.
QPainterPath RaysPath(QPointF centre, int rays, double r1, double r2, double halfWidthDeg, double startDeg) {
  QPainterPath path;
  for (int i = 0; i < rays; ++i) {
    const double a = startDeg + i * 360.0 / rays;
    path.moveTo(Polar(centre, r1, a - halfWidthDeg));
    path.lineTo(Polar(centre, r2, a));
    path.lineTo(Polar(centre, r1, a + halfWidthDeg));
    path.closeSubpath();
  }
  return path;
}

// The base runs along the centre's y, and the three lobes rise above it. The side lobes' control
// points reach 0.3 height past each end, and the middle lobe's crest comes to about 1.09 × height
// above the base. closeSubpath draws the straight bottom from the right end back to the left.
QPainterPath CloudPath(QPointF centre, double width, double height) {
  const double w = width / 2;
  const double h = height;
  QPainterPath path;
  path.moveTo(centre + QPointF(-w, 0));
  path.cubicTo(centre + QPointF(-w - h * 0.3, -h * 0.6), centre + QPointF(-w * 0.55, -h * 0.95),
               centre + QPointF(-w * 0.3, -h * 0.6));
  path.cubicTo(centre + QPointF(-w * 0.2, -h * 1.25), centre + QPointF(w * 0.35, -h * 1.25),
               centre + QPointF(w * 0.3, -h * 0.62));
  path.cubicTo(centre + QPointF(w * 0.6, -h * 0.95), centre + QPointF(w + h * 0.3, -h * 0.55), centre + QPointF(w, 0));
  path.closeSubpath();
  return path;
}

// The control points stand 1.3 half-widths out from the axis at 45% of the length. A quadratic
// reaches half of that, so the leaf actually drawn is about 0.65 × `width` across at its widest.
QPainterPath LeafPath(QPointF base, double length, double width, double angleDeg) {
  const QPointF tip = Polar(base, length, angleDeg);
  const QPointF mid = Polar(base, length * 0.45, angleDeg);
  const QPointF side1 = Polar(mid, width / 2, angleDeg - 90);
  const QPointF side2 = Polar(mid, width / 2, angleDeg + 90);
  QPainterPath path;
  path.moveTo(base);
  path.quadTo(side1 + (side1 - mid) * 0.3, tip);
  path.quadTo(side2 + (side2 - mid) * 0.3, base);
  path.closeSubpath();
  return path;
}

// `step` divides the width into `perRow` slots. The rows are spread evenly from the top edge to
// the bottom, and a single row sits on the top edge. Odd rows shift half a step, and a wave whose
// 0.8-step span would pass the right edge (with 0.01 tolerance) is skipped. Example: width 100 and
// perRow 5 give 16-long waves, five on even rows and four on odd ones. Each wave rises then falls
// by 0.09 step.
QPainterPath WavesPath(const QRectF& area, int rows, int perRow) {
  QPainterPath path;
  const double step = area.width() / perRow;
  for (int r = 0; r < rows; ++r) {
    const double y = area.top() + (rows == 1 ? 0 : area.height() * r / (rows - 1));
    const double shift = (r % 2) * step / 2;
    for (int i = 0; i < perRow; ++i) {
      const double x = area.left() + shift + i * step;
      if (x + step * 0.8 > area.right() + 0.01) continue;
      path.moveTo(x, y);
      path.quadTo(x + step * 0.2, y - step * 0.18, x + step * 0.4, y);
      path.quadTo(x + step * 0.6, y + step * 0.18, x + step * 0.8, y);
    }
  }
  return path;
}

// The five discs of radius 0.52r sit 0.48r out, 72 degrees apart, starting straight up, so the
// petals reach exactly r. Their centres are about 0.56r apart, so neighbours overlap. The winding
// fill and simplified() merge them into one outline.
QPainterPath RosePath(QPointF centre, double radius) {
  QPainterPath path;
  for (int i = 0; i < 5; ++i) {
    path.addEllipse(Polar(centre, radius * 0.48, -90 + i * 72), radius * 0.52, radius * 0.52);
  }
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

// The robe is 0.34h wide at the hem, narrows to 0.22h at the shoulders (0.76h up), and peaks at
// the neck 0.86h up. The head circle's centre sits headR below `height`, so its top is exactly
// `height` and its bottom, at 0.82h, overlaps the neck. The winding fill keeps that overlap
// filled.
QPainterPath FigurePath(QPointF feet, double height) {
  const double h = height;
  const double headR = h * 0.09;
  QPainterPath path;
  // Robe: narrow shoulders widening to the hem.
  path.moveTo(feet + QPointF(-h * 0.17, 0));
  path.cubicTo(feet + QPointF(-h * 0.15, -h * 0.3), feet + QPointF(-h * 0.14, -h * 0.6),
               feet + QPointF(-h * 0.11, -h * 0.76));
  path.cubicTo(feet + QPointF(-h * 0.06, -h * 0.8), feet + QPointF(-h * 0.04, -h * 0.83), feet + QPointF(0, -h * 0.86));
  path.cubicTo(feet + QPointF(h * 0.04, -h * 0.83), feet + QPointF(h * 0.06, -h * 0.8),
               feet + QPointF(h * 0.11, -h * 0.76));
  path.cubicTo(feet + QPointF(h * 0.14, -h * 0.6), feet + QPointF(h * 0.15, -h * 0.3), feet + QPointF(h * 0.17, 0));
  path.closeSubpath();
  path.addEllipse(feet + QPointF(0, -h + headR), headR, headR);
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath LeafSpray(QPointF from, QPointF control, QPointF to, int leaves, double leafLength, double leafWidth,
                       bool bothSides) {
  QPainterPath path;
  // `at` evaluates the quadratic Bézier curve at t.
  auto at = [&](double t) { return from * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + to * t * t; };
  // Leaves sit at the centres of equal slices of t; 4 leaves give t = 0.125, 0.375, 0.625 and
  // 0.875. The direction comes from a difference over ±0.02 clamped to [0, 1], and each leaf leans
  // 40 degrees to one side of it, or to both sides when `bothSides` is set.
  for (int i = 0; i < leaves; ++i) {
    const double t = (i + 0.5) / leaves;
    const QPointF pt = at(t);
    const QPointF ahead = at(std::min(1.0, t + 0.02)) - at(std::max(0.0, t - 0.02));
    const double dir = qRadiansToDegrees(std::atan2(ahead.y(), ahead.x()));
    path.addPath(LeafPath(pt, leafLength, leafWidth, dir - 40));
    if (bothSides) path.addPath(LeafPath(pt, leafLength, leafWidth, dir + 40));
  }
  // A final leaf caps the curve at `to`, pointing along `to - control`, which is the curve's end
  // tangent.
  path.addPath(
      LeafPath(to, leafLength * 0.9, leafWidth, qRadiansToDegrees(std::atan2((to - control).y(), (to - control).x()))));
  return path;
}

QPainterPath CirclePath(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

QPainterPath EllipsePath(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first) {
      path.moveTo(pt);
      first = false;
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  return path;
}

// Bernoulli's lemniscate, sampled at 65 points; the last one repeats the first, so no closeSubpath
// is needed. The loops cross at `centre`, where t is π/2 and 3π/2. The raw y peaks near 0.354, so
// the 1.4 factor makes the figure about `height` tall overall.
QPainterPath LemniscatePath(QPointF centre, double halfWidth, double height) {
  QPainterPath path;
  const int steps = 64;
  for (int i = 0; i <= steps; ++i) {
    const double t = 2 * M_PI * i / steps;
    const double d = 1 + std::sin(t) * std::sin(t);
    const QPointF pt = centre + QPointF(halfWidth * std::cos(t) / d, height * 1.4 * std::sin(t) * std::cos(t) / d);
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  return path;
}

// The left side bulges out to 1.3 half-widths before rising to the tip, which `lean` shifts
// sideways. The right side comes back to 0.9 half-widths at 0.12 of the height, then curves into
// the base, so the flame is lopsided.
QPainterPath FlamePath(QPointF base, double height, double width, double lean) {
  const double w = width / 2;
  QPainterPath path;
  path.moveTo(base + QPointF(0, 0));
  path.cubicTo(base + QPointF(-w * 1.3, 0), base + QPointF(-w * 1.1, -height * 0.55), base + QPointF(lean, -height));
  path.cubicTo(base + QPointF(w * 0.2 + lean * 0.3, -height * 0.6), base + QPointF(w * 1.4, -height * 0.35),
               base + QPointF(w * 0.9, -height * 0.12));
  path.quadTo(base + QPointF(w * 0.6, 0), base);
  path.closeSubpath();
  return path;
}

QPainterPath ChainPath(QPointF from, QPointF control, QPointF to, int links, double linkLength) {
  QPainterPath path;
  auto at = [&](double t) { return from * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + to * t * t; };
  // The links are centred in equal slices of t, as in LeafSpray. Each oval is 1.1 × `linkLength`
  // long, so neighbouring links overlap. Even links are broad (0.34 half-height) and odd ones thin
  // (0.12), so the links alternate between broad and narrow.
  for (int i = 0; i < links; ++i) {
    const double t = (i + 0.5) / links;
    const QPointF pt = at(t);
    const QPointF dir = at(std::min(1.0, t + 0.01)) - at(std::max(0.0, t - 0.01));
    const double angle = qRadiansToDegrees(std::atan2(dir.y(), dir.x()));
    QPainterPath link;
    const double w = i % 2 == 0 ? linkLength * 0.34 : linkLength * 0.12;
    link.addEllipse(QPointF(0, 0), linkLength * 0.55, w);
    // The oval is built at the origin, then turned by the tangent's angle and moved to `pt`. The
    // translate-then-rotate order applies the rotation to the link first. The name `t2` avoids
    // shadowing `t`.
    QTransform t2;
    t2.translate(pt.x(), pt.y());
    t2.rotate(angle);
    path.addPath(t2.map(link));
  }
  return path;
}

// With an empty list, the path is empty. Each step uses the earlier point as its control and ends
// at the midpoint of the pair, so the ridge passes through the midpoints and is only pulled
// towards the inner points. Example: (0,50), (40,20), (80,40) curve from (0,50) through (20,35)
// and (60,30), then straight to (80,40) and down.
QPainterPath HillsPath(const std::vector<QPointF>& points, double bottom) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front().x(), bottom);
  path.lineTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    const QPointF mid = (points[i - 1] + points[i]) / 2;
    path.quadTo(points[i - 1], mid);
  }
  path.lineTo(points.back());
  path.lineTo(points.back().x(), bottom);
  path.closeSubpath();
  return path;
}

// The tip is `size` above centre and the round bottom 0.6 size below it. The two curves meet there
// with level tangents, so the bottom has no corner.
QPainterPath DropPath(QPointF centre, double size) {
  QPainterPath path;
  path.moveTo(centre + QPointF(0, -size));
  path.cubicTo(centre + QPointF(size * 0.5, -size * 0.2), centre + QPointF(size * 0.6, size * 0.6),
               centre + QPointF(0, size * 0.6));
  path.cubicTo(centre + QPointF(-size * 0.6, size * 0.6), centre + QPointF(-size * 0.5, -size * 0.2),
               centre + QPointF(0, -size));
  path.closeSubpath();
  return path;
}

// The point sits 0.9 size below centre and the notch 0.45 size above it. The second half mirrors
// the first.
QPainterPath HeartPath(QPointF centre, double size) {
  const double s = size;
  QPainterPath path;
  path.moveTo(centre + QPointF(0, s * 0.9));
  path.cubicTo(centre + QPointF(-s * 0.5, s * 0.45), centre + QPointF(-s * 1.05, s * 0.05),
               centre + QPointF(-s * 0.95, -s * 0.4));
  path.cubicTo(centre + QPointF(-s * 0.85, -s * 0.95), centre + QPointF(-s * 0.15, -s * 1.0),
               centre + QPointF(0, -s * 0.45));
  path.cubicTo(centre + QPointF(s * 0.15, -s * 1.0), centre + QPointF(s * 0.85, -s * 0.95),
               centre + QPointF(s * 0.95, -s * 0.4));
  path.cubicTo(centre + QPointF(s * 1.05, s * 0.05), centre + QPointF(s * 0.5, s * 0.45), centre + QPointF(0, s * 0.9));
  path.closeSubpath();
  return path;
}

// Drawing order matters. The halo (3.2 radii, alpha 210) comes first, then the straight rays
// between 1.05 and 1.85 radii, the wavy rays, and finally the face, which covers the rays' bases.
// Example: 8 rays gives a 45-degree step, straight rays 9 degrees wide on each side starting
// straight up, and wavy rays halfway between them.
void DrawSun(QPainter& p, QPointF centre, double radius, const Ink& ink, int rays, bool wavy) {
  Halo(p, centre, radius * 3.2, WithAlpha(ink.glow, 210));
  const double step = 360.0 / rays;
  Paint(p, RaysPath(centre, rays, radius * 1.05, radius * 1.85, step * 0.2), Mix(ink.glow, ink.metal, 0.5), ink, 0.6);
  if (wavy) {
    QPainterPath waves;
    for (int i = 0; i < rays; ++i) {
      const double a = qDegreesToRadians(-90 + step * (i + 0.5));
      const QPointF dir(std::cos(a), std::sin(a));
      const QPointF side(-dir.y(), dir.x());
      const int steps = 12;
      for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        // Each wavy ray runs from 1.1 to 1.6 radii and swings one full sine period 0.09 radii to
        // each side. It is stroked wide in the line colour and then narrower in the fill, which
        // outlines it.
        const QPointF pt = centre + dir * radius * (1.1 + 0.5 * t) + side * radius * 0.09 * std::sin(t * 2 * M_PI);
        if (k == 0) {
          waves.moveTo(pt);
        } else {
          waves.lineTo(pt);
        }
      }
    }
    Stroke(p, waves, ink.line, ink.width * 2.2);
    Stroke(p, waves, Mix(ink.glow, ink.metal, 0.3), ink.width * 1.1);
  }
  QRadialGradient face(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.5);
  face.setColorAt(0, ink.glow.lighter(112));
  face.setColorAt(0.6, Mix(ink.glow, ink.metal, 0.45));
  face.setColorAt(1, ink.metal);
  Paint(p, CirclePath(centre, radius), QBrush(face), ink);
}

void DrawCloud(QPainter& p, QPointF centre, double width, double height, const Ink& ink) {
  const QPainterPath cloud = CloudPath(centre, width, height);
  // The fill runs from a slightly lightened pale to pale mixed 30% towards water, across the
  // cloud's bounding box.
  Paint(p, cloud, Shaded(ink.pale.lighter(104), Mix(ink.pale, ink.water, 0.3), cloud.boundingRect()), ink, 0.7);
}

// All fields are copied except the three body shades. The light shade lies 40% of the way to
// white, and darker(160) divides the colour's value by 1.6, so a value of 200 becomes 125.
Ink Recoloured(const Ink& ink, const QColor& body) {
  Ink out = ink;
  out.body = body;
  out.bodyLight = Mix(body, QColor(255, 255, 255), 0.4);
  out.bodyDark = body.darker(160);
  return out;
}

// The gradient is fixed in the painter's coordinates, not the shape's, so `bounds` must be where
// the shape is drawn. Beyond the box, the end colours extend outward.
QBrush Shaded(const QColor& light, const QColor& dark, const QRectF& bounds) {
  QLinearGradient g(bounds.topLeft(), bounds.bottomRight());
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  return QBrush(g);
}

QBrush Shaded(const QColor& base, const QRectF& bounds) { return Shaded(base.lighter(125), base.darker(125), bounds); }

QBrush Vertical(const QColor& top, const QColor& bottom, double y0, double y1) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return QBrush(g);
}

QBrush Radial(const QColor& inner, const QColor& outer, QPointF centre, double radius) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  return QBrush(g);
}

Ink OutlineInk(const QColor& line, double width) {
  Ink ink;
  ink.line = line;
  ink.width = width;
  return ink;
}

void Paint(QPainter& p, const QPainterPath& path, const QBrush& fill, const Ink& ink, double weight) {
  p.setBrush(fill);
  if (weight > 0) {
    QPen pen(ink.line, ink.width * weight);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
}

void Paint(QPainter& p, const QPainterPath& path, const QColor& fill, const Ink& ink, double weight) {
  Paint(p, path, QBrush(fill), ink, weight);
}

// The brush is cleared so that only the outline is drawn, even after a Paint call has left a fill
// set.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width, Qt::PenCapStyle cap) {
  QPen pen(colour, width);
  pen.setCapStyle(cap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// The first stroke is 2 × ink.width wider, in the line colour, and the second lays the fill over
// it, leaving one ink.width of outline on each side. Example: width 4 with ink width 1.25 strokes
// 6.5 and then 4.
void Limb(QPainter& p, const QPainterPath& path, const QColor& fill, const Ink& ink, double width) {
  Stroke(p, path, ink.line, width + ink.width * 2);
  Stroke(p, path, fill, width);
}

// The stops scale the colour's own alpha: 85% at the centre, 35% at 0.45 of the radius, and none
// at the edge. An alpha of 210 gives 178 and then 73.
void Halo(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, WithAlpha(colour, colour.alpha() * 0.85));
  g.setColorAt(0.45, WithAlpha(colour, colour.alpha() * 0.35));
  g.setColorAt(1, WithAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

QColor Wood(const Ink& ink) { return Mix(ink.ground, ink.bodyDark, 0.35); }
QColor Stone(const Ink& ink) { return Mix(ink.pale, ink.ground, 0.42); }

QColor Distant(const Ink& ink) { return Mix(ink.water, ink.pale, 0.45); }

// Interpolates each RGBA channel, including alpha, in floating point; t 0 returns a and t 1
// returns b.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor WithAlpha(const QColor& c, int alpha) {
  QColor out = c;
  // Out-of-range alphas are clamped to 0–255 rather than passed to setAlpha.
  out.setAlpha(std::clamp(alpha, 0, 255));
  return out;
}

}  // namespace cardart
