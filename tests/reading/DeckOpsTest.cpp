/*
 * Tests the deck operations that work on a deck held as one card code per byte in DeckString,
 * where a negative code stands for a reversed card. BuildDeck fills the deck for a DeckSizeMode
 * and reseeds the generator from its clock. That is why each test that wants a known shuffle calls
 * Seed after BuildDeck, never before. ShuffleDeck and CutDeck only reorder the cards.
 * DecideReversal, DrawTopCard, TakeCardAt and ReturnCardAt move single cards out of the deck and
 * back into it.
 */
#include "reading/DeckOps.h"
#include "shell/ProgramState.h"
#include "support/QtPrint.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Each int becomes one char, so card codes must fit in a char; the deck is compared byte for byte
// against these strings.
QByteArray Codes(std::initializer_list<int> cards) {
  QByteArray bytes;
  for (int c : cards) bytes.append(static_cast<char>(c));
  return bytes;
}

// Sorting turns a deck into a multiset, so two decks compare equal when they hold the same cards
// in any order.
QByteArray Sorted(QByteArray bytes) {
  std::sort(bytes.begin(), bytes.end());
  return bytes;
}

// Both ends are inclusive; Ordered(1, 78) is the full deck in its built, unshuffled order.
QByteArray Ordered(int first, int last) {
  QByteArray bytes;
  for (int c = first; c <= last; ++c) bytes.append(static_cast<char>(c));
  return bytes;
}

}  // namespace

// Modes 7 and -1 are outside 0..2, so they build the full 78-card deck and DeckSizeMode is
// rewritten to 0. Mode 2 gives 16 cards in four interleaved runs, each run stepping by 14.
TEST(BuildDeck, BuildsEachDeckSize) {
  const struct {
    int mode;
    QByteArray deck;
    int modeAfter;
  } cases[] = {
      {0, Ordered(1, 78), 0},
      {1, Ordered(1, 22), 1},
      {2, Codes({33, 47, 61, 75, 34, 48, 62, 76, 35, 49, 63, 77, 36, 50, 64, 78}), 2},
      {7, Ordered(1, 78), 0},
      {-1, Ordered(1, 78), 0},
  };
  for (const auto& c : cases) {
    ProgramState state;
    state.deckInPlay.DeckSizeMode = c.mode;
    BuildDeck(state.deckInPlay, state.Random);
    EXPECT_EQ(state.deckInPlay.DeckString, c.deck) << c.mode;
    EXPECT_EQ(state.deckInPlay.DeckSizeMode, c.modeAfter) << c.mode;
  }
}

// Seed(1) and one draw come first, yet after BuildDeck the next draw equals the first draw of a
// fresh generator seeded with the clock's 1234, so no earlier generator state carries over.
TEST(BuildDeck, ReseedsTheGeneratorFromTheClock) {
  ProgramState state;
  state.Random.SetClockSource([] { return 1234u; });
  state.Random.Seed(1);
  state.Random.Next();
  BuildDeck(state.deckInPlay, state.Random);
  TarotRandom expected;
  expected.Seed(1234);
  EXPECT_EQ(state.Random.Next(), expected.Next());
}

TEST(ShuffleAndCut, KeepTheCardsOfEveryDeckSize) {
  for (int mode : {0, 1, 2}) {
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      ProgramState state;
      state.deckInPlay.DeckSizeMode = mode;
      BuildDeck(state.deckInPlay, state.Random);
      const QByteArray before = Sorted(state.deckInPlay.DeckString);
      // Seeding must follow BuildDeck, because BuildDeck reseeds from the clock and would wipe out
      // this seed.
      state.Random.Seed(seed);
      ShuffleDeck(state.deckInPlay, state.Random);
      EXPECT_EQ(Sorted(state.deckInPlay.DeckString), before) << "shuffle, mode " << mode << " seed " << seed;
      CutDeck(state.deckInPlay, state.Random);
      EXPECT_EQ(Sorted(state.deckInPlay.DeckString), before) << "cut, mode " << mode << " seed " << seed;
    }
  }
}

