// Aldermoor's own court cards: the same ranks and emblems as the other deck, in other places
// and poses. The Page stands close in the suit's country, the Knight rides to the left, the
// Queen sits in profile beside a high-backed throne, the King sits before a throne seen from
// its corner. Emblem box (-50, -60) .. (50, 60).

#include <QtMath>
#include <utility>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// This is the ground line's y. The foreground hills start near it, and figures stand below it: the
// Page's feet at 66 and the horse's base at 56.
constexpr double kGround = 52;

// Each suit's country at night: wands among flat-topped buttes, cups on a moonlit shore,
// pentacles by ploughed fields and a walled garden, swords among sharp crags in the wind.
void Country(QPainter& p, Suit suit, const Ink& ink) {
  switch (suit) {
    case Suit::Wands:
      // Each butte is a trapezoid built from its rectangle with a top 4 units narrower on each
      // side, so the first, spanning x -60 to -30, has its top from -56 to -34.
      for (const QRectF& b : {QRectF(-60, 4, 30, 40), QRectF(14, -6, 22, 50), QRectF(40, 12, 30, 40)}) {
        Paint(p, PolygonPath({{b.left(), b.bottom()}, {b.left() + 4, b.top()}, {b.right() - 4, b.top()}, {b.right(), b.bottom()}}),
              Vertical(Distant(ink), Distant(ink).darker(140), b.top(), b.bottom()), ink, 0.5);
      }
      Paint(p, HillsPath({{-90, kGround - 10}, {-20, kGround - 6}, {40, kGround - 12}, {90, kGround - 8}}, 100),
            Vertical(ink.ground.lighter(150), ink.ground.darker(110), kGround - 12, 80), ink);
      break;
    case Suit::Cups: {
      QPainterPath sea;
      sea.addRect(QRectF(-90, 10, 180, 90));
      Paint(p, sea, Vertical(ink.water.lighter(120), ink.water.darker(140), 10, 60), ink, 0.5);
      // A band of glow at alpha 60 lies on the sea; it widens from 20 units across just below the
      // horizon at y 10 to 48 units at y 40.
      Paint(p, PolygonPath({{-10, 10.5}, {10, 10.5}, {24, 40}, {-24, 40}}), WithAlpha(ink.glow, 60), ink, 0);
      Stroke(p, WavesPath(QRectF(-70, 16, 140, 22), 4, 10), WithAlpha(ink.pale, 140), ink.width * 0.6);
      // A headland fills the right side, from x 30 out past the card's edge at 90, with its top
      // between y 2 and -10.
      Paint(p, PolygonPath({{30, 100}, {30, 2}, {44, -10}, {90, -4}, {90, 100}}),
            Vertical(Stone(ink), Stone(ink).darker(160), -10, 60), ink, 0.6);
      Paint(p, HillsPath({{-90, kGround - 2}, {0, kGround - 6}, {90, kGround - 2}}, 100),
            Vertical(Mix(ink.ground, ink.pale, 0.35), ink.ground, kGround - 6, 80), ink);
      break;
    }
    case Suit::Pentacles: {
      Paint(p, HillsPath({{-90, 12}, {-30, 6}, {30, 14}, {90, 4}}, 100), Mix(ink.leaf, Distant(ink), 0.5), ink, 0.5);
      QPainterPath furrows;
      // Thirteen furrows fan out from a narrow band near the horizon to a wide one at the ground.
      // For k = 6, a furrow runs from (36, 14) to (132, 52), past the card's edge.
      for (int k = -6; k <= 6; ++k) {
        furrows.moveTo(k * 6, 14);
        furrows.lineTo(k * 22, kGround);
      }
      Paint(p, HillsPath({{-90, 14}, {90, 14}}, 100), Vertical(ink.ground.lighter(160), ink.ground, 14, kGround), ink, 0.5);
      // The furrows are built before the field is painted but stroked after it, so the lines lie
      // on top of the field.
      Stroke(p, furrows, WithAlpha(ink.line, 60), ink.width * 0.6);
      QPainterPath wall;
      wall.addRect(QRectF(-90, kGround - 18, 180, 12));
      Paint(p, wall, Vertical(Stone(ink).lighter(110), Stone(ink).darker(130), kGround - 18, kGround - 6), ink);
      // Two round shrubs are centred at x -44 and 40 and at y 28, six units above the wall's top,
      // with the highlight offset up and to the left.
      for (double x : {-44.0, 40.0}) {
        Paint(p, EllipsePath({x, kGround - 24}, 9, 11), Radial(ink.leaf.lighter(125), ink.leaf.darker(130), {x - 3, kGround - 28}, 12),
              ink, 0.7);
      }
      Paint(p, HillsPath({{-90, kGround - 6}, {90, kGround - 6}}, 100), Vertical(ink.leaf, ink.leaf.darker(150), kGround - 6, 80), ink);
      break;
    }
    case Suit::Swords: {
      Paint(p, PolygonPath({{-90, 40}, {-60, -14}, {-48, 6}, {-34, -30}, {-20, 10}, {0, -4}, {22, 16}, {40, -22}, {54, 4},
                            {90, -10}, {90, 60}, {-90, 60}}),
            Vertical(Distant(ink), Distant(ink).darker(150), -30, 40), ink, 0.5);
      QPainterPath wind;
      // There are three gusts at y -44, -36 and -28. The start and end of each shift with y, so at
      // y -44 a gust runs from x -53.2 to 27.2.
      for (double y : {-44.0, -36.0, -28.0}) {
        wind.moveTo(-40 + y * 0.3, y);
        wind.quadTo(0, y - 4, 36 + y * 0.2, y + 1);
      }
      Stroke(p, wind, WithAlpha(ink.pale, 120), ink.width * 0.7);
      QPainterPath birds;
      // Each bird is two curves meeting at its point and spanning 3 units to either side.
      for (QPointF b : {QPointF(24, -48), QPointF(34, -42), QPointF(18, -38)}) {
        birds.moveTo(b + QPointF(-3, 0));
        birds.quadTo(b + QPointF(-1.5, -2), b);
        birds.quadTo(b + QPointF(1.5, -2), b + QPointF(3, 0));
      }
      Stroke(p, birds, ink.pale, ink.width * 0.8);
      Paint(p, HillsPath({{-90, kGround - 4}, {90, kGround - 8}}, 100),
            Vertical(Mix(ink.ground, ink.pale, 0.25), ink.ground, kGround - 8, 80), ink);
      break;
    }
  }
}

