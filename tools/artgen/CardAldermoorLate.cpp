// Aldermoor's own arrangements of the Major Arcana from Justice to the World: the same figures
// and signs as the other deck, seen from elsewhere and placed otherwise, in the emblem box
// (-50, -60) .. (50, 60).

#include <QTransform>
#include <QtMath>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardMajorPieces.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// A jug tipped by `angle` degrees in a hand; returns its mouth.
QPointF Jug(QPainter& p, const Ink& ink, QPointF hand, double angle) {
  // Builds the jug's placement as one transform so that the same matrix can both draw the jug and
  // locate its mouth afterwards. Points are scaled by 0.7, then rotated by `angle` degrees, then
  // moved to `hand`.
  QTransform t;
  t.translate(hand.x(), hand.y());
  t.rotate(angle);
  t.scale(0.7, 0.7);
  // The save comes before the transform is combined with the current one, so the restore at the
  // end leaves the caller's painter as it was.
  p.save();
  p.setTransform(t, true);
  // Outline in the jug's own frame: a mouth 6 wide at y -12, a neck that flares into a round
  // belly, and a flat base 10 wide at y 11.
  QPainterPath jug;
  jug.moveTo(-3, -12);
  jug.lineTo(3, -12);
  jug.quadTo(3, -8, 6, -5);
  jug.cubicTo(11, 0, 9, 9, 5, 11);
  jug.lineTo(-5, 11);
  jug.cubicTo(-9, 9, -11, 0, -6, -5);
  jug.quadTo(-3, -8, -3, -12);
  jug.closeSubpath();
  Paint(p, jug, Shaded(ink.bodyLight, ink.bodyDark, jug.boundingRect()), ink);
  p.restore();
  // Maps the mouth centre through `t` alone, not the painter's full transform, so the point comes
  // back in the caller's coordinates. For example, with `angle` 70 the local (0, -12) scales to
  // (0, -8.4) and rotates to about (7.9, -2.9) from the hand; with -50 it lands at about (-6.4,
  // -5.4).
  return t.map(QPointF(0, -12));
}

// Draws a falling stream as one quadratic curve from `from` through `control` to `to`.
void Pour(QPainter& p, const Ink& ink, QPointF from, QPointF control, QPointF to) {
  QPainterPath stream;
  stream.moveTo(from);
  stream.quadTo(control, to);
  // The wide line colour goes down first and the thinner water colour on top, so the stream keeps
  // a dark edge on either side.
  Stroke(p, stream, ink.line, 2.8);
  Stroke(p, stream, ink.water.lighter(150), 1.6);
}

// Layers are laid back to front, with each later shape covering the earlier ones: wall, window,
// curtain, pelmet, floor, seat, halo, judge, then sword and scales in the hands.
void Justice(QPainter& p, const Ink& ink) {
  // The hall seen at a slant: the curtain drawn back to the left over a night window, the stone
  // seat turned, the floor running away to the right.
  QPainterPath wallPath;
  // The wall runs well past the emblem box on every side, and its bottom at y 50 sits just under
  // the floor's top at 48.
  wallPath.addRect(QRectF(-90, -90, 180, 140));
  Paint(p, wallPath, Vertical(Stone(ink).darker(130), Stone(ink).darker(190), -60, 50), ink, 0);
  // A pointed arch with straight sides at x -40 and -12, meeting at (-26, -46). Its gradient spans
  // exactly the arch's height, -46 to 10.
  QPainterPath window;
  window.moveTo(-40, 10);
  window.lineTo(-40, -26);
  window.cubicTo(-40, -36, -30, -42, -26, -46);
  window.cubicTo(-22, -42, -12, -36, -12, -26);
  window.lineTo(-12, 10);
  window.closeSubpath();
  Paint(p, window, Vertical(ink.water.darker(220), ink.water, -46, 10), ink);
  Paint(p, StarPath({-24, -24}, 4, 3, 0.8), ink.glow, ink, 0.3);
  Paint(p, CrescentPath({-32, -10}, 4, 0.5, 30), ink.glow, ink, 0.4);
  // The curtain's inner edge starts at x -36 under the pelmet and bows out to -56 at the floor, so
  // it looks drawn back towards the left.
  QPainterPath curtain;
  curtain.moveTo(-90, -56);
  curtain.lineTo(-36, -56);
  curtain.cubicTo(-44, -30, -40, 0, -56, 50);
  curtain.lineTo(-90, 50);
  curtain.closeSubpath();
  Paint(p, curtain, Vertical(ink.body, ink.bodyDark, -56, 50), ink);
  QPainterPath folds;
  // Each fold starts 8 right of its x at the top and ends 6 left of it at the bottom, so it
  // follows the curtain's slant.
  for (double x : {-48.0, -58.0, -68.0}) {
    folds.moveTo(x + 8, -56);
    folds.quadTo(x, 0, x - 6, 50);
  }
  Stroke(p, folds, WithAlpha(ink.bodyDark.darker(130), 160), ink.width * 1.2);
  // Painted after the curtain so that it covers the curtain's top edge at y -56.
  QPainterPath pelmet = PolygonPath({{-90, -62}, {90, -62}, {90, -52}, {-90, -52}});
  Paint(p, pelmet, Vertical(ink.metal, ink.metalDark, -62, -52), ink);
  QPainterPath floor;
  floor.addRect(QRectF(-90, 48, 180, 60));
  Paint(p, floor, Vertical(Stone(ink).lighter(110), Stone(ink).darker(140), 48, 80), ink);
  QPainterPath tiles;
  // Fifteen slanted joints, k -6 to 8. Each one moves 30 to the right over the floor's 32 units of
  // depth, so the floor seems to run off to the right. At k = -6 the joint starts at x -92, just
  // past the left edge.
  for (int k = -6; k <= 8; ++k) {
    tiles.moveTo(k * 12 - 20, 48);
    tiles.lineTo(k * 12 + 10, 80);
  }
  // Two crosswise joints split the floor into rows at y 58 and 70.
  tiles.moveTo(-90, 58);
  tiles.lineTo(90, 58);
  tiles.moveTo(-90, 70);
  tiles.lineTo(90, 70);
  Stroke(p, tiles, WithAlpha(ink.line, 70), ink.width * 0.6);
  // The seat, seen from its corner, and Justice on it turned to the left.
  const QColor stone = Stone(ink);
  // The seat's front face, with its top right corner cut from (30, -34) to (38, -28). The next
  // polygon fills the 8-wide side strip in a darker tone to show the corner.
  Paint(p, PolygonPath({{-6, -34}, {30, -34}, {38, -28}, {38, 50}, {-6, 50}}), Vertical(stone.lighter(110), stone.darker(130), -34, 50),
        ink);
  Paint(p, PolygonPath({{30, -34}, {38, -28}, {38, 50}, {30, 50}}), stone.darker(150), ink, 0.6);
  // The halo comes before the figure so that the judge covers its middle.
  Halo(p, {12, -18}, 30, WithAlpha(ink.glow, 150));
  Person judge;
  judge.feet = {12, 56};
  judge.height = 84;
  judge.pose = Pose::Sit;
  judge.facing = -1;
  judge.robe = ink.body;
  judge.mantle = ink.accent;
  judge.head = Headwear::Crown;
  judge.left = Arm::Offer;
  judge.right = Arm::Raised;
  const Reach at = DrawPerson(p, judge, ink);
  // The sword gets pale metal but keeps the deck's accent colour for its trim, then stands 16
  // units above the raised right hand.
  Ink steel = Recoloured(ink, ink.pale);
  steel.accent = ink.accent;
  DrawSuitSymbolAt(p, Suit::Swords, at.right + QPointF(0, -16), 40, steel, ink.width * 0.8);
  // The balance hangs 2 units above the left hand. Its beam runs 11 either way, and each end has
  // two chains spreading to ±4.5 at 11 below, with a shallow pan from 11 to 15 below.
  const QPointF hook = at.left + QPointF(0, -2);
  QPainterPath beam;
  beam.moveTo(hook + QPointF(-11, 0));
  beam.lineTo(hook + QPointF(11, 0));
  Limb(p, beam, ink.metal, ink, 1.4);
  for (int side : {-1, 1}) {
    const QPointF end = hook + QPointF(side * 11, 0);
    QPainterPath chains;
    chains.moveTo(end);
    chains.lineTo(end + QPointF(-4.5, 11));
    chains.moveTo(end);
    chains.lineTo(end + QPointF(4.5, 11));
    Stroke(p, chains, ink.metal, ink.width * 0.6);
    QPainterPath pan;
    pan.moveTo(end + QPointF(-5.5, 11));
    pan.lineTo(end + QPointF(5.5, 11));
    pan.quadTo(end + QPointF(4.5, 15), end + QPointF(0, 15));
    pan.quadTo(end + QPointF(-4.5, 15), end + QPointF(-5.5, 11));
    pan.closeSubpath();
    // Each pan's gradient is set from its own end point, so both pans shade alike at any height.
    Paint(p, pan, Vertical(ink.metal.lighter(120), ink.metalDark, end.y() + 11, end.y() + 15), ink, 0.6);
  }
}

