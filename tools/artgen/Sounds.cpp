// The four table sounds, synthesised from seeded noise and a few decaying tones: the riffle
// shuffle, the slide at the start of a cut, the tap of the cut and a card landing on the table.

#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Artgen.h"
#include "SoundDsp.h"
#include "SoundWav.h"

namespace {

using sound::Biquad;
using sound::Buffer;
using sound::Noise;
using sound::Samples;

constexpr double kPeakDbfs = -3.0;

// One paper flick of the riffle: a bright tick as a card edge snaps free, with a short
// papery flutter in the mid range behind it.
Buffer Flick(Noise& noise) {
  const double centre = noise.Uniform(2000.0f, 4300.0f);
  Buffer flick = sound::NoiseBurst(noise, Biquad::BandPass(centre, 1.3), 0.0002,
                                   noise.Uniform(0.0007f, 0.0016f), 0.012);
  const double flutterCentre = noise.Uniform(900.0f, 1500.0f);
  sound::MixAt(flick,
               sound::NoiseBurst(noise, Biquad::BandPass(flutterCentre, 0.9), 0.0006,
                                 noise.Uniform(0.0018f, 0.003f), 0.012),
               0, 0.45f);
  return flick;
}

// The riffle: the flicks come slowly, race through the middle of the deck and slow again as
// the last cards fall, over a soft hiss of paper; then the two halves settle with a dull thump.
Buffer Shuffle() {
  Noise noise(0x5F1A2B3C);
  const double length = 0.355;
  const double riffleStart = 0.010, riffleEnd = 0.292;
  constexpr int kFlicks = 58;
  Buffer out(static_cast<std::size_t>(Samples(length)));

  // Gaps inversely proportional to a density that peaks in the middle, then fitted to the span.
  std::vector<double> gaps(kFlicks);
  double total = 0;
  for (int k = 0; k < kFlicks; ++k) {
    const double u = (k + 0.5) / kFlicks;
    gaps[k] = noise.Uniform(0.8f, 1.2f) / (0.3 + std::pow(std::sin(std::numbers::pi * u), 1.3));
    total += gaps[k];
  }
  double t = riffleStart;
  for (int k = 0; k < kFlicks; ++k) {
    const double u = (k + 0.5) / kFlicks;
    const float gain = noise.Uniform(0.55f, 1.0f) *
                       static_cast<float>(0.65 + 0.35 * std::sin(std::numbers::pi * u));
    sound::MixAt(out, Flick(noise), Samples(t), gain);
    t += gaps[k] / total * (riffleEnd - riffleStart);
  }

  // The "brrrt": a continuous papery hiss that swells with the riffle.
  Biquad hissBand = Biquad::BandPass(2600, 0.7);
  Biquad hissWarmth = Biquad::LowPass(5200, 0.7);
  const int hissFrom = Samples(riffleStart), hissTo = Samples(riffleEnd + 0.012);
  for (int i = hissFrom; i < hissTo; ++i) {
    const double u = double(i - hissFrom) / (hissTo - hissFrom);
    const double swell = std::pow(std::sin(std::numbers::pi * u), 0.7);
    out[static_cast<std::size_t>(i)] +=
        static_cast<float>(0.16 * swell * hissWarmth.Process(hissBand.Process(noise.Next())));
  }

  // The settle: a muffled thump of the squared deck and a last brush of paper.
  const int settle = Samples(0.296);
  sound::MixAt(out, sound::DampedSine(120, 85, 0.016, 0.06), settle, 0.22f);
  sound::MixAt(out, sound::NoiseBurst(noise, Biquad::LowPass(420, 0.8), 0.0015, 0.009, 0.05),
               settle, 0.6f);
  sound::MixAt(out, sound::NoiseBurst(noise, Biquad::BandPass(1700, 0.8), 0.003, 0.010, 0.05),
               settle - Samples(0.002), 0.3f);

  sound::Finish(out, 0.001, 0.012, kPeakDbfs);
  return out;
}

// The start of a cut: the upper half slides off the deck, a soft swish whose pitch rises a
// little as the cards gather speed, with the grain of paper rubbing on paper.
Buffer CutSlide() {
  Noise noise(0x00C07511);
  const double length = 0.16;
  Buffer out(static_cast<std::size_t>(Samples(length)));
  Biquad band = Biquad::BandPass(1100, 0.9);
  Biquad air = Biquad::HighPass(4200, 0.7);
  Biquad grain = Biquad::LowPass(70, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / sound::kSampleRate;
    if (i % 32 == 0) band.Retune(Biquad::BandPass(1100 * std::pow(2.1, t / length), 0.9));
    const double attack = 1.0 - std::exp(-t / 0.006);
    const double decay = std::exp(-t / 0.055);
    const double rub = std::clamp(0.8 + 3.0 * grain.Process(noise.Next()), 0.4, 1.4);
    // Separate statements keep the order of the noise draws fixed on every compiler.
    const double body = band.Process(noise.Next());
    const double hiss = air.Process(noise.Next());
    const double swish = body + 0.15 * hiss;
    out[i] = static_cast<float>(attack * decay * rub * swish);
  }
  sound::Finish(out, 0.001, 0.02, kPeakDbfs);
  return out;
}

// The tap of the cut: a crisp click with a little wooden body, like half a deck set down
// smartly on the table.
Buffer CutTap() {
  Noise noise(0x7A9E2002);
  Buffer out(static_cast<std::size_t>(Samples(0.08)));
  const int hit = Samples(0.001);
  sound::MixAt(out, sound::NoiseBurst(noise, Biquad::HighPass(2600, 0.8), 0.0001, 0.0009, 0.008),
               hit, 0.9f);
  sound::MixAt(out, sound::NoiseBurst(noise, Biquad::BandPass(750, 1.4), 0.0003, 0.005, 0.04), hit,
               0.9f);
  sound::MixAt(out, sound::DampedSine(175, 150, 0.009, 0.07), hit, 0.4f);
  sound::MixAt(out, sound::DampedSine(360, 340, 0.008, 0.05), hit, 0.3f);
  sound::MixAt(out, sound::DampedSine(1150, 1100, 0.003, 0.02), hit, 0.2f);
  sound::Finish(out, 0.0005, 0.012, kPeakDbfs);
  return out;
}

// A card landing: a soft slap of card on felt, a puff of air and a gentle low thump.
Buffer CardDrop() {
  Noise noise(0xCA4DD409);
  Buffer out(static_cast<std::size_t>(Samples(0.125)));
  const int hit = Samples(0.003);
  sound::MixAt(out, sound::NoiseBurst(noise, Biquad::LowPass(3800, 0.7), 0.0008, 0.008, 0.06), hit,
               0.8f);
  sound::MixAt(out, sound::NoiseBurst(noise, Biquad::BandPass(1250, 1.0), 0.0008, 0.011, 0.07), hit,
               0.7f);
  sound::MixAt(out, sound::NoiseBurst(noise, Biquad::LowPass(380, 0.8), 0.002, 0.016, 0.09), hit,
               1.1f);
  sound::MixAt(out, sound::DampedSine(115, 78, 0.018, 0.11), hit, 0.4f);
  sound::Finish(out, 0.001, 0.015, kPeakDbfs);
  return out;
}

}  // namespace

bool WriteSounds(const QString& appDir) {
  const QString folder = appDir + QStringLiteral("/sound");
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(folder));
    return false;
  }
  // The names and their letter case are the ones the program asks for.
  return sound::WriteWav(folder + QStringLiteral("/SHUFFLE.WAV"), Shuffle()) &&
         sound::WriteWav(folder + QStringLiteral("/Shuffle03.wav"), CutSlide()) &&
         sound::WriteWav(folder + QStringLiteral("/Typekey2.wav"), CutTap()) &&
         sound::WriteWav(folder + QStringLiteral("/cardDrop.WAV"), CardDrop());
}
