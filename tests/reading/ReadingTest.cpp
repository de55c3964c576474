/*
 * Tests how a reading is dealt, filled, started afresh and hit-tested, with a FakeTableHost that
 * records each host call as a string and reloads a spread of spreadSize positions. DealCards takes
 * cards from the top of the deck into the empty main positions and reports each flight and landing
 * to the host. DealCardsQuiet does the same without any host call. NewReading and
 * RestartWithDeckSize clear the table and build a new deck through the host. HitTestPosition maps
 * a point to a position and to the extra-card slot under it.
 */
#include "reading/DeckOps.h"
#include "reading/Reading.h"
#include "shell/ProgramState.h"
#include "support/FakeTableHost.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Both ends are inclusive, so Ordered(1, 78) is the unshuffled full deck and dealt cards can be
// predicted by their order.
QByteArray Ordered(int first, int last) {
  QByteArray bytes;
  for (int c = first; c <= last; ++c) bytes.append(static_cast<char>(c));
  return bytes;
}

class ReadingTest : public ::testing::Test {
 protected:
  // A fixed clock makes any reseed inside BuildDeck repeatable. Calls made while the spread loads
  // are cleared, so each test sees only its own calls.
  void SetUp() override {
    state.Random.SetClockSource([] { return 5u; });
    host.spreadSize = 10;
    host.ReloadSpread();
    host.calls.clear();
    state.deckInPlay.DeckString = Ordered(1, 78);
  }
  // Collects the main card of positions 1..CardCount and leaves out extras and entry 0.
  std::vector<int> MainCards() const {
    std::vector<int> cards;
    for (int i = 1; i <= state.reading.CardCount; ++i) cards.push_back(state.reading.Layout[i].Card);
    return cards;
  }

  ProgramState state;
  // host is declared after state, so state is fully built before the host takes a reference to it.
  FakeTableHost host{state};
};

}  // namespace

