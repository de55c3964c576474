// The layout of a card's face, large and small: paper, frame, picture panel, numeral and name.

#include <QFontMetricsF>
#include <QLinearGradient>
#include <map>
#include <mutex>

#include "CardArt.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// Cards are numbered from 1: numbers 1 to 22 are majors, and from 23 on each run of kRanks numbers
// is one suit, so SuitOf and RankOf both count from number 23.
constexpr int kMajorCount = 22;
constexpr int kRanks = 14;

bool IsMajor(int number) { return number >= 1 && number <= kMajorCount; }
// Integer division picks the run of 14. For example, 23 gives suit 0, 36 gives suit 0, and 37
// gives suit 1.
Suit SuitOf(int number) { return static_cast<Suit>((number - kMajorCount - 1) / kRanks); }
// Rank counts 1 to 14 within the suit. For example, 45 gives (45 - 23) % 14 + 1 = 9, and
// SuitOf(45) is 1.
int RankOf(int number) { return (number - kMajorCount - 1) % kRanks + 1; }

// Majors share one ink; minor cards index the per-suit inks by the suit number from SuitOf.
const Ink& InkOf(const DeckStyle& style, int number) {
  return IsMajor(number) ? style.majors : style.suits[static_cast<int>(SuitOf(number))];
}

// ---- Paper -------------------------------------------------------------------------------

// Smooth value noise on a lattice of `cell` pixels.
class ValueNoise {
 public:
  // The +2 gives one lattice point for the truncated partial cell and one for the right or lower
  // neighbour that At reads. For example, width 186 with cell 30 gives 6 + 2 = 8 columns, and x =
  // 185 reads columns 6 and 7.
  ValueNoise(QSize size, double cell, std::uint32_t seed) : cell_(cell) {
    cols_ = static_cast<int>(size.width() / cell) + 2;
    rows_ = static_cast<int>(size.height() / cell) + 2;
    UnitRandom random(seed);
    values_.resize(static_cast<size_t>(cols_ * rows_));
    // Values are filled in row-major order from a generator seeded with `seed`, so the lattice
    // depends only on size, cell and seed.
    for (double& v : values_) v = random.Next();
  }
  // Bilinear interpolation between the four surrounding lattice values, with smoothstep weights.
  // There is no bounds check, so x and y must lie in [0, width) and [0, height) of the size given
  // to the constructor.
  double At(double x, double y) const {
    const double gx = x / cell_;
    const double gy = y / cell_;
    const int ix = static_cast<int>(gx);
    const int iy = static_cast<int>(gy);
    // The fraction within the cell goes through Smooth. This gives zero slope at cell borders, so
    // no creases show along the lattice lines.
    const double fx = Smooth(gx - ix);
    const double fy = Smooth(gy - iy);
    const double top = V(ix, iy) + (V(ix + 1, iy) - V(ix, iy)) * fx;
    const double bottom = V(ix, iy + 1) + (V(ix + 1, iy + 1) - V(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
  }

 private:
  // This is the smoothstep curve: 0 maps to 0, 1 maps to 1 and 0.5 maps to 0.5. For example, 0.25
  // gives 0.0625 × 2.5 = 0.15625.
  static double Smooth(double t) { return t * t * (3 - 2 * t); }
  // Row-major lookup that matches the fill order in the constructor.
  double V(int x, int y) const { return values_[static_cast<size_t>(y * cols_ + x)]; }
  double cell_;
  int cols_ = 0;
  int rows_ = 0;
  std::vector<double> values_;
};

// Builds the paper pixel by pixel. A shade value t in [0, 1] blends `paper` toward `paperShade`.
// Coarse and fine noise, a darkening toward the rectangular edge and, for the moonlit look, a
// radial vignette and rare bright specks all feed into t.
QImage MakePaper(const DeckStyle& style, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // The noise cell sizes scale with the width in steps of 186 pixels. At width 186 the coarse cell
  // is 30 and the fine cell is 7; at width 372 they are 56 and 12.
  const double unit = size.width() / 186.0;
  const ValueNoise coarse(size, 26 * unit + 4, 7001);
  const ValueNoise fine(size, 5 * unit + 2, 7002);
  UnitRandom random(7003);
  const bool moonlit = style.look == Look::Moonlit;
  const QColor a = style.paper;
  const QColor b = style.paperShade;
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      // Pixel centres are mapped to (-1, 1) on both axes, with 0 at the middle of the image.
      const double dx = (x + 0.5) / size.width() * 2 - 1;
      const double dy = (y + 0.5) / size.height() * 2 - 1;
      // The larger of |dx| and |dy|, raised to the sixth power, follows the rectangular border and
      // stays near 0 inside. It is about 0.26 at 0.8 and 0.74 at 0.95 of the way out.
      const double edge = std::pow(std::max(std::abs(dx), std::abs(dy)), 6);
      double t = (moonlit ? 0.45 : 0.22) * coarse.At(x, y) + 0.08 * fine.At(x, y) + edge * 0.45;
      // Adds 0.25 times the squared radius, which reaches 0.5 in the corners.
      if (moonlit) t += 0.25 * (dx * dx + dy * dy);
      // Clamping keeps each channel between the two paper colours before it becomes an integer.
      t = std::clamp(t, 0.0, 1.0);
      int r = static_cast<int>(a.red() + (b.red() - a.red()) * t);
      int g = static_cast<int>(a.green() + (b.green() - a.green()) * t);
      int bl = static_cast<int>(a.blue() + (b.blue() - a.blue()) * t);
      // One value is drawn for every pixel whatever the look; a second is drawn only when a speck
      // lands. A speck lands when the value is below 0.006.
      const double sparkle = random.Next();
      if (moonlit && sparkle < 0.006) {
        // A speck lifts all three channels by 40 to 130.
        const int lift = 40 + static_cast<int>(random.Next() * 90);
        r += lift;
        g += lift;
        bl += lift;
      }
      // The speck lift can push channels past 255, hence the clamp.
      row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(bl, 0, 255));
    }
  }
  return image;
}

