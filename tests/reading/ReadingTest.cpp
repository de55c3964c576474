#include "reading/DeckOps.h"
#include "reading/Reading.h"
#include "shell/ProgramState.h"
#include "support/FakeTableHost.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

QByteArray Ordered(int first, int last) {
  QByteArray bytes;
  for (int c = first; c <= last; ++c) bytes.append(static_cast<char>(c));
  return bytes;
}

class ReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Random.SetClockSource([] { return 5u; });
    host.spreadSize = 10;
    host.ReloadSpread();
    host.calls.clear();
    state.DeckString = Ordered(1, 78);
  }
  std::vector<int> MainCards() const {
    std::vector<int> cards;
    for (int i = 1; i <= state.CardCount; ++i) cards.push_back(state.Layout[i].Card);
    return cards;
  }

  ProgramState state;
  FakeTableHost host{state};
};

}  // namespace

TEST_F(ReadingTest, DealFillsEveryPositionInOrderThenDoesNothing) {
  DealCards(state, host);
  EXPECT_EQ(MainCards(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(state.DeckString, Ordered(11, 78));
  EXPECT_FALSE(state.DealInProgress);
  EXPECT_EQ(host.calls.mid(0, 3), (QStringList{"DrawDeckStack", "Fly 1 1", "Land 1 1"}));
  EXPECT_EQ(CountDealt(state), 10);

  host.calls.clear();
  DealCards(state, host);
  EXPECT_EQ(state.DeckString.size(), 68);
  EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ReadingTest, DealStopsWhenTheDeckRunsOut) {
  host.spreadSize = 12;
  host.ReloadSpread();
  state.DeckString = Ordered(30, 34);
  DealCards(state, host);
  EXPECT_EQ(MainCards(), (std::vector<int>{30, 31, 32, 33, 34, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(state.DeckString.isEmpty());
  EXPECT_EQ(FirstEmptyPosition(state), 6);
}

TEST_F(ReadingTest, DealPassesOverPositionsThatHoldACard) {
  state.Layout[2].Card = -70;
  state.Layout[4].Extra1 = 71;
  DealCardsQuiet(state);
  EXPECT_EQ(MainCards(), (std::vector<int>{1, -70, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(state.Layout[4].Extra1, 71);
  EXPECT_TRUE(host.calls.isEmpty());
  EXPECT_FALSE(state.DealInProgress);
}

TEST_F(ReadingTest, DealMarksItselfInProgressWhileCardsFly) {
  std::vector<bool> seen;
  host.duringFlight = [&](int) { seen.push_back(state.DealInProgress); };
  DealCards(state, host);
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
  DealCards(state, host);
  EXPECT_EQ(state.CardCount, 3);
  EXPECT_EQ(state.DeckString.size(), 78 - 3);
  EXPECT_EQ(state.DeckString[0], static_cast<char>(4));
}

TEST_F(ReadingTest, CountDealtAndFirstEmptyLookOnlyAtMainCards) {
  EXPECT_EQ(FirstEmptyPosition(state), 1);
  for (int i = 1; i <= 10; ++i) state.Layout[i].Extra1 = static_cast<qint16>(i);
  EXPECT_EQ(CountDealt(state), 0);
  for (int i = 1; i <= 10; ++i) state.Layout[i].Card = static_cast<qint16>(i);
  EXPECT_EQ(FirstEmptyPosition(state), -1);
  state.Layout[0].Card = 0;
  EXPECT_EQ(CountDealt(state), 10);
}

TEST_F(ReadingTest, PlacePickedCardUsesTheFirstEmptyPosition) {
  state.Layout[1].Card = 3;
  EXPECT_TRUE(PlacePickedCard(state, host, 7, 44));
  EXPECT_EQ(state.Layout[2].Card, 44);
  EXPECT_EQ(host.calls, (QStringList{"FlyPicked 7 2 44", "Land 2 44"}));

  for (int i = 1; i <= 10; ++i) state.Layout[i].Card = static_cast<qint16>(i);
  const auto before = state.Layout;
  host.calls.clear();
  EXPECT_FALSE(PlacePickedCard(state, host, 1, 50));
  EXPECT_EQ(state.Layout, before);
  EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(ReadingTest, NewReadingAsksTheQuestionAndBuildsAFreshDeck) {
  state.AutoQuestionOn = true;
  state.Layout[1].Card = 5;
  host.spreadDeckSize = 1;
  ASSERT_TRUE(NewReading(state, host));
  EXPECT_EQ(state.PrintName, QStringLiteral("Ann"));
  EXPECT_EQ(state.PrintQuestion, QStringLiteral("Will it rain?"));
  EXPECT_EQ(state.Layout[1].Card, 0);
  EXPECT_EQ(state.DeckSizeMode, 1);
  EXPECT_EQ(state.DeckString.size(), 22);
  EXPECT_EQ(host.calls, (QStringList{"AskQuestion", "PaintTableTop", "ReloadSpread", "ShowSpreadName",
                                     "ComputeTableGeometry", "DrawPositions", "AnimateShuffle", "DrawDeckStack"}));
}

TEST_F(ReadingTest, ACancelledQuestionChangesNothing) {
  state.AutoQuestionOn = true;
  host.questionAnswered = false;
  state.Layout[3].Card = -12;
  state.QuerentName = QStringLiteral("Old");
  state.PrintName = QStringLiteral("Old print");
  const QByteArray deck = state.DeckString;
  const auto layout = state.Layout;
  EXPECT_FALSE(NewReading(state, host));
  EXPECT_EQ(state.Layout, layout);
  EXPECT_EQ(state.DeckString, deck);
  EXPECT_EQ(state.PrintName, QStringLiteral("Old print"));
  EXPECT_EQ(host.calls, QStringList{"AskQuestion"});
}

TEST_F(ReadingTest, WithoutAutoQuestionTheQuestionStaysButIsNotPrinted) {
  state.AutoQuestionOn = false;
  state.QuerentName = QStringLiteral("Bo");
  state.Question = QStringLiteral("Move house?");
  state.QuestionCategories = QStringLiteral("7");
  state.PrintName = QStringLiteral("Bo");
  state.PrintQuestion = QStringLiteral("Move house?");
  ASSERT_TRUE(NewReading(state, host));
  EXPECT_EQ(state.QuerentName, QStringLiteral("Bo"));
  EXPECT_EQ(state.Question, QStringLiteral("Move house?"));
  EXPECT_EQ(state.QuestionCategories, QStringLiteral("7"));
  EXPECT_EQ(state.PrintName, QString());
  EXPECT_EQ(state.PrintQuestion, QString());
  EXPECT_FALSE(host.calls.contains("AskQuestion"));
}

TEST_F(ReadingTest, RestartWithDeckSizeKeepsTheChosenSizeAndTheQuestion) {
  state.QuerentName = QStringLiteral("Cy");
  state.Question = QStringLiteral("Why?");
  state.Layout[1].Card = 9;
  state.DeckSizeMode = 2;
  host.spreadDeckSize = 0;
  RestartWithDeckSize(state, host);
  EXPECT_EQ(state.DeckSizeMode, 2);
  EXPECT_EQ(state.DeckString.size(), 16);
  EXPECT_EQ(state.Layout[1].Card, 0);
  EXPECT_EQ(state.QuerentName, QStringLiteral("Cy"));
  EXPECT_EQ(state.Question, QStringLiteral("Why?"));
  EXPECT_EQ(host.calls.first(), QStringLiteral("PaintTableTop"));
  EXPECT_EQ(host.calls.last(), QStringLiteral("DrawDeckStack"));
}

TEST_F(ReadingTest, ASpreadWithMajorArcanaOnlyKeepsTheFirstDeckUntilTheNextNewReading) {
  // Start-up builds a complete deck before loading the spread, which then sets the size.
  host.spreadDeckSize = 1;
  BuildDeck(state);
  host.ReloadSpread();
  EXPECT_EQ(state.DeckString.size(), 78);
  state.AutoQuestionOn = false;
  ASSERT_TRUE(NewReading(state, host));
  EXPECT_EQ(state.DeckString.size(), 22);
}

namespace {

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
  state.CardCount = 2;
  state.Layout.assign(3, LayoutPos{});
  state.ExtraStepX = state.ExtraStepY = 7;
  auto box = [&](int i, int x, int y) {
    state.Layout[i].X1 = static_cast<qint16>(x);
    state.Layout[i].Y1 = static_cast<qint16>(y);
    state.Layout[i].X2 = static_cast<qint16>(x + 63);
    state.Layout[i].Y2 = static_cast<qint16>(y + 111);
  };
  box(1, 100, 100);
  box(2, 150, 150);
  state.Layout[1].Card = 11;
  state.Layout[2].Card = 22;
  for (int e = 1; e <= c.extras; ++e) state.Layout[1].Slot(e) = static_cast<qint16>(30 + e);
  const PositionHit hit = HitTestPosition(state, c.x, c.y);
  EXPECT_EQ(hit.position, c.position);
  EXPECT_EQ(hit.slot, c.slot);
  EXPECT_EQ(hit.card, c.position == 1 ? 11 : c.position == 2 ? 22 : 0);
}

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
