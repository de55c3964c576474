#include "components/TarotRandom.h"

#include <chrono>

namespace {

std::uint32_t ClockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

TarotRandom::TarotRandom() : clock_(ClockSeed) { ReseedFromClock(); }

float TarotRandom::Next() {
  ++draws_;
  // 24 random bits fill a float's mantissa exactly, so the result can never round up to 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void TarotRandom::Seed(std::uint32_t seed) {
  engine_.seed(seed);
  draws_ = 0;
}

void TarotRandom::ReseedFromClock() { Seed(clock_()); }

void TarotRandom::SetClockSource(std::function<std::uint32_t()> source) { clock_ = std::move(source); }
