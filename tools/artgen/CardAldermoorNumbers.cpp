// Aldermoor's own arrangements of the rest of the number cards' scenes, in scene units: ground
// at y = 0, 100 wide, 55 tall. Each keeps what the card's picture is known for but sets it
// from another side, at another distance or in another place than the other deck does.

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardProps.h"
#include "CardShapes.h"

namespace cardart {

namespace {

void Ground(QPainter& p, const Ink& ink, const QColor& colour) {
  Paint(p, HillsPath({{-70, 0}, {-30, 2}, {20, -1}, {70, 1}}, 40), Vertical(colour.lighter(115), colour.darker(150), -2, 20),
        ink, 0.6);
}

void Rod(QPainter& p, const Ink& ink, QPointF from, QPointF to, const QColor& colour, double width = 1.6) {
  QPainterPath rod;
  rod.moveTo(from);
  rod.lineTo(to);
  Limb(p, rod, colour, ink, width);
}

Person Figure(QPointF feet, double height, const QColor& robe, Arm left, Arm right, int facing) {
  Person who;
  who.feet = feet;
  who.height = height;
  who.robe = robe;
  who.left = left;
  who.right = right;
  who.facing = facing;
  return who;
}

void Cottage(QPainter& p, const Ink& ink, QPointF base, double width, double height) {
  QPainterPath walls;
  walls.addRect(QRectF(base.x() - width / 2, base.y() - height, width, height));
  Paint(p, walls, Vertical(Stone(ink).lighter(110), Stone(ink).darker(125), base.y() - height, base.y()), ink, 0.6);
  // Aldermoor's roofs are steep and dark.
  Paint(p, PolygonPath({base + QPointF(-width * 0.6, -height), base + QPointF(0, -height - width * 0.7),
                        base + QPointF(width * 0.6, -height)}),
        ink.bodyDark.darker(120), ink, 0.6);
  QPainterPath door;
  door.moveTo(base + QPointF(-width * 0.12, 0));
  door.lineTo(base + QPointF(-width * 0.12, -height * 0.4));
  door.quadTo(base + QPointF(0, -height * 0.58), base + QPointF(width * 0.12, -height * 0.4));
  door.lineTo(base + QPointF(width * 0.12, 0));
  door.closeSubpath();
  Paint(p, door, ink.glow, ink, 0.4);
}

void Bush(QPainter& p, const Ink& ink, QPointF centre, double radius) {
  Paint(p, EllipsePath(centre, radius, radius * 0.8),
        Radial(ink.leaf.lighter(125), ink.leaf.darker(150), centre + QPointF(-radius * 0.3, -radius * 0.3), radius), ink, 0.6);
}

// ---- Wands

void Planning(QPainter& p, const Ink& ink) {
  // Seen from behind on the battlement at the left, the globe in hand, the land spread out below
  // to the right.
  Paint(p, HillsPath({{-20, -14}, {10, -22}, {40, -16}, {70, -20}}, 0), Distant(ink), ink, 0.4);
  Ground(p, ink, ink.ground);
  QPainterPath river;
  river.moveTo(0, 1);
  river.cubicTo(20, -6, 30, -10, 60, -12);
  Stroke(p, river, ink.water.lighter(120), 2.4);
  QPainterPath wall;
  wall.addRect(QRectF(-62, -12, 50, 14));
  for (int k = 0; k < 4; ++k) wall.addRect(QRectF(-60 + k * 13, -18, 7, 6));
  Paint(p, wall, Vertical(Stone(ink).lighter(115), Stone(ink).darker(130), -18, 2), ink, 0.6);
  Person lord = Figure({-30, -12}, 40, ink.body, Arm::Down, Arm::Offer, 0);
  lord.back = true;
  lord.mantle = ink.bodyDark;
  const Reach at = DrawPerson(p, lord, ink);
  Paint(p, CirclePath(at.right + QPointF(2, -3), 4), Radial(ink.water.lighter(140), ink.water, at.right, 5), ink, 0.5);
}

void Foresight(QPainter& p, const Ink& ink) {
  // Seen from behind on the rocky ledge that runs across the front, the watcher stands in the
  // middle and looks out over the bay to the far shore; two staves stand planted at the left of
  // the ledge and the third is in the hand.
  Paint(p, HillsPath({{-70, -31}, {-36, -36}, {-4, -31}, {30, -35}, {70, -30}}, -28), Distant(ink), ink, 0.4);
  QPainterPath sea;
  sea.addRect(QRectF(-64, -30, 128, 30));
  Paint(p, sea, Vertical(ink.water.lighter(125), ink.water.darker(140), -30, 0), ink, 0.4);
  Stroke(p, WavesPath(QRectF(-56, -26, 112, 14), 2, 8), WithAlpha(ink.pale, 130), ink.width * 0.5);
  const QPainterPath ledge =
      PolygonPath({{-66, 14}, {-66, -9}, {-40, -11}, {-14, -8}, {18, -10}, {44, -7}, {66, -9}, {66, 14}});
  Paint(p, ledge, Vertical(Stone(ink).lighter(110), Stone(ink).darker(160), -11, 12), ink, 0.6);
  for (double x : {-36.0, -28.0}) SceneStaff(p, ink, {x, -9}, {x + 0.5, -40}, 1.8);
  Person watcher = Figure({6, -8}, 36, ink.body, Arm::Offer, Arm::Down, 0);
  watcher.back = true;
  watcher.mantle = ink.accent;
  const Reach at = DrawPerson(p, watcher, ink);
  SceneStaff(p, ink, {at.left.x() - 0.5, -8}, {at.left.x(), -46}, 1.8);
  Grip(p, ink, at.left, 36);
}

void Celebration(QPainter& p, const Ink& ink) {
  // The garland hangs between two poles on the left; the two walk under it towards the house on
  // the right, flowers held up.
  Ground(p, ink, ink.ground);
  Cottage(p, ink, {40, -4}, 18, 16);
  const QColor wood = Wood(ink);
  Rod(p, ink, {-48, 0}, {-48, -44}, wood, 1.6);
  Rod(p, ink, {-4, 0}, {-4, -44}, wood, 1.6);
  QPainterPath garland;
  garland.moveTo(-48, -42);
  garland.quadTo(-26, -26, -4, -42);
  Limb(p, garland, ink.leaf, ink, 2.4);
  for (double x : {-38.0, -26.0, -14.0}) Paint(p, RosePath({x, -33.5 + std::abs(x + 26) * 0.3}, 2.2), ink.accent, ink, 0.3);
  for (int k = 0; k < 2; ++k) {
    Person reveller = Figure({-34.0 + k * 16, 2}, 36, k == 0 ? ink.body : ink.pale, Arm::Down, Arm::Cheer, 1);
    reveller.pose = Pose::Walk;
    const Reach at = DrawPerson(p, reveller, ink);
    Paint(p, RosePath(at.right, 2.6), k == 0 ? ink.pale : ink.accent, ink, 0.4);
  }
}

void Strife(QPainter& p, const Ink& ink) {
  // Two pairs square off across the green, each pair's staves crossed in one X between them,
  // and a fifth runs in from the far slope with the staff held high. Each staff is held out in
  // front, never across its own bearer, so the five read at table size.
  Paint(p, HillsPath({{-70, -12}, {-20, -18}, {30, -10}, {70, -14}}, 0), Mix(ink.ground, Distant(ink), 0.4), ink, 0.5);
  Ground(p, ink, ink.ground);
  const QColor robes[2] = {ink.body, ink.pale};
  const double pairs[2] = {-32, 30};
  for (int pair = 0; pair < 2; ++pair) {
    for (int side : {-1, 1}) {
      const int facing = -side;
      Person fighter = Figure({pairs[pair] + side * 11, 3}, 34, robes[(pair + (side > 0 ? 1 : 0)) % 2],
                              facing > 0 ? Arm::Down : Arm::Forward, facing > 0 ? Arm::Forward : Arm::Down, facing);
      fighter.pose = Pose::Walk;
      const Reach at = DrawPerson(p, fighter, ink);
      const QPointF hand = facing > 0 ? at.right : at.left;
      // Up and over towards the opponent's side, crossing the other staff above the gap.
      const QPointF top(pairs[pair] - side * 7, -40);
      const QLineF line(hand, top);
      const QPointF dir = (top - hand) / line.length();
      SceneStaff(p, ink, hand - dir * 5.0, top, 1.3);
      Grip(p, ink, hand, 34);
    }
  }
  Person runner = Figure({0, -6}, 26, ink.accent, Arm::Raised, Arm::Raised, 0);
  runner.pose = Pose::Walk;
  const Reach at = DrawPerson(p, runner, ink);
  SceneStaff(p, ink, at.left + QPointF(-6, -1), at.right + QPointF(6, -1), 1.1, false);
  Grip(p, ink, at.left, 26);
  Grip(p, ink, at.right, 26);
}

void Defiance(QPainter& p, const Ink& ink) {
  // The hill climbs steeply from the right to its top on the left; the defender stands there
  // facing down the slope, the staff across the body; six staves come up over the brow at it.
  for (int k = 0; k < 6; ++k) {
    const double x = -4 + k * 7.0;
    const double brow = x < 0 ? -6 + (x / 30) * 10 : -6 + (x / 40) * 6;
    // Fanned a little apart towards the top, so all six count and they read as thrusts, not a fence.
    static constexpr double kLean[6] = {-6, -5, -4, -3, -2, -1};
    SceneStaff(p, ink, {x, brow + 8}, {x + kLean[k], brow - 15 - (k % 3) * 3}, 1.3);
  }
  Paint(p, HillsPath({{-70, -14}, {-30, -16}, {0, -6}, {40, 0}, {70, 2}}, 20),
        Vertical(ink.ground.lighter(110), ink.ground.darker(150), -16, 10), ink, 0.6);
  Person defender = Figure({-30, -15}, 36, ink.body, Arm::Forward, Arm::Out, 1);
  defender.pose = Pose::Walk;
  defender.mantle = ink.accent;
  const Reach at = DrawPerson(p, defender, ink);
  Rod(p, ink, at.left + QPointF(-8, 10), at.right + QPointF(8, -10), Wood(ink));
}

void Speed(QPainter& p, const Ink& ink) {
  // Open country under the flying staves: the river winds off into the hills past the tower,
  // and the wind streaks the sky the way they fly.
  Paint(p, HillsPath({{-70, -14}, {-30, -22}, {20, -13}, {70, -18}}, 0), Distant(ink), ink, 0.4);
  QPainterPath tower;
  tower.addRect(QRectF(-48, -34, 8, 20));
  Paint(p, tower, Stone(ink), ink, 0.5);
  Paint(p, PolygonPath({{-50, -34}, {-44, -42}, {-38, -34}}), ink.bodyDark, ink, 0.5);
  Ground(p, ink, ink.leaf);
  QPainterPath river;
  river.moveTo(34, 8);
  river.cubicTo(10, 0, 30, -6, 0, -10);
  river.cubicTo(-14, -12, -20, -12, -26, -13);
  river.lineTo(-22, -13);
  river.cubicTo(-10, -11, 6, -11, 8, -10);
  river.cubicTo(40, -6, 24, 0, 52, 8);
  river.closeSubpath();
  Paint(p, river, Vertical(ink.water.lighter(110), ink.water.lighter(140), -13, 8), ink, 0.4);
  QPainterPath wind;
  for (int k = 0; k < 5; ++k) {
    const double x = 30 - k * 17;
    const double y = -48 + (k % 2) * 8;
    wind.moveTo(x, y);
    wind.lineTo(x - 14, y + 11);
  }
  Stroke(p, wind, WithAlpha(ink.pale, 120), ink.width * 0.5);
}

void Resilience(QPainter& p, const Ink& ink) {
  // Eight staves stand planted behind on the right like a palisade; the guard stands in front at
  // the left, turned towards whoever comes, leaning on the ninth, the head bound.
  Paint(p, HillsPath({{-70, -12}, {-20, -16}, {30, -10}, {70, -12}}, 0), Distant(ink), ink, 0.4);
  Ground(p, ink, ink.ground);
  for (int k = 0; k < 8; ++k) {
    const double x = -4 + k * 7.4;
    SceneStaff(p, ink, {x, 1}, {x + (k % 2) * 0.6, -34.0 + (k % 3) * 2.5}, 2.0);
  }
  const QPointF feet(-30, 2);
  const double lean = 5;
  Person guard = Figure(feet, 42, ink.body, Arm::Hip, Arm::Offer, 1);
  guard.mantle = ink.bodyDark;
  QTransform tilt;
  tilt.translate(feet.x(), feet.y());
  tilt.rotate(lean);
  tilt.translate(-feet.x(), -feet.y());
  p.save();
  p.setTransform(tilt, true);
  const Reach at = DrawPerson(p, guard, ink);
  Bandage(p, ink, at, 1);
  p.restore();
  const QPointF hand = tilt.map(at.right);
  SceneStaff(p, ink, {hand.x() + 1.5, 2}, {hand.x() - 0.5, tilt.map(QPointF(at.head.x(), at.headTop)).y() - 6}, 2.2);
  Grip(p, ink, hand, 42);
}

// ---- Cups

void Union(QPainter& p, const Ink& ink) {
  // The two meet on the near bank of the river and hold out their cups to each other, the little
  // heart above; the house stands far off across the water.
  Paint(p, HillsPath({{-70, -18}, {-20, -24}, {30, -19}, {70, -23}}, -14), Distant(ink), ink, 0.4);
  QPainterPath water;
  water.addRect(QRectF(-64, -17, 128, 12));
  Paint(p, water, Vertical(ink.water.lighter(120), ink.water.darker(120), -17, -5), ink, 0.5);
  Cottage(p, ink, {38, -16}, 12, 9);
  Paint(p, HillsPath({{-70, -8}, {-30, -7}, {20, -9}, {70, -7}}, 30), Vertical(ink.leaf.lighter(115), ink.leaf.darker(150), -9, 12),
        ink, 0.6);
  Person one = Figure({-28, 3}, 40, ink.body, Arm::Down, Arm::Offer, 1);
  Person two = Figure({4, 3}, 40, ink.accent, Arm::Offer, Arm::Down, -1);
  two.head = Headwear::Veil;
  const Reach a = DrawPerson(p, one, ink);
  const Reach b = DrawPerson(p, two, ink);
  SceneCup(p, ink, a.right + QPointF(0, 1), 8, 8);
  SceneCup(p, ink, b.left + QPointF(0, 1), 8, -8);
  Grip(p, ink, a.right, 40);
  Grip(p, ink, b.left, 40);
  Paint(p, HeartPath({(a.right.x() + b.left.x()) / 2, a.right.y() - 16}, 4.5), ink.accent.lighter(120), ink, 0.5);
}

void Apathy(QPainter& p, const Ink& ink) {
  // The sitter has his back to the great tree, arms folded, eyes on the three cups on the grass
  // before him; behind him a hand reaches out of a cloud with the fourth.
  Ground(p, ink, ink.leaf);
  Rod(p, ink, {-18, 0}, {-18, -30}, Wood(ink), 4);
  Paint(p, EllipsePath({-12, -38}, 24, 11), Radial(ink.leaf.lighter(120), ink.leaf.darker(150), {-16, -42}, 24), ink, 0.6);
  Person sitter = Figure({-12, 2}, 38, ink.body, Arm::Forward, Arm::Forward, 1);
  sitter.pose = Pose::Sit;
  sitter.mantle = ink.bodyDark;
  DrawPerson(p, sitter, ink);
  for (double x : {10.0, 20.0, 30.0}) SceneCup(p, ink, {x, 3}, 8);
  const QPointF hand = CloudArm(p, ink, {-40, -34}, 16, {-22, -26});
  SceneCup(p, ink, hand + QPointF(0, -0.6), 8);
  Grip(p, ink, hand, 40);
}

void Memory(QPainter& p, const Ink& ink) {
  // The old house stands square at the back; the children meet in front of the well on the
  // right, one handing the other a white flower.
  Ground(p, ink, Stone(ink));
  Cottage(p, ink, {-24, -4}, 32, 20);
  QPainterPath well;
  well.addRect(QRectF(30, -12, 16, 12));
  Paint(p, well, Vertical(Stone(ink).lighter(110), Stone(ink).darker(140), -12, 0), ink, 0.6);
  Rod(p, ink, {31, -12}, {31, -24}, Wood(ink), 1.2);
  Rod(p, ink, {45, -12}, {45, -24}, Wood(ink), 1.2);
  Rod(p, ink, {29, -24}, {47, -24}, Wood(ink), 1.2);
  Person giver = Figure({0, 2}, 28, ink.accent, Arm::Down, Arm::Offer, 1);
  giver.child = true;
  const Reach at = DrawPerson(p, giver, ink);
  Paint(p, RosePath(at.right + QPointF(1, -2), 2.8), ink.pale, ink, 0.4);
  Person taker = Figure({18, 2}, 24, ink.body, Arm::Offer, Arm::Down, -1);
  taker.child = true;
  DrawPerson(p, taker, ink);
}

void Daydreams(QPainter& p, const Ink& ink) {
  // The dreamer sits on a rock at the left, seen from behind, looking up and across to the
  // cloud on the right where the star and the heart float.
  Ground(p, ink, ink.ground);
  DrawCloud(p, {18, -42}, 48, 11, ink);
  Paint(p, StarPath({8, -47}, 5, 3.6, 1.5), ink.glow, ink, 0.4);
  Paint(p, HeartPath({28, -47}, 4), ink.accent, ink, 0.4);
  Paint(p, HillsPath({{-48, -6}, {-30, -12}, {-12, -6}}, 2), Vertical(Stone(ink), Stone(ink).darker(140), -12, 2), ink, 0.6);
  Person dreamer = Figure({-30, -8}, 36, ink.bodyDark, Arm::Down, Arm::Raised, 1);
  dreamer.pose = Pose::Sit;
  dreamer.back = true;
  dreamer.head = Headwear::Hood;
  DrawPerson(p, dreamer, ink);
}

void Contentment(QPainter& p, const Ink& ink) {
  // In profile on a bench at the left, turned to the open garden, a tree beside on the right.
  Ground(p, ink, ink.leaf);
  Rod(p, ink, {34, 0}, {34, -24}, Wood(ink), 3);
  Paint(p, EllipsePath({34, -32}, 16, 12), Radial(ink.leaf.lighter(120), ink.leaf.darker(150), {30, -36}, 16), ink, 0.6);
  QPainterPath bench;
  bench.addRect(QRectF(-36, -14, 34, 4));
  bench.addRect(QRectF(-34, -10, 3, 10));
  bench.addRect(QRectF(-8, -10, 3, 10));
  Paint(p, bench, Wood(ink), ink, 0.6);
  Person host = Figure({-18, 0}, 46, ink.body, Arm::Forward, Arm::Forward, 1);
  host.pose = Pose::Sit;
  host.head = Headwear::Cap;
  DrawPerson(p, host, ink);
}

void FamilyJoy(QPainter& p, const Ink& ink) {
  // Seen from behind, the couple look out over the valley to the rainbow; their house is at the
  // left and the children dance on the right.
  Rainbow(p, ink, {-20, -8}, {68, -8}, -72);
  Paint(p, HillsPath({{-20, -8}, {20, -14}, {70, -8}}, 0), Distant(ink), ink, 0.4);
  Cottage(p, ink, {-42, -2}, 20, 16);
  Ground(p, ink, ink.leaf);
  for (int k = 0; k < 2; ++k) {
    Person parent = Figure({-16.0 + k * 12, 3}, 40, k == 0 ? ink.body : ink.accent, k == 0 ? Arm::Raised : Arm::Down,
                           k == 0 ? Arm::Down : Arm::Raised, 0);
    parent.back = true;
    DrawPerson(p, parent, ink);
  }
  for (int k = 0; k < 2; ++k) {
    Person child = Figure({26.0 + k * 12, 0}, 22, ink.pale, Arm::Cheer, Arm::Cheer, k == 0 ? 1 : -1);
    child.child = true;
    DrawPerson(p, child, ink);
  }
}

// ---- Pentacles

void Balance(QPainter& p, const Ink& ink) {
  // The high waves roll in on the left; the juggler dances up the shore on the right.
  QPainterPath sea;
  sea.addRect(QRectF(-62, -22, 124, 22));
  Paint(p, sea, Vertical(ink.water.lighter(120), ink.water.darker(140), -22, 0), ink, 0.5);
  QPainterPath crests;
  for (int k = 0; k < 4; ++k) {
    const double x = -56 + k * 16;
    crests.moveTo(x, -8 - (k % 2) * 6);
    crests.quadTo(x + 6, -22 - (k % 2) * 6, x + 12, -10 - (k % 2) * 6);
  }
  Stroke(p, crests, WithAlpha(ink.pale, 200), ink.width * 0.9);
  Paint(p, HillsPath({{-10, 4}, {20, -4}, {70, -8}}, 30), Vertical(ink.ground.lighter(110), ink.ground.darker(150), -8, 20), ink, 0.6);
  Person juggler = Figure({24, -3}, 40, ink.body, Arm::Offer, Arm::Offer, -1);
  juggler.pose = Pose::Walk;
  juggler.head = Headwear::Cap;
  const Reach at = DrawPerson(p, juggler, ink);
  const double half = std::max(4.0, std::abs(at.right.x() - at.left.x()) / 2);
  Stroke(p, LemniscatePath((at.left + at.right) / 2 + QPointF(0, -3), half, 6), ink.leaf, 1.4);
}

void Teamwork(QPainter& p, const Ink& ink) {
  // Inside the church: the arch frames everything, the mason works up on the trestle in the
  // middle and the two seen from behind spread the plan open between them below him.
  QPainterPath arch;
  arch.moveTo(-52, 4);
  arch.lineTo(-52, -34);
  arch.quadTo(-52, -58, 0, -60);
  arch.quadTo(52, -58, 52, -34);
  arch.lineTo(52, 4);
  Stroke(p, arch, Stone(ink).darker(120), 6);
  QPainterPath floor;
  floor.addRect(QRectF(-56, 0, 112, 14));
  Paint(p, floor, Vertical(Stone(ink), Stone(ink).darker(150), 0, 14), ink, 0.5);
  QPainterPath bench;
  bench.addRect(QRectF(-12, -24, 24, 4));
  bench.addRect(QRectF(-10, -20, 3, 20));
  bench.addRect(QRectF(7, -20, 3, 20));
  Paint(p, bench, Wood(ink), ink, 0.6);
  Person mason = Figure({0, -24}, 28, ink.body, Arm::Out, Arm::Down, 0);
  mason.head = Headwear::Cap;
  const Reach at = DrawPerson(p, mason, ink);
  Rod(p, ink, at.left, at.left + QPointF(-4, -6), ink.metalDark, 1.4);
  Person monk = Figure({-28, 9}, 38, Stone(ink).darker(110), Arm::Down, Arm::Offer, 0);
  monk.back = true;
  monk.head = Headwear::Hood;
  Person patron = Figure({24, 9}, 38, ink.accent, Arm::Offer, Arm::Down, 0);
  patron.back = true;
  const Reach one = DrawPerson(p, monk, ink);
  const Reach two = DrawPerson(p, patron, ink);
  // The sheet lies nearly flat, so it is seen as a long narrow shape with the drawing's lines on it.
  const QPointF l = one.right;
  const QPointF r = two.left;
  const QPainterPath sheet = PolygonPath({l + QPointF(1, -3), r + QPointF(-1, -3), r + QPointF(1, 1.5), l + QPointF(-1, 1.5)});
  Paint(p, sheet, ink.pale, ink, 0.5);
  QPainterPath lines;
  lines.moveTo(l + QPointF(5, -1.2));
  lines.lineTo(r + QPointF(-5, -1.2));
  lines.moveTo((l + r) / 2 + QPointF(-3, -2.4));
  lines.quadTo((l + r) / 2 + QPointF(0, -5), (l + r) / 2 + QPointF(3, -2.4));
  Stroke(p, lines, WithAlpha(ink.line, 140), 0.5);
  Grip(p, ink, l, 38);
  Grip(p, ink, r, 38);
}

void HoldingOn(QPainter& p, const Ink& ink) {
  // The town climbs its hill on the right; the crowned one sits at the left with back to it,
  // hunched and holding tight.
  Paint(p, HillsPath({{0, -6}, {30, -18}, {70, -22}}, 0), Mix(ink.ground, ink.leaf, 0.4), ink, 0.5);
  for (int k = 0; k < 4; ++k) Cottage(p, ink, {16.0 + k * 12, -10.0 - k * 3.5}, 9, 8);
  Ground(p, ink, Stone(ink));
  QPainterPath seat;
  seat.addRect(QRectF(-36, -12, 22, 12));
  Paint(p, seat, Vertical(Stone(ink).lighter(110), Stone(ink).darker(140), -12, 0), ink, 0.6);
  Person miser = Figure({-25, -4}, 46, ink.body, Arm::Forward, Arm::Forward, -1);
  miser.pose = Pose::Sit;
  miser.head = Headwear::Crown;
  miser.mantle = ink.bodyDark;
  DrawPerson(p, miser, ink);
}

void Generosity(QPainter& p, const Ink& ink) {
  // On the doorstep of the house the merchant faces us, the scales hanging from one hand while
  // the other lets coins fall to the one kneeling at the left; another kneels at the right.
  QPainterPath wall;
  wall.addRect(QRectF(-30, -50, 60, 50));
  Paint(p, wall, Vertical(Stone(ink).lighter(105), Stone(ink).darker(130), -50, 0), ink, 0.6);
  QPainterPath door;
  door.moveTo(-10, 0);
  door.lineTo(-10, -26);
  door.quadTo(0, -36, 10, -26);
  door.lineTo(10, 0);
  door.closeSubpath();
  Paint(p, door, Wood(ink).darker(130), ink, 0.5);
  Ground(p, ink, ink.ground);
  QPainterPath step;
  step.addRect(QRectF(-16, -4, 32, 5));
  Paint(p, step, Stone(ink).lighter(115), ink, 0.5);
  Person merchant = Figure({0, -4}, 42, ink.body, Arm::Offer, Arm::Out, 0);
  merchant.mantle = ink.accent;
  merchant.head = Headwear::Cap;
  const Reach at = DrawPerson(p, merchant, ink);
  HangingScales(p, ink, at.right, 11);
  Grip(p, ink, at.right, 42);
  Person taker = Figure({-30, 4}, 34, QColor(112, 104, 100), Arm::Down, Arm::Offer, 1);
  taker.pose = Pose::Kneel;
  taker.head = Headwear::Hood;
  const Reach below = DrawPerson(p, taker, ink);
  // The coins fall from the open hand into the cupped one below it.
  const QPointF from = at.left + QPointF(-0.5, 3);
  const QPointF to = below.right + QPointF(0, -2.5);
  for (int k = 0; k < 3; ++k) SceneCoin(p, ink, from + (to - from) * (k / 2.0), 2.0);
  Person other = Figure({36, 4}, 34, QColor(104, 100, 112), Arm::Offer, Arm::Offer, -1);
  other.pose = Pose::Kneel;
  other.head = Headwear::Hood;
  DrawPerson(p, other, ink);
}

void Patience(QPainter& p, const Ink& ink) {
  // The bush grows large in front on the right; the grower stands before the fence on the left,
  // leaning on the hoe, looking at it.
  Ground(p, ink, ink.leaf);
  QPainterPath fence;
  fence.moveTo(-60, -14);
  fence.lineTo(60, -16);
  fence.moveTo(-60, -8);
  fence.lineTo(60, -10);
  for (int k = 0; k < 9; ++k) {
    fence.moveTo(-56 + k * 14, -4);
    fence.lineTo(-56 + k * 14, -18);
  }
  Stroke(p, fence, Wood(ink), 1.4);
  Person grower = Figure({-24, 2}, 36, ink.body, Arm::Forward, Arm::Forward, 1);
  grower.head = Headwear::Cap;
  const Reach at = DrawPerson(p, grower, ink);
  Rod(p, ink, at.left + QPointF(0, -4), at.left + QPointF(7, 22), Wood(ink), 1.3);
  Bush(p, ink, {26, -12}, 18);
  UnitRandom random(417);
  for (int k = 0; k < 7; ++k) {
    Paint(p, LeafPath({14 + random.Next() * 24, -22 + random.Next() * 16}, 5, 2.4, -120 + random.Next() * 60),
          ink.leaf.lighter(135), ink, 0.3);
  }
}

void Diligence(QPainter& p, const Ink& ink) {
  // Inside the workshop, the bench seen square from the front, the smith behind it with the
  // hammer raised; the town shows far off through the window on the left.
  QPainterPath room;
  room.addRect(QRectF(-60, -60, 120, 60));
  Paint(p, room, Vertical(Wood(ink).darker(150), Wood(ink).darker(120), -60, 0), ink, 0.4);
  QPainterPath window;
  window.addRect(QRectF(-50, -48, 26, 22));
  Paint(p, window, Vertical(ink.water.lighter(150), Distant(ink), -48, -26), ink, 0.6);
  p.save();
  p.setClipPath(window, Qt::IntersectClip);
  Paint(p, HillsPath({{-52, -32}, {-36, -36}, {-22, -32}}, -26), Distant(ink).darker(115), ink, 0.3);
  for (double x : {-42.0, -34.0}) Cottage(p, ink, {x, -30}, 5, 4);
  p.restore();
  Rod(p, ink, {-37, -48}, {-37, -26}, Wood(ink).darker(120), 1.2);
  QPainterPath floor;
  floor.addRect(QRectF(-60, 0, 120, 12));
  Paint(p, floor, Stone(ink).darker(120), ink, 0.4);
  Person smith = Figure({12, -2}, 44, ink.body, Arm::Raised, Arm::Forward, 0);
  smith.pose = Pose::Sit;
  smith.head = Headwear::Cap;
  const Reach at = DrawPerson(p, smith, ink);
  Rod(p, ink, at.left, at.left + QPointF(-5, -4), ink.metalDark, 1.6);
  QPainterPath bench;
  bench.addRect(QRectF(-8, -18, 40, 6));
  bench.addRect(QRectF(-6, -12, 4, 12));
  bench.addRect(QRectF(26, -12, 4, 12));
  Paint(p, bench, Vertical(Wood(ink).lighter(120), Wood(ink), -18, 0), ink, 0.6);
}

void SelfReliance(QPainter& p, const Ink& ink) {
  // The garden wall runs across the back with its arched gate on the right; the lady stands at
  // ease on the left between the flowering shrubs.
  QPainterPath wall;
  wall.addRect(QRectF(-62, -22, 124, 22));
  QPainterPath gate;
  gate.moveTo(24, 0);
  gate.lineTo(24, -12);
  gate.quadTo(32, -22, 40, -12);
  gate.lineTo(40, 0);
  gate.closeSubpath();
  Paint(p, wall.subtracted(gate), Vertical(Stone(ink).lighter(110), Stone(ink).darker(130), -22, 0), ink, 0.5);
  Paint(p, gate, Mix(Distant(ink), ink.leaf, 0.4), ink, 0.4);
  Ground(p, ink, ink.leaf);
  for (QPointF at : {QPointF(-46, -6), QPointF(4, -6), QPointF(52, -4)}) {
    Bush(p, ink, at, 9);
    Paint(p, RosePath(at + QPointF(2, -4), 2.4), ink.accent, ink, 0.3);
    Paint(p, RosePath(at + QPointF(-4, 1), 2.0), ink.pale, ink, 0.3);
  }
  Person lady = Figure({-22, 3}, 46, ink.metal, Arm::Offer, Arm::Hip, 1);
  lady.mantle = ink.body;
  lady.head = Headwear::Veil;
  DrawPerson(p, lady, ink);
}

void Legacy(QPainter& p, const Ink& ink) {
  // The family's arch opens on the left with the tower beyond it on the right; the elder sits
  // under it with the dog at the feet, the child and the couple come to him.
  QPainterPath tower;
  tower.addRect(QRectF(40, -54, 16, 54));
  Paint(p, tower, Vertical(Stone(ink).lighter(105), Stone(ink).darker(140), -54, 0), ink, 0.6);
  QPainterPath arch;
  arch.moveTo(-52, 2);
  arch.lineTo(-52, -34);
  arch.quadTo(-10, -64, 32, -34);
  arch.lineTo(32, 2);
  Stroke(p, arch, Stone(ink).darker(110), 5.5);
  Ground(p, ink, Stone(ink));
  Person elder = Figure({-36, -2}, 42, ink.accent, Arm::Forward, Arm::Down, 1);
  elder.pose = Pose::Sit;
  elder.beard = true;
  elder.mantle = ink.body;
  DrawPerson(p, elder, ink);
  DrawBeast(p, Beast::Dog, {-20, 2}, 10, 1, ink.pale, ink);
  Person child = Figure({-4, 2}, 22, ink.leaf, Arm::Offer, Arm::Down, -1);
  child.child = true;
  DrawPerson(p, child, ink);
  DrawPerson(p, Figure({10, 2}, 40, ink.body, Arm::Forward, Arm::Down, -1), ink);
  Person wife = Figure({22, 2}, 38, ink.pale, Arm::Down, Arm::Down, -1);
  wife.head = Headwear::Veil;
  DrawPerson(p, wife, ink);
}

// ---- Swords

void Stalemate(QPainter& p, const Ink& ink) {
  // In profile on the rock at the right, the blindfolded one faces out over the water on the
  // left, the crescent moon low over it.
  QPainterPath sea;
  sea.addRect(QRectF(-62, -16, 124, 20));
  Paint(p, sea, Vertical(ink.water.darker(110), ink.water.darker(160), -16, 4), ink, 0.5);
  Stroke(p, WavesPath(QRectF(-56, -12, 60, 10), 2, 6), WithAlpha(ink.pale, 130), ink.width * 0.5);
  Paint(p, CrescentPath({-36, -40}, 5, 0.5, 200), ink.glow, ink, 0.4);
  Paint(p, HillsPath({{4, 4}, {20, -8}, {44, -10}, {70, -6}}, 20), Vertical(Stone(ink), Stone(ink).darker(160), -10, 10), ink, 0.6);
  Person sitter = Figure({26, -8}, 44, ink.pale, Arm::Forward, Arm::Forward, -1);
  sitter.pose = Pose::Sit;
  const Reach at = DrawPerson(p, sitter, ink);
  QPainterPath band;
  band.moveTo(at.head + QPointF(-3.4, 0));
  band.lineTo(at.head + QPointF(3.4, 0));
  Stroke(p, band, ink.accent.lighter(130), 1.6, Qt::FlatCap);
}

void HollowWin(QPainter& p, const Ink& ink) {
  // The winner stands small on the rise at the back, arm up; the two beaten come away towards
  // us on the left, heads bowed.
  Paint(p, HillsPath({{-10, -4}, {24, -18}, {70, -10}}, 0), Mix(ink.ground, ink.leaf, 0.3), ink, 0.5);
  Person winner = Figure({26, -14.5}, 24, ink.body, Arm::Raised, Arm::Hip, -1);
  DrawPerson(p, winner, ink);
  Ground(p, ink, ink.ground);
  for (int k = 0; k < 2; ++k) {
    Person loser = Figure({-34.0 + k * 18, 4.0 - k * 2}, 40.0 - k * 4, k == 0 ? ink.accent : ink.bodyDark, Arm::Face,
                          Arm::Down, -1);
    loser.pose = Pose::Walk;
    DrawPerson(p, loser, ink);
  }
}

void Stealth(QPainter& p, const Ink& ink) {
  // The tents stand small on the far slope at the left, two swords left standing in the ground
  // below them; the thief in the cap is already near, creeping off to the right with the other
  // five clutched in the arms, hilts forward and points trailing.
  Paint(p, HillsPath({{-70, -14}, {-40, -20}, {-10, -12}, {40, -8}, {70, -6}}, 0), Mix(ink.ground, Distant(ink), 0.4), ink, 0.5);
  for (double x : {-40.0, -30.0, -20.0}) {
    Paint(p, PolygonPath({{x - 5, -15}, {x, -25}, {x + 5, -15}}), Mix(ink.pale, ink.accent, 0.3), ink, 0.4);
  }
  Ground(p, ink, ink.ground);
  SceneSword(p, ink, {-24, -18}, {-23, 2}, 1.6);
  SceneSword(p, ink, {-12, -17}, {-13.5, 2}, 1.6);
  Person thief = Figure({20, 3}, 40, ink.body, Arm::Forward, Arm::Forward, 1);
  thief.pose = Pose::Walk;
  thief.head = Headwear::Cap;
  thief.mantle = ink.bodyDark;
  const Reach at = DrawPerson(p, thief, ink);
  SwordBundle(p, ink, (at.left + at.right) / 2 + QPointF(3, 3), 5, 196, 26, 1.7);
  Grip(p, ink, at.left + QPointF(1, 0), 40);
  Grip(p, ink, at.right + QPointF(2, 0), 40);
}

void Restriction(QPainter& p, const Ink& ink) {
  // The bound one stands at the left among the reeds of the marsh, a castle far off on its crag
  // at the right.
  Paint(p, HillsPath({{20, -10}, {40, -24}, {70, -16}}, 0), Distant(ink), ink, 0.4);
  QPainterPath castle;
  castle.addRect(QRectF(34, -38, 12, 16));
  for (int k = 0; k < 3; ++k) castle.addRect(QRectF(34 + k * 4.5, -41, 3, 3));
  Paint(p, castle, Stone(ink).darker(115), ink, 0.4);
  QPainterPath marsh;
  marsh.addRect(QRectF(-62, -8, 124, 20));
  Paint(p, marsh, Vertical(Mix(ink.water, ink.ground, 0.4), ink.ground.darker(150), -8, 12), ink, 0.5);
  Person bound = Figure({-22, 2}, 42, ink.body, Arm::Hidden, Arm::Hidden, 1);
  const Reach at = DrawPerson(p, bound, ink);
  QPainterPath band;
  band.moveTo(at.head + QPointF(-3.4, 0));
  band.lineTo(at.head + QPointF(3.4, 0));
  Stroke(p, band, ink.pale, 1.6, Qt::FlatCap);
  QPainterPath ropes;
  for (int k = 0; k < 4; ++k) {
    ropes.moveTo(-28, -31 + k * 5);
    ropes.lineTo(-16, -29 + k * 5);
  }
  Stroke(p, ropes, ink.metalDark, 1);
  QPainterPath reeds;
  UnitRandom random(903);
  for (int k = 0; k < 16; ++k) {
    const double x = -56 + k * 7 + random.Next() * 3;
    reeds.moveTo(x, 6);
    reeds.lineTo(x + random.Next() * 3 - 1.5, -4 - random.Next() * 8);
  }
  Stroke(p, reeds, ink.leaf.darker(120), 1.1);
}

}  // namespace

bool DrawAldermoorNumberScene(QPainter& p, Suit suit, int rank, const Ink& ink) {
  switch (suit) {
    case Suit::Wands:
      switch (rank) {
        case 2: Planning(p, ink); return true;
        case 3: Foresight(p, ink); return true;
        case 4: Celebration(p, ink); return true;
        case 5: Strife(p, ink); return true;
        case 7: Defiance(p, ink); return true;
        case 8: Speed(p, ink); return true;
        case 9: Resilience(p, ink); return true;
        default: return false;
      }
    case Suit::Cups:
      switch (rank) {
        case 2: Union(p, ink); return true;
        case 4: Apathy(p, ink); return true;
        case 6: Memory(p, ink); return true;
        case 7: Daydreams(p, ink); return true;
        case 9: Contentment(p, ink); return true;
        case 10: FamilyJoy(p, ink); return true;
        default: return false;
      }
    case Suit::Pentacles:
      switch (rank) {
        case 2: Balance(p, ink); return true;
        case 3: Teamwork(p, ink); return true;
        case 4: HoldingOn(p, ink); return true;
        case 6: Generosity(p, ink); return true;
        case 7: Patience(p, ink); return true;
        case 8: Diligence(p, ink); return true;
        case 9: SelfReliance(p, ink); return true;
        case 10: Legacy(p, ink); return true;
        default: return false;
      }
    case Suit::Swords:
      switch (rank) {
        case 2: Stalemate(p, ink); return true;
        case 5: HollowWin(p, ink); return true;
        case 7: Stealth(p, ink); return true;
        case 8: Restriction(p, ink); return true;
        default: return false;
      }
  }
  return false;
}

}  // namespace cardart
