// The four suit symbols and the pip layouts of the Ace to Ten.

#include <QLinearGradient>
#include <QtMath>
#include <vector>

#include "CardArt.h"
#include "CardProps.h"
#include "CardShapes.h"

namespace cardart {

namespace {

// Light from the left: the look of a rounded body.
QBrush Cylinder(const QColor& light, const QColor& mid, const QColor& dark, double left, double right) {
  // The gradient varies only along x, so the shading is the same at every height; Qt's default pad
  // spread repeats the end colours outside left..right.
  QLinearGradient g(left, 0, right, 0);
  g.setColorAt(0, light);
  g.setColorAt(0.45, mid);
  g.setColorAt(1, dark);
  return QBrush(g);
}

// Takes the three body shades from the ink, so a suit's rounded parts match its ink.
QBrush Cylinder(const Ink& ink, double left, double right) {
  return Cylinder(ink.bodyLight, ink.body, ink.bodyDark, left, right);
}

// Gives a metal sheen: the metal colour lightened to 135% on the left, plain at the middle, the
// dark metal on the right.
QBrush Metal(const Ink& ink, double left, double right) {
  QLinearGradient g(left, 0, right, 0);
  g.setColorAt(0, ink.metal.lighter(135));
  g.setColorAt(0.5, ink.metal);
  g.setColorAt(1, ink.metalDark);
  return QBrush(g);
}

// Draws in a frame about 100 units tall centred on the origin, the frame DrawSuitSymbolAt scales;
// the leaves come first so the staff covers their bases.
void DrawWand(QPainter& p, const Ink& ink) {
  QPainterPath leaves;
  leaves.addPath(LeafPath({4.6, -25}, 19, 8.5, -38));
  leaves.addPath(LeafPath({-5.0, 0}, 17, 8, -142));
  leaves.addPath(LeafPath({5.2, 24}, 15, 7.5, -30));
  // Three leaves fan out from the head of the staff, at angles symmetric about -90.
  for (double a : {-58.0, -90.0, -122.0}) leaves.addPath(LeafPath({0, -42}, 12, 6.5, a));
  Paint(p, leaves, Shaded(ink.leaf.lighter(130), ink.leaf.darker(125), QRectF(-20, -54, 40, 80)), ink, 0.8);

  QPainterPath staff;
  staff.moveTo(-6.6, 46);
  staff.lineTo(-4.8, -41);
  staff.quadTo(0, -48, 4.8, -41);
  staff.lineTo(6.6, 46);
  staff.quadTo(0, 51.5, -6.6, 46);
  QPainterPath knots;
  knots.addEllipse(QPointF(-5.8, 11), 3.0, 3.8);
  knots.addEllipse(QPointF(5.4, -14), 2.8, 3.6);
  // Uniting the knots with the staff gives one outline with no seam where they meet.
  staff = staff.united(knots);
  Paint(p, staff, Cylinder(ink, -6.5, 6.5), ink);
  QPainterPath grain;
  grain.moveTo(-1.6, -30);
  grain.lineTo(-2.0, -18);
  grain.moveTo(2.0, -2);
  grain.lineTo(2.4, 8);
  grain.moveTo(-2.2, 26);
  grain.lineTo(-2.4, 38);
  // The grain goes on after the fill and at 0.7 of the outline width, so it reads as surface marks
  // and not as edges.
  Stroke(p, grain, WithAlpha(ink.bodyDark, 200), ink.width * 0.7);
}

// Paints back to front: foot, stem and knop, bowl, band, gem, gleam, then the rim last so it
// covers the top of the bowl.
void DrawCup(QPainter& p, const Ink& ink) {
  QPainterPath foot;
  foot.moveTo(-4, 27);
  foot.cubicTo(-6, 37, -19, 39, -22, 46);
  foot.quadTo(0, 50, 22, 46);
  foot.cubicTo(19, 39, 6, 37, 4, 27);
  foot.closeSubpath();
  Paint(p, foot, Metal(ink, -22, 22), ink);
  QPainterPath stem;
  stem.addRect(QRectF(-3.4, 0, 6.8, 29));
  Paint(p, stem, Metal(ink, -4, 4), ink);
  Paint(p, EllipsePath({0, 14}, 7.5, 4.8), Metal(ink, -8, 8), ink);

  QPainterPath bowl;
  bowl.moveTo(-29, -42);
  bowl.cubicTo(-29, -12, -18, 2, -4, 3);
  bowl.lineTo(4, 3);
  bowl.cubicTo(18, 2, 29, -12, 29, -42);
  bowl.closeSubpath();
  Paint(p, bowl, Cylinder(ink, -29, 29), ink);
  // A band of metal round the bowl with a gem at its centre.
  QPainterPath band;
  band.moveTo(-28.2, -31);
  band.quadTo(0, -26, 28.2, -31);
  band.lineTo(27.2, -25);
  band.quadTo(0, -20, -27.2, -25);
  band.closeSubpath();
  Paint(p, band, Metal(ink, -28, 28), ink, 0.7);
  Paint(p, EllipsePath({0, -23}, 3.6, 4.2), Radial(ink.accent.lighter(150), ink.accent, {-1, -24.5}, 4.5), ink, 0.7);
  QPainterPath gleam;
  gleam.moveTo(-22, -17);
  gleam.quadTo(-20, -6, -12, -2);
  Stroke(p, gleam, WithAlpha(ink.pale, 190), ink.width * 1.2);
  Paint(p, EllipsePath({0, -42}, 29, 4.6), Metal(ink, -29, 29), ink);
  // A darker, flatter ellipse inside the rim reads as the mouth of the cup.
  Paint(p, EllipsePath({0, -42.3}, 24, 2.6), ink.bodyDark, ink, 0);
}

// The disc has radius 42, so it is 84 units wide, the width SuitSymbolWidth gives for Pentacles;
// the radial gradient's centre sits up and to the left, so the light falls from there.
void DrawPentacle(QPainter& p, const Ink& ink) {
  const QRectF bounds(-42, -42, 84, 84);
  QRadialGradient face(QPointF(-14, -16), 62);
  face.setColorAt(0, ink.metal.lighter(140));
  face.setColorAt(0.55, ink.metal);
  face.setColorAt(1, ink.metalDark);
  Paint(p, CirclePath({0, 0}, 42), QBrush(face), ink);
  Paint(p, CirclePath({0, 0}, 35), QBrush(Qt::NoBrush), ink, 0.8);
  Paint(p, CirclePath({0, 0}, 32.5), QBrush(Qt::NoBrush), ink, 0.5);
  // The studs sit at radius 38.5, between the ring of radius 35 and the edge at 42; their angles
  // -54 + 72i fall halfway between the star's point angles -90 + 72i used below.
  for (int i = 0; i < 5; ++i) {
    const double a = qDegreesToRadians(-54.0 + i * 72);
    Paint(p, CirclePath({38.5 * std::cos(a), 38.5 * std::sin(a)}, 1.9), ink.body, ink, 0.4);
  }
  const QPainterPath star = StarPath({0, 1.5}, 5, 30, 11.5);
  Paint(p, star, Shaded(ink.bodyLight, ink.bodyDark, bounds), ink);
  // The star's inner lines make it a pentagram.
  QPainterPath lines;
  for (int i = 0; i < 5; ++i) {
    const double a = qDegreesToRadians(-90.0 + i * 72);
    // Each line runs from the star's centre (0, 1.5) out to radius 30, the star's outer radius.
    lines.moveTo(0, 1.5);
    lines.lineTo(30 * std::cos(a), 1.5 + 30 * std::sin(a));
  }
  Stroke(p, lines, WithAlpha(ink.bodyLight.lighter(120), 150), ink.width * 0.6);
}

// Spans from the tip at y -50 to the pommel's foot at 50.5; the guard's end balls reach x ±26.7,
// close to the width of 54.
void DrawSword(QPainter& p, const Ink& ink) {
  QPainterPath blade;
  blade.moveTo(0, -50);
  blade.lineTo(7, -36);
  blade.lineTo(7, 15);
  blade.lineTo(-7, 15);
  blade.lineTo(-7, -36);
  blade.closeSubpath();
  // The colour jumps between 0.48 and 0.52, which draws a sharp ridge down the middle of the
  // blade.
  QLinearGradient steel(-7, 0, 7, 0);
  steel.setColorAt(0, ink.bodyLight.lighter(110));
  steel.setColorAt(0.48, ink.bodyLight);
  steel.setColorAt(0.52, ink.body);
  steel.setColorAt(1, ink.bodyDark);
  Paint(p, blade, QBrush(steel), ink);
  QPainterPath fuller;
  fuller.moveTo(0, -34);
  fuller.lineTo(0, 11);
  Stroke(p, fuller, WithAlpha(ink.bodyDark, 170), ink.width * 0.9);

  QPainterPath grip;
  grip.addRoundedRect(QRectF(-4.2, 20, 8.4, 20), 2.4, 2.4);
  Paint(p, grip, Cylinder(ink.accent.lighter(140), ink.accent, ink.accent.darker(150), -4.5, 4.5), ink);
  QPainterPath wraps;
  // y takes 23, 27, 31 and 35: four slanting wraps across the grip, which spans y 20 to 40.
  for (double y = 23; y < 39; y += 4) {
    wraps.moveTo(-4, y + 1.8);
    wraps.lineTo(4, y - 1.8);
  }
  Stroke(p, wraps, WithAlpha(ink.accent.darker(170), 200), ink.width * 0.6);

  QPainterPath guard;
  guard.moveTo(-20, 15);
  guard.quadTo(0, 11.5, 20, 15);
  guard.lineTo(20, 21.5);
  guard.quadTo(0, 18.5, -20, 21.5);
  guard.closeSubpath();
  guard.addEllipse(QPointF(-22.5, 18.2), 4.2, 4.2);
  guard.addEllipse(QPointF(22.5, 18.2), 4.2, 4.2);
  // With the winding fill rule, simplified() merges the bar and its two end balls into one
  // outline; under odd-even filling the overlaps would turn into holes.
  guard.setFillRule(Qt::WindingFill);
  Paint(p, guard.simplified(), Metal(ink, -26, 26), ink);
  Paint(p, CirclePath({0, 44.5}, 6), Metal(ink, -6, 6), ink);
  Paint(p, CirclePath({0, 44.5}, 2.2), ink.accent, ink, 0.5);
}

// col is multiplied by the column offset; row is a fraction of the span from the top pip centre to
// the bottom one.
struct Spot {
  double col;  // -1, 0, 1
  double row;  // 0 top .. 1 bottom
};

// Returns one spot per pip, n spots for rank n from 2 to 10; ranks 2 and 3 use only the middle
// column, and any other rank yields an empty list.
std::vector<Spot> PipSpots(int rank) {
  std::vector<Spot> sides;
  auto bothSides = [&](std::initializer_list<double> rows) {
    for (double r : rows) {
      sides.push_back({-1, r});
      sides.push_back({1, r});
    }
  };
  switch (rank) {
    case 2: return {{0, 0}, {0, 1}};
    case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4: bothSides({0, 1}); break;
    case 5:
      bothSides({0, 1});
      sides.push_back({0, 0.5});
      break;
    case 6: bothSides({0, 0.5, 1}); break;
    case 7:
      bothSides({0, 0.5, 1});
      sides.push_back({0, 0.25});
      break;
    case 8:
      bothSides({0, 0.5, 1});
      sides.push_back({0, 0.25});
      sides.push_back({0, 0.75});
      break;
    case 9:
      bothSides({0, 1.0 / 3, 2.0 / 3, 1});
      sides.push_back({0, 0.5});
      break;
    case 10:
      bothSides({0, 1.0 / 3, 2.0 / 3, 1});
      // The Ten's middle pips sit halfway between rows 0 and 1/3 and between 2/3 and 1.
      sides.push_back({0, 1.0 / 6});
      sides.push_back({0, 5.0 / 6});
      break;
    default: break;
  }
  return sides;
}

// Counts the distinct rows of the side columns, which sets the pip height; the middle pips of 7, 8
// and 10 lie between those rows, so the overlap test in DrawPips keeps them clear instead.
int PipLevels(int rank) {
  switch (rank) {
    case 2:
    case 4: return 2;
    case 9:
    case 10: return 4;
    default: return 3;
  }
}

void DrawAce(QPainter& p, Suit suit, const QRectF& area, const Ink& ink, bool small) {
  const double width = SuitSymbolWidth(suit);
  // The second bound caps the symbol's width at 82% of the area. For Pentacles in a 100 by 150
  // area, min(99, 97.6) = 97.6; the boost on the next line comes after the cap, so the disc can
  // reach about 92% of the width.
  double height = std::min(area.height() * (small ? 0.78 : 0.66), area.width() * 0.82 * 100 / width);
  if (suit == Suit::Pentacles) height *= 1.12;  // a disc looks smaller than a tall shape
  const QPointF centre = area.center();
  const double reach = std::min(area.width(), area.height()) * 0.5;
  Halo(p, centre, reach * 1.05, WithAlpha(ink.glow, 230));
  if (!small) {
    const QPainterPath longRays = RaysPath(centre, 16, reach * 0.32, reach * 0.98, 3.2);
    // Starting 11.25 degrees past -90, half the 22.5-degree gap between 16 rays, puts the short
    // rays between the long ones.
    const QPainterPath shortRays = RaysPath(centre, 16, reach * 0.32, reach * 0.72, 2.4, -90 + 11.25);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(ink.metal, 120));
    p.drawPath(longRays);
    p.setBrush(WithAlpha(ink.metal, 85));
    p.drawPath(shortRays);
  }
  DrawSuitSymbolAt(p, suit, centre, height, ink, small ? 0.9 : 1.3);
}

// The Eight of Wands: eight plain staves in flight, side by side and slanting down to the
// right, spaced so the count still reads at a glance; streaks trail behind them.
void DrawFlyingWands(QPainter& p, const QRectF& area, const Ink& ink, bool small) {
  const double slant = qDegreesToRadians(52.0);
  const QPointF along(std::sin(slant), std::cos(slant));  // from the leafy head towards the foot
  const QPointF across(along.y(), -along.x());
  // With step = 0.2 × length, the eight staves span 1.4 lengths across.
  const double length = std::min(area.width(), area.height()) / 1.75;
  const double step = length * 0.2;
  const double width = length * (small ? 0.08 : 0.07);
  auto centreOf = [&](int k) {
    // k - 3.5 centres the row on the area, from -3.5 to +3.5 steps, and even and odd staves shift
    // 0.05 length in opposite directions along the slant, so their heads are staggered.
    return area.center() + across * ((k - 3.5) * step) + along * ((k % 2 == 0 ? -0.05 : 0.05) * length);
  };
  if (!small) {
    QPainterPath streaks;
    for (int k = 0; k < 8; ++k) {
      const QPointF head = centreOf(k) - along * (length * 0.5);
      streaks.moveTo(head - along * (length * 0.1) + across * (length * 0.03));
      // Each streak starts 0.1 length behind the head and ends at 0.42 lengths behind it for even
      // staves or 0.32 for odd ones, offset sideways by 0.03 length.
      streaks.lineTo(head - along * (length * (k % 2 == 0 ? 0.42 : 0.32)) + across * (length * 0.03));
    }
    Stroke(p, streaks, WithAlpha(ink.line, 150), 0.9);
  }
  Ink outline = ink;
  // These staves are drawn in area units and not through the 100-unit frame, so the outline width
  // is set straight in area units.
  outline.width = small ? 0.6 : 0.9;
  for (int k = 0; k < 8; ++k) {
    const QPointF centre = centreOf(k);
    SceneStaff(p, outline, centre + along * (length * 0.5), centre - along * (length * 0.5), width, !small);
  }
}

}  // namespace

