// Emblems of the Major Arcana from the Fool to the Wheel of Fortune, drawn in the emblem box
// (-50, -60) .. (50, 60); grounds reach past it so that taller panels stay filled.

#include <QtMath>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardMajorPieces.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// Paints back to front, so each later call covers the earlier ones: sun and far hills, the valley,
// the cliff with its strata and grass, then the dog, the figure, and last the props placed from
// the figure.
void Fool(QPainter& p, const Ink& ink) {
  DrawSun(p, {30, -40}, 9, ink, 16, false);
  Paint(p, HillsPath({{-70, 22}, {-44, -4}, {-24, 10}, {0, -14}, {28, 8}, {52, -2}, {80, 22}}, 60), Distant(ink), ink,
        0.6);
  // The valley far below the cliff.
  Paint(p, HillsPath({{10, 40}, {40, 34}, {80, 38}}, 100), Mix(Distant(ink), ink.leaf, 0.35), ink, 0.5);

  // The outline climbs the left edge to y 18 and follows the top curve to the brink near x 8. It
  // then zigzags down the face between x 14 and 21 and reaches y 100, far below the box, before
  // closing along the bottom.
  QPainterPath cliff;
  cliff.moveTo(-90, 100);
  cliff.lineTo(-90, 18);
  cliff.quadTo(-40, 9, 8, 13);
  cliff.lineTo(17, 15);
  cliff.lineTo(14, 25);
  cliff.lineTo(20, 33);
  cliff.lineTo(15, 45);
  cliff.lineTo(21, 58);
  cliff.lineTo(17, 100);
  cliff.closeSubpath();
  Paint(p, cliff, Vertical(ink.ground.lighter(112), ink.ground.darker(135), 10, 80), ink);
  // Two subpaths, each begun with moveTo, so one Stroke call draws both rock layers; they stop at
  // x 12 and 13, just short of the cliff face.
  QPainterPath strata;
  strata.moveTo(-60, 30);
  strata.quadTo(-20, 26, 12, 29);
  strata.moveTo(-70, 48);
  strata.quadTo(-20, 44, 13, 47);
  Stroke(p, strata, WithAlpha(ink.line, 90), ink.width * 0.6);
  // The upper edge repeats the cliff's top curve exactly, from (-90, 18) through control (-40, 9)
  // to (8, 13), and the lower edge comes back 4 units below it, so the grass lies on the rock; a
  // change to the cliff's curve must be made here too.
  QPainterPath grassTop;
  grassTop.moveTo(-90, 18);
  grassTop.quadTo(-40, 9, 8, 13);
  grassTop.lineTo(8, 17);
  grassTop.quadTo(-40, 13, -90, 22);
  grassTop.closeSubpath();
  Paint(p, grassTop, ink.leaf, ink, 0.5);
  Grass(p, ink, {{-40, 12}, {-6, 13}});

  // The young traveller steps towards the edge, bundle on a staff over the shoulder, a white
  // rose in the other hand and a small dog at the heels.
  DrawBeast(p, Beast::Dog, {-34, 15}, 11, 1, ink.pale, ink);
  // Near x -8 the cliff's top curve passes about y 12 (around t 0.8 of the quad), so feet at y
  // 13.5 land inside the grass band and the figure stands on the brink rather than above it.
  Person fool;
  fool.feet = {-8, 13.5};
  fool.height = 50;
  fool.pose = Pose::Walk;
  fool.facing = 1;
  fool.robe = ink.body;
  fool.head = Headwear::Cap;
  fool.mantle = ink.leaf;
  fool.left = Arm::Offer;
  fool.right = Arm::Out;
  // Everything after this is placed by offsets from the Reach that DrawPerson returns, so the
  // props follow the figure when its feet, height or arms change, and being painted later they lie
  // over it.
  const Reach at = DrawPerson(p, fool, ink);
  // The staff rests on the shoulder away from the face, the bundle hanging behind.
  QPainterPath staff;
  // The staff runs from (-6, 10) to (8, -16) relative to at.right; tip below repeats that upper
  // end, and the two must stay equal for the bundle to hang from the staff.
  staff.moveTo(at.right + QPointF(-6, 10));
  staff.lineTo(at.right + QPointF(8, -16));
  Limb(p, staff, Wood(ink), ink, 2.2);
  const QPointF tip = at.right + QPointF(8, -16);
  QPainterPath bundle;
  bundle.moveTo(tip);
  // Two cubics leave the tip and return to it, swinging about 16 below, so the closed shape hangs
  // from the staff end; Shaded is then given the shape's own bounding rectangle.
  bundle.cubicTo(tip + QPointF(-6, 4), tip + QPointF(-2, 16), tip + QPointF(5, 15));
  bundle.cubicTo(tip + QPointF(12, 14), tip + QPointF(10, 2), tip);
  bundle.closeSubpath();
  Paint(p, bundle, Shaded(ink.bodyLight, ink.bodyDark, bundle.boundingRect()), ink);
  // The rose and its 1-unit centre dot share one point, 2 left of and 3 above at.left.
  Paint(p, RosePath(at.left + QPointF(-2, -3), 3.6), ink.pale, ink, 0.6);
  Paint(p, CirclePath(at.left + QPointF(-2, -3), 1), ink.metal, ink, 0.3);
}

