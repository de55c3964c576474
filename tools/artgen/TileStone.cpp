// Stone and plaster table tops: stucco, marbles, pulp, reliefs, pebbles and creases.

#include "TileMakers.h"
#include "TileNoise.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tiles {

using namespace tilenoise;

namespace {

constexpr int S = kTileSize;

}  // namespace

QImage StuccoTile() {
  // Trowelled plaster: flat plateaus with raised daubs and a fine sandy grain.
  const Fractal daubs(5, 5, 5, 101, 0.55);
  const Fractal grain(20, 20, 3, 102, 0.6);
  const Fractal tint(2, 2, 3, 103);
  Field height(S);
  height.Fill([&](double u, double v) {
    const double n = daubs.At(u, v);
    return 1.4 * SmoothStep(-0.1, 0.3, n) + 0.8 * n + 0.3 * grain.At(u, v);
  });
  const Field light = height.Lighting(0.5);
  Rng rng(104);
  std::vector<double> speck(S * S);
  for (double& s : speck) s = rng.Range(-0.025, 0.025);
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const QColor base = Mix(QColor(226, 214, 190), QColor(236, 228, 208), 0.5 + tint.At(u, v));
    return Scale(base, std::clamp(light.At(x, y) + speck[y * S + x], 0.8, 1.12));
  });
}

QImage MarbleTile(const MarbleLook& look) {
  const Fractal cloud(3, 3, 5, look.seed, 0.55);
  // Few octaves in the warps keep the veins smooth close up while they wander across the tile.
  const Fractal warpA(2, 2, 3, look.seed + 1, 0.45);
  const Fractal warpB(2, 2, 3, look.seed + 2, 0.45);
  const Fractal fine(6, 6, 3, look.seed + 3);
  // Cosine stripes bent by the warps; whole stripe counts per tile keep the wrap.
  auto stripe = [](double t, double sharpness) {
    return std::pow(0.5 + 0.5 * std::cos(kTwoPi * t), sharpness);
  };
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    QColor colour = Ramp(look.body, Clamp01(0.5 + 0.9 * cloud.At(u, v)));
    const double t = look.veinsAcross * u + look.veinsDown * v + look.warp * warpA.At(u, v);
    const double t2 = 2 * look.veinsAcross * u - look.veinsDown * v + look.warp * warpB.At(u, v);
    const double thickness = Clamp01(0.6 + 1.5 * fine.At(u, v));
    const double vein = 0.3 * stripe(t, 10.0) + 0.7 * stripe(t, 70.0) * thickness +
                        0.35 * stripe(t2, 50.0) * (1.0 - thickness);
    colour = Mix(colour, look.highlight, 0.45 * stripe(t2 + 0.5, 6.0));
    return Mix(colour, look.vein, look.veinStrength * vein);
  });
}

QImage PulpTile() {
  // Grey pressed pulp: mottled ground, then short fibres drawn at every wrapped offset.
  const Fractal mottle(4, 4, 5, 301, 0.6);
  const Fractal flecks(24, 24, 2, 302);
  QImage image = Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const double m = mottle.At(u, v), f = flecks.At(u, v);
    const QColor base = Mix(QColor(150, 150, 148), QColor(184, 183, 178), 0.5 + 1.1 * m);
    return Scale(base, 1.0 + 0.08 * f);
  });
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Rng rng(303);
  for (int i = 0; i < 420; ++i) {
    const double x = rng.Range(0, S), y = rng.Range(0, S);
    const double angle = rng.Range(0, kTwoPi), length = rng.Range(5, 18);
    const double bend = rng.Range(-4, 4);
    const QPointF a(x, y), b(x + std::cos(angle) * length, y + std::sin(angle) * length);
    const QPointF c((a + b) / 2 + QPointF(-std::sin(angle) * bend, std::cos(angle) * bend));
    const bool pale = rng.Uniform() < 0.6;
    const int grey = pale ? 205 + rng.Below(35) : 95 + rng.Below(30);
    QPen pen(QColor(grey, grey, grey - 4, 70 + rng.Below(70)), rng.Range(0.5, 1.1));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    QPainterPath path(a);
    path.quadTo(c, b);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) painter.drawPath(path.translated(dx * S, dy * S));
  }
  return image;
}