// Every card of a deck and size shares one sheet of paper.
const QImage& Paper(const DeckStyle& style, QSize size) {
  // A process-wide cache guarded by one mutex. The key is only the look and the pixel size, so it
  // holds one sheet per look and size.
  static std::mutex mutex;
  static std::map<std::tuple<int, int, int>, QImage> cache;
  const std::lock_guard lock(mutex);
  const auto key = std::make_tuple(static_cast<int>(style.look), size.width(), size.height());
  auto it = cache.find(key);
  // MakePaper runs while the lock is held, so other callers wait rather than build the same sheet
  // twice. std::map nodes do not move on later inserts, so the returned reference stays valid
  // after the lock is released.
  if (it == cache.end()) it = cache.emplace(key, MakePaper(style, size)).first;
  return it->second;
}

// ---- Text --------------------------------------------------------------------------------

// The largest size that fits; wide letter spacing is given up before the size.
QFont FittedFont(QFont font, const QString& text, double maxWidth, int maxPx, int minPx) {
  // The outer loop walks the pixel size down from maxPx to minPx. At each size the inner loop
  // walks the starting letter spacing down by 0.4 while it stays non-negative. The first
  // combination whose advance fits in maxWidth is returned.
  const double spacing = font.letterSpacing();
  for (int px = maxPx; px >= minPx; --px) {
    font.setPixelSize(px);
    for (double s = spacing; s >= 0; s -= 0.4) {
      font.setLetterSpacing(QFont::AbsoluteSpacing, s);
      if (QFontMetricsF(font).horizontalAdvance(text) <= maxWidth) return font;
      // With no starting spacing there is nothing to give up, so each size is tried once.
      if (spacing == 0) break;
    }
  }
  // Nothing fitted: the text is squeezed horizontally at minPx in proportion to the overflow, but
  // never below 60% stretch. For example, maxWidth 132 against a measured 165 gives a stretch of
  // 80. The width is measured with whatever spacing the last try left.
  font.setPixelSize(minPx);
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  font.setStretch(std::max(60, static_cast<int>(100 * maxWidth / width)));
  return font;
}

void DrawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  // Centred in the box on a single line; text wider than the box is not wrapped.
  p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

QFont SerifFont(const DeckStyle& style, bool bold) {
  QFont font(style.serif);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// ---- Panels ------------------------------------------------------------------------------

QPainterPath PanelPath(const DeckStyle& style, const QRectF& r, double archHeight) {
  QPainterPath path;
  path.moveTo(r.left(), r.bottom());
  path.lineTo(r.left(), r.top() + archHeight);
  if (style.look == Look::Parchment) {
    // Half of an ellipse twice archHeight tall is swept from 180° to 0°. Its top touches r.top()
    // at the centre, giving a round arch.
    path.arcTo(QRectF(r.left(), r.top(), r.width(), archHeight * 2), 180, -180);
  } else {
    // A pointed arch.
    const double cx = r.center().x();
    // The first control points keep the side near vertical at the springing, and the two halves
    // meet at an angle at the top centre, which makes the point of the arch.
    path.cubicTo(r.left(), r.top() + archHeight * 0.45, cx - r.width() * 0.2, r.top() + archHeight * 0.22, cx, r.top());
    path.cubicTo(cx + r.width() * 0.2, r.top() + archHeight * 0.22, r.right(), r.top() + archHeight * 0.45, r.right(),
                 r.top() + archHeight);
  }
  path.lineTo(r.right(), r.bottom());
  path.closeSubpath();
  return path;
}

// Each star uses four draws in turn: x, y, radius and alpha. Radius ranges from 0.35 to 1.1 times
// `size`, and alpha from 120 to 255.
void DrawStars(QPainter& p, const QRectF& area, int count, std::uint32_t seed, const QColor& colour, double size) {
  UnitRandom random(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = area.left() + random.Next() * area.width();
    const double y = area.top() + random.Next() * area.height();
    const QPointF at(x, y);
    const double r = size * (0.35 + random.Next() * 0.75);
    p.setBrush(WithAlpha(colour, 120 + static_cast<int>(random.Next() * 135)));
    // Only radii above 0.95 × size, that is a radius draw above 0.8, become four-pointed stars;
    // the rest are small dots.
    if (r > size * 0.95) {
      p.drawPath(StarPath(at, 4, r * 1.8, r * 0.45));
    } else {
      p.drawEllipse(at, r * 0.6, r * 0.6);
    }
  }
}

// The sky gradient reaches its lower colour at 0.75, so the bottom quarter is flat. Filling one
// unit past the box covers the antialiased edge of the panel clip.
void DrawMajorBackdrop(QPainter& p, const DeckStyle& style, const QRectF& r, Major major, bool small) {
  const Sky sky = SkyForMajor(major);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, SkyColour(style, sky, true));
  g.setColorAt(0.75, SkyColour(style, sky, false));
  p.fillRect(r.adjusted(-1, -1, 1, 1), g);
  const bool dark = sky == Sky::Night || style.look == Look::Moonlit;
  // Stars fill only the upper 55% of the panel and are skipped on small cards. Seeding with 400
  // plus the major's number fixes each card's stars.
  if (dark && !small) {
    DrawStars(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.55), 26, 400 + static_cast<int>(major),
              QColor(255, 250, 230), 1.0);
  }
}

void DrawSuitBackdrop(QPainter& p, const DeckStyle& style, const QRectF& r, Suit suit, bool small) {
  const int s = static_cast<int>(suit);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, style.panelTop[s]);
  g.setColorAt(1, style.panelBottom[s]);
  // The same one-unit overfill as the major backdrop, under the panel clip.
  p.fillRect(r.adjusted(-1, -1, 1, 1), g);
  if (small) return;
  const Ink& ink = style.suits[s];
  if (style.look == Look::Parchment) {
    // A faint diamond lattice, like a woven cloth behind the pips.
    // Line by line: one path of many crossing strokes is very slow to fill at the sharp size.
    QPen pen(WithAlpha(ink.body, 22), 0.8);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const double step = 15;
    // d runs from -height to width + height so that lines starting left or right of the box still
    // cross it. Each line runs one height sideways over one height down, giving 45° strokes in
    // both directions, 15 units apart.
    for (double d = -r.height(); d < r.width() + r.height(); d += step) {
      p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
      p.drawLine(QPointF(r.left() + d - r.height(), r.top()), QPointF(r.left() + d, r.bottom()));
    }
  } else {
    // Seeded by suit, so all cards of one suit share the same star field.
    DrawStars(p, r, 34, 900 + s, QColor(230, 236, 250), 0.9);
  }
}

