// The little scenes under the pips of the number cards 2-10: one or a few figures whose pose
// carries the card's usual meaning. Scene units: the ground line is y = 0, the scene is 100
// units wide and about 55 tall above the ground.

#include <QtMath>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardProps.h"
#include "CardShapes.h"

namespace cardart {

namespace {

void Ground(QPainter& p, const Ink& ink, const QColor& colour) {
  Paint(p, HillsPath({{-70, 1}, {-20, -2}, {30, 1}, {70, -1}}, 40), Vertical(colour.lighter(110), colour.darker(150), -2, 20),
        ink, 0.6);
}

void Water(QPainter& p, const Ink& ink, const QRectF& area) {
  QPainterPath water;
  water.addRect(area);
  Paint(p, water, Vertical(ink.water.lighter(120), ink.water.darker(120), area.top(), area.bottom()), ink, 0.5);
  Stroke(p, WavesPath(area.adjusted(4, 3, -4, -2), 2, 7), WithAlpha(ink.pale, 160), ink.width * 0.6);
}

void Rod(QPainter& p, const Ink& ink, QPointF from, QPointF to, const QColor& colour, double width = 1.8) {
  QPainterPath rod;
  rod.moveTo(from);
  rod.lineTo(to);
  Limb(p, rod, colour, ink, width);
}

Person Someone(QPointF feet, const QColor& robe, Arm left, Arm right, int facing = 0) {
  Person who;
  who.feet = feet;
  who.height = 40;
  who.robe = robe;
  who.left = left;
  who.right = right;
  who.facing = facing;
  return who;
}

void Blindfold(QPainter& p, const Ink& ink, const Reach& at) {
  QPainterPath band;
  band.moveTo(at.head + QPointF(-3.6, 0));
  band.lineTo(at.head + QPointF(3.6, 0));
  Stroke(p, band, ink.pale, 1.6, Qt::FlatCap);
}

void House(QPainter& p, const Ink& ink, QPointF base, double size) {
  QPainterPath walls;
  walls.addRect(QRectF(base.x() - size / 2, base.y() - size * 0.6, size, size * 0.6));
  Paint(p, walls, Stone(ink), ink, 0.6);
  Paint(p, PolygonPath({base + QPointF(-size * 0.6, -size * 0.6), base + QPointF(0, -size * 1.05), base + QPointF(size * 0.6, -size * 0.6)}),
        ink.bodyDark, ink, 0.6);
  QPainterPath door;
  door.addRect(QRectF(base.x() - size * 0.1, base.y() - size * 0.3, size * 0.2, size * 0.3));
  Paint(p, door, ink.glow, ink, 0.4);
}

void Wands(QPainter& p, int rank, const Ink& ink) {
  const QColor wood = Wood(ink);
  Ground(p, ink, ink.ground);
  switch (rank) {
    case 2: {  // Planning: a figure on the rampart holds a globe and looks over the land.
      const Reach at = DrawPerson(p, Someone({-6, 0}, ink.body, Arm::Down, Arm::Offer, 1), ink);
      Paint(p, CirclePath(at.right + QPointF(2, -3), 4), Radial(ink.water.lighter(140), ink.water, at.right, 5), ink, 0.5);
      break;
    }
    case 3: {  // Foresight: seen from behind on a green height, a figure looks out over the sea to the far shore, two staves planted beside it and the third in hand.
      QPainterPath sea;
      sea.addRect(QRectF(-64, -20, 128, 30));
      Paint(p, sea, Vertical(ink.water.lighter(125), ink.water.darker(115), -20, 10), ink, 0.4);
      Paint(p, HillsPath({{-70, -20}, {-40, -27}, {-10, -22}, {20, -24}, {70, -21}}, -19), Distant(ink), ink, 0.4);
      Stroke(p, WavesPath(QRectF(-56, -16, 50, 20), 3, 5), WithAlpha(ink.pale, 160), ink.width * 0.5);
      const QPainterPath height = PolygonPath({{-4, 12}, {2, -4}, {12, -14}, {30, -17}, {66, -15}, {66, 12}});
      Paint(p, height, Vertical(ink.leaf.lighter(110), ink.ground.darker(130), -17, 10), ink, 0.6);
      for (double x : {44.0, 50.0}) SceneStaff(p, ink, {x, -15}, {x - 0.5, -46}, 2.0);
      Person watcher = Someone({30, -16}, ink.body, Arm::Offer, Arm::Down);
      watcher.back = true;
      watcher.mantle = ink.accent;
      watcher.height = 32;
      const Reach at = DrawPerson(p, watcher, ink);
      SceneStaff(p, ink, {at.left.x() - 0.5, -16}, {at.left.x(), -48}, 2.0);
      Grip(p, ink, at.left, 32);
      break;
    }
    case 4: {  // Celebration: two figures raise garlands before a garlanded arch.
      QPainterPath garland;
      garland.moveTo(-34, -30);
      garland.quadTo(0, -18, 34, -30);
      Limb(p, garland, ink.leaf, ink, 2.2);
      for (int side : {-1, 1}) {
        Person reveller = Someone({side * 14.0, 0}, side < 0 ? ink.body : ink.accent, Arm::Cheer, Arm::Cheer);
        reveller.height = 36;
        const Reach at = DrawPerson(p, reveller, ink);
        Paint(p, RosePath(at.left, 2.6), ink.pale, ink, 0.4);
        Paint(p, RosePath(at.right, 2.6), ink.body, ink, 0.4);
      }
      break;
    }
    case 5: {  // Strife: five figures raise their staves at once and the staves clash in a tangle above their heads.
      // Bodies stay clear of the staves and two robe colours alternate, so the five still count at table size.
      Ground(p, ink, ink.ground);
      for (int k = 0; k < 5; ++k) {
        const double x = -40 + k * 20.0;
        Person fighter = Someone({x, k % 2 == 0 ? 1.0 : 3.0}, k % 2 == 0 ? ink.body : ink.accent, Arm::Raised, Arm::Raised,
                                 k % 2 == 0 ? 1 : -1);
        fighter.height = 27;
        fighter.pose = Pose::Walk;
        const Reach at = DrawPerson(p, fighter, ink);
        const QPointF hands = (at.left + at.right) / 2;
        // Tops thrown every which way, crossing here and there: a scuffle, not a drill.
        static constexpr QPointF kTops[5] = {{-22, -46}, {-38, -43}, {12, -47}, {-4, -42}, {46, -45}};
        const QPointF top = kTops[k];
        const QLineF line(hands, top);
        const QPointF dir = (top - hands) / line.length();
        SceneStaff(p, ink, hands - dir * 3.0, top, 1.3);
        Grip(p, ink, at.left, 27);
        Grip(p, ink, at.right, 27);
      }
      break;
    }
    case 6: {  // Victory: a rider wearing a laurel wreath comes home.
      const QPointF saddle = DrawBeast(p, Beast::Horse, {0, 0}, 28, 1, ink.pale, ink);
      Person rider = Someone(saddle, ink.body, Arm::Forward, Arm::Raised, 1);
      rider.pose = Pose::Ride;
      rider.height = 30;
      rider.head = Headwear::Wreath;
      const Reach at = DrawPerson(p, rider, ink);
      Stroke(p, CirclePath(at.right + QPointF(0, -4), 3.6), ink.leaf, 1.4);
      break;
    }
    case 7: {  // Defiance: a figure holds the high ground, staff braced across the body, six staves thrust up the slope at it.
      for (int k = 0; k < 6; ++k) {
        // Those below are hidden by the hill; only their staves show over its brow.
        const double x = -48 + k * 7.0;
        const double brow = -10 * (x + 50) / 56;
        // Fanned a little apart towards the top, so all six count and they read as thrusts, not a fence.
        static constexpr double kLean[6] = {1, 2, 3, 4, 5, 6};
        SceneStaff(p, ink, {x, 0}, {x + kLean[k], brow - 15 - (k % 3) * 3}, 1.3);
      }
      Paint(p, HillsPath({{-50, 0}, {6, -10}, {50, 0}}, 20), Vertical(ink.ground.lighter(110), ink.ground.darker(140), -10, 10), ink, 0.6);
      Person defender = Someone({6, -9}, ink.body, Arm::Forward, Arm::Out, -1);
      defender.pose = Pose::Walk;
      const Reach at = DrawPerson(p, defender, ink);
      Rod(p, ink, at.left + QPointF(-14, 8), at.right + QPointF(6, -6), wood);
      break;
    }
    case 8: {  // Speed: open country under the flying staves, a river winding off to the hills, the wind streaking the sky.
      Paint(p, HillsPath({{-70, -8}, {-20, -18}, {20, -10}, {70, -16}}, 0), Distant(ink), ink, 0.4);
      Ground(p, ink, ink.leaf);
      QPainterPath river;
      river.moveTo(-40, 8);
      river.cubicTo(-20, 0, -34, -4, -4, -8);
      river.lineTo(0, -8);
      river.cubicTo(-22, -4, -6, 0, -20, 8);
      river.closeSubpath();
      Paint(p, river, Vertical(ink.water.lighter(110), ink.water, -8, 8), ink, 0.4);
      House(p, ink, {30, -4}, 12);
      QPainterPath wind;
      for (int k = 0; k < 5; ++k) {
        const double x = -40 + k * 17;
        const double y = -46 + (k % 2) * 8;
        wind.moveTo(x, y);
        wind.lineTo(x + 14, y + 11);
      }
      Stroke(p, wind, WithAlpha(ink.line, 90), ink.width * 0.5);
      break;
    }
    case 9: {  // Resilience: a bandaged figure leans on a staff before eight others planted in a row like a palisade.
      for (int k = 0; k < 8; ++k) {
        const double x = k < 4 ? -48 + k * 9.0 : 21 + (k - 4) * 9.0;  // a gap where the guard stands
        SceneStaff(p, ink, {x, 0}, {x + 0.5, -38.0 + (k % 2) * 3}, 2.2);
      }
      Person guard = Someone({2, 1}, ink.body, Arm::Offer, Arm::Hip, -1);
      guard.height = 40;
      const Reach at = DrawPerson(p, guard, ink);
      Bandage(p, ink, at, -1);
      SceneStaff(p, ink, {at.left.x() - 1, 2}, {at.left.x() + 0.5, at.headTop - 6}, 2.4);
      Grip(p, ink, at.left, 40);
      break;
    }
    case 10: {  // Burden: a figure bent under a great bundle, walking towards a house.
      House(p, ink, {32, 0}, 20);
      Person bearer = Someone({-8, 0}, ink.body, Arm::Forward, Arm::Forward, 1);
      bearer.pose = Pose::Walk;
      bearer.height = 34;
      const Reach at = DrawPerson(p, bearer, ink);
      for (int k = 0; k < 5; ++k) Rod(p, ink, at.left + QPointF(-8 + k, 10 - k * 2), at.left + QPointF(10 + k, -24 - k * 2), wood, 1.2);
      break;
    }
    default: break;
  }
}

void Cups(QPainter& p, int rank, const Ink& ink) {
  switch (rank) {
    case 2: {  // Union: two figures pledge to each other and exchange cups, a small heart above.
      Ground(p, ink, ink.leaf);
      Reach hands[2];
      for (int side : {-1, 1}) {
        Person one = Someone({side * 19.0, 0}, side < 0 ? ink.body : ink.accent, side < 0 ? Arm::Down : Arm::Offer,
                             side < 0 ? Arm::Offer : Arm::Down, -side);
        hands[side < 0 ? 0 : 1] = DrawPerson(p, one, ink);
      }
      SceneCup(p, ink, hands[0].right + QPointF(0, 1), 8, 8);
      SceneCup(p, ink, hands[1].left + QPointF(0, 1), 8, -8);
      Grip(p, ink, hands[0].right, 40);
      Grip(p, ink, hands[1].left, 40);
      Paint(p, HeartPath({0, -36}, 4.5), ink.accent, ink, 0.5);
      break;
    }
    case 3: {  // Friendship: three figures dance together, arms raised.
      Ground(p, ink, ink.leaf);
      for (int k = -1; k <= 1; ++k) {
        Person dancer = Someone({k * 22.0, 0}, k == 0 ? ink.pale : (k < 0 ? ink.body : ink.accent), Arm::Cheer, Arm::Cheer, k);
        dancer.head = Headwear::Wreath;
        dancer.height = 36;
        DrawPerson(p, dancer, ink);
      }
      break;
    }
    case 4: {  // Apathy: a figure sits under a tree, arms folded, three cups on the grass before it, ignoring the fourth held out from a cloud.
      Ground(p, ink, ink.leaf);
      Rod(p, ink, {-26, 0}, {-26, -30}, Wood(ink), 3);
      Paint(p, CirclePath({-26, -34}, 12), Radial(ink.leaf.lighter(120), ink.leaf.darker(130), {-28, -36}, 12), ink, 0.6);
      Person sitter = Someone({-8, 0}, ink.body, Arm::Forward, Arm::Forward);
      sitter.pose = Pose::Sit;
      DrawPerson(p, sitter, ink);
      for (double x : {8.0, 17.0, 26.0}) SceneCup(p, ink, {x, 2}, 8);
      const QPointF hand = CloudArm(p, ink, {38, -40}, 20, {26, -26});
      SceneCup(p, ink, hand + QPointF(0, -0.6), 8);
      Grip(p, ink, hand, 40);
      break;
    }
    case 5: {  // Loss: a cloaked figure bows its head by the river, a bridge beyond.
      Ground(p, ink, ink.ground);
      Water(p, ink, QRectF(8, -6, 60, 8));
      QPainterPath bridge;
      bridge.moveTo(14, -6);
      bridge.quadTo(30, -22, 46, -6);
      Limb(p, bridge, Stone(ink), ink, 3);
      Person mourner = Someone({-14, 0}, QColor(40, 40, 52), Arm::Face, Arm::Face);
      mourner.head = Headwear::Hood;
      mourner.mantle = QColor(34, 34, 44);
      DrawPerson(p, mourner, ink);
      break;
    }
    case 6: {  // Memory: one child gives a flower to another in an old courtyard.
      Ground(p, ink, Stone(ink));
      House(p, ink, {-30, 0}, 22);
      for (int side : {-1, 1}) {
        Person child = Someone({side * 10.0, 0}, side < 0 ? ink.body : ink.accent, side < 0 ? Arm::Down : Arm::Offer,
                               side < 0 ? Arm::Offer : Arm::Down, -side);
        child.child = true;
        child.height = 30;
        const Reach at = DrawPerson(p, child, ink);
        if (side < 0) Paint(p, RosePath(at.right + QPointF(1, -2), 2.8), ink.pale, ink, 0.4);
      }
      break;
    }
    case 7: {  // Daydreams: seen from behind, a figure gazes up at shapes in the clouds.
      Ground(p, ink, ink.ground);
      DrawCloud(p, {0, -40}, 56, 12, ink);
      Paint(p, StarPath({-12, -45}, 5, 3.6, 1.5), ink.glow, ink, 0.4);
      Paint(p, HeartPath({12, -45}, 4), ink.accent, ink, 0.4);
      Person dreamer = Someone({0, 0}, ink.bodyDark, Arm::Out, Arm::Out);
      dreamer.back = true;
      dreamer.height = 32;
      DrawPerson(p, dreamer, ink);
      break;
    }
    case 8: {  // Walking away: a cloaked figure with a staff sets off towards the hills under the moon.
      Paint(p, HillsPath({{-60, -6}, {-10, -22}, {20, -10}, {60, -20}}, 0), Distant(ink), ink, 0.4);
      Ground(p, ink, ink.ground);
      Paint(p, CrescentPath({30, -40}, 6, 0.5, 20), ink.glow, ink, 0.4);
      Person walker = Someone({6, 0}, ink.body, Arm::Down, Arm::Forward, 1);
      walker.back = true;
      walker.pose = Pose::Walk;
      walker.mantle = ink.bodyDark;
      walker.height = 36;
      const Reach at = DrawPerson(p, walker, ink);
      Rod(p, ink, at.right + QPointF(4, 18), at.right + QPointF(-2, -10), Wood(ink), 1.4);
      break;
    }
    case 9: {  // Contentment: a well-fed figure sits on a bench, arms folded, smiling.
      Ground(p, ink, ink.leaf);
      QPainterPath bench;
      bench.addRect(QRectF(-22, -12, 44, 5));
      Paint(p, bench, Wood(ink), ink, 0.6);
      Person host = Someone({0, 0}, ink.body, Arm::Forward, Arm::Forward);
      host.pose = Pose::Sit;
      host.head = Headwear::Cap;
      host.height = 44;
      DrawPerson(p, host, ink);
      break;
    }
    case 10: {  // Family joy: a couple raise their arms to a rainbow, two children dance beside them.
      Rainbow(p, ink, {-44, -6}, {44, -6}, -70);
      Ground(p, ink, ink.leaf);
      House(p, ink, {36, 0}, 16);
      Person one = Someone({-18, 0}, ink.body, Arm::Cheer, Arm::Down);
      Person two = Someone({-4, 0}, ink.accent, Arm::Down, Arm::Cheer);
      DrawPerson(p, one, ink);
      DrawPerson(p, two, ink);
      for (double x : {12.0, 22.0}) {
        Person child = Someone({x, 0}, ink.pale, Arm::Cheer, Arm::Cheer);
        child.child = true;
        child.height = 22;
        DrawPerson(p, child, ink);
      }
      break;
    }
    default: break;
  }
}

void Pentacles(QPainter& p, int rank, const Ink& ink) {
  switch (rank) {
    case 2: {  // Balance: a figure dances, juggling, a looped ribbon between the hands, the sea rising behind.
      Water(p, ink, QRectF(-60, -14, 120, 14));
      Ground(p, ink, ink.ground);
      Person juggler = Someone({0, 0}, ink.body, Arm::Offer, Arm::Offer);
      juggler.pose = Pose::Walk;
      juggler.head = Headwear::Cap;
      const Reach at = DrawPerson(p, juggler, ink);
      const QPainterPath loop = LemniscatePath((at.left + at.right) / 2 + QPointF(0, -2), (at.right.x() - at.left.x()) / 2, 6);
      Stroke(p, loop, ink.leaf, 1.4);
      break;
    }
    case 3: {  // Teamwork: a mason on a bench works at an arch while two others hold the plan.
      Ground(p, ink, Stone(ink));
      QPainterPath arch;
      arch.moveTo(4, 0);
      arch.lineTo(4, -30);
      arch.arcTo(QRectF(4, -48, 40, 36), 180, -180);
      arch.lineTo(44, 0);
      Stroke(p, arch, Stone(ink).darker(130), 5);
      QPainterPath bench;
      bench.addRect(QRectF(14, -8, 20, 8));
      Paint(p, bench, Wood(ink), ink, 0.6);
      Person mason = Someone({24, -8}, ink.body, Arm::Down, Arm::Raised);
      mason.height = 34;
      const Reach at = DrawPerson(p, mason, ink);
      Rod(p, ink, at.right, at.right + QPointF(4, -6), ink.metalDark, 1.4);
      Person monk = Someone({-30, 0}, Stone(ink), Arm::Down, Arm::Offer, 1);
      monk.head = Headwear::Hood;
      Person patron = Someone({-14, 0}, ink.accent, Arm::Down, Arm::Offer, 1);
      const Reach one = DrawPerson(p, monk, ink);
      const Reach two = DrawPerson(p, patron, ink);
      // The plan lies open and nearly flat between their hands, held out for the mason to see.
      const QPointF l = one.right;
      const QPointF r = two.right;
      Paint(p, PolygonPath({l + QPointF(0, -3), r + QPointF(1, -3.5), r + QPointF(1, 1.5), l + QPointF(-1, 1.5)}), ink.pale, ink, 0.5);
      QPainterPath lines;
      lines.moveTo(l + QPointF(3, -1));
      lines.lineTo(r + QPointF(-2, -1.2));
      Stroke(p, lines, WithAlpha(ink.line, 140), 0.5);
      Grip(p, ink, l, 40);
      Grip(p, ink, r, 40);
      break;
    }
    case 4: {  // Holding on: a crowned figure sits clutching tight, the town behind.
      for (double x : {-34.0, -22.0, 24.0, 36.0}) House(p, ink, {x, -2}, 12);
      Ground(p, ink, Stone(ink));
      Person miser = Someone({0, 0}, ink.body, Arm::Forward, Arm::Forward);
      miser.pose = Pose::Sit;
      miser.head = Headwear::Crown;
      miser.height = 44;
      DrawPerson(p, miser, ink);
      break;
    }
    case 5: {  // Hardship: two figures go through the snow, one on a crutch, past a lit window.
      QPainterPath wall;
      wall.addRect(QRectF(14, -50, 50, 50));
      Paint(p, wall, Stone(ink).darker(115), ink, 0.6);
      QPainterPath window;
      window.addRoundedRect(QRectF(26, -44, 16, 24), 8, 8);
      Paint(p, window, Radial(ink.glow, ink.metal, {34, -32}, 12), ink, 0.6);
      Ground(p, ink, QColor(236, 238, 244));
      Person lame = Someone({-22, 0}, QColor(110, 100, 90), Arm::Forward, Arm::Down, 1);
      lame.pose = Pose::Walk;
      lame.head = Headwear::Hood;
      const Reach at = DrawPerson(p, lame, ink);
      Rod(p, ink, at.left + QPointF(-2, 0), at.left + QPointF(-6, 18), Wood(ink), 1.2);
      Person other = Someone({0, 0}, QColor(90, 86, 96), Arm::Face, Arm::Face, 1);
      other.pose = Pose::Walk;
      other.head = Headwear::Hood;
      DrawPerson(p, other, ink);
      UnitRandom random(551);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 220));
      for (int k = 0; k < 30; ++k) p.drawEllipse(QPointF(-50 + random.Next() * 100, -55 + random.Next() * 55), 0.9, 0.9);
      break;
    }
    case 6: {  // Generosity: a merchant holds scales in one hand and lets coins fall from the other to two who kneel.
      Ground(p, ink, ink.ground);
      Person merchant = Someone({20, 0}, ink.body, Arm::Offer, Arm::Out, -1);
      merchant.mantle = ink.accent;
      merchant.head = Headwear::Cap;
      const Reach at = DrawPerson(p, merchant, ink);
      HangingScales(p, ink, at.right, 11);
      Grip(p, ink, at.right, 40);
      Reach near;
      for (double x : {-34.0, -12.0}) {
        Person beggar = Someone({x, 2}, QColor(120, 108, 96), Arm::Down, Arm::Offer, 1);
        beggar.pose = Pose::Kneel;
        beggar.height = 34;
        near = DrawPerson(p, beggar, ink);
      }
      const QPointF from = at.left + QPointF(0, 3);
      const QPointF to = near.right + QPointF(0, -2.5);
      for (int k = 0; k < 3; ++k) SceneCoin(p, ink, from + (to - from) * (k / 2.0), 2.2);
      break;
    }
    case 7: {  // Patience: a figure leans on a hoe and looks at the growing bush.
      Ground(p, ink, ink.leaf);
      Paint(p, CirclePath({18, -10}, 12), Radial(ink.leaf.lighter(120), ink.leaf.darker(140), {16, -12}, 12), ink, 0.6);
      const Reach at = DrawPerson(p, Someone({-12, 0}, ink.body, Arm::Forward, Arm::Forward, 1), ink);
      Rod(p, ink, at.left + QPointF(0, -4), at.left + QPointF(8, 26), Wood(ink), 1.4);
      break;
    }
    case 8: {  // Diligence: a figure at a workbench, hammer raised, the town far off.
      for (double x : {-40.0, -30.0}) House(p, ink, {x, -6}, 10);
      Ground(p, ink, ink.ground);
      QPainterPath bench;
      bench.addRect(QRectF(4, -16, 30, 5));
      bench.addRect(QRectF(8, -11, 3, 11));
      bench.addRect(QRectF(28, -11, 3, 11));
      Paint(p, bench, Wood(ink), ink, 0.6);
      Person smith = Someone({-6, 0}, ink.body, Arm::Forward, Arm::Raised, 1);
      smith.pose = Pose::Sit;
      smith.head = Headwear::Cap;
      smith.height = 44;
      const Reach at = DrawPerson(p, smith, ink);
      Rod(p, ink, at.right, at.right + QPointF(6, -3), ink.metalDark, 1.6);
      break;
    }
    case 9: {  // Self-reliance: a figure in a fine robe stands at ease in a walled garden.
      QPainterPath wall;
      wall.addRect(QRectF(-60, -16, 120, 16));
      Paint(p, wall, Stone(ink), ink, 0.5);
      Ground(p, ink, ink.leaf);
      for (double x : {-30.0, 30.0}) {
        Paint(p, CirclePath({x, -6}, 9), Radial(ink.leaf.lighter(120), ink.leaf.darker(140), {x - 2, -8}, 9), ink, 0.6);
        Paint(p, RosePath({x + 2, -9}, 2.4), ink.body, ink, 0.3);
      }
      Person lady = Someone({0, 0}, ink.metal, Arm::Hip, Arm::Offer, 1);
      lady.mantle = ink.body;
      lady.head = Headwear::Veil;
      lady.height = 44;
      DrawPerson(p, lady, ink);
      break;
    }
    case 10: {  // Legacy: three generations and a dog under the family's arch.
      QPainterPath arch;
      arch.moveTo(-46, 0);
      arch.lineTo(-46, -36);
      arch.quadTo(0, -62, 46, -36);
      arch.lineTo(46, 0);
      Stroke(p, arch, Stone(ink), 5);
      Ground(p, ink, Stone(ink));
      Person elder = Someone({-28, 0}, ink.accent, Arm::Forward, Arm::Down, 1);
      elder.beard = true;
      elder.mantle = ink.body;
      DrawPerson(p, elder, ink);
      DrawPerson(p, Someone({6, 0}, ink.body, Arm::Down, Arm::Down, -1), ink);
      DrawPerson(p, Someone({20, 0}, ink.pale, Arm::Down, Arm::Down, -1), ink);
      Person child = Someone({-8, 0}, ink.leaf, Arm::Offer, Arm::Down, -1);
      child.child = true;
      child.height = 22;
      DrawPerson(p, child, ink);
      DrawBeast(p, Beast::Dog, {34, 0}, 11, -1, ink.pale, ink);
      break;
    }
    default: break;
  }
}

