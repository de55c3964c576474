// People and beasts: the shared proportions, poses and headwear of every figure on the cards.

#include "CardFigures.h"

#include <QtMath>

#include "CardShapes.h"

namespace cardart {

namespace {

// Elbow and hand of one arm, as offsets from the shoulder in figure heights; x points outward.
struct ArmShape {
  // `elbow` and `hand` are multiplied by the figure height, and their x by the side sign (-1 for
  // left), so one table serves both arms.
  QPointF elbow, hand;
};

// Arm::Down and Arm::Hidden take the hanging shape below. Hidden still gets a hand position, which
// DrawArm reports. For example, a raised right arm on a figure 100 tall has its elbow at (+9, -13)
// and its hand at (+11, -29) from the shoulder.
ArmShape ShapeOf(Arm arm) {
  switch (arm) {
    case Arm::Out: return {{0.15, 0.05}, {0.29, 0.02}};
    case Arm::Raised: return {{0.09, -0.13}, {0.11, -0.29}};
    case Arm::Forward: return {{0.09, 0.16}, {-0.02, 0.19}};
    case Arm::Offer: return {{0.11, 0.15}, {0.23, 0.17}};
    case Arm::Cheer: return {{0.15, -0.09}, {0.25, -0.23}};
    case Arm::Hip: return {{0.15, 0.13}, {0.05, 0.25}};
    case Arm::Face: return {{0.11, 0.14}, {0.02, -0.04}};
    case Arm::Down:
    case Arm::Hidden: break;
  }
  return {{0.05, 0.17}, {0.06, 0.34}};
}

// Open paths start at the first point, use each inner point as a quadratic control ending at the
// midpoint of the next edge, and finish with a straight line to the last point. Closed paths start
// at the midpoint of the last and first points and use every point as a control.
QPainterPath Smooth(std::initializer_list<QPointF> pts, bool close) {
  // A polyline with its corners rounded by quadratic curves through the midpoints.
  const std::vector<QPointF> v(pts);
  QPainterPath path;
  // Fewer than three points give an empty path.
  if (v.size() < 3) return path;
  path.moveTo(close ? (v.back() + v.front()) / 2 : v.front());
  const size_t n = v.size();
  // The open case uses points 1 to n-2 as controls; the closed case uses all n, wrapping to point
  // 0 for the last midpoint.
  for (size_t i = close ? 0 : 1; i < (close ? n : n - 1); ++i) {
    const QPointF& c = v[i];
    const QPointF& next = v[(i + 1) % n];
    path.quadTo(c, (c + next) / 2);
  }
  if (close) {
    path.closeSubpath();
  } else {
    path.lineTo(v.back());
  }
  return path;
}

// `head` is the centre of the head and `r` its radius. Each piece that rises above the head moves
// reach.headTop up to its highest point. Wreath, circlet and bare heads leave the value the caller
// set.
void DrawHeadwear(QPainter& p, const Person& who, const Ink& ink, QPointF head, double r, Reach& reach) {
  const QColor metal = ink.metal;
  const double top = head.y() - r;
  switch (who.head) {
    case Headwear::Crown: {
      const QPainterPath crown = PolygonPath({{head.x() - r * 0.95, top + r * 0.35},
                                              {head.x() - r * 1.05, top - r * 0.75},
                                              {head.x() - r * 0.5, top - r * 0.2},
                                              {head.x(), top - r * 0.95},
                                              {head.x() + r * 0.5, top - r * 0.2},
                                              {head.x() + r * 1.05, top - r * 0.75},
                                              {head.x() + r * 0.95, top + r * 0.35}});
      Paint(p, crown, Vertical(metal.lighter(120), ink.metalDark, top - r, top + r * 0.4), ink, 0.6);
      // The middle peak is the crown's highest point, 0.95r above the head top.
      reach.headTop = top - r * 0.95;
      break;
    }
    case Headwear::TripleCrown: {
      for (int tier = 0; tier < 3; ++tier) {
        // Each of the three tiers is 22% narrower and 0.62r higher than the one below: widths r,
        // 0.78r and 0.56r. An orb sits at 1.75r above the head top.
        const double w = r * (1.0 - tier * 0.22);
        const double y = top + r * 0.3 - tier * r * 0.62;
        QPainterPath band;
        band.addRoundedRect(QRectF(head.x() - w, y - r * 0.62, w * 2, r * 0.66), r * 0.2, r * 0.2);
        Paint(p, band, Vertical(metal.lighter(115), ink.metalDark, y - r * 0.6, y), ink, 0.5);
      }
      Paint(p, CirclePath({head.x(), top - r * 1.75}, r * 0.22), metal, ink, 0.4);
      reach.headTop = top - r * 2;
      break;
    }
    case Headwear::Helmet: {
      QPainterPath helm;
      helm.moveTo(head + QPointF(-r * 1.08, r * 0.15));
      helm.cubicTo(head + QPointF(-r * 1.1, -r * 1.5), head + QPointF(r * 1.1, -r * 1.5), head + QPointF(r * 1.08, r * 0.15));
      helm.closeSubpath();
      Paint(p, helm, Shaded(ink.metal.lighter(125), ink.metalDark, helm.boundingRect()), ink, 0.6);
      QPainterPath plume;
      plume.moveTo(head.x(), top - r * 0.2);
      // The plume trails away from the way the figure faces. With facing 0, every x equals the
      // head's x and the plume rises straight up.
      plume.cubicTo(head.x() - who.facing * r * 0.5, top - r * 1.6, head.x() - who.facing * r * 1.8, top - r * 1.2,
                    head.x() - who.facing * r * 2.2, top - r * 0.2);
      Limb(p, plume, ink.accent, ink, r * 0.45);
      reach.headTop = top - r * 1.2;
      break;
    }
    case Headwear::Hood:
    case Headwear::Veil: {
      // A veil is always pale; a hood takes the mantle if set, otherwise the robe.
      const QColor cloth = who.head == Headwear::Veil ? ink.pale : (who.mantle.isValid() ? who.mantle : who.robe);
      QPainterPath hood;
      const double peak = ink.slender ? r * 2.0 : r * 1.35;
      // The hood reaches 1.6r below the head centre and 1.35r to each side, wider than the head.
      // It is drawn before the head so the face sits inside it; the slender hand gives it a taller
      // peak.
      hood.moveTo(head + QPointF(-r * 1.35, r * 1.6));
      hood.cubicTo(head + QPointF(-r * 1.5, -r * 0.6), head + QPointF(-r * 0.4, -peak), head + QPointF(0, -peak));
      hood.cubicTo(head + QPointF(r * 0.4, -peak), head + QPointF(r * 1.5, -r * 0.6), head + QPointF(r * 1.35, r * 1.6));
      hood.closeSubpath();
      Paint(p, hood, Shaded(cloth.lighter(115), cloth.darker(135), hood.boundingRect()), ink, 0.7);
      reach.headTop = head.y() - peak;
      break;
    }
    case Headwear::Wreath: {
      QPainterPath leaves;
      for (int k = 0; k < 7; ++k) {
        // Seven leaves from 200° to 338° in 23° steps. With y pointing down, these angles lie over
        // the upper half of the head; each leaf is tilted 60° from its angle.
        const double a = 200 + k * 23.0;
        const QPointF at = head + QPointF(r * 1.02 * std::cos(qDegreesToRadians(a)), r * 1.02 * std::sin(qDegreesToRadians(a)));
        leaves.addPath(LeafPath(at, r * 0.7, r * 0.4, a - 60));
      }
      Paint(p, leaves, ink.leaf, ink, 0.4);
      break;
    }
    case Headwear::Horns: {
      for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(head + QPointF(side * r * 0.6, -r * 0.6));
        // Each horn curves outward to 1.9r and then up to 2.3r above the head centre.
        horn.quadTo(head + QPointF(side * r * 1.9, -r * 1.0), head + QPointF(side * r * 1.4, -r * 2.3));
        Limb(p, horn, ink.pale.darker(115), ink, r * 0.45);
      }
      reach.headTop = head.y() - r * 2.3;
      break;
    }
    case Headwear::Circlet: {
      QPainterPath band;
      band.moveTo(head + QPointF(-r, -r * 0.35));
      band.quadTo(head + QPointF(0, -r * 0.6), head + QPointF(r, -r * 0.35));
      Stroke(p, band, metal, r * 0.3);
      Paint(p, CirclePath(head + QPointF(0, -r * 0.52), r * 0.22), ink.glow, ink, 0.3);
      break;
    }
    case Headwear::Cap: {
      QPainterPath cap;
      cap.moveTo(head + QPointF(-r * 1.1, -r * 0.2));
      cap.quadTo(head + QPointF(-r * 0.2, -r * 1.9), head + QPointF(r * 1.2, -r * 0.6));
      cap.quadTo(head + QPointF(0, -r * 0.6), head + QPointF(-r * 1.1, -r * 0.2));
      Paint(p, cap, who.mantle.isValid() ? who.mantle : ink.accent, ink, 0.6);
      QPainterPath feather;
      feather.moveTo(head + QPointF(r * 0.4, -r * 1.0));
      feather.quadTo(head + QPointF(-r * 0.6, -r * 2.4), head + QPointF(-r * 1.5, -r * 1.6));
      Limb(p, feather, ink.pale, ink, r * 0.25);
      reach.headTop = head.y() - r * 1.6;
      break;
    }
    case Headwear::Bare: break;
  }
}

// Draw order sets what covers what: a hood or veil behind everything, then long hair, the head,
// the hair cap and features, the beard, and finally any other headwear on top.
void DrawHead(QPainter& p, const Person& who, const Ink& ink, QPointF head, double r, Reach& reach) {
  const bool slender = ink.slender;
  const QColor skin = ink.skin;
  const QColor hair = ink.hair;
  const double rx = slender ? r * 0.82 : r;
  if (who.head == Headwear::Hood || who.head == Headwear::Veil) DrawHeadwear(p, who, ink, head, r, reach);
  // Hair falling behind the head (long in the rounded hand, a short cap in the slender one).
  if (!slender && who.head != Headwear::Hood) {
    QPainterPath locks;
    locks.addRoundedRect(QRectF(head.x() - r * 1.1, head.y() - r * 0.8, r * 2.2, r * (who.child ? 1.3 : 1.9)), r * 0.6,
                         r * 0.6);
    Paint(p, locks, hair, ink, 0.5);
  }
  // From behind there is no face: the head is filled with hair colour, or cloth when hooded or
  // veiled.
  if (who.back) {
    // From behind a hood hides the head entirely; bare heads show their hair.
    const bool hooded = who.head == Headwear::Hood || who.head == Headwear::Veil;
    const QColor cloth = who.head == Headwear::Veil ? ink.pale : (who.mantle.isValid() ? who.mantle : who.robe);
    if (slender) {
      // On the night deck a dark head vanishes against the sky: lighter hair or hood, and the
      // moon catching the crown of the head.
      const QColor lit = hooded ? cloth.lighter(135) : Mix(hair, ink.pale, 0.6);
      Paint(p, EllipsePath(head, rx, r), Radial(lit.lighter(125), lit.darker(115), head - QPointF(0, r * 0.5), r * 1.4), ink,
            hooded ? 0.3 : 0.7);
      QPainterPath rim;
      // An arc over the top of a smaller ellipse, from 150° to 30°, in the glow colour.
      rim.arcMoveTo(QRectF(head.x() - rx * 0.8, head.y() - r * 0.8, rx * 1.6, r * 1.6), 150);
      rim.arcTo(QRectF(head.x() - rx * 0.8, head.y() - r * 0.8, rx * 1.6, r * 1.6), 150, -120);
      Stroke(p, rim, WithAlpha(ink.glow, 200), r * 0.28);
    } else {
      Paint(p, EllipsePath(head, rx, r), hooded ? cloth.darker(110) : hair, ink, hooded ? 0.3 : 0.7);
    }
  } else {
    Paint(p, EllipsePath(head, rx, r), Radial(skin.lighter(108), skin.darker(112), head - QPointF(r * 0.3, r * 0.3), r * 1.3),
          ink, 0.7);
    if (who.head != Headwear::Hood && who.head != Headwear::Veil) {
      // Hair on the crown of the head, parted away from where the face turns.
      QPainterPath cap;
      cap.moveTo(head + QPointF(-rx, 0));
      cap.cubicTo(head + QPointF(-rx * 1.1, -r * 1.35), head + QPointF(rx * 1.1, -r * 1.35), head + QPointF(rx, 0));
      cap.quadTo(head + QPointF(who.facing * rx * 0.2, -r * 0.55), head + QPointF(-rx, 0));
      Paint(p, cap, hair, ink, 0.4);
    }
    // Eyes and a nose only where the head is big enough in pixels to carry them.
    const double pixels = r * std::sqrt(std::abs(p.transform().determinant()));
    // Both eyes shift 0.28r toward the facing side; facing 0 keeps them centred.
    const double look = who.facing * r * 0.28;
    if (pixels > 3.2) {
      p.setPen(Qt::NoPen);
      p.setBrush(ink.slender ? QColor(30, 34, 60) : ink.line);
      // The eye radius never goes below 0.35 units, so eyes stay visible just above the threshold.
      const double eye = std::max(r * 0.1, 0.35);
      p.drawEllipse(head + QPointF(look - r * 0.33, r * 0.05), eye, eye * (slender ? 0.6 : 1));
      p.drawEllipse(head + QPointF(look + r * 0.33, r * 0.05), eye, eye * (slender ? 0.6 : 1));
    }
    if (who.facing != 0) {
      // The nose is a small triangle on the facing side, drawn only in profile.
      Paint(p, PolygonPath({head + QPointF(who.facing * rx * 0.95, -r * 0.1), head + QPointF(who.facing * rx * 1.2, r * 0.3),
                            head + QPointF(who.facing * rx * 0.92, r * 0.38)}),
            skin, ink, 0.3);
    }
  }
  if (who.beard) {
    QPainterPath beard;
    beard.moveTo(head + QPointF(-rx * 0.85, r * 0.2));
    // The beard runs from the cheeks down to 2r below the head centre. Its upper edge dips toward
    // a control at 0.9r, which puts the middle of that edge at 0.55r.
    beard.quadTo(head + QPointF(-rx * 0.6, r * 1.9), head + QPointF(0, r * 2.0));
    beard.quadTo(head + QPointF(rx * 0.6, r * 1.9), head + QPointF(rx * 0.85, r * 0.2));
    beard.quadTo(head + QPointF(0, r * 0.9), head + QPointF(-rx * 0.85, r * 0.2));
    Paint(p, beard, slender ? ink.pale : Mix(hair, QColor(235, 235, 230), 0.65), ink, 0.4);
  }
  if (who.head != Headwear::Hood && who.head != Headwear::Veil) DrawHeadwear(p, who, ink, head, r, reach);
}

void DrawArm(QPainter& p, Arm arm, int side, QPointF shoulder, double h, const QColor& sleeve, const Ink& ink,
             QPointF& hand) {
  const ArmShape shape = ShapeOf(arm);
  const QPointF elbow = shoulder + QPointF(side * shape.elbow.x() * h, shape.elbow.y() * h);
  hand = shoulder + QPointF(side * shape.hand.x() * h, shape.hand.y() * h);
  if (arm == Arm::Hidden) return;
  QPainterPath limb;
  limb.moveTo(shoulder);
  // The curve ends partway down the forearm, at the midpoint of elbow and hand pushed 20% further
  // toward the elbow side of the shoulder–hand chord. This keeps the bend soft before the straight
  // run to the hand.
  limb.quadTo(elbow, (elbow + hand) / 2 + (elbow - (shoulder + hand) / 2) * 0.2);
  limb.lineTo(hand);
  Limb(p, limb, sleeve, ink, h * (ink.slender ? 0.06 : 0.075));
  Paint(p, CirclePath(hand, h * (ink.slender ? 0.03 : 0.036)), ink.skin, ink, 0.4);
}

}  // namespace

