// Emblems of the Major Arcana from Justice to the World, in the emblem box (-50, -60) .. (50, 60).

#include <QTransform>
#include <QtMath>
#include <vector>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardMajorPieces.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// The hall comes first, curtain, folds, pelmet and floor, then the halo, the stone seat and the
// seated figure, and last the sword and scales placed from its Reach.
void Justice(QPainter& p, const Ink& ink) {
  // A draped hall: curtain behind, a tiled floor in front.
  QPainterPath curtain;
  curtain.addRect(QRectF(-80, -30, 160, 78));
  // The curtain spans y -30 to 48, the same range its gradient is given.
  Paint(p, curtain, Vertical(ink.body, ink.bodyDark, -30, 48), ink, 0);
  QPainterPath folds;
  // Nine folds at x -44 to 44 in steps of 11, each bowing 3 to the right at mid height; the folds
  // cover only that middle part of the 160-wide curtain.
  for (double x = -44; x <= 44; x += 11) {
    folds.moveTo(x, -30);
    folds.quadTo(x + 3, 10, x, 48);
  }
  Stroke(p, folds, WithAlpha(ink.bodyDark.darker(130), 150), ink.width * 1.4);
  QPainterPath pelmet;
  pelmet.moveTo(-80, -36);
  pelmet.lineTo(80, -36);
  pelmet.lineTo(80, -30);
  // Ten scallops of 16 cover the 160-unit width from 80 to -80, each dipping to y -22, 8 below the
  // straight edge at -30.
  for (int k = 0; k < 10; ++k) {
    const double x = 80 - k * 16;
    pelmet.quadTo(x - 8, -22, x - 16, -30);
  }
  pelmet.closeSubpath();
  Paint(p, pelmet, Vertical(ink.metal, ink.metalDark, -36, -24), ink);
  QPainterPath floor;
  floor.addRect(QRectF(-80, 46, 160, 60));
  Paint(p, floor, Vertical(Stone(ink).lighter(110), Stone(ink).darker(140), 46, 70), ink);
  QPainterPath tiles;
  // Each joint starts at 5k on the floor's back edge and ends at 14k at y 70, so the lines fan out
  // towards the viewer: k 6 runs from (30, 46) to (84, 70). One crosswise line at 54 completes the
  // tiles.
  for (int k = -6; k <= 6; ++k) {
    tiles.moveTo(k * 5, 46);
    tiles.lineTo(k * 14, 70);
  }
  tiles.moveTo(-80, 54);
  tiles.lineTo(80, 54);
  Stroke(p, tiles, WithAlpha(ink.line, 80), ink.width * 0.6);

  // Justice seated and crowned, the sword upright in one hand and the scales level in the other.
  Halo(p, {0, -16}, 40, WithAlpha(ink.glow, 170));
  // The seat covers the lower part of the halo, and the figure painted next covers the seat.
  QPainterPath seat;
  seat.addRect(QRectF(-26, -26, 52, 74));
  Paint(p, seat, Vertical(Stone(ink).lighter(110), Stone(ink).darker(130), -26, 48), ink);
  Person judge;
  judge.feet = {0, 50};
  judge.height = 84;
  judge.pose = Pose::Sit;
  judge.robe = ink.body;
  judge.mantle = ink.leaf.darker(110);
  judge.head = Headwear::Crown;
  judge.right = Arm::Raised;
  judge.left = Arm::Offer;
  const Reach at = DrawPerson(p, judge, ink);
  // The sword gets its own recoloured copy; bodyLight and accent are set afterwards so they win
  // over what Recoloured set.
  Ink steel = Recoloured(ink, Mix(ink.pale, ink.water, 0.25));
  steel.bodyLight = ink.pale;
  steel.accent = ink.body;
  // At size 40 the sword is centred 16 above at.right.
  DrawSuitSymbolAt(p, Suit::Swords, at.right + QPointF(0, -16), 40, steel, ink.width * 0.8);
  // The beam is 24 wide, 2 above at.left; both pans hang from its ends by the same 12-unit chains
  // and end 16 down, so the scales always read as level.
  const QPointF hook = at.left + QPointF(0, -2);
  QPainterPath beam;
  beam.moveTo(hook + QPointF(-12, 0));
  beam.lineTo(hook + QPointF(12, 0));
  Limb(p, beam, ink.metal, ink, 1.4);
  for (int side : {-1, 1}) {
    const QPointF end = hook + QPointF(side * 12, 0);
    QPainterPath chains;
    chains.moveTo(end);
    chains.lineTo(end + QPointF(-5, 12));
    chains.moveTo(end);
    chains.lineTo(end + QPointF(5, 12));
    Stroke(p, chains, ink.metal, ink.width * 0.6);
    QPainterPath pan;
    pan.moveTo(end + QPointF(-6, 12));
    pan.lineTo(end + QPointF(6, 12));
    pan.quadTo(end + QPointF(5, 16), end + QPointF(0, 16));
    pan.quadTo(end + QPointF(-5, 16), end + QPointF(-6, 12));
    pan.closeSubpath();
    // The gradient runs from end.y() + 12 to + 16, the pan's own top and bottom.
    Paint(p, pan, Vertical(ink.metal.lighter(120), ink.metalDark, end.y() + 12, end.y() + 16), ink, 0.6);
  }
}

