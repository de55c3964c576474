// The court cards as people: the Page standing, the Knight riding, the Queen and the King
// enthroned, each holding the suit's emblem before the suit's own country, in the emblem box
// (-50, -60) .. (50, 60).

#include <QtMath>

#include <utility>

#include "CardArt.h"
#include "CardFigures.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// The ground line in emblem units, 14 above the box's bottom edge. Figures stand at kGround + 4,
// and thrones end on it.
constexpr double kGround = 46;

// Each suit's country: wands in dry hills, cups by the sea, pentacles in farmland, swords under
// a windy sky.
void Country(QPainter& p, Suit suit, const Ink& ink) {
  // Painted before any figure, so people, beasts and thrones lie over it. The shapes span x from
  // −90 to 90, wider than the emblem box.
  switch (suit) {
    case Suit::Wands:
      Paint(p, PolygonPath({{-90, 30}, {-60, 6}, {-46, 14}, {-30, -2}, {-10, 16}, {20, 4}, {44, 18}, {70, 2}, {90, 24}, {90, 60}, {-90, 60}}),
            Distant(ink), ink, 0.5);
      Paint(p, HillsPath({{-90, kGround - 8}, {-20, kGround - 4}, {40, kGround - 9}, {90, kGround - 5}}, 100),
            Vertical(ink.ground.lighter(115), ink.ground.darker(140), kGround - 9, 70), ink);
      break;
    case Suit::Cups: {
      QPainterPath sea;
      sea.addRect(QRectF(-90, 14, 180, 80));
      Paint(p, sea, Vertical(ink.water.lighter(130), ink.water.darker(120), 14, 60), ink, 0.5);
      Stroke(p, WavesPath(QRectF(-60, 20, 120, 16), 3, 9), WithAlpha(ink.pale, 150), ink.width * 0.7);
      Paint(p, HillsPath({{-90, kGround - 4}, {0, kGround - 2}, {90, kGround - 5}}, 100),
            Vertical(Mix(ink.ground, ink.pale, 0.3), ink.ground.darker(130), kGround - 5, 70), ink);
      break;
    }
    case Suit::Pentacles:
      Paint(p, HillsPath({{-90, 16}, {-40, 8}, {10, 18}, {60, 6}, {90, 14}}, 100), Mix(ink.leaf, Distant(ink), 0.5), ink, 0.5);
      Paint(p, HillsPath({{-90, kGround - 6}, {0, kGround - 8}, {90, kGround - 4}}, 100),
            Vertical(ink.leaf.lighter(110), ink.leaf.darker(150), kGround - 8, 70), ink);
      // Two trees at x = ±40 frame the figure: a trunk from just above the ground up to y = 10,
      // and a round crown of radius 10 centred at y = 6.
      for (double x : {-40.0, 40.0}) {
        QPainterPath trunk;
        trunk.moveTo(x, kGround - 6);
        trunk.lineTo(x, 10);
        Limb(p, trunk, Wood(ink), ink, 2);
        Paint(p, CirclePath({x, 6}, 10), Radial(ink.leaf.lighter(125), ink.leaf.darker(130), {x - 3, 3}, 12), ink, 0.7);
      }
      break;
    case Suit::Swords:
      DrawCloud(p, {-34, -30}, 34, 10, ink);
      DrawCloud(p, {36, -12}, 30, 9, ink);
      Paint(p, HillsPath({{-90, 24}, {-30, 14}, {20, 26}, {90, 12}}, 100), Distant(ink), ink, 0.5);
      Paint(p, HillsPath({{-90, kGround - 4}, {90, kGround - 6}}, 100),
            Vertical(Mix(ink.ground, ink.pale, 0.2), ink.ground.darker(140), kGround - 6, 70), ink);
      break;
  }
}

