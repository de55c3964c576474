// Staves, cups, coins, swords and the rest the scene figures hold.

#include "CardProps.h"

#include <QLineF>
#include <QtMath>

#include "CardShapes.h"

namespace cardart {

// Leaves are painted before the shaft, so the shaft's stroke lies over their bases. Three leaves
// fan from `top` along the staff's heading and 38 degrees to either side, and a smaller one grows
// at 72% of the way up, turned 55 degrees off the heading. Example: a staff pointing straight up
// has a QLineF angle of 90, so `angle` is -90 and the top leaves point at -128, -90 and -52 screen
// degrees.
void SceneStaff(QPainter& p, const Ink& ink, QPointF foot, QPointF top, double width, bool leaves) {
  const QLineF line(foot, top);
  if (leaves) {
    const double angle = -line.angle();  // screen degrees of the staff's direction
    QPainterPath tuft;
    for (double a : {-38.0, 0.0, 38.0}) tuft.addPath(LeafPath(top, width * 2.6, width * 1.1, angle + a));
    tuft.addPath(LeafPath(line.pointAt(0.72), width * 2.2, width, angle - 55));
    Paint(p, tuft, ink.leaf, ink, 0.4);
  }
  QPainterPath staff;
  staff.moveTo(foot);
  staff.lineTo(top);
  Limb(p, staff, ink.body, ink, width);
}

// The painter is moved to `base` and turned by `tiltDeg`, so the outline is built about the foot
// with up as negative y. It is restored at the end so that later drawing is not tipped. Example:
// with height 20 the rim is 15.2 wide at y -20, and the stem narrows to 2.4 wide at y -9.
void SceneCup(QPainter& p, const Ink& ink, QPointF base, double height, double tiltDeg) {
  const double h = height;
  p.save();
  p.translate(base);
  p.rotate(tiltDeg);
  QPainterPath cup;
  // Foot, stem and bowl in one outline, so the goblet stays one clear shape when tiny.
  cup.moveTo(-0.3 * h, 0);
  cup.quadTo(-0.28 * h, -0.1 * h, -0.07 * h, -0.14 * h);
  cup.lineTo(-0.06 * h, -0.45 * h);
  cup.cubicTo(-0.36 * h, -0.5 * h, -0.4 * h, -0.75 * h, -0.38 * h, -h);
  cup.lineTo(0.38 * h, -h);
  cup.cubicTo(0.4 * h, -0.75 * h, 0.36 * h, -0.5 * h, 0.06 * h, -0.45 * h);
  cup.lineTo(0.07 * h, -0.14 * h);
  cup.quadTo(0.28 * h, -0.1 * h, 0.3 * h, 0);
  cup.closeSubpath();
  // The gradient box covers the bowl's widest extent, 0.8h by h, so the shading runs from the
  // rim's left corner to the foot's right.
  Paint(p, cup, Shaded(ink.metal.lighter(125), ink.metalDark, QRectF(-0.4 * h, -h, 0.8 * h, h)), ink, 0.6);
  QPainterPath band;
  band.moveTo(-0.37 * h, -0.86 * h);
  band.lineTo(0.37 * h, -0.86 * h);
  // Flat caps stop the band's ends at the bowl's sides, at 86% of the height, instead of rounding
  // past them.
  Stroke(p, band, ink.body, h * 0.1, Qt::FlatCap);
  p.restore();
}

// The highlight sits 0.3 radius up and to the left of centre, and the gradient reaches 1.3 radii,
// so the side nearest the highlight stays lighter than the far rim. The star is drawn only when
// the radius is above 1.8 units; at radius 4 its points reach 2.48 and its notches 1.04.
void SceneCoin(QPainter& p, const Ink& ink, QPointF centre, double radius) {
  Paint(p, CirclePath(centre, radius), Radial(ink.metal.lighter(130), ink.metalDark, centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3),
        ink, 0.5);
  if (radius > 1.8) Paint(p, StarPath(centre, 5, radius * 0.62, radius * 0.26), ink.body, ink, 0.2);
}

// `along` is the unit vector from pommel to tip and `across` is its perpendicular; a zero-length
// sword returns before dividing by its length. The guard sits 22% of the way along. The blade
// spans one `width` there and 0.9 of it at 1.2 widths short of the tip, then closes to the point.
// Blade, grip and crossguard are drawn in that order, so the guard covers the joint. Example:
// pommel (0,0), tip (0,-100) and width 4 put the guard at (0,-22).
void SceneSword(QPainter& p, const Ink& ink, QPointF pommel, QPointF tip, double width) {
  const QLineF line(pommel, tip);
  const double length = line.length();
  if (length <= 0) return;
  const QPointF along = (tip - pommel) / length;
  const QPointF across(-along.y(), along.x());
  const QPointF guard = pommel + along * (length * 0.22);
  QPainterPath blade = PolygonPath({guard + across * (width * 0.5), tip - along * (width * 1.2) + across * (width * 0.45), tip,
                                    tip - along * (width * 1.2) - across * (width * 0.45), guard - across * (width * 0.5)});
  Paint(p, blade, Shaded(ink.bodyLight.lighter(110), ink.bodyDark, blade.boundingRect()), ink, 0.5);
  QPainterPath grip;
  grip.moveTo(pommel);
  grip.lineTo(guard);
  Limb(p, grip, ink.accent, ink, width * 0.7);
  QPainterPath cross;
  cross.moveTo(guard + across * (width * 1.5));
  cross.lineTo(guard - across * (width * 1.5));
  Limb(p, cross, ink.metal, ink, width * 0.55);
}

void SwordBundle(QPainter& p, const Ink& ink, QPointF hands, int count, double angleDeg, double length, double width) {
  const double a = qDegreesToRadians(angleDeg);
  const QPointF along(std::cos(a), std::sin(a));
  const QPointF across(-along.y(), along.x());
  const double gap = width * 2.5;
  for (int k = 0; k < count; ++k) {
    const double offset = k - (count - 1) / 2.0;
    // Hilts step back along the bundle so the guards do not lie on one another.
    const QPointF pommel = hands - along * (length * 0.16 - offset * width * 1.7) + across * (offset * gap);
    SceneSword(p, ink, pommel, pommel + along * length, width);
  }
}

// The disc's radius is a fraction of `unit`, which StaffFighter passes as the figure's height:
// 0.038 of it, or 0.032 for slender inks. So a unit of 100 gives 3.8 or 3.2.
void Grip(QPainter& p, const Ink& ink, QPointF hand, double unit) {
  Paint(p, CirclePath(hand, unit * (ink.slender ? 0.032 : 0.038)), ink.skin, ink, 0.4);
}

void HangingScales(QPainter& p, const Ink& ink, QPointF hand, double size) {
  const QPointF pivot = hand + QPointF(0, size * 0.35);
  QPainterPath lines;
  lines.moveTo(hand);
  lines.lineTo(pivot);
  for (int side : {-1, 1}) {
    const QPointF end = pivot + QPointF(side * size * 0.5, 0);
    lines.moveTo(end);
    lines.lineTo(end + QPointF(-size * 0.14, size * 0.42));
    lines.moveTo(end);
    lines.lineTo(end + QPointF(size * 0.14, size * 0.42));
  }
  Stroke(p, lines, ink.metalDark, std::max(0.5, size * 0.05));
  QPainterPath beam;
  beam.moveTo(pivot + QPointF(-size * 0.5, 0));
  beam.lineTo(pivot + QPointF(size * 0.5, 0));
  Limb(p, beam, ink.metal, ink, size * 0.09);
  for (int side : {-1, 1}) {
    const QPointF pan = pivot + QPointF(side * size * 0.5, size * 0.44);
    QPainterPath dish;
    dish.moveTo(pan + QPointF(-size * 0.2, 0));
    dish.quadTo(pan + QPointF(0, size * 0.2), pan + QPointF(size * 0.2, 0));
    dish.closeSubpath();
    Paint(p, dish, ink.metal, ink, 0.5);
  }
}

// The head radius is the distance from `headTop` down to the head's centre. The band arcs over the
// upper forehead, with its ends 0.32r above centre, and is half a radius thick. A facing of 0 is
// treated like +1. The small spot uses a fixed colour, whatever the ink.
void Bandage(QPainter& p, const Ink& ink, const Reach& at, int facing) {
  const double r = at.head.y() - at.headTop;  // bare heads: the radius
  const double rx = ink.slender ? r * 0.84 : r * 1.02;
  QPainterPath band;
  band.moveTo(at.head + QPointF(-rx, -r * 0.32));
  band.quadTo(at.head + QPointF(0, -r * 0.62), at.head + QPointF(rx, -r * 0.32));
  Stroke(p, band, ink.pale, r * 0.5, Qt::FlatCap);
  // The knot's ends hang behind the head, away from where the face turns.
  const int back = facing == 0 ? -1 : -facing;
  QPainterPath ends;
  ends.moveTo(at.head + QPointF(back * rx, -r * 0.3));
  ends.lineTo(at.head + QPointF(back * rx * 1.7, r * 0.5));
  ends.moveTo(at.head + QPointF(back * rx, -r * 0.3));
  ends.lineTo(at.head + QPointF(back * rx * 1.35, r * 0.75));
  Stroke(p, ends, ink.pale, r * 0.3);
  Paint(p, CirclePath(at.head + QPointF(-back * rx * 0.25, -r * 0.42), r * 0.16), QColor(178, 40, 40), ink, 0);
}

// The hand lands 0.75 of the cloud's width out along the line to `towards`, but never past that
// point; the line's length is floored at 1 before dividing. Example: width 40 and a target 100
// away give t 0.3, so the hand is 30 units out; a target 20 away gives the target itself. The
// cloud is painted after the arm so that it covers the arm's root.
QPointF CloudArm(QPainter& p, const Ink& ink, QPointF cloud, double cloudWidth, QPointF towards) {
  const QLineF line(cloud, towards);
  const QPointF hand = line.pointAt(std::min(1.0, cloudWidth * 0.75 / std::max(1.0, line.length())));
  QPainterPath arm;
  arm.moveTo(cloud);
  arm.lineTo(hand);
  Limb(p, arm, ink.pale, ink, cloudWidth * 0.1);
  DrawCloud(p, cloud, cloudWidth, cloudWidth * 0.34, ink);
  return hand;
}

}  // namespace cardart

