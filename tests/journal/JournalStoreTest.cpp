/*
 * Tests JournalStore, the SQLite journal of readings, and the JSON and CSV files made from it.
 * FullEntry builds an entry with every field set, and the fixture opens a store on Journal.db in a
 * temporary folder. The first Keep assigns id and uid, and a later Keep of the same entry updates
 * it. Tests read entries back, list them newest first with word search and filters, and page
 * through the list. They also check schema upgrades that keep a backup, damaged or newer files set
 * aside for a fresh journal, and JSON round trips.
 */
#include "journal/JournalFiles.h"
#include "journal/JournalStore.h"
#include "cards/CardCatalogue.h"
#include "support/TempApp.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// An entry with every field set, cards reversed, face down and stacked, notes everywhere.
JournalEntry FullEntry(const QString& name = QStringLiteral("Ann")) {
  JournalEntry entry;
  // Milliseconds are set so the round trip must keep them.
  entry.made = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC);
  entry.name = name;
  // The accented letter lets a search typed without the accent be checked.
  entry.question = QStringLiteral("Will the move to Zürich go well?\r\nAnd the job?");
  entry.categories = QStringLiteral("3,7");
  entry.spreadId = 4;
  entry.spreadName = QStringLiteral("Celtic Cross");
  entry.largeTable = 1;
  entry.deckName = QStringLiteral("dovra");
  entry.deckSizeMode = 0;
  entry.reversedOn = true;
  // Fractional values here and in row below must survive storage unchanged.
  entry.reversePercent = 33.5F;
  entry.notes = QStringLiteral("Mostly cups: feelings first.");
  entry.tags = {QStringLiteral("move"), QStringLiteral("work")};
  entry.positions.resize(3);
  entry.positions[0].label = QStringLiteral("Present");
  entry.positions[0].comment = QStringLiteral("Where you stand");
  entry.positions[0].categories = QStringLiteral("1");
  entry.positions[0].row = 2.5F;
  entry.positions[0].col = 1;
  // A reversed card with a note. A word beginning in the note must be found by search, and the
  // card filter must match it by its number without the sign.
  entry.positions[0].cards[0] = {-40, false, QStringLiteral("upside-down cup: spilt plans")};
  entry.positions[0].cards[1] = {17, true, {}};
  entry.positions[1].label = QStringLiteral("Crossing");
  entry.positions[1].cards[0] = {78, false, {}};
  // A position with no cards must still be kept and read back.
  entry.positions[2].label = QStringLiteral("Empty place");
  entry.deckString = QByteArray("\x01\x02\x05", 3);
  return entry;
}

class JournalStoreTest : public ::testing::Test {
 protected:
  QString path() const { return app.file(QStringLiteral("Journal.db")); }
  // ASSERT works only in a void function, so opening is wrapped here. Its failure ends only this
  // helper, and gtest then stops the test.
  void OpenStore() { ASSERT_TRUE(store.Open(path()).ok) << store.lastError().toStdString(); }
  TempApp app;
  JournalStore store;
};

TEST_F(JournalStoreTest, KeepsAndReadsEveryField) {
  OpenStore();
  JournalEntry entry = FullEntry();
  ASSERT_TRUE(store.Keep(entry)) << store.lastError().toStdString();
  EXPECT_GT(entry.id, 0);
  EXPECT_FALSE(entry.uid.isEmpty());
  const std::optional<JournalEntry> read = store.Read(entry.id);
  ASSERT_TRUE(read);
  // The whole entry, nested positions and cards included, must compare equal after a store and
  // read.
  EXPECT_EQ(*read, entry);
  EXPECT_EQ(store.SchemaVersion(), kJournalSchemaVersion);
}