// The hanging figure is built here from separate paths rather than through DrawPerson, with the
// head at y 30 below the feet; after the tree come rope, legs, halo, arms, tunic, belt, hair and
// head, in that order.
void HangedMan(QPainter& p, const Ink& ink) {
  Paint(p, HillsPath({{-80, 44}, {-30, 38}, {20, 44}, {80, 38}}, 100), Vertical(ink.leaf, ink.leaf.darker(160), 38, 70),
        ink);
  const QColor wood = Wood(ink);
  // The living tau cross.
  QPainterPath post;
  post.addRect(QRectF(-4.5, -44, 9, 100));
  // The brush comes from an immediately called lambda: a horizontal gradient from x -5 to 5, just
  // wider than the 9-unit post, light on the left and dark on the right, so the post looks round.
  Paint(p, post, QBrush([&] {
          QLinearGradient g(-5, 0, 5, 0);
          g.setColorAt(0, wood.lighter(130));
          g.setColorAt(1, wood.darker(130));
          return g;
        }()),
        ink);
  QPainterPath bar;
  bar.addRoundedRect(QRectF(-38, -50, 76, 9), 3, 3);
  Paint(p, bar, Vertical(wood.lighter(130), wood.darker(130), -50, -41), ink);
  // The two bar points at y -50 pass at.y() < -45 and get -110; of the two on the post, x 4.5 on
  // its right edge gets -30 and x -4.5 on its left edge 210.
  for (QPointF at : {QPointF(-30, -50), QPointF(24, -50), QPointF(4.5, 10), QPointF(-4.5, 34)}) {
    Paint(p, LeafPath(at, 8, 4, at.y() < -45 ? -110 : (at.x() > 0 ? -30 : 210)), ink.leaf, ink, 0.6);
  }

  // The man hangs head down by one foot, the other leg crossed behind, a halo round his head.
  const QColor skin = Mix(ink.pale, ink.metal, 0.25);
  QPainterPath rope;
  // The rope runs from the bar's underside at -41 to -35, where the ankle ellipse is centred.
  rope.moveTo(0, -41);
  rope.lineTo(0, -35);
  Stroke(p, rope, ink.line, ink.width * 1.8);
  // The bent leg goes from the hip at (1, -4) out to the knee at (15, -19) and back to (-1, -25)
  // beside the straight leg, which is painted after it and covers its end.
  QPainterPath bentLeg;
  bentLeg.moveTo(1, -4);
  bentLeg.lineTo(15, -19);
  bentLeg.lineTo(-1, -25);
  Limb(p, bentLeg, ink.accent.darker(115), ink, 5);
  QPainterPath straightLeg;
  straightLeg.moveTo(0, -34);
  straightLeg.lineTo(0, -4);
  Limb(p, straightLeg, ink.accent, ink, 5.4);
  Paint(p, EllipsePath({0, -35}, 3.4, 2.2), ink.bodyDark, ink, 0.6);
  // Halo and disc are centred on (0, 30), 2.5 below the head's centre at 27.5, and come before the
  // arms, tunic and head so those lie over the glow.
  Halo(p, {0, 30}, 22, WithAlpha(ink.glow, 255));
  Paint(p, CirclePath({0, 30}, 11), WithAlpha(ink.glow, 210), ink, 0.6);
  // Arms folded behind the back: only the elbows show.
  QPainterPath arms;
  // The elbows stick out to x ±12 at y 9, between the shoulders near 17 and the waist near 2; the
  // tunic painted next covers the arms' ends.
  arms.moveTo(-5, 17);
  arms.lineTo(-12, 9);
  arms.lineTo(-4, 2);
  arms.moveTo(5, 17);
  arms.lineTo(12, 9);
  arms.lineTo(4, 2);
  Limb(p, arms, ink.bodyLight, ink, 3.8);
  QPainterPath tunic;
  tunic.moveTo(-7, -7);
  tunic.lineTo(7, -7);
  tunic.lineTo(6.5, 20);
  tunic.quadTo(0, 22.5, -6.5, 20);
  tunic.closeSubpath();
  Paint(p, tunic, Vertical(ink.bodyLight, ink.body, -7, 21), ink);
  QPainterPath belt;
  belt.moveTo(-7, -1);
  belt.lineTo(7, -1);
  Stroke(p, belt, ink.metal, 1.8);
  // The hair hangs from y 29 down to 38, below the head, as it would for a man upside down; the
  // head circle painted after covers its top.
  QPainterPath hair;
  hair.moveTo(-5.5, 29);
  hair.quadTo(-6, 36, -3, 38);
  hair.lineTo(3, 38);
  hair.quadTo(6, 36, 5.5, 29);
  hair.closeSubpath();
  Paint(p, hair, ink.metal, ink, 0.8);
  Paint(p, CirclePath({0, 27.5}, 5.8), skin, ink);
  // The eyes are plain dots with no pen and an ink.line brush, set 1 below the head's centre, the
  // side where the hair hangs.
  p.setPen(Qt::NoPen);
  p.setBrush(ink.line);
  p.drawEllipse(QPointF(-2.2, 28.5), 0.7, 0.7);
  p.drawEllipse(QPointF(2.2, 28.5), 0.7, 0.7);
}

void Death(QPainter& p, const Ink& ink) {
  // horizon is shared by the sun's clip, the ground, the river's far end and the towers' base, so
  // changing it moves them together.
  const double horizon = 12;
  // The sun going down between two towers.
  p.save();
  QPainterPath sky;
  // The clip spans y -90 to horizon (a height of 90 + 12) and the sun is centred on the horizon,
  // so only its upper half shows; save and restore keep the clip from reaching later drawing.
  sky.addRect(QRectF(-90, -90, 180, 90 + horizon));
  p.setClipPath(sky, Qt::IntersectClip);
  // The sun is given a copy of the ink recoloured to body.
  DrawSun(p, {0, horizon}, 15, Recoloured(ink, ink.body), 16, false);
  p.restore();
  Paint(p, HillsPath({{-90, horizon}, {90, horizon}}, 100), Vertical(ink.ground, ink.ground.darker(150), horizon, 70),
        ink);
  // The river is 8 wide at the horizon (x -4 to 4) and 64 wide at y 70 (-30 to 34), so it widens
  // towards the viewer.
  QPainterPath river;
  river.moveTo(-4, horizon);
  river.lineTo(4, horizon);
  river.cubicTo(14, 26, -4, 38, 34, 70);
  river.lineTo(-30, 70);
  river.cubicTo(-30, 40, -14, 26, -4, horizon);
  river.closeSubpath();
  Water(p, ink, river, horizon, 70);
  // The two towers stand at x ±24, 1 below the horizon, 22 tall.
  SmallTower(p, ink, -24, horizon + 1, 22, Stone(ink));
  SmallTower(p, ink, 24, horizon + 1, 22, Stone(ink));
  // A figure of the fallen on the near bank, and Death in black armour riding a pale horse,
  // carrying a black banner with a white rose.
  Person fallen;
  fallen.feet = {-29, 58};  // crown and feet inside the frame
  fallen.height = 30;
  fallen.pose = Pose::Lie;
  fallen.facing = -1;
  fallen.robe = ink.body;
  fallen.head = Headwear::Crown;
  DrawPerson(p, fallen, ink);
  // DrawBeast returns the saddle point, used below as the rider's feet, so the rider stays seated
  // if the horse's place or size changes.
  const QPointF saddle = DrawBeast(p, Beast::Horse, {0, 56}, 36, 1, ink.pale, ink);
  // A copy with only skin changed, mixed halfway towards a fixed light colour, and passed to the
  // rider alone.
  Ink bone = ink;
  bone.skin = Mix(ink.pale, QColor(230, 230, 220), 0.5);
  Person rider;
  rider.feet = saddle;
  rider.height = 46;
  rider.pose = Pose::Ride;
  rider.facing = 1;
  rider.robe = QColor(40, 40, 48);
  rider.head = Headwear::Helmet;
  rider.right = Arm::Raised;
  rider.left = Arm::Forward;
  const Reach at = DrawPerson(p, rider, bone);
  QPainterPath pole;
  pole.moveTo(at.right + QPointF(0, 12));
  pole.lineTo(at.right + QPointF(0, -26));
  Limb(p, pole, Wood(ink), ink, 1.6);
  // The banner's corner is 1 below the pole's top at 26 above at.right.
  const QPointF top = at.right + QPointF(0, -25);
  // The free edge has an inward notch at half height, going from 22 out in to 19 and back to 22;
  // the rose sits at (10, 8.5) inside it.
  QPainterPath flag = PolygonPath({top, top + QPointF(22, 2), top + QPointF(19, 10), top + QPointF(22, 18), top + QPointF(0, 16)});
  Paint(p, flag, QColor(30, 30, 36), ink);
  Paint(p, RosePath(top + QPointF(10, 8.5), 4.5), ink.pale, ink, 0.5);
  Paint(p, CirclePath(top + QPointF(10, 8.5), 1.2), ink.metal, ink, 0.3);
}

