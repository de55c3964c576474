/*
 * Tests the functions that list, read, load, save and delete spreads in the application's database
 * file "RIdara.db". Before each test the fixture stores two spreads, ids 1 and 4, through
 * TestDatabase. Each test calls the store with state.AppPath and a ScriptedMessages that records
 * what the user would be shown, then checks the return value, the reading, deck and geometry state
 * that LoadSpread fills, and the rows read back through db.Scalar. Failures are expected to report
 * once, and successes to stay silent. The SpreadStoreFiles tests build their own TempApp to cover
 * a missing, damaged or tableless database file.
 */
#include "components/Database.h"
#include "components/Messages.h"
#include "shell/ProgramState.h"
#include "spreads/SpreadStore.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class SpreadStoreTest : public ::testing::Test {
 protected:
  // Spread 1 has three positions plus position 0, the deck's place. Its stored texts carry padding
  // and single spaces so the load tests can see them trimmed or emptied. Spread 4 has no cards,
  // deck size 2 and the large table.
  void SetUp() override {
    state.SetAppPath(app.path());
    // The arguments after the name are the card count, the deck size mode and the large-table
    // flag, as the checks on spread 4 show.
    db.AddSpread(1, QStringLiteral("Three Card"), 3, 0, 0);
    // Position arguments are spread id, card number, row, column, name, comment and categories. A
    // QVariant() stores no categories.
    db.AddPosition(1, 0, 1, 7, "Deck", " ", QVariant());
    db.AddPosition(1, 1, 1, 1.5, "Past", "What was.", "14");
    db.AddPosition(1, 2, 1, 7, "  Present  ", " ", QVariant());
    // A blank name and padded categories: the load yields an empty name and "16,12".
    db.AddPosition(1, 3, 1.5, 4.5, " ", "What will be.", " 16,12 ");
    db.AddSpread(4, QStringLiteral("  Padded Name  "), 0, 2, 1);
    db.AddPosition(4, 0, 0, 0, "Deck", " ", QVariant());
  }

  // The where text is appended unquoted to a count over the Cards table, where positions are
  // stored one row each.
  int CountRows(const QString& where) {
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Cards WHERE ") + where).toInt();
  }

  // Ten cards need eleven layout entries, because entry 0 is the deck's place. Col = i / 2 puts
  // odd positions on half columns; for example, entry 5 lands at column 2.5, which the round-trip
  // test checks.
  SpreadDesign TenPositionDesign() {
    SpreadDesign design;
    design.DesignName = QStringLiteral("Ten");
    design.DesignCardCount = 10;
    design.DesignLayout.assign(11, LayoutPos{});
    for (int i = 0; i <= 10; ++i) {
      design.DesignLayout[i].posName = QStringLiteral("P%1").arg(i);
      design.DesignLayout[i].Row = static_cast<float>(i % 4);
      design.DesignLayout[i].Col = static_cast<float>(i) / 2;
    }
    return design;
  }

  TempApp app;
  // db is built from app.path(), so it must stay declared after app, since members are constructed
  // in declaration order.
  TestDatabase db{app.path()};
  ProgramState state;
  ScriptedMessages messages;
};

}  // namespace

