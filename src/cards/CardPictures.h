#pragma once

#include <QSize>
#include <QString>

// The large picture's size on the table; a shipped deck also keeps each large picture drawn
// at three times this size beside it.
inline constexpr QSize kLargePictureSize{186, 325};

// The card's large picture file that is sharpest for drawing `target` device pixels big: the
// table's picture while that is big enough or when the deck has no sharp copy, else the copy.
QString SharpestCardPicture(const QString& deckPath, int card, QSize target);
