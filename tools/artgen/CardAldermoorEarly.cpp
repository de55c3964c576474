// Aldermoor's own arrangements of the Major Arcana from the Fool to the Wheel of Fortune: the
// same figures and signs as the other deck, seen from elsewhere and placed otherwise, in the
// emblem box (-50, -60) .. (50, 60).

#include <QtMath>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardMajorPieces.h"
#include "CardShapes.h"

namespace cardart {

namespace {

void Fool(QPainter& p, const Ink& ink) {
  // Seen from along the ridge: the traveller comes towards the drop on the left, the valley
  // far below it and the sun high over the far side.
  DrawSun(p, {-26, -48}, 8, ink, 16, false);
  Paint(p, HillsPath({{-90, 14}, {-50, -2}, {-20, 8}, {20, -6}, {60, 6}, {90, -2}}, 100), Distant(ink), ink, 0.6);
  Paint(p, HillsPath({{-90, 58}, {-50, 52}, {-10, 60}}, 120), Mix(Distant(ink), ink.leaf, 0.4), ink, 0.5);
  QPainterPath river;
  river.moveTo(-60, 70);
  river.quadTo(-40, 60, -20, 66);
  Stroke(p, river, ink.water.lighter(130), ink.width * 1.6);

  QPainterPath cliff;
  cliff.moveTo(90, 100);
  cliff.lineTo(90, 10);
  cliff.quadTo(40, 18, -8, 40);
  cliff.lineTo(-16, 42);
  cliff.lineTo(-12, 52);
  cliff.lineTo(-19, 64);
  cliff.lineTo(-11, 80);
  cliff.lineTo(-15, 100);
  cliff.closeSubpath();
  Paint(p, cliff, Vertical(ink.ground.lighter(150), ink.ground.darker(120), 10, 90), ink);
  QPainterPath turf;
  turf.moveTo(90, 10);
  turf.quadTo(40, 18, -8, 40);
  turf.lineTo(-8, 44);
  turf.quadTo(40, 23, 90, 15);
  turf.closeSubpath();
  Paint(p, turf, ink.leaf, ink, 0.5);
  Grass(p, ink, {{30, 25}, {60, 16}});

  // The traveller walks to the left, rose held out ahead, the staff back over the shoulder
  // with the bundle swinging behind; the dog jumps up at the heels.
  Person fool;
  fool.feet = {12, 33};
  fool.height = 56;
  fool.pose = Pose::Walk;
  fool.facing = -1;
  fool.robe = ink.accent;
  fool.mantle = ink.body;
  fool.head = Headwear::Cap;
  fool.left = Arm::Offer;
  fool.right = Arm::Out;
  DrawBeast(p, Beast::Dog, {38, 26}, 13, -1, ink.pale, ink, true);
  const Reach at = DrawPerson(p, fool, ink);
  QPainterPath staff;
  staff.moveTo(at.right + QPointF(-12, 8));
  staff.lineTo(at.right + QPointF(8, -18));
  Limb(p, staff, Wood(ink), ink, 2);
  const QPointF tip = at.right + QPointF(8, -18);
  QPainterPath bundle;
  bundle.moveTo(tip);
  bundle.cubicTo(tip + QPointF(8, 2), tip + QPointF(12, 14), tip + QPointF(5, 15));
  bundle.cubicTo(tip + QPointF(-2, 16), tip + QPointF(-2, 4), tip);
  bundle.closeSubpath();
  Paint(p, bundle, Shaded(ink.bodyLight, ink.bodyDark, bundle.boundingRect()), ink);
  Paint(p, RosePath(at.left + QPointF(-2, -3), 3.8), ink.pale.lighter(130), ink, 0.6);
}

void Magician(QPainter& p, const Ink& ink) {
  // The table stands at a slant across the front; the magician behind it turns to the right,
  // wand held high in one hand, the other pointing down. A climbing rose on a trellis at the back.
  QPainterPath trellis;
  for (double x = -46; x <= -20; x += 8) {
    trellis.moveTo(x, 60);
    trellis.lineTo(x, -40);
  }
  for (double y = -36; y <= 56; y += 10) {
    trellis.moveTo(-48, y);
    trellis.lineTo(-18, y);
  }
  Stroke(p, trellis, Wood(ink), ink.width * 1.1);
  for (QPointF at : {QPointF(-40, -30), QPointF(-28, -14), QPointF(-44, 2), QPointF(-26, 20), QPointF(-38, -46)}) {
    Paint(p, LeafPath(at, 8, 4, 30), ink.leaf, ink, 0.5);
    Paint(p, RosePath(at, 4.2), ink.accent, ink, 0.6);
  }
  Person mage;
  mage.feet = {-2, 40};
  mage.height = 74;
  mage.facing = 1;
  mage.robe = ink.pale;
  mage.mantle = ink.accent;
  mage.head = Headwear::Circlet;
  mage.left = Arm::Raised;
  mage.right = Arm::Offer;
  const Reach at = DrawPerson(p, mage, ink);
  QPainterPath wand;
  wand.moveTo(at.left + QPointF(0, 5));
  wand.lineTo(at.left + QPointF(-2, -14));
  Limb(p, wand, ink.pale, ink, 1.8);
  Halo(p, at.left + QPointF(-2, -14), 7, WithAlpha(ink.glow, 220));
  const QPainterPath infinity = LemniscatePath({at.head.x(), at.headTop - 7}, 9, 4);
  Stroke(p, infinity, ink.line, 3.2);
  Stroke(p, infinity, ink.glow, 1.6);
  // The pointing hand: a finger of light down to the ground.
  QPainterPath point;
  point.moveTo(at.right);
  point.lineTo(at.right + QPointF(6, 10));
  Limb(p, point, ink.skin, ink, 1.4);

  // The table in slanting view: its top, the drape down the front and the four tools.
  const QColor wood = Wood(ink);
  QPainterPath top = PolygonPath({{-34, 14}, {46, 6}, {52, 14}, {-26, 24}});
  Paint(p, top, Vertical(wood.lighter(140), wood, 6, 24), ink);
  QPainterPath cloth;
  cloth.moveTo(-26, 24);
  cloth.lineTo(52, 14);
  cloth.lineTo(52, 40);
  for (int i = 0; i < 6; ++i) {
    const double x = 52 - i * 13;
    const double y = 40 + (i + 1) * 10.0 / 6;
    cloth.quadTo(x - 6.5, y + 6, x - 13, y);
  }
  cloth.lineTo(-26, 24);
  cloth.closeSubpath();
  Paint(p, cloth, Vertical(ink.body, ink.bodyDark, 14, 50), ink);
  QPainterPath side = PolygonPath({{-34, 14}, {-26, 24}, {-26, 50}, {-34, 40}});
  Paint(p, side, ink.bodyDark, ink);
  DrawSuitSymbolAt(p, Suit::Cups, {-12, 12}, 11, Recoloured(ink, ink.accent), ink.width * 0.8);
  DrawSuitSymbolAt(p, Suit::Pentacles, {6, 13}, 9, Recoloured(ink, ink.leaf), ink.width * 0.8);
  Ink sword = Recoloured(ink, ink.pale);
  sword.accent = ink.body;
  p.save();
  p.translate(28, 11);
  p.rotate(80);
  DrawSuitSymbolAt(p, Suit::Swords, {0, 0}, 20, sword, ink.width * 0.8);
  p.restore();
  p.save();
  p.translate(40, 9);
  p.rotate(-70);
  DrawSuitSymbolAt(p, Suit::Wands, {0, 0}, 14, Recoloured(ink, wood.lighter(130)), ink.width * 0.8);
  p.restore();
  // Roses in front, bottom left.
  for (QPointF at : {QPointF(-40, 60), QPointF(-28, 66), QPointF(-14, 62)}) {
    Paint(p, LeafPath(at + QPointF(0, 3), 8, 4, 210), ink.leaf, ink, 0.5);
    Paint(p, RosePath(at, 5.5), ink.accent, ink, 0.7);
    Paint(p, CirclePath(at, 1.4), ink.glow, ink, 0.3);
  }
}

void HighPriestess(QPainter& p, const Ink& ink) {
  // The temple seen at a slant: the dark pillar near on the left, the pale one further off on
  // the right, the veil stretched between them.
  Paint(p, HillsPath({{-90, 50}, {90, 40}}, 100), Vertical(Stone(ink), Stone(ink).darker(160), 40, 70), ink);
  QPainterPath veil = PolygonPath({{-34, -36}, {30, -20}, {30, 34}, {-34, 50}});
  Paint(p, veil, Vertical(ink.body, ink.bodyDark, -36, 50), ink);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double x = -26 + col * 13 + (row % 2) * 6;
      if (x > 26) continue;
      const double lift = (x + 34) / 64 * 14;
      const QPointF at(x, -24 + lift + row * (14 - lift * 0.2));
      Paint(p, LeafPath(at + QPointF(0, -3), 4, 2.6, -120), ink.leaf, ink, 0.4);
      Paint(p, CirclePath(at, 2.8), Radial(ink.bodyLight.lighter(120), ink.accent, at - QPointF(1, 1), 3.5), ink, 0.5);
    }
  }
  p.save();
  p.translate(34, 4);
  p.scale(0.64, 0.64);
  Pillar(p, ink, 0, ink.pale);
  p.restore();
  p.save();
  p.translate(-40, 2);
  p.scale(1.12, 1.12);
  Pillar(p, ink, 0, ink.bodyDark.darker(150));
  p.restore();
  // The moon's three faces above the veil, off to the right.
  Halo(p, {14, -44}, 12, WithAlpha(ink.glow, 200));
  Paint(p, CirclePath({14, -44}, 4), ink.glow, ink);
  Paint(p, CrescentPath({6, -44}, 4, 0.5, 0), ink.glow, ink, 0.8);
  Paint(p, CrescentPath({22, -44}, 4, 0.5, 180), ink.glow, ink, 0.8);
  // She sits turned a little to the right, scroll in her lap, the great crescent at her feet.
  Person priestess;
  priestess.feet = {-2, 58};
  priestess.height = 80;
  priestess.pose = Pose::Sit;
  priestess.facing = 1;
  priestess.robe = Mix(ink.water, ink.pale, 0.45);
  priestess.mantle = ink.water.darker(110);
  priestess.head = Headwear::Veil;
  priestess.left = Arm::Forward;
  priestess.right = Arm::Forward;
  const Reach at = DrawPerson(p, priestess, ink);
  QPainterPath scroll;
  scroll.addRoundedRect(QRectF(at.right.x() - 3, at.right.y() - 3, 13, 6), 2, 2);
  Paint(p, scroll, Vertical(ink.pale.lighter(130), ink.pale, at.right.y() - 3, at.right.y() + 3), ink, 0.6);
  Paint(p, CrescentPath({at.head.x(), at.headTop + 1}, 4, 0.5, -90), ink.glow, ink, 0.5);
  Halo(p, {-2, 60}, 20, WithAlpha(ink.glow, 170));
  Paint(p, CrescentPath({-2, 60}, 10, 0.55, -90), Radial(ink.glow.lighter(110), ink.metal, {-2, 64}, 14), ink);
}