// The reading starts with five used entries, so the test shows that the load resizes to CardCount
// + 1 entries and clears any dealt card and Extra2 value.
TEST_F(SpreadStoreTest, LoadSpreadFillsTheReadingWithEmptyPositions) {
  state.reading.Layout.assign(5, LayoutPos{});
  state.reading.Layout[1].Card = 7;
  state.reading.Layout[1].Extra2 = -9;
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
  EXPECT_EQ(state.reading.SpreadId, 1);
  EXPECT_EQ(state.reading.SpreadName, QStringLiteral("Three Card"));
  EXPECT_EQ(state.reading.CardCount, 3);
  ASSERT_EQ(state.reading.Layout.size(), 4u);
  EXPECT_EQ(state.reading.Layout[0].Col, 8.0f);    // the deck's column 7 moves beside the grid
  EXPECT_EQ(state.reading.Layout[2].Col, 7.0f);    // any other position keeps column 7
  EXPECT_EQ(state.reading.Layout[2].posName, QStringLiteral("Present"));
  EXPECT_EQ(state.reading.Layout[2].Comment, QString());
  EXPECT_EQ(state.reading.Layout[2].Categories, QString());
  EXPECT_EQ(state.reading.Layout[3].posName, QString());
  EXPECT_EQ(state.reading.Layout[3].Categories, QStringLiteral("16,12"));
  EXPECT_EQ(state.reading.Layout[3].Row, 1.5f);
  for (const LayoutPos& pos : state.reading.Layout) {
    EXPECT_EQ(pos.Card, 0);
    EXPECT_EQ(pos.Extra2, 0);
  }
  // The move of the deck to column 8 happens only in memory. The stored row keeps column 7.
  EXPECT_EQ(db.Scalar("SELECT Col FROM Cards WHERE ID = 1 AND Card_Nmbr = 0").toDouble(), 7.0);
  EXPECT_TRUE(messages.shown().empty());
}

// A count of zero still leaves one entry, the deck's place. The reading keeps the name untrimmed,
// while ReadSpreadName trims it.
TEST_F(SpreadStoreTest, ASpreadWithoutCardsIsJustTheDecksPlace) {
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 4));
  EXPECT_EQ(state.reading.CardCount, 0);
  ASSERT_EQ(state.reading.Layout.size(), 1u);
  EXPECT_EQ(state.reading.Layout[0].Col, 8.0f);
  EXPECT_EQ(state.reading.SpreadName, QStringLiteral("  Padded Name  "));
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 2);
  EXPECT_EQ(state.geometry.TableGridSize, 1);
  EXPECT_EQ(state.reading.LargeTable, 1);
}

// Spread 1 is loaded and then altered, so any write by the failed load of id 99 would show. An
// unknown id is not a fault worth a message.
TEST_F(SpreadStoreTest, AnUnknownSpreadChangesNothing) {
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
  state.reading.Layout[2].Card = 33;
  state.deckInPlay.DeckSizeMode = 1;
  state.geometry.TableGridSize = 0;
  const auto layout = state.reading.Layout;
  EXPECT_FALSE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 99));
  EXPECT_EQ(state.reading.SpreadId, 1);
  EXPECT_EQ(state.reading.CardCount, 3);
  EXPECT_EQ(state.reading.Layout, layout);
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 1);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_FALSE(ReadSpreadHeader(state.AppPath, messages, 99).has_value());
  EXPECT_EQ(ReadSpreadName(state.AppPath, messages, 99), QString());
  EXPECT_EQ(ReadPositionCategories(state.AppPath, messages, 99, 1).lookup, StoreLookup::NotStored);
}

// Position 2 is missing. The header is applied before the gap is found, so the id, count and deck
// size change although the load returns false. Position 3 stays empty even though its row is
// stored.
TEST_F(SpreadStoreTest, AMissingPositionRowLeavesTheRestEmpty) {
  db.AddSpread(5, QStringLiteral("Gap"), 3, 1, 0);
  db.AddPosition(5, 0, 0, 8, "Deck", " ", QVariant());
  db.AddPosition(5, 1, 0, 1, "One", " ", QVariant());
  db.AddPosition(5, 3, 0, 3, "Three", " ", QVariant());
  EXPECT_FALSE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 5));
  EXPECT_EQ(state.reading.SpreadId, 5);
  EXPECT_EQ(state.reading.CardCount, 3);
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 1);
  EXPECT_EQ(state.reading.Layout[1].posName, QStringLiteral("One"));
  EXPECT_EQ(state.reading.Layout[3].posName, QString());
}

