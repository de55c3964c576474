// Card pictures of the window art: the deck stack pieces, the sample card and the icon.
//
// The stack is seen from the front and a little from above: the top picture shows the top
// card's back and its edge, every middle picture one more card edge, the bottom picture the
// last edge and the shadow under the deck. Each card edge is a dark parting line and six rows
// of cream, rounded off at both ends, so that any number of them reads as a stack.

#include "WindowPictures.h"
#include "WindowPaint.h"
#include "TileNoise.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace windowart {

using tilenoise::Mix;
using tilenoise::Scale;

namespace {

constexpr int kStackWidth = 21;
constexpr int kEdgeRows = 7;

// Cream card edge, lit from above: rows 0..5 of the six below the parting line.
const QColor kEdgeShade[6] = {{198, 188, 168}, {236, 229, 210}, {248, 243, 228},
                              {242, 236, 218}, {228, 220, 200}, {206, 197, 176}};

// Rounds the card off at both ends: darker towards columns 1 and 19.
double EndShade(int x) {
  const double t = (x - 10) / 9.0;
  return 1.0 - 0.32 * t * t * t * t;
}

// One card edge of kEdgeRows rows starting at `top`: the parting line, then the cream edge.
void CardEdge(QImage& image, int top, const QColor& parting) {
  for (int x = 0; x < kStackWidth; ++x) {
    const bool outside = x == 0 || x == kStackWidth - 1;
    for (int row = 0; row < kEdgeRows; ++row) {
      QColor colour = kDeckRecess;
      if (!outside) colour = Scale(row == 0 ? parting : kEdgeShade[row - 1], EndShade(x));
      image.setPixelColor(x, top + row, colour);
    }
  }
}

QImage Opaque(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(kDeckRecess);
  return image;
}

}  // namespace

QImage StackMidPicture() {
  QImage image = Opaque(kStackWidth, kEdgeRows);
  CardEdge(image, 0, QColor(96, 84, 72));
  return image;
}

QImage StackTopPicture() {
  // The top card's back, seen at a slant (a little narrower at the far edge), over its edge.
  QImage image = Opaque(kStackWidth, 26);
  const int faceRows = 26 - kEdgeRows;
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF card({QPointF(2.2, 0.6), QPointF(18.8, 0.6), QPointF(20.0, faceRows + 0.4), QPointF(1.0, faceRows + 0.4)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 240, 228));
    painter.drawPolygon(card);
    QPolygonF field({QPointF(3.6, 2.2), QPointF(17.4, 2.2), QPointF(18.3, faceRows - 1.0), QPointF(2.7, faceRows - 1.0)});
    QLinearGradient blue(QPointF(0, 0), QPointF(0, faceRows));
    blue.setColorAt(0, QColor(26, 30, 88));
    blue.setColorAt(1, QColor(50, 62, 150));
    painter.setBrush(blue);
    painter.drawPolygon(field);
    // A gold frame line and the star of the back, squashed by the slant.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(214, 172, 72, 200), 0.7));
    painter.drawPolygon(QPolygonF({QPointF(5.0, 3.6), QPointF(16.0, 3.6), QPointF(16.7, faceRows - 2.4), QPointF(4.3, faceRows - 2.4)}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(GoldBrush(QPointF(10.5, 5), QPointF(10.5, 15)));
    QTransform squash;
    squash.translate(10.5, faceRows * 0.55);
    squash.scale(1.0, 0.75);
    painter.drawPath(squash.map(StarPath(QPointF(0, 0), 5.0, 1.9, 8)));
  }
  CardEdge(image, faceRows, QColor(150, 140, 126));
  return image;
}

QImage StackBottomPicture() {
  // The last card edge and the shadow the deck throws on the groove.
  QImage image = Opaque(kStackWidth, 11);
  CardEdge(image, 0, QColor(96, 84, 72));
  const double shadow[4] = {0.15, 0.35, 0.6, 0.85};
  for (int row = 0; row < 4; ++row) {
    for (int x = 0; x < kStackWidth; ++x) {
      const double edge = (x == 0 || x == kStackWidth - 1) ? 0.5 : 0.0;
      image.setPixelColor(x, kEdgeRows + row, Mix(QColor(0, 0, 0), kDeckRecess, shadow[row] + edge * (1 - shadow[row])));
    }
  }
  return image;
}

QImage SampleCardPicture() {
  QImage image(64, 112, QImage::Format_RGB32);
  image.fill(QColor(40, 34, 30));
  QPainter painter(&image);
  CardBack(painter, QRectF(0.5, 0.5, 63, 111), 3);
  return image;
}

void PaintIcon(QPainter& painter) {
  // A fanned pair of cards, a face over a back, with a sparkling star.
  painter.setRenderHint(QPainter::Antialiasing);
  const QTransform base = painter.transform();  // the caller's scale, kept under each placement
  const QRectF card(-14, -22, 28, 44);
  auto place = [&](double x, double y, double degrees) {
    painter.setTransform(base);
    painter.translate(x, y);
    painter.rotate(degrees);
  };
  // Soft shadows first.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  place(25, 37, -16);
  painter.drawRoundedRect(card.translated(1.5, 1.5), 3, 3);
  place(39, 35, 12);
  painter.drawRoundedRect(card.translated(1.5, 1.5), 3, 3);
  // The back card.
  place(25, 37, -16);
  CardBack(painter, card, 3);
  // The face card: cream, a violet sky panel with a large gold star.
  place(39, 35, 12);
  painter.setPen(QPen(QColor(40, 30, 30), 1.0));
  painter.setBrush(QColor(250, 244, 226));
  painter.drawRoundedRect(card, 3, 3);
  const QRectF panel = card.adjusted(3, 3, -3, -3);
  QLinearGradient sky(panel.topLeft(), panel.bottomLeft());
  sky.setColorAt(0, QColor(40, 20, 90));
  sky.setColorAt(1, QColor(110, 50, 140));
  painter.setPen(QPen(kGoldDark, 0.8));
  painter.setBrush(sky);
  painter.drawRect(panel);
  QRadialGradient glow(QPointF(0, -2), 13);
  glow.setColorAt(0, QColor(255, 230, 150, 170));
  glow.setColorAt(1, QColor(255, 230, 150, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(QPointF(0, -2), 13, 13);
  painter.setPen(QPen(QColor(110, 70, 16), 0.6));
  painter.setBrush(GoldBrush(QPointF(-9, -11), QPointF(9, 7)));
  painter.drawPath(StarPath(QPointF(0, -2), 10, 4, 8, M_PI / 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 250, 230));
  painter.drawEllipse(QPointF(0, -2), 1.6, 1.6);
  // A sparkle over the corner.
  painter.setTransform(base);
  painter.setBrush(QColor(255, 244, 200));
  painter.setPen(QPen(QColor(120, 80, 20, 180), 0.6));
  painter.drawPath(StarPath(QPointF(53, 9), 7.5, 1.6, 4));
}

QImage IconAt(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(size / 64.0, size / 64.0);
  PaintIcon(painter);
  return image;
}

QImage IconPicture() { return IconAt(64); }

}  // namespace windowart