// The emblem in a hand: wands and swords held upright, cups and coins held out.
void HoldEmblem(QPainter& p, Suit suit, QPointF hand, double size, const Ink& ink) {
  // size becomes the symbol's height, stretched for the long emblems and shifted above the hand. A
  // Page's wand at size 24 is 40.8 tall and centred 4.9 above the hand; a Queen's sword at 22 is
  // 35.2 tall and 11.6 above it.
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

// The throne spans from `top` down to the ground, so the King's at −34 stands 4 units taller than
// the Queen's at −30. The suit symbol crowns it 3 units above the back.
void Throne(QPainter& p, Suit suit, const Ink& ink, double top) {
  const QColor stone = Stone(ink);
  QPainterPath back;
  back.addRoundedRect(QRectF(-24, top, 48, kGround - top), 6, 6);
  Paint(p, back, Vertical(stone.lighter(115), stone.darker(130), top, kGround), ink);
  QPainterPath inset;
  inset.addRoundedRect(QRectF(-18, top + 6, 36, kGround - top - 12), 4, 4);
  Paint(p, inset, Vertical(ink.bodyLight, ink.bodyDark, top, kGround), ink, 0.5);
  DrawSuitSymbolAt(p, suit, {0, top - 3}, 12, ink, ink.width * 0.6);
}

Person Courtier(Suit suit, const Ink& ink) {
  Person who;
  who.robe = ink.body;
  // Cups and Swords courtiers wear the accent colour over their robes; Wands and Pentacles
  // courtiers wear the darker body colour.
  who.mantle = suit == Suit::Cups || suit == Suit::Swords ? ink.accent : ink.bodyDark;
  return who;
}

void Page(QPainter& p, Suit suit, const Ink& ink) {
  Person page = Courtier(suit, ink);
  page.feet = {0, kGround + 4};
  page.height = 80;
  page.head = Headwear::Cap;
  // Unlike the other courts, the Page gets an invalid QColor for the mantle instead of a suit
  // colour.
  page.mantle = QColor();
  // Facing is 1 only for the Page of Swords and −1 for the other three.
  page.facing = suit == Suit::Swords ? 1 : -1;
  switch (suit) {
    case Suit::Wands: page.right = Arm::Out; page.left = Arm::Hip; break;
    case Suit::Cups: page.right = Arm::Forward; page.left = Arm::Hip; break;
    case Suit::Pentacles: page.right = Arm::Forward; page.left = Arm::Forward; break;
    case Suit::Swords: page.right = Arm::Raised; page.left = Arm::Out; break;
  }
  // DrawPerson returns where the hands ended, and the Page's emblem always goes to the right one.
  const Reach at = DrawPerson(p, page, ink);
  HoldEmblem(p, suit, at.right, 24, ink);
}

void Knight(QPainter& p, Suit suit, const Ink& ink) {
  // Coat colours in Suit order: Wands, Cups, Pentacles, Swords. Slender decks mix them 30 percent
  // toward the pale ink.
  const QColor coats[4] = {QColor(168, 92, 48), ink.pale, QColor(122, 88, 60), QColor(150, 156, 166)};
  const bool charging = suit == Suit::Swords || suit == Suit::Wands;
  const QPointF saddle =
      DrawBeast(p, Beast::Horse, {0, kGround + 10}, 50, 1, ink.slender ? Mix(coats[static_cast<int>(suit)], ink.pale, 0.3) : coats[static_cast<int>(suit)], ink, charging);
  Person knight = Courtier(suit, ink);
  // The rider sits on the saddle point DrawBeast returns, moved 3 back and 4 up on a charging
  // horse.
  knight.feet = saddle + QPointF(charging ? -3 : 0, charging ? -4 : 0);
  knight.height = 56;
  knight.pose = Pose::Ride;
  knight.facing = 1;
  knight.head = Headwear::Helmet;
  knight.robe = Mix(ink.metal, ink.pale, 0.3);
  // Before the swap, a Cups or Pentacles knight offers with the right hand and the others raise
  // it. After the swap the Wands and Swords knights raise the left, so the hand passed to
  // HoldEmblem is always the Offer or Raised arm.
  knight.right = suit == Suit::Cups || suit == Suit::Pentacles ? Arm::Offer : Arm::Raised;
  knight.left = Arm::Forward;
  // A charging horse throws its head up in front of the rider: staff and sword go up in the
  // other hand, clear of it.
  if (charging) std::swap(knight.left, knight.right);
  const Reach at = DrawPerson(p, knight, ink);
  HoldEmblem(p, suit, charging ? at.left : at.right, 20, ink);
}

void Queen(QPainter& p, Suit suit, const Ink& ink) {
  Throne(p, suit, ink, -30);
  Person queen = Courtier(suit, ink);
  queen.feet = {0, kGround + 4};
  queen.height = 84;
  queen.pose = Pose::Sit;
  queen.head = Headwear::Crown;
  queen.robe = suit == Suit::Swords ? ink.pale : ink.body;
  switch (suit) {
    case Suit::Wands: queen.right = Arm::Raised; queen.left = Arm::Offer; break;
    case Suit::Cups: queen.right = Arm::Forward; queen.left = Arm::Forward; break;
    case Suit::Pentacles: queen.right = Arm::Forward; queen.left = Arm::Forward; break;
    case Suit::Swords: queen.right = Arm::Raised; queen.left = Arm::Out; break;
  }
  const Reach at = DrawPerson(p, queen, ink);
  // Cups and Pentacles queens reach forward with both hands, and the emblem sits between them, 2
  // below their midpoint. The other two hold it in the right hand.
  HoldEmblem(p, suit, suit == Suit::Cups || suit == Suit::Pentacles ? (at.left + at.right) / 2 + QPointF(0, 2) : at.right,
             22, ink);
  if (suit == Suit::Wands) {
    // The sunflower in her other hand.
    Paint(p, StarPath(at.left + QPointF(0, -5), 10, 5, 2.6), Mix(ink.glow, ink.metal, 0.6), ink, 0.5);
    Paint(p, CirclePath(at.left + QPointF(0, -5), 2), ink.metalDark, ink, 0.4);
  }
}

void King(QPainter& p, Suit suit, const Ink& ink) {
  Throne(p, suit, ink, -34);
  Person king = Courtier(suit, ink);
  king.feet = {0, kGround + 4};
  king.height = 86;
  king.pose = Pose::Sit;
  king.head = Headwear::Crown;
  king.beard = true;
  king.robe = Mix(ink.body, ink.pale, 0.25);
  king.mantle = ink.bodyDark;
  // Cups and Pentacles kings offer with the right hand and raise the left for the sceptre below.
  // Wands and Swords kings raise the right and offer the empty left.
  king.right = suit == Suit::Pentacles || suit == Suit::Cups ? Arm::Offer : Arm::Raised;
  king.left = suit == Suit::Pentacles || suit == Suit::Cups ? Arm::Raised : Arm::Offer;
  const Reach at = DrawPerson(p, king, ink);
  HoldEmblem(p, suit, at.right, 22, ink);
  if (suit == Suit::Pentacles || suit == Suit::Cups) {
    QPainterPath sceptre;
    // The sceptre's shaft runs from 8 below the raised left hand to 12 above it, with a knob 14
    // above.
    sceptre.moveTo(at.left + QPointF(0, 8));
    sceptre.lineTo(at.left + QPointF(0, -12));
    Limb(p, sceptre, ink.metal, ink, 1.6);
    Paint(p, CirclePath(at.left + QPointF(0, -14), 2.6), ink.metal, ink, 0.5);
  }
}

}  // namespace

void DrawCourtEmblem(QPainter& p, int rank, Suit suit, const Ink& ink) {
  Country(p, suit, ink);
  // Only 11, 12 and 13 are named; 14 and any other rank draw the King.
  switch (rank) {
    case 11: Page(p, suit, ink); break;
    case 12: Knight(p, suit, ink); break;
    case 13: Queen(p, suit, ink); break;
    default: King(p, suit, ink); break;
  }
}

}  // namespace cardart
