#pragma once

// People and beasts for the card scenes, drawn in the deck's own manner (the ink's `slender`
// hand): one set of proportions and poses so that every card's figures read alike.

#include <QColor>
#include <QPainter>
#include <QPointF>

#include "CardArt.h"

namespace cardart {

enum class Pose { Stand, Walk, Sit, Kneel, Ride, Lie };
// Where an arm goes, for the viewer's left or right arm.
enum class Arm { Down, Out, Raised, Forward, Offer, Cheer, Hip, Face, Hidden };
enum class Headwear { Bare, Crown, TripleCrown, Helmet, Hood, Veil, Wreath, Horns, Circlet, Cap };

struct Person {
  QPointF feet;          // ground under the feet; for Ride the saddle, for Lie the middle of the body
  double height = 40;    // standing height, head included
  Pose pose = Pose::Stand;
  Arm left = Arm::Down;  // the viewer's left
  Arm right = Arm::Down;
  QColor robe;
  QColor mantle;  // a cloak behind the body; invalid for none
  QColor wings;   // invalid for none
  Headwear head = Headwear::Bare;
  int facing = 0;  // -1 turned to the left, 0 to the front, 1 to the right
  bool back = false;  // seen from behind
  bool beard = false;
  bool child = false;  // larger head, shorter robe
};

// Where the drawn figure's hands and head ended up, for the things it holds.
struct Reach {
  QPointF left, right;  // the hands
  QPointF head;         // centre of the head
  double headTop = 0;   // y of the top of the head (with headwear)
  double unit = 1;      // the figure's height, for sizing what it holds
};

Reach DrawPerson(QPainter& p, const Person& who, const Ink& ink);

enum class Beast { Horse, Dog, Wolf };
// A beast in profile standing on `ground`, `height` to the top of its back, facing -1 or 1.
// Returns the saddle point (the top of the back).
QPointF DrawBeast(QPainter& p, Beast kind, QPointF ground, double height, int facing, const QColor& coat,
                  const Ink& ink, bool rearing = false);

}  // namespace cardart