// Each refused count must leave the reading on spread 4 and produce three messages, one from each
// of LoadSpread, ReadSpreadHeader and LoadSpreadDesign. Every message names the spread and its
// count.
TEST_F(SpreadStoreTest, ASpreadWithAnImpossibleCountIsReportedByNameAndNotLoaded) {
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 4));
  const auto before = state.reading.Layout;
  // More positions than the larger table has half-cell places; the most it has still loads.
  const struct {
    qint64 count;
    bool loads;
  } cases[] = {{2000000000, false}, {40000, false}, {32767, false}, {136, false}, {-1, false}, {135, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // The row is replaced for each case so only one Layouts row with ID 9 exists, with that case's
    // count.
    db.Exec(QStringLiteral("DELETE FROM Layouts WHERE ID = 9"));
    db.Exec(QStringLiteral("INSERT INTO Layouts VALUES (9, 'Broken Cross', %1, 0, 0)").arg(c.count));
    // Cleared per case, so the count of three messages belongs to this case alone.
    messages.Clear();
    SpreadDesign design;
    if (c.loads) {
      // A count of 135 passes the check. The load still fails because spread 9 has no position
      // rows, and that gap is not reported.
      EXPECT_FALSE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 9));
      EXPECT_EQ(state.reading.CardCount, 135);
      EXPECT_TRUE(messages.shown().empty());
      // The accepted count left CardCount at 135, so spread 4 is reloaded to keep `before` valid
      // for later cases.
      ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 4));
      continue;
    }
    EXPECT_FALSE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 9));
    EXPECT_EQ(state.reading.SpreadId, 4);
    EXPECT_EQ(state.reading.Layout, before);
    EXPECT_FALSE(ReadSpreadHeader(state.AppPath, messages, 9).has_value());
    EXPECT_FALSE(LoadSpreadDesign(state.AppPath, messages, 9, design));
    // A refused design keeps DesignId 0, the value that marks a design not yet saved.
    EXPECT_EQ(design.DesignId, 0);
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("\"Broken Cross\""))) << messages.shown()[0].text.toStdString();
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("positions, %1,").arg(c.count)))
        << messages.shown()[0].text.toStdString();
  }
  // A damaged spread can still be deleted.
  EXPECT_TRUE(DeleteSpread(state.AppPath, messages, 9));
}

// ReadSpreadHeader returns the name as stored, and ReadSpreadName trims it. A position row with no
// categories is Found with an empty string, while a missing row is NotStored.
TEST_F(SpreadStoreTest, SingleFactsOfAStoredSpread) {
  const auto header = ReadSpreadHeader(state.AppPath, messages, 4);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->Name, QStringLiteral("  Padded Name  "));
  EXPECT_EQ(header->DeckSize, 2);
  EXPECT_EQ(header->LargeTable, 1);
  EXPECT_EQ(ReadSpreadName(state.AppPath, messages, 4), QStringLiteral("Padded Name"));
  const auto found = ReadPositionCategories(state.AppPath, messages, 1, 3);
  EXPECT_EQ(found.lookup, StoreLookup::Found);
  EXPECT_EQ(found.categories, QStringLiteral("16,12"));
  const auto none = ReadPositionCategories(state.AppPath, messages, 1, 2);
  EXPECT_EQ(none.lookup, StoreLookup::Found);
  EXPECT_EQ(none.categories, QString());
  EXPECT_EQ(ReadPositionCategories(state.AppPath, messages, 1, 9).lookup, StoreLookup::NotStored);
  EXPECT_EQ(ListSpreads(state.AppPath, messages),
            (std::vector<SpreadListEntry>{{QStringLiteral("Three Card"), 1}, {QStringLiteral("  Padded Name  "), 4}}));
}