// Draws the hills, the leafy cross, the rope, the bent leg, the inverted figure, the elbows and
// finally the lit head, in that order.
void HangedMan(QPainter& p, const Ink& ink) {
  // The living cross stands to one side: its post on the left, its beam reaching out over a
  // valley, and the man hanging from the beam's far end.
  Paint(p, HillsPath({{-90, 30}, {-40, 22}, {10, 30}, {90, 20}}, 100), Mix(Distant(ink), ink.leaf, 0.3), ink, 0.5);
  Paint(p, HillsPath({{-90, 56}, {-20, 50}, {40, 60}, {90, 54}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), 50, 80), ink);
  const QColor wood = Wood(ink);
  QPainterPath post;
  // The post spans x -34 to -25, and the beam laid over it runs from -40 to 42, so the beam's far
  // end reaches the rope at x 18.
  post.addRect(QRectF(-34, -42, 9, 100));
  Paint(p, post, Vertical(wood.lighter(130), wood.darker(120), -42, 58), ink);
  QPainterPath beam;
  beam.addRoundedRect(QRectF(-40, -48, 82, 8), 3, 3);
  Paint(p, beam, Vertical(wood.lighter(135), wood, -48, -40), ink);
  // Leaf angles are picked by position. Leaves on the beam (y -48, below -45) get -100. Of the
  // rest, those right of x -30 get -20; for example (-25, 0) gets -20. Only (-34, 26) falls
  // through to 200.
  for (QPointF at : {QPointF(-36, -48), QPointF(0, -48), QPointF(30, -48), QPointF(-25, 0), QPointF(-34, 26)}) {
    Paint(p, LeafPath(at, 8, 4, at.y() < -45 ? -100 : (at.x() > -30 ? -20 : 200)), ink.leaf, ink, 0.6);
  }
  // The rope drops from the beam's underside at y -40 to the ankle at (18, -34).
  const QPointF foot(18, -34);
  QPainterPath rope;
  rope.moveTo(18, -40);
  rope.lineTo(foot);
  Stroke(p, rope, ink.line, ink.width * 1.8);
  // The man: a standing figure turned over, arms behind the back, one leg bent behind the other.
  QPainterPath bent;
  bent.moveTo(18, -30);
  bent.lineTo(31, -22);
  bent.lineTo(21, -13);
  Limb(p, bent, ink.accent.darker(125), ink, 4.2);
  // The figure is drawn standing with its feet at the origin. Translating to the ankle and turning
  // 180 degrees hangs it head down below the rope, and also swaps its left and right on the page.
  p.save();
  p.translate(foot);
  p.rotate(180);
  Person man;
  man.feet = {0, 0};
  man.height = 62;
  man.robe = ink.accent;
  man.left = Arm::Hidden;
  man.right = Arm::Hidden;
  DrawPerson(p, man, ink);
  p.restore();
  // The elbows are drawn in page coordinates, after the restore, sticking out on both sides of the
  // hanging body.
  QPainterPath elbows;
  elbows.moveTo(12, 2);
  elbows.lineTo(8, 8);
  elbows.moveTo(24, 2);
  elbows.lineTo(28, 8);
  Limb(p, elbows, ink.accent.darker(110), ink, 3.4);
  // The head position is fixed here rather than read from the figure. The halo is fully opaque and
  // is drawn after the figure, so it covers the face.
  const QPointF head(18, 24);
  Halo(p, head, 16, WithAlpha(ink.glow, 255));
  // Redraw the face over the halo so that it stays clear.
  Paint(p, EllipsePath(head, 3.6, 4.4), ink.skin, ink, 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 34, 60));
  p.drawEllipse(head + QPointF(-1.3, -0.6), 0.5, 0.4);
  p.drawEllipse(head + QPointF(1.3, -0.6), 0.5, 0.4);
}