void Empress(QPainter& p, const Ink& ink) {
  // Rolling hills with a stream far off; the empress sits in profile on the left of her throne,
  // wheat standing tall in the near corner.
  Paint(p, HillsPath({{-90, 10}, {-40, 2}, {10, 12}, {50, 0}, {90, 8}}, 100), Mix(ink.leaf, Distant(ink), 0.5), ink,
        0.5);
  QPainterPath stream;
  stream.moveTo(-10, 12);
  stream.quadTo(10, 20, -4, 28);
  stream.quadTo(-20, 36, 6, 44);
  Stroke(p, stream, ink.water.lighter(140), ink.width * 2.2);
  Paint(p, HillsPath({{-90, 40}, {-30, 32}, {30, 42}, {90, 34}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), 32, 70),
        ink);
  // The throne seen from the side: high back on the right, a deep cushion.
  QPainterPath back;
  back.addRoundedRect(QRectF(12, -30, 16, 82), 7, 7);
  Paint(p, back, Vertical(ink.bodyLight, ink.bodyDark, -30, 52), ink);
  QPainterPath cushion;
  cushion.addRoundedRect(QRectF(-18, 28, 40, 10), 5, 5);
  Paint(p, cushion, Vertical(ink.accent.lighter(120), ink.accent.darker(130), 28, 38), ink);
  Person empress;
  empress.feet = {2, 58};
  empress.height = 84;
  empress.pose = Pose::Sit;
  empress.facing = -1;
  empress.robe = ink.pale;
  empress.mantle = ink.accent;
  empress.left = Arm::Raised;
  empress.right = Arm::Forward;
  const Reach at = DrawPerson(p, empress, ink);
  for (int i = 0; i < 12; ++i) {
    const double a = qDegreesToRadians(180.0 + 180.0 * (i + 0.5) / 12);
    const QPointF star = at.head + QPointF(11 * std::cos(a), 11 * std::sin(a) - 1);
    Paint(p, StarPath(star, 5, 2.4, 1.0), ink.glow, ink, 0.4);
  }
  QPainterPath sceptre;
  sceptre.moveTo(at.left + QPointF(0, 8));
  sceptre.lineTo(at.left + QPointF(-1, -12));
  Limb(p, sceptre, ink.metal, ink, 1.6);
  Paint(p, CirclePath(at.left + QPointF(-1, -14), 2.6), ink.glow, ink, 0.6);
  // The shield leans against the throne at her side.
  const QPainterPath heart = HeartPath({30, 44}, 13);
  Paint(p, heart, Shaded(ink.bodyLight, ink.bodyDark, heart.boundingRect()), ink);
  QPainterPath venus;
  const QPointF v(30, 40);
  venus.addEllipse(v, 3, 3);
  venus.moveTo(v + QPointF(0, 3));
  venus.lineTo(v + QPointF(0, 9));
  venus.moveTo(v + QPointF(-2.6, 6));
  venus.lineTo(v + QPointF(2.6, 6));
  Stroke(p, venus, ink.metal, 1.2);
  // Ripe wheat in the near left corner.
  for (int k = 0; k < 5; ++k) {
    const QPointF foot(-46 + k * 5, 80);
    const QPointF head(-48 + k * 7, 40 + (k % 2) * 6);
    QPainterPath stalk;
    stalk.moveTo(foot);
    stalk.quadTo(foot + QPointF(0, -16), head);
    Stroke(p, stalk, ink.metalDark, ink.width * 1.2);
    const QPointF tip = head + QPointF(2, -14);
    for (int g = 0; g < 5; ++g) {
      const QPointF at = head + (tip - head) * (g / 5.0);
      Paint(p, LeafPath(at, 5, 2.8, -120), ink.metal, ink, 0.4);
      Paint(p, LeafPath(at, 5, 2.8, -70), ink.metal.lighter(110), ink, 0.4);
    }
  }
}

