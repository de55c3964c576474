#include "journal/JournalStats.h"

#include <gtest/gtest.h>

namespace {

JournalDraw Draw(std::initializer_list<int> cards, int deckSizeMode = 0, bool reversedOn = false) {
  JournalDraw draw;
  for (int card : cards) draw.cards.append(static_cast<char>(card));
  draw.deckSizeMode = deckSizeMode;
  draw.reversedOn = reversedOn;
  return draw;
}

TEST(JournalStatsTest, CountsAgainstChanceWorkedByHand) {
  // Two readings of three cards from the complete deck; reversals on at 28 percent.
  const JournalStatistics stats = ComputeStatistics({Draw({1, 2, -3}, 0, true), Draw({1, 5, 6}, 0, true)});
  EXPECT_EQ(stats.readings, 2);
  EXPECT_EQ(stats.cardsDrawn, 6);
  // Each card: chance 3/78 in each reading, so 6/78 expected with variance 2 * 3/78 * 75/78.
  const ChanceCount& fool = stats.cards[1];
  EXPECT_EQ(fool.observed, 2);
  EXPECT_NEAR(fool.expected, 6.0 / 78, 1e-12);
  EXPECT_NEAR(fool.variance, 2 * (3.0 / 78) * (75.0 / 78), 1e-12);
  // z = (2 - 0.5 - 0.076923) / 0.271963 = 5.2326: one-sided 8.358e-8.
  EXPECT_NEAR(fool.pMore, 8.358e-8, 0.01e-8);
  EXPECT_EQ(stats.cards[3].observed, 1);  // reversed counts as the card
  EXPECT_EQ(stats.cards[4].observed, 0);
  // Sum of O^2/E less twice the sum of O plus the sum of E: 8 / (6/78) - 12 + 6 = 98.
  EXPECT_NEAR(stats.chiSquare, 98.0, 1e-9);
  EXPECT_EQ(stats.degreesOfFreedom, 77);
  // Suits: all six were Major Arcana against 6 * 22/78.
  EXPECT_EQ(stats.suits[0].observed, 6);
  EXPECT_NEAR(stats.suits[0].expected, 6.0 * 22 / 78, 1e-9);
  EXPECT_EQ(stats.suits[1].observed, 0);
  EXPECT_NEAR(stats.suits[1].expected, 6.0 * 14 / 78, 1e-9);
  // Reversed: one of six at a chance of (28 - 1) / 100.
  EXPECT_EQ(stats.reversed.observed, 1);
  EXPECT_NEAR(stats.reversed.expected, 6 * 0.27, 1e-6);
  // The Fool came up markedly often; once-seen cards did not.
  EXPECT_NEAR(stats.markedThreshold, 0.05 / 78, 1e-12);
  EXPECT_EQ(stats.marked, std::vector<int>{1});
}

TEST(JournalStatsTest, DeckSizeDecidesWhichCardsChanceCanGive) {
  // Major Arcana only: 3 of 22, and no minor card is expected at all.
  const JournalStatistics majors = ComputeStatistics({Draw({1, 2, 3}, 1)});
  EXPECT_NEAR(majors.cards[1].expected, 3.0 / 22, 1e-12);
  EXPECT_EQ(majors.cards[23].expected, 0);
  EXPECT_EQ(majors.degreesOfFreedom, 21);
  EXPECT_EQ(majors.reversed.expected, 0);
  // Court cards: Page to King of each suit, 16 cards.
  const JournalStatistics court = ComputeStatistics({Draw({33, 34}, 2)});
  EXPECT_NEAR(court.cards[33].expected, 2.0 / 16, 1e-12);
  EXPECT_EQ(court.cards[32].expected, 0);  // Ten of Wands
  EXPECT_EQ(court.cards[1].expected, 0);
  EXPECT_EQ(court.degreesOfFreedom, 15);
  // Nothing kept: nothing to say.
  const JournalStatistics none = ComputeStatistics({Draw({})});
  EXPECT_EQ(none.readings, 0);
  EXPECT_TRUE(none.marked.empty());
  EXPECT_EQ(none.pChiSquare, 1);
}

TEST(JournalStatsTest, ChiSquareTailMatchesTables) {
  struct Case {
    double x;
    int degrees;
    double p;
  };
  const Case cases[] = {
      {3.841459, 1, 0.05}, {6.634897, 1, 0.01}, {2.0, 2, 0.3678794}, {18.307038, 10, 0.05},
      {98.0, 77, 0.0535},  {0.0, 5, 1.0},      {200, 20, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ChiSquareTail(c.x, c.degrees), c.p, 5e-4) << c.x << " " << c.degrees;
}

TEST(JournalStatsTest, SuitsAndDecks) {
  EXPECT_EQ(SuitOf(22), 0);
  EXPECT_EQ(SuitOf(23), 1);
  EXPECT_EQ(SuitOf(-50), 2);
  EXPECT_EQ(SuitOf(51), 3);
  EXPECT_EQ(SuitOf(78), 4);
  EXPECT_TRUE(DeckHolds(2, 78));
  EXPECT_FALSE(DeckHolds(2, 74));  // Ten of Swords
  EXPECT_TRUE(DeckHolds(2, 75));   // Page of Swords
  EXPECT_NEAR(ReversalChance(true, 28), 0.27, 1e-9);
  EXPECT_EQ(ReversalChance(false, 28), 0);
}

}  // namespace
