// Table tops made of fibres and patterns: swirls, carpet, grains, woods and colour squares.

#include "TileMakers.h"
#include "TileNoise.h"

#include <cmath>
#include <utility>

namespace tiles {

using namespace tilenoise;

namespace {

constexpr int S = kTileSize;

// Growth rings and fibres of a wood seen along its grain (grain runs along u).
struct Grain {
  explicit Grain(const WoodLook& look)
      : look(look),
        waves(1, 3, 4, look.seed, 0.5),
        fibres(2, 48, 3, look.seed + 1, 0.6),
        pores(8, 80, 1, look.seed + 2),
        patches(2, 2, 3, look.seed + 3) {}

  // 0 = light early wood .. 1 = dark late wood and fibre.
  double Darkness(double u, double v) const {
    // Uneven ring spacing, a function of v alone so that it repeats with the tile.
    const double spacing = 0.10 * std::sin(kTwoPi * 2 * v + 1.3) + 0.06 * std::sin(kTwoPi * 3 * v + 0.4);
    const double t = look.rings * v + spacing * look.rings / 3.0 + look.warp * waves.At(u, v);
    const double ring = 0.5 + 0.5 * std::sin(kTwoPi * t);
    const double late = std::pow(ring, 3.0);
    const double fibre = 0.5 + 0.9 * fibres.At(u, v);
    const double pore = pores.At(u, v) > 0.55 ? 0.25 : 0.0;
    return Clamp01(look.figure * late + 0.3 * fibre + pore + 0.15 * patches.At(u, v));
  }

  QColor At(double u, double v) const {
    if (look.vertical) std::swap(u, v);
    return Mix(look.light, look.dark, Darkness(u, v));
  }

  WoodLook look;
  Fractal waves, fibres, pores, patches;
};

}  // namespace

QImage SwirlTile(const SwirlLook& look) {
  // Marbling: every pixel is traced back along the curl of a periodic noise field (a flow that
  // turns in eddies) and takes the colour of a banded pattern where it started. Periodic flow
  // and a periodic pattern keep the result seamless.
  const Fractal flow(2, 2, 3, look.seed, 0.5);
  const Fractal bandsWarp(2, 2, 3, look.seed + 1, 0.5);
  const Fractal shade(3, 3, 4, look.seed + 2, 0.5);
  constexpr int kSteps = 14;
  constexpr double kStep = 0.012, kDelta = 0.002;
  return Paint(S, [&](int x, int y) {
    double u = (x + 0.5) / S, v = (y + 0.5) / S;
    for (int i = 0; i < kSteps; ++i) {
      const double dndu = (flow.At(u + kDelta, v) - flow.At(u - kDelta, v)) / (2 * kDelta);
      const double dndv = (flow.At(u, v + kDelta) - flow.At(u, v - kDelta)) / (2 * kDelta);
      u -= kStep * dndv * 0.25;
      v += kStep * dndu * 0.25;
    }
    const double t = 3 * u + 2 * v + 0.4 * bandsWarp.At(u, v);
    const double band = 0.5 + 0.5 * std::sin(kTwoPi * t);
    const double value = Clamp01(0.15 + 0.7 * band + 0.5 * shade.At(u, v));
    const double line = std::pow(0.5 + 0.5 * std::sin(kTwoPi * 4 * t), 10.0);
    return Scale(Ramp(look.ramp, value), 1.0 + look.bands * (line - 0.2));
  });
}

QImage CarpetTile() {
  // Cut pile: per-pixel tufts over a faint twill and slow shade drift.
  const Fractal drift(2, 2, 3, 601);
  const Fractal tufts(40, 40, 2, 602, 0.5);
  Rng rng(603);
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const double twill = 0.5 + 0.5 * std::sin(kTwoPi * (x + 2 * y) / 8.0);
    const double shade = 1.0 + 0.10 * drift.At(u, v) + 0.22 * tufts.At(u, v) + 0.05 * twill +
                         rng.Range(-0.09, 0.09);
    const QColor fibre = Mix(QColor(34, 58, 132), QColor(48, 78, 160), rng.Uniform());
    return Scale(fibre, shade);
  });
}

QImage BlueGrainTile() {
  // Blue-stained straight grain: long streaks, no rings.
  const Fractal streaks(1, 40, 4, 701, 0.6);
  const Fractal wander(2, 3, 3, 702);
  const Fractal flecks(10, 160, 1, 703);
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const double w = v + 0.03 * wander.At(u, v);
    const double s = Clamp01(0.5 + 1.3 * streaks.At(u, w));
    QColor colour = Ramp({{0.0, QColor(28, 52, 104)}, {0.5, QColor(58, 96, 158)}, {1.0, QColor(104, 142, 196)}}, s);
    if (flecks.At(u, w) > 0.45) colour = Scale(colour, 0.8);
    return colour;
  });
}