void Emperor(QPainter& p, const Ink& ink) {
  // The jagged range rises on the right; the throne block stands square on the left, seen from
  // its corner, and the emperor sits before it turned to the right.
  Paint(p,
        PolygonPath({{-10, 40}, {8, 0}, {18, 10}, {32, -26}, {46, -4}, {60, -18}, {90, 20}, {90, 100}, {-10, 100}}),
        Vertical(Mix(ink.bodyDark, ink.ground, 0.5).lighter(150), Mix(ink.bodyDark, ink.ground, 0.5), -26, 40), ink);
  Paint(p, PolygonPath({{26, -14}, {32, -26}, {38, -15}, {34, -17}, {31, -13}}), ink.pale, ink, 0.5);
  Paint(p, HillsPath({{-90, 52}, {90, 46}}, 100), Vertical(ink.ground.lighter(120), ink.ground.darker(130), 46, 80), ink);
  const QColor stone = Stone(ink);
  Paint(p, PolygonPath({{-38, -32}, {-6, -32}, {4, -26}, {4, 52}, {-6, 58}, {-38, 58}}),
        Vertical(stone.lighter(115), stone.darker(130), -32, 58), ink);
  Paint(p, PolygonPath({{-6, -32}, {4, -26}, {4, 52}, {-6, 58}}), Vertical(stone.darker(115), stone.darker(150), -32, 58),
        ink);
  QPainterPath carving;
  carving.addRoundedRect(QRectF(-32, -20, 20, 60), 3, 3);
  Paint(p, carving, Vertical(ink.body, ink.bodyDark, -20, 40), ink, 0.6);
  RamHead(p, ink, {-34, -32}, -1);
  RamHead(p, ink, {-8, -34}, 1);
  RamHead(p, ink, {-30, 14}, -1);
  Person emperor;
  emperor.feet = {4, 60};
  emperor.height = 86;
  emperor.pose = Pose::Sit;
  emperor.facing = 1;
  emperor.robe = Mix(ink.metal, ink.pale, 0.3);
  emperor.mantle = ink.body;
  emperor.head = Headwear::Crown;
  emperor.beard = true;
  emperor.left = Arm::Raised;
  emperor.right = Arm::Offer;
  const Reach at = DrawPerson(p, emperor, ink);
  QPainterPath ankh;
  const QPointF top = at.left + QPointF(0, -12);
  ankh.addEllipse(top, 2.6, 3.4);
  ankh.moveTo(top + QPointF(0, 3.4));
  ankh.lineTo(top + QPointF(0, 22));
  ankh.moveTo(top + QPointF(-3.6, 5.6));
  ankh.lineTo(top + QPointF(3.6, 5.6));
  Stroke(p, ankh, ink.line, 3.2);
  Stroke(p, ankh, ink.metal, 1.8);
  const QPointF orb = at.right + QPointF(0, -4);
  Paint(p, CirclePath(orb, 4.4), Radial(ink.glow, ink.metal, orb - QPointF(1, 1), 5), ink);
  QPainterPath cross;
  cross.moveTo(orb + QPointF(0, -4.4));
  cross.lineTo(orb + QPointF(0, -8.4));
  cross.moveTo(orb + QPointF(-2, -6.6));
  cross.lineTo(orb + QPointF(2, -6.6));
  Stroke(p, cross, ink.metal, 1.2);
}