TEST_F(JournalStoreTest, KeepingAgainUpdatesTheSameEntry) {
  OpenStore();
  JournalEntry entry = FullEntry();
  ASSERT_TRUE(store.Keep(entry));
  const qint64 id = entry.id;
  entry.notes = QStringLiteral("Second thoughts");
  entry.positions.pop_back();
  // The second Keep must replace the positions, so the dropped one is gone and two remain.
  ASSERT_TRUE(store.Keep(entry));
  EXPECT_EQ(entry.id, id);
  EXPECT_EQ(store.Count(), 1);
  EXPECT_EQ(store.Read(id)->notes, QStringLiteral("Second thoughts"));
  EXPECT_EQ(store.Read(id)->positions.size(), 2U);
  EXPECT_EQ(store.List({}).size(), 1U);
}

TEST_F(JournalStoreTest, ListsNewestFirstAndRemoves) {
  OpenStore();
  JournalEntry older = FullEntry(QStringLiteral("Older"));
  JournalEntry newer = FullEntry(QStringLiteral("Newer"));
  newer.made = older.made.addDays(1);
  ASSERT_TRUE(store.Keep(older));
  ASSERT_TRUE(store.Keep(newer));
  const std::vector<JournalSummary> list = store.List({});
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0].name, QStringLiteral("Newer"));
  // A summary lists every card of the entry in position and slot order, with reversed cards kept
  // negative.
  EXPECT_EQ(list[0].cards, (std::vector<qint16>{-40, 17, 78}));
  ASSERT_TRUE(store.Remove(newer.id));
  EXPECT_FALSE(store.Read(newer.id));
  EXPECT_EQ(store.List({.text = QStringLiteral("Newer")}).size(), 0U);
  EXPECT_EQ(store.Count(), 1);
}

// Search matches word beginnings in the name, question, notes, tags and card notes, and ignores
// accents. Every typed word must occur. Quotes, NOT, OR, brackets and SQL text are taken as plain
// words, so a lone quote matches as much as empty text.
TEST_F(JournalStoreTest, SearchesNameQuestionNotesAndTagsByWordBeginnings) {
  OpenStore();
  JournalEntry first = FullEntry(QStringLiteral("Ann"));
  JournalEntry second = FullEntry(QStringLiteral("Bert"));
  second.question = QStringLiteral("A new flat?");
  second.notes.clear();
  second.tags = {QStringLiteral("home")};
  second.positions[0].cards[0].note.clear();
  ASSERT_TRUE(store.Keep(first));
  ASSERT_TRUE(store.Keep(second));
  struct Case {
    const char* typed;
    size_t found;
  };
  const Case cases[] = {
      {"ann", 1},          {"zurich", 1},    // accents are not needed
      {"spil", 1},         // a card's note, by the beginning of a word
      {"feel", 1},         {"hom", 1},       {"work", 1},
      {"flat bert", 1},    {"flat ann", 0},  // every word must occur
      {"\"", 2},           {"NOT ann", 0},   {"a* OR (", 0},  {"-- ; DROP TABLE entries", 0},
      {"", 2},
  };
  for (const Case& c : cases) {
    const auto found = store.List({.text = QString::fromUtf8(c.typed)});
    EXPECT_EQ(found.size(), c.found) << c.typed;
  }
  EXPECT_EQ(store.Count(), 2);
}