// The same mountain polygon is painted twice with the sun between: the sun is clipped to above y
// -4, but it can still cross the peaks at -8 and -12, and the second pass covers that so the sun
// lies behind them.
void Temperance(QPainter& p, const Ink& ink) {
  // A path from the pool to a crown of light between two peaks.
  Paint(p, PolygonPath({{-10, 24}, {20, -8}, {30, 0}, {40, -12}, {80, 20}, {80, 30}, {-10, 30}}), Distant(ink), ink,
        0.6);
  p.save();
  QPainterPath behind;
  behind.addRect(QRectF(-90, -90, 180, 86));
  // The clip ends at y -4, the sun's centre, cutting off its lower half; restore removes it before
  // anything else is drawn.
  p.setClipPath(behind, Qt::IntersectClip);
  DrawSun(p, {30, -4}, 6, ink, 12, false);
  p.restore();
  Paint(p, PolygonPath({{-10, 24}, {20, -8}, {30, 0}, {40, -12}, {80, 20}, {80, 30}, {-10, 30}}), Distant(ink), ink,
        0.6);
  Paint(p, HillsPath({{-80, 22}, {-30, 26}, {20, 20}, {80, 26}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), 20, 60),
        ink);
  QPainterPath path;
  // The path is 2 wide at y 22 and widens to 10 at y 42, inside the pool's top edge at 40.
  path.moveTo(28, 22);
  path.cubicTo(24, 30, 40, 34, 28, 42);
  path.lineTo(38, 42);
  path.cubicTo(50, 34, 30, 30, 30, 22);
  path.closeSubpath();
  Paint(p, path, Mix(ink.pale, ink.ground, 0.3), ink, 0.6);
  // The pool ellipse spans y 40 to 60, the range passed to Water.
  Water(p, ink, EllipsePath({-6, 50}, 44, 10), 40, 60);
  // Irises by the water.
  for (QPointF at : {QPointF(-42, 36), QPointF(-34, 32)}) {
    // Each iris is a 14-unit stem, one long leaf from its foot, three petals at -90, -150 and -30
    // round the top, and a smaller metal piece at 90.
    QPainterPath stem;
    stem.moveTo(at + QPointF(0, 14));
    stem.lineTo(at);
    Stroke(p, stem, ink.leaf.darker(130), ink.width * 1.2);
    Paint(p, LeafPath(at + QPointF(0, 12), 12, 3, -80), ink.leaf, ink, 0.5);
    for (double a : {-90.0, -150.0, -30.0}) Paint(p, LeafPath(at, 6, 4, a), ink.accent.lighter(120), ink, 0.6);
    Paint(p, LeafPath(at, 5, 3.6, 90), ink.metal, ink, 0.4);
  }
  // The winged angel, one foot in the pool, pouring water from one cup into the other.
  Halo(p, {0, -20}, 40, WithAlpha(ink.glow, 170));
  Person angel;
  angel.feet = {-2, 52};
  angel.height = 92;
  angel.robe = ink.pale;
  angel.wings = kFireOuter;
  angel.head = Headwear::Circlet;
  angel.left = Arm::Out;
  angel.right = Arm::Offer;
  const Reach at = DrawPerson(p, angel, ink);
  // A small glow triangle from 20 to 26 below the head point, 8 wide at its top.
  Paint(p, PolygonPath({{-4, at.head.y() + 20}, {4, at.head.y() + 20}, {0, at.head.y() + 26}}), ink.glow, ink, 0.4);
  // The cups share a copy recoloured to metal, with a lighter and a darker metal for their
  // shading.
  Ink cupInk = Recoloured(ink, ink.metal);
  cupInk.bodyLight = ink.metal.lighter(135);
  cupInk.bodyDark = ink.metalDark;
  // The right cup is drawn first because its returned point is where the stream ends.
  const QPointF to = TippedCup(p, cupInk, at.right + QPointF(2, -6), 20, -10, {0, -0.42});
  // The stream's start repeats the placement of the left cup drawn below: origin at.left + (0, 6),
  // rotation 40 and size 20, applied to (0.27 × 20, -0.42 × 20) = (5.4, -8.4). The two must change
  // together; that cup is drawn after the stream so it covers the stream's start.
  const QPointF from = QTransform().translate(at.left.x(), at.left.y() + 6).rotate(40).map(QPointF(0.27 * 20, -0.42 * 20));
  QPainterPath stream;
  stream.moveTo(from);
  // The stream sags across the breast, well clear of the face.
  stream.cubicTo(from + QPointF(10, 12), to + QPointF(-14, 4), to + QPointF(0, 1));
  // Dark and wide, then lighter water and narrower, as with the other two-pass strokes.
  Stroke(p, stream, ink.line, 3.2);
  Stroke(p, stream, ink.water.lighter(130), 1.8);
  TippedCup(p, cupInk, at.left + QPointF(0, 6), 20, 40, {0, 0});
}

