#pragma once

// Small building blocks for synthesising the table sounds: a seeded noise source, second-order
// filters, decaying bursts and the finishing pass that makes a buffer ready to be written.
// Everything is deterministic: the same seeds always give the same samples.

#include <cstdint>
#include <vector>

namespace sound {

constexpr int kSampleRate = 22050;
using Buffer = std::vector<float>;

// Number of samples in `seconds`, rounded to the nearest sample.
int Samples(double seconds);

// White noise from a fixed seed (xorshift64*); independent of the standard library's
// distributions, whose output differs between implementations.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);
  float Next();  // uniform in [-1, 1)
  float Uniform(float lo, float hi);

 private:
  std::uint64_t state_;
};

// Second-order filter after the well-known audio cookbook formulas.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);  // 0 dB at the centre

  float Process(float x);
  // Takes the coefficients of `other` and keeps this filter's state, for sweeps.
  void Retune(const Biquad& other);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A burst of filtered noise: a linear rise over `attack` seconds, then an exponential decay
// with time constant `tau`, `seconds` long in all.
Buffer NoiseBurst(Noise& noise, Biquad filter, double attack, double tau, double seconds);

// A sine whose frequency glides exponentially from `startHz` to `endHz` over `seconds`,
// decaying with time constant `tau`. It starts at phase 0, so it begins without a step.
Buffer DampedSine(double startHz, double endHz, double tau, double seconds);

// Adds `gain` times `grain` into `out` from sample `at` on; what lies outside is dropped.
void MixAt(Buffer& out, const Buffer& grain, int at, float gain = 1.0f);

// Removes any DC offset, fades both ends with half-cosine ramps and scales the buffer so that
// its highest peak lies at `peakDbfs` (for example -3 for 3 dB below full scale).
void Finish(Buffer& samples, double fadeIn, double fadeOut, double peakDbfs);

}  // namespace sound