void Hierophant(QPainter& p, const Ink& ink) {
  // Seen from behind the two kneeling followers: they fill the front, and the high priest sits
  // raised on steps under the archway beyond them.
  const QColor stone = Stone(ink);
  QPainterPath wall;
  wall.addRect(QRectF(-90, -90, 180, 130));
  QPainterPath opening;
  opening.moveTo(-24, 40);
  opening.lineTo(-24, -18);
  opening.cubicTo(-24, -34, -10, -44, 0, -52);
  opening.cubicTo(10, -44, 24, -34, 24, -18);
  opening.lineTo(24, 40);
  opening.closeSubpath();
  Paint(p, opening, Vertical(ink.bodyDark, ink.body, -52, 40), ink, 0.5);
  Paint(p, wall.subtracted(opening), Vertical(stone.lighter(110), stone.darker(140), -60, 40), ink);
  QPainterPath joints;
  for (double y = -50; y < 40; y += 12) {
    joints.moveTo(-90, y);
    joints.lineTo(-24, y);
    joints.moveTo(24, y);
    joints.lineTo(90, y);
  }
  Stroke(p, joints, WithAlpha(ink.line, 70), ink.width * 0.6);
  for (int k = 0; k < 3; ++k) {
    QPainterPath step;
    step.addRect(QRectF(-30 - k * 8, 20 + k * 7, 60 + k * 16, 7));
    Paint(p, step, Vertical(stone.lighter(120), stone.darker(120), 20 + k * 7, 27 + k * 7), ink, 0.7);
  }
  Paint(p, HillsPath({{-90, 41}, {90, 41}}, 100), Vertical(stone.darker(120), stone.darker(170), 41, 80), ink);
  Halo(p, {0, -14}, 22, WithAlpha(ink.glow, 150));
  Person priest;
  priest.feet = {0, 20};
  priest.height = 54;
  priest.pose = Pose::Sit;
  priest.robe = ink.pale;
  priest.mantle = ink.accent;
  priest.head = Headwear::TripleCrown;
  priest.left = Arm::Raised;
  priest.right = Arm::Offer;
  const Reach at = DrawPerson(p, priest, ink);
  QPainterPath cross;
  cross.moveTo(at.right + QPointF(0, 8));
  cross.lineTo(at.right + QPointF(0, -18));
  for (int k = 0; k < 3; ++k) {
    const double half = 2 + k;
    cross.moveTo(at.right + QPointF(-half, -16 + k * 3));
    cross.lineTo(at.right + QPointF(half, -16 + k * 3));
  }
  Stroke(p, cross, ink.line, 2.4);
  Stroke(p, cross, ink.metal, 1.1);
  // The crossed keys on the top step.
  for (int side : {-1, 1}) {
    p.save();
    p.translate(0, 24);
    p.scale(0.3, 0.3);
    p.rotate(side * 25 + 180 * (side < 0));
    p.translate(-21, 0);
    if (side < 0) p.scale(1, -1);
    Paint(p, KeyPath(), side < 0 ? ink.metal : ink.pale, ink);
    p.restore();
  }
  for (int side : {-1, 1}) {
    Person follower;
    follower.feet = {side * 26.0, 78};
    follower.height = 76;
    follower.pose = Pose::Kneel;
    follower.back = true;
    follower.head = Headwear::Hood;
    follower.robe = side < 0 ? ink.body : Mix(ink.pale, ink.body, 0.3);
    follower.left = Arm::Hidden;
    follower.right = Arm::Hidden;
    DrawPerson(p, follower, ink);
  }
}