TEST_F(ReadingTest, DealFillsEveryPositionInOrderThenDoesNothing) {
  DealCards(state.reading, state.deckInPlay, state.Random, state.flags, host);
  EXPECT_EQ(MainCards(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(state.deckInPlay.DeckString, Ordered(11, 78));
  EXPECT_FALSE(state.flags.DealInProgress);
  // Each card makes the sequence DrawDeckStack, Fly position card, Land position card; the first
  // card is card 1 at position 1.
  EXPECT_EQ(host.calls.mid(0, 3), (QStringList{"DrawDeckStack", "Fly 1 1", "Land 1 1"}));
  EXPECT_EQ(CountDealt(state.reading), 10);

  host.calls.clear();
  // With every position full, a second deal takes no card and makes no host call.
  DealCards(state.reading, state.deckInPlay, state.Random, state.flags, host);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 68);
  EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ReadingTest, DealStopsWhenTheDeckRunsOut) {
  host.spreadSize = 12;
  host.ReloadSpread();
  state.deckInPlay.DeckString = Ordered(30, 34);
  // Five cards for 12 positions fill positions 1 to 5 and leave the rest 0, so the first empty
  // position is 6.
  DealCards(state.reading, state.deckInPlay, state.Random, state.flags, host);
  EXPECT_EQ(MainCards(), (std::vector<int>{30, 31, 32, 33, 34, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(state.deckInPlay.DeckString.isEmpty());
  EXPECT_EQ(FirstEmptyPosition(state.reading), 6);
}

// Position 2 already holds reversed -70 and is passed over. Position 4 holds only an extra, so it
// still gets a main card (3) and keeps Extra1.
TEST_F(ReadingTest, DealPassesOverPositionsThatHoldACard) {
  state.reading.Layout[2].Card = -70;
  state.reading.Layout[4].Extra1 = 71;
  DealCardsQuiet(state.reading, state.deckInPlay, state.Random, state.flags);
  EXPECT_EQ(MainCards(), (std::vector<int>{1, -70, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(state.reading.Layout[4].Extra1, 71);
  EXPECT_TRUE(host.calls.isEmpty());
  EXPECT_FALSE(state.flags.DealInProgress);
}

TEST_F(ReadingTest, DealMarksItselfInProgressWhileCardsFly) {
  std::vector<bool> seen;
  // The callback runs while a card is in flight; the flag must be set for all 10 flights and
  // cleared once the deal ends.
  host.duringFlight = [&](int) { seen.push_back(state.flags.DealInProgress); };
  DealCards(state.reading, state.deckInPlay, state.Random, state.flags, host);
  EXPECT_EQ(seen, std::vector<bool>(10, true));
}

TEST_F(ReadingTest, AReadingReplacedDuringADealLosesNoCard) {
  // A command run while the card is in the air shrinks the reading under the deal.
  host.duringFlight = [&](int position) {
    if (position == 4) {
      host.spreadSize = 3;
      host.ReloadSpread();
    }
  };
  DealCards(state.reading, state.deckInPlay, state.Random, state.flags, host);
  EXPECT_EQ(state.reading.CardCount, 3);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 78 - 3);
  EXPECT_EQ(state.deckInPlay.DeckString[0], static_cast<char>(4));
}

TEST_F(ReadingTest, CountDealtAndFirstEmptyLookOnlyAtMainCards) {
  EXPECT_EQ(FirstEmptyPosition(state.reading), 1);
  // Extras alone do not count as dealt, and once all 10 main cards are set there is no empty
  // position (-1).
  for (int i = 1; i <= 10; ++i) state.reading.Layout[i].Extra1 = static_cast<qint16>(i);
  EXPECT_EQ(CountDealt(state.reading), 0);
  for (int i = 1; i <= 10; ++i) state.reading.Layout[i].Card = static_cast<qint16>(i);
  EXPECT_EQ(FirstEmptyPosition(state.reading), -1);
  // Emptying entry 0 changes nothing, since only positions 1..10 are counted.
  state.reading.Layout[0].Card = 0;
  EXPECT_EQ(CountDealt(state.reading), 10);
}

TEST_F(ReadingTest, PlacePickedCardUsesTheFirstEmptyPosition) {
  state.reading.Layout[1].Card = 3;
  // Card 44, taken from place 7, goes to position 2, the first empty one, and the host sees
  // FlyPicked 7 2 44 and then Land 2 44.
  EXPECT_TRUE(PlacePickedCard(state.reading, host, 7, 44));
  EXPECT_EQ(state.reading.Layout[2].Card, 44);
  EXPECT_EQ(host.calls, (QStringList{"FlyPicked 7 2 44", "Land 2 44"}));

  for (int i = 1; i <= 10; ++i) state.reading.Layout[i].Card = static_cast<qint16>(i);
  const auto before = state.reading.Layout;
  host.calls.clear();
  // With no empty position the call returns false, leaves the layout unchanged and makes no host
  // call.
  EXPECT_FALSE(PlacePickedCard(state.reading, host, 1, 50));
  EXPECT_EQ(state.reading.Layout, before);
  EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ReadingTest, FaceDownCardsFlyAndLandAsTheirBackAndLieFaceDown) {
  state.deckInPlay.DealFaceDownOn = true;
  host.spreadSize = 3;
  host.ReloadSpread();
  host.calls.clear();
  DealCards(state.reading, state.deckInPlay, state.Random, state.flags, host);
  EXPECT_EQ(MainCards(), (std::vector<int>{1, 2, 3}));
  // A face-down card flies and lands as 0, its back, while Layout keeps the real card.
  EXPECT_EQ(host.calls, (QStringList{"DrawDeckStack", "Fly 1 0", "Land 1 0", "DrawDeckStack", "Fly 2 0", "Land 2 0",
                                     "DrawDeckStack", "Fly 3 0", "Land 3 0"}));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(state.reading.Layout[i].IsFaceDown(0)) << i;

  // A card laid from the deck lands the same way; with the option off it lies face up.
  state.reading.Layout[2] = LayoutPos{};
  host.calls.clear();
  // The last argument decides whether the picked card lies face down.
  EXPECT_TRUE(PlacePickedCard(state.reading, host, 7, 44, true));
  EXPECT_EQ(host.calls, (QStringList{"FlyPicked 7 2 0", "Land 2 0"}));
  EXPECT_TRUE(state.reading.Layout[2].IsFaceDown(0));
  state.reading.Layout[2] = LayoutPos{};
  EXPECT_TRUE(PlacePickedCard(state.reading, host, 7, 44, false));
  EXPECT_FALSE(state.reading.Layout[2].IsFaceDown(0));
  // An empty slot is never face down, whatever its flag says.
  state.reading.Layout[2].Card = 0;
  state.reading.Layout[2].SetFaceDown(0, true);
  EXPECT_FALSE(state.reading.Layout[2].IsFaceDown(0));
}

TEST_F(ReadingTest, NewReadingAsksTheQuestionAndBuildsAFreshDeck) {
  state.options.AutoQuestionOn = true;
  state.reading.Layout[1].Card = 5;
  host.spreadDeckSize = 1;
  // The fake host answers the question and sets a deck size of 1 for the spread. The position is
  // cleared, and the new deck has 22 cards in mode 1.
  ASSERT_TRUE(NewReading(state.reading, state.deckInPlay, state.Random, host, state.options.AutoQuestionOn));
  EXPECT_EQ(state.reading.PrintName, QStringLiteral("Ann"));
  EXPECT_EQ(state.reading.PrintQuestion, QStringLiteral("Will it rain?"));
  EXPECT_EQ(state.reading.Layout[1].Card, 0);
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 1);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 22);
  EXPECT_EQ(host.calls, (QStringList{"AskQuestion", "PaintTableTop", "ReloadSpread", "ShowSpreadName",
                                     "ComputeTableGeometry", "DrawPositions", "AnimateShuffle", "DrawDeckStack"}));
}

// When the question is cancelled, NewReading returns false after AskQuestion, and the layout, deck
// and printed name stay as they were.
TEST_F(ReadingTest, ACancelledQuestionChangesNothing) {
  state.options.AutoQuestionOn = true;
  host.questionAnswered = false;
  state.reading.Layout[3].Card = -12;
  state.question.QuerentName = QStringLiteral("Old");
  state.reading.PrintName = QStringLiteral("Old print");
  const QByteArray deck = state.deckInPlay.DeckString;
  const auto layout = state.reading.Layout;
  EXPECT_FALSE(NewReading(state.reading, state.deckInPlay, state.Random, host, state.options.AutoQuestionOn));
  EXPECT_EQ(state.reading.Layout, layout);
  EXPECT_EQ(state.deckInPlay.DeckString, deck);
  EXPECT_EQ(state.reading.PrintName, QStringLiteral("Old print"));
  EXPECT_EQ(host.calls, QStringList{"AskQuestion"});
}

TEST_F(ReadingTest, WithoutAutoQuestionTheQuestionStaysButIsNotPrinted) {
  state.options.AutoQuestionOn = false;
  state.question.QuerentName = QStringLiteral("Bo");
  state.question.Question = QStringLiteral("Move house?");
  state.question.QuestionCategories = QStringLiteral("7");
  state.reading.PrintName = QStringLiteral("Bo");
  state.reading.PrintQuestion = QStringLiteral("Move house?");
  // With the option off, the question fields are kept but the printed name and question are
  // cleared, and nothing is asked.
  ASSERT_TRUE(NewReading(state.reading, state.deckInPlay, state.Random, host, state.options.AutoQuestionOn));
  EXPECT_EQ(state.question.QuerentName, QStringLiteral("Bo"));
  EXPECT_EQ(state.question.Question, QStringLiteral("Move house?"));
  EXPECT_EQ(state.question.QuestionCategories, QStringLiteral("7"));
  EXPECT_EQ(state.reading.PrintName, QString());
  EXPECT_EQ(state.reading.PrintQuestion, QString());
  EXPECT_FALSE(host.calls.contains("AskQuestion"));
}

TEST_F(ReadingTest, RestartWithDeckSizeKeepsTheChosenSizeAndTheQuestion) {
  state.question.QuerentName = QStringLiteral("Cy");
  state.question.Question = QStringLiteral("Why?");
  state.reading.Layout[1].Card = 9;
  state.deckInPlay.DeckSizeMode = 2;
  host.spreadDeckSize = 0;
  // The spread's deck size is 0, yet the chosen mode 2 is kept and gives 16 cards. The question
  // survives, and the table is repainted first and the deck stack drawn last.
  RestartWithDeckSize(state.deckInPlay, state.Random, host);
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 2);
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 16);
  EXPECT_EQ(state.reading.Layout[1].Card, 0);
  EXPECT_EQ(state.question.QuerentName, QStringLiteral("Cy"));
  EXPECT_EQ(state.question.Question, QStringLiteral("Why?"));
  EXPECT_EQ(host.calls.first(), QStringLiteral("PaintTableTop"));
  EXPECT_EQ(host.calls.last(), QStringLiteral("DrawDeckStack"));
}

TEST_F(ReadingTest, ASpreadWithMajorArcanaOnlyKeepsTheFirstDeckUntilTheNextNewReading) {
  // Start-up builds a complete deck before loading the spread, which then sets the size.
  host.spreadDeckSize = 1;
  // Reloading the spread does not rebuild the deck, so 78 cards stay until NewReading builds the
  // 22-card deck.
  BuildDeck(state.deckInPlay, state.Random);
  host.ReloadSpread();
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 78);
  state.options.AutoQuestionOn = false;
  ASSERT_TRUE(NewReading(state.reading, state.deckInPlay, state.Random, host, state.options.AutoQuestionOn));
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 22);
}