// With the Cards table gone, the read must report Failed and show one message, so a caller never
// treats a broken store as a position without categories.
TEST_F(SpreadStoreTest, AFailedReadOfAPositionsCategoriesIsNotTakenForNotStored) {
  db.Exec(QStringLiteral("DROP TABLE Cards"));
  const auto read = ReadPositionCategories(state.AppPath, messages, 1, 3);
  EXPECT_EQ(read.lookup, StoreLookup::Failed);
  EXPECT_EQ(read.categories, QString());
  EXPECT_EQ(messages.shown().size(), 1u);

  // 4096 bytes of 'x' are not a valid SQLite file, so opening or querying it fails. That is a
  // second, distinct failure path.
  app.write("RIdara.db", QByteArray(4096, 'x'));
  EXPECT_EQ(ReadPositionCategories(state.AppPath, messages, 1, 3).lookup, StoreLookup::Failed);
  EXPECT_EQ(messages.shown().size(), 2u);
}

TEST_F(SpreadStoreTest, ListingAnEmptyTableYieldsNothing) {
  db.Exec("DELETE FROM Layouts");
  EXPECT_TRUE(ListSpreads(state.AppPath, messages).empty());
}

// A design with DesignId 0 is inserted and given an id above the existing ids 1 and 4. It stores
// 11 position rows, deck included. A second save with that id updates it: Layouts stays at three
// rows.
TEST_F(SpreadStoreTest, SavingANewSpreadGivesItAFreshIdThenUpdatesThatRow) {
  SpreadDesign design = TenPositionDesign();
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, design));
  EXPECT_GT(design.DesignId, 4);
  const qint32 id = design.DesignId;
  EXPECT_EQ(CountRows(QStringLiteral("ID = %1").arg(id)), 11);

  design.DesignName = QStringLiteral("Ten, renamed");
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, design));
  EXPECT_EQ(design.DesignId, id);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts").toInt(), 3);
  EXPECT_EQ(ReadSpreadName(state.AppPath, messages, id), QStringLiteral("Ten, renamed"));

  SpreadDesign loaded;
  ASSERT_TRUE(LoadSpreadDesign(state.AppPath, messages, id, loaded));
  EXPECT_EQ(loaded.DesignCardCount, 10);
  EXPECT_EQ(loaded.DesignLayout[5].Col, 2.5f);
  EXPECT_EQ(loaded.DesignLayout[10].posName, QStringLiteral("P10"));
}

// Whether a position lies across the card at its place is the spread's own: stored, read back and
// loaded onto the reading. A database made before crossing cards loads (nothing crosses) and
// gains the column with its first save.
TEST_F(SpreadStoreTest, CrossingPositionsAreStoredAndOlderDatabasesStillLoad) {
  // Dropping the Crossing column makes this an older database. Loading must still work, with no
  // position crossing.
  db.Exec(QStringLiteral("ALTER TABLE \"Cards\" DROP COLUMN \"Crossing\""));
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
  for (const LayoutPos& pos : state.reading.Layout) EXPECT_FALSE(pos.Crossing);

  SpreadDesign design = TenPositionDesign();
  design.DesignLayout[0].Crossing = true;  // the deck's place never crosses
  design.DesignLayout[2].Crossing = true;
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, design));
  EXPECT_TRUE(messages.shown().empty());
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, design.DesignId));
  // Only entry 2 crosses. Entry 0 was set but must read back false.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(state.reading.Layout[static_cast<size_t>(i)].Crossing, i == 2) << i;
  SpreadDesign loaded;
  ASSERT_TRUE(LoadSpreadDesign(state.AppPath, messages, design.DesignId, loaded));
  EXPECT_TRUE(loaded.DesignLayout[2].Crossing);
  EXPECT_FALSE(loaded.DesignLayout[3].Crossing);
  // The spreads stored before keep loading, uncrossed.
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
  EXPECT_FALSE(state.reading.Layout[2].Crossing);
}

