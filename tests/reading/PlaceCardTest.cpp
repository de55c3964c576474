/*
 * Tests how a card chosen by hand is put on a reading, how face-down cards are turned up, and how
 * typed text is matched to card numbers. PlaceChosenCardTest starts with three positions and the
 * full deck. ExpectEachCardOnce then checks that no choice loses or duplicates a card between the
 * table and the deck.
 */
#include "cards/CardCatalogue.h"
#include "cards/CardSearch.h"
#include "reading/DeckInPlay.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <set>

namespace {

// Every card 1..78 lies exactly once: on the table (any slot) or in the deck.
void ExpectEachCardOnce(const ReadingLayout& reading, const DeckInPlay& deck) {
  // A multiset catches duplicates. Slots 0..3 are the main card and its extras, and abs counts a
  // reversed card under its upright code.
  std::multiset<int> seen;
  for (char byte : deck.DeckString) seen.insert(static_cast<unsigned char>(byte));
  for (int i = 1; i <= reading.CardCount; ++i) {
    for (int slot = 0; slot < 4; ++slot) {
      if (reading.Layout[i].Slot(slot) != 0) seen.insert(std::abs(reading.Layout[i].Slot(slot)));
    }
  }
  // A total of exactly 78 together with one of each code rules out both a missing card and a
  // duplicated card.
  ASSERT_EQ(seen.size(), 78U);
  for (int card = 1; card <= 78; ++card) EXPECT_EQ(seen.count(card), 1U) << card;
}

class PlaceChosenCardTest : public ::testing::Test {
 protected:
  // Positions count from 1, so three positions need four Layout entries; entry 0 stays unused.
  PlaceChosenCardTest() {
    reading.Layout.assign(4, LayoutPos{});
    reading.CardCount = 3;
    for (int card = 1; card <= 78; ++card) deck.DeckString.append(static_cast<char>(card));
  }
  ReadingLayout reading;
  DeckInPlay deck;
};

TEST_F(PlaceChosenCardTest, TakesTheCardOutOfTheDeckAndPutsTheReplacedOneAtTheBottom) {
  // The returned vector lists the positions whose card changed.
  EXPECT_EQ(PlaceChosenCard(reading, deck, 1, 17), std::vector<int>{1});
  EXPECT_EQ(reading.Layout[1].Card, 17);
  EXPECT_FALSE(deck.DeckString.contains(static_cast<char>(17)));
  EXPECT_EQ(deck.DeckString.size(), 77);
  // Replacing a face-down card clears the face-down flag, and the card it replaces, 17, goes to
  // the bottom of the deck.
  reading.Layout[1].SetFaceDown(0, true);
  PlaceChosenCard(reading, deck, 1, -40);
  EXPECT_EQ(reading.Layout[1].Card, -40);
  EXPECT_FALSE(reading.Layout[1].IsFaceDown(0));
  EXPECT_EQ(deck.DeckString.back(), static_cast<char>(17));
  ExpectEachCardOnce(reading, deck);
}

TEST_F(PlaceChosenCardTest, ACardOnAnotherPlaceMovesAndOrientationChangesInPlace) {
  PlaceChosenCard(reading, deck, 1, 5);
  reading.Layout[2].Extra1 = 0;
  PlaceChosenCard(reading, deck, 2, 6);
  // Card 5 chosen for place 3: it leaves place 1.
  EXPECT_EQ(PlaceChosenCard(reading, deck, 3, 5), (std::vector<int>{3, 1}));
  EXPECT_EQ(reading.Layout[1].Card, 0);
  EXPECT_EQ(reading.Layout[3].Card, 5);
  // The same card reversed stays where it is, and the deck is not touched.
  const QByteArray before = deck.DeckString;
  PlaceChosenCard(reading, deck, 3, -5);
  EXPECT_EQ(reading.Layout[3].Card, -5);
  EXPECT_EQ(deck.DeckString, before);
  // Position 4 is past CardCount and 79 is past the last card code; both calls return no changed
  // positions.
  EXPECT_TRUE(PlaceChosenCard(reading, deck, 4, 1).empty());  // no such place
  EXPECT_TRUE(PlaceChosenCard(reading, deck, 1, 79).empty());
  ExpectEachCardOnce(reading, deck);
}

TEST_F(PlaceChosenCardTest, ManyChoicesKeepTheSeventyEightCardsUnique) {
  // The fixed seed makes the 500 random choices, including repeats and reversals, the same on
  // every run.
  std::mt19937 random(4);
  for (int round = 0; round < 500; ++round) {
    const int position = static_cast<int>(random() % 3) + 1;
    const int card = static_cast<int>(random() % 78) + 1;
    PlaceChosenCard(reading, deck, position, random() % 2 ? card : -card);
  }
  ExpectEachCardOnce(reading, deck);
}

TEST(TurnAllCardsUp, TurnsEveryFaceDownCard) {
  ReadingLayout reading;
  reading.Layout.assign(3, LayoutPos{});
  reading.CardCount = 2;
  reading.Layout[1].Card = 3;
  reading.Layout[1].SetFaceDown(0, true);
  reading.Layout[2].Card = 4;
  reading.Layout[2].Extra1 = 9;
  reading.Layout[2].SetFaceDown(1, true);
  // The return value says whether any card was turned, so a second call with nothing left face
  // down returns false.
  EXPECT_TRUE(TurnAllCardsUp(reading));
  EXPECT_FALSE(reading.Layout[1].IsFaceDown(0));
  EXPECT_FALSE(reading.Layout[2].IsFaceDown(1));
  EXPECT_FALSE(TurnAllCardsUp(reading));
}

TEST(MatchingCards, NamesNumbersAndPartsOfWords) {
  const CardNameTables names = StandardCardNames();
  struct Case {
    const char* typed;
    std::vector<int> cards;
  };
  const Case cases[] = {
      {"queen cups", {49}},  {"3 swords", {67}},  {"tow", {17}},      {"16", {17}},
      {"ace", {23, 37, 51, 65}}, {"1 wands", {23}}, {"xyz", {}},       {"  QUEEN   of  CUPS ", {49}},
  };
  // Matching ignores case and extra spaces and accepts numbers and parts of words; "ace" matches
  // four cards and "xyz" matches none.
  for (const Case& c : cases) EXPECT_EQ(MatchingCards(names, QString::fromLatin1(c.typed)), c.cards) << c.typed;
  // Empty text matches all 78 cards.
  EXPECT_EQ(MatchingCards(names, {}).size(), 78U);
}

}  // namespace