// Two runs with seed 5 must give identical decks, and seeds 5 and 6 must give different decks.
TEST(ShuffleAndCut, ASeededShuffleIsRepeatableAndMixes) {
  auto shuffled = [](std::uint32_t seed) {
    ProgramState state;
    BuildDeck(state.deckInPlay, state.Random);
    state.Random.Seed(seed);
    ShuffleDeck(state.deckInPlay, state.Random);
    return state.deckInPlay.DeckString;
  };
  EXPECT_EQ(shuffled(5), shuffled(5));
  EXPECT_NE(shuffled(5), shuffled(6));
  const QByteArray deck = shuffled(5);
  int inPlace = 0;
  // A byte equal to i + 1 is a card still at its place in the built deck; fewer than 10 of the 78
  // may stay put.
  for (int i = 0; i < deck.size(); ++i) inPlace += deck[i] == static_cast<char>(i + 1);
  EXPECT_LT(inPlace, 10);
}

// A default deck is empty; shuffling and cutting it must leave it empty, and a one-card deck must
// keep its card.
TEST(ShuffleAndCut, EmptyAndOneCardDecksStayAsTheyAre) {
  ProgramState state;
  state.Random.Seed(3);
  ShuffleDeck(state.deckInPlay, state.Random);
  CutDeck(state.deckInPlay, state.Random);
  EXPECT_TRUE(state.deckInPlay.DeckString.isEmpty());
  state.deckInPlay.DeckString = Codes({42});
  ShuffleDeck(state.deckInPlay, state.Random);
  CutDeck(state.deckInPlay, state.Random);
  EXPECT_EQ(state.deckInPlay.DeckString, Codes({42}));
}

TEST(CutDeck, MovesTheTopCardsToTheBottom) {
  ProgramState state;
  state.deckInPlay.DeckString = Ordered(1, 10);
  state.Random.Seed(11);
  TarotRandom twin;
  twin.Seed(11);
  // The twin gets the same seed, so its first draw r is the draw CutDeck will use: c = int(10 * r)
  // + 1. If r were 0.37, c would be 4 and the deck would read 5..10 then 1..4.
  const int c = static_cast<int>(10 * static_cast<double>(twin.Next())) + 1;
  CutDeck(state.deckInPlay, state.Random);
  EXPECT_EQ(state.deckInPlay.DeckString, Ordered(c + 1, 10) + Ordered(1, c));
}

// A pick from a part of L cards takes its first card half as often as each other card (and
// draws again one time in 2L). On a two-card deck a pass therefore swaps the cards with
// probability 1/3 (a fair pick would give 1/4), so after three passes the deck is reversed
// with probability (1 - (1/3)^3) / 2 = 13/27, against 7/16 for a fair pick.
TEST(ShuffleDeck, ThePickBiasShowsOnATwoCardDeck) {
  // With a fixed seed the 60000 runs repeat exactly. 13/27 is about 0.481, and the fair 7/16 plus
  // the 0.02 margin is 0.4575, so the two expectations cannot both hold under a fair pick.
  ProgramState state;
  state.Random.Seed(2024);
  constexpr int kRuns = 60000;
  int reversed = 0;
  for (int run = 0; run < kRuns; ++run) {
    state.deckInPlay.DeckString = Codes({1, 2});
    ShuffleDeck(state.deckInPlay, state.Random);
    ASSERT_EQ(Sorted(state.deckInPlay.DeckString), Codes({1, 2}));
    reversed += state.deckInPlay.DeckString == Codes({2, 1});
  }
  const double share = static_cast<double>(reversed) / kRuns;
  EXPECT_NEAR(share, 13.0 / 27.0, 0.01);
  EXPECT_GT(share, 7.0 / 16.0 + 0.02);
}