// The figure is painted before the table: its feet at y 6 are behind the tabletop (y -4..4) and
// the cloth below it, so only the torso and arms show above the table.
void Magician(QPainter& p, const Ink& ink) {
  // The magician behind the table, wand raised to the sky, the other hand pointing to the earth.
  Person mage;
  mage.feet = {0, 6};
  mage.height = 54;
  mage.robe = ink.pale;
  mage.mantle = ink.body;
  mage.right = Arm::Raised;
  mage.left = Arm::Down;
  mage.head = Headwear::Circlet;
  const Reach at = DrawPerson(p, mage, ink);
  QPainterPath wand;
  // The wand runs from 4 below to 12 above at.right, and the halo is centred on that upper end so
  // the glow sits on its tip.
  wand.moveTo(at.right + QPointF(0, 4));
  wand.lineTo(at.right + QPointF(1, -12));
  Limb(p, wand, ink.pale, ink, 1.8);
  Halo(p, at.right + QPointF(1, -12), 6, WithAlpha(ink.glow, 220));
  // Placed 6 above headTop, so the figure of eight follows the head when the figure's height
  // changes.
  const QPainterPath infinity = LemniscatePath({0, at.headTop - 6}, 9, 4);
  // The same path is stroked twice, 3.4 wide in ink.line and then 1.8 wide in metal, so the
  // narrower pass sits inside the wider one and the metal line gets a dark edge.
  Stroke(p, infinity, ink.line, 3.4);
  Stroke(p, infinity, ink.metal, 1.8);

  const QColor wood = Wood(ink);
  // Each leg is 5 wide from its x, so -36 gives -36..-31 and 31 gives 31..36: the pair is
  // symmetric about x 0 and stands 6 in from the tabletop's ends at ±42.
  for (double x : {-36.0, 31.0}) {
    QPainterPath leg;
    leg.addRect(QRectF(x, 20, 5, 32));
    Paint(p, leg, Vertical(wood.lighter(120), wood.darker(130), 20, 52), ink);
  }
  // The front edge at y 4 is 84 wide and the back edge at y -4 only 72, so the top reads as seen
  // from slightly above.
  Paint(p, PolygonPath({{-42, 4}, {42, 4}, {36, -4}, {-36, -4}}), Vertical(wood.lighter(130), wood, -4, 4), ink);
  QPainterPath cloth;
  cloth.moveTo(-42, 4);
  cloth.lineTo(42, 4);
  cloth.lineTo(42, 24);
  // Seven scallops of 12 cover the 84-unit front edge exactly: i 0 runs from x 42 to 30 and i 6
  // from -30 to -42, each control point at y 30 pulling the hem 6 below the straight line at 24.
  // Count times width must stay 84.
  for (int i = 0; i < 7; ++i) {
    const double x = 42 - i * 12;
    cloth.quadTo(x - 6, 30, x - 12, 24);
  }
  cloth.closeSubpath();
  Paint(p, cloth, Vertical(ink.body, ink.bodyDark, 4, 28), ink);
  QPainterPath hem;
  hem.moveTo(-42, 8);
  hem.lineTo(42, 8);
  Stroke(p, hem, ink.metal, 1.4);

  // The four tools of the suits.
  Ink tools = ink;
  // Each suit symbol gets its own copy through Recoloured, so the changes made for one do not
  // carry over to the next or back into ink. The outer pair sits at x ±30, y -10, size 14, the
  // inner pair at ±12, y -8, size 12, all above the tabletop's back edge at -4.
  DrawSuitSymbolAt(p, Suit::Wands, {-30, -10}, 14, Recoloured(tools, Wood(ink).lighter(130)), ink.width * 0.8);
  Ink cup = Recoloured(tools, ink.accent);
  DrawSuitSymbolAt(p, Suit::Cups, {-12, -8}, 12, cup, ink.width * 0.8);
  Ink coin = Recoloured(tools, ink.leaf);
  DrawSuitSymbolAt(p, Suit::Pentacles, {12, -8}, 12, coin, ink.width * 0.8);
  Ink sword = Recoloured(tools, Mix(ink.pale, ink.water, 0.25));
  // Set after Recoloured, so this accent wins over whatever Recoloured put there.
  sword.accent = ink.body;
  DrawSuitSymbolAt(p, Suit::Swords, {30, -10}, 14, sword, ink.width * 0.8);

  // Roses and lilies in front.
  for (int i = 0; i < 5; ++i) {
    // Five blooms 18 apart from x -36 to 36; odd i are lifted 4 (y 52 instead of 56) and take pale
    // instead of body, so height and colour alternate.
    const QPointF at(-36 + i * 18, 56 - (i % 2) * 4);
    // Both leaves start 4 below the bloom, at angles 200 and -20, and are painted before the rose
    // so the bloom covers their bases.
    Paint(p, LeafPath(at + QPointF(0, 4), 9, 4, 200), ink.leaf, ink, 0.6);
    Paint(p, LeafPath(at + QPointF(0, 4), 9, 4, -20), ink.leaf, ink, 0.6);
    Paint(p, RosePath(at, 6), i % 2 == 0 ? ink.body : ink.pale, ink, 0.8);
    Paint(p, CirclePath(at, 1.6), ink.metal, ink, 0.4);
  }
}

