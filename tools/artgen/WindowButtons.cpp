// The command buttons' picture strips: brass plates with engraved captions. Each button has
// three cells one under the other: disabled, normal and held down.

#include "WindowPictures.h"
#include "WindowPaint.h"

#include <QLinearGradient>

namespace windowart {

namespace {

// The three looks, in the order their cells are stacked from top to bottom within a button.
enum class Look { Disabled, Normal, Pressed };

// Paints one button cell: a vertical gradient for the look, a dark outline, a one-pixel bevel,
// then the caption. save() and restore() keep this cell's pen and font from carrying over to the
// next cell.
void Plate(QPainter& painter, const QRect& cell, const QString& caption, Look look, int fontPixels) {
  painter.save();
  QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
  switch (look) {
    case Look::Normal:
      fill.setColorAt(0.0, QColor(252, 234, 170));
      fill.setColorAt(0.45, QColor(224, 186, 96));
      fill.setColorAt(0.55, QColor(208, 166, 74));
      fill.setColorAt(1.0, QColor(166, 120, 42));
      break;
    case Look::Pressed:
      fill.setColorAt(0.0, QColor(150, 106, 34));
      fill.setColorAt(0.5, QColor(190, 146, 62));
      fill.setColorAt(1.0, QColor(222, 184, 100));
      break;
    case Look::Disabled:
      fill.setColorAt(0.0, QColor(200, 194, 184));
      fill.setColorAt(1.0, QColor(150, 144, 134));
      break;
  }
  painter.fillRect(cell, fill);
  // Dark outline, then one pixel of bevel: raised normally, sunken while held down.
  painter.setPen(QColor(48, 24, 8));
  // A one-pixel rectangle outline reaches one pixel past the rect's right and bottom edges, so
  // shrinking it by one keeps the outline inside the cell.
  painter.drawRect(cell.adjusted(0, 0, -1, -1));
  const QRect inner = cell.adjusted(1, 1, -1, -1);
  if (look == Look::Pressed) {
    Bevel(painter, inner, 1, QColor(96, 64, 16), QColor(240, 210, 130));
  } else if (look == Look::Normal) {
    Bevel(painter, inner, 1, QColor(255, 250, 222), QColor(122, 84, 24));
  } else {
    Bevel(painter, inner, 1, QColor(228, 224, 216), QColor(118, 112, 104));
  }
  // Engraved caption: a light line under dark letters.
  const QRect text = look == Look::Pressed ? cell.translated(1, 1) : cell;
  painter.setFont(Font("Liberation Sans", fontPixels, true));
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(look == Look::Disabled ? QColor(236, 232, 226, 200) : QColor(255, 244, 200, 150));
  // A light copy one pixel lower, then dark ink over it, leaves only a light line under the
  // letters, which reads as engraving.
  painter.drawText(text.translated(0, 1), Qt::AlignCenter, caption);
  const QColor ink = look == Look::Disabled ? QColor(126, 120, 112) : QColor(54, 26, 6);
  painter.setPen(ink);
  painter.drawText(text, Qt::AlignCenter, caption);
  painter.restore();
}

// Caption i's disabled, normal and pressed cells sit at cell rows 3i, 3i+1 and 3i+2. With 21-pixel
// cells, the normal cell of caption 1 starts at y = (3*1+1)*21 = 84.
QImage Strip(const QSize& cell, const QStringList& captions, int fontPixels) {
  QImage image(cell.width(), cell.height() * 3 * static_cast<int>(captions.size()), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  for (int i = 0; i < captions.size(); ++i) {
    const Look looks[] = {Look::Disabled, Look::Normal, Look::Pressed};
    for (int k = 0; k < 3; ++k) {
      const QRect box(0, (3 * i + k) * cell.height(), cell.width(), cell.height());
      Plate(painter, box, captions[i], looks[k], fontPixels);
    }
  }
  return image;
}

}  // namespace

QImage ButtonStrip() {
  // Eight captions, three cells each, 21 pixels high: 8*3*21 = 504, so the strip is 87 x 504, the
  // size WriteWindowArt checks.
  return Strip(QSize(87, 21), {"File", "Decks", "Options", "Spreads", "Shuffle", "Cut", "Deal", "New Reading"}, 12);
}

// One caption, three cells of 19 pixels: 99 x 57, the size WriteWindowArt checks.
QImage CategoryButtonStrip() { return Strip(QSize(99, 19), {"Category"}, 12); }

}  // namespace windowart