void Swords(QPainter& p, int rank, const Ink& ink) {
  switch (rank) {
    case 2: {  // Stalemate: a blindfolded figure sits by the water, arms crossed over the chest.
      Water(p, ink, QRectF(-60, -12, 120, 12));
      Ground(p, ink, Stone(ink));
      Person sitter = Someone({0, 0}, ink.pale, Arm::Forward, Arm::Forward);
      sitter.pose = Pose::Sit;
      sitter.height = 46;
      Blindfold(p, ink, DrawPerson(p, sitter, ink));
      break;
    }
    case 3: {  // Heartbreak: a heart under a storm cloud and the rain.
      DrawCloud(p, {0, -40}, 60, 12, ink);
      QPainterPath rain;
      for (int k = 0; k < 9; ++k) {
        rain.moveTo(-28 + k * 7, -34);
        rain.lineTo(-31 + k * 7, -8);
      }
      Stroke(p, rain, WithAlpha(ink.water, 200), ink.width * 0.8);
      Ground(p, ink, Stone(ink));
      Paint(p, HeartPath({0, -16}, 12), Shaded(ink.accent.lighter(120), ink.accent.darker(130), QRectF(-12, -28, 24, 24)), ink);
      QPainterPath crack = PolygonPath({{0, -26}, {-3, -20}, {2, -16}, {-2, -10}});
      Stroke(p, crack, ink.line, 1);
      break;
    }
    case 4: {  // Rest: a figure lies on a tomb, hands together in prayer.
      QPainterPath tomb;
      tomb.addRect(QRectF(-36, -14, 72, 14));
      Paint(p, tomb, Vertical(Stone(ink).lighter(110), Stone(ink).darker(130), -14, 0), ink);
      Person sleeper = Someone({0, -20}, Mix(ink.metal, ink.pale, 0.5), Arm::Forward, Arm::Forward);
      sleeper.pose = Pose::Lie;
      sleeper.height = 56;
      DrawPerson(p, sleeper, ink);
      break;
    }
    case 5: {  // A hollow win: one figure stands smug while two walk off with bowed heads.
      Ground(p, ink, ink.ground);
      Person winner = Someone({-20, 0}, ink.body, Arm::Hip, Arm::Cheer, 1);
      DrawPerson(p, winner, ink);
      for (double x : {12.0, 30.0}) {
        Person loser = Someone({x, 0}, ink.accent, Arm::Face, Arm::Down, 1);
        loser.back = true;
        loser.pose = Pose::Walk;
        loser.height = 32;
        DrawPerson(p, loser, ink);
      }
      break;
    }
    case 6: {  // Passage: a ferryman poles a boat with a cloaked passenger across calm water.
      Water(p, ink, QRectF(-60, -8, 120, 20));
      Paint(p, HillsPath({{-60, -8}, {0, -16}, {60, -10}}, -8), Distant(ink), ink, 0.4);
      Person passenger = Someone({-6, -4}, ink.bodyDark, Arm::Hidden, Arm::Hidden);
      passenger.head = Headwear::Hood;
      passenger.pose = Pose::Sit;
      passenger.height = 30;
      DrawPerson(p, passenger, ink);
      Person ferryman = Someone({16, -4}, ink.body, Arm::Forward, Arm::Raised, 1);
      ferryman.height = 36;
      const Reach at = DrawPerson(p, ferryman, ink);
      Rod(p, ink, at.right + QPointF(0, -6), at.right + QPointF(6, 40), Wood(ink), 1.2);
      QPainterPath boat;
      boat.moveTo(-30, -10);
      boat.lineTo(34, -10);
      boat.quadTo(30, 0, 20, 2);
      boat.lineTo(-22, 2);
      boat.quadTo(-30, 0, -30, -10);
      Paint(p, boat, Wood(ink), ink, 0.7);
      break;
    }
    case 7: {  // Stealth: a figure tiptoes away from the camp carrying five swords, two left standing in the ground behind.
      Ground(p, ink, ink.ground);
      for (double x : {26.0, 40.0}) {
        Paint(p, PolygonPath({{x - 8, 0}, {x, -16}, {x + 8, 0}}), Mix(ink.pale, ink.accent, 0.3), ink, 0.6);
      }
      SceneSword(p, ink, {10, -19}, {11, 1}, 1.7);
      SceneSword(p, ink, {17, -18}, {15.5, 1}, 1.7);
      Person thief = Someone({-16, 0}, ink.body, Arm::Forward, Arm::Forward, -1);
      thief.pose = Pose::Walk;
      thief.head = Headwear::Cap;
      const Reach at = DrawPerson(p, thief, ink);
      SwordBundle(p, ink, (at.left + at.right) / 2 + QPointF(-2, -1), 5, 12, 26, 1.7);
      Grip(p, ink, at.left + QPointF(-2, 0), 40);
      Grip(p, ink, at.right + QPointF(-1, 0), 40);
      break;
    }
    case 8: {  // Restriction: a blindfolded, bound figure stands alone on marshy ground.
      Water(p, ink, QRectF(-60, -4, 120, 10));
      Ground(p, ink, ink.ground);
      Person bound = Someone({0, 0}, ink.body, Arm::Hidden, Arm::Hidden);
      const Reach at = DrawPerson(p, bound, ink);
      Blindfold(p, ink, at);
      QPainterPath ropes;
      for (int k = 0; k < 4; ++k) {
        ropes.moveTo(-6, -30 + k * 5);
        ropes.lineTo(6, -28 + k * 5);
      }
      Stroke(p, ropes, ink.metalDark, 1);
      break;
    }
    case 9: {  // Anguish: a figure sits up in bed at night, face in the hands.
      QPainterPath bed;
      bed.addRect(QRectF(-40, -14, 80, 14));
      bed.addRect(QRectF(-44, -30, 6, 30));
      Paint(p, bed, Wood(ink), ink, 0.6);
      QPainterPath quilt;
      quilt.addRect(QRectF(-10, -20, 48, 8));
      Paint(p, quilt, Vertical(ink.accent.lighter(110), ink.accent.darker(130), -20, -12), ink, 0.6);
      Person sleeper = Someone({-20, -12}, ink.pale, Arm::Face, Arm::Face);
      sleeper.pose = Pose::Sit;
      sleeper.height = 40;
      DrawPerson(p, sleeper, ink);
      break;
    }
    case 10: {  // The end of it: a figure lies face down, the dawn breaking low behind.
      QPainterPath dawn;
      dawn.addRect(QRectF(-60, -12, 120, 10));
      Paint(p, dawn, Vertical(QColor(40, 40, 60, 0), ink.glow, -12, -2), ink, 0);
      Ground(p, ink, QColor(50, 46, 52));
      // Lying on the ground band, not sunk through the bottom of the picture.
      Person fallen = Someone({0, -8}, ink.body, Arm::Down, Arm::Down);
      fallen.pose = Pose::Lie;
      fallen.back = true;
      fallen.height = 48;
      DrawPerson(p, fallen, ink);
      break;
    }
    default: break;
  }
}

}  // namespace

void DrawMinorScene(QPainter& p, Suit suit, int rank, const Ink& ink) {
  switch (suit) {
    case Suit::Wands: Wands(p, rank, ink); break;
    case Suit::Cups: Cups(p, rank, ink); break;
    case Suit::Pentacles: Pentacles(p, rank, ink); break;
    case Suit::Swords: Swords(p, rank, ink); break;
  }
}

}  // namespace cardart