// Maps the emblem box onto the panel, a little below its centre to clear the arch.
void EnterEmblemBox(QPainter& p, const QRectF& panel, double drop) {
  // A uniform scale that fits the whole emblem box into the panel's tighter dimension. The origin
  // moves to the panel centre lowered by `drop`, and `drop` is in card units because it is applied
  // before the scale.
  const double scale = std::min(panel.width() / kEmblemBox.width(), panel.height() / kEmblemBox.height());
  p.translate(panel.center().x(), panel.center().y() + drop);
  p.scale(scale, scale);
}

// Where the moonlit deck has no arrangement of its own, it turns the other deck's the other way
// round: the figures face and move the other way, in its own hand.
void MirrorForDeck(QPainter& p, const DeckStyle& style) {
  // A flip across the current origin. Called after EnterEmblemBox, this reflects the drawing about
  // the panel's vertical centre line.
  if (style.look == Look::Moonlit) p.scale(-1, 1);
}

// ---- Frames ------------------------------------------------------------------------------

void DrawCornerStar(QPainter& p, QPointF at, double size, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(StarPath(at, 4, size, size * 0.28));
}

// Works in unscaled card units; DrawLargeCard has already applied its factor. The .5 offsets put
// 1-unit lines on pixel centres at factor 1.
void DrawLargeFrame(QPainter& p, const DeckStyle& style) {
  const QRectF card(0, 0, kLargeSize.width(), kLargeSize.height());
  if (style.look == Look::Parchment) {
    Stroke(
        p,
        [&] {
          QPainterPath e;
          e.addRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
          return e;
        }(),
        WithAlpha(style.frameDark, 110), 1);
    const QRectF band = card.adjusted(6.5, 6.5, -6.5, -6.5);
    QPainterPath frame;
    frame.addRect(band);
    // The dark 3.6-wide band goes down first. The 2.2-wide gold stroke on the same rectangle then
    // leaves 0.7 of dark showing on each side.
    Stroke(p, frame, style.frameDark, 3.6, Qt::SquareCap);
    QLinearGradient gold(card.topLeft(), card.bottomRight());
    gold.setColorAt(0, style.frameLight);
    gold.setColorAt(0.5, style.frame);
    gold.setColorAt(1, style.frameLight);
    p.setPen(QPen(QBrush(gold), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(band);
    QPainterPath inner;
    inner.addRect(card.adjusted(10.5, 10.5, -10.5, -10.5));
    Stroke(p, inner, WithAlpha(style.frame, 200), 0.7, Qt::SquareCap);
    Ink ink = style.majors;
    ink.line = style.frameDark;
    ink.width = 0.8;
    // A diamond reaching 5 units out along each axis, with a dark dot, sits on each corner of the
    // gold band.
    for (QPointF c : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()}) {
      Paint(p, PolygonPath({c + QPointF(0, -5), c + QPointF(5, 0), c + QPointF(0, 5), c + QPointF(-5, 0)}),
            style.frameLight, ink);
      Paint(p, CirclePath(c, 1.3), style.frameDark, ink, 0);
    }
  } else {
    QPainterPath outer;
    outer.addRect(card.adjusted(5.5, 5.5, -5.5, -5.5));
    Stroke(p, outer, style.frame, 1.1, Qt::SquareCap);
    QPainterPath inner;
    inner.addRect(card.adjusted(8.5, 8.5, -8.5, -8.5));
    Stroke(p, inner, WithAlpha(style.frame, 150), 0.6, Qt::SquareCap);
    const QRectF band = card.adjusted(7, 7, -7, -7);
    for (QPointF c : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()}) {
      // A paper-coloured disc cuts both frame lines around each corner, so the star sits in a gap.
      p.setPen(Qt::NoPen);
      p.setBrush(style.paper);
      p.drawEllipse(c, 4.2, 4.2);
      DrawCornerStar(p, c, 6.5, style.frameLight);
    }
    // Midpoints of the bottom, left and right sides only; the top centre has no star.
    for (QPointF c : {QPointF(band.center().x(), band.bottom()), QPointF(band.left(), band.center().y()),
                      QPointF(band.right(), band.center().y())}) {
      p.setBrush(style.paper);
      p.drawEllipse(c, 3, 3);
      DrawCornerStar(p, c, 4, style.frame);
    }
  }
}

