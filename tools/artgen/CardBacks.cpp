// Card backs and the grey blank. A back must look the same when the card lies reversed, so
// its design is made of motifs that survive a half turn, and the finished picture's lower half
// is then copied from its upper half turned by 180 degrees to make that exact.

#include <QLinearGradient>

#include "CardArt.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// Design units: both backs are drawn on a 186 × 325 card, the large picture's size, and DrawBack
// scales them to any output. The small 64 × 112 picture gets slightly different x and y factors,
// about 0.344 and 0.345.
constexpr double kW = 186;
constexpr double kH = 325;
const QPointF kCentre(kW / 2, kH / 2);

// Makes the picture exactly point-symmetric about its centre.
QImage HalfTurnSymmetric(const QImage& source) {
  // Each pixel of the lower half becomes the pixel diagonally opposite it. On a 325-row picture
  // rows 0..161 stay, and row 324 is row 0 reversed left to right. An odd height also leaves a
  // middle row, here row 162, whose right half is rebuilt from its left half the same way.
  QImage out = source.convertToFormat(QImage::Format_RGB32);
  const int w = out.width();
  const int h = out.height();
  for (int y = 0; y < h; ++y) {
    const int my = h - 1 - y;
    if (my > y) continue;  // keep the upper half (and the middle row's left half)
    // Reads and writes raw 32-bit pixels, which the conversion to RGB32 above makes valid for
    // every row.
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* mirror = reinterpret_cast<const QRgb*>(out.constScanLine(my));
    for (int x = 0; x < w; ++x) {
      if (my == y && x < w - 1 - x) continue;
      row[x] = mirror[w - 1 - x];
    }
  }
  return out;
}