void HoldEmblem(QPainter& p, Suit suit, QPointF hand, double size, const Ink& ink) {
  QPointF centre = hand;
  double height = size;
  switch (suit) {
    case Suit::Wands: height = size * 1.7; centre = hand + QPointF(0, -height * 0.12); break;
    case Suit::Swords: height = size * 1.6; centre = hand + QPointF(0, -height * 0.33); break;
    case Suit::Cups: centre = hand + QPointF(0, -size * 0.3); break;
    case Suit::Pentacles: height = size * 0.9; centre = hand + QPointF(0, -size * 0.35); break;
  }
  DrawSuitSymbolAt(p, suit, centre, height, ink, ink.width * 0.8);
}

// Every court figure starts from this dress. The robe takes the body colour, and the mantle takes
// the accent colour for wands and pentacles or the dark body colour otherwise. The Knight and the
// King then replace the robe, and the King also replaces the mantle.
Person Courtier(Suit suit, const Ink& ink) {
  Person who;
  who.robe = ink.body;
  who.mantle = suit == Suit::Wands || suit == Suit::Pentacles ? ink.accent : ink.bodyDark;
  return who;
}

void Page(QPainter& p, Suit suit, const Ink& ink) {
  // Standing off to the left and turned to the right, close to the front, the emblem lifted,
  // held out or held in both hands.
  Person page = Courtier(suit, ink);
  page.feet = {-12, kGround + 14};
  page.height = 92;
  page.facing = 1;
  page.head = Headwear::Cap;
  page.left = suit == Suit::Pentacles ? Arm::Forward : Arm::Down;
  switch (suit) {
    case Suit::Wands:
    case Suit::Swords: page.right = Arm::Raised; break;
    case Suit::Cups: page.right = Arm::Offer; break;
    case Suit::Pentacles: page.right = Arm::Forward; break;
  }
  const Reach at = DrawPerson(p, page, ink);
  // Pentacles are held midway between both hands and two units lower; every other emblem sits two
  // units right of the right hand.
  HoldEmblem(p, suit, suit == Suit::Pentacles ? (at.left + at.right) / 2 + QPointF(0, 2) : at.right + QPointF(2, 0), 22,
             ink);
}