// The parchment edge is three strokes on one path, each narrower and lighter than the last, drawn
// wide to narrow so all three show. `scale` thins them on the small card.
void DrawPanelOutline(QPainter& p, const DeckStyle& style, const QPainterPath& panel, double scale) {
  if (style.look == Look::Parchment) {
    Stroke(p, panel, style.frameDark, 3.2 * scale);
    Stroke(p, panel, style.frame, 1.8 * scale);
    Stroke(p, panel, WithAlpha(style.frameLight, 160), 0.5 * scale);
  } else {
    Stroke(p, panel, style.frame, 1.0 * scale);
  }
}

// ---- Numeral, name -----------------------------------------------------------------------

void DrawLargeNumeral(QPainter& p, const DeckStyle& style, const CardSpec& card, const Ink& ink) {
  // The numeral sits at y 23.5, in the top margin above the panel, which starts at y 37.
  const QPointF centre(kLargeSize.width() / 2.0, 23.5);
  QFont font = SerifFont(style, true);
  font.setPixelSize(13);
  // An empty numeral means a suit sign is drawn instead, and 14 units are budgeted for its width.
  const bool useSymbol = card.numeral.isEmpty();
  const double textWidth = useSymbol ? 14 : QFontMetricsF(font).horizontalAdvance(card.numeral);
  if (style.look == Look::Parchment) {
    // A hexagonal plaque 18 units tall with pointed ends 7 units deep. Its half-width is at least
    // 17, otherwise half the text plus 12; for example, text 30 wide gives 27.
    const double half = std::max(17.0, textWidth / 2 + 12);
    const double top = centre.y() - 9;
    const double bottom = centre.y() + 9;
    const QPainterPath plaque = PolygonPath({{centre.x() - half, centre.y()},
                                             {centre.x() - half + 7, top},
                                             {centre.x() + half - 7, top},
                                             {centre.x() + half, centre.y()},
                                             {centre.x() + half - 7, bottom},
                                             {centre.x() - half + 7, bottom}});
    Stroke(p, plaque, style.frameDark, 3.4);
    p.setPen(QPen(style.frame, 1.7));
    p.setBrush(Shaded(ink.body, ink.bodyDark.darker(120), plaque.boundingRect()));
    p.drawPath(plaque);
  } else {
    // The horizontal radius grows with the text but never below the fixed vertical 13.5. Short
    // numerals therefore get a circle and long ones a wider oval; the gradient's centre is set up
    // and to the left.
    const double rx = std::max(13.5, textWidth / 2 + 8);
    QRadialGradient moon(centre + QPointF(-4, -4), rx * 1.4);
    moon.setColorAt(0, style.frameLight);
    moon.setColorAt(1, style.plaque.darker(118));
    Halo(p, centre, rx + 9, QColor(220, 230, 255, 110));
    p.setPen(QPen(style.frameLight, 1.0));
    p.setBrush(moon);
    p.drawEllipse(centre, rx, 13.5);
  }
  if (useSymbol) {
    // Aces and court cards carry their suit's sign on a light medallion.
    if (style.look == Look::Parchment) {
      Paint(p, CirclePath(centre, 8.6), Radial(style.paper.lighter(106), style.paper, centre, 9),
            OutlineInk(style.frame, 1.0));
    }
    // Pentacles are drawn at 15 rather than 13.5.
    DrawSuitSymbolAt(p, SuitOf(card.number), centre, SuitOf(card.number) == Suit::Pentacles ? 15 : 13.5, ink, 0.5);
  } else {
    // The box is wider than the plaque; centring aligns the text, and the plaque was already sized
    // to it.
    DrawText(p, QRectF(centre.x() - 40, centre.y() - 10, 80, 20.5), card.numeral, font, style.plaqueText);
  }
}