// Everything depends on `horizon`: the sky clip, the ground, the river's far end and the towers'
// bases all use it.
void Death(QPainter& p, const Ink& ink) {
  // Death comes on towards the front, riding to the left; the river and the two towers lie far
  // off on the left with the sun sinking between them; the crowned one lies across the front.
  const double horizon = 18;
  // Clipping to the sky above `horizon` cuts the sun, centred on the horizon line, down to its
  // upper half. The clip is combined with any clip already set, and the restore removes it.
  p.save();
  QPainterPath sky;
  sky.addRect(QRectF(-90, -90, 180, 90 + horizon));
  p.setClipPath(sky, Qt::IntersectClip);
  DrawSun(p, {-28, horizon}, 9, Recoloured(ink, ink.body), 14, false);
  p.restore();
  Paint(p, HillsPath({{-90, horizon}, {90, horizon}}, 100), Vertical(ink.ground.lighter(130), ink.ground.darker(110), horizon, 80),
        ink);
  // The river is only 6 wide at the horizon (-31 to -25) but 36 wide at y 48 (-60 to -24), so it
  // appears to come towards the viewer. `Water` gets the same 18 to 48 span.
  QPainterPath river;
  river.moveTo(-31, horizon);
  river.lineTo(-25, horizon);
  river.cubicTo(-14, 28, -40, 36, -24, 48);
  river.lineTo(-60, 48);
  river.cubicTo(-50, 36, -40, 28, -31, horizon);
  river.closeSubpath();
  Water(p, ink, river, horizon, 48);
  // The two towers sit at x -42 and -14, each 14 from the sun at -28, so the sun sets between
  // them. Their bases at horizon + 1 sit just below the line.
  SmallTower(p, ink, -42, horizon + 1, 15, Stone(ink));
  SmallTower(p, ink, -14, horizon + 1, 15, Stone(ink));
  // The horse is drawn first and returns its saddle point. Using that point as the rider's feet
  // keeps the rider seated wherever the horse is placed.
  const QPointF saddle = DrawBeast(p, Beast::Horse, {18, 62}, 44, -1, ink.pale, ink);
  Person rider;
  rider.feet = saddle;
  rider.height = 54;
  rider.pose = Pose::Ride;
  rider.facing = -1;
  rider.robe = QColor(22, 24, 34);
  rider.head = Headwear::Helmet;
  rider.left = Arm::Forward;
  rider.right = Arm::Raised;
  const Reach at = DrawPerson(p, rider, ink);
  // The pole runs from 12 below the raised hand to 28 above it. The flag's top is hooked 27 above,
  // so a unit of pole shows over it.
  QPainterPath pole;
  pole.moveTo(at.right + QPointF(0, 12));
  pole.lineTo(at.right + QPointF(0, -28));
  Limb(p, pole, Wood(ink), ink, 1.6);
  const QPointF top = at.right + QPointF(0, -27);
  // A swallow-tailed flag: its free edge notches in to x 16 between corners at x 20, and the rose
  // sits near its middle.
  QPainterPath flag = PolygonPath({top, top + QPointF(20, 3), top + QPointF(16, 10), top + QPointF(20, 17), top + QPointF(0, 16)});
  Paint(p, flag, QColor(16, 16, 24), ink);
  Paint(p, RosePath(top + QPointF(9, 8.5), 4.2), ink.pale.lighter(130), ink, 0.5);
  // The fallen figure is drawn last so it lies over the horse's legs.
  Person fallen;
  fallen.feet = {-20, 62};  // crown and feet inside the frame
  fallen.height = 38;
  fallen.pose = Pose::Lie;
  fallen.facing = 1;
  fallen.robe = ink.body;
  fallen.head = Headwear::Crown;
  DrawPerson(p, fallen, ink);
}

