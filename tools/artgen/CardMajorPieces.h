#pragma once

// Pieces several Major Arcana scenes share, in emblem units.

#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

#include "CardArt.h"

namespace cardart {

// Tufts of grass standing on the given points.
void Grass(QPainter& p, const Ink& ink, std::initializer_list<QPointF> tufts);
// A fluted pillar with a lotus capital, centred on x, from y = -46 to 54.
void Pillar(QPainter& p, const Ink& ink, double x, const QColor& colour);
// A ram's head with curled horns, looking out from a throne's corner.
void RamHead(QPainter& p, const Ink& ink, QPointF at, int side);
// A key along +x from its bow at the origin.
QPainterPath KeyPath();
// A sphinx lying in profile, facing `side` (-1 left, 1 right), standing on `at`.
void Sphinx(QPainter& p, const Ink& ink, QPointF at, int side, const QColor& colour);
// Water filling `area`, with waves between `top` and `bottom`.
void Water(QPainter& p, const Ink& ink, const QPainterPath& area, double top, double bottom);
// A tower with a pointed roof and a lit window.
void SmallTower(QPainter& p, const Ink& ink, double x, double base, double height, const QColor& colour);
// A cup tipped by `angle` degrees, `height` tall; returns where the point `lip` (in units of
// the cup's height, from its centre) ends up.
QPointF TippedCup(QPainter& p, const Ink& ink, QPointF centre, double height, double angle, QPointF lip);
// A lion's maned head seen from the front, 80 units across at scale 1.
void LionHead(QPainter& p, const Ink& ink, QPointF centre, double scale);
// A lantern with a six-pointed star behind its glass, hanging from `hand`.
void Lantern(QPainter& p, const Ink& ink, QPointF hand, double scale);
// The wheel of fortune, 76 units across: starred rim, eight spokes, glowing hub.
void WheelDisc(QPainter& p, const Ink& ink, QPointF centre);

}  // namespace cardart