void DrawLargeName(QPainter& p, const DeckStyle& style, const CardSpec& card, const Ink& ink) {
  const double cx = kLargeSize.width() / 2.0;
  if (style.look == Look::Parchment) {
    // The ribbon spans y 275 to 299, below the panel, which ends at y 267.
    const double top = 275;
    const double bottom = 299;
    // Ribbon tails behind the middle part.
    for (int side : {-1, 1}) {
      // The inner edge at 64 lies inside the ribbon's half-width of 72, so the join is hidden. The
      // outer end at 82 is notched 6 units inward at mid-height.
      const double inner = cx + side * 64;
      const double outer = cx + side * 82;
      const QPainterPath tail = PolygonPath({{inner, top + 6},
                                             {outer, top + 6},
                                             {outer - side * 6, (top + bottom) / 2 + 6},
                                             {outer, bottom + 6},
                                             {inner, bottom + 6}});
      Paint(p, tail, ink.bodyDark.darker(115), OutlineInk(style.frameDark, 0.8));
      Paint(p, PolygonPath({{inner, bottom}, {inner + side * 8, bottom + 6}, {inner, bottom + 6}}),
            ink.bodyDark.darker(170), OutlineInk(style.frameDark, 0.8));
    }
    QPainterPath ribbon;
    ribbon.moveTo(cx - 72, top);
    // The control point 4 units above the chord bows the edge up by 2 units at the centre, because
    // a quadratic reaches half of its control offset. The bottom edge bows the same way.
    ribbon.quadTo(cx, top - 4, cx + 72, top);
    ribbon.lineTo(cx + 72, bottom);
    ribbon.quadTo(cx, bottom - 4, cx - 72, bottom);
    ribbon.closeSubpath();
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, ink.body);
    g.setColorAt(1, ink.bodyDark);
    Paint(p, ribbon, QBrush(g), OutlineInk(style.frameDark, 0.9));
    QPainterPath trim;
    // The trim follows the same bow 2.2 units inside each edge, 2 units shorter at each end than
    // the ribbon.
    trim.moveTo(cx - 70, top + 2.2);
    trim.quadTo(cx, top - 1.8, cx + 70, top + 2.2);
    trim.moveTo(cx - 70, bottom - 2.2);
    trim.quadTo(cx, bottom - 6.2, cx + 70, bottom - 2.2);
    Stroke(p, trim, WithAlpha(style.frameLight, 200), 0.7);
    // Fitted to 132 within the 140-unit text box, from 15 down to 10 pixels.
    const QFont font = FittedFont(SerifFont(style, true), card.title, 132, 15, 10);
    DrawText(p, QRectF(cx - 70, top - 2, 140, bottom - top), card.title, font, style.plaqueText);
  } else {
    const double top = 274;
    const double bottom = 302;
    QPainterPath rules;
    rules.moveTo(cx - 70, top);
    rules.lineTo(cx + 70, top);
    rules.moveTo(cx - 70, bottom);
    rules.lineTo(cx + 70, bottom);
    Stroke(p, rules, WithAlpha(style.frame, 200), 0.7);
    for (double y : {top, bottom}) {
      p.setPen(Qt::NoPen);
      p.setBrush(style.paper);
      // A paper-coloured oval cuts each rule at its centre under a small star, as the frame's
      // stars do.
      p.drawEllipse(QPointF(cx, y), 4, 3);
      DrawCornerStar(p, QPointF(cx, y), 4.5, style.frameLight);
    }
    QFont font = SerifFont(style, false);
    font.setCapitalization(QFont::AllUppercase);
    // The spacing is set before fitting, so FittedFont gives it up before it drops the size.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    font = FittedFont(font, card.title, 146, 13, 10);
    DrawText(p, QRectF(cx - 78, top + 1, 156, bottom - top), card.title, font, style.text);
  }
}