// Back to front: the clipped sun, the peaks, the hills, the path, the pool, the irises, the halo,
// the angel, the cups and the stream between them.
void Temperance(QPainter& p, const Ink& ink) {
  // The path climbs from the pool on the left to the light between two peaks on the left; the
  // angel stands on the right, turned towards them, one foot in the water.
  p.save();
  QPainterPath behind;
  behind.addRect(QRectF(-90, -90, 180, 84));
  p.setClipPath(behind, Qt::IntersectClip);
  DrawSun(p, {-30, -8}, 6, ink, 12, false);
  p.restore();
  Paint(p, PolygonPath({{-90, 20}, {-52, -20}, {-38, -6}, {-24, -24}, {10, 20}}), Distant(ink), ink, 0.6);
  Paint(p, HillsPath({{-90, 18}, {-30, 24}, {30, 16}, {90, 22}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), 16, 80), ink);
  // The path is 3 wide at its far end, y 18, and about 12 wide at y 44, which meets the pool's top
  // edge at 56 - 11 = 45.
  QPainterPath path;
  path.moveTo(-32, 18);
  path.cubicTo(-36, 26, -18, 32, -28, 44);
  path.lineTo(-16, 44);
  path.cubicTo(-6, 32, -26, 26, -29, 18);
  path.closeSubpath();
  Paint(p, path, Mix(ink.pale, ink.ground, 0.4), ink, 0.6);
  // The pool ellipse spans y 45 to 67, and the same span is given to `Water`.
  Water(p, ink, EllipsePath({-10, 56}, 40, 11), 45, 67);
  // Each iris has a stem 14 long, one long leaf near its base and three petals fanned at -90, -150
  // and -30 degrees around the bloom.
  for (QPointF at : {QPointF(38, 44), QPointF(44, 50)}) {
    QPainterPath stem;
    stem.moveTo(at + QPointF(0, 14));
    stem.lineTo(at);
    Stroke(p, stem, ink.leaf.darker(130), ink.width * 1.2);
    Paint(p, LeafPath(at + QPointF(0, 12), 11, 3, -100), ink.leaf, ink, 0.5);
    for (double a : {-90.0, -150.0, -30.0}) Paint(p, LeafPath(at, 6, 4, a), ink.accent.lighter(120), ink, 0.6);
  }
  // The halo is centred near the angel's chest, drawn behind the figure.
  Halo(p, {16, -18}, 36, WithAlpha(ink.glow, 150));
  Person angel;
  angel.feet = {14, 60};
  angel.height = 96;
  angel.facing = -1;
  angel.robe = ink.pale;
  angel.wings = ink.accent;
  angel.left = Arm::Out;
  angel.right = Arm::Offer;
  const Reach at = DrawPerson(p, angel, ink);
  // The small sun on the brow.
  Paint(p, StarPath({at.head.x(), at.head.y() - 3.5}, 8, 2.6, 1.2), ink.glow, ink, 0.3);
  // The cups are coloured from metal, with their own light and dark tones replacing the body
  // tones.
  Ink cupInk = Recoloured(ink, ink.metal);
  cupInk.bodyLight = ink.metal.lighter(135);
  cupInk.bodyDark = ink.metalDark;
  // `TippedCup` returns a point on each cup. The upright cup in the right hand takes the stream,
  // and the cup tilted 50 degrees in the left hand pours it.
  const QPointF to = TippedCup(p, cupInk, at.right + QPointF(0, -4), 18, 0, {0, -0.42});
  const QPointF from = TippedCup(p, cupInk, at.left + QPointF(0, -2), 18, 50, {0.3, -0.42});
  // The stream sags across the breast, well clear of the face.
  QPainterPath stream;
  stream.moveTo(from);
  stream.cubicTo(from + QPointF(10, 14), to + QPointF(-14, 6), to + QPointF(0, 1));
  Stroke(p, stream, ink.line, 3.2);
  Stroke(p, stream, ink.water.lighter(150), 1.8);
}

// Back to front: the ground, the block with its ring, the horned figure, its torch, then the two
// chained figures, each with a collar and chain drawn right after it.
void Devil(QPainter& p, const Ink& ink) {
  // The block stands on the left with the horned one crouched on it, seen from the side; the
  // two chained ones stand in file on the right, looking back at it.
  Paint(p, HillsPath({{-90, 40}, {90, 44}}, 100), Vertical(ink.ground.lighter(130), ink.ground.darker(120), 40, 80), ink);
  const QColor stone = Stone(ink).darker(130);
  QPainterPath block;
  // The block spans x -38 to -2 and y 6 to 46. The kneeling figure's feet at (-20, 6) sit at the
  // middle of its top, and the ring at (-2, 26) sits halfway down its right face.
  block.addRect(QRectF(-38, 6, 36, 40));
  Paint(p, block, Vertical(stone, stone.darker(150), 6, 46), ink);
  const QPointF ring(-2, 26);
  Stroke(p, CirclePath(ring, 2.6), ink.metal, 1.4);
  Person devil;
  devil.feet = {-20, 6};
  devil.height = 54;
  devil.pose = Pose::Kneel;
  devil.facing = 1;
  devil.robe = ink.bodyDark;
  devil.wings = QColor(36, 32, 52);
  devil.head = Headwear::Horns;
  devil.left = Arm::Down;
  devil.right = Arm::Raised;
  const Reach at = DrawPerson(p, devil, ink);
  // A star is placed 7 units above the top of the horned head.
  Paint(p, StarPath({at.head.x(), at.headTop - 7}, 5, 6, 2.4, 90), ink.glow, ink, 0.6);
  // The torch hangs from the lowered left hand, from 4 above it down to 12 below it, with the
  // flame at 14 below. The flame's gradient covers 5 to 14 below the hand.
  QPainterPath torch;
  torch.moveTo(at.left + QPointF(2, -4));
  torch.lineTo(at.left + QPointF(-3, 12));
  Limb(p, torch, Wood(ink), ink, 1.8);
  Paint(p, FlamePath(at.left + QPointF(-3, 14), 9, 5), Vertical(kFireInner, kFireOuter, at.left.y() + 5, at.left.y() + 14), ink,
        0.5);
  // The first figure is further off, with feet higher at y 48 and height 44. The second is nearer,
  // at y 70 with height 56. Both face left towards the block.
  for (int k = 0; k < 2; ++k) {
    Person captive;
    captive.feet = {k == 0 ? 20.0 : 34.0, k == 0 ? 48.0 : 70.0};
    captive.height = k == 0 ? 44 : 56;
    captive.facing = -1;
    captive.robe = k == 0 ? Mix(ink.pale, ink.body, 0.3) : ink.pale;
    captive.head = Headwear::Horns;
    captive.left = Arm::Down;
    captive.right = Arm::Down;
    const Reach c = DrawPerson(p, captive, ink);
    // The collar's offset and size are fractions of the figure's `unit`, so they scale with each
    // figure. The chain's middle point is the ring-to-collar midpoint lowered by 14, so it sags.
    const QPointF collar = c.head + QPointF(0, c.unit * 0.1);
    Stroke(p, EllipsePath(collar, c.unit * 0.06, c.unit * 0.025), ink.metal, 1.2);
    Stroke(p, ChainPath(ring, (ring + collar) / 2 + QPointF(0, 14), collar, 7, 3), ink.metal, 1);
  }
}