void Lovers(QPainter& p, const Ink& ink) {
  // The pair stand close and large in front; the angel rises off to the left and the sun burns
  // to the right, with the lone peak between the two trees.
  DrawSun(p, {26, -46}, 10, ink, 12, true);
  Paint(p, PolygonPath({{-20, 30}, {6, -14}, {32, 30}}), Distant(ink), ink, 0.6);
  Paint(p, PolygonPath({{0, -4}, {6, -14}, {12, -4}, {8, -5}, {6, -2}, {3, -5}}), ink.pale, ink, 0.5);
  Paint(p, HillsPath({{-90, 28}, {-30, 22}, {20, 30}, {90, 22}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), 22, 80),
        ink);
  for (int side : {-1, 1}) {
    const double x = side * 40;
    QPainterPath trunk;
    trunk.moveTo(x, 30);
    trunk.lineTo(x, 0);
    Limb(p, trunk, Wood(ink), ink, 2.4);
    const QPointF crown(x, -10);
    if (side < 0) {
      QPainterPath flames;
      for (int k = 0; k < 4; ++k) flames.addPath(FlamePath(crown + QPointF(-6 + k * 4, 8 - (k % 2) * 3), 13, 5));
      flames.setFillRule(Qt::WindingFill);
      Paint(p, flames.simplified(), Vertical(kFireInner, kFireOuter, -14, 8), ink, 0.7);
    } else {
      QPainterPath leaves;
      for (QPointF d : {QPointF(-5, 2), QPointF(5, 2), QPointF(0, -5)}) leaves.addEllipse(crown + d, 7, 6);
      leaves.setFillRule(Qt::WindingFill);
      Paint(p, leaves.simplified(), Radial(ink.leaf.lighter(125), ink.leaf.darker(130), crown, 11), ink, 0.8);
      for (QPointF d : {QPointF(-4, 2), QPointF(4, -2), QPointF(5, 5)}) Paint(p, CirclePath(crown + d, 1.8), ink.accent, ink, 0.4);
    }
  }
  DrawCloud(p, {-16, -22}, 34, 9, ink);
  Person angel;
  angel.feet = {-16, -24};
  angel.height = 32;
  angel.robe = ink.accent;
  angel.wings = ink.pale;
  angel.left = Arm::Cheer;
  angel.right = Arm::Out;
  DrawPerson(p, angel, ink);
  for (int side : {-1, 1}) {
    Person lover;
    lover.feet = {side * 19.0, 76};
    lover.height = 64;
    lover.facing = -side;
    lover.robe = side < 0 ? ink.pale : ink.bodyLight;
    lover.mantle = side < 0 ? QColor() : ink.body;
    lover.left = side < 0 ? Arm::Out : Arm::Offer;
    lover.right = side < 0 ? Arm::Offer : Arm::Out;
    DrawPerson(p, lover, ink);
  }
}

