#include "draw/TablePaint.h"

#include "draw/Colors.h"
#include "draw/PicDraw.h"
#include "draw/Surface.h"

#include <QImage>

QColor LabelBacking(quint32 foreground) {
  QColor patch = RelativeLuminance(foreground) < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
  patch.setAlpha(170);
  return patch;
}

QFont TableFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8);
  return font;
}

void DrawEmptyPlace(PicDraw& draw, Surface& surface, int x1, int y1, int x2, int y2, int number,
                    const QString& label, quint32 foreground, quint32 background, bool backing) {
  // The hatching takes the text colour too, so a dark table top keeps its places visible.
  const quint32 previous = draw.pForeColor(foreground);
  draw.pBox(x1, y1, x2, y2);
  for (int y = y1 + 3; y < y2; y += 3) draw.pLine(x1, y, x2, y);

  const QString text = QString::number(number) + u' ' + label;
  if (backing) {
    const int width = draw.pTextWd(text);
    const int left = x1 + ((x2 - x1 + 1) - width) / 2;
    QImage patch(1, 1, QImage::Format_ARGB32);
    patch.fill(LabelBacking(foreground));
    surface.PaintPicture(QRectF(left - 2, y2 + 1, width + 4, draw.pTextHt()), patch);
  }
  draw.pcxPrint(x1, x2, y2 + 1, text);

  const QFont font = surface.font;
  draw.FontSet(QStringLiteral("Times New Roman"), 12, true, false, false);
  int w = 0, h = 0;
  draw.pCharSize(w, h);
  const QString digits = QString::number(number);
  draw.pForeColor(background);
  draw.pcxPrint(x1, x2, y1 + 2 * h - 1 + 1, digits);
  draw.pForeColor(foreground);
  draw.pcxPrint(x1, x2, y1 + 2 * h - 1, digits);
  surface.font = font;
  draw.pForeColor(previous);
}