// Gives the symbol's width in the 100-unit-tall frame, so height × width / 100 is its drawn width;
// the final return covers values outside the four cases.
double SuitSymbolWidth(Suit suit) {
  switch (suit) {
    case Suit::Wands: return 42;
    case Suit::Cups: return 60;
    case Suit::Pentacles: return 84;
    case Suit::Swords: return 54;
  }
  return 60;
}

void DrawSuitSymbol(QPainter& p, Suit suit, const Ink& ink) {
  switch (suit) {
    case Suit::Wands: DrawWand(p, ink); break;
    case Suit::Cups: DrawCup(p, ink); break;
    case Suit::Pentacles: DrawPentacle(p, ink); break;
    case Suit::Swords: DrawSword(p, ink); break;
  }
}

void DrawSuitSymbolAt(QPainter& p, Suit suit, QPointF centre, double height, const Ink& ink, double lineWidth) {
  const double scale = height / 100.0;
  Ink scaled = ink;
  // Dividing by the scale cancels p.scale: at height 50 the scale is 0.5, so a line width of 1.1
  // becomes 2.2 in symbol units and is drawn 1.1 wide.
  scaled.width = lineWidth / scale;
  // save and restore keep the translate and scale from reaching the caller's painter.
  p.save();
  p.translate(centre);
  p.scale(scale, scale);
  DrawSuitSymbol(p, suit, scaled);
  p.restore();
}