void Tower(QPainter& p, const Ink& ink) {
  // The tower rises on its crag at the left, struck from the right; its crown flies off to the
  // left and the two people fall on the right, down through the sparks.
  Paint(p, PolygonPath({{-90, 100}, {-90, 40}, {-44, 38}, {-30, 44}, {10, 46}, {30, 62}, {90, 70}, {90, 100}}),
        Vertical(ink.ground.lighter(130), ink.ground.darker(120), 38, 90), ink);
  const QColor stone = Stone(ink);
  // The tower tapers from 28 wide at its base (y 44) to 22 wide at its top (y -30).
  QPainterPath tower = PolygonPath({{-34, 44}, {-6, 44}, {-9, -30}, {-31, -30}});
  Paint(p, tower, Vertical(stone.lighter(110), stone.darker(140), -30, 44), ink);
  QPainterPath courses;
  // Mortar courses every 8 units, from y -22 down to 38.
  for (double y = -22; y < 44; y += 8) {
    courses.moveTo(-33, y);
    courses.lineTo(-7, y);
  }
  Stroke(p, courses, WithAlpha(ink.line, 70), ink.width * 0.5);
  QPainterPath merlons;
  // Four merlons 4.5 wide at a spacing of 7 from x -33; the last one ends at -7.5.
  for (int k = 0; k < 4; ++k) merlons.addRect(QRectF(-33 + k * 7, -36, 4.5, 6));
  Paint(p, merlons, stone, ink, 0.7);
  // Each window gets a dark opening and then a flame drawn over it, rising from one unit above its
  // centre.
  for (QPointF w : {QPointF(-20, -12), QPointF(-26, 12), QPointF(-14, 24)}) {
    QPainterPath window;
    window.addRoundedRect(QRectF(w.x() - 2.5, w.y() - 4, 5, 8), 2.5, 2.5);
    Paint(p, window, QColor(20, 16, 24), ink, 0.5);
    Paint(p, FlamePath(w + QPointF(0, -1), 9, 4, 2), Vertical(kFireInner, kFireOuter, w.y() - 10, w.y()), ink, 0.6);
  }
  // The last flame argument is (x + 20) * 0.15, which gives -1.2, 0 and 1.2 from left to right,
  // symmetric about the middle flame.
  for (double x : {-28.0, -20.0, -12.0}) {
    Paint(p, FlamePath({x, -36}, 12, 6, (x + 20) * 0.15), Vertical(kFireInner, kFireOuter, -48, -36), ink, 0.6);
  }
  // The crown is drawn in a frame moved up and left of the tower's top and turned -32 degrees, so
  // it appears tipped as it flies off.
  p.save();
  p.translate(-40, -50);
  p.rotate(-32);
  Paint(p, PolygonPath({{-8, 4}, {-9, -5}, {-4.5, -1}, {0, -7}, {4.5, -1}, {9, -5}, {8, 4}}),
        Vertical(ink.metal.lighter(125), ink.metalDark, -7, 4), ink);
  p.restore();
  // The bolt zigzags from (50, -68) at the top right down to its tip at (-10, -36), level with the
  // tops of the merlons.
  QPainterPath bolt = PolygonPath({{50, -68}, {28, -54}, {32, -52}, {10, -44}, {14, -42}, {-10, -36}, {8, -46},
                                   {4, -48}, {24, -56}, {20, -58}});
  // The halo first and then the bolt over it. The bolt's gradient runs from near-white at the top
  // to glow at the tip.
  Halo(p, {14, -48}, 24, WithAlpha(ink.glow, 220));
  Paint(p, bolt, Vertical(QColor(255, 255, 240), ink.glow, -68, -36), ink);
  for (QPointF at : {QPointF(6, -20), QPointF(30, -26), QPointF(16, 2), QPointF(40, 4), QPointF(-44, -20), QPointF(0, 30),
                     QPointF(44, 30)}) {
    // Each spark's gradient spans from 3 above to 2 below its own point.
    Paint(p, DropPath(at, 3.2), Vertical(kFireInner, kFireOuter, at.y() - 3, at.y() + 2), ink, 0.5);
  }
  // Each falling figure is built standing with its feet at (0, 16) and then turned 200 or 160
  // degrees about the translated point. The two end up nearly upside down, leaning opposite ways,
  // with their feet above that point.
  for (int k = 0; k < 2; ++k) {
    p.save();
    p.translate(k == 0 ? 16 : 26, k == 0 ? -14 : 30);
    p.rotate(k == 0 ? 200 : 160);
    Person falling;
    falling.feet = {0, 16};
    falling.height = k == 0 ? 30 : 36;
    falling.robe = k == 0 ? ink.accent : ink.water.lighter(130);
    falling.head = k == 0 ? Headwear::Crown : Headwear::Bare;
    falling.left = Arm::Cheer;
    falling.right = Arm::Out;
    DrawPerson(p, falling, ink);
    p.restore();
  }
}