// Ground first, then the veil and its pattern, the rod, both pillars and the moon crown; the
// seated figure is painted over all of these, and the scroll and crescents last.
void HighPriestess(QPainter& p, const Ink& ink) {
  Paint(p, HillsPath({{-90, 46}, {90, 46}}, 100), Vertical(ink.ground, ink.ground.darker(160), 46, 70), ink);
  // The veil between the pillars, sewn with pomegranates.
  const QRectF veil(-27, -32, 54, 78);
  QPainterPath cloth;
  cloth.addRect(veil);
  Paint(p, cloth, Vertical(ink.body, ink.bodyDark, veil.top(), veil.bottom()), ink);
  // Odd rows shift 6.6 right, which pushes their fourth fruit to about x 26.5; the x > 22 test
  // drops it so nothing spills past the veil's right edge at 27. Even rows keep four, odd rows
  // three: 18 fruits in rows from y -24 to 32.
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 4; ++col) {
      const double x = -20 + col * 13.3 + (row % 2) * 6.6;
      if (x > 22) continue;
      const QPointF at(x, -24 + row * 14);
      Paint(p, LeafPath(at + QPointF(0, -3), 4.5, 3, -120), ink.leaf, ink, 0.4);
      Paint(p, LeafPath(at + QPointF(0, -3), 4.5, 3, -60), ink.leaf, ink, 0.4);
      // The gradient's centre is moved 1 up and 1 left of the fruit's centre, giving each fruit a
      // highlight on that side.
      Paint(p, CirclePath(at, 3.2), Radial(ink.bodyLight.lighter(120), ink.accent, at - QPointF(1, 1), 4), ink, 0.5);
    }
  }
  // At y -33 the rod lies just above the veil's top at -32, and at 60 wide it overhangs the
  // 54-wide veil by 3 at each end.
  QPainterPath rod;
  rod.moveTo(-30, -33);
  rod.lineTo(30, -33);
  Limb(p, rod, ink.metal, ink, 2);

  // The same Pillar call with only x and colour changed: the left pillar a darkened bodyDark, the
  // right one pale.
  Pillar(p, ink, -34, ink.bodyDark.darker(140));
  Pillar(p, ink, 34, ink.pale);

  // The moon's three faces crown the veil; a crescent lies at the foot.
  Halo(p, {0, -46}, 14, WithAlpha(ink.glow, 200));
  // The full disc sits at (0, -46) with a crescent 9 to each side; the crescents differ only in
  // their last argument, 0 against 180.
  Paint(p, CirclePath({0, -46}, 4.5), ink.glow, ink);
  Paint(p, CrescentPath({-9, -46}, 4.5, 0.5, 0), ink.glow, ink, 0.8);
  Paint(p, CrescentPath({9, -46}, 4.5, 0.5, 180), ink.glow, ink, 0.8);
  // The priestess seated before the veil, the scroll of the law half hidden in her lap.
  Person priestess;
  priestess.feet = {0, 46};
  priestess.height = 78;
  priestess.pose = Pose::Sit;
  priestess.robe = Mix(ink.water, ink.pale, 0.35);
  priestess.mantle = ink.water.darker(120);
  priestess.head = Headwear::Veil;
  priestess.left = Arm::Forward;
  priestess.right = Arm::Forward;
  const Reach at = DrawPerson(p, priestess, ink);
  QPainterPath scroll;
  // A 14 by 7 rounded box centred on at.left's x, running from 3 above to 4 below it; the gradient
  // below is given the same top and bottom.
  scroll.addRoundedRect(QRectF(at.left.x() - 7, at.left.y() - 3, 14, 7), 2, 2);
  Paint(p, scroll, Vertical(ink.pale, Mix(ink.pale, ink.ground, 0.3), at.left.y() - 3, at.left.y() + 4), ink, 0.6);
  Paint(p, CrescentPath({0, at.headTop - 1}, 4.5, 0.5, -90), ink.glow, ink, 0.5);
  // Halo and crescent at y 44, 2 above the feet at 46, are painted after the figure so they lie
  // over its hem.
  Halo(p, {0, 44}, 22, WithAlpha(ink.glow, 180));
  Paint(p, CrescentPath({0, 44}, 10, 0.55, -90), Radial(ink.glow.lighter(110), ink.metal, {0, 48}, 14), ink);
}

void Empress(QPainter& p, const Ink& ink) {
  Paint(p, HillsPath({{-80, 20}, {-40, 10}, {0, 18}, {40, 8}, {80, 18}}, 100),
        Vertical(ink.leaf.lighter(115), ink.leaf.darker(140), 10, 60), ink);
  // Each ellipse is centred at y -2 with a vertical radius of 20, so it runs from -22 to 18, the
  // span its gradient is given.
  for (double x : {-38.0, 38.0}) {
    Paint(p, EllipsePath({x, -2}, 6, 20), Vertical(ink.leaf.darker(115), ink.leaf.darker(170), -22, 18), ink, 0.8);
  }
  // The empress on a cushioned throne, a crown of twelve stars, a sceptre and her heart-shaped shield.
  QPainterPath back;
  // The throne back is painted before DrawPerson so the seated figure covers it.
  back.addRoundedRect(QRectF(-22, -34, 44, 76), 16, 16);
  Paint(p, back, Vertical(ink.bodyLight, ink.bodyDark, -34, 42), ink);
  Person empress;
  empress.feet = {0, 46};
  empress.height = 80;
  empress.pose = Pose::Sit;
  empress.robe = ink.pale;
  empress.mantle = ink.body;
  empress.right = Arm::Raised;
  empress.left = Arm::Offer;
  const Reach at = DrawPerson(p, empress, ink);
  // The angle runs from 187.5 to 352.5 degrees in 15-degree steps, the half circle where sine is
  // negative, which with Qt's downward y lies above the head. For i 0: cos about -0.99, sin about
  // -0.13, so the offset is about (-11.9, -2.6) with the extra 1 upward.
  for (int i = 0; i < 12; ++i) {
    const double a = qDegreesToRadians(180.0 + 180.0 * (i + 0.5) / 12);
    const QPointF star = at.head + QPointF(12 * std::cos(a), 12 * std::sin(a) - 1);
    Paint(p, StarPath(star, 6, 2.6, 1.1), ink.glow, ink, 0.5);
  }
  QPainterPath sceptre;
  // The shaft runs from 8 below to 10 above at.right; the knob of radius 2.6 centred 12 above
  // reaches down to 9.4 above, so it overlaps the shaft's top.
  sceptre.moveTo(at.right + QPointF(0, 8));
  sceptre.lineTo(at.right + QPointF(0, -10));
  Limb(p, sceptre, ink.metal, ink, 1.6);
  Paint(p, CirclePath(at.right + QPointF(0, -12), 2.6), ink.metal, ink, 0.6);
  const QPainterPath heart = HeartPath(at.left + QPointF(-4, 10), 10);
  Paint(p, heart, Shaded(ink.bodyLight, ink.bodyDark, heart.boundingRect()), ink);
  QPainterPath venus;
  // The symbol is centred 3 above the heart's anchor at at.left + (-4, 10): a ring of radius 2.6,
  // a stem from its bottom down to 8, and a crossbar at 5.4.
  const QPointF v = at.left + QPointF(-4, 7);
  venus.addEllipse(v, 2.6, 2.6);
  venus.moveTo(v + QPointF(0, 2.6));
  venus.lineTo(v + QPointF(0, 8));
  venus.moveTo(v + QPointF(-2.4, 5.4));
  venus.lineTo(v + QPointF(2.4, 5.4));
  Stroke(p, venus, ink.metal, 1.2);
  // Wheat on both sides.
  for (int side : {-1, 1}) {
    // side mirrors each stalk about x 0. For side 1 and k 1 the foot is (35, 60) and the ear
    // starts at (31, 29), so the stalks lean inward and each farther stalk's ear starts 3 lower.
    for (int k = 0; k < 3; ++k) {
      const QPointF foot(side * (30 + k * 5), 60);
      const QPointF head(side * (22 + k * 9), 26 + k * 3);
      QPainterPath stalk;
      stalk.moveTo(foot);
      stalk.quadTo(foot + QPointF(0, -14), head);
      Stroke(p, stalk, ink.metalDark, ink.width * 1.2);
      const QPointF tip = head + QPointF(side * 2, -14);
      // g / 5.0 takes the values 0 to 0.8, so the five grains run from the head towards the tip
      // without one on the tip itself; each grain is two leaves whose angles depend on side, so
      // the ears on the two sides mirror.
      for (int g = 0; g < 5; ++g) {
        const QPointF at = head + (tip - head) * (g / 5.0);
        Paint(p, LeafPath(at, 5.5, 3, -90 - side * 30), ink.metal, ink, 0.5);
        Paint(p, LeafPath(at, 5.5, 3, -90 + side * 10), ink.metal.lighter(110), ink, 0.5);
      }
    }
  }
}

