// The main window's background panel: purple velvet with gold trim. The table, the deck box,
// the command buttons and the two name labels are laid over it by the program, so the panel
// frames those places: a gilt frame around the table, a dark groove for the deck, a dark
// control panel behind the buttons and the labels, and the title at the top of the left column.

#include "WindowPictures.h"
#include "WindowPaint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace windowart {

namespace {

constexpr int kWidth = 790, kHeight = 571;
const QRect kTable(179, 11, 571, 549);
constexpr int kDeckLeft = 760, kDeckWidth = 21;
// The left column: title frame, the panel behind buttons and labels, the ornament frame.
const QRectF kTitleFrame(7.5, 7.5, 163, 238);
const QRectF kControlPanel(0.5, 260.5, 175, 168);
const QRectF kOrnamentFrame(7.5, 437.5, 163, 126);

void Vignette(QPainter& painter) {
  QRadialGradient shade(QPointF(kWidth / 2.0, kHeight / 2.0), kWidth * 0.62);
  shade.setColorAt(0.6, QColor(0, 0, 0, 0));
  shade.setColorAt(1.0, QColor(0, 0, 0, 110));
  painter.fillRect(QRect(0, 0, kWidth, kHeight), shade);
}

void OuterRim(QPainter& painter) {
  Bevel(painter, QRect(0, 0, kWidth, kHeight), 1, QColor(150, 110, 170), QColor(10, 2, 14));
}

void TableFrame(QPainter& painter) {
  // A slim gilt moulding: the buttons' right column ends two pixels left of the table, so
  // the frame is two pixels of gold lit from the upper left inside one dark line.
  const QRect dark = kTable.adjusted(-3, -3, 3, 3);
  painter.fillRect(dark.translated(1, 1), QColor(0, 0, 0, 110));
  painter.fillRect(dark, QColor(34, 16, 6));
  const QRect gold = kTable.adjusted(-2, -2, 2, 2);
  painter.fillRect(gold, GoldBrush(gold.topLeft(), gold.bottomRight()));
  Bevel(painter, gold, 1, QColor(255, 240, 190), QColor(150, 108, 36));
}

void DeckGroove(QPainter& painter) {
  // A full-height groove: a full deck reaches almost to the top of the panel.
  const QRect groove(kDeckLeft - 3, 0, kDeckWidth + 6, kHeight);
  painter.fillRect(groove, kDeckRecess);
  QLinearGradient inner(groove.topLeft(), groove.topRight());
  inner.setColorAt(0.0, QColor(0, 0, 0, 140));
  inner.setColorAt(0.15, QColor(0, 0, 0, 0));
  inner.setColorAt(0.85, QColor(0, 0, 0, 0));
  inner.setColorAt(1.0, QColor(255, 255, 255, 14));
  painter.fillRect(groove, inner);
  painter.fillRect(QRect(groove.left() - 1, 0, 1, kHeight), QColor(120, 86, 30));
  painter.fillRect(QRect(groove.right() + 1, 0, 1, kHeight), QColor(230, 190, 100));
  // Behind the deck itself the groove is flat, so the stack pictures' margins match it.
  painter.fillRect(QRect(kDeckLeft, 0, kDeckWidth, kHeight), kDeckRecess);
}

void Emblem(QPainter& painter, const QPointF& centre) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double r = 46;
  // Night-sky disc in a double gold ring.
  QRadialGradient sky(centre - QPointF(0, 12), r);
  sky.setColorAt(0.0, QColor(60, 44, 120));
  sky.setColorAt(1.0, QColor(14, 6, 30));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 120));
  painter.drawEllipse(centre + QPointF(2, 2), r + 3, r + 3);
  painter.setBrush(GoldBrush(centre - QPointF(r, r), centre + QPointF(r, r)));
  painter.drawEllipse(centre, r + 3, r + 3);
  painter.setBrush(sky);
  painter.drawEllipse(centre, r, r);
  QPainterPath clip;
  clip.addEllipse(centre, r - 1, r - 1);
  painter.setClipPath(clip);
  StarField(painter, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 60, 77, 1.2);
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(214, 172, 72, 170), 0.8));
  painter.drawEllipse(centre, r - 4, r - 4);
  // Small gold dots around the ring, like the hours of a dial.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kGoldLight);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    painter.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * (r + 1.5), 1.0, 1.0);
  }
  // A crescent moon cradling an eight-pointed star.
  const QPointF star = centre - QPointF(0, 6);
  QRadialGradient glow(star, 30);
  glow.setColorAt(0, QColor(255, 230, 160, 110));
  glow.setColorAt(1, QColor(255, 230, 160, 0));
  painter.setBrush(glow);
  painter.drawEllipse(star, 30, 30);
  painter.setPen(QPen(QColor(110, 70, 16), 0.7));
  painter.setBrush(GoldBrush(centre - QPointF(r, r), centre + QPointF(r, r)));
  QPainterPath moon;
  moon.addEllipse(centre + QPointF(0, 2), 30, 30);
  QPainterPath bite;
  bite.addEllipse(centre + QPointF(0, -8), 28, 28);
  painter.drawPath(moon.subtracted(bite));
  painter.drawPath(StarPath(star, 17, 6.5, 8, M_PI / 8));
  painter.setBrush(QColor(255, 250, 230));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(star, 2.2, 2.2);
  painter.restore();
}