// Back to front: the far and near hills, the pool, the tree, the great star with its ring of small
// ones, the kneeling woman, then the two jugs and their streams.
void Star(QPainter& p, const Ink& ink) {
  // The pool lies to the right under the great star; the woman kneels on the bank at the left,
  // turned to the water, a small tree behind her.
  Paint(p, HillsPath({{-90, 24}, {-30, 18}, {20, 26}, {90, 18}}, 100), Mix(Distant(ink), ink.leaf, 0.3), ink, 0.5);
  Paint(p, HillsPath({{-90, 36}, {-20, 34}, {90, 38}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), 34, 80), ink);
  // The pool ellipse spans y 40 to 72, and the same span is passed to `Water`.
  Water(p, ink, EllipsePath({30, 56}, 40, 16), 40, 72);
  QPainterPath trunk;
  trunk.moveTo(-40, 36);
  trunk.lineTo(-40, 8);
  Limb(p, trunk, Wood(ink), ink, 2);
  Paint(p, EllipsePath({-40, 4}, 9, 7), Radial(ink.leaf.lighter(125), ink.leaf.darker(130), {-42, 2}, 10), ink, 0.7);
  Paint(p, EllipsePath({-38, -4}, 3, 2), ink.pale, ink, 0.5);
  // The great star has 8 points with radii 17 and 6, inside a halo of 26.
  const QPointF big(16, -34);
  Halo(p, big, 26, WithAlpha(ink.glow, 200));
  Paint(p, StarPath(big, 8, 17, 6), Radial(QColor(255, 255, 240), ink.glow, big, 17), ink);
  // The small stars sit on an ellipse 28 wide and 22 high, shifted 4 down, at angles 150 + 40k.
  // Angle 150 lands at about (-24, 15) from the centre, 270 lands at (0, -18), and 390 lands at
  // (24, 15). This leaves the gap below the star.
  for (int k = 0; k < 7; ++k) {
    const double a = qDegreesToRadians(150 + k * 40.0);
    const QPointF at = big + QPointF(28 * std::cos(a), 22 * std::sin(a) + 4);
    Paint(p, StarPath(at, 8, 4.5, 1.8), ink.glow, ink, 0.5);
  }
  Person woman;
  woman.feet = {-12, 56};
  woman.height = 66;
  woman.pose = Pose::Kneel;
  woman.facing = 1;
  woman.robe = ink.pale;
  woman.left = Arm::Forward;
  woman.right = Arm::Offer;
  const Reach at = DrawPerson(p, woman, ink);
  // The right-hand jug is tipped 70 degrees, so its mouth turns right, towards the pool. Its
  // stream curves 8 further right and 16 down.
  const QPointF intoPool = Jug(p, ink, at.right + QPointF(3, 2), 70);
  Pour(p, ink, intoPool, intoPool + QPointF(6, 2), intoPool + QPointF(8, 16));
  // The left-hand jug is tipped -50 degrees, so its mouth turns left, over the bank. Its stream
  // falls 6 left and 12 down onto the land.
  const QPointF ontoLand = Jug(p, ink, at.left + QPointF(-2, 4), -50);
  Pour(p, ink, ontoLand, ontoLand + QPointF(-5, 3), ontoLand + QPointF(-6, 12));
}

void Moon(QPainter& p, const Ink& ink) {
  // From low down beside the pool: the path winds away to the left, the near tower stands tall
  // at the left and the far one small on the right, the moon between them.
  Paint(p, HillsPath({{-90, 14}, {-40, 8}, {10, 16}, {90, 8}}, 100), Mix(Distant(ink), ink.ground, 0.3), ink, 0.5);
  Paint(p, HillsPath({{-90, 22}, {0, 24}, {90, 20}}, 100), Vertical(ink.leaf, ink.leaf.darker(160), 20, 80), ink);
  // The path is 4 wide at its far end, y 20, and 16 wide at y 58, where it meets the top of the
  // pool ellipse (68 - 10).
  QPainterPath path;
  path.moveTo(-6, 20);
  path.cubicTo(-16, 30, 20, 36, 10, 58);
  path.lineTo(26, 58);
  path.cubicTo(34, 36, -6, 30, -2, 20);
  path.closeSubpath();
  Paint(p, path, Mix(ink.pale, ink.ground, 0.4), ink, 0.6);
  // The far tower is drawn in place. The near one is drawn at the origin of a frame scaled by 1.9,
  // so all its sizes, including the 30, come out 1.9 times larger at (-38, 40).
  SmallTower(p, ink, 36, 21, 20, Stone(ink));
  p.save();
  p.translate(-38, 40);
  p.scale(1.9, 1.9);
  SmallTower(p, ink, 0, 0, 30, Stone(ink));
  p.restore();
  const QPointF moon(8, -34);
  Halo(p, moon, 28, WithAlpha(ink.glow, 200));
  // The full disc comes first and the crescent is laid over it, offset 3 to the right, for the
  // moon's face.
  Paint(p, CirclePath(moon, 15), Radial(ink.glow.lighter(110), ink.glow.darker(110), moon, 16), ink);
  Paint(p, CrescentPath(moon + QPointF(3, 0), 10, 0.55, 0), Mix(ink.glow, ink.metal, 0.5), ink, 0.6);
  // Nine drops spaced 4 apart across 32 units under the moon. Their heights cycle through 22, 26
  // and 30 below it; for example k = 4 gives (8, -8).
  for (int k = 0; k < 9; ++k) {
    const double x = moon.x() - 16 + k * 4;
    Paint(p, DropPath({x, moon.y() + 22 + (k % 3) * 4.0}, 2.2), ink.glow, ink, 0.4);
  }
  // The wolf faces right and the dog faces left, so the two face each other across the path.
  DrawBeast(p, Beast::Wolf, {-20, 46}, 17, 1, Mix(ink.ground, ink.pale, 0.5), ink);
  DrawBeast(p, Beast::Dog, {40, 42}, 15, -1, ink.pale, ink);
  Water(p, ink, EllipsePath({14, 68}, 38, 10), 58, 78);
  // A small oval body at (12, 62), inside the pool, with two claws raised towards the path.
  p.save();
  p.translate(12, 62);
  Paint(p, EllipsePath({0, 0}, 3.4, 5), kFireOuter.darker(110), ink, 0.6);
  QPainterPath claws;
  claws.moveTo(-2, -4);
  claws.lineTo(-5, -9);
  claws.moveTo(2, -4);
  claws.lineTo(5, -9);
  Limb(p, claws, kFireOuter, ink, 1.6);
  p.restore();
}