void Devil(QPainter& p, const Ink& ink) {
  Paint(p, PolygonPath({{-90, 40}, {-50, 34}, {-20, 40}, {20, 36}, {60, 42}, {90, 38}, {90, 100}, {-90, 100}}),
        Vertical(ink.ground.darker(120), ink.ground.darker(200), 34, 70), ink);
  // The horned figure crouched on its block, bat wings spread, a torch held down; a chained pair
  // below, small horns grown on them too, their collars loose enough to lift off.
  Halo(p, {0, -20}, 46, WithAlpha(kFireOuter, 140));
  // The block spans y 2 to 32, and the seated figure's feet at y 4 put it on top.
  QPainterPath block;
  block.addRect(QRectF(-18, 2, 36, 30));
  const QColor blockColour = Mix(ink.ground, ink.bodyDark, 0.4);
  Paint(p, block, Vertical(blockColour.lighter(130), blockColour.darker(140), 2, 32), ink);
  Person devil;
  devil.feet = {0, 4};
  devil.height = 62;
  devil.pose = Pose::Sit;
  devil.robe = ink.bodyDark;
  devil.wings = ink.bodyDark.darker(140);
  devil.head = Headwear::Horns;
  devil.right = Arm::Raised;
  devil.left = Arm::Down;
  const Reach at = DrawPerson(p, devil, ink);
  // A five-point star 2 above headTop, turned by 90, with its radial glow centred on the same
  // point.
  Paint(p, StarPath({0, at.headTop - 2}, 5, 5, 2, 90), Radial(ink.glow, ink.metal, {0, at.headTop - 2}, 5), ink, 0.5);
  QPainterPath torch;
  // The torch goes 2 left and 10 down from at.left; its flame starts at that lower end, is given
  // -7 where the other flames here get positive sizes, and its gradient spans at.left.y() + 4 to +
  // 12.
  torch.moveTo(at.left);
  torch.lineTo(at.left + QPointF(-2, 10));
  Limb(p, torch, Wood(ink), ink, 1.6);
  Paint(p, FlamePath(at.left + QPointF(-2, 10), -7, 4), Vertical(kFireInner, kFireOuter, at.left.y() + 4, at.left.y() + 12), ink, 0.5);
  // A ring at (0, 18) on the block's face, stroked dark and wide, then metal and narrow.
  Stroke(p, CirclePath({0, 18}, 3.4), ink.line, 2.8);
  Stroke(p, CirclePath({0, 18}, 3.4), ink.metal, 1.4);
  for (int side : {-1, 1}) {
    Person captive;
    // The captives stand at x ±30, facing -side, towards x 0.
    captive.feet = {side * 30.0, 60};
    captive.height = 40;
    captive.facing = -side;
    captive.robe = Mix(ink.pale, ink.ground, 0.3);
    captive.head = Headwear::Horns;
    const Reach c = DrawPerson(p, captive, ink);
    // The collar point is 5 below c.head; the chain runs from (±3, 21) beside the ring through
    // (±14, 36) to it, so each chain follows its own captive.
    const QPointF neck = c.head + QPointF(0, 5);
    const QPainterPath chain = ChainPath({side * 3.0, 21}, {side * 14.0, 36}, neck, 7, 4);
    Stroke(p, chain, ink.line, 2.2);
    Stroke(p, chain, ink.metal, 1);
    // The collar ellipse is centred where the chain ends.
    Stroke(p, EllipsePath(neck, 4, 1.8), ink.metal, 1.2);
  }
}