void Title(QPainter& painter) {
  GoldFrame(painter, kTitleFrame, 6);
  Emblem(painter, QPointF(89, 84));
  GoldText(painter, QRectF(0, 150, 179, 40), "Keswin", Font("Liberation Serif", 34, true, true), 2);
  QFont tarot = Font("Liberation Serif", 21, true);
  tarot.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  GoldText(painter, QRectF(3, 189, 179, 28), "TAROT", tarot, 1.5);
  Flourish(painter, QPointF(89, 226), 62);
}

void ControlPanel(QPainter& painter) {
  Plaque(painter, kControlPanel, 5, QColor(22, 8, 30));
  // A fine gold rule between the buttons and the labels.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(214, 172, 72, 140), 0.8));
  painter.drawLine(QPointF(24, 370.5), QPointF(154, 370.5));
  painter.drawLine(QPointF(24, 424.5), QPointF(154, 424.5));
  painter.restore();
}

void MoonPhases(QPainter& painter, double y) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = 8.5;
  const double xs[] = {33, 61, 89, 117, 145};
  for (int i = 0; i < 5; ++i) {
    const QPointF c(xs[i], y);
    // Dark disc of the whole moon, then its lit part.
    painter.setPen(QPen(QColor(214, 172, 72, 120), 0.7));
    painter.setBrush(QColor(20, 10, 40));
    painter.drawEllipse(c, radius, radius);
    QPainterPath lit;
    lit.addEllipse(c, radius, radius);
    if (i != 2) {
      // Crescents at the ends, half-lit moons beside the full moon in the middle.
      const double shift = (i < 2 ? 1 : -1) * radius * (i == 0 || i == 4 ? 0.45 : 1.0);
      QPainterPath shadow;
      shadow.addEllipse(c - QPointF(shift, 0), radius, radius);
      lit = lit.subtracted(shadow);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(GoldBrush(c - QPointF(radius, radius), c + QPointF(radius, radius)));
    painter.drawPath(lit);
  }
  painter.restore();
}

void Ornament(QPainter& painter) {
  GoldFrame(painter, kOrnamentFrame, 6);
  painter.save();
  QPainterPath clip;
  clip.addRoundedRect(kOrnamentFrame.adjusted(5, 5, -5, -5), 3, 3);
  painter.setClipPath(clip);
  StarField(painter, kOrnamentFrame, 70, 91, 0.9);
  painter.restore();
  Flourish(painter, QPointF(89, 466), 60);
  MoonPhases(painter, 500);
  Flourish(painter, QPointF(89, 534), 60);
}

}  // namespace

QImage BackgroundPicture() {
  QImage image = Velvet(kWidth, kHeight, kVelvet, 41);
  QPainter painter(&image);
  Vignette(painter);
  OuterRim(painter);
  Title(painter);
  ControlPanel(painter);
  Ornament(painter);
  TableFrame(painter);
  DeckGroove(painter);
  // The table itself is covered by the program; a plain dark fill keeps the file small.
  painter.fillRect(kTable, QColor(30, 12, 40));
  return image;
}

}  // namespace windowart
