#pragma once

// Small deterministic noise and shading toolkit for the table-top tiles and the window art.
// Every noise here repeats exactly over one tile (coordinates u, v in tile units, 1 = one
// repeat), so textures made from it tile without a seam.

#include <QColor>
#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

namespace tilenoise {

// SplitMix64: tiny, fast and the same on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform();                      // [0, 1)
  double Range(double lo, double hi);    // [lo, hi)
  int Below(int n);                      // 0 .. n - 1

 private:
  std::uint64_t state_;
};

// Gradient noise on a lattice of periodX x periodY cells that wraps in both directions.
class Lattice {
 public:
  Lattice(int periodX, int periodY, std::uint64_t seed);
  // x, y in lattice cells; result roughly in [-1, 1].
  double At(double x, double y) const;

 private:
  int periodX_, periodY_;
  std::vector<float> angleCos_, angleSin_;
};

// Sum of `octaves` lattices, each twice as fine as the one before. The coarsest lattice has
// baseX x baseY cells per tile (different values stretch the texture along one axis).
class Fractal {
 public:
  Fractal(int baseX, int baseY, int octaves, std::uint64_t seed, double gain = 0.5);
  double At(double u, double v) const;          // roughly [-1, 1]
  double Ridged(double u, double v) const;      // sharp creases: 1 along the noise's zero lines

 private:
  std::vector<Lattice> layers_;
  std::vector<double> amplitude_;
  int baseX_, baseY_;
};

// Jittered points, cells x cells of them per tile, wrapping: the nearest and second-nearest
// distances (in cell units) and the id of the nearest point.
class Cells {
 public:
  Cells(int cells, std::uint64_t seed, double jitter = 0.8);
  struct Hit {
    double f1, f2;
    int id;
  };
  Hit At(double u, double v) const;
  int Count() const { return cells_ * cells_; }

 private:
  int cells_;
  std::vector<double> px_, py_;
};

// A square greyscale field of side `size` with wrapping access.
class Field {
 public:
  explicit Field(int size) : size_(size), values_(static_cast<size_t>(size) * size, 0.0f) {}
  int Size() const { return size_; }
  float& At(int x, int y) { return values_[Index(x, y)]; }
  float At(int x, int y) const { return values_[Index(x, y)]; }
  // Fills every pixel from f(u, v), u and v being the pixel centre in tile units.
  void Fill(const std::function<double(double, double)>& f);
  // Lambert-like light from the upper left on the field taken as a height map; 1 = flat.
  Field Lighting(double strength) const;
  void Blur(int radius);

 private:
  size_t Index(int x, int y) const {
    const int wx = ((x % size_) + size_) % size_;
    const int wy = ((y % size_) + size_) % size_;
    return static_cast<size_t>(wy) * size_ + wx;
  }
  int size_;
  std::vector<float> values_;
};

double Clamp01(double t);
double SmoothStep(double edge0, double edge1, double x);
QColor Mix(const QColor& a, const QColor& b, double t);
// Piecewise-linear colour ramp over stops (position in [0, 1] ascending, colour).
QColor Ramp(const std::vector<std::pair<double, QColor>>& stops, double t);
QColor Scale(const QColor& c, double factor);  // brightness, clamped

// Image of size x size whose pixel (x, y) is colourAt(x, y).
QImage Paint(int size, const std::function<QColor(int, int)>& colourAt);

constexpr double kTwoPi = 6.283185307179586;

}  // namespace tilenoise