void Tower(QPainter& p, const Ink& ink) {
  // The ground polygon's bottom corners reach y 100, and its top, from -16 to 16 at y 28, lies
  // under the tower's base at 30.
  Paint(p, PolygonPath({{-80, 100}, {-46, 44}, {-26, 36}, {-16, 28}, {16, 28}, {28, 38}, {50, 46}, {80, 100}}),
        Vertical(ink.ground, ink.ground.darker(170), 28, 70), ink);
  // The tower and its battlements.
  const QColor stone = Stone(ink);
  // The body is 30 wide at its base (y 30) and 22 at its top (y -34); the gradient across -15..15
  // shades it light on the left and dark on the right.
  QPainterPath body = PolygonPath({{-15, 30}, {15, 30}, {11, -34}, {-11, -34}});
  Paint(p, body, QBrush([&] {
          QLinearGradient g(-15, 0, 15, 0);
          g.setColorAt(0, stone.lighter(120));
          g.setColorAt(1, stone.darker(140));
          return g;
        }()),
        ink);
  p.save();
  // The brick lines run past the body's sides and are clipped to it, so they follow its slope;
  // save and restore drop the clip afterwards.
  p.setClipPath(body, Qt::IntersectClip);
  QPainterPath bricks;
  // Sixteen rows of 4 fill the body's 64-unit height from -34 to 30; joints are 6 apart, with odd
  // rows shifted 3 so they stagger.
  for (int row = 0; row < 16; ++row) {
    const double y = -34 + row * 4;
    bricks.moveTo(-20, y);
    bricks.lineTo(20, y);
    for (double x = -18 + (row % 2) * 3; x < 18; x += 6) {
      bricks.moveTo(x, y);
      bricks.lineTo(x, y + 4);
    }
  }
  Stroke(p, bricks, WithAlpha(ink.line, 70), ink.width * 0.5);
  p.restore();
  QPainterPath battlements;
  // Four merlons 4.4 wide and 7.2 apart from x -13 end at 13 and are symmetric about x 0:
  // -13..-8.6, -5.8..-1.4, 1.4..5.8, 8.6..13.
  for (int k = 0; k < 4; ++k) battlements.addRect(QRectF(-13 + k * 7.2, -40, 4.4, 7));
  Paint(p, battlements, stone, ink);
  for (QPointF w : {QPointF(0, -22), QPointF(-5, -2), QPointF(5, 14)}) {
    QPainterPath window;
    // Each window is 5.2 by 9 round its point, with a flame from 1 above it whose last argument is
    // 0.3 × x: 0 for the middle window, -1.5 and 1.5 for the side ones.
    window.addRoundedRect(QRectF(w.x() - 2.6, w.y() - 4, 5.2, 9), 2.6, 2.6);
    Paint(p, window, kFireInner, ink, 0.8);
    Paint(p, FlamePath(w + QPointF(0, -1), 9, 4, w.x() * 0.3), Vertical(kFireInner, kFireOuter, w.y() - 10, w.y()), ink,
          0.6);
  }
  // Three flames over the battlements; 13 - |x| × 0.5 gives 9.5, 13 and 9.5, the middle one
  // tallest.
  for (double x : {-7.0, 0.0, 7.0}) {
    Paint(p, FlamePath({x, -38}, 13 - std::abs(x) * 0.5, 7, x * 0.2), Vertical(kFireInner, kFireOuter, -52, -38), ink,
          0.6);
  }
  // The crown struck off the top.
  p.save();
  // The crown is drawn at (21, -47) and turned 28 degrees about that point; restore undoes this
  // before the lightning.
  p.translate(21, -47);
  p.rotate(28);
  QPainterPath crown = PolygonPath({{-8, 4}, {-9, -5}, {-4.5, -1}, {0, -7}, {4.5, -1}, {9, -5}, {8, 4}});
  Paint(p, crown, Vertical(ink.metal.lighter(125), ink.metalDark, -7, 4), ink);
  p.restore();
  // The lightning.
  QPainterPath bolt = PolygonPath({{-50, -64},
                                   {-30, -50},
                                   {-34, -48},
                                   {-14, -40},
                                   {-18, -38},
                                   {-4, -32},
                                   {-24, -41},
                                   {-20, -43},
                                   {-40, -51},
                                   {-36, -53}});
  // The bolt is a closed ten-point polygon going from (-50, -64) in a zigzag to its point at (-4,
  // -32) and back along a parallel zigzag, a narrow jagged band; the halo is centred near its
  // middle.
  Halo(p, {-20, -44}, 24, WithAlpha(ink.glow, 230));
  Paint(p, bolt, Vertical(QColor(255, 255, 240), ink.glow, -64, -32), ink);
  // Falling sparks.
  for (QPointF at : {QPointF(-30, -16), QPointF(-38, 8), QPointF(-26, 22), QPointF(30, -12), QPointF(36, 8),
                     QPointF(26, 20), QPointF(-40, -30), QPointF(40, -28)}) {
    // Each drop's gradient spans from 3 above to 2 below its point.
    Paint(p, DropPath(at, 3.4), Vertical(kFireInner, kFireOuter, at.y() - 3, at.y() + 2), ink, 0.5);
  }
  // Two people thrown headlong from the tower.
  for (int side : {-1, 1}) {
    // Each figure is drawn in a frame moved to x ±30 (y 4 on the left, 22 on the right) and turned
    // ±150 degrees, so it falls head down; its feet at (0, 16) turn about the frame's origin, not
    // about themselves.
    p.save();
    p.translate(side * 30, side < 0 ? 4 : 22);
    p.rotate(side * 150);
    Person falling;
    falling.feet = {0, 16};
    falling.height = 32;
    falling.robe = side < 0 ? ink.body : ink.water;
    // Only the left figure is crowned.
    falling.head = side < 0 ? Headwear::Crown : Headwear::Bare;
    falling.left = Arm::Cheer;
    falling.right = Arm::Out;
    DrawPerson(p, falling, ink);
    p.restore();
  }
}

void Star(QPainter& p, const Ink& ink) {
  Paint(p, HillsPath({{-80, 22}, {-50, 16}, {-20, 24}}, 100), Vertical(ink.leaf, ink.leaf.darker(160), 16, 60), ink);
  // The pool's top edge curves from (-90, 40) up to (10, 24) and runs nearly flat to (90, 22);
  // Water is given 22 to 64.
  QPainterPath pool;
  pool.moveTo(-90, 100);
  pool.lineTo(-90, 40);
  pool.cubicTo(-50, 34, -26, 22, 10, 24);
  pool.lineTo(90, 22);
  pool.lineTo(90, 100);
  pool.closeSubpath();
  Water(p, ink, pool, 22, 64);
  // Distant hills of height 26 instead of 100 are painted after the water so they lie along its
  // far edge.
  Paint(p, HillsPath({{-20, 24}, {40, 20}, {90, 22}}, 26), Distant(ink), ink, 0.5);

  // The great star and seven small ones.
  const QPointF c(0, -28);
  // Halo, outer star, then inner star: the outer has 8 points from radius 26 to 9, the inner 8
  // from 14 to 6 turned a further 22.5 degrees, half the 45-degree spacing, so its points fall
  // between the outer's.
  Halo(p, c, 44, WithAlpha(ink.glow, 240));
  Paint(p, StarPath(c, 8, 26, 9, -90), Radial(QColor(255, 255, 250), ink.glow, c, 26), ink);
  Paint(p, StarPath(c, 8, 14, 6, -90 + 22.5), Radial(ink.glow, ink.metal, c, 14), ink, 0.7);
  // Three stars on each side mirror each other about x 0; the seventh sits at (0, 6) below the
  // great star.
  for (QPointF at : {QPointF(-36, -48), QPointF(-40, -24), QPointF(-28, -4), QPointF(36, -48), QPointF(40, -24),
                     QPointF(28, -4), QPointF(0, 6)}) {
    Halo(p, at, 8, WithAlpha(ink.glow, 160));
    Paint(p, StarPath(at, 8, 5.5, 2.2, -90), ink.glow, ink, 0.6);
  }
  // The woman kneeling at the water's edge, one jug pouring into the pool and one onto the land.
  Person woman;
  woman.feet = {-4, 44};
  woman.height = 60;
  woman.pose = Pose::Kneel;
  woman.robe = ink.pale;
  woman.left = Arm::Offer;
  woman.right = Arm::Offer;
  const Reach at = DrawPerson(p, woman, ink);
  for (int side : {-1, 1}) {
    // side -1 takes at.left and 1 takes at.right.
    const QPointF hand = side < 0 ? at.left : at.right;
    p.save();
    // The jug is drawn round a point 3 out and 3 below the hand, tipped 60 degrees outwards by
    // side and shrunk to 0.7; restore returns to the plain frame before the stream.
    p.translate(hand + QPointF(side * 3, 3));
    p.rotate(side * 60);
    p.scale(0.7, 0.7);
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
    // The stream's start, 10 out from the hand, is computed in the plain frame, not from the
    // transformed jug, so it must be kept in step by hand if the jug's transform changes.
    const QPointF mouth = hand + QPointF(side * 10, 0);
    QPainterPath stream;
    stream.moveTo(mouth);
    // The left stream falls 16 and the right one 22, so they end at different heights.
    stream.quadTo(mouth + QPointF(side * 5, 4), mouth + QPointF(side * 6, side < 0 ? 16 : 22));
    Stroke(p, stream, ink.line, 2.8);
    Stroke(p, stream, ink.water.lighter(150), 1.6);
  }
}