void DrawEmblemOrPips(QPainter& p, const DeckStyle& style, const CardSpec& card, const QRectF& box,
                      const QPainterPath& panel, bool small) {
  // The clip and every transform below are undone by the matching restore at the end. Everything
  // is drawn in the panel box's card coordinates and cut to the arch.
  const Ink& ink = InkOf(style, card.number);
  p.save();
  p.setClipPath(panel);
  if (IsMajor(card.number)) {
    const Major major = MajorForCard(card.number, card.name);
    DrawMajorBackdrop(p, style, box, major, small);
    Ink emblemInk = ink;
    // Small cards scale the emblem further down, so the line width is raised by 1.6 to keep lines
    // visible.
    if (small) emblemInk.width *= 1.6;
    EnterEmblemBox(p, box, small ? 1 : 8);
    // The moonlit deck arranges its scenes its own way; a card without its own arrangement
    // takes the other deck's, mirrored.
    const bool own = style.look == Look::Moonlit && [&] {
      p.save();
      const bool drawn = DrawAldermoorMajor(p, major, emblemInk);
      p.restore();
      return drawn;
    }();
    if (!own) {
      MirrorForDeck(p, style);
      DrawMajorEmblem(p, major, emblemInk);
    }
  } else {
    const Suit suit = SuitOf(card.number);
    const int rank = RankOf(card.number);
    DrawSuitBackdrop(p, style, box, suit, small);
    if (!small) {
      // A fine inner border in the suit's colour.
      const QPainterPath inner = PanelPath(style, box.adjusted(5, 5, -5, -5), style.look == Look::Parchment ? 17 : 30);
      Stroke(p, inner, WithAlpha(ink.body, style.look == Look::Parchment ? 110 : 140), 0.8);
    }
    // Rank 1 fills the panel with pips. Ranks 2 to 10 split it into pips above and a scene strip
    // below. Ranks 11 to 14 take the court emblem branch.
    if (rank == 1) {
      const QRectF area = small ? box.adjusted(4, 4, -4, -3) : box.adjusted(12, 18, -12, -12);
      DrawPips(p, suit, rank, area, ink, small);
    } else if (rank <= 10) {
      // The pips above, counted at a glance; the scene that carries the meaning below them.
      const double sceneHeight = small ? 30 : 84;
      const QRectF strip(box.left(), box.bottom() - sceneHeight, box.width(), sceneHeight);
      p.save();
      // The scene is drawn in a 100 × 58 space with its origin at the bottom centre, lifted 8
      // units on large cards and 3 on small. On a large card the strip is 154 × 84, so the scale
      // is min(1.54, 1.448) = 1.448.
      const double scale = std::min(strip.width() / 100.0, strip.height() / 58.0);
      p.translate(strip.center().x(), strip.bottom() - (small ? 3 : 8));
      p.scale(scale, scale);
      Ink sceneInk = ink;
      if (small) sceneInk.width *= 1.5;
      // The same fallback as for majors: if the moonlit scene draws nothing, or the look is not
      // moonlit, the shared scene is drawn, mirrored for the moonlit deck.
      if (style.look != Look::Moonlit || !DrawAldermoorMinorScene(p, suit, rank, sceneInk)) {
        MirrorForDeck(p, style);
        DrawMinorScene(p, suit, rank, sceneInk);
      }
      p.restore();
      // The pips get what the scene leaves. On a large card that is 126 × 122 (230 - 84 - 24); on
      // a small card it is 48 × 43.
      const QRectF area = small ? QRectF(box.left() + 3, box.top() + 3, box.width() - 6, box.height() - sceneHeight - 4)
                                : QRectF(box.left() + 14, box.top() + 18, box.width() - 28, box.height() - sceneHeight - 24);
      p.save();
      if (style.look == Look::Moonlit && suit == Suit::Wands && rank == 8) {
        // The flying staves cross the moonlit deck the other way.
        p.translate(area.center().x() * 2, 0);
        p.scale(-1, 1);
      }
      DrawPips(p, suit, rank, area, ink, small);
      p.restore();
    } else {
      Ink emblemInk = ink;
      if (small) emblemInk.width *= 1.6;
      EnterEmblemBox(p, box, small ? 1 : 6);
      // The moonlit courts have no fallback to the other deck's emblems.
      if (style.look == Look::Moonlit) {
        DrawAldermoorCourt(p, rank, suit, emblemInk);
      } else {
        DrawCourtEmblem(p, rank, suit, emblemInk);
      }
    }
  }
  p.restore();
}

}  // namespace

