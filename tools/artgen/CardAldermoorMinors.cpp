// Aldermoor's own arrangements of some number cards' scenes, in scene units: ground at y = 0,
// 100 wide, 55 tall. The others take Dovra's scenes turned the other way.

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
  fallen.feet = {10, -6};
  fallen.height = 44;
  fallen.pose = Pose::Lie;
  fallen.facing = 1;
  fallen.back = true;
  fallen.robe = ink.bodyDark;
  fallen.mantle = ink.accent;
  fallen.left = Arm::Out;
  fallen.right = Arm::Out;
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

}  // namespace

bool DrawAldermoorMinorScene(QPainter& p, Suit suit, int rank, const Ink& ink) {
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
  if (suit == Suit::Cups && rank == 8) {
    WalkingAway(p, ink);
    return true;
  }
  return false;
}

}  // namespace cardart
