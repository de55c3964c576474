#pragma once

// Drawing helpers shared by the window pictures: the purple velvet ground, gold trim and
// lettering, stars and moons, bevels and the card back.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace windowart {

// The palette of the window art.
inline const QColor kVelvet(58, 24, 78);
inline const QColor kVelvetDeep(24, 8, 34);
inline const QColor kGoldLight(255, 236, 170);
inline const QColor kGold(214, 172, 72);
inline const QColor kGoldDark(120, 82, 26);
inline const QColor kCardBack(30, 36, 104);
inline const QColor kCardEdge(238, 230, 210);
// The recess the deck stands in; the stack pictures use it around the cards so that they
// blend into the background.
inline const QColor kDeckRecess(20, 8, 28);

QFont Font(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Crushed velvet of the given size and base colour: soft light patches and a fine pile.
QImage Velvet(int width, int height, const QColor& base, std::uint64_t seed);

// Gold brush running from `from` (light) to `to` (dark), with a bright band in the middle.
QBrush GoldBrush(const QPointF& from, const QPointF& to);

QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points, double turn = 0.0);
// A crescent: a disc with a slightly smaller disc cut out of it, shifted left (facing = 1)
// or right (facing = -1) by cut x radius.
QPainterPath CrescentPath(const QPointF& centre, double radius, double cut, int facing = 1);

// Text as gold lettering with a dark shadow, centred in `box`.
void GoldText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              double shadow = 1.5);

// A frame of two thin gold lines with a small diamond at each corner.
void GoldFrame(QPainter& painter, const QRectF& box, double radius);

// Dark recessed plaque with a gold rim.
void Plaque(QPainter& painter, const QRectF& box, double radius, const QColor& fill);

// A bevel of `width` pixels just inside `box`: `light` on the top and left edges, `dark` on
// the bottom and right (swap them for a sunken look).
void Bevel(QPainter& painter, const QRect& box, int width, const QColor& light, const QColor& dark);

// Stars scattered over `box`, faint and small, with a few brighter ones.
void StarField(QPainter& painter, const QRectF& box, int count, std::uint64_t seed, double brightness = 1.0);

// The card back used for the sample card, the icon and the deck stack: deep blue with gold.
void CardBack(QPainter& painter, const QRectF& card, double corner);

// A small flourish: a horizontal gold line that thins towards both ends around a diamond.
void Flourish(QPainter& painter, const QPointF& centre, double halfWidth);

}  // namespace windowart