// Drawn over the whole card although only its upper half survives HalfTurnSymmetric. Each motif is
// either placed in half-turn pairs or unchanged by a half turn, so the copied lower half matches
// what was drawn.
void ParchmentBack(QPainter& p, const DeckStyle& style) {
  const QRectF card(0, 0, kW, kH);
  p.fillRect(card, style.paper);
  QPainterPath edge;
  edge.addRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
  Stroke(p, edge, WithAlpha(style.frameDark, 110), 1);
  const QRectF field = card.adjusted(9, 9, -9, -9);
  QRadialGradient wine(kCentre, kH * 0.62);
  wine.setColorAt(0, QColor("#8a2c37"));
  wine.setColorAt(1, QColor("#43101a"));
  p.fillRect(field, wine);

  // A diamond lattice centred on the middle, with a dot at every crossing.
  p.save();
  p.setClipRect(field);
  // Lattice lines run along (±dx, dy) from points 2·dx apart on the centre row. A plus line from
  // step n and a minus line from step m cross at ((n + m)·dx, (m − n)·dy), which is why the dots
  // below sit only where i + j is even.
  const double dx = 11;
  const double dy = 17;
  // Line by line: one path of many crossing strokes is very slow to fill at the sharp size.
  QPen latticePen(WithAlpha(style.frameLight, 60), 0.7);
  latticePen.setCapStyle(Qt::RoundCap);
  p.setPen(latticePen);
  // n runs far beyond the field so every part of it is crossed. Each line reaches 12 steps, ±132
  // by ±204 units, which is more than the field's half height, and the clip trims the rest.
  for (int n = -40; n <= 40; ++n) {
    const QPointF base = kCentre + QPointF(n * 2 * dx, 0);
    p.drawLine(base + QPointF(-dx * 12, -dy * 12), base + QPointF(dx * 12, dy * 12));
    p.drawLine(base + QPointF(dx * 12, -dy * 12), base + QPointF(-dx * 12, dy * 12));
  }
  p.setPen(Qt::NoPen);
  for (int i = -10; i <= 10; ++i) {
    for (int j = -10; j <= 10; ++j) {
      // The remainder is negative for negative odd sums, but the test against zero still skips
      // every odd one.
      if ((i + j) % 2 != 0) continue;
      const QPointF at = kCentre + QPointF(i * dx, j * dy);
      p.setBrush(WithAlpha(style.frameLight, 150));
      p.drawPath(StarPath(at, 4, 2.6, 0.8, 0));
    }
  }
  p.restore();

  const Ink ink = OutlineInk(style.frameDark, 0.9);
  QPainterPath border;
  border.addRect(card.adjusted(15.5, 15.5, -15.5, -15.5));
  Stroke(p, border, style.frameDark, 3.2, Qt::SquareCap);
  Stroke(p, border, style.frame, 1.6, Qt::SquareCap);
  QPainterPath border2;
  border2.addRect(card.adjusted(19.5, 19.5, -19.5, -19.5));
  Stroke(p, border2, WithAlpha(style.frameLight, 170), 0.6, Qt::SquareCap);
  // Fans in the corners.
  const QRectF inner = card.adjusted(15.5, 15.5, -15.5, -15.5);
  // Corners in turning order, so fan i opens at 90·i degrees. Fans in opposite corners differ by
  // 180 degrees and form half-turn pairs.
  const QPointF corners[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
  for (int i = 0; i < 4; ++i) {
    const double start = 90.0 * i;  // each fan opens into the card
    QPainterPath fan;
    fan.moveTo(corners[i]);
    // With y pointing down, the top-left fan starts at 0 and sweeps −90, running from its right to
    // below it: a quarter circle inside the card. The ribs at 15..75 degrees fall in the same
    // quarter, one unit short of the arc.
    fan.arcTo(QRectF(corners[i] - QPointF(22, 22), QSizeF(44, 44)), -start, -90);
    fan.closeSubpath();
    Paint(p, fan, Radial(style.frameLight, style.frame, corners[i], 22), ink);
    QPainterPath ribs;
    for (int k = 1; k < 6; ++k) {
      const double a = qDegreesToRadians(start + k * 15.0);
      ribs.moveTo(corners[i]);
      ribs.lineTo(corners[i] + QPointF(21 * std::cos(a), 21 * std::sin(a)));
    }
    Stroke(p, ribs, style.frameDark, 0.6);
    Paint(p, CirclePath(corners[i], 4), style.frameDark, ink, 0);
  }

  // Crescents facing the middle above and below, stars on the diagonals.
  const QColor gold = style.frameLight;
  // The two crescents turn 180 degrees apart at ±92, and the stars take all four sign pairs of
  // (46, 98), so the set matches its own half turn.
  Paint(p, CrescentPath(kCentre + QPointF(0, -92), 15, 0.55, 90),
        Radial(gold, style.frame, kCentre + QPointF(0, -100), 18), ink);
  Paint(p, CrescentPath(kCentre + QPointF(0, 92), 15, 0.55, -90),
        Radial(gold, style.frame, kCentre + QPointF(0, 100), 18), ink);
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      Paint(p, StarPath(kCentre + QPointF(sx * 46, sy * 98), 8, 7, 2.6, 0), gold, ink, 0.8);
    }
  }

  // The medallion.
  Halo(p, kCentre, 70, QColor(255, 210, 120, 70));
  Paint(p, CirclePath(kCentre, 50), Radial(QColor("#6d1e29"), QColor("#3a0c14"), kCentre, 50), ink, 0);
  Stroke(p, CirclePath(kCentre, 50), style.frameDark, 3.4);
  Stroke(p, CirclePath(kCentre, 50), style.frame, 2);
  Stroke(p, CirclePath(kCentre, 45.5), WithAlpha(gold, 180), 0.7);
  // 24 dots at 15-degree steps on radius 48. The eight-pointed and four-pointed stars after them
  // also look the same after half a turn.
  for (int k = 0; k < 24; ++k) {
    const double a = qDegreesToRadians(k * 15.0);
    Paint(p, CirclePath(kCentre + QPointF(48 * std::cos(a), 48 * std::sin(a)), 0.9), gold, ink, 0);
  }
  Paint(p, StarPath(kCentre, 8, 42, 12, -90 + 22.5), Radial(style.frame, style.frameDark, kCentre, 44), ink, 0.8);
  Paint(p, StarPath(kCentre, 8, 40, 11, -90), Radial(gold.lighter(115), style.frame, kCentre, 40), ink);
  Paint(p, CirclePath(kCentre, 11), Radial(QColor("#7a2330"), QColor("#43101a"), kCentre, 11), ink);
  Paint(p, StarPath(kCentre, 4, 8, 2.4, -90), gold, ink, 0);
  Paint(p, StarPath(kCentre, 4, 5, 1.6, -45), gold, ink, 0);
}

