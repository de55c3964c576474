/*
 * These tests check how TableJournal turns a table's state into a JournalEntry and back again.
 * That state is the ReadingLayout, DeckInPlay, QuestionState and CurrentDeck, together with the
 * card and reading notes kept in TableJournal. The fixture builds a three-position reading, and
 * parts() bundles the five objects for every call. The tests cover building an entry, the
 * kept-as-shown tracking that MarkKept sets and later changes clear, the reset when ReadingSerial
 * moves on, and OpenEntryOnTable restoring an entry so that building an entry again gives the same
 * value.
 */
#include "journal/TableJournal.h"

#include "cards/CurrentDeck.h"
#include "interp/QuestionState.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"

#include <gtest/gtest.h>

namespace {

// A three-position reading with two cards dealt, one reversed and one face down.
class TableJournalTest : public ::testing::Test {
 protected:
  TableJournalTest() {
    // Layout has four slots. Slot 0 goes unused and the positions are 1 to 3, which is why
    // labels[0] is empty.
    reading.Layout.assign(4, LayoutPos{});
    reading.CardCount = 3;
    reading.SpreadId = 2;
    reading.SpreadName = QStringLiteral("Three Cards");
    const char* labels[] = {"", "Past", "Present", "Future"};
    for (int i = 1; i <= 3; ++i) {
      reading.Layout[i].posName = QString::fromLatin1(labels[i]);
      reading.Layout[i].Col = static_cast<float>(i);
    }
    // Position 1 holds a negative card number, the reversed card the class comment describes.
    // Position 3 is left undealt.
    reading.Layout[1].Card = -12;
    reading.Layout[2].Card = 60;
    reading.Layout[2].SetFaceDown(0, true);
    deck.DeckString = QByteArray("\x01\x02", 2);
    deck.ReversedOn = true;
    question.QuerentName = QStringLiteral("Dana");
    question.Question = QStringLiteral("Which way?");
    question.QuestionCategories = QStringLiteral("4");
    currentDeck.DeckName = QStringLiteral("dovra");
  }
  // This gathers the fixture's members into the single argument that every table-journal function
  // takes.
  JournalTableParts parts() { return {reading, deck, question, currentDeck, table}; }

  ReadingLayout reading;
  DeckInPlay deck;
  QuestionState question;
  CurrentDeck currentDeck;
  TableJournal table;
};

TEST_F(TableJournalTest, EntryHoldsTheTableAndItsNotes) {
  SetCardNote(table, 1, 0, QStringLiteral("hanged: wait"));
  SetReadingNotes(table, QStringLiteral("patience"));
  const JournalEntry entry = EntryFromTable(parts());
  EXPECT_EQ(entry.name, QStringLiteral("Dana"));
  EXPECT_EQ(entry.question, QStringLiteral("Which way?"));
  EXPECT_EQ(entry.categories, QStringLiteral("4"));
  EXPECT_EQ(entry.spreadName, QStringLiteral("Three Cards"));
  EXPECT_EQ(entry.deckName, QStringLiteral("dovra"));
  EXPECT_TRUE(entry.reversedOn);
  EXPECT_EQ(entry.notes, QStringLiteral("patience"));
  ASSERT_EQ(entry.positions.size(), 3U);
  EXPECT_EQ(entry.positions[0].label, QStringLiteral("Past"));
  // The note set on table position 1 appears on entry position 0, because the entry drops the
  // unused slot 0.
  EXPECT_EQ(entry.positions[0].cards[0], (JournalCard{-12, false, QStringLiteral("hanged: wait")}));
  EXPECT_EQ(entry.positions[1].cards[0], (JournalCard{60, true, {}}));
  // The undealt third position still gives a position, with card 0.
  EXPECT_EQ(entry.positions[2].cards[0].card, 0);
  EXPECT_EQ(entry.deckString, deck.DeckString);
}

TEST_F(TableJournalTest, KeptUntilTheTableOrTheNotesChange) {
  // A fresh table has not been marked as kept, so it does not count as kept.
  EXPECT_FALSE(IsKeptAsShown(parts()));
  JournalEntry entry = EntryFromTable(parts());
  entry.id = 5;
  entry.uid = QStringLiteral("u5");
  MarkKept(parts(), entry);
  EXPECT_TRUE(IsKeptAsShown(parts()));
  SetCardNote(table, 2, 0, QStringLiteral("pentacles: money"));
  EXPECT_FALSE(IsKeptAsShown(parts()));
  // The rebuilt entry carries no id of its own, yet the next build still gives id 5, so marking it
  // kept again keeps the earlier id.
  MarkKept(parts(), EntryFromTable(parts()));
  EXPECT_TRUE(IsKeptAsShown(parts()));
  EXPECT_EQ(EntryFromTable(parts()).id, 5);  // keeping again updates entry 5
  reading.Layout[3].Card = 7;
  EXPECT_FALSE(IsKeptAsShown(parts()));
}

TEST_F(TableJournalTest, ANewReadingStartsTheJournalAfresh) {
  SetCardNote(table, 1, 0, QStringLiteral("old note"));
  JournalEntry entry = EntryFromTable(parts());
  entry.id = 9;
  MarkKept(parts(), entry);
  // A new reading serial drops the kept id and the card notes, and the table no longer counts as
  // kept.
  ++reading.ReadingSerial;
  const JournalEntry next = EntryFromTable(parts());
  EXPECT_EQ(next.id, 0);
  EXPECT_TRUE(next.positions[0].cards[0].note.isEmpty());
  EXPECT_FALSE(IsKeptAsShown(parts()));
}

TEST_F(TableJournalTest, OpeningAnEntryLaysItOnTheTableWithItsNotes) {
  SetCardNote(table, 2, 0, QStringLiteral("face-down note"));
  SetReadingNotes(table, QStringLiteral("whole reading"));
  table.tags = {QStringLiteral("batch")};
  JournalEntry kept = EntryFromTable(parts());
  kept.id = 3;
  kept.uid = QStringLiteral("u3");

  // Another reading takes the table; then the kept one is opened again.
  ReadingLayout other;
  // The default layout and a new serial stand for another reading laid out before the kept one is
  // opened.
  reading = other;
  ++reading.ReadingSerial;
  deck.DeckString = QByteArray(78, '\x01');
  question = QuestionState{};
  OpenEntryOnTable(parts(), kept);

  EXPECT_EQ(reading.CardCount, 3);
  EXPECT_EQ(reading.SpreadName, QStringLiteral("Three Cards"));
  EXPECT_EQ(reading.Layout[1].Card, -12);
  EXPECT_TRUE(reading.Layout[2].IsFaceDown(0));
  EXPECT_EQ(reading.Layout[3].posName, QStringLiteral("Future"));
  EXPECT_EQ(question.QuerentName, QStringLiteral("Dana"));
  EXPECT_EQ(deck.DeckString, QByteArray("\x01\x02", 2));
  EXPECT_EQ(CardNote(table, 2, 0), QStringLiteral("face-down note"));
  EXPECT_EQ(table.notes, QStringLiteral("whole reading"));
  EXPECT_TRUE(IsKeptAsShown(parts()));
  const JournalEntry again = EntryFromTable(parts());
  // Building an entry from the restored table gives back exactly the opened one, id and uid
  // included.
  EXPECT_EQ(again, kept);
}

}  // namespace
