#pragma once

#include <QFont>
#include <QString>
#include <QtGlobal>

class PicDraw;
class Surface;

// The table's own font, in which the letter "X" is measured and position labels are written.
QFont TableFont();

// An empty place of the table from (x1, y1) to (x2, y2) on the selected surface: the hatched box,
// the label under it and the big number inside, all in the table top's foreground colour (the
// number has a one-pixel shadow in its background colour). The surface's font and drawing colour
// are kept. With `backing` the label lies on a soft light or dark patch (LabelBacking), for
// tables on which the text colour does not stand out.
void DrawEmptyPlace(PicDraw& draw, Surface& surface, int x1, int y1, int x2, int y2, int number,
                    const QString& label, quint32 foreground, quint32 background, bool backing = false);

// The soft patch behind a label in `foreground`: white for dark text, black for light text,
// two thirds opaque.
QColor LabelBacking(quint32 foreground);