void MoonlitBack(QPainter& p, const DeckStyle& style) {
  const QRectF card(0, 0, kW, kH);
  p.fillRect(card, style.paperShade);
  const QRectF field = card.adjusted(5, 5, -5, -5);
  QRadialGradient night(kCentre, kH * 0.6);
  night.setColorAt(0, QColor("#24386c"));
  night.setColorAt(1, QColor("#080d22"));
  p.fillRect(field, night);

  // Stars for the upper half; the lower half becomes their half-turned copy.
  UnitRandom random(5151);
  p.setPen(Qt::NoPen);
  // Stars are scattered only in the upper half of the field. Five values are drawn per star in a
  // fixed order, so one extra draw would move every later star.
  for (int i = 0; i < 90; ++i) {
    const double x = field.left() + random.Next() * field.width();
    const double y = field.top() + random.Next() * field.height() / 2;
    const QPointF at(x, y);
    const double size = random.Next();
    // r lies between 0.4 and 2.0; only stars above 1.4 become four-pointed sparkles, and the rest
    // are dots.
    const double r = 0.4 + size * random.Next() * 1.6;
    p.setBrush(QColor(235, 240, 255, 110 + static_cast<int>(random.Next() * 140)));
    if (r > 1.4) {
      p.drawPath(StarPath(at, 4, r * 2.2, r * 0.45, 0));
    } else {
      p.drawEllipse(at, r * 0.7, r * 0.7);
    }
  }

  QPainterPath frame;
  frame.addRect(card.adjusted(5.5, 5.5, -5.5, -5.5));
  Stroke(p, frame, style.frame, 1.1, Qt::SquareCap);
  QPainterPath frame2;
  frame2.addRect(card.adjusted(10.5, 10.5, -10.5, -10.5));
  Stroke(p, frame2, WithAlpha(style.frame, 160), 0.6, Qt::SquareCap);

  const Ink ink = OutlineInk(style.frameLight, 0.8);
  const QColor silver = style.frame;
  // Crescents in the corners, each facing the middle.
  const QRectF inner = card.adjusted(24, 24, -24, -24);
  // Each crescent is rotated toward the centre, so diagonally opposite corners get angles 180
  // degrees apart.
  for (QPointF c : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
    const QPointF toMiddle = kCentre - c;
    const double angle = qRadiansToDegrees(std::atan2(toMiddle.y(), toMiddle.x()));
    Paint(p, CrescentPath(c, 9, 0.5, angle), Radial(style.frameLight, silver, c, 10), ink, 0.6);
  }
  // Two rings with the phases of the moon between them, and lines to the top and bottom.
  Halo(p, kCentre, 80, QColor(170, 190, 255, 70));
  Stroke(p, CirclePath(kCentre, 40), WithAlpha(silver, 200), 0.8);
  Stroke(p, CirclePath(kCentre, 66), WithAlpha(silver, 200), 0.8);
  Stroke(p, CirclePath(kCentre, 69), WithAlpha(silver, 120), 0.5);
  // Eight discs from the top in 45-degree steps. Disc k and disc k + 4 are opposite and share
  // parity, so the alternation of full discs and crescents survives the half turn.
  for (int k = 0; k < 8; ++k) {
    const double deg = -90 + k * 45.0;
    const double a = qDegreesToRadians(deg);
    const QPointF at = kCentre + QPointF(53 * std::cos(a), 53 * std::sin(a));
    const QPainterPath disc = CirclePath(at, 7.5);
    Paint(p, disc, QColor("#1a2548"), ink, 0.5);
    // Alternate full discs and crescents, each facing outwards.
    if (k % 2 == 0) {
      Paint(p, CirclePath(at, 6.2), Radial(style.frameLight, silver, at, 7), ink, 0);
    } else {
      Paint(p, CrescentPath(at, 6.2, 0.55, deg + 180), Radial(style.frameLight, silver, at, 7), ink, 0);
    }
  }
  QPainterPath spine;
  spine.moveTo(kCentre + QPointF(0, -70));
  spine.lineTo(kCentre + QPointF(0, -142));
  spine.moveTo(kCentre + QPointF(0, 70));
  spine.lineTo(kCentre + QPointF(0, 142));
  Stroke(p, spine, WithAlpha(silver, 170), 0.7);
  // For s = ±1 the spine stars sit at ±86, ±102, ±118 and ±134 and shrink outwards. The
  // eight-pointed star lands at (60, −100) and (−60, 100), and the four-pointed one at the other
  // diagonal pair.
  for (int s : {-1, 1}) {
    for (int k = 0; k < 4; ++k) {
      const QPointF at = kCentre + QPointF(0, s * (86 + k * 16));
      Paint(p, StarPath(at, 4, 4.5 - k * 0.6, 1.2, -90), style.frameLight, ink, 0);
    }
    const QPointF side = kCentre + QPointF(s * 60, s * -100);
    Paint(p, StarPath(side, 8, 6, 1.8, -90), style.frameLight, ink, 0);
    const QPointF side2 = kCentre + QPointF(-s * 60, s * -100);
    Paint(p, StarPath(side2, 4, 4, 1.1, -90), silver, ink, 0);
  }
  // The full moon.
  Halo(p, kCentre, 44, QColor(255, 250, 220, 120));
  QRadialGradient moon(kCentre, 34);  // centred: the picture is half-turn symmetric
  moon.setColorAt(0, QColor("#fffbe8"));
  moon.setColorAt(0.6, QColor("#e6e8ef"));
  moon.setColorAt(1, QColor("#aab3c8"));
  Paint(p, CirclePath(kCentre, 30), QBrush(moon), ink, 0);
  // Soft maria, placed in half-turn pairs.
  p.setPen(Qt::NoPen);
  for (QPointF d : {QPointF(-10, -8), QPointF(9, 5), QPointF(4, -16)}) {
    for (QPointF at : {kCentre + d, kCentre - d}) {
      p.setBrush(Radial(QColor(140, 150, 180, 60), QColor(140, 150, 180, 0), at, 8));
      p.drawEllipse(at, 8, 8);
    }
  }
  Stroke(p, CirclePath(kCentre, 30), style.frameLight, 0.9);
}

