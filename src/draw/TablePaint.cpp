/*
 * Draws a table's empty places with plain QPainter calls whose pixels match the drawing helpers'
 * box, line and centred print. EmptyPlaceStyle gathers fonts, metrics and colours once, so many
 * places can share them. PaintEmptyPlace draws one place with a style, and DrawEmptyPlace builds a
 * style and paints a single place on an ImageSurface. FillOutline and PrintCentred are the
 * pixel-exact outline and centred-text steps.
 */
#include "draw/TablePaint.h"

#include "draw/Colors.h"
#include "draw/PicDraw.h"
#include "draw/Surface.h"

#include "components/NumberText.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

QColor LabelBacking(quint32 foreground) {
  // A relative luminance below 0.5 counts as dark text, which gets a white patch; alpha 170 of 255
  // gives the two-thirds opacity.
  QColor patch = RelativeLuminance(foreground) < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
  patch.setAlpha(170);
  return patch;
}

QFont TableFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8);
  return font;
}

namespace {
int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }

// The big number inside an empty place.
QFont NumberFont() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(12);
  font.setBold(true);
  return font;
}

// The colour is set through draw and then read back from the surface's foreColor, so the result is
// the colour as draw stored it on the selected surface.
QColor TakenColor(PicDraw& draw, const ImageSurface& surface, quint32 color) {
  draw.pForeColor(color);
  return ToQColor(surface.foreColor);
}
}  // namespace

// labelMetrics is built from labelFont, so labelFont must stay declared before it in the struct.
// Both metrics measure on the surface's own picture.
EmptyPlaceStyle::EmptyPlaceStyle(PicDraw& draw, const ImageSurface& surface, quint32 foreground, quint32 background,
                                 bool withBacking)
    : labelFont(surface.font),
      numberFont(NumberFont()),
      labelMetrics(labelFont, &surface.image()),
      numberMetrics(numberFont, &surface.image()),
      backing(withBacking),
      patch(LabelBacking(foreground)) {
  // The first call returns the draw's previous colour, which is restored at the end, so building a
  // style leaves draw as it found it.
  const quint32 previous = draw.pForeColor(0);
  labelColor = TakenColor(draw, surface, foreground);
  shadowColor = TakenColor(draw, surface, background);
  draw.pForeColor(previous);
}

void PaintEmptyPlace(QPainter& p, const EmptyPlaceStyle& style, const QRect& box, int labelX1, int labelX2,
                     int labelTop, int number, const QString& label) {
  // The hatching takes the text colour too, so a dark table top keeps its places visible.
  FillOutline(p, box.left(), box.top(), box.right(), box.bottom(), style.labelColor);
  // The hatching covers every third row inside the box. For a box from row 10 to row 121 the lines
  // fall on rows 13, 16 and so on up to 118, never on the outline rows.
  for (int y = box.top() + 3; y < box.bottom(); y += 3) p.fillRect(QRect(box.left(), y, box.width(), 1), style.labelColor);

  p.setFont(style.labelFont);
  p.setPen(style.labelColor);
  const QString text = QString::number(number) + u' ' + label;
  if (style.backing) {
    const int width = Rounded(style.labelMetrics.horizontalAdvance(text));
    // This uses the same left edge that PrintCentred gives single-line text, so the patch sits
    // under the label with two pixels to spare on each side.
    const int left = labelX1 + ((labelX2 - labelX1 + 1) - width) / 2;
    p.fillRect(QRectF(left - 2, labelTop, width + 4, style.labelMetrics.height()), style.patch);
  }
  PrintCentred(p, style.labelMetrics, labelX1, labelX2, labelTop, text);
  // The number, with its shadow one pixel lower in the background colour.
  const QString digits = QString::number(number);
  // The number sits at twice the rounded font height below the box top, less one. For example, a
  // height of 19.4 rounds to 19 and puts the number 37 pixels down.
  const int numberTop = box.top() + 2 * Rounded(style.numberMetrics.height()) - 1;
  p.setFont(style.numberFont);
  // The shadow is drawn first, one row lower, so the main number is painted over it.
  p.setPen(style.shadowColor);
  PrintCentred(p, style.numberMetrics, box.left(), box.right(), numberTop + 1, digits);
  p.setPen(style.labelColor);
  PrintCentred(p, style.numberMetrics, box.left(), box.right(), numberTop, digits);
}

void DrawEmptyPlace(PicDraw& draw, ImageSurface& surface, int x1, int y1, int x2, int y2, int number,
                    const QString& label, quint32 foreground, quint32 background, bool backing) {
  const EmptyPlaceStyle style(draw, surface, foreground, background, backing);
  surface.PaintImage([&](QPainter& p) {
    // A QRect made from two corner points is inclusive, so right() and bottom() are x2 and y2, and
    // the label starts on the row just below the box.
    PaintEmptyPlace(p, style, QRect(QPoint(x1, y1), QPoint(x2, y2)), x1, x2, y2 + 1, number, label);
  });
}

void FillOutline(QPainter& p, int x1, int y1, int x2, int y2, const QColor& color) {
  // Corners may come in any order. Both widths count their end pixels, so x1 = 5 and x2 = 8 give a
  // width of 4.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  p.fillRect(QRect(x1, y1, w, 1), color);
  p.fillRect(QRect(x1, y2, w, 1), color);
  p.fillRect(QRect(x1, y1, 1, h), color);
  p.fillRect(QRect(x2, y1, 1, h), color);
}

void PrintCentred(QPainter& p, const QFontMetricsF& metrics, int x1, int x2, int y, const QString& text) {
  double widest = 0;
  // The text is split on CR LF only to find its widest line.
  for (const QString& line : text.split(QStringLiteral("\r\n"))) widest = std::max(widest, metrics.horizontalAdvance(line));
  // For example, columns 10 to 73 (64 wide) and a width of 40.3, rounded to 40, give x = 10 + 24 /
  // 2 = 22.
  const int x = x1 + ((x2 - x1 + 1) - Rounded(widest)) / 2;
  // Adding the ascent turns the top y into the baseline that drawText expects.
  p.drawText(QPointF(x, y + metrics.ascent()), text);
}