namespace cardart {

// `who` is a copy, so the pose and arm changes stay local. A facing of 0 is treated as +1. Facing
// +1 raises the right arm and lowers the left, and other facings do the reverse. The staff runs
// from the low hand through the high one and reaches past them by 0.12 and 0.24 of the height, or
// 0.18 each way when overhead. The hands are drawn again last, over the staff.
void StaffFighter(QPainter& p, const Ink& ink, Person who, bool overhead) {
  const int s = who.facing == 0 ? 1 : who.facing;
  const double h = who.height;
  who.pose = Pose::Walk;
  if (overhead) {
    who.left = Arm::Raised;
    who.right = Arm::Raised;
  } else if (s > 0) {
    who.left = Arm::Down;
    who.right = Arm::Cheer;
  } else {
    who.left = Arm::Cheer;
    who.right = Arm::Down;
  }
  const Reach at = DrawPerson(p, who, ink);
  QPointF low = s > 0 ? at.left : at.right;
  QPointF high = s > 0 ? at.right : at.left;
  if (overhead) high += QPointF(0, -0.05 * h);
  const QLineF line(low, high);
  // The staff's direction is normalised, with its length floored at 0.01 so that coincident hands
  // do not divide by zero.
  const QPointF dir = (high - low) / std::max(0.01, line.length());
  const QPointF foot = low - dir * (h * (overhead ? 0.18 : 0.12));
  const QPointF top = high + dir * (h * (overhead ? 0.18 : 0.24));
  SceneStaff(p, ink, foot, top, h * 0.04, !overhead);
  Grip(p, ink, at.left, h);
  Grip(p, ink, at.right, h);
}

// Each band is a quadratic from `left` to `right` whose control point sits over the midpoint at
// `top`, and each inner band's control point is 3 units lower. With both feet at height Y, a
// band's apex is therefore at (Y + control)/2, not at `top`. The bands run from outer to inner in
// the fire colour, then the ink's glow, leaf and water, each at alpha 200 with a fixed width of
// 2.2.
void Rainbow(QPainter& p, const Ink& ink, QPointF left, QPointF right, double top) {
  const QColor colours[4] = {kFireOuter, ink.glow, ink.leaf, ink.water};
  for (int k = 0; k < 4; ++k) {
    QPainterPath arc;
    arc.moveTo(left);
    arc.quadTo((left.x() + right.x()) / 2, top + k * 3, right.x(), right.y());
    Stroke(p, arc, WithAlpha(colours[k], 200), 2.2);
  }
}

}  // namespace cardart