// The polygon's lower corners reach y 100, far below the emblem box, while the gradient runs only
// from the highest peak at -28 to 40.
void Emperor(QPainter& p, const Ink& ink) {
  Paint(p,
        PolygonPath({{-90, 40},
                     {-60, -8},
                     {-48, 2},
                     {-30, -28},
                     {-14, 0},
                     {0, -12},
                     {16, 4},
                     {34, -26},
                     {50, -4},
                     {64, -14},
                     {90, 30},
                     {90, 100},
                     {-90, 100}}),
        Vertical(Mix(ink.bodyDark, ink.ground, 0.5).lighter(125), Mix(ink.bodyDark, ink.ground, 0.5), -28, 40), ink);
  Paint(p, HillsPath({{-90, 44}, {90, 44}}, 100), Vertical(ink.ground, ink.ground.darker(160), 44, 80), ink);

  const QColor stone = Stone(ink);
  // The back spans x -25..25 and y -40..24; the two RamHead calls put their points on its top
  // corners, with directions -1 and 1 so the heads mirror.
  QPainterPath back;
  back.addRoundedRect(QRectF(-25, -40, 50, 64), 5, 5);
  Paint(p, back, Vertical(stone.lighter(115), stone.darker(125), -40, 24), ink);
  QPainterPath panel;
  panel.addRoundedRect(QRectF(-18, -32, 36, 44), 3, 3);
  Paint(p, panel, Vertical(ink.body, ink.bodyDark, -32, 12), ink, 0.7);
  RamHead(p, ink, {-25, -40}, -1);
  RamHead(p, ink, {25, -40}, 1);

  QPainterPath seat;
  seat.addRect(QRectF(-32, 16, 64, 30));
  Paint(p, seat, Vertical(stone, stone.darker(140), 16, 46), ink);
  for (int side : {-1, 1}) {
    QPainterPath arm;
    // side > 0 puts the arm at x 24..36, otherwise at -36..-24; the ram head at side × 30 is
    // centred on it, 2 below its top edge at y 4.
    arm.addRoundedRect(QRectF(side > 0 ? 24 : -36, 4, 12, 18), 3, 3);
    Paint(p, arm, Vertical(stone.lighter(110), stone.darker(120), 4, 22), ink);
    RamHead(p, ink, {side * 30.0, 6}, side);
  }
  // The emperor, crowned and bearded, the ankh sceptre in one hand and the orb in the other.
  Person emperor;
  emperor.feet = {0, 46};
  emperor.height = 82;
  emperor.pose = Pose::Sit;
  emperor.robe = Mix(ink.metal, ink.pale, 0.3);
  emperor.mantle = ink.body;
  emperor.head = Headwear::Crown;
  emperor.beard = true;
  emperor.right = Arm::Raised;
  emperor.left = Arm::Offer;
  const Reach at = DrawPerson(p, emperor, ink);
  QPainterPath ankh;
  // The loop's centre is 12 above at.right; the shaft starts at its bottom, 3.4 down, and runs to
  // 22, and the crossbar at 5.6 lies just under the loop. Stroked twice, dark and wide then metal
  // and narrow.
  const QPointF top = at.right + QPointF(0, -12);
  ankh.addEllipse(top, 2.6, 3.4);
  ankh.moveTo(top + QPointF(0, 3.4));
  ankh.lineTo(top + QPointF(0, 22));
  ankh.moveTo(top + QPointF(-3.6, 5.6));
  ankh.lineTo(top + QPointF(3.6, 5.6));
  Stroke(p, ankh, ink.line, 3.4);
  Stroke(p, ankh, ink.metal, 1.8);
  // With radius 4.2, the cross's foot at 4 above the orb's centre meets the orb's top; its arm at
  // 6.4 reaches 2 each side.
  const QPointF orb = at.left + QPointF(0, -4);
  Paint(p, CirclePath(orb, 4.2), Radial(ink.glow, ink.metal, orb - QPointF(1, 1), 5), ink);
  QPainterPath cross;
  cross.moveTo(orb + QPointF(0, -4));
  cross.lineTo(orb + QPointF(0, -8));
  cross.moveTo(orb + QPointF(-2, -6.4));
  cross.lineTo(orb + QPointF(2, -6.4));
  Stroke(p, cross, ink.metal, 1.2);
}