void Knight(QPainter& p, Suit suit, const Ink& ink) {
  // Riding to the left, large in the card, the hooves on the ground inside the picture.
  const QColor coats[4] = {QColor(150, 120, 100), ink.pale, QColor(110, 104, 120), QColor(170, 176, 190)};
  const bool charging = suit == Suit::Swords || suit == Suit::Wands;
  // Wands and swords knights charge, and DrawBeast returns the saddle point that the rider is
  // placed on.
  const QPointF saddle = DrawBeast(p, Beast::Horse, {0, kGround + 4}, 46, -1, Mix(coats[static_cast<int>(suit)], ink.pale, 0.2),
                                   ink, charging);
  Person knight = Courtier(suit, ink);
  // When the horse charges, the rider moves 3 units right and 4 units up from the saddle.
  knight.feet = saddle + QPointF(charging ? 3 : 0, charging ? -4 : 0);
  knight.height = 52;
  knight.pose = Pose::Ride;
  knight.facing = -1;
  knight.head = Headwear::Helmet;
  knight.robe = Mix(ink.metal, ink.body, 0.3);
  knight.left = suit == Suit::Cups || suit == Suit::Pentacles ? Arm::Offer : Arm::Raised;
  knight.right = Arm::Forward;
  // The rearing horse's head is up in front: the staff goes up in the far hand, clear of it.
  const bool staffBehind = suit == Suit::Wands;
  // For wands, swapping the arms puts the raised arm on the far side, and the emblem then follows
  // at.right instead of at.left.
  if (staffBehind) std::swap(knight.left, knight.right);
  const Reach at = DrawPerson(p, knight, ink);
  HoldEmblem(p, suit, staffBehind ? at.right + QPointF(1, 0) : at.left + QPointF(-2, 0), 20, ink);
}

void Queen(QPainter& p, Suit suit, const Ink& ink) {
  // In profile beside a high-backed throne seen from the side, facing to the left.
  QPainterPath back;
  // The throne's back stands to the right of the queen, from y -36 down to 56, four units below
  // the ground.
  back.addRoundedRect(QRectF(14, -36, 14, kGround + 40), 6, 6);
  Paint(p, back, Vertical(Stone(ink).lighter(115), Stone(ink).darker(140), -36, kGround + 4), ink);
  // A suit symbol crowns the back, centred above its top at y -44.
  DrawSuitSymbolAt(p, suit, {21, -44}, 12, ink, ink.width * 0.6);
  QPainterPath seat;
  seat.addRoundedRect(QRectF(-16, kGround - 16, 44, 12), 4, 4);
  Paint(p, seat, Vertical(ink.bodyLight, ink.bodyDark, kGround - 16, kGround - 4), ink);
  Person queen = Courtier(suit, ink);
  queen.feet = {4, kGround + 8};
  queen.height = 86;
  queen.pose = Pose::Sit;
  queen.facing = -1;
  queen.head = Headwear::Crown;
  queen.robe = suit == Suit::Swords ? ink.pale : ink.body;
  queen.left = suit == Suit::Cups || suit == Suit::Pentacles ? Arm::Forward : Arm::Raised;
  queen.right = suit == Suit::Swords ? Arm::Offer : Arm::Forward;
  const Reach at = DrawPerson(p, queen, ink);
  // Cups and pentacles are held between both hands; wands and swords are held in the left hand.
  if (suit == Suit::Cups || suit == Suit::Pentacles) {
    HoldEmblem(p, suit, (at.left + at.right) / 2 + QPointF(0, 1), 22, ink);
  } else {
    HoldEmblem(p, suit, at.left, 22, ink);
  }
  // Only the wands queen gets a star-headed ornament at her right hand.
  if (suit == Suit::Wands) {
    Paint(p, StarPath(at.right + QPointF(2, -3), 10, 5, 2.6), Mix(ink.glow, ink.metal, 0.5), ink, 0.5);
    Paint(p, CirclePath(at.right + QPointF(2, -3), 2), ink.metalDark, ink, 0.4);
  }
}