void Chariot(QPainter& p, const Ink& ink) {
  // The chariot seen from the side, moving off to the left; the sphinxes lie ahead of it, one
  // behind the other, looking opposite ways.
  QPainterPath wall;
  wall.moveTo(-10, 14);
  wall.lineTo(-10, 4);
  for (double x = -10; x < 90; x += 6) {
    const bool tower = static_cast<int>(x + 10) % 30 == 0;
    const double top = tower ? -8 : 2;
    wall.lineTo(x, top);
    wall.lineTo(x + 3, top);
    wall.lineTo(x + 3, top + 2);
    wall.lineTo(x + 6, top + 2);
  }
  wall.lineTo(90, 14);
  wall.closeSubpath();
  Paint(p, wall, Distant(ink), ink, 0.5);
  Paint(p, HillsPath({{-90, 14}, {90, 12}}, 100), Vertical(ink.leaf, ink.ground.darker(130), 12, 80), ink);

  p.save();
  p.translate(8, -4);
  for (double x : {-14.0, 30.0}) {
    QPainterPath post;
    post.moveTo(x, 10);
    post.lineTo(x, -46);
    Limb(p, post, ink.metal, ink, 2);
  }
  Person driver;
  driver.feet = {8, 16};
  driver.height = 48;
  driver.facing = -1;
  driver.robe = Mix(ink.metal, ink.pale, 0.4);
  driver.mantle = ink.body;
  driver.head = Headwear::Crown;
  driver.left = Arm::Raised;
  driver.right = Arm::Hip;
  const Reach at = DrawPerson(p, driver, ink);
  QPainterPath wand;
  wand.moveTo(at.left + QPointF(0, 6));
  wand.lineTo(at.left + QPointF(0, -9));
  Limb(p, wand, ink.metal, ink, 1.6);
  QPainterPath canopy;
  canopy.moveTo(-20, -54);
  canopy.quadTo(8, -62, 36, -54);
  canopy.lineTo(36, -46);
  for (int k = 0; k < 5; ++k) {
    const double x = 36 - k * 11.2;
    canopy.quadTo(x - 5.6, -41, x - 11.2, -46);
  }
  canopy.closeSubpath();
  Paint(p, canopy, Vertical(ink.accent.lighter(115), ink.accent.darker(140), -60, -42), ink);
  for (int k = 0; k < 5; ++k) Paint(p, StarPath({-12 + k * 11.0, -51 + (k % 2) * 2.0}, 5, 2.2, 0.9), ink.glow, ink, 0.3);
  // The stone car in profile, its great wheel, the winged disc on its side.
  QPainterPath car = PolygonPath({{-22, 6}, {38, 6}, {34, 36}, {-16, 36}});
  Paint(p, car, Vertical(Stone(ink).lighter(115), Stone(ink).darker(130), 6, 36), ink);
  Paint(p, PolygonPath({{-24, 2}, {40, 2}, {40, 7}, {-24, 7}}), ink.metal, ink);
  const QPointF hub(10, 36);
  Stroke(p, CirclePath(hub, 17), ink.line, 4.6);
  Stroke(p, CirclePath(hub, 17), ink.metal, 2.8);
  QPainterPath spokes;
  for (int k = 0; k < 8; ++k) {
    const double a = qDegreesToRadians(k * 45.0 + 10);
    spokes.moveTo(hub);
    spokes.lineTo(hub + QPointF(16 * std::cos(a), 16 * std::sin(a)));
  }
  Limb(p, spokes, ink.metal, ink, 1.2);
  Paint(p, CirclePath(hub, 3.4), ink.metal, ink);
  QPainterPath wings;
  for (int side : {-1, 1}) {
    for (int k = 0; k < 2; ++k) {
      wings.addPath(LeafPath({22 + side * 3.0, 14.0 + k * 2}, 10 - k * 3, 3.6, side > 0 ? -10 + k * 14 : 190 - k * 14));
    }
  }
  Paint(p, wings, ink.metal, ink, 0.6);
  Paint(p, CirclePath({22, 15}, 3), Radial(ink.glow, kFireOuter, {21, 14}, 4), ink);
  p.restore();
  p.save();
  p.translate(-30, 44);
  p.scale(1.1, 1.1);
  Sphinx(p, ink, {0, 0}, -1, ink.pale);
  p.restore();
  p.save();
  p.translate(-19, 66);  // the tail stays inside the frame
  p.scale(1.25, 1.25);
  Sphinx(p, ink, {0, 0}, 1, ink.bodyDark.darker(150));
  p.restore();
}