// Returns the head centre, the top of the head or its headwear, the figure height as a unit and
// both hand positions, so callers can place props against the figure. Parts are drawn back to
// front: wings, mantle, legs, robe, head, then arms.
Reach DrawPerson(QPainter& p, const Person& who, const Ink& ink) {
  if (who.pose == Pose::Lie) {
    // Lying figures are standing ones turned on their side.
    p.save();
    p.translate(who.feet);
    // Lying figures turn about the feet point, clockwise when facing left and counter-clockwise
    // otherwise. The Reach points returned come from inside this turned frame.
    p.rotate(who.facing < 0 ? 90 : -90);
    Person upright = who;
    upright.pose = Pose::Stand;
    // Feet at h/2 put the figure's middle on the pivot, so the lying figure is centred on
    // who.feet.
    upright.feet = QPointF(0, who.height / 2);
    upright.facing = 0;
    const Reach r = DrawPerson(p, upright, ink);
    p.restore();
    return r;
  }
  const double h = who.height;
  const bool slender = ink.slender;
  const QPointF f = who.feet;
  // Head radius is 0.12h for a child, 0.068h in the slender hand and 0.085h otherwise. For
  // example, a rounded standing figure 100 tall has r = 8.5 and its shoulders at f.y - 80.
  const double r = h * (who.child ? 0.12 : slender ? 0.068 : 0.085);
  double headTopY = f.y() - h;
  double hemHalf = slender ? 0.14 : 0.2;
  double hemY = f.y();
  double waistY = f.y() - 0.5 * h;
  // The poses move the head top, waist and hem. A rider's waist sits just above f, the saddle
  // point, and the hem hangs 0.12h below it over the beast, with hemHalf set to 0.16 in both
  // hands.
  switch (who.pose) {
    case Pose::Sit: headTopY = f.y() - 0.8 * h; waistY = f.y() - 0.42 * h; hemHalf += 0.03; break;
    case Pose::Kneel: headTopY = f.y() - 0.72 * h; waistY = f.y() - 0.36 * h; hemY = f.y() - 0.06 * h; hemHalf += 0.04; break;
    case Pose::Walk: hemY = f.y() - 0.22 * h; break;
    case Pose::Ride: headTopY = f.y() - 0.55 * h; waistY = f.y() - 0.05 * h; hemY = f.y() + 0.12 * h; hemHalf = 0.16; break;
    default: break;
  }
  if (who.child) {
    // A child's robe always ends at least 0.25h above the feet, so the legs drawn below show.
    hemY = std::min(hemY, f.y() - 0.25 * h);
  }
  const QPointF head(f.x(), headTopY + r);
  const double shoulderY = headTopY + 2 * r + h * 0.03;
  const double shoulderHalf = h * (slender ? 0.095 : 0.125);
  const double waistHalf = h * (slender ? 0.065 : 0.09);
  const QColor robe = who.robe.isValid() ? who.robe : ink.body;
  Reach reach;
  reach.head = head;
  reach.headTop = head.y() - r;
  reach.unit = h;

  // Wings are drawn first so the robe covers their roots. Each wing reaches 0.5h outward and
  // returns 0.2h below its root, and three feather lines cross it.
  if (who.wings.isValid()) {
    for (int side : {-1, 1}) {
      const QPointF root(f.x() + side * shoulderHalf * 0.6, shoulderY + h * 0.04);
      QPainterPath wing;
      wing.moveTo(root);
      wing.cubicTo(root + QPointF(side * h * 0.3, -h * 0.32), root + QPointF(side * h * 0.5, -h * 0.2),
                   root + QPointF(side * h * 0.42, h * 0.1));
      wing.cubicTo(root + QPointF(side * h * 0.36, h * 0.32), root + QPointF(side * h * 0.14, h * 0.3), root + QPointF(0, h * 0.2));
      wing.closeSubpath();
      Paint(p, wing, Shaded(who.wings.lighter(125), who.wings.darker(130), wing.boundingRect()), ink, 0.8);
      QPainterPath feathers;
      for (int k = 1; k <= 3; ++k) {
        feathers.moveTo(root + QPointF(side * h * 0.06 * k, h * 0.05));
        feathers.lineTo(root + QPointF(side * h * (0.14 + 0.09 * k), h * (0.16 - 0.03 * k)));
      }
      Stroke(p, feathers, WithAlpha(ink.line, 110), ink.width * 0.5);
    }
  }
  if (who.mantle.isValid() && who.pose != Pose::Ride) {
    // The mantle hangs behind the robe: 1.1 times the shoulders at the top and 0.07h wider than
    // the hem at each side. Riders have none.
    const double hw = h * (hemHalf + 0.07);
    const QPainterPath cloak = Smooth({{f.x() - shoulderHalf * 1.1, shoulderY - h * 0.01},
                                       {f.x() + shoulderHalf * 1.1, shoulderY - h * 0.01},
                                       {f.x() + hw, hemY},
                                       {f.x() - hw, hemY}},
                                      true);
    Paint(p, cloak, Vertical(who.mantle.lighter(110), who.mantle.darker(140), shoulderY, hemY), ink, 0.8);
  }
  // Legs below a shortened robe.
  if (who.pose == Pose::Walk || who.child) {
    // Walkers stride along their facing, with one foot 0.12h ahead and one behind. Children stand
    // 0.06h apart, and each foot oval is nudged toward the facing side; facing 0 counts as right.
    const int dir = who.facing == 0 ? 1 : who.facing;
    for (int k : {-1, 1}) {
      QPainterPath leg;
      leg.moveTo(f.x() + k * h * 0.05, hemY - h * 0.04);
      leg.lineTo(f.x() + (who.pose == Pose::Walk ? dir * k * h * 0.12 : k * h * 0.06), f.y() - h * 0.02);
      Limb(p, leg, robe.darker(150), ink, h * 0.06);
      Paint(p, EllipsePath({leg.currentPosition().x() + dir * h * 0.02, f.y() - h * 0.015}, h * 0.045, h * 0.022),
            ink.line, ink, 0);
    }
  }
  if (who.pose == Pose::Ride) {
    const int dir = who.facing == 0 ? 1 : who.facing;
    QPainterPath leg;
    leg.moveTo(f.x(), f.y() - h * 0.04);
    // A rider shows one leg, bending forward and hanging 0.3h below the saddle point.
    leg.quadTo(f.x() + dir * h * 0.14, f.y() + h * 0.1, f.x() + dir * h * 0.06, f.y() + h * 0.3);
    Limb(p, leg, robe.darker(140), ink, h * 0.075);
    Paint(p, EllipsePath({f.x() + dir * h * 0.09, f.y() + h * 0.31}, h * 0.05, h * 0.025), ink.line, ink, 0);
  }

  if (who.pose == Pose::Kneel) {
    // Knees on the ground: each shin lies back from the knee, so the figure reads as kneeling
    // and not as a short one standing.
    const int dir = who.facing == 0 ? 1 : who.facing;
    const double spread = who.facing == 0 ? 0.1 : 0.03;
    for (int k : {-1, 1}) {
      QPainterPath shin;
      // Each shin runs from 0.08h ahead of its knee to 0.2h behind it, nearly level with the
      // ground. Knees spread 0.1h apart face-on and 0.03h in profile.
      shin.moveTo(f.x() + k * spread * h + dir * 0.08 * h, f.y() - 0.04 * h);
      shin.lineTo(f.x() + k * spread * h - dir * 0.2 * h, f.y() - 0.03 * h);
      Limb(p, shin, robe.darker(140), ink, h * 0.07);
    }
  }
  // The lap is drawn before the robe, so the robe covers its hip end.
  if (who.pose == Pose::Sit && who.facing != 0 && !who.back) {
    // Seen from the side a sitter's lap runs forward to the knees and the shins drop to the ground.
    const int dir = who.facing;
    const double kneeY = f.y() - 0.3 * h;
    const QPainterPath lap = Smooth({{f.x() - dir * 0.04 * h, kneeY - 0.06 * h},
                                     {f.x() + dir * 0.24 * h, kneeY - 0.05 * h},
                                     {f.x() + dir * 0.25 * h, kneeY + 0.05 * h},
                                     {f.x() + dir * 0.22 * h, f.y()},
                                     {f.x() + dir * 0.1 * h, f.y()},
                                     {f.x(), kneeY + 0.08 * h}},
                                    true);
    Paint(p, lap, Vertical(robe.lighter(110), robe.darker(140), kneeY - 0.06 * h, f.y()), ink, 0.8);
  }

  // The robe: shoulders, waist, then out to the hem (a pointed hem in the slender hand).
  const double hw = h * hemHalf;
  QPainterPath body;
  if (slender) {
    // Nine points, with the hem's centre 0.01h below the hem line and points 0.04h above it
    // halfway out, which makes the pointed hem.
    body = PolygonPath({{f.x() - shoulderHalf, shoulderY},
                        {f.x() + shoulderHalf, shoulderY},
                        {f.x() + waistHalf, waistY},
                        {f.x() + hw, hemY},
                        {f.x() + hw * 0.5, hemY - h * 0.04},
                        {f.x(), hemY + h * 0.01},
                        {f.x() - hw * 0.5, hemY - h * 0.04},
                        {f.x() - hw, hemY},
                        {f.x() - waistHalf, waistY}});
  } else if (who.pose == Pose::Sit) {
    // A seated robe widens out to the knees at 0.28h above the feet and then drops nearly straight
    // to the hem.
    const double kneeY = f.y() - 0.28 * h;
    body = Smooth({{f.x() - shoulderHalf, shoulderY - h * 0.01},
                   {f.x() + shoulderHalf, shoulderY - h * 0.01},
                   {f.x() + waistHalf, waistY},
                   {f.x() + hw, kneeY},
                   {f.x() + hw * 0.95, hemY},
                   {f.x() - hw * 0.95, hemY},
                   {f.x() - hw, kneeY},
                   {f.x() - waistHalf, waistY}},
                  true);
  } else {
    body = Smooth({{f.x() - shoulderHalf, shoulderY - h * 0.01},
                   {f.x() + shoulderHalf, shoulderY - h * 0.01},
                   {f.x() + waistHalf * 1.05, waistY},
                   {f.x() + hw, hemY},
                   {f.x() - hw, hemY},
                   {f.x() - waistHalf * 1.05, waistY}},
                  true);
  }
  Paint(p, body, Vertical(robe.lighter(118), robe.darker(135), shoulderY, hemY), ink, 0.8);
  // A girdle and the folds of the cloth.
  QPainterPath folds;
  folds.moveTo(f.x() - waistHalf, waistY);
  folds.lineTo(f.x() + waistHalf, waistY);
  // Besides the girdle, three folds fan from just under the waist to near the hem.
  for (double k : {-0.45, 0.0, 0.45}) {
    folds.moveTo(f.x() + k * waistHalf, waistY + h * 0.05);
    folds.lineTo(f.x() + k * hw * 0.9, hemY - h * 0.02);
  }
  if (who.pose == Pose::Sit) {
    // The slender robe narrows above the hem: the fold must not run out past its edge.
    const double lapY = f.y() - 0.27 * h;
    // t is how far the lap line lies from the waist toward the hem, and the slender half-width is
    // interpolated there. For example, with h = 100: t = 15/42 ≈ 0.357, and the half-width is (6.5
    // + 10.5 × 0.357) × 0.85 ≈ 8.7.
    const double t = (lapY - waistY) / (hemY - waistY);
    const double half = slender ? (waistHalf + (hw - waistHalf) * t) * 0.85 : hw * 0.9;
    folds.moveTo(f.x() - half, lapY);
    folds.quadTo(f.x(), lapY + 0.03 * h, f.x() + half, lapY);
  }
  Stroke(p, folds, WithAlpha(ink.line, 90), ink.width * 0.5);
  // The neckline is drawn only when the figure faces the viewer.
  if (!who.back) {
    QPainterPath neck;
    neck.moveTo(f.x() - shoulderHalf * 0.4, shoulderY - h * 0.005);
    neck.quadTo(f.x(), shoulderY + h * (slender ? 0.08 : 0.05), f.x() + shoulderHalf * 0.4, shoulderY - h * 0.005);
    Stroke(p, neck, slender ? ink.metal : ink.metal.darker(110), ink.width * 0.7);
  }

  // The head goes over the robe, and the arms last so they lie over both. The shoulders sit at
  // 0.85 of the shoulder half-width and 0.02h lower.
  DrawHead(p, who, ink, head, r, reach);
  const QColor sleeve = robe.darker(112);
  const QPointF lShoulder(f.x() - shoulderHalf * 0.85, shoulderY + h * 0.02);
  const QPointF rShoulder(f.x() + shoulderHalf * 0.85, shoulderY + h * 0.02);
  DrawArm(p, who.left, -1, lShoulder, h, sleeve, ink, reach.left);
  DrawArm(p, who.right, 1, rShoulder, h, sleeve, ink, reach.right);
  return reach;
}

