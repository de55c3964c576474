/*
 * Implements the sound building blocks: a xorshift-style noise source, biquad filters whose
 * coefficients come from a frequency and Q, and helpers that render decaying noise bursts and
 * gliding sines at kSampleRate. Short grains are added into a longer buffer with MixAt. The
 * finished buffer then goes through Finish, which removes drift and offset, fades the ends and
 * sets the peak level. Each Biquad carries its own delay state. A filter passed by value therefore
 * runs on its own copy.
 */
#include "SoundDsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Angles {
  double cosW;
  double alpha;
};

// w is the angular frequency per sample and alpha is sin(w)/(2q), so q must be nonzero; e.g. 2205
// Hz gives w = 2π/10 ≈ 0.628, cos ≈ 0.809, and with q = 1 alpha ≈ 0.294.
Angles AnglesFor(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

// For example 0.012 s is 264.6 samples, which lround makes 265.
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// A zero state would stay zero under the shift-xors forever, so a zero seed is replaced by a fixed
// nonzero one.
Noise::Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

float Noise::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The multiply only scrambles the output; the stored state is just the shift-xor result.
  const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  // The top 24 bits give an exact float in [0, 1).
  const float unit = static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
  // Maps [0, 1) onto [-1, 1); e.g. unit 0.75 gives 0.5.
  return 2.0f * unit - 1.0f;
}

// Next() + 1 lies in [0, 2) and is halved to [0, 1); e.g. lo 2000, hi 4300 and Next() = 0 give
// 3150.
float Noise::Uniform(float lo, float hi) { return lo + (hi - lo) * 0.5f * (Next() + 1.0f); }

// Every factory divides by a0 = 1 + alpha, so Process can treat the leading output coefficient as
// 1; only the numerator terms differ between the three.
Biquad Biquad::LowPass(double hz, double q) {
  const auto [cosW, alpha] = AnglesFor(hz, q);
  Biquad f;
  const double a0 = 1 + alpha;
  f.b0_ = (1 - cosW) / 2 / a0;
  f.b1_ = (1 - cosW) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * cosW / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  const auto [cosW, alpha] = AnglesFor(hz, q);
  Biquad f;
  const double a0 = 1 + alpha;
  f.b0_ = (1 + cosW) / 2 / a0;
  f.b1_ = -(1 + cosW) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * cosW / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  const auto [cosW, alpha] = AnglesFor(hz, q);
  Biquad f;
  const double a0 = 1 + alpha;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * cosW / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

// Each output comes from the new input, the last two inputs and the last two outputs; the delay
// lines then shift by one sample. All of this is computed in double.
float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

// The delay state x1_..y2_ is left alone, so a filter retuned every few samples keeps running
// without a jump in its output.
void Biquad::Retune(const Biquad& other) {
  b0_ = other.b0_;
  b1_ = other.b1_;
  b2_ = other.b2_;
  a1_ = other.a1_;
  a2_ = other.a2_;
}

// The envelope rises linearly from 0 to 1 over attack and decays only after attack; e.g. attack
// 0.0002 and tau 0.001 at t = 0.0012 give rise 1 and fall e^-1 ≈ 0.37. An attack of 0 starts at
// full level.
Buffer NoiseBurst(Noise& noise, Biquad filter, double attack, double tau, double seconds) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = std::exp(-std::max(0.0, t - attack) / tau);
    out[i] = static_cast<float>(filter.Process(noise.Next()) * rise * fall);
  }
  return out;
}

Buffer DampedSine(double startHz, double endHz, double tau, double seconds) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  // The frequency at time t is startHz·exp(glide·t), which reaches endHz at t = seconds. Phase is
  // accumulated sample by sample, so the changing frequency never breaks the waveform.
  const double glide = std::log(endHz / startHz) / seconds;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(std::sin(phase) * std::exp(-t / tau));
    phase += kTwoPi * startHz * std::exp(glide * t) / kSampleRate;
  }
  return out;
}

// The index is widened to long long, so a negative `at` works; e.g. at = -3 skips the first three
// grain samples. `out` never grows.
void MixAt(Buffer& out, const Buffer& grain, int at, float gain) {
  for (std::size_t i = 0; i < grain.size(); ++i) {
    const long long j = at + static_cast<long long>(i);
    if (j < 0) continue;
    if (j >= static_cast<long long>(out.size())) break;
    out[static_cast<std::size_t>(j)] += gain * grain[i];
  }
}

// Returning on empty also keeps the mean from dividing by zero.
void Finish(Buffer& samples, double fadeIn, double fadeOut, double peakDbfs) {
  if (samples.empty()) return;
  // A gentle one-pole high-pass (about 20 Hz) takes out any slow drift...
  const double r = std::exp(-kTwoPi * 20.0 / kSampleRate);
  double previousIn = 0, previousOut = 0;
  for (float& s : samples) {
    const double y = s - previousIn + r * previousOut;
    previousIn = s;
    previousOut = y;
    s = static_cast<float>(y);
  }
  // ...and the mean goes before the fades, so that the ends settle on silence.
  double mean = 0;
  for (float s : samples) mean += s;
  mean /= static_cast<double>(samples.size());
  for (float& s : samples) s = static_cast<float>(s - mean);

  // The half-cosine ramp runs from 0 to 1. The fade-out counts back from the last sample, so that
  // sample is multiplied by ramp(0) = 0. Both fade lengths are capped at the buffer length and may
  // overlap.
  const auto ramp = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); };
  const int n = static_cast<int>(samples.size());
  const int in = std::min(n, Samples(fadeIn));
  const int out = std::min(n, Samples(fadeOut));
  for (int i = 0; i < in; ++i)
    samples[static_cast<std::size_t>(i)] *= static_cast<float>(ramp(double(i) / in));
  for (int i = 0; i < out; ++i)
    samples[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(ramp(double(i) / out));

  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // A silent buffer is left as it is rather than divided by zero.
  if (peak <= 0) return;
  // At -3 dBFS the target is 10^(-3/20) ≈ 0.708, so a peak of 0.5 gets a gain of about 1.416.
  const float gain = static_cast<float>(std::pow(10.0, peakDbfs / 20.0)) / peak;
  for (float& s : samples) s *= gain;
}

}  // namespace sound