void Moon(QPainter& p, const Ink& ink) {
  Paint(p, HillsPath({{-80, 18}, {-40, 10}, {0, 16}, {40, 8}, {80, 18}}, 100), Distant(ink), ink, 0.5);
  Paint(p, HillsPath({{-80, 26}, {-30, 22}, {30, 24}, {80, 20}}, 100),
        Vertical(ink.leaf.darker(110), ink.leaf.darker(190), 20, 60), ink);
  // Towers at x ±34 stand on y 26, 30 tall.
  SmallTower(p, ink, -34, 26, 30, Stone(ink));
  SmallTower(p, ink, 34, 26, 30, Stone(ink));
  // The winding path out of the pool, narrowing towards the horizon.
  QPainterPath path;
  std::vector<QPointF> left;
  std::vector<QPointF> right;
  // 17 samples, t from 0 to 1: y runs from 21 at the far end to 47 near the pool, the centre
  // swings by 7 × sin(1.8πt) × (0.4 + t), and the half width 1 + 11t² grows from 1 to 12. At t
  // 0.5: y 34, centre about 1.95, half width 3.75.
  for (int k = 0; k <= 16; ++k) {
    const double t = k / 16.0;
    const double y = 21 + t * 26;
    const double x = 7 * std::sin(t * 2 * M_PI * 0.9) * (0.4 + t);
    const double half = 1 + 11 * t * t;
    left.emplace_back(x - half, y);
    right.emplace_back(x + half, y);
  }
  // The outline goes down the left samples and back up the right ones in reverse, so the closed
  // polygon does not cross itself.
  path.moveTo(left.front());
  for (const QPointF& pt : left) path.lineTo(pt);
  for (auto it = right.rbegin(); it != right.rend(); ++it) path.lineTo(*it);
  path.closeSubpath();
  Paint(p, path, Vertical(Mix(ink.pale, ink.ground, 0.55), Mix(ink.pale, ink.ground, 0.3), 20, 47), ink, 0.6);
  // The pool, y 44 to 68, is painted after the path and covers its wide end at 47.
  Water(p, ink, EllipsePath({0, 56}, 48, 12), 44, 68);
  // A dog and a wolf howl at the moon from either side of the path; a crayfish climbs out of the pool.
  DrawBeast(p, Beast::Dog, {-24, 42}, 16, 1, Mix(ink.pale, ink.metal, 0.3), ink);
  // The dog at (-24, 42) gets direction 1 and the wolf at (24, 42) gets -1, so the two mirror
  // across the path.
  DrawBeast(p, Beast::Wolf, {24, 42}, 16, -1, Mix(ink.ground, ink.pale, 0.4), ink);
  // A body at (0, 54) in the pool and two small ovals at (±3.5, 49) above it.
  Paint(p, EllipsePath({0, 54}, 3, 5), kFireOuter, ink, 0.6);
  for (int side : {-1, 1}) Paint(p, EllipsePath({side * 3.5, 49}, 1.6, 2.6), kFireOuter, ink, 0.5);

  // The moon with its crescent, and the drops falling from it.
  const QPointF c(0, -32);
  Halo(p, c, 44, WithAlpha(ink.glow, 230));
  // Rays first, then the disc of radius 17 with its gradient centre 4 up and left, then the
  // crescent, 2 left of the disc's centre, over it.
  Paint(p, RaysPath(c, 32, 17, 26, 3), Mix(ink.glow, ink.metal, 0.4), ink, 0.5);
  Paint(p, CirclePath(c, 17), Radial(QColor(255, 255, 245), ink.glow, c - QPointF(4, 4), 20), ink);
  Paint(p, CrescentPath(c + QPointF(-2, 0), 12, 0.45, 0), Radial(ink.metal.lighter(120), ink.metal, c, 14), ink, 0.7);
  // Nine drops 6 apart from x -24 to 24, with y = -6 - 2.5|k - 4| + 4 × (k % 2): k 4 gives -6, k 0
  // gives -16, k 1 gives -9.5, so they bow downward under the moon, odd ones 4 lower.
  for (int k = 0; k < 9; ++k) {
    const double x = -24 + k * 6;
    const double y = -6 + std::abs(k - 4) * -2.5 + (k % 2) * 4;
    Paint(p, DropPath({x, y}, 2.6), ink.metal, ink, 0.5);
  }
}

