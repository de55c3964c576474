#pragma once

// The pictures of art/, each at its exact size.

#include <QImage>

class QPainter;

namespace windowart {

QImage BackgroundPicture();       // 790 x 571
QImage ButtonStrip();             // 87 x 504: 24 cells of 87 x 21
QImage CategoryButtonStrip();     // 99 x 57: 3 cells of 99 x 19
QImage StackTopPicture();         // 21 x 26
QImage StackMidPicture();         // 21 x 7
QImage StackBottomPicture();      // 21 x 11
QImage IconPicture();             // 64 x 64, transparent around the cards
// The same icon drawn at any size, and onto any painter in a 64 x 64 frame (an SVG file).
QImage IconAt(int size);
void PaintIcon(QPainter& painter);
QImage AboutPicture();            // 420 x 360
QImage BatchBackgroundPicture();  // 189 x 250
QImage SampleCardPicture();       // 64 x 112

}  // namespace windowart
