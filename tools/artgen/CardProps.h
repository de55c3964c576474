#pragma once

// Things the figures of the number-card scenes hold, plant or receive, in scene units: drawn in
// the suit's colours so that a scene's staves, cups, coins and swords read as the pips' own; and
// the scene pieces both decks draw alike.

#include <QPainter>
#include <QPointF>

#include "CardArt.h"
#include "CardFigures.h"

namespace cardart {

// A staff from `foot` to `top`, with a tuft of leaves at the top when `leaves`.
void SceneStaff(QPainter& p, const Ink& ink, QPointF foot, QPointF top, double width, bool leaves = true);
// A goblet `height` tall standing on `base`, tipped `tiltDeg` about its foot.
void SceneCup(QPainter& p, const Ink& ink, QPointF base, double height, double tiltDeg = 0);
// A coin seen face on.
void SceneCoin(QPainter& p, const Ink& ink, QPointF centre, double radius);
// A sword from the end of its grip at `pommel` to its point at `tip`.
void SceneSword(QPainter& p, const Ink& ink, QPointF pommel, QPointF tip, double width);
// `count` swords carried together, gripped at `hands`: parallel blades a little apart, each
// hilt stepped along the bundle so every guard shows; the blades run from the hands at `angleDeg`.
void SwordBundle(QPainter& p, const Ink& ink, QPointF hands, int count, double angleDeg, double length, double width);
// A hand drawn again over what it holds, so the grip shows.
void Grip(QPainter& p, const Ink& ink, QPointF hand, double unit);
// A balance hanging from `hand`: cord, beam and two pans below it, `size` across.
void HangingScales(QPainter& p, const Ink& ink, QPointF hand, double size);
// A bandage round the forehead of the figure drawn at `at`, its ends hanging behind.
void Bandage(QPainter& p, const Ink& ink, const Reach& at, int facing);
// A cloud with a sleeved arm reaching out of it towards `towards`; returns the hand.
QPointF CloudArm(QPainter& p, const Ink& ink, QPointF cloud, double cloudWidth, QPointF towards);
// A rainbow of four bands standing on `left` and `right`, its outer band rising towards `top`.
void Rainbow(QPainter& p, const Ink& ink, QPointF left, QPointF right, double top);

}  // namespace cardart

namespace cardart {

// A figure in a sparring guard, a staff gripped in both hands with its leafy end raised towards
// where the figure faces; or, `overhead`, held up level to block.
void StaffFighter(QPainter& p, const Ink& ink, Person who, bool overhead);

}  // namespace cardart
