// Aldermoor's own arrangements of some number cards' scenes, in scene units: ground at y = 0,
// 100 wide, 55 tall. The rest are in CardAldermoorNumbers.cpp.

#include <QtMath>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardShapes.h"

namespace cardart {

namespace {

void Ground(QPainter& p, const Ink& ink, const QColor& colour) {
  Paint(p, HillsPath({{-70, 0}, {-30, 2}, {20, -1}, {70, 1}}, 40), Vertical(colour.lighter(115), colour.darker(150), -2, 20),
        ink, 0.6);
}

void Heartbreak(QPainter& p, const Ink& ink) {
  // The storm comes in from the left on the wind; the heart hangs low on the right in the rain.
  Ground(p, ink, Stone(ink));
  DrawCloud(p, {-24, -44}, 44, 11, ink);
  DrawCloud(p, {4, -38}, 30, 9, ink);
  QPainterPath rain;
  for (int k = 0; k < 10; ++k) {
    rain.moveTo(-40 + k * 6.5, -36);
    rain.lineTo(-28 + k * 6.5, -6);
  }
  Stroke(p, rain, WithAlpha(ink.water.lighter(140), 210), ink.width * 0.8);
  Paint(p, HeartPath({18, -18}, 13), Shaded(ink.accent.lighter(120), ink.accent.darker(130), QRectF(5, -31, 26, 26)), ink);
  Stroke(p, PolygonPath({{18, -29}, {15, -22}, {20, -18}, {16, -11}}), ink.line, 1);
}

void Rest(QPainter& p, const Ink& ink) {
  // Inside the chapel: the tomb stands to the left under a pointed arch, a candle burns beside it.
  QPainterPath arch;
  arch.moveTo(-46, 0);
  arch.lineTo(-46, -30);
  arch.quadTo(-46, -46, -18, -54);
  arch.quadTo(10, -46, 10, -30);
  arch.lineTo(10, 0);
  Stroke(p, arch, Stone(ink).lighter(120), ink.width * 2.4);
  QPainterPath floor;
  floor.addRect(QRectF(-60, 0, 120, 12));
  Paint(p, floor, Vertical(Stone(ink), Stone(ink).darker(150), 0, 12), ink, 0.5);
  QPainterPath tomb = PolygonPath({{-40, -12}, {4, -12}, {8, -16}, {8, -4}, {4, 0}, {-40, 0}});
  Paint(p, tomb, Vertical(Stone(ink).lighter(115), Stone(ink).darker(130), -16, 0), ink);
  Person sleeper;
  sleeper.feet = {-18, -18};
  sleeper.height = 46;
  sleeper.pose = Pose::Lie;
  sleeper.facing = 1;
  sleeper.robe = Mix(ink.metal, ink.pale, 0.5);
  sleeper.left = Arm::Forward;
  sleeper.right = Arm::Forward;
  DrawPerson(p, sleeper, ink);
  QPainterPath candle;
  candle.addRect(QRectF(28, -16, 4, 16));
  Paint(p, candle, ink.pale, ink, 0.5);
  Halo(p, {30, -20}, 10, WithAlpha(ink.glow, 200));
  Paint(p, FlamePath({30, -16}, 6, 3), Vertical(kFireInner, kFireOuter, -22, -16), ink, 0.4);
}

void Passage(QPainter& p, const Ink& ink) {
  // Far out on the water the boat heads left towards the far shore; the near bank is empty.
  Paint(p, HillsPath({{-60, -16}, {-30, -22}, {-10, -16}}, -10), Mix(Distant(ink), ink.leaf, 0.3), ink, 0.4);
  QPainterPath water;
  water.addRect(QRectF(-60, -16, 120, 22));
  Paint(p, water, Vertical(ink.water.lighter(120), ink.water.darker(130), -16, 6), ink, 0.5);
  Stroke(p, WavesPath(QRectF(-50, -10, 100, 12), 2, 8), WithAlpha(ink.pale, 120), ink.width * 0.5);
  Paint(p, HillsPath({{-60, 4}, {0, 2}, {60, 5}}, 20), Vertical(Stone(ink), Stone(ink).darker(150), 2, 20), ink, 0.5);
  QPainterPath boat = PolygonPath({{-4, -14}, {34, -14}, {30, -8}, {0, -8}});
  Paint(p, boat, Vertical(Wood(ink).lighter(130), Wood(ink), -14, -8), ink);
  Person passenger;
  passenger.feet = {8, -12};
  passenger.height = 22;
  passenger.pose = Pose::Sit;
  passenger.facing = -1;
  passenger.robe = ink.bodyDark;
  passenger.head = Headwear::Hood;
  passenger.left = Arm::Hidden;
  passenger.right = Arm::Hidden;
  DrawPerson(p, passenger, ink);
  Person ferryman;
  ferryman.feet = {26, -13};
  ferryman.height = 26;
  ferryman.facing = -1;
  ferryman.robe = ink.body;
  ferryman.left = Arm::Forward;
  ferryman.right = Arm::Forward;
  const Reach at = DrawPerson(p, ferryman, ink);
  QPainterPath pole;
  pole.moveTo(at.left + QPointF(4, -10));
  pole.lineTo(at.left + QPointF(-6, 16));
  Limb(p, pole, Wood(ink), ink, 1.2);
}

void Anguish(QPainter& p, const Ink& ink) {
  // The bed seen from its foot, the sleeper sat up behind the footboard, the night window high
  // on the left.
  QPainterPath window;
  window.addRoundedRect(QRectF(-44, -52, 16, 24), 8, 8);
  Paint(p, window, Vertical(ink.water.darker(200), ink.water.darker(120), -52, -28), ink, 0.6);
  Paint(p, CrescentPath({-36, -44}, 4, 0.5, 30), ink.glow, ink, 0.4);
  QPainterPath floor;
  floor.addRect(QRectF(-60, 0, 120, 12));
  Paint(p, floor, Vertical(Stone(ink).darker(130), Stone(ink).darker(180), 0, 12), ink, 0.5);
  QPainterPath head;
  head.addRoundedRect(QRectF(-18, -44, 36, 30), 6, 6);
  Paint(p, head, Vertical(Wood(ink).lighter(130), Wood(ink), -44, -14), ink);
  Person sitter;
  sitter.feet = {0, -8};
  sitter.height = 40;
  sitter.pose = Pose::Sit;
  sitter.robe = ink.pale;
  sitter.left = Arm::Face;
  sitter.right = Arm::Face;
  DrawPerson(p, sitter, ink);
  QPainterPath cover;
  cover.addRoundedRect(QRectF(-24, -18, 48, 10), 3, 3);
  Paint(p, cover, Vertical(ink.accent.lighter(110), ink.accent.darker(130), -18, -8), ink);
  QPainterPath foot;
  foot.addRoundedRect(QRectF(-26, -12, 52, 12), 3, 3);
  Paint(p, foot, Vertical(Wood(ink).lighter(120), Wood(ink).darker(120), -12, 0), ink);
}

void TheEnd(QPainter& p, const Ink& ink) {
  // The dawn breaks only on the left; the figure lies across the front from the right.
  p.save();
  QPainterPath sky;
  sky.addRect(QRectF(-60, -60, 120, 56));
  p.setClipPath(sky, Qt::IntersectClip);
  Halo(p, {-34, -4}, 22, WithAlpha(kFireInner, 200));
  Paint(p, CirclePath({-34, -4}, 7), Vertical(kFireInner, kFireOuter, -11, -4), ink, 0.4);
  p.restore();
  Paint(p, HillsPath({{-60, -4}, {-10, -6}, {60, -3}}, 20), Vertical(ink.ground.darker(110), ink.ground.darker(170), -6, 10),
        ink, 0.5);
  Person fallen;
  fallen.feet = {10, -9};
  fallen.height = 44;
  fallen.pose = Pose::Lie;
  fallen.facing = 1;
  fallen.back = true;
  fallen.robe = ink.bodyDark;
  fallen.mantle = ink.accent;
  // Arms flung out past the head along the ground; arms out to the sides would stand up off
  // the ground in this side view.
  fallen.left = Arm::Raised;
  fallen.right = Arm::Raised;
  DrawPerson(p, fallen, ink);
}

void WalkingAway(QPainter& p, const Ink& ink) {
  // The path winds up into the hills on the left; the walker is already far along it, small,
  // under the crescent moon.
  Paint(p, HillsPath({{-60, -20}, {-36, -34}, {-10, -24}, {20, -30}, {60, -18}}, 0), Distant(ink), ink, 0.4);
  Paint(p, CrescentPath({-30, -48}, 5, 0.5, 20), ink.glow, ink, 0.4);
  Ground(p, ink, ink.ground);
  QPainterPath path;
  path.moveTo(30, 2);
  path.cubicTo(10, -6, 20, -12, -6, -18);
  path.lineTo(-2, -19);
  path.cubicTo(26, -12, 20, -6, 44, 2);
  path.closeSubpath();
  Paint(p, path, Mix(ink.pale, ink.ground, 0.5), ink, 0.4);
  Person walker;
  walker.feet = {4, -14};
  walker.height = 26;
  walker.pose = Pose::Walk;
  walker.facing = -1;
  walker.back = true;
  walker.robe = ink.body;
  walker.mantle = ink.bodyDark;
  walker.left = Arm::Forward;
  walker.right = Arm::Down;
  const Reach at = DrawPerson(p, walker, ink);
  QPainterPath staff;
  staff.moveTo(at.left + QPointF(-2, 12));
  staff.lineTo(at.left + QPointF(1, -7));
  Limb(p, staff, Wood(ink), ink, 1.1);
}

void Hardship(QPainter& p, const Ink& ink) {
  // The church wall stands on the left with its lit window high up; the two come on from the
  // right through the snow, the one on the crutch in front.
  QPainterPath wall;
  wall.addRect(QRectF(-60, -56, 40, 56));
  Paint(p, wall, Stone(ink).darker(115), ink, 0.6);
  QPainterPath window;
  window.moveTo(-46, -18);
  window.lineTo(-46, -36);
  window.quadTo(-46, -44, -40, -48);
  window.quadTo(-34, -44, -34, -36);
  window.lineTo(-34, -18);
  window.closeSubpath();
  Paint(p, window, Radial(ink.glow, ink.metal, {-40, -32}, 12), ink, 0.6);
  Ground(p, ink, QColor(214, 220, 236));
  Person other;
  other.feet = {26, -2};
  other.height = 34;
  other.pose = Pose::Walk;
  other.facing = -1;
  other.robe = QColor(96, 92, 110);
  other.head = Headwear::Hood;
  other.left = Arm::Face;
  other.right = Arm::Face;
  DrawPerson(p, other, ink);
  Person lame;
  lame.feet = {6, 1};
  lame.height = 40;
  lame.pose = Pose::Walk;
  lame.facing = -1;
  lame.robe = QColor(118, 106, 96);
  lame.head = Headwear::Hood;
  lame.left = Arm::Forward;
  lame.right = Arm::Down;
  const Reach at = DrawPerson(p, lame, ink);
  QPainterPath crutch;
  crutch.moveTo(at.left + QPointF(-1, -2));
  crutch.lineTo(at.left + QPointF(-6, 20));
  Limb(p, crutch, Wood(ink), ink, 1.2);
  UnitRandom random(771);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  for (int k = 0; k < 34; ++k) p.drawEllipse(QPointF(-54 + random.Next() * 108, -56 + random.Next() * 56), 0.9, 0.9);
}

void Burden(QPainter& p, const Ink& ink) {
  // Seen from behind, the bearer climbs the road to the house on the hill at the right.
  Paint(p, HillsPath({{-60, -8}, {-20, -12}, {20, -24}, {60, -30}}, 0), Mix(ink.ground, ink.leaf, 0.4), ink, 0.5);
  QPainterPath walls;
  walls.addRect(QRectF(30, -38, 14, 10));
  Paint(p, walls, Stone(ink), ink, 0.6);
  Paint(p, PolygonPath({{28, -38}, {37, -46}, {46, -38}}), ink.bodyDark, ink, 0.6);
  QPainterPath door;
  door.addRect(QRectF(35.5, -33, 3, 5));
  Paint(p, door, ink.glow, ink, 0.4);
  Ground(p, ink, ink.ground);
  QPainterPath road;
  road.moveTo(-20, 2);
  road.cubicTo(-6, -8, 20, -18, 34, -28);
  road.lineTo(38, -28);
  road.cubicTo(26, -16, 8, -6, 4, 2);
  road.closeSubpath();
  Paint(p, road, Mix(ink.pale, ink.ground, 0.5), ink, 0.4);
  Person bearer;
  bearer.feet = {-4, 0};
  bearer.height = 38;
  bearer.pose = Pose::Walk;
  bearer.facing = 1;
  bearer.back = true;
  bearer.robe = ink.body;
  bearer.left = Arm::Raised;
  bearer.right = Arm::Raised;
  const Reach at = DrawPerson(p, bearer, ink);
  // The bundle of staves across the shoulders, tied in the middle.
  for (int k = 0; k < 10; ++k) {
    const double x = -9 + k * 2.0;
    QPainterPath staff;
    staff.moveTo(at.head + QPointF(x * 0.5, 2 + (k % 3) * 1.5));
    staff.lineTo(at.head + QPointF(x * 0.9, -22 - (k % 2) * 3));
    Limb(p, staff, ink.body, ink, 1.2);
  }
  QPainterPath tie;
  tie.moveTo(at.head + QPointF(-7, -9));
  tie.lineTo(at.head + QPointF(7, -9));
  Stroke(p, tie, ink.pale, 1.4);
}

void Loss(QPainter& p, const Ink& ink) {
  // The river runs across the back with its bridge on the left; the mourner stands near, on the
  // right, turned away from the bridge.
  QPainterPath water;
  water.addRect(QRectF(-60, -16, 120, 9));
  Paint(p, water, Vertical(ink.water.lighter(120), ink.water.darker(120), -16, -7), ink, 0.5);
  QPainterPath bridge;
  bridge.moveTo(-46, -12);
  bridge.quadTo(-30, -30, -14, -12);
  Limb(p, bridge, Stone(ink), ink, 3);
  Ground(p, ink, ink.ground);
  Person mourner;
  mourner.feet = {22, 2};
  mourner.height = 44;
  mourner.facing = 1;
  mourner.robe = QColor(44, 44, 60);
  mourner.mantle = QColor(36, 36, 50);
  mourner.head = Headwear::Hood;
  mourner.left = Arm::Face;
  mourner.right = Arm::Face;
  DrawPerson(p, mourner, ink);
}

void Friendship(QPainter& p, const Ink& ink) {
  // A ring of three: one seen from behind in front, the other two facing it, all arms raised.
  Ground(p, ink, ink.leaf);
  for (int k = 0; k < 3; ++k) {
    Person dancer;
    dancer.feet = k == 2 ? QPointF(0, 4) : QPointF(k == 0 ? -20 : 20, -4);
    dancer.height = k == 2 ? 40 : 34;
    dancer.facing = k == 0 ? 1 : (k == 1 ? -1 : 0);
    dancer.back = k == 2;
    dancer.robe = k == 0 ? ink.accent : (k == 1 ? ink.pale : ink.body);
    dancer.head = Headwear::Wreath;
    dancer.left = Arm::Cheer;
    dancer.right = Arm::Cheer;
    DrawPerson(p, dancer, ink);
  }
}

void Victory(QPainter& p, const Ink& ink) {
  // The rider comes in from the right towards the town gate on the left, the wreath held high.
  QPainterPath gate;
  gate.addRect(QRectF(-60, -40, 24, 40));
  QPainterPath arch;
  arch.moveTo(-52, 0);
  arch.lineTo(-52, -20);
  arch.quadTo(-48, -28, -44, -20);
  arch.lineTo(-44, 0);
  arch.closeSubpath();
  Paint(p, gate.subtracted(arch), Vertical(Stone(ink).lighter(110), Stone(ink).darker(130), -40, 0), ink, 0.6);
  Ground(p, ink, ink.ground);
  const QPointF saddle = DrawBeast(p, Beast::Horse, {14, 2}, 30, -1, ink.pale, ink);
  Person rider;
  rider.feet = saddle;
  rider.height = 34;
  rider.pose = Pose::Ride;
  rider.facing = -1;
  rider.robe = ink.body;
  rider.head = Headwear::Wreath;
  rider.left = Arm::Forward;
  rider.right = Arm::Raised;
  const Reach at = DrawPerson(p, rider, ink);
  QPainterPath wreath;
  wreath.addEllipse(at.right + QPointF(0, -5), 4.5, 4.5);
  Stroke(p, wreath, ink.leaf.darker(110), 1.8);
}

bool FirstScenes(QPainter& p, Suit suit, int rank, const Ink& ink) {
  if (suit == Suit::Swords) {
    switch (rank) {
      case 3: Heartbreak(p, ink); return true;
      case 4: Rest(p, ink); return true;
      case 6: Passage(p, ink); return true;
      case 9: Anguish(p, ink); return true;
      case 10: TheEnd(p, ink); return true;
      default: return false;
    }
  }
  switch (suit) {
    case Suit::Cups:
      if (rank == 3) Friendship(p, ink);
      if (rank == 5) Loss(p, ink);
      if (rank == 8) WalkingAway(p, ink);
      return rank == 3 || rank == 5 || rank == 8;
    case Suit::Wands:
      if (rank == 6) Victory(p, ink);
      if (rank == 10) Burden(p, ink);
      return rank == 6 || rank == 10;
    case Suit::Pentacles:
      if (rank == 5) Hardship(p, ink);
      return rank == 5;
    case Suit::Swords: break;
  }
  return false;
}

}  // namespace

bool DrawAldermoorMinorScene(QPainter& p, Suit suit, int rank, const Ink& ink) {
  return FirstScenes(p, suit, rank, ink) || DrawAldermoorNumberScene(p, suit, rank, ink);
}

}  // namespace cardart