void King(QPainter& p, Suit suit, const Ink& ink) {
  // Seated before a square throne seen from its corner, turned to the right, the emblem held
  // across the body.
  const QColor stone = Stone(ink);
  // The throne's lit front face runs from x -40 to 0. The darker strip between x -10 and 0 drawn
  // next turns it into a corner view.
  Paint(p, PolygonPath({{-40, -34}, {-10, -34}, {0, -28}, {0, kGround}, {-10, kGround + 6}, {-40, kGround + 6}}),
        Vertical(stone.lighter(115), stone.darker(130), -34, kGround + 6), ink);
  Paint(p, PolygonPath({{-10, -34}, {0, -28}, {0, kGround}, {-10, kGround + 6}}), stone.darker(150), ink, 0.6);
  QPainterPath inset;
  inset.addRoundedRect(QRectF(-34, -24, 18, 56), 3, 3);
  Paint(p, inset, Vertical(ink.bodyLight, ink.bodyDark, -24, 32), ink, 0.5);
  // The suit symbol appears twice: on the inset panel and above the throne's top at y -42.
  DrawSuitSymbolAt(p, suit, {-25, -8}, 14, ink, ink.width * 0.6);
  DrawSuitSymbolAt(p, suit, {-25, -42}, 13, ink, ink.width * 0.6);
  Person king = Courtier(suit, ink);
  king.feet = {6, kGround + 8};
  king.height = 88;
  king.pose = Pose::Sit;
  king.facing = 1;
  king.head = Headwear::Crown;
  king.beard = true;
  king.robe = Mix(ink.body, ink.pale, 0.3);
  king.mantle = ink.bodyDark;
  // Cups and pentacles kings hold the emblem in the right hand and a metal sceptre in the raised
  // left hand; wands and swords kings raise the emblem in the right hand.
  const bool sceptre = suit == Suit::Cups || suit == Suit::Pentacles;
  king.left = sceptre ? Arm::Raised : Arm::Forward;
  king.right = sceptre ? Arm::Offer : Arm::Raised;
  const Reach at = DrawPerson(p, king, ink);
  HoldEmblem(p, suit, at.right + QPointF(2, 0), 22, ink);
  if (sceptre) {
    QPainterPath rod;
    rod.moveTo(at.left + QPointF(0, 8));
    rod.lineTo(at.left + QPointF(0, -12));
    Limb(p, rod, ink.metal, ink, 1.6);
    Paint(p, CirclePath(at.left + QPointF(0, -14), 2.6), ink.metal, ink, 0.5);
  }
}

}  // namespace

// Paints the suit's country first, so the throne and figure draw over it, then chooses the figure
// by rank: 11 for the Page, 12 for the Knight, 13 for the Queen, and any other rank for the King.
// It returns true for every rank.
bool DrawAldermoorCourt(QPainter& p, int rank, Suit suit, const Ink& ink) {
  Country(p, suit, ink);
  switch (rank) {
    case 11: Page(p, suit, ink); break;
    case 12: Knight(p, suit, ink); break;
    case 13: Queen(p, suit, ink); break;
    default: King(p, suit, ink); break;
  }
  return true;
}

}  // namespace cardart