// Every point is built by P in units of the beast's height, with x flipped by facing, so one shape
// serves both directions. The returned point sits on the back near the top of the body, which
// reaches -0.92H for a horse and -0.89H for other kinds.
QPointF DrawBeast(QPainter& p, Beast kind, QPointF ground, double height, int facing, const QColor& coat, const Ink& ink,
                  bool rearing) {
  const double H = height;
  // Any facing that is not negative draws the beast facing right.
  const int f = facing < 0 ? -1 : 1;
  auto P = [&](double x, double y) { return ground + QPointF(f * x * H, y * H); };
  const bool horse = kind == Beast::Horse;
  const QColor dark = coat.darker(135);
  p.save();
  if (rearing) {
    p.translate(P(-0.35, 0));
    // The whole beast turns 14° about the hind point P(-0.35, 0), lifting the front in either
    // facing. The final restore undoes the turn.
    p.rotate(-f * 14);
    p.translate(-P(-0.35, 0));
  }
  // Tail.
  QPainterPath tail;
  if (horse) {
    tail.moveTo(P(-0.44, -0.82));
    tail.cubicTo(P(-0.6, -0.75), P(-0.58, -0.4), P(-0.62, -0.3));
  } else {
    tail.moveTo(P(-0.42, -0.8));
    // A wolf's tail droops to -0.55H; other non-horse kinds carry it up to -1.15H.
    tail.quadTo(P(-0.62, -0.95), P(-0.7, kind == Beast::Wolf ? -0.55 : -1.15));
  }
  Limb(p, tail, horse ? dark : coat, ink, H * (horse ? 0.09 : 0.07));
  // Far legs in shade, near legs in the coat.
  const double legW = H * (horse ? 0.075 : 0.09);
  // Each leg runs from -0.62H, inside the body, to the ground. A lifted leg bends forward and
  // stops 0.18H above the ground.
  auto leg = [&](double x, double kneeDx, double footDx, const QColor& colour, bool lift) {
    QPainterPath l;
    l.moveTo(P(x, -0.62));
    if (lift) {
      l.quadTo(P(x + 0.15, -0.4), P(x + 0.2, -0.3));
      l.lineTo(P(x + 0.12, -0.18));
    } else {
      l.quadTo(P(x + kneeDx, -0.3), P(x + footDx, 0));
    }
    Limb(p, l, colour, ink, legW);
  };
  // The far legs are drawn first, in the darker coat, before the body covers their tops. The near
  // legs are drawn last.
  leg(-0.3, 0.02, -0.04, dark, false);
  // Only the front legs (x 0.3 and 0.24) lift when rearing.
  leg(0.3, -0.02, 0.0, dark, rearing);
  // Body.
  const QPainterPath body = EllipsePath(P(0, -0.72), H * 0.46, H * (horse ? 0.2 : 0.17));
  Paint(p, body, Shaded(coat.lighter(112), coat.darker(125), body.boundingRect()), ink, 0.8);
  // Neck and head.
  QPainterPath neck;
  if (horse) {
    neck = PolygonPath({P(0.26, -0.86), P(0.46, -1.22), P(0.56, -1.2), P(0.46, -0.68)});
  } else {
    neck = PolygonPath({P(0.3, -0.86), P(0.48, -1.0), P(0.56, -0.9), P(0.42, -0.66)});
  }
  Paint(p, neck, coat, ink, 0.8);
  QPainterPath head;
  if (horse) {
    head = Smooth({P(0.44, -1.3), P(0.56, -1.28), P(0.78, -1.0), P(0.74, -0.94), P(0.5, -1.08)}, true);
  } else {
    head = Smooth({P(0.42, -1.06), P(0.56, -1.12), P(0.74, -0.98), P(0.72, -0.9), P(0.5, -0.86)}, true);
  }
  Paint(p, head, coat.lighter(105), ink, 0.8);
  // Ears, and a mane on the horse.
  if (horse) {
    Paint(p, PolygonPath({P(0.47, -1.27), P(0.46, -1.38), P(0.53, -1.28)}), coat, ink, 0.5);
    QPainterPath mane;
    mane.moveTo(P(0.47, -1.26));
    mane.quadTo(P(0.34, -1.1), P(0.24, -0.9));
    Limb(p, mane, dark, ink, H * 0.05);
  } else {
    const double earH = kind == Beast::Wolf ? 0.18 : 0.1;
    Paint(p, PolygonPath({P(0.47, -1.06), P(0.48, -1.06 - earH), P(0.56, -1.1)}), coat, ink, 0.5);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ink.slender ? QColor(20, 24, 40) : ink.line);
  // The eye sits on the head at the same x for every kind, higher on the horse's taller head.
  p.drawEllipse(horse ? P(0.58, -1.16) : P(0.58, -1.02), H * 0.02, H * 0.02);
  leg(-0.34, 0.03, -0.08, coat, false);
  leg(0.24, 0.0, 0.05, coat, rearing);
  p.restore();
  return P(-0.02, -0.9);
}

}  // namespace cardart