// Back to front: the ground, the sun, the sunflowers, the wall that hides their stem bases, the
// horse, the child, then the pole and banner.
void Sun(QPainter& p, const Ink& ink) {
  // The sun hangs high on the left; the wall runs low across the back with its four sunflowers
  // clustered at the left, and the child rides out to the left on a large pale horse.
  Paint(p, HillsPath({{-90, 34}, {90, 34}}, 100), Vertical(ink.leaf, ink.leaf.darker(160), 34, 80), ink);
  DrawSun(p, {-16, -30}, 19, ink, 12, true);
  for (double x : {-46.0, -38.0, -30.0, -22.0}) {
    const double y = static_cast<int>(x) % 16 == 0 ? 14 : 8;
    // Each stem starts at y 26, which the wall (y 22 to 35) painted after it covers, so the
    // flowers seem to grow behind the wall.
    QPainterPath stem;
    stem.moveTo(x, 26);
    stem.lineTo(x, y + 2);
    Stroke(p, stem, ink.leaf.darker(130), ink.width * 1.5);
    const QPointF head(x, y);
    // Each flower is a 12-pointed star of petals with a dark round centre.
    Paint(p, StarPath(head, 12, 6.5, 3.5, -90), Mix(ink.glow, ink.metal, 0.6), ink, 0.6);
    Paint(p, CirclePath(head, 2.8), ink.metalDark, ink, 0.5);
  }
  QPainterPath wall;
  wall.addRect(QRectF(-90, 22, 180, 13));
  const QColor stone = Stone(ink);
  Paint(p, wall, Vertical(stone.lighter(115), stone.darker(130), 22, 35), ink);
  QPainterPath bricks;
  // Two brick rows, each 6.5 high. The second adds the bed joint at y 28.5, and its head joints
  // start at x -81 rather than -86, half of the 10-unit spacing, so the bricks are staggered.
  for (int row = 0; row < 2; ++row) {
    const double y = 22 + row * 6.5;
    if (row > 0) {
      bricks.moveTo(-90, y);
      bricks.lineTo(90, y);
    }
    for (double x = -86 + row * 5; x < 90; x += 10) {
      bricks.moveTo(x, y);
      bricks.lineTo(x, y + 6.5);
    }
  }
  Stroke(p, bricks, WithAlpha(ink.line, 80), ink.width * 0.5);
  // The horse is drawn first and its returned saddle point becomes the child's feet.
  const QPointF saddle = DrawBeast(p, Beast::Horse, {6, 76}, 42, -1, ink.pale, ink);
  Person child;
  child.feet = saddle;
  child.height = 42;
  child.pose = Pose::Ride;
  child.child = true;
  child.facing = -1;
  child.robe = ink.glow;
  child.head = Headwear::Wreath;
  child.left = Arm::Cheer;
  child.right = Arm::Cheer;
  const Reach at = DrawPerson(p, child, ink);
  // The pole leans forward from 4 below the right hand to 18 above it. The banner hangs from its
  // top and streams up to 24 units to the right, behind the leftward ride.
  QPainterPath pole;
  pole.moveTo(at.right + QPointF(-2, 4));
  pole.lineTo(at.right + QPointF(6, -18));
  Limb(p, pole, Wood(ink), ink, 1.2);
  const QPointF top = at.right + QPointF(6, -18);
  QPainterPath banner;
  banner.moveTo(top);
  banner.cubicTo(top + QPointF(10, -2), top + QPointF(16, 6), top + QPointF(24, 4));
  banner.lineTo(top + QPointF(20, 12));
  banner.cubicTo(top + QPointF(14, 12), top + QPointF(8, 8), top + QPointF(2, 10));
  banner.closeSubpath();
  Paint(p, banner, kFireOuter, ink, 0.7);
}

// Back to front: the sea, the far land, the risen figures in their boxes, the cloud, the angel,
// then the banner and the horn.
void Judgement(QPainter& p, const Ink& ink) {
  // The angel leans down from the middle of the sky, the trumpet pointing down to the left; the
  // open boxes float at different distances, the nearest large on the right.
  QPainterPath sea;
  sea.addRect(QRectF(-90, 26, 180, 80));
  Water(p, ink, sea, 26, 80);
  Paint(p, HillsPath({{-90, 27}, {-50, 18}, {-20, 26}}, 27.5), Distant(ink), ink, 0.5);
  // One entry per risen figure: the box centre, a scale for both the figure and the box, and
  // whether it is drawn as a child.
  struct Rising {
    QPointF at;
    double scale;
    bool child;
  };
  // Smaller scales sit higher on the page and so read as further off. The nearest, at scale 1.3,
  // is at (26, 64).
  for (const Rising& r : {Rising{{2, 38}, 0.7, true}, Rising{{-30, 48}, 0.9, false}, Rising{{26, 64}, 1.3, false}}) {
    Person risen;
    // Each figure's feet sit 2 × scale below its box centre, and its height is 26 × scale. At
    // scale 1.3 the feet are at (26, 66.6) and the height is 33.8.
    risen.feet = r.at + QPointF(0, 2 * r.scale);
    risen.height = 26 * r.scale;
    risen.robe = Mix(ink.pale, ink.ground, 0.2);
    risen.left = Arm::Cheer;
    risen.right = Arm::Cheer;
    risen.child = r.child;
    DrawPerson(p, risen, ink);
    // The box is a trapezoid, 2w wide at the top and 1.6w at the bottom, with a height of 2h. It
    // is painted after its figure so it hides the lower body; at scale 1.3, w is 11.7 and h is
    // 3.9.
    const double w = 9 * r.scale;
    const double h = 3 * r.scale;
    QPainterPath box = PolygonPath({r.at + QPointF(-w, -h), r.at + QPointF(w, -h), r.at + QPointF(w * 0.8, h), r.at + QPointF(-w * 0.8, h)});
    Paint(p, box, Vertical(Wood(ink).lighter(130), Wood(ink).darker(120), r.at.y() - h, r.at.y() + h), ink);
  }
  // The cloud goes down after the risen figures and before the angel, so the angel stands on it.
  DrawCloud(p, {0, -20}, 70, 14, ink);
  Person angel;
  angel.feet = {6, -22};
  angel.height = 44;
  angel.robe = ink.pale;
  angel.wings = ink.accent;
  angel.facing = -1;
  angel.left = Arm::Forward;
  angel.right = Arm::Out;
  const Reach at = DrawPerson(p, angel, ink);
  // The horn always ends at the fixed bell point (-34, 8), whatever the hand's position. Its angle
  // and length are measured from the mouth at the hand to that point.
  const QPointF mouth = at.left + QPointF(0, 1);
  const QPointF bell(-34, 8);
  const double angle = qRadiansToDegrees(std::atan2(bell.y() - mouth.y(), bell.x() - mouth.x()));
  const double length = std::hypot(bell.x() - mouth.x(), bell.y() - mouth.y());
  Halo(p, bell, 20, WithAlpha(ink.glow, 200));
  // The banner hangs from the point 45% of the way along the horn. It is drawn before the horn so
  // the tube crosses its top.
  const QPointF hang = mouth + (bell - mouth) * 0.45;
  QPainterPath banner = PolygonPath({hang, hang + QPointF(-10, 6), hang + QPointF(-6, 22), hang + QPointF(2, 18),
                                     hang + QPointF(6, 20), hang + QPointF(4, 4)});
  Paint(p, banner, Vertical(ink.pale.lighter(130), ink.pale, hang.y(), hang.y() + 22), ink);
  QPainterPath cross;
  const QPointF mid = hang + QPointF(-1, 12);
  cross.moveTo(mid + QPointF(0, -5));
  cross.lineTo(mid + QPointF(0, 6));
  cross.moveTo(mid + QPointF(-4.5, 0));
  cross.lineTo(mid + QPointF(4.5, 0));
  // Flat caps end the cross arms square, exactly at ±4.5 and -5 to 6.
  Stroke(p, cross, kFireOuter, 2.2, Qt::FlatCap);
  // In the rotated frame the horn lies along +x from the mouth. It is a thin tube about 3 wide
  // that flares over its last 10 units to a bell 14 wide.
  p.save();
  p.translate(mouth);
  p.rotate(angle);
  QPainterPath horn;
  horn.moveTo(0, -1.4);
  horn.lineTo(length - 10, -1.6);
  horn.quadTo(length - 2, -2.2, length, -7);
  horn.lineTo(length, 7);
  horn.quadTo(length - 2, 2.2, length - 10, 1.6);
  horn.lineTo(0, 1.4);
  horn.closeSubpath();
  Paint(p, horn, Vertical(ink.metal.lighter(130), ink.metalDark, -7, 7), ink);
  p.restore();
}