TEST_F(JournalStoreTest, FiltersByCardSpreadDeckTagAndDates) {
  OpenStore();
  JournalEntry first = FullEntry(QStringLiteral("First"));
  JournalEntry second = FullEntry(QStringLiteral("Second"));
  second.made = first.made.addDays(10);
  second.spreadName = QStringLiteral("Three Cards");
  second.deckName = QStringLiteral("other");
  second.tags = {QStringLiteral("workday")};
  second.positions[0].cards[0].card = 5;
  ASSERT_TRUE(store.Keep(first));
  ASSERT_TRUE(store.Keep(second));
  // Date filters take local calendar days, so the entry's day is found in local time.
  const QDate day = first.made.toLocalTime().date();
  struct Case {
    JournalFilter filter;
    QStringList names;
  };
  // The card filter ignores reversal, so 40 finds the -40. A tag must match whole, so "work"
  // misses "workday". From and to are inclusive.
  const Case cases[] = {
      {{.card = 40}, {"First"}},  // lies reversed
      {{.card = 5}, {"Second"}},
      {{.card = 78}, {"Second", "First"}},
      {{.card = 3}, {}},
      {{.spreadName = QStringLiteral("Three Cards")}, {"Second"}},
      {{.deckName = QStringLiteral("dovra")}, {"First"}},
      {{.tag = QStringLiteral("work")}, {"First"}},  // a whole tag, not a part of one
      {{.from = day.addDays(1)}, {"Second"}},
      {{.to = day}, {"First"}},
      {{.from = day, .to = day.addDays(10)}, {"Second", "First"}},
  };
  for (const Case& c : cases) {
    QStringList names;
    for (const JournalSummary& row : store.List(c.filter)) names << row.name;
    EXPECT_EQ(names, c.names);
    // Draws gives one record for each entry the filter lets through.
    EXPECT_EQ(store.Draws(c.filter).size(), static_cast<size_t>(c.names.size()));
  }
  // Spread names, deck names and tags come back without repeats and in sorted order.
  EXPECT_EQ(store.SpreadNames(), (QStringList{"Celtic Cross", "Three Cards"}));
  EXPECT_EQ(store.DeckNames(), (QStringList{"dovra", "other"}));
  EXPECT_EQ(store.Tags(), (QStringList{"move", "work", "workday"}));
}

TEST_F(JournalStoreTest, PagesAndCountsAgreeWithTheWholeList) {
  OpenStore();
  // Kept out of date order, so the entries' ids do not follow their dates.
  std::vector<JournalEntry> entries;
  const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
  for (int i = 0; i < 230; ++i) {
    JournalEntry entry;
    // Since 37 and 230 share no factor, (i*37)%230 hits each minute from 0 to 229 once. So every
    // time differs, yet the import order does not follow the dates, as with i=7 at minute 29.
    entry.made = start.addSecs(60 * ((i * 37) % 230));
    entry.name = QStringLiteral("E%1").arg(i);
    entry.spreadName = i % 2 ? QStringLiteral("Three Cards") : QStringLiteral("Celtic Cross");
    entry.notes = i % 3 ? QStringLiteral("the river again") : QStringLiteral("a quiet day");
    entry.tags = {i % 5 ? QStringLiteral("home") : QStringLiteral("work")};
    entry.positions.resize(1);
    entry.positions[0].cards[0].card = static_cast<qint16>(i % 7 + 1);
    entries.push_back(entry);
  }
  // Import returns the number of entries added.
  ASSERT_EQ(store.Import(entries), 230);
  const JournalFilter filters[] = {
      {},
      {.text = QStringLiteral("river")},
      {.text = QStringLiteral("riv E1")},
      {.text = QStringLiteral("river"), .tag = QStringLiteral("work")},
      {.text = QStringLiteral("river"), .spreadName = QStringLiteral("Three Cards")},
      {.card = 3},
      {.from = start.toLocalTime().date(), .to = start.toLocalTime().date()},
      {.text = QStringLiteral("nowhere")},
  };
  for (const JournalFilter& filter : filters) {
    const std::vector<JournalSummary> whole = store.List(filter);
    EXPECT_EQ(store.Count(filter), static_cast<int>(whole.size())) << filter.text.toStdString();
    for (size_t i = 1; i < whole.size(); ++i) {
      ASSERT_GE(whole[i - 1].made, whole[i].made) << "newest first: " << filter.text.toStdString();
    }
    std::vector<qint64> paged;
    // Three pages of 100 at offsets 0, 100 and 200 must join into exactly the full list, in the
    // same order.
    for (int offset = 0; offset < 300; offset += 100) {
      for (const JournalSummary& row : store.List(filter, 100, offset)) paged.push_back(row.id);
    }
    std::vector<qint64> ids;
    for (const JournalSummary& row : whole) ids.push_back(row.id);
    EXPECT_EQ(paged, ids) << filter.text.toStdString();
  }
  // Notes hold "river" when i is not a multiple of 3. Multiples of 3 from 0 to 228 number 77, and
  // 230 less 77 is 153.
  EXPECT_EQ(store.Count({.text = QStringLiteral("river")}), 153);
  EXPECT_EQ(store.Tags(), (QStringList{"home", "work"}));
}