void Sun(QPainter& p, const Ink& ink) {
  Paint(p, HillsPath({{-90, 40}, {90, 40}}, 100), Vertical(ink.leaf, ink.leaf.darker(160), 40, 70), ink);
  DrawSun(p, {0, -20}, 22, ink, 12, true);
  // A wall with sunflowers looking over it.
  for (double x : {-40.0, -27.0, 24.0, 38.0}) {
    // Flowers at x -40, -27, 24 and 38 leave the middle clear; stems from 30 up to 18 and heads at
    // 16 rise above the wall's top at 26, and the wall painted after hides the stems' lower part.
    QPainterPath stem;
    stem.moveTo(x, 30);
    stem.lineTo(x, 18);
    Stroke(p, stem, ink.leaf.darker(130), ink.width * 1.5);
    // x < 0 picks -150 for the left flowers and -30 for the right, mirroring the leaves.
    Paint(p, LeafPath({x, 24}, 7, 4, x < 0 ? -150 : -30), ink.leaf, ink, 0.5);
    const QPointF head(x, 16);
    // A twelve-point star with radii 8 and 4.2 makes the petals, and the 3.6 disc the centre.
    Paint(p, StarPath(head, 12, 8, 4.2, -90), Mix(ink.glow, ink.metal, 0.6), ink, 0.6);
    Paint(p, CirclePath(head, 3.6), Radial(ink.metalDark.lighter(110), ink.metalDark.darker(160), head, 4), ink, 0.6);
  }
  QPainterPath wall;
  wall.addRect(QRectF(-80, 26, 160, 16));
  const QColor stone = Stone(ink);
  Paint(p, wall, Vertical(stone.lighter(115), stone.darker(130), 26, 42), ink);
  QPainterPath bricks;
  // Three courses of 5.3 fill the wall's 16-unit height; row 0 adds no horizontal since the wall's
  // top edge is there. Joints are 12 apart, odd rows shifted 6, starting at -84 so the first
  // course begins left of the wall's edge at -80.
  for (int row = 0; row < 3; ++row) {
    const double y = 26 + row * 5.3;
    if (row > 0) {
      bricks.moveTo(-80, y);
      bricks.lineTo(80, y);
    }
    for (double x = -84 + (row % 2) * 6; x < 80; x += 12) {
      bricks.moveTo(x, y);
      bricks.lineTo(x, y + 5.3);
    }
  }
  Stroke(p, bricks, WithAlpha(ink.line, 90), ink.width * 0.6);
  // The child riding bareback on a white horse, arms wide, a red banner streaming.
  const QPointF saddle = DrawBeast(p, Beast::Horse, {-4, 60}, 30, 1, ink.pale, ink);
  // The saddle point returned by DrawBeast becomes the child's feet.
  Person child;
  child.feet = saddle;
  child.height = 34;
  child.pose = Pose::Ride;
  child.child = true;
  child.facing = 1;
  child.robe = ink.glow;
  child.head = Headwear::Wreath;
  child.left = Arm::Cheer;
  child.right = Arm::Cheer;
  const Reach at = DrawPerson(p, child, ink);
  QPainterPath pole;
  // The pole leans from (2, 4) to (-6, -18) relative to at.left; the banner is hung from that
  // upper end and streams up to 26 to the left.
  pole.moveTo(at.left + QPointF(2, 4));
  pole.lineTo(at.left + QPointF(-6, -18));
  Limb(p, pole, Wood(ink), ink, 1.2);
  const QPointF top = at.left + QPointF(-6, -18);
  QPainterPath banner;
  banner.moveTo(top);
  banner.cubicTo(top + QPointF(-10, -2), top + QPointF(-16, 6), top + QPointF(-26, 4));
  banner.lineTo(top + QPointF(-22, 12));
  banner.cubicTo(top + QPointF(-14, 12), top + QPointF(-8, 8), top + QPointF(-2, 10));
  banner.closeSubpath();
  Paint(p, banner, kFireOuter, ink, 0.7);
}

void Judgement(QPainter& p, const Ink& ink) {
  // Icy mountains over the sea, figures rising from boxes on the water.
  Paint(p,
        PolygonPath({{-90, 30},
                     {-56, 0},
                     {-40, 10},
                     {-20, -8},
                     {0, 14},
                     {24, -4},
                     {48, 12},
                     {70, 0},
                     {90, 24},
                     {90, 40},
                     {-90, 40}}),
        Distant(ink), ink, 0.6);
  QPainterPath sea;
  sea.addRect(QRectF(-90, 28, 180, 80));
  Water(p, ink, sea, 28, 70);
  // The middle figure, at x 0, is set lower (y 52) and drawn as a child through at.x() == 0. Each
  // figure is painted before its box, which spans 3 above to 3 below its point and covers the feet
  // 2 below it.
  for (QPointF at : {QPointF(-28, 46), QPointF(0, 52), QPointF(28, 46)}) {
    Person risen;
    risen.feet = at + QPointF(0, 2);
    risen.height = 24;
    risen.robe = Mix(ink.pale, ink.ground, 0.2);
    risen.left = Arm::Cheer;
    risen.right = Arm::Cheer;
    risen.child = at.x() == 0;
    DrawPerson(p, risen, ink);
    QPainterPath box =
        PolygonPath({at + QPointF(-9, -3), at + QPointF(9, -3), at + QPointF(7, 3), at + QPointF(-7, 3)});
    Paint(p, box, Vertical(Wood(ink).lighter(120), Wood(ink).darker(130), at.y() - 3, at.y() + 3), ink);
  }
  // Rays from the trumpet's bell, and the trumpet with its banner from the clouds.
  const QPointF mouth(-22, -38);
  const QPointF bell(26, -4);
  // With mouth (-22, -38) and bell (26, -4) the difference is (48, 34): angle atan2(34, 48) is
  // about 35.3 degrees and length about 58.8. The horn is then drawn along the x axis in a frame
  // rotated by that angle.
  const double angle = qRadiansToDegrees(std::atan2(bell.y() - mouth.y(), bell.x() - mouth.x()));
  const double length = std::hypot(bell.x() - mouth.x(), bell.y() - mouth.y());
  Halo(p, bell, 30, WithAlpha(ink.glow, 220));
  // The rays go straight through the painter with no pen, so they get no outline; this pen and
  // brush stay set until a later call changes them.
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(ink.glow, 170));
  p.drawPath(RaysPath(bell, 9, 6, 30, 3, angle - 80));
  QPainterPath banner;
  // The banner hangs from 35 and 62 percent of the way along the horn, about (-5.2, -26.1) and
  // (7.8, -16.9), and drops about 20 below them.
  const QPointF hang1 = mouth + (bell - mouth) * 0.35;
  const QPointF hang2 = mouth + (bell - mouth) * 0.62;
  banner.moveTo(hang1);
  banner.lineTo(hang2);
  banner.lineTo(hang2 + QPointF(0, 20));
  banner.lineTo(hang1 + QPointF(8, 22));
  banner.lineTo(hang1 + QPointF(2, 18));
  banner.closeSubpath();
  Paint(p, banner, Vertical(ink.pale, Mix(ink.pale, ink.ground, 0.25), hang1.y(), hang2.y() + 20), ink);
  QPainterPath cross;
  // The cross is centred between the hang points, 1.5 right and 10 down; FlatCap keeps the arm
  // ends square, so the arms are exactly 13.5 and 12 long.
  const QPointF mid = (hang1 + hang2) / 2 + QPointF(1.5, 10);
  cross.moveTo(mid + QPointF(0, -6.5));
  cross.lineTo(mid + QPointF(0, 7));
  cross.moveTo(mid + QPointF(-6, 0));
  cross.lineTo(mid + QPointF(6, 0));
  Stroke(p, cross, ink.body, 2.6, Qt::FlatCap);
  p.save();
  // In the rotated frame the horn runs from the mouth at x 0 to the bell at x length, thickening
  // from 3.2 to 3.6 before flaring to ±9; the ellipse at x length closes the bell.
  p.translate(mouth);
  p.rotate(angle);
  QPainterPath horn;
  horn.moveTo(0, -1.6);
  horn.lineTo(length - 14, -1.8);
  horn.quadTo(length - 3, -2.5, length, -9);
  horn.lineTo(length, 9);
  horn.quadTo(length - 3, 2.5, length - 14, 1.8);
  horn.lineTo(0, 1.6);
  horn.closeSubpath();
  Paint(p, horn, Vertical(ink.metal.lighter(130), ink.metalDark, -9, 9), ink);
  Paint(p, EllipsePath({length, 0}, 2, 9), ink.metalDark, ink, 0.8);
  p.restore();
  // The figure is painted after the horn, and the two clouds after the figure, so the cloud at its
  // feet' level hides its lower body.
  Person angel;
  angel.feet = {-28, -18};
  angel.height = 38;
  angel.robe = ink.pale;
  angel.wings = kFireOuter;
  angel.facing = 1;
  angel.right = Arm::Forward;
  angel.left = Arm::Out;
  DrawPerson(p, angel, ink);
  DrawCloud(p, {-24, -18}, 50, 12, ink);
  DrawCloud(p, {-44, -26}, 28, 10, ink);
}