// With reversals off, all 78 drawn cards come out upright (positive), and DecideReversal answers
// false without taking a single draw.
TEST(DecideReversal, DrawsNothingWhenReversalsAreOff) {
  ProgramState state;
  state.deckInPlay.ReversedOn = false;
  state.Random.Seed(1);
  state.deckInPlay.DeckString = Ordered(1, 78);
  for (int i = 0; i < 78; ++i) EXPECT_GT(DrawTopCard(state.deckInPlay, state.Random), 0);
  EXPECT_FALSE(DecideReversal(state.deckInPlay, state.Random));
  EXPECT_EQ(state.Random.DrawCount(), 0u);
}

// Each call takes exactly one draw when reversals are on; about 27% of 100000 calls, within 0.006,
// must say reversed.
TEST(DecideReversal, AboutTwentySevenInAHundredComeOutReversed) {
  ProgramState state;
  state.deckInPlay.ReversedOn = true;
  state.Random.Seed(77);
  constexpr int kRuns = 100000;
  int reversed = 0;
  for (int i = 0; i < kRuns; ++i) reversed += DecideReversal(state.deckInPlay, state.Random);
  EXPECT_NEAR(static_cast<double>(reversed) / kRuns, 0.27, 0.006);
  EXPECT_EQ(state.Random.DrawCount(), static_cast<std::uint64_t>(kRuns));
}

TEST(DrawTopCard, TakesTheTopAndReversesWhenAsked) {
  ProgramState state;
  // An empty deck yields card 0 rather than failing.
  EXPECT_EQ(DrawTopCard(state.deckInPlay, state.Random), 0);
  state.deckInPlay.DeckString = Codes({5, 6, 7});
  EXPECT_EQ(DrawTopCard(state.deckInPlay, state.Random), 5);
  EXPECT_EQ(state.deckInPlay.DeckString, Codes({6, 7}));

  state.deckInPlay.ReversedOn = true;
  state.Random.Seed(9);
  int negative = 0;
  // At 27%, about 54 of 200 draws should be reversed; the window from 20 to 90 allows for chance.
  for (int i = 0; i < 200; ++i) {
    state.deckInPlay.DeckString = Codes({40});
    const int card = DrawTopCard(state.deckInPlay, state.Random);
    ASSERT_EQ(std::abs(card), 40);
    negative += card < 0;
  }
  EXPECT_GT(negative, 20);
  EXPECT_LT(negative, 90);
}

// The index counts from 1, and on an empty deck it is left unchanged. Here index 5 removes card 5,
// so 6 moves to byte 4. After that, index 100 is past the 77 cards left, so it is clamped to 77
// and the last card, 78, is taken.
TEST(TakeCardAt, TakesTheIndexedCardAndClampsPastTheEnd) {
  ProgramState state;
  int index = 3;
  EXPECT_EQ(TakeCardAt(state.deckInPlay, state.Random, index), 0);
  EXPECT_EQ(index, 3);

  state.deckInPlay.DeckString = Ordered(1, 78);
  index = 5;
  EXPECT_EQ(TakeCardAt(state.deckInPlay, state.Random, index), 5);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 77);
  EXPECT_EQ(state.deckInPlay.DeckString[4], static_cast<char>(6));

  index = 100;
  EXPECT_EQ(TakeCardAt(state.deckInPlay, state.Random, index), 78);
  EXPECT_EQ(index, 77);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 76);
}

// The index counts from 1, and the card is inserted before that place. Reversed -40 goes back as
// 40, and an index past the end appends the card.
TEST(ReturnCardAt, PutsTheCardBackUprightAtItsIndex) {
  ProgramState state;
  state.deckInPlay.DeckString = Codes({1, 2, 3});
  ReturnCardAt(state.deckInPlay, 1, 9);
  EXPECT_EQ(state.deckInPlay.DeckString, Codes({9, 1, 2, 3}));
  ReturnCardAt(state.deckInPlay, 3, -40);
  EXPECT_EQ(state.deckInPlay.DeckString, Codes({9, 1, 40, 2, 3}));
  ReturnCardAt(state.deckInPlay, 99, 77);
  EXPECT_EQ(state.deckInPlay.DeckString, Codes({9, 1, 40, 2, 3, 77}));
}