QImage ReliefTile(const QColor& low, const QColor& high, std::uint64_t seed) {
  // Embossed relief: smooth terraces of a noise field, lit from the upper left.
  const Fractal shape(3, 3, 5, seed, 0.5);
  const Fractal grain(16, 16, 2, seed + 1);
  Field height(S);
  height.Fill([&](double u, double v) {
    const double n = 4.0 * shape.At(u, v);
    const double step = std::floor(n);
    const double rise = SmoothStep(0.78, 1.0, n - step);
    return 2.6 * (step + rise) + 0.25 * grain.At(u, v);
  });
  const Field light = height.Lighting(0.33);
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const double level = Clamp01(0.5 + 0.9 * shape.At(u, v));
    return Scale(Mix(low, high, level), std::clamp(static_cast<double>(light.At(x, y)), 0.55, 1.45));
  });
}

QImage PebbleTile(const PebbleLook& look) {
  const Cells cells(look.cells, look.seed, 0.7);
  const Fractal wobble(4, 4, 3, look.seed + 1);
  const Fractal surface(12, 12, 3, look.seed + 2);
  Rng rng(look.seed + 3);
  std::vector<QColor> stone(cells.Count());
  std::vector<double> radius(cells.Count());
  for (int i = 0; i < cells.Count(); ++i) {
    stone[i] = Scale(look.stones[rng.Below(static_cast<int>(look.stones.size()))], rng.Range(0.9, 1.1));
    radius[i] = rng.Range(0.58, 0.72);
  }
  Field height(S);
  Field inside(S);
  std::vector<int> owner(S * S);
  for (int y = 0; y < S; ++y) {
    for (int x = 0; x < S; ++x) {
      double u = (x + 0.5) / S, v = (y + 0.5) / S;
      u += 0.04 * wobble.At(u, v);
      v += 0.04 * wobble.At(v + 0.37, u + 0.61);
      const Cells::Hit hit = cells.At(u, v);
      // Distance inside the pebble: the border between neighbours, with the corners rounded
      // off by a circle around the pebble's centre.
      const double toBorder = 0.5 * (hit.f2 - hit.f1);
      const double toRim = radius[hit.id] - hit.f1;
      const double depth = std::min(toBorder, toRim) - 0.03;
      const double dome = SmoothStep(0.0, 0.3, depth);
      inside.At(x, y) = static_cast<float>(SmoothStep(0.0, 0.035, depth));
      height.At(x, y) = static_cast<float>(3.0 * std::sqrt(dome) + 0.2 * surface.At(u, v));
      owner[y * S + x] = hit.id;
    }
  }
  const Field light = height.Lighting(look.contrast);
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const QColor pebble = Scale(stone[owner[y * S + x]], 1.0 + 0.12 * surface.At(v, u));
    const QColor lit = Scale(pebble, std::clamp(static_cast<double>(light.At(x, y)), 0.55, 1.4));
    return Mix(look.gap, lit, inside.At(x, y));
  });
}

QImage CreaseTile() {
  // Crumpled paper: a sum of fold families, each a triangle wave across lines of whole-number
  // slope (so every fold wraps), bent a little by noise. The facets between folds catch the
  // light differently; the tint drifts between grey and tan.
  struct Fold {
    int across, down;
    double phase, weight;
  };
  const Fold folds[] = {{1, 2, 0.13, 0.8},  {2, -1, 0.57, 0.8}, {1, -1, 0.31, 0.7}, {3, 1, 0.74, 0.6},
                        {1, 3, 0.05, 0.5},  {-2, 3, 0.42, 0.45}, {3, -2, 0.88, 0.4}, {1, 0, 0.2, 0.5},
                        {0, 1, 0.65, 0.5}, {4, 1, 0.37, 0.3},  {-1, 4, 0.91, 0.3}};
  const Fractal bend(2, 2, 3, 501, 0.5);
  const Fractal tint(2, 2, 3, 502);
  const Fractal grain(30, 30, 2, 503);
  Field height(S);
  height.Fill([&](double u, double v) {
    double h = 0.0;
    int i = 0;
    for (const Fold& f : folds) {
      const double t = f.across * u + f.down * v + f.phase + 0.2 * bend.At(u + 0.3 * i, v + 0.17 * i);
      h += f.weight * std::abs(t - std::floor(t) - 0.5);
      ++i;
    }
    return 9.0 * h;
  });
  const Field light = height.Lighting(0.22);
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const QColor base = Mix(QColor(160, 160, 158), QColor(200, 182, 148), 0.5 + 0.9 * tint.At(u, v));
    return Scale(base, std::clamp(light.At(x, y) + 0.03 * grain.At(u, v), 0.65, 1.3));
  });
}

}  // namespace tiles
