/*
 * Gives drawing code a Surface with fixed text metrics and a fixed scale, and turns each drawing
 * call into one line of text in `drawn`. A test can then compare what was drawn, in order, as a
 * list of strings.
 */
#pragma once

#include "draw/Surface.h"

#include <QStringList>

// A surface whose every character is 10 pixels wide and every line 20 high, and which
// records what is drawn on it.
class FakeSurface : public Surface {
 public:
  QStringList drawn;

  // The width comes from the longest line after splitting at CR LF, so "ab\r\nwxyz" measures 40.
  double TextWidth(const QString& text) override {
    qsizetype widest = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) widest = std::max(widest, line.size());
    return 10.0 * static_cast<double>(widest);
  }
  // The height counts CR LF pairs plus one, so "a\r\nb" is 40 and an empty string is still 20.
  double TextHeight(const QString& text) override { return 20.0 * (text.count(QStringLiteral("\r\n")) + 1); }
  void Print(const QString& text) override {
    // The recorded position is whatever currentX and currentY hold when Print runs, so a wrong
    // order of moving and printing shows in the text.
    drawn << QStringLiteral("text %1,%2 %3").arg(currentX).arg(currentY).arg(text);
  }
  void Line(double x1, double y1, double x2, double y2) override {
    drawn << QStringLiteral("line %1,%2-%3,%4 w%5 s%6").arg(x1).arg(y1).arg(x2).arg(y2).arg(drawWidth).arg(drawStyle);
  }
  void Box(double x1, double y1, double x2, double y2) override {
    drawn << QStringLiteral("box %1,%2-%3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
  }
  void BoxFill(double x1, double y1, double x2, double y2, quint32 color) override {
    // The colour is written in hexadecimal with no padding.
    drawn << QStringLiteral("fill %1,%2-%3,%4 %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(color, 0, 16);
  }
  void PaintPicture(const QRectF& target, const QImage& picture) override {
    drawn << QStringLiteral("picture %1,%2 %3x%4 of %5x%6")
                 .arg(target.x()).arg(target.y()).arg(target.width()).arg(target.height())
                 .arg(picture.width()).arg(picture.height());
  }
  // The area is fixed at 500 by 400, and twips per pixel differ by axis, so a mixed-up axis shows
  // in the numbers.
  double ScaleWidth() override { return 500; }
  double ScaleHeight() override { return 400; }
  double TwipsPerPixelX() override { return 2; }
  double TwipsPerPixelY() override { return 3; }
};