void Hierophant(QPainter& p, const Ink& ink) {
  // A stone archway frames the sign.
  const QColor stone = Stone(ink);
  // The gate is 140 by 180, larger than the emblem box; subtracting the opening leaves only the
  // stone round the doorway.
  QPainterPath gate;
  gate.addRect(QRectF(-70, -80, 140, 180));
  QPainterPath opening;
  opening.moveTo(-36, 100);
  opening.lineTo(-36, -12);
  // The rectangle is the circle of radius 36 round (0, -12). Starting at 180 degrees, its left
  // point, and sweeping -180 runs clockwise over the top to (36, -12), so the opening ends in a
  // round arch peaking at y -48.
  opening.arcTo(QRectF(-36, -48, 72, 72), 180, -180);
  opening.lineTo(36, 100);
  opening.closeSubpath();
  Paint(p, gate.subtracted(opening), Vertical(stone.lighter(110), stone.darker(130), -60, 60), ink);
  QPainterPath voussoirs;
  // Nine angles from 180 to 360 in 22.5-degree steps cover the top half of the arch; each joint
  // runs from radius 36 out to 44 about the same centre. k 4 is 270 degrees: a line from (0, -48)
  // up to (0, -56).
  for (int k = 0; k <= 8; ++k) {
    const double a = qDegreesToRadians(180.0 + k * 22.5);
    voussoirs.moveTo(36 * std::cos(a), -12 + 36 * std::sin(a));
    voussoirs.lineTo(44 * std::cos(a), -12 + 44 * std::sin(a));
  }
  Stroke(p, voussoirs, WithAlpha(ink.line, 120), ink.width * 0.8);
  // The ground stays within the opening's ±36, since the stone frame covers the rest.
  Paint(p, HillsPath({{-36, 48}, {36, 48}}, 100), Vertical(ink.ground, ink.ground.darker(150), 48, 70), ink, 0.6);

  // The high priest enthroned in the arch, blessing with one hand and holding the triple cross;
  // the crossed keys at his feet and two tonsured followers kneeling before him.
  Halo(p, {0, -20}, 30, WithAlpha(ink.glow, 150));
  Person priest;
  priest.feet = {0, 44};
  priest.height = 80;
  priest.pose = Pose::Sit;
  priest.robe = ink.pale;
  priest.mantle = ink.body;
  priest.head = Headwear::TripleCrown;
  priest.right = Arm::Raised;
  priest.left = Arm::Offer;
  const Reach at = DrawPerson(p, priest, ink);
  QPainterPath cross;
  cross.moveTo(at.left + QPointF(0, 10));
  cross.lineTo(at.left + QPointF(0, -22));
  // The three bars are 3.6 apart, starting 20 above at.left and going down, with half widths 2.4,
  // 3.6 and 4.8, so they widen downwards.
  for (int k = 0; k < 3; ++k) {
    const double half = 2.4 + k * 1.2;
    cross.moveTo(at.left + QPointF(-half, -20 + k * 3.6));
    cross.lineTo(at.left + QPointF(half, -20 + k * 3.6));
  }
  Stroke(p, cross, ink.line, 2.8);
  Stroke(p, cross, ink.metal, 1.3);
  for (int side : {-1, 1}) {
    // save and restore keep each key's transform out of the next pass and the followers. The left
    // key turns 140 degrees after a vertical flip, the right 40; with T = (-21, 0), R(140)·(T +
    // S(1,-1)·P) works out to the mirror in x 0 of R(40)·(T + P), so the keys are exact mirror
    // images about x 0.
    p.save();
    p.translate(0, 50);
    p.scale(0.45, 0.45);
    p.rotate(side * 40 + 180 * (side < 0));
    p.translate(-21, 0);
    if (side < 0) p.scale(1, -1);
    // The shading rectangle is in the key's own coordinates, so it stays fixed to the key whatever
    // the rotation.
    Paint(p, KeyPath(),
          side < 0 ? Shaded(ink.metal.lighter(125), ink.metal.darker(130), QRectF(-5, -5, 46, 14))
                   : Shaded(ink.pale, Mix(ink.pale, ink.water, 0.5), QRectF(-5, -5, 46, 14)),
          ink);
    p.restore();
  }
  for (int side : {-1, 1}) {
    // Feet at y 64 lie below the emblem box; the followers are painted last so they sit in front
    // of the keys and the priest.
    Person follower;
    follower.feet = {side * 24.0, 64};
    follower.height = 40;
    follower.pose = Pose::Kneel;
    follower.back = true;
    follower.robe = side < 0 ? ink.body : ink.pale;
    follower.left = Arm::Hidden;
    follower.right = Arm::Hidden;
    DrawPerson(p, follower, ink);
  }
}