// Shrinking from 10 to 6 cards must delete rows 7 to 10, leaving rows 0 to 6, seven in all.
TEST_F(SpreadStoreTest, ASpreadThatShrankKeepsOnlyItsOwnRows) {
  SpreadDesign design = TenPositionDesign();
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, design));
  design.DesignCardCount = 6;
  design.DesignLayout.resize(7);
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, design));
  EXPECT_EQ(CountRows(QStringLiteral("ID = %1").arg(design.DesignId)), 7);
  EXPECT_EQ(CountRows(QStringLiteral("ID = %1 AND Card_Nmbr > 6").arg(design.DesignId)), 0);
}

// The name holds quotes and SQL text and must round-trip unchanged, so values are bound rather
// than spliced into the statement. Comments are cut to 255 characters, an empty name is stored as
// a single space and read back empty, categories are trimmed, and empty categories are stored as
// NULL.
TEST_F(SpreadStoreTest, TextsAreStoredAsTheStoreKeepsThem) {
  SpreadDesign design;
  design.DesignName = QStringLiteral("Bob's \"Spread\"; DROP TABLE Cards; --");
  design.DesignCardCount = 2;
  design.DesignLayout.assign(3, LayoutPos{});
  design.DesignLayout[1].Comment = QString(300, u'c');
  design.DesignLayout[1].Categories = QStringLiteral("  3,5  ");
  design.DesignLayout[2].posName = QStringLiteral("Label");
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, design));
  const QString where = QStringLiteral(" FROM Cards WHERE ID = %1 AND Card_Nmbr = ").arg(design.DesignId);
  EXPECT_EQ(db.Scalar("SELECT LENGTH(Comment)" + where + "1").toInt(), 255);
  EXPECT_EQ(db.Scalar("SELECT posName" + where + "1").toString(), QStringLiteral(" "));
  EXPECT_EQ(db.Scalar("SELECT Categories" + where + "1").toString(), QStringLiteral("3,5"));
  EXPECT_TRUE(db.Scalar("SELECT Categories IS NULL" + where + "2").toBool());

  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, design.DesignId));
  EXPECT_EQ(state.reading.SpreadName, design.DesignName);
  EXPECT_EQ(state.reading.Layout[1].posName, QString());
  EXPECT_EQ(state.reading.Layout[1].Comment, QString(255, u'c'));
  EXPECT_EQ(state.reading.Layout[2].Categories, QString());
}

// The trigger aborts any insert of a position named 'boom', so the save fails after it has started
// writing. The old name and all four rows surviving shows the save is all or nothing.
TEST_F(SpreadStoreTest, AFailedSaveLeavesTheOldSpreadWhole) {
  db.Exec("CREATE TRIGGER refuse BEFORE INSERT ON Cards WHEN NEW.posName = 'boom'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  SpreadDesign design;
  ASSERT_TRUE(LoadSpreadDesign(state.AppPath, messages, 1, design));
  design.DesignName = QStringLiteral("Changed");
  design.DesignLayout[2].posName = QStringLiteral("boom");
  EXPECT_FALSE(SaveSpreadDesign(state.AppPath, messages, design));
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(ReadSpreadName(state.AppPath, messages, 1), QStringLiteral("Three Card"));
  EXPECT_EQ(CountRows("ID = 1"), 4);

  // A new design that fails keeps id 0, and no Layouts row is left behind.
  SpreadDesign fresh;
  fresh.DesignCardCount = 1;
  fresh.DesignLayout.assign(2, LayoutPos{});
  fresh.DesignLayout[1].posName = QStringLiteral("boom");
  EXPECT_FALSE(SaveSpreadDesign(state.AppPath, messages, fresh));
  EXPECT_EQ(fresh.DesignId, 0);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts").toInt(), 2);
}

// Position rows for id 77 exist without a Layouts row. DeleteSpread reports false and leaves them.
// Deleting spread 1 must not touch spread 4's rows. DeleteSpreadPositions removes only the
// positions and keeps the header.
TEST_F(SpreadStoreTest, DeletingRemovesTheSpreadAndItsPositionsOnly) {
  db.AddPosition(77, 0, 0, 8, "Stray", " ", QVariant());
  EXPECT_FALSE(DeleteSpread(state.AppPath, messages, 77));
  EXPECT_EQ(CountRows("ID = 77"), 1);

  EXPECT_TRUE(DeleteSpread(state.AppPath, messages, 1));
  EXPECT_EQ(CountRows("ID = 1"), 0);
  EXPECT_FALSE(ReadSpreadHeader(state.AppPath, messages, 1).has_value());
  EXPECT_EQ(CountRows("ID = 4"), 1);

  EXPECT_TRUE(DeleteSpreadPositions(state.AppPath, messages, 4));
  EXPECT_EQ(CountRows("ID = 4"), 0);
  EXPECT_TRUE(ReadSpreadHeader(state.AppPath, messages, 4).has_value());
}

// If new ids were the highest stored id plus one, the second save would reuse the first id, and
// this check would fail.
TEST_F(SpreadStoreTest, ADeletedSpreadsIdIsNeverGivenAgain) {
  SpreadDesign first = TenPositionDesign();
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, first));
  ASSERT_TRUE(DeleteSpread(state.AppPath, messages, first.DesignId));
  SpreadDesign second = TenPositionDesign();
  ASSERT_TRUE(SaveSpreadDesign(state.AppPath, messages, second));
  EXPECT_GT(second.DesignId, first.DesignId);
}

