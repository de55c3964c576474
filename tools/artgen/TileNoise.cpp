/*
 * Supplies deterministic, tile-periodic noise and the colour helpers the textures are painted
 * with. Rng gives a repeatable sequence from a seed. Lattice is gradient noise whose gradients
 * repeat every periodX by periodY integer steps. Fractal sums Lattice octaves with doubling
 * periods, so sampling u and v over [0, 1) wraps seamlessly. Cells is a wrapping jittered grid
 * that reports nearest-point distances, and Field holds a square grid of values to light or blur.
 * Mix, Ramp and Scale shape colours, and Paint turns a per-pixel callback into an image.
 */
#include "TileNoise.h"

#include <algorithm>
#include <cmath>

namespace tilenoise {

std::uint64_t Rng::Next() {
  // Each call adds a fixed increment to the state and mixes the sum with two multiply-shift
  // rounds, so one seed always gives the same sequence.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits become an exact double in [0, 1) that never reaches 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

// For positive n the result lies in [0, n); e.g. n = 4 with Uniform() = 0.99 gives 3.
int Rng::Below(int n) { return static_cast<int>(Uniform() * n); }

Lattice::Lattice(int periodX, int periodY, std::uint64_t seed)
    : periodX_(periodX), periodY_(periodY) {
  Rng rng(seed);
  // One unit gradient per lattice point, stored as cosine and sine; e.g. an 8 by 8 period holds
  // 64.
  const size_t count = static_cast<size_t>(periodX) * periodY;
  angleCos_.resize(count);
  angleSin_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const double angle = rng.Uniform() * kTwoPi;
    angleCos_[i] = static_cast<float>(std::cos(angle));
    angleSin_[i] = static_cast<float>(std::sin(angle));
  }
}

double Lattice::At(double x, double y) const {
  const double fx = std::floor(x), fy = std::floor(y);
  const double tx = x - fx, ty = y - fy;
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  auto corner = [&](int cx, int cy, double dx, double dy) {
    // The double modulo also wraps negative corners; e.g. cx = -1 with period 4 gives 3, so At(x +
    // period, y) equals At(x, y).
    const int wx = ((cx % periodX_) + periodX_) % periodX_;
    const int wy = ((cy % periodY_) + periodY_) % periodY_;
    const size_t i = static_cast<size_t>(wy) * periodX_ + wx;
    return angleCos_[i] * dx + angleSin_[i] * dy;
  };
  // Its first and second derivatives are zero at 0 and 1, so the noise is smooth across cell
  // edges; fade(0.5) = 0.5.
  auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const double n00 = corner(ix, iy, tx, ty);
  const double n10 = corner(ix + 1, iy, tx - 1, ty);
  const double n01 = corner(ix, iy + 1, tx, ty - 1);
  const double n11 = corner(ix + 1, iy + 1, tx - 1, ty - 1);
  const double sx = fade(tx), sy = fade(ty);
  const double top = n00 + (n10 - n00) * sx;
  const double bottom = n01 + (n11 - n01) * sx;
  // The four corner dot products are blended with faded weights and scaled by 1.41. At integer
  // coordinates the result is 0, because the offset to the own corner is zero.
  return (top + (bottom - top) * sy) * 1.41;
}

Fractal::Fractal(int baseX, int baseY, int octaves, std::uint64_t seed, double gain)
    : baseX_(baseX), baseY_(baseY) {
  double amplitude = 1.0, total = 0.0;
  for (int o = 0; o < octaves; ++o) {
    // Octave o has period base << o and is sampled at u·base·2^o, so u from 0 to 1 spans exactly
    // one period in every octave; e.g. base 2 over three octaves gives periods 2, 4 and 8.
    layers_.emplace_back(baseX << o, baseY << o, seed * 7919 + o * 104729 + 17);
    amplitude_.push_back(amplitude);
    total += amplitude;
    amplitude *= gain;
  }
  // The weights are normalised to sum to 1; e.g. gain 0.5 over three octaves gives 4/7, 2/7 and
  // 1/7. With zero octaves At returns 0.
  for (double& a : amplitude_) a /= total;
}

double Fractal::At(double u, double v) const {
  double sum = 0.0;
  for (size_t o = 0; o < layers_.size(); ++o) {
    const double scale = static_cast<double>(1 << o);
    sum += amplitude_[o] * layers_[o].At(u * baseX_ * scale, v * baseY_ * scale);
  }
  return sum;
}

// Each octave is folded with 1 - |n| and squared, so the sum peaks where the noise crosses zero
// and forms ridges.
double Fractal::Ridged(double u, double v) const {
  double sum = 0.0;
  for (size_t o = 0; o < layers_.size(); ++o) {
    const double scale = static_cast<double>(1 << o);
    const double n = 1.0 - std::abs(layers_[o].At(u * baseX_ * scale, v * baseY_ * scale));
    sum += amplitude_[o] * n * n;
  }
  return sum;
}

Cells::Cells(int cells, std::uint64_t seed, double jitter) : cells_(cells) {
  Rng rng(seed);
  for (int i = 0; i < cells * cells; ++i) {
    // Each cell's point sits within ±jitter/2 of the cell centre: jitter 0 puts it at the centre
    // and jitter 1 lets it reach the whole cell.
    px_.push_back(0.5 + (rng.Uniform() - 0.5) * jitter);
    py_.push_back(0.5 + (rng.Uniform() - 0.5) * jitter);
  }
}

Cells::Hit Cells::At(double u, double v) const {
  const double x = u * cells_, y = v * cells_;
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  // The 5 by 5 search wraps neighbour ids, but distances are measured to the unwrapped position nx
  // + px. Cells therefore continue across the tile edge. f1 and f2 are the nearest and
  // second-nearest distances in cell units.
  Hit hit{1e9, 1e9, 0};
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const int nx = cx + dx, ny = cy + dy;
      const int wx = ((nx % cells_) + cells_) % cells_;
      const int wy = ((ny % cells_) + cells_) % cells_;
      const int id = wy * cells_ + wx;
      const double ex = nx + px_[id] - x, ey = ny + py_[id] - y;
      const double d = std::sqrt(ex * ex + ey * ey);
      if (d < hit.f1) {
        hit.f2 = hit.f1;
        hit.f1 = d;
        hit.id = id;
      } else if (d < hit.f2) {
        hit.f2 = d;
      }
    }
  }
  return hit;
}