void Lovers(QPainter& p, const Ink& ink) {
  DrawSun(p, {0, -44}, 12, ink, 12, true);
  // The peak at (0, -10) is painted before the hills, whose tops near y 28 cover the mountain's
  // lower part.
  Paint(p, PolygonPath({{-34, 36}, {0, -10}, {34, 36}}), Distant(ink), ink, 0.6);
  // The pale cap has its point on the peak and a jagged lower edge about 11 below it.
  Paint(p, PolygonPath({{-8, 0.8}, {0, -10}, {8, 0.8}, {4, 0}, {0, 3}, {-4, 0}}), ink.pale, ink, 0.5);
  Paint(p, HillsPath({{-80, 34}, {-30, 28}, {0, 34}, {30, 28}, {80, 34}}, 100),
        Vertical(ink.leaf.lighter(110), ink.leaf.darker(150), 28, 70), ink);
  // Two trees: one in flame-like leaf, one bearing fruit.
  for (int side : {-1, 1}) {
    QPainterPath trunk;
    trunk.moveTo(side * 38, 34);
    trunk.lineTo(side * 38, 4);
    Limb(p, trunk, Wood(ink), ink, 2.6);
    // Both crowns sit 10 above the trunk tops at y 4; side -1 takes the flame branch, side 1 the
    // leaf branch.
    const QPointF crown(side * 38, -6);
    if (side < 0) {
      QPainterPath flames;
      // k 0 to 4 place the flames 4 apart from x -8 to 8; |k - 2| makes the middle one the tallest
      // (14) and set lowest, the outer ones 10 tall.
      for (int k = 0; k < 5; ++k)
        flames.addPath(FlamePath(crown + QPointF(-8 + k * 4, 8 - std::abs(k - 2) * 2), 14 - std::abs(k - 2) * 2, 5));
      // Winding fill counts the overlaps of the separate flames as inside, so simplified() merges
      // them into one outline instead of leaving holes; simplified() itself returns an odd-even
      // path, so the rule must be set before the call.
      flames.setFillRule(Qt::WindingFill);
      Paint(p, flames.simplified(), Vertical(kFireInner, kFireOuter, -12, 8), ink, 0.7);
    } else {
      QPainterPath leaves;
      // Five overlapping ellipses make the crown; as with the flames, winding fill plus
      // simplified() gives one merged outline.
      for (QPointF d : {QPointF(-6, 2), QPointF(6, 2), QPointF(0, -6), QPointF(-4, -2), QPointF(4, -3)}) {
        leaves.addEllipse(crown + d, 7, 6);
      }
      leaves.setFillRule(Qt::WindingFill);
      Paint(p, leaves.simplified(), Radial(ink.leaf.lighter(125), ink.leaf.darker(130), crown, 12), ink, 0.8);
      for (QPointF d : {QPointF(-5, 2), QPointF(4, -3), QPointF(6, 5)}) {
        Paint(p, CirclePath(crown + d, 1.8), ink.body, ink, 0.4);
      }
    }
  }
  // The pair below, open-handed, and the winged figure above them blessing both.
  Person angel;
  angel.feet = {0, -8};
  angel.height = 34;
  angel.robe = ink.accent;
  angel.wings = kFireOuter;
  angel.left = Arm::Out;
  angel.right = Arm::Out;
  // The cloud is painted before the figure and centred 2 below its feet at -8, so the figure
  // stands on it.
  DrawCloud(p, {0, -6}, 40, 9, ink);
  DrawPerson(p, angel, ink);
  for (int side : {-1, 1}) {
    Person lover;
    lover.feet = {side * 18.0, 48};
    lover.height = 46;
    // facing is -side, so the left figure faces right and the right one left, towards each other,
    // and the arm choices are swapped between the two to match.
    lover.facing = -side;
    lover.robe = side < 0 ? ink.pale : ink.bodyLight;
    lover.left = side < 0 ? Arm::Down : Arm::Offer;
    lover.right = side < 0 ? Arm::Offer : Arm::Down;
    DrawPerson(p, lover, ink);
  }
}