// A second connection holds an exclusive transaction on the same file. Loading then fails with the
// "Can't Open Database" title and a text naming the lock. The reading stays on spread 4, whose
// count is 0, and a save also fails without taking an id.
TEST_F(SpreadStoreTest, ADatabaseHeldByAnotherProgramIsReportedAndChangesNothing) {
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 4));
  {
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
    other.setDatabaseName(db.path());
    ASSERT_TRUE(other.open());
    QSqlQuery hold(other);
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    EXPECT_FALSE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Can't Open Database"));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("locked"))) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(state.reading.SpreadId, 4);
    EXPECT_EQ(state.reading.CardCount, 0);

    SpreadDesign design = TenPositionDesign();
    EXPECT_FALSE(SaveSpreadDesign(state.AppPath, messages, design));
    EXPECT_EQ(design.DesignId, 0);
    // The transaction is rolled back, the query finished and the connection closed inside the
    // scope. That way no QSqlDatabase or QSqlQuery using "other-program" is still alive when
    // removeDatabase runs below.
    hold.exec(QStringLiteral("ROLLBACK"));
    hold.finish();
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
  messages.Clear();
  // After the lock is released, the same load succeeds silently.
  EXPECT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
  EXPECT_TRUE(messages.shown().empty());
}

// With no database file, the load fails with one message naming the file. The check below shows
// that the attempt does not create an empty file.
TEST(SpreadStoreFiles, AMissingOrDamagedDatabaseIsReportedByName) {
  TempApp app;
  ProgramState state;
  state.SetAppPath(app.path());
  ScriptedMessages messages;
  EXPECT_FALSE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("RIdara.db")));
  EXPECT_FALSE(app.exists("RIdara.db"));  // not created by the attempt

  app.write("RIdara.db", QByteArray(4096, 'x'));
  messages.Clear();
  EXPECT_TRUE(ListSpreads(state.AppPath, messages).empty());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("RIdara.db")));
}