// The layouts older journals were written with, as they were: the first one, and with
// version 2 the full-text index.
void WriteOldSchema(const QString& path, int version) {
  {
    // The scope ends the query and connection before removeDatabase below.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first-schema"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const char* sql : {
             "CREATE TABLE entries(id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, made INTEGER NOT NULL,"
             " name TEXT NOT NULL DEFAULT '', question TEXT NOT NULL DEFAULT '', categories TEXT NOT NULL DEFAULT '',"
             " spread_id INTEGER NOT NULL DEFAULT 0, spread_name TEXT NOT NULL DEFAULT '',"
             " large_table INTEGER NOT NULL DEFAULT 0, deck TEXT NOT NULL DEFAULT '', deck_size INTEGER NOT NULL DEFAULT 0,"
             " reversed_on INTEGER NOT NULL DEFAULT 0, reverse_percent REAL NOT NULL DEFAULT 28,"
             " notes TEXT NOT NULL DEFAULT '', tags TEXT NOT NULL DEFAULT '', deck_string BLOB, cards BLOB)",
             "CREATE INDEX entries_made ON entries(made)",
             "CREATE TABLE positions(entry_id INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE,"
             " pos INTEGER NOT NULL, label TEXT NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '',"
             " categories TEXT NOT NULL DEFAULT '', row REAL NOT NULL DEFAULT 0, col REAL NOT NULL DEFAULT 0,"
             " PRIMARY KEY(entry_id, pos)) WITHOUT ROWID",
             "CREATE TABLE cards(entry_id INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE,"
             " pos INTEGER NOT NULL, slot INTEGER NOT NULL, card INTEGER NOT NULL, face_down INTEGER NOT NULL DEFAULT 0,"
             " note TEXT NOT NULL DEFAULT '', PRIMARY KEY(entry_id, pos, slot)) WITHOUT ROWID",
             "INSERT INTO entries(id, uid, made, name, question, notes, tags, cards) VALUES"
             " (7, 'u-7', 1700000000000, 'Cleo', 'Old question', 'kept long ago', '\told\t', x'05')",
             "INSERT INTO positions(entry_id, pos, label) VALUES (7, 1, 'Only')",
             "INSERT INTO cards(entry_id, pos, slot, card, note) VALUES (7, 1, 0, 5, 'hierophant again')",
             "PRAGMA user_version = 1"}) {
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }
    if (version == 2) {
      for (const char* sql :
           {"CREATE VIRTUAL TABLE entries_fts USING fts5(name, question, notes, tags,"
            " tokenize = 'unicode61 remove_diacritics 2', prefix = '2 3')",
            "INSERT INTO entries_fts(rowid, name, question, notes, tags) VALUES"
            " (7, 'Cleo', 'Old question', 'kept long ago\nhierophant again', 'old')",
            "PRAGMA user_version = 2"}) {
        ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
      }
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("first-schema"));
}