void Strength(QPainter& p, const Ink& ink) {
  // The lion lies along the front; the woman kneels behind it and bends to close its jaws.
  Paint(p, HillsPath({{-90, 30}, {-30, 24}, {30, 32}, {90, 24}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), 24, 80), ink);
  Person woman;
  woman.feet = {6, 54};
  woman.height = 82;
  woman.pose = Pose::Kneel;
  woman.facing = -1;
  woman.robe = ink.pale;
  woman.mantle = ink.leaf;
  woman.head = Headwear::Wreath;
  woman.left = Arm::Offer;
  woman.right = Arm::Forward;
  const Reach at = DrawPerson(p, woman, ink);
  Halo(p, {at.head.x(), at.headTop - 8}, 11, WithAlpha(ink.glow, 200));
  const QPainterPath infinity = LemniscatePath({at.head.x(), at.headTop - 7}, 8.5, 3.8);
  Stroke(p, infinity, ink.line, 3.2);
  Stroke(p, infinity, ink.glow, 1.6);
  const QColor coat = ink.metal;
  QPainterPath tail;
  tail.moveTo(42, 56);
  tail.cubicTo(50, 50, 48, 38, 40, 36);
  Limb(p, tail, coat, ink, 2.2);
  Paint(p, EllipsePath({39, 35.5}, 3, 2.4), ink.metalDark, ink, 0.6);
  const QPainterPath body = EllipsePath({12, 58}, 30, 11);
  Paint(p, body, Shaded(coat.lighter(120), coat.darker(125), body.boundingRect()), ink);
  Paint(p, EllipsePath({34, 56}, 10, 10), Shaded(coat.lighter(115), coat.darker(130), QRectF(24, 46, 20, 20)), ink, 0.8);
  for (double x : {-30.0, -16.0}) {
    QPainterPath paw;
    paw.addRoundedRect(QRectF(x - 6, 64, 12, 6), 3, 3);
    Paint(p, paw, coat.lighter(110), ink, 0.8);
  }
  LionHead(p, ink, {-24, 44}, 0.52);
  // Her hands rest on the mane and the muzzle.
  Paint(p, CirclePath(at.left, 2.4), ink.skin, ink, 0.4);
}