QImage WoodTile(const WoodLook& look) {
  const Grain grain(look);
  return Paint(S, [&](int x, int y) { return grain.At((x + 0.5) / S, (y + 0.5) / S); });
}

QImage SlatTile() {
  // Four upright slats, blue and brown by turns, with a dark joint and a bevelled edge.
  constexpr int kSlats = 4, kWidth = S / kSlats;
  std::vector<Grain> grains;
  for (int i = 0; i < kSlats; ++i) {
    const bool blue = i % 2 == 0;
    grains.emplace_back(WoodLook{blue ? QColor(82, 118, 170) : QColor(150, 102, 62),
                                 blue ? QColor(36, 58, 102) : QColor(84, 50, 26), 9 + i, 0.5, 0.45,
                                 true, static_cast<std::uint64_t>(801 + 10 * i)});
  }
  return Paint(S, [&](int x, int y) {
    const int slat = x / kWidth, inSlat = x % kWidth;
    QColor colour = grains[slat].At((x + 0.5) / S, (y + 0.5) / S);
    if (inSlat == 0) return QColor(22, 18, 16);
    if (inSlat == 1) colour = Scale(colour, 1.35);
    if (inSlat == kWidth - 1) colour = Scale(colour, 0.6);
    if (inSlat == kWidth - 2) colour = Scale(colour, 0.82);
    return colour;
  });
}

QImage MapleTile() {
  // Bird's eye maple: wavy golden grain dotted with small dark-rimmed eyes.
  const Grain grain(WoodLook{QColor(234, 198, 120), QColor(146, 90, 36), 7, 0.9, 0.4, false, 901});
  const Cells eyes(9, 902, 0.9);
  Rng rng(903);
  std::vector<double> size(eyes.Count());
  for (double& s : size) s = rng.Uniform() < 0.8 ? rng.Range(1.5, 2.6) : 0.0;
  return Paint(S, [&](int x, int y) {
    const double u = (x + 0.5) / S, v = (y + 0.5) / S;
    const Cells::Hit hit = eyes.At(u, v);
    const double radius = size[hit.id];
    const double d = hit.f1 * S / 9.0;  // distance in pixels
    // The grain bends around each eye: a small dark pit in a pale, soft halo.
    const double pull = radius > 0 ? 0.03 * std::exp(-d / 4.0) : 0.0;
    QColor colour = grain.At(u, v + pull);
    if (radius > 0) {
      const double halo = std::exp(-std::pow(d / (2.2 * radius), 2.0));
      const double pit = std::exp(-std::pow(d / (0.55 * radius), 2.0));
      const double rim = std::exp(-std::pow((d - 1.4 * radius) / 0.7, 2.0));
      colour = Mix(colour, QColor(246, 216, 150), 0.45 * halo);
      colour = Mix(colour, QColor(150, 90, 34), 0.18 * rim);
      colour = Mix(colour, QColor(110, 60, 20), 0.9 * pit);
    }
    return colour;
  });
}

QImage SquaresTile() {
  // Sixteen glazed squares in a grout grid; the palette is shuffled so no two neighbours match.
  constexpr int kCells = 4, kCell = S / kCells;
  const QColor palette[kCells * kCells] = {
      {178, 58, 52},  {232, 180, 64}, {70, 130, 84},  {58, 96, 168},   //
      {96, 70, 150},  {214, 110, 58}, {60, 150, 160}, {196, 84, 120},  //
      {136, 166, 72}, {48, 72, 120},  {226, 150, 96}, {140, 56, 96},   //
      {84, 160, 120}, {160, 120, 60}, {110, 140, 200}, {200, 196, 150}};
  const Fractal glaze(8, 8, 3, 1001);
  return Paint(S, [&](int x, int y) {
    const int cx = x / kCell, cy = y / kCell, ix = x % kCell, iy = y % kCell;
    if (ix == 0 || iy == 0) return QColor(44, 40, 38);
    QColor colour = palette[cy * kCells + cx];
    colour = Scale(colour, 1.0 + 0.07 * glaze.At((x + 0.5) / S, (y + 0.5) / S));
    if (ix <= 2 || iy <= 2) colour = Scale(colour, 1.25);
    if (ix >= kCell - 2 || iy >= kCell - 2) colour = Scale(colour, 0.7);
    return colour;
  });
}

}  // namespace tiles