void Chariot(QPainter& p, const Ink& ink) {
  // A walled city on the horizon.
  QPainterPath wall;
  // The top is built in 6-unit steps from x -90: each step rises to its height, runs 3, drops 2
  // and runs 3 more, giving one merlon and one gap.
  wall.moveTo(-90, 20);
  wall.lineTo(-90, 6);
  for (double x = -90; x < 90; x += 6) {
    // (x + 90) % 36 is 0 at x -90, -54, -18, 18 and 54, so five steps rise to y -6 instead of 4
    // and stand as towers. x stays an exact multiple of 6, so the cast to int loses nothing.
    const bool tower = static_cast<int>(x + 90) % 36 == 0;
    const double top = tower ? -6 : 4;
    wall.lineTo(x, top);
    wall.lineTo(x + 3, top);
    wall.lineTo(x + 3, top + 2);
    wall.lineTo(x + 6, top + 2);
  }
  wall.lineTo(90, 20);
  wall.closeSubpath();
  Paint(p, wall, Distant(ink), ink, 0.5);
  Paint(p, HillsPath({{-90, 18}, {90, 18}}, 100), Vertical(ink.leaf, ink.ground.darker(130), 18, 70), ink);

  // Wheels behind the car.
  for (int side : {-1, 1}) {
    const QPointF hub(side * 33, 22);
    Stroke(p, CirclePath(hub, 14), ink.line, 4.6);
    Stroke(p, CirclePath(hub, 14), ink.metal, 2.8);
    QPainterPath spokes;
    for (int k = 0; k < 8; ++k) {
      // k × 22.5 × 2 is k × 45 degrees, so the eight spokes are evenly spaced; at length 13 they
      // stop just inside the rim of radius 14.
      const double a = qDegreesToRadians(k * 22.5 * 2);
      spokes.moveTo(hub);
      spokes.lineTo(hub + QPointF(13 * std::cos(a), 13 * std::sin(a)));
    }
    Limb(p, spokes, ink.metal, ink, 1.2);
    Paint(p, CirclePath(hub, 3), ink.metal, ink);
  }
  // Posts and a starry canopy over the crowned driver, who holds a wand and no reins.
  for (double x : {-27.0, 27.0}) {
    // The posts at x ±27 run from the rim at y 4 up to -46, where the canopy's lower edge lies
    // once its frame is shifted 10 up.
    QPainterPath post;
    post.moveTo(x, 4);
    post.lineTo(x, -46);
    Limb(p, post, ink.metal, ink, 2.2);
  }
  Person driver;
  driver.feet = {0, 10};
  driver.height = 50;
  driver.robe = Mix(ink.metal, ink.pale, 0.4);
  driver.mantle = ink.body;
  driver.head = Headwear::Crown;
  driver.right = Arm::Raised;
  driver.left = Arm::Hip;
  // The figure is painted after the posts and before the car, whose body from y 2 to 34 covers it
  // below the waist.
  const Reach at = DrawPerson(p, driver, ink);
  QPainterPath wand;
  wand.moveTo(at.right + QPointF(0, 6));
  wand.lineTo(at.right + QPointF(0, -8));
  Limb(p, wand, ink.metal, ink, 1.6);
  p.save();
  // Everything up to restore lands 10 higher than its coordinates say: the canopy's edge at -36
  // ends up at -46.
  p.translate(0, -10);
  QPainterPath canopy;
  canopy.moveTo(-34, -48);
  canopy.quadTo(0, -54, 34, -48);
  canopy.lineTo(34, -36);
  // Six scallops of 68 / 6, about 11.33 each, span x 34 to -34, their control points 5 below the
  // straight edge.
  for (int k = 0; k < 6; ++k) {
    const double x = 34 - k * (68.0 / 6);
    canopy.quadTo(x - 68.0 / 12, -31, x - 68.0 / 6, -36);
  }
  canopy.closeSubpath();
  Paint(p, canopy, Vertical(ink.accent.lighter(115), ink.accent.darker(140), -52, -32), ink);
  // Seven stars 8 apart from x -24 to 24, odd ones 3 lower, in the same shifted frame as the
  // canopy.
  for (int k = 0; k < 7; ++k) {
    Paint(p, StarPath({-24 + k * 8.0, -43 + (k % 2) * 3.0}, 5, 2.4, 1.0), ink.glow, ink, 0.3);
  }
  p.restore();
  // The car with a winged disc.
  QPainterPath car = PolygonPath({{-30, 2}, {30, 2}, {26, 34}, {-26, 34}});
  Paint(p, car, Vertical(Stone(ink).lighter(110), Stone(ink).darker(130), 2, 34), ink);
  QPainterPath rim;
  rim.addRect(QRectF(-32, -2, 64, 5));
  Paint(p, rim, ink.metal, ink);
  QPainterPath wings;
  for (int side : {-1, 1}) {
    for (int k = 0; k < 3; ++k) {
      // The right feathers are at -10 + 14k degrees and the left at 190 - 14k, which is 180 minus
      // the right angle, so the wings mirror about x 0; lengths shrink 15, 12, 9 going down.
      wings.addPath(LeafPath({side * 3.5, 13.0 + k * 1.6}, 15 - k * 3, 4.5, side > 0 ? -10 + k * 14 : 190 - k * 14));
    }
  }
  Paint(p, wings, ink.metal, ink, 0.6);
  Paint(p, CirclePath({0, 14}, 4.2), Radial(ink.glow, kFireOuter, {-1, 13}, 5), ink);

  for (int side : {-1, 1}) {
    p.save();
    // Each figure is placed at x ±21, y 59 and scaled by 1.3 about that point, with side passed so
    // the two mirror.
    p.translate(side * 21, 59);
    p.scale(1.3, 1.3);
    // The dark one charcoal rather than black, so that its face still reads against the outline.
    Sphinx(p, ink, {0, 0}, side, side < 0 ? (ink.slender ? ink.bodyDark.darker(150) : Mix(ink.line, ink.pale, 0.3)) : ink.pale);
    p.restore();
  }
}

// The lion is built back to front: tail, tuft, body, haunch, paws and head; the woman is painted
// last, over anything of the lion where they meet.
void Strength(QPainter& p, const Ink& ink) {
  Paint(p, HillsPath({{-80, 40}, {-30, 34}, {10, 40}, {80, 32}}, 100),
        Vertical(ink.leaf.lighter(110), ink.leaf.darker(150), 32, 70), ink);
  // The lion, calmed, and beside it the woman who closes its jaws with her bare hands.
  const QColor maneDark = Mix(ink.metalDark, ink.bodyDark, 0.3);
  // Its body lies along the grass behind the head: haunch, tail with its tuft, forepaws.
  QPainterPath tail;
  tail.moveTo(44, 37);
  tail.cubicTo(52, 34, 50, 22, 42, 19);
  Limb(p, tail, ink.metal, ink, 2.2);
  // The tuft's centre (41, 18.5) is within about a unit of the tail's end at (42, 19).
  Paint(p, EllipsePath({41, 18.5}, 3.2, 2.6), maneDark, ink, 0.6);
  const QPainterPath body = EllipsePath({28, 36}, 18, 9.5);
  Paint(p, body, Shaded(ink.metal.lighter(125), ink.metal.darker(120), body.boundingRect()), ink);
  // The shading rectangle (29, 27, 18, 16) is close to the bounds of the haunch ellipse at (38,
  // 35) with radii 8.5 and 8, written out by hand.
  Paint(p, EllipsePath({38, 35}, 8.5, 8), Shaded(ink.metal.lighter(120), ink.metal.darker(125), QRectF(29, 27, 18, 16)),
        ink, 0.8);
  // Paw boxes run from x - 5 to x + 6 at y 38.5..44.5, at the body's front and below the head at x
  // 14.
  for (double x : {6.0, 18.0}) {
    QPainterPath paw;
    paw.addRoundedRect(QRectF(x - 5, 38.5, 11, 6), 3, 3);
    Paint(p, paw, ink.metal.lighter(110), ink, 0.8);
  }
  LionHead(p, ink, {14, 16}, 0.62);
  Person woman;
  woman.feet = {-24, 54};
  woman.height = 84;
  woman.facing = 1;
  woman.robe = ink.pale;
  woman.head = Headwear::Wreath;
  woman.right = Arm::Offer;
  woman.left = Arm::Forward;
  const Reach at = DrawPerson(p, woman, ink);
  // x runs from -38 to -10 in steps of 7, centred on the feet's x of -24, and 54 - 46 puts the
  // garland at y 8, odd roses 2 higher. These come from woman.feet (-24, 54) written out by hand,
  // not from the Reach, so moving the feet needs the same change here.
  for (int i = 0; i < 5; ++i) {
    Paint(p, RosePath({-24 - 14 + i * 7.0, 54 - 46 - (i % 2) * 2.0}, 2.6), i % 2 ? ink.body : ink.pale, ink, 0.5);
  }
  // The halo sits 8 above headTop and the figure of eight 7 above it, both at the head's x, so
  // both follow the figure.
  Halo(p, {at.head.x(), at.headTop - 8}, 12, WithAlpha(ink.glow, 200));
  const QPainterPath infinity = LemniscatePath({at.head.x(), at.headTop - 7}, 9, 4);
  Stroke(p, infinity, ink.line, 3.4);
  Stroke(p, infinity, ink.metal, 1.8);
}