void DrawPips(QPainter& p, Suit suit, int rank, const QRectF& area, const Ink& ink, bool small) {
  if (rank == 1) {
    DrawAce(p, suit, area, ink, small);
    return;
  }
  // The Eight of Wands has its own scene in place of a pip grid.
  if (suit == Suit::Wands && rank == 8) {
    DrawFlyingWands(p, area, ink, small);
    return;
  }
  const std::vector<Spot> spots = PipSpots(rank);
  const int levels = PipLevels(rank);
  const double symbolWidth = SuitSymbolWidth(suit) / 100.0;
  const double colOffset = area.width() * 0.27;
  // Fits levels pips with gaps of 12% of a pip between them, capped at 40% of the area's height.
  // For a height of 200 and 4 levels: 200 / 4.36 ≈ 45.9.
  double height = std::min(area.height() / (levels + 0.12 * (levels - 1)), area.height() * 0.4);
  // The disc grows 5%, but its width stays within 92% of the distance between the two side
  // columns.
  if (suit == Suit::Pentacles) height = std::min(height * 1.05, colOffset * 2 / symbolWidth * 0.92);
  // Shrink until no two pips touch; pips are treated as ellipses of their width and height.
  for (int guard = 0; guard < 40; ++guard) {
    const double spacing = (area.height() - height) / (levels - 1);
    const double w = height * symbolWidth;
    // Needs side pips narrower than 95% of the distance between the side columns, and level
    // spacing above 1.02 pip heights, or 0.9 for Pentacles.
    bool fits = w < colOffset * 2 * 0.95 && spacing > height * (suit == Suit::Pentacles ? 0.9 : 1.02);
    for (const Spot& a : spots) {
      for (const Spot& b : spots) {
        // Pairs in the same column are skipped, since the spacing test already covers them; every
        // other pair is checked in both orders.
        if (&a == &b || a.col == b.col) continue;
        const double dx = std::abs(a.col - b.col) * colOffset / (w * 1.06);
        const double dy = std::abs(a.row - b.row) * (area.height() - height) / (height * 1.04);
        // The distances are scaled by a pip's width and height with 6% and 4% margins, so a sum of
        // squares under 1 means one centre lies inside the other pip's ellipse.
        if (dx * dx + dy * dy < 1) fits = false;
      }
    }
    if (fits) break;
    height *= 0.97;
  }
  // The pips in rows 0 and 1 end up touching the top and bottom of the area, since span is the
  // area's height less one pip height.
  const double top = area.top() + height / 2;
  const double span = area.height() - height;
  for (const Spot& s : spots) {
    const QPointF centre(area.center().x() + s.col * colOffset, top + s.row * span);
    DrawSuitSymbolAt(p, suit, centre, height, ink, small ? 0.75 : 1.1);
  }
}

}  // namespace cardart
