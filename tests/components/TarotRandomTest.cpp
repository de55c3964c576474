/*
 * Checks TarotRandom through its public calls only: draws from a fixed seed stay in [0, 1) and
 * reach close to both ends, equal seeds replay equal sequences, and reseeding from a substituted
 * clock source gives the same draws as seeding with that clock's value.
 */
#include "components/TarotRandom.h"

#include <gtest/gtest.h>

TEST(TarotRandom, DrawsLieInTheHalfOpenUnitInterval) {
  TarotRandom random;
  random.Seed(7);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200000; ++i) {
    const float r = random.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(random.DrawCount(), 200000u);
}

TEST(TarotRandom, TheSameSeedGivesTheSameSequence) {
  TarotRandom a, b;
  a.Seed(42);
  b.Seed(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
}

TEST(TarotRandom, ReseedingUsesTheClockSource) {
  TarotRandom a, b;
  a.SetClockSource([] { return 99u; });
  a.ReseedFromClock();
  b.Seed(99);
  EXPECT_EQ(a.Next(), b.Next());
  EXPECT_EQ(a.DrawCount(), 1u);
}