void Hermit(QPainter& p, const Ink& ink) {
  // The mountain's peak is (4, -2), which the pale polygon next uses as its own top point.
  Paint(p, PolygonPath({{-90, 70}, {-40, 18}, {-26, 26}, {4, -2}, {26, 18}, {40, 12}, {90, 60}, {90, 100}, {-90, 100}}),
        Vertical(Distant(ink), Distant(ink).darker(150), -2, 60), ink);
  Paint(p, PolygonPath({{-10, 12}, {4, -2}, {16, 9}, {9, 7}, {4, 11}, {-2, 8}}), ink.pale, ink, 0.6);
  // The foreground's lower corners reach y 100 while its gradient covers y 40 to 70.
  Paint(p, PolygonPath({{-90, 70}, {-60, 40}, {-30, 46}, {0, 40}, {40, 48}, {90, 42}, {90, 100}, {-90, 100}}),
        Vertical(ink.ground, ink.ground.darker(150), 40, 70), ink);

  // The hermit, hooded and grey-bearded, leaning on his staff and holding up the lantern.
  Person hermit;
  hermit.feet = {-10, 58};
  hermit.height = 88;
  hermit.facing = 1;
  hermit.robe = Stone(ink);
  hermit.head = Headwear::Hood;
  hermit.mantle = Mix(Stone(ink), ink.ground, 0.4);
  hermit.beard = true;
  hermit.right = Arm::Out;
  hermit.left = Arm::Forward;
  const Reach at = DrawPerson(p, hermit, ink);
  QPainterPath staff;
  // The staff's foot is fixed at y 60 and its top is 4 above headTop, so it reaches past the hood
  // whatever the figure's height.
  staff.moveTo(at.left.x() - 2, 60);
  staff.lineTo(at.left.x() + 1, at.headTop - 4);
  Limb(p, staff, Wood(ink), ink, 2.2);
  // The lantern is placed at at.right at scale 0.75.
  Lantern(p, ink, at.right, 0.75);
}

void Wheel(QPainter& p, const Ink& ink) {
  // Four clouds at the corners, at y -42 and 54, painted first so the wheel lies over them.
  DrawCloud(p, {-34, -42}, 26, 10, ink);
  DrawCloud(p, {34, -42}, 26, 10, ink);
  DrawCloud(p, {-36, 54}, 28, 10, ink);
  DrawCloud(p, {36, 54}, 28, 10, ink);
  WheelDisc(p, ink, {0, 4});
  // The sphinx keeps its seat on top while a serpent goes down the left side.
  p.save();
  // The sphinx is drawn at (0, 0) in a frame moved 33 up, and restore follows at once so the
  // serpent is drawn in the plain frame.
  p.translate(0, -33);
  Sphinx(p, ink, {0, 0}, 1, ink.metal);
  p.restore();
  // The serpent winds down from (-40, -24) to (-44, 36); the head ellipse at (-39, -25) sits on
  // its upper end.
  QPainterPath snake;
  snake.moveTo(-40, -24);
  snake.cubicTo(-52, -12, -34, -2, -46, 10);
  snake.cubicTo(-54, 18, -40, 26, -44, 36);
  Limb(p, snake, ink.leaf, ink, 3);
  Paint(p, EllipsePath({-39, -25}, 3, 2), ink.leaf, ink, 0.6);
}

}  // namespace

// Only the eleven cases from Fool to Wheel draw anything here; any other value falls to default
// and draws nothing, since DrawMajorEmblem sends the rest to DrawMajorsJusticeToWorld.
void DrawMajorsFoolToWheel(QPainter& p, Major major, const Ink& ink) {
  switch (major) {
    case Major::Fool: Fool(p, ink); break;
    case Major::Magician: Magician(p, ink); break;
    case Major::HighPriestess: HighPriestess(p, ink); break;
    case Major::Empress: Empress(p, ink); break;
    case Major::Emperor: Emperor(p, ink); break;
    case Major::Hierophant: Hierophant(p, ink); break;
    case Major::Lovers: Lovers(p, ink); break;
    case Major::Chariot: Chariot(p, ink); break;
    case Major::Strength: Strength(p, ink); break;
    case Major::Hermit: Hermit(p, ink); break;
    case Major::Wheel: Wheel(p, ink); break;
    default: break;
  }
}

}  // namespace cardart