// A zero-byte file is reported as empty. It is not treated as a new database.
TEST(SpreadStoreFiles, ADatabaseWithoutTheTablesIsReportedNotCrashed) {
  TempApp app;
  ProgramState state;
  state.SetAppPath(app.path());
  app.write("RIdara.db", QByteArray());
  ScriptedMessages messages;
  EXPECT_FALSE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 1));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("empty"))) << messages.shown()[0].text.toStdString();
  SpreadDesign design;
  EXPECT_FALSE(SaveSpreadDesign(state.AppPath, messages, design));

  // A real database that lacks the tables: the engine's reason is shown, not a follow-on error.
  {
    // A real database with only an unrelated table. Listing must show the engine's "no such table"
    // text, not the later parameter-count error from running a query whose prepare failed.
    DatabaseSession other(app.file("RIdara.db"));
    ASSERT_TRUE(other.IsOpen());
    QSqlQuery create = other.Prepare(QStringLiteral("CREATE TABLE Other (x INTEGER)"));
    ASSERT_TRUE(create.exec());
    ASSERT_TRUE(other.Commit());
  }
  messages.Clear();
  EXPECT_TRUE(ListSpreads(state.AppPath, messages).empty());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("no such table"))) << messages.shown()[0].text.toStdString();
  EXPECT_FALSE(messages.shown()[0].text.contains(QStringLiteral("Parameter count"))) << messages.shown()[0].text.toStdString();
}

// Spread 7 uses the large table. Out-of-range coordinates are clamped: row 1e30 becomes 4 and
// column -1e30 becomes 0, row -0.5 becomes 0 and column 1e300 becomes 8. Text and NULL coordinates
// fall back to 0, 0. None of these is reported.
TEST_F(SpreadStoreTest, StoredPlacesOffTheTableOrNotNumbersAreBroughtOntoTheTable) {
  db.AddSpread(7, QStringLiteral("Wild"), 4, 1, 1);
  db.AddPosition(7, 0, 0, 7, "Deck", " ", QVariant());
  db.AddPosition(7, 1, 1e30, -1e30, "Far", " ", QVariant());
  db.AddPosition(7, 2, 2.5, 3, "Text", " ", QVariant());
  db.AddPosition(7, 3, -0.5, 1e300, "Huge", " ", QVariant());
  db.AddPosition(7, 4, 1, 2, "Null", " ", QVariant());
  db.Exec(QStringLiteral("UPDATE Cards SET Row = 'abc', Col = 'x1' WHERE ID = 7 AND Card_Nmbr = 2"));
  db.Exec(QStringLiteral("UPDATE Cards SET Row = NULL, Col = NULL WHERE ID = 7 AND Card_Nmbr = 4"));
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 7));
  EXPECT_TRUE(messages.shown().empty());
  const struct {
    float row, col;
  } expected[] = {{0, kDeckColumn}, {4, 0}, {0, 0}, {0, 8}, {0, 0}};
  ASSERT_EQ(state.reading.Layout.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(state.reading.Layout[i].Row, expected[i].row) << i;
    EXPECT_EQ(state.reading.Layout[i].Col, expected[i].col) << i;
  }
}

// A 3 MiB name and texts are cut to kMaxFieldChars on every read path: the reading,
// ReadPositionCategories and ListSpreads. Spread 8 has the highest id, so it is the last listed
// entry.
TEST_F(SpreadStoreTest, TextsOfADamagedRowAreCut) {
  const QString huge(3 * 1024 * 1024, u'x');
  db.AddSpread(8, huge, 1);
  db.AddPosition(8, 0, 0, 8, "Deck", " ", QVariant());
  db.AddPosition(8, 1, 1, 1, huge, huge, huge);
  ASSERT_TRUE(LoadSpread(state.reading, state.deckInPlay, state.geometry, state.AppPath, messages, 8));
  const QString cut(kMaxFieldChars, u'x');
  EXPECT_EQ(state.reading.SpreadName, cut);
  EXPECT_EQ(state.reading.Layout[1].posName, cut);
  EXPECT_EQ(state.reading.Layout[1].Comment, cut);
  EXPECT_EQ(state.reading.Layout[1].Categories, cut);
  EXPECT_EQ(ReadPositionCategories(state.AppPath, messages, 8, 1).categories, cut);
  EXPECT_EQ(ListSpreads(state.AppPath, messages).back().Name, cut);
}
