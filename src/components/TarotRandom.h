#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The program's one pseudo-random generator. Every draw is a uniform single-precision
// number r with 0 <= r < 1. Tests seed it, and may replace the clock it reseeds from.
class TarotRandom {
 public:
  TarotRandom();

  float Next();
  void Seed(std::uint32_t seed);
  void ReseedFromClock();
  // The seed source used by ReseedFromClock; the clock by default.
  void SetClockSource(std::function<std::uint32_t()> source);
  // How many numbers have been drawn since the last (re)seed.
  std::uint64_t DrawCount() const { return draws_; }

 private:
  std::mt19937 engine_;
  std::function<std::uint32_t()> clock_;
  std::uint64_t draws_ = 0;
};