TEST(JournalUpgradeTest, OlderLayoutsUpgradeKeepingACopy) {
  for (int version : {1, 2}) {
    SCOPED_TRACE(version);
    TempApp app;
    const QString path = app.file(QStringLiteral("Journal.db"));
    WriteOldSchema(path, version);
    JournalStore store;
    const JournalStore::Opened opened = store.Open(path);
    ASSERT_TRUE(opened.ok) << opened.problem.toStdString();
    // An upgrade sets nothing aside but must leave a backup copy that exists.
    EXPECT_TRUE(opened.setAsideAs.isEmpty());
    ASSERT_FALSE(opened.backupPath.isEmpty());
    EXPECT_TRUE(QFile::exists(opened.backupPath));
    EXPECT_EQ(store.SchemaVersion(), kJournalSchemaVersion);
    // The old entry is whole and found by the index, its card's note included.
    const auto entry = store.Read(7);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, QStringLiteral("Cleo"));
    EXPECT_EQ(entry->tags, QStringList{"old"});
    // A card note from the old cards table must be read back and be searchable after the upgrade.
    EXPECT_EQ(entry->positions.at(0).cards[0].note, QStringLiteral("hierophant again"));
    EXPECT_EQ(store.List({.text = QStringLiteral("hierophant")}).size(), 1U);
    EXPECT_EQ(store.Count({.text = QStringLiteral("question")}), 1);
    EXPECT_EQ(store.Tags(), QStringList{"old"});
    EXPECT_EQ(store.DeckNames(), QStringList());
    // Entries kept after the upgrade are listed, counted and offered as filters too.
    JournalEntry later = FullEntry();
    ASSERT_TRUE(store.Keep(later));
    EXPECT_EQ(store.Count({.text = QStringLiteral("cups")}), 1);
    EXPECT_EQ(store.List({}).size(), 2U);
    EXPECT_EQ(store.SpreadNames(), QStringList{"Celtic Cross"});

    // The copy is the file as it was, at its own version.
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("backup-check"));
      db.setDatabaseName(opened.backupPath);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
      EXPECT_EQ(q.value(0).toInt(), version);
      // The query is released before the close so no statement still holds the backup file.
      q = QSqlQuery();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("backup-check"));

    // Opening again upgrades nothing and copies nothing.
    JournalStore again;
    const JournalStore::Opened reopened = again.Open(path);
    EXPECT_TRUE(reopened.ok);
    // A journal already at the current version gets no backup.
    EXPECT_TRUE(reopened.backupPath.isEmpty());
  }
}

TEST_F(JournalStoreTest, DamagedJournalIsSetAsideAndReplaced) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // A real SQLite header followed by filler, so the file looks like a database whose pages cannot
  // be read.
  QByteArray header("SQLite format 3");
  header.append('\0');
  header.append(QByteArray(4080, '\x5a'));
  const Case cases[] = {
      {"text", QByteArray("these are not the pages of a database\n").repeated(200)},
      {"damaged pages", header},
  };
  for (const Case& c : cases) {
    TempApp folder;
    const QString file = folder.file(QStringLiteral("Journal.db"));
    folder.write(QStringLiteral("Journal.db"), c.bytes);
    JournalStore damaged;
    const JournalStore::Opened opened = damaged.Open(file);
    // Opening still succeeds: it reports a problem, moves the original aside unchanged and starts
    // a fresh journal.
    ASSERT_TRUE(opened.ok) << c.what;
    EXPECT_FALSE(opened.problem.isEmpty()) << c.what;
    ASSERT_FALSE(opened.setAsideAs.isEmpty()) << c.what;
    QFile aside(opened.setAsideAs);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), c.bytes) << c.what;
    // The fresh journal works.
    JournalEntry entry = FullEntry();
    EXPECT_TRUE(damaged.Keep(entry)) << c.what;
    EXPECT_EQ(damaged.Count(), 1);
  }
}

TEST_F(JournalStoreTest, JournalOfANewerProgramIsSetAsideUnchanged) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    // A user_version above the current one marks a journal from a newer program. It is set aside
    // rather than read or changed.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("newer"));
  const JournalStore::Opened opened = store.Open(path());
  EXPECT_TRUE(opened.ok);
  EXPECT_TRUE(opened.problem.contains(QStringLiteral("newer")));
  EXPECT_TRUE(QFile::exists(opened.setAsideAs));
  EXPECT_EQ(store.SchemaVersion(), kJournalSchemaVersion);
}