void Hermit(QPainter& p, const Ink& ink) {
  // The hermit stands on the summit itself, lantern held out over the drop on the left.
  Paint(p, HillsPath({{-90, 30}, {-50, 18}, {-10, 40}, {40, 20}, {90, 32}}, 100), Mix(Distant(ink), ink.ground, 0.4), ink,
        0.5);
  QPainterPath peak = PolygonPath({{-90, 100}, {-90, 74}, {-40, 52}, {-8, 26}, {4, 18}, {22, 20}, {44, 36}, {90, 48},
                                   {90, 100}});
  Paint(p, peak, Vertical(Stone(ink).lighter(115), Stone(ink).darker(170), 18, 90), ink);
  Paint(p, PolygonPath({{-8, 26}, {4, 18}, {22, 20}, {32, 27}, {18, 25}, {10, 29}, {2, 25}}), ink.pale, ink, 0.5);
  Person hermit;
  hermit.feet = {14, 21};
  hermit.height = 70;
  hermit.facing = -1;
  hermit.robe = Stone(ink).lighter(110);
  hermit.mantle = Mix(Stone(ink), ink.ground, 0.4);
  hermit.head = Headwear::Hood;
  hermit.beard = true;
  hermit.left = Arm::Out;
  hermit.right = Arm::Forward;
  const Reach at = DrawPerson(p, hermit, ink);
  QPainterPath staff;
  staff.moveTo(at.right.x() + 2, 23);
  staff.lineTo(at.right.x() - 1, at.headTop - 6);
  Limb(p, staff, Wood(ink), ink, 2);
  Lantern(p, ink, at.left, 0.7);
}

void Wheel(QPainter& p, const Ink& ink) {
  // The wheel seen lower and turned by half a spoke, over a bank of cloud; the serpent winds
  // down its right side.
  for (QPointF at : {QPointF(-36, -50), QPointF(36, -50), QPointF(-38, 62), QPointF(38, 62)}) DrawCloud(p, at, 24, 9, ink);
  DrawCloud(p, {0, 50}, 70, 14, ink);
  Halo(p, {0, 12}, 56, WithAlpha(ink.glow, 200));
  p.save();
  p.translate(0, 12);
  p.rotate(22.5);
  p.scale(1.08, 1.08);
  WheelDisc(p, ink, {0, 0});
  p.restore();
  p.save();
  p.translate(0, -29);
  Sphinx(p, ink, {0, 0}, -1, ink.metal);
  p.restore();
  QPainterPath snake;
  snake.moveTo(38, -16);
  snake.cubicTo(48, -4, 34, 6, 44, 18);
  snake.cubicTo(50, 28, 38, 34, 42, 44);
  Limb(p, snake, ink.leaf, ink, 3);
  Paint(p, EllipsePath({37, -17}, 3, 2), ink.leaf, ink, 0.6);
}

}  // namespace

bool DrawAldermoorFoolToWheel(QPainter& p, Major major, const Ink& ink) {
  switch (major) {
    case Major::Fool: Fool(p, ink); return true;
    case Major::Magician: Magician(p, ink); return true;
    case Major::HighPriestess: HighPriestess(p, ink); return true;
    case Major::Empress: Empress(p, ink); return true;
    case Major::Emperor: Emperor(p, ink); return true;
    case Major::Hierophant: Hierophant(p, ink); return true;
    case Major::Lovers: Lovers(p, ink); return true;
    case Major::Chariot: Chariot(p, ink); return true;
    case Major::Strength: Strength(p, ink); return true;
    case Major::Hermit: Hermit(p, ink); return true;
    case Major::Wheel: Wheel(p, ink); return true;
    default: return false;
  }
}

}  // namespace cardart
