#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <QtGlobal>

class PicDraw;
class QPainter;
class ImageSurface;

// The table's own font, in which the letter "X" is measured and position labels are written.
QFont TableFont();

// How the empty places of one table look: the hatched box, the label under it and the big
// number inside, all in the table top's foreground colour (the number has a one-pixel shadow in
// its background colour). Fonts are measured once for all places. With `backing` the label lies
// on a soft light or dark patch (LabelBacking), for tables on which the text colour does not
// stand out.
struct EmptyPlaceStyle {
  // The colours as `draw` takes them (a system colour is rebuilt), with `surface` selected in
  // `draw`; its drawing colour is kept.
  EmptyPlaceStyle(PicDraw& draw, const ImageSurface& surface, quint32 foreground, quint32 background, bool backing);

  QFont labelFont, numberFont;
  QFontMetricsF labelMetrics, numberMetrics;
  QColor labelColor, shadowColor;
  bool backing;
  QColor patch;
};

// One empty place: `box` is where its card would lie (turned for a crossing place); the label is
// centred on the columns labelX1 to labelX2 with its top at labelTop. The outlines, lines and
// texts land on the same pixels as with the drawing helpers' box, line and centred print.
void PaintEmptyPlace(QPainter& p, const EmptyPlaceStyle& style, const QRect& box, int labelX1, int labelX2,
                     int labelTop, int number, const QString& label);

// An empty place from (x1, y1) to (x2, y2) on the surface, its label under it.
void DrawEmptyPlace(PicDraw& draw, ImageSurface& surface, int x1, int y1, int x2, int y2, int number,
                    const QString& label, quint32 foreground, quint32 background, bool backing = false);

// A one-pixel outline through both corners, as the drawing helpers' box draws it.
void FillOutline(QPainter& p, int x1, int y1, int x2, int y2, const QColor& color);

// Text centred on the columns x1 to x2 with its top at y, placed as the drawing helpers place it:
// left edge x1 + ((x2 - x1 + 1) - rounded width) \ 2, the widest line giving the width.
void PrintCentred(QPainter& p, const QFontMetricsF& metrics, int x1, int x2, int y, const QString& text);

// The soft patch behind a label in `foreground`: white for dark text, black for light text,
// two thirds opaque.
QColor LabelBacking(quint32 foreground);