TEST_F(JournalStoreTest, JsonExportAndImportKeepEveryField) {
  OpenStore();
  JournalEntry first = FullEntry(QStringLiteral("Ann"));
  JournalEntry second = FullEntry(QStringLiteral("Bert"));
  second.made = first.made.addSecs(3600);
  // Slot 3 holds a face-down reversed card with a note, so the last slot must round trip too.
  second.positions[1].cards[3] = {-1, true, QStringLiteral("a fool laid last")};
  ASSERT_TRUE(store.Keep(first));
  ASSERT_TRUE(store.Keep(second));
  const QByteArray json = JournalToJson(store.ReadAll());

  TempApp other;
  JournalStore into;
  ASSERT_TRUE(into.Open(other.file(QStringLiteral("Journal.db"))).ok);
  const JournalImport read = JournalFromJson(json);
  ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
  EXPECT_EQ(into.Import(read.entries), 2);
  // Every field, the ids aside, as it was; and the export of the import is the same file.
  std::vector<JournalEntry> before = store.ReadAll();
  std::vector<JournalEntry> after = into.ReadAll();
  ASSERT_EQ(after.size(), 2U);
  for (size_t i = 0; i < 2; ++i) {
    // Ids are store-local, so they are copied over before the entries are compared.
    after[i].id = before[i].id;
    EXPECT_EQ(after[i], before[i]);
  }
  EXPECT_EQ(JournalToJson(into.ReadAll()), json);
  // The same file again adds nothing.
  EXPECT_EQ(into.Import(read.entries), 0);
  EXPECT_EQ(into.Count(), 2);
}

// One bad value anywhere refuses the whole file, and no entries are returned. Card 79 and slot 4
// lie past the accepted ranges, and wrong types, dates or fractions count as bad too.
TEST(JournalJsonTest, RefusesWholeFilesOutOfBounds) {
  struct Case {
    const char* what;
    QByteArray json;
  };
  const Case cases[] = {
      {"not JSON", "{\"format\": "},
      {"another format", R"({"format":"something","version":1,"entries":[]})"},
      {"newer version", R"({"format":"Keswin Tarot journal","version":2,"entries":[]})"},
      {"entries not a list", R"({"format":"Keswin Tarot journal","version":1,"entries":{}})"},
      {"card out of range",
       R"({"format":"Keswin Tarot journal","version":1,"entries":[{"name":"a"},{"positions":[{"cards":[{"slot":0,"card":79}]}]}]})"},
      {"slot out of range", R"({"format":"Keswin Tarot journal","version":1,"entries":[{"positions":[{"cards":[{"slot":4,"card":1}]}]}]})"},
      {"name not text", R"({"format":"Keswin Tarot journal","version":1,"entries":[{"name":5}]})"},
      {"bad date", R"({"format":"Keswin Tarot journal","version":1,"entries":[{"made":"yesterday"}]})"},
      {"deck card", R"({"format":"Keswin Tarot journal","version":1,"entries":[{"deckString":[0]}]})"},
      {"fractional", R"({"format":"Keswin Tarot journal","version":1,"entries":[{"deckSizeMode":0.5}]})"},
  };
  for (const Case& c : cases) {
    const JournalImport read = JournalFromJson(c.json);
    EXPECT_FALSE(read.problem.isEmpty()) << c.what;
    EXPECT_TRUE(read.entries.empty()) << c.what;
  }
  const JournalImport named = JournalFromJson(cases[4].json);
  // The problem names the failing entry counting from 1. Here the card error sits in the second
  // entry.
  EXPECT_TRUE(named.problem.startsWith(QStringLiteral("Entry 2 "))) << named.problem.toStdString();
}

// Rows end in CR LF. A field holding a comma or quote is quoted, with its quotes doubled. Cards
// appear as "position: card name", joined by "; ", with "(reversed)" or "(face down)" added.
TEST(JournalCsvTest, OneQuotedRowPerEntryWithCardNames) {
  JournalEntry entry = FullEntry();
  entry.name = QStringLiteral("Ann, \"Nan\"");
  const QString csv = QString::fromUtf8(JournalToCsv({entry}, StandardCardNames()));
  const QStringList lines = csv.split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines[0], QStringLiteral("Date,Name,Question,Categories,Spread,Deck,Cards,Card notes,Notes,Tags"));
  EXPECT_TRUE(lines[1].contains(QStringLiteral(",\"Ann, \"\"Nan\"\"\",")));
  EXPECT_TRUE(csv.contains(QStringLiteral("Present: Four of Cups (reversed); Present: The Tower XVI (face down); Crossing: King of Swords")))
      << csv.toStdString();
}

}  // namespace