void World(QPainter& p, const Ink& ink) {
  // Four corner clouds, painted before the halo and wreath.
  for (QPointF at : {QPointF(-38, -50), QPointF(38, -50), QPointF(-38, 56), QPointF(38, 56)}) {
    DrawCloud(p, at, 20, 8, ink);
  }
  const QPointF c(0, 2);
  Halo(p, c, 56, WithAlpha(ink.glow, 200));
  // The wreath, tied at top and bottom.
  for (int side : {-1, 1}) {
    // Each half of the wreath is one quad from the bottom tie at (0, 46) through (±44, 2) to the
    // top tie at (0, -42); LeafSpray gets the same start and control point, so the leaves follow
    // the stem, ending at (±2, -40).
    QPainterPath stem;
    stem.moveTo(0, 46);
    stem.quadTo(side * 44, 2, 0, -42);
    Stroke(p, stem, ink.leaf.darker(150), ink.width * 1.6);
    const QPainterPath leaves = LeafSpray({0, 46}, {side * 44.0, 2}, {side * 2.0, -40}, 12, 9, 4.4, true);
    Paint(p, leaves, Vertical(ink.leaf.lighter(125), ink.leaf.darker(130), -40, 46), ink, 0.7);
  }
  for (double y : {-43.0, 47.0}) {
    // dir is -1 for the top bow at -43 and 1 for the bottom one at 47, so the tails run up and out
    // from the top knot and down and out from the bottom one.
    const double dir = y < 0 ? -1 : 1;
    QPainterPath tails;
    tails.moveTo(0, y);
    tails.quadTo(-6, y + dir * 8, -10, y + dir * 12);
    tails.moveTo(0, y);
    tails.quadTo(6, y + dir * 8, 10, y + dir * 12);
    // Gold ribbons: the dancer's robe is the deck's red and must not run into them.
    Limb(p, tails, ink.metal, ink, 2.2);
    // Two loops per bow, mirrored by side, each leaving the knot and returning to it; the knot
    // ellipse is painted after them over their ends.
    for (int side : {-1, 1}) {
      QPainterPath loop;
      loop.moveTo(0, y);
      loop.cubicTo(side * 6, y - 8, side * 12, y - 4, side * 10, y);
      loop.cubicTo(side * 12, y + 4, side * 6, y + 7, 0, y);
      loop.closeSubpath();
      Paint(p, loop, Shaded(ink.metal.lighter(120), ink.metalDark, loop.boundingRect()), ink);
    }
    Paint(p, EllipsePath({0, y}, 2.4, 3), ink.metal, ink, 0.8);
  }
  // The dancer within the wreath, a wand in each hand, a sash about her, clear of the bows.
  Person dancer;
  // With feet at y 31 and height 56, the figure stays inside the wreath, between the ties at -42
  // and 46.
  dancer.feet = {0, 31};
  dancer.height = 56;
  dancer.pose = Pose::Walk;
  dancer.facing = -1;
  dancer.robe = ink.body;
  dancer.left = Arm::Raised;
  dancer.right = Arm::Down;
  const Reach at = DrawPerson(p, dancer, ink);
  // Each wand is 14 long and centred on its point.
  for (const QPointF& hand : {at.left, at.right}) {
    QPainterPath wand;
    wand.moveTo(hand + QPointF(0, -7));
    wand.lineTo(hand + QPointF(0, 7));
    Limb(p, wand, ink.metal, ink, 1.2);
  }
  QPainterPath sash;
  // The sash is laid only by offsets from at.head, so it follows the head but not the arms.
  sash.moveTo(at.head + QPointF(-8.5, 8.5));
  sash.cubicTo(at.head + QPointF(-17, 22), at.head + QPointF(12, 19), at.head + QPointF(10, 37));
  Limb(p, sash, ink.accent, ink, 2.2);
}

}  // namespace

// Only the eleven cases from Justice to World draw anything here; any other value falls to default
// and draws nothing.
void DrawMajorsJusticeToWorld(QPainter& p, Major major, const Ink& ink) {
  switch (major) {
    case Major::Justice: Justice(p, ink); break;
    case Major::HangedMan: HangedMan(p, ink); break;
    case Major::Death: Death(p, ink); break;
    case Major::Temperance: Temperance(p, ink); break;
    case Major::Devil: Devil(p, ink); break;
    case Major::Tower: Tower(p, ink); break;
    case Major::Star: Star(p, ink); break;
    case Major::Moon: Moon(p, ink); break;
    case Major::Sun: Sun(p, ink); break;
    case Major::Judgement: Judgement(p, ink); break;
    case Major::World: World(p, ink); break;
    default: break;
  }
}

}  // namespace cardart