namespace {

// x and y are the point tested; position and slot are the answer expected, with -1 for no
// position.
struct HitCase {
  const char* name;
  float x, y;
  int extras;  // how many extra cards lie on position 1
  int position, slot;
};

class HitTestCases : public ::testing::TestWithParam<HitCase> {};

// Position 1 at (100, 100)-(163, 211); position 2 overlaps it from (150, 150); the extra step is 7.
TEST_P(HitTestCases, FindsThePositionAndTheSlot) {
  const HitCase& c = GetParam();
  ProgramState state;
  state.reading.CardCount = 2;
  state.reading.Layout.assign(3, LayoutPos{});
  state.geometry.ExtraStepX = state.geometry.ExtraStepY = 7;
  // X2 = x + 63 and Y2 = y + 111 with edges inside, so each box is 64 by 112 pixels.
  auto box = [&](int i, int x, int y) {
    state.reading.Layout[i].X1 = static_cast<qint16>(x);
    state.reading.Layout[i].Y1 = static_cast<qint16>(y);
    state.reading.Layout[i].X2 = static_cast<qint16>(x + 63);
    state.reading.Layout[i].Y2 = static_cast<qint16>(y + 111);
  };
  box(1, 100, 100);
  box(2, 150, 150);
  state.reading.Layout[1].Card = 11;
  state.reading.Layout[2].Card = 22;
  // Extra cards go into slots 1..extras, so a slot can only be hit where a card lies.
  for (int e = 1; e <= c.extras; ++e) state.reading.Layout[1].Slot(e) = static_cast<qint16>(30 + e);
  const PositionHit hit = HitTestPosition(state.reading, state.geometry, c.x, c.y);
  EXPECT_EQ(hit.position, c.position);
  EXPECT_EQ(hit.slot, c.slot);
  // hit.card is the position's main card even when an extra slot is hit, and 0 when nothing is
  // hit.
  EXPECT_EQ(hit.card, c.position == 1 ? 11 : c.position == 2 ? 22 : 0);
}

// In these cases, dy = y - 100 below 21 picks a slot from dy (4 gives 0, 8 gives 1, 16 and 20 give
// 2), and otherwise dx = x - 100 decides (7 gives 0, 8 gives 1, 22 gives 3). The slot is never
// more than the number of extras.
INSTANTIATE_TEST_SUITE_P(
    Slots, HitTestCases,
    ::testing::Values(
        HitCase{"Outside", 50, 50, 0, -1, 0},
        HitCase{"EdgesAreInside", 100, 211, 0, 1, 0},
        HitCase{"OverlapAnswersTheLowerIndex", 155, 155, 0, 1, 0},
        HitCase{"OnlyTheSecondBox", 200, 250, 0, 2, 0},
        HitCase{"NoExtrasMeansSlotZero", 140, 180, 0, 1, 0},
        HitCase{"BelowTheTopDxDecidesExtra1", 108, 150, 1, 1, 1},
        HitCase{"BelowTheTopDxNotPastTheStep", 107, 150, 1, 1, 0},
        HitCase{"BelowTheTopDxDecidesExtra3", 122, 150, 3, 1, 3},
        HitCase{"Extra3NeedsItsCard", 122, 150, 2, 1, 2},
        HitCase{"NearTheTopDyDecides", 160, 108, 3, 1, 1},
        HitCase{"NearTheTopDyDecidesExtra2", 101, 116, 3, 1, 2},
        HitCase{"NearTheTopDyAtMostExtra2", 160, 120, 3, 1, 2},
        HitCase{"NearTheTopSmallDyIsTheMainCard", 160, 104, 3, 1, 0},
        HitCase{"ExactlyThreeStepsDownDxDecides", 123, 121, 3, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