QImage DrawLargeCard(const DeckStyle& style, const CardSpec& card, int factor) {
  QImage image(kLargeSize * factor, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  // The paper is made at the final pixel size before the painter is scaled, so its grain is per
  // output pixel. All drawing after the scale uses kLargeSize units.
  p.drawImage(0, 0, Paper(style, kLargeSize * factor));
  p.scale(factor, factor);
  // Order matters: frame, then panel contents clipped to the arch, then the panel outline over the
  // clipped edge, then the numeral and name on top.
  DrawLargeFrame(p, style);
  // The panel box spans x 16 to 170 and y 37 to 267 in card units.
  const QRectF box(16, 37, 154, 230);
  const QPainterPath panel = PanelPath(style, box, style.look == Look::Parchment ? 20 : 34);
  DrawEmblemOrPips(p, style, card, box, panel, false);
  DrawPanelOutline(p, style, panel, 1.0);
  const Ink& ink = InkOf(style, card.number);
  DrawLargeNumeral(p, style, card, ink);
  DrawLargeName(p, style, card, ink);
  return image;
}

QImage DrawSmallCard(const DeckStyle& style, const CardSpec& card) {
  // The small card has no factor and is drawn directly in pixels.
  QImage image(kSmallSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  p.drawImage(0, 0, Paper(style, kSmallSize));
  const QRectF card64(0, 0, kSmallSize.width(), kSmallSize.height());
  const Ink& ink = InkOf(style, card.number);
  QPainterPath edge;
  edge.addRect(card64.adjusted(0.5, 0.5, -0.5, -0.5));
  Stroke(p, edge, WithAlpha(style.frameDark, 120), 1, Qt::SquareCap);
  QPainterPath frame;
  frame.addRect(card64.adjusted(2.5, 2.5, -2.5, -2.5));
  Stroke(p, frame, style.frame, 1.2, Qt::SquareCap);

  // The panel spans y 18 to 95, between the index row (3 to 18) and the caption row (95 to 109).
  const QRectF box(5, 18, 54, 77);
  const QPainterPath panel = PanelPath(style, box, style.look == Look::Parchment ? 6 : 10);
  DrawEmblemOrPips(p, style, card, box, panel, true);
  DrawPanelOutline(p, style, panel, 0.5);

  const QColor indexColour = style.look == Look::Parchment ? ink.bodyDark : style.text;
  // The index is fitted to 50 of the 56-unit box, leaving room for the suit signs at each side.
  QFont indexFont = FittedFont(SerifFont(style, true), card.corner, 50, 13, 8);
  DrawText(p, QRectF(4, 3, 56, 15), card.corner, indexFont, indexColour);
  if (!IsMajor(card.number)) {
    // The suit beside the index, so rank and suit read together.
    DrawSuitSymbolAt(p, SuitOf(card.number), QPointF(10, 10.5), 10, ink, 0.5);
    DrawSuitSymbolAt(p, SuitOf(card.number), QPointF(54, 10.5), 10, ink, 0.5);
  }
  // The caption is fitted to 54 pixels, from 10 down to 7.
  QFont captionFont = FittedFont(SerifFont(style, true), card.caption, 54, 10, 7);
  DrawText(p, QRectF(4, 95, 56, 14), card.caption, captionFont, style.text);
  return image;
}

}  // namespace cardart
