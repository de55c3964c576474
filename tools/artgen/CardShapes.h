#pragma once

// Small path builders and paint helpers the card emblems are made of. All sizes are in the
// units of the painter's current transform.

#include <QBrush>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <random>
#include <vector>

#include "CardArt.h"

namespace cardart {

// Numbers in [0, 1) from a fixed seed, the same with every compiler and library.
class UnitRandom {
 public:
  explicit UnitRandom(std::uint32_t seed) : engine_(seed) {}
  double Next() { return engine_() / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

// A star of `points` tips; the first tip points at `rotationDeg` (-90 is straight up).
QPainterPath StarPath(QPointF centre, int points, double outer, double inner, double rotationDeg = -90);
// A crescent: the disc minus the same disc moved by `bite` times the radius towards `angleDeg`.
QPainterPath CrescentPath(QPointF centre, double radius, double bite, double angleDeg);
// Thin triangular rays around a centre, from radius r1 to r2.
QPainterPath RaysPath(QPointF centre, int rays, double r1, double r2, double halfWidthDeg, double startDeg = -90);
// A flat-bottomed cloud.
QPainterPath CloudPath(QPointF centre, double width, double height);
// A pointed leaf from `base` towards `angleDeg`.
QPainterPath LeafPath(QPointF base, double length, double width, double angleDeg);
// Rows of small wave strokes (for stroking, not filling).
QPainterPath WavesPath(const QRectF& area, int rows, int perRow);
// A five-petalled rose.
QPainterPath RosePath(QPointF centre, double radius);
// A robed figure standing with its feet on `feet`, `height` tall, head included.
QPainterPath FigurePath(QPointF feet, double height);
// Leaves along a quadratic curve, for laurels and wheat.
QPainterPath LeafSpray(QPointF from, QPointF control, QPointF to, int leaves, double leafLength, double leafWidth,
                       bool bothSides);
// A circle path.
QPainterPath CirclePath(QPointF centre, double radius);
QPainterPath EllipsePath(QPointF centre, double rx, double ry);
QPainterPath PolygonPath(std::initializer_list<QPointF> points);

// A figure eight lying on its side (for stroking).
QPainterPath LemniscatePath(QPointF centre, double halfWidth, double height);
// A flame standing on `base`.
QPainterPath FlamePath(QPointF base, double height, double width, double lean = 0);
// Chain links along a quadratic curve (for stroking).
QPainterPath ChainPath(QPointF from, QPointF control, QPointF to, int links, double linkLength);
// A smooth line of hills through the points, closed down to `bottom`.
QPainterPath HillsPath(const std::vector<QPointF>& points, double bottom);
// A falling drop, point up.
QPainterPath DropPath(QPointF centre, double size);

// A heart, point down.
QPainterPath HeartPath(QPointF centre, double size);

// ---- Scene pieces shared by several emblems.
// A sun with straight rays, and wavy ones between them when `wavy`.
void DrawSun(QPainter& p, QPointF centre, double radius, const Ink& ink, int rays, bool wavy);
// A cloud filled with the scheme's white.
void DrawCloud(QPainter& p, QPointF centre, double width, double height, const Ink& ink);
// The same ink with another main colour; shades follow it.
Ink Recoloured(const Ink& ink, const QColor& body);

// A brush shaded from light at the top left to dark at the bottom right of `bounds`.
QBrush Shaded(const QColor& light, const QColor& dark, const QRectF& bounds);
QBrush Shaded(const QColor& base, const QRectF& bounds);
QBrush Vertical(const QColor& top, const QColor& bottom, double y0, double y1);
QBrush Radial(const QColor& inner, const QColor& outer, QPointF centre, double radius);

// An ink that only outlines: for frames and ornaments that take their fill colours directly.
Ink OutlineInk(const QColor& line, double width);

// Fills the path and outlines it with the ink's line colour; `weight` scales the line.
void Paint(QPainter& p, const QPainterPath& path, const QBrush& fill, const Ink& ink, double weight = 1);
void Paint(QPainter& p, const QPainterPath& path, const QColor& fill, const Ink& ink, double weight = 1);
// Strokes only.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
            Qt::PenCapStyle cap = Qt::RoundCap);
// A limb or rope: a thick outlined stroke.
void Limb(QPainter& p, const QPainterPath& path, const QColor& fill, const Ink& ink, double width);
// A soft light behind something: concentric translucent discs.
void Halo(QPainter& p, QPointF centre, double radius, const QColor& colour);

// Materials every scheme shares: wood, stone.
QColor Wood(const Ink& ink);
QColor Stone(const Ink& ink);
// Far-off hills and water: the scheme's water paled towards its white.
QColor Distant(const Ink& ink);
// Fire, the same in every style.
inline const QColor kFireOuter{224, 92, 36};
inline const QColor kFireInner{255, 214, 112};

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(const QColor& c, int alpha);

}  // namespace cardart