// f is sampled at pixel centres; e.g. with size 160 the first pixel is at 0.5/160.
void Field::Fill(const std::function<double(double, double)>& f) {
  for (int y = 0; y < size_; ++y)
    for (int x = 0; x < size_; ++x)
      At(x, y) = static_cast<float>(f((x + 0.5) / size_, (y + 0.5) / size_));
}

Field Field::Lighting(double strength) const {
  Field light(size_);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      // Brightness is 1 minus strength times the sum of the central slopes; e.g. strength 2 and dx
      // + dy = 0.1 give 0.8.
      const double dx = At(x + 1, y) - At(x - 1, y);
      const double dy = At(x, y + 1) - At(x, y - 1);
      // Light falls from the upper left: slopes facing it brighten.
      light.At(x, y) = static_cast<float>(1.0 - strength * (dx + dy));
    }
  }
  return light;
}

// A separable box blur: a horizontal pass into tmp, then a vertical pass back, each averaging
// 2·radius + 1 values. The first pass must be complete before the second reads tmp.
void Field::Blur(int radius) {
  if (radius <= 0) return;
  const float norm = 1.0f / (2 * radius + 1);
  Field tmp(size_);
  for (int y = 0; y < size_; ++y)
    for (int x = 0; x < size_; ++x) {
      float s = 0;
      for (int k = -radius; k <= radius; ++k) s += At(x + k, y);
      tmp.At(x, y) = s * norm;
    }
  for (int y = 0; y < size_; ++y)
    for (int x = 0; x < size_; ++x) {
      float s = 0;
      for (int k = -radius; k <= radius; ++k) s += tmp.At(x, y + k);
      At(x, y) = s * norm;
    }
}

double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

// For example edges 0 and 1 with x = 0.25 give 0.0625·2.5 = 0.15625.
double SmoothStep(double edge0, double edge1, double x) {
  const double t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// t is clamped, so values outside [0, 1] give an end colour; all four channels, alpha included,
// are interpolated as floats.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = Clamp01(t);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Stops must be non-empty and in ascending order. Past either end the end colour is returned. A
// repeated position never yields a zero span, because an earlier stop has already matched.
QColor Ramp(const std::vector<std::pair<double, QColor>>& stops, double t) {
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].first) {
      const double span = stops[i].first - stops[i - 1].first;
      return Mix(stops[i - 1].second, stops[i].second, (t - stops[i - 1].first) / span);
    }
  }
  return stops.back().second;
}

QColor Scale(const QColor& c, double factor) {
  // Each integer channel is rounded and clamped while alpha is kept; e.g. 200 × 1.35 = 270 becomes
  // 255.
  auto channel = [factor](int v) { return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255); };
  return QColor(channel(c.red()), channel(c.green()), channel(c.blue()), c.alpha());
}

QImage Paint(int size, const std::function<QColor(int, int)>& colourAt) {
  // Format_RGB32 stores one QRgb per pixel, so rgb() can be written straight into each scan line;
  // the callback runs once per pixel, row by row.
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) line[x] = colourAt(x, y).rgb();
  }
  return image;
}

}  // namespace tilenoise