// Back to front: the corner clouds, the halo, the two halves of the wreath, the ties at top and
// bottom, the dancer, the wands and the sash.
void World(QPainter& p, const Ink& ink) {
  // A round wreath, the dancer turned to the right within it.
  for (QPointF at : {QPointF(-36, -52), QPointF(36, -52), QPointF(-36, 64), QPointF(36, 64)}) DrawCloud(p, at, 22, 8, ink);
  const QPointF c(0, 6);
  Halo(p, c, 52, WithAlpha(ink.glow, 170));
  // Each side runs from the shared bottom point through the side point at radius 42 to a top
  // point. The top points sit 2 either side of the centre line, leaving a small gap.
  for (int side : {-1, 1}) {
    // Two quarter arcs a side make the wreath round.
    const QPointF bottom = c + QPointF(0, 42);
    const QPointF middle = c + QPointF(side * 42, 0);
    const QPointF top = c + QPointF(side * 2, -42);
    QPainterPath stem;
    stem.moveTo(bottom);
    // Control points at ±40 against end points at radius 42 make each pair of quadratics close to
    // a quarter circle.
    stem.quadTo(c + QPointF(side * 40, 40), middle);
    stem.quadTo(c + QPointF(side * 40, -40), top);
    Stroke(p, stem, ink.leaf.darker(140), ink.width * 1.4);
    QPainterPath leaves = LeafSpray(bottom, c + QPointF(side * 40, 40), middle, 8, 8, 4, true);
    leaves.addPath(LeafSpray(middle, c + QPointF(side * 40, -40), top, 8, 8, 4, true));
    // The leaf gradient spans the wreath's full height, c.y() ± 42, so both halves shade alike.
    Paint(p, leaves, Vertical(ink.leaf.lighter(130), ink.leaf.darker(120), c.y() - 42, c.y() + 42), ink, 0.6);
  }
  // Ties are placed at y -37 and 49, one unit outside the wreath's top and bottom.
  for (double y : {c.y() - 43, c.y() + 43}) {
    for (int side : {-1, 1}) {
      QPainterPath tail;
      tail.moveTo(0, y);
      tail.quadTo(side * 5, y + 6, side * 8, y + 12);
      Limb(p, tail, ink.accent, ink, 2);
    }
    // The knot is painted after its two tails so it covers where they start.
    Paint(p, EllipsePath({0, y}, 6, 3.4), Shaded(ink.accent.lighter(130), ink.accent.darker(130), QRectF(-6, y - 3, 12, 7)),
          ink);
  }
  Person dancer;
  dancer.feet = {2, 36};
  dancer.height = 54;
  dancer.pose = Pose::Walk;
  dancer.facing = 1;
  dancer.robe = ink.pale;
  dancer.left = Arm::Out;
  dancer.right = Arm::Raised;
  const Reach at = DrawPerson(p, dancer, ink);
  // Each wand is 14 long and centred on its hand.
  for (const QPointF& hand : {at.left, at.right}) {
    QPainterPath wand;
    wand.moveTo(hand + QPointF(0, -7));
    wand.lineTo(hand + QPointF(0, 7));
    Limb(p, wand, ink.metal, ink, 1.2);
  }
  // The sash runs from beside the head down across the body, ending 42 below the head, 10 to the
  // left of it.
  QPainterPath sash;
  sash.moveTo(at.head + QPointF(8, 10));
  sash.cubicTo(at.head + QPointF(18, 26), at.head + QPointF(-14, 24), at.head + QPointF(-10, 42));
  Limb(p, sash, ink.accent, ink, 2.2);
}

}  // namespace

// Draws the card and returns true for each of the eleven cards from Justice to the World. For any
// other value of `major` it draws nothing and returns false.
bool DrawAldermoorJusticeToWorld(QPainter& p, Major major, const Ink& ink) {
  switch (major) {
    case Major::Justice: Justice(p, ink); return true;
    case Major::HangedMan: HangedMan(p, ink); return true;
    case Major::Death: Death(p, ink); return true;
    case Major::Temperance: Temperance(p, ink); return true;
    case Major::Devil: Devil(p, ink); return true;
    case Major::Tower: Tower(p, ink); return true;
    case Major::Star: Star(p, ink); return true;
    case Major::Moon: Moon(p, ink); return true;
    case Major::Sun: Sun(p, ink); return true;
    case Major::Judgement: Judgement(p, ink); return true;
    case Major::World: World(p, ink); return true;
    default: return false;
  }
}

}  // namespace cardart