// The moonlit back is drawn for every look other than Parchment.
void DrawBackDesign(QPainter& p, const DeckStyle& style) {
  if (style.look == Look::Parchment) {
    ParchmentBack(p, style);
  } else {
    MoonlitBack(p, style);
  }
}

}  // namespace

// The image is not cleared first: both designs fill the whole card before drawing anything else.
QImage DrawBack(const DeckStyle& style, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  p.scale(size.width() / kW, size.height() / kH);
  DrawBackDesign(p, style);
  // The painter must finish before HalfTurnSymmetric reads the pixels back.
  p.end();
  return HalfTurnSymmetric(image);
}

// Drawn directly in pixels rather than through a scaled painter, with lower bounds that keep lines
// visible when small. unit is 1 at the large size: inset 7.5, frame 2 wide, light line at 10.5 and
// 1 wide. At the 64-pixel width unit ≈ 0.344, giving inset 2.58, a 1-pixel frame and a 0.6-pixel
// light line about 4.27 in. Plain rectangles need no half-turn copy.
QImage DrawGrayCard(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(160, 160, 160));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double unit = size.width() / kW;
  const QRectF card(0, 0, size.width(), size.height());
  QPainterPath edge;
  edge.addRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
  Stroke(p, edge, QColor(120, 120, 120), 1, Qt::SquareCap);
  QPainterPath frame;
  const double inset = std::max(2.5, 7.5 * unit);
  frame.addRect(card.adjusted(inset, inset, -inset, -inset));
  Stroke(p, frame, QColor(128, 128, 128), std::max(1.0, 2.0 * unit), Qt::SquareCap);
  QPainterPath light;
  light.addRect(
      card.adjusted(inset + 2 * unit + 1, inset + 2 * unit + 1, -inset - 2 * unit - 1, -inset - 2 * unit - 1));
  Stroke(p, light, QColor(184, 184, 184), std::max(0.6, unit), Qt::SquareCap);
  return image;
}

}  // namespace cardart
