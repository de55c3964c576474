/*
 * Keeps readings in an SQLite file through Qt's SQL module. Each reading is an entries row with
 * its cards packed as signed bytes, plus positions and cards child rows and an FTS5 row keyed by
 * the entry id for text search. Open checks the file and upgrades its layout step by step after
 * keeping a copy, or sets an unusable file aside and starts empty. Keep and Import write through
 * Insert inside one transaction, so an entry, its children and its search text change together.
 * List, Count, Draws and ReadAll share the filter SQL that Where builds, and failures leave their
 * text in lastError_.
 */
#include "journal/JournalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QRegularExpression>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace {

// Gives each OpenFile call its own connection name, since Qt keys database connections by name.
std::atomic<int> connectionCount{0};

// Empty text is stored as empty, never as NULL (the columns refuse NULL).
QString Text(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// Tags are kept between tabs, so one bound instr() finds a whole tag.
QString TagsColumn(const QStringList& tags) {
  // No tags give a null string, which Text turns into an empty column.
  if (tags.isEmpty()) return {};
  // Tags a and b are stored as tab, a, tab, b, tab, so looking for a between tabs cannot hit a tag
  // such as ab.
  return u'\t' + tags.join(u'\t') + u'\t';
}

}  // namespace

QStringList CleanTags(const QStringList& tags) {
  QStringList clean;
  for (const QString& tag : tags) {
    const QString plain = tag.simplified();
    // simplified() trims and collapses inner white space. Duplicates are dropped without regard to
    // case and the first spelling is kept, so Love, love and " love " leave only Love.
    if (!plain.isEmpty() && !clean.contains(plain, Qt::CaseInsensitive)) clean << plain;
  }
  return clean;
}

namespace {

QStringList TagsFromColumn(const QString& column) { return column.split(u'\t', Qt::SkipEmptyParts); }

QByteArray CardBytes(const JournalEntry& entry) {
  QByteArray bytes;
  // Each card number goes into one byte with its sign, so a reversed card stays negative. Empty
  // slots are already skipped by EntryCards.
  for (qint16 card : EntryCards(entry)) bytes.append(static_cast<char>(card));
  return bytes;
}

std::vector<qint16> CardsFromBytes(const QByteArray& bytes) {
  std::vector<qint16> cards;
  cards.reserve(static_cast<size_t>(bytes.size()));
  // Reads each byte as signed so reversed cards come back negative.
  for (char byte : bytes) cards.push_back(static_cast<qint16>(static_cast<signed char>(byte)));
  return cards;
}

// Everything the search looks through beside name and question: the reading's notes and
// every card's note.
QString SearchNotes(const JournalEntry& entry) {
  QStringList notes{entry.notes};
  for (const JournalPosition& position : entry.positions) {
    for (const JournalCard& card : position.cards) {
      if (!card.note.isEmpty()) notes << card.note;
    }
  }
  return notes.join(u'\n');
}

// Gives the start of the day in local time as milliseconds since the epoch, the same scale Insert
// stores in made.
qint64 MsOf(const QDate& date) { return date.startOfDay().toUTC().toMSecsSinceEpoch(); }

// The first layout; later versions are steps from it, so a journal of any age upgrades.
const char* const kVersion1[] = {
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
};

// Version 2: the full-text index over name, question, notes (the reading's and the cards')
// and tags; prefixes of two and three letters make search-as-you-type quick.
const char* const kVersion2[] = {
    "CREATE VIRTUAL TABLE entries_fts USING fts5(name, question, notes, tags,"
    " tokenize = 'unicode61 remove_diacritics 2', prefix = '2 3')",
};

// Version 3: the filters' choices are read from indexes, a step per distinct value, so the
// journal window opens quickly however many readings it holds.
const char* const kVersion3[] = {
    "CREATE INDEX entries_spread ON entries(spread_name)",
    "CREATE INDEX entries_deck ON entries(deck)",
    "CREATE INDEX entries_tags ON entries(tags)",
};

}  // namespace

std::vector<qint16> EntryCards(const JournalEntry& entry) {
  std::vector<qint16> cards;
  for (const JournalPosition& position : entry.positions) {
    for (const JournalCard& slot : position.cards) {
      if (slot.card != 0) cards.push_back(slot.card);
    }
  }
  return cards;
}

QString JournalSearchQuery(const QString& typed) {
  QStringList terms;
  // Splits at white space and double quotes, so a typed quote can never close a quoted term. At
  // most 16 terms of at most 100 characters are kept. "sun mo" becomes two quoted prefix terms
  // that FTS5 joins with AND.
  for (const QString& word : typed.split(QRegularExpression(QStringLiteral("[\\s\"]+")), Qt::SkipEmptyParts)) {
    if (terms.size() == 16) break;
    QString plain = word.left(100);
    // FTS5 splits the quoted text at punctuation itself; inside quotes nothing is an operator.
    terms << u'"' + plain + QStringLiteral("\"*");
  }
  return terms.join(u' ');
}

JournalStore::~JournalStore() { Close(); }

void JournalStore::Close() {
  // Does nothing when no connection was made. db_ is reset before removeDatabase, because Qt warns
  // when a connection is removed while a handle to it is still alive.
  if (connection_.isEmpty()) return;
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
  connection_.clear();
  open_ = false;
}

bool JournalStore::Fail(const QString& text) {
  lastError_ = text;
  return false;
}

bool JournalStore::Exec(const QString& sql) {
  QSqlQuery query(db_);
  if (!query.exec(sql)) return Fail(query.lastError().text());
  return true;
}

bool JournalStore::OpenFile() {
  Close();
  connection_ = QStringLiteral("keswin-journal-%1").arg(connectionCount.fetch_add(1));
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db_.setDatabaseName(path_);
  // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
  db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
  if (!db_.open()) return Fail(db_.lastError().text());
  // A file that is not a database, or is damaged, fails here.
  QSqlQuery check(db_);
  if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")) || !check.next()) return Fail(check.lastError().text());
  if (check.value(0).toString() != QStringLiteral("ok")) return Fail(check.value(0).toString());
  check.finish();
  // WAL lets reads go on while a reading is being kept. Foreign keys are switched on per
  // connection, and without them ON DELETE CASCADE would not remove positions and cards with their
  // entry.
  if (!Exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !Exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
      !Exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
    return false;
  }
  return true;
}

JournalStore::Opened JournalStore::Open(const QString& path, bool setAside) {
  Opened opened;
  path_ = path;
  // The folder is made first so SQLite can create the file inside it.
  QDir().mkpath(QFileInfo(path).absolutePath());
  bool usable = OpenFile();
  // -1 marks a file that could not be opened. A new, empty file reads as version 0 and gets the
  // full layout from Migrate.
  int version = usable ? SchemaVersion() : -1;
  if (usable && version > kJournalSchemaVersion) {
    usable = Fail(QStringLiteral("It was written by a newer version of the program."));
  }
  if (usable && version < kJournalSchemaVersion) usable = Migrate(version, opened);
  if (!usable) {
    opened.problem = lastError_;
    Close();
    if (!setAside) return opened;
    // The file is kept for the user under a new name; the journal starts again empty.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The replacement name is the path without its suffix plus ".set-aside-" and the time. A
    // number is appended before .db until the name is free.
    QString aside = path.chopped(QFileInfo(path).suffix().size() + 1) + QStringLiteral(".set-aside-") + stamp + QStringLiteral(".db");
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = aside.chopped(3) + QStringLiteral("-%1.db").arg(n);
    // A missing file has nothing to move. A file that cannot be moved stops the open here, so it
    // is never replaced by a new journal.
    if (QFileInfo::exists(path) && !QFile::rename(path, aside)) {
      opened.problem += QStringLiteral("\nIt could not be set aside: %1").arg(aside);
      return opened;
    }
    // Any WAL and shared-memory files are moved under the set-aside name, so they stay with the
    // file they belong to.
    for (const char* extra : {"-wal", "-shm"}) {
      const QString side = path + QString::fromLatin1(extra);
      if (QFileInfo::exists(side)) QFile::rename(side, aside + QString::fromLatin1(extra));
    }
    opened.setAsideAs = aside;
    // Migrate from 0 builds every layout step in a fresh file at the original path.
    if (!OpenFile() || !Migrate(0, opened)) {
      opened.problem += QStringLiteral("\nA new journal could not be made: ") + lastError_;
      Close();
      return opened;
    }
  }
  open_ = true;
  opened.ok = true;
  return opened;
}

// user_version holds the layout version, which Migrate writes as its last step.
int JournalStore::SchemaVersion() {
  QSqlQuery query(db_);
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
  return query.value(0).toInt();
}

bool JournalStore::Migrate(int from, Opened& opened) {
  if (from > 0) {
    // The file as it was stays beside the journal until the user removes it.
    QString backup = path_.chopped(QFileInfo(path_).suffix().size() + 1) + QStringLiteral(".v%1.db").arg(from);
    for (int n = 2; QFileInfo::exists(backup); ++n) backup = backup.chopped(3) + QStringLiteral("-%1.db").arg(n);
    QSqlQuery copy(db_);
    // VACUUM INTO refuses to write over a file that already exists, which is why the loop above
    // finds a free name.
    copy.prepare(QStringLiteral("VACUUM INTO ?"));
    copy.addBindValue(backup);
    if (!copy.exec()) return Fail(QStringLiteral("A copy could not be kept before the upgrade: ") + copy.lastError().text());
    opened.backupPath = backup;
  }
  // All steps and the new version number share one transaction, so a failed upgrade leaves the
  // file at its old version.
  if (!db_.transaction()) return Fail(db_.lastError().text());
  auto run = [this](const auto& steps) {
    for (const char* sql : steps) {
      if (!Exec(QString::fromLatin1(sql))) return false;
    }
    return true;
  };
  bool ok = true;
  // Each step runs only for files older than it: a version-1 file skips the first step and gets
  // the second and third.
  if (from < 1) ok = run(kVersion1);
  if (ok && from < 2) {
    ok = run(kVersion2);
    // Entries kept before the index existed are indexed now.
    for (const JournalEntry& entry : ok ? ReadAll() : std::vector<JournalEntry>{}) {
      if (!WriteSearchText(entry)) {
        ok = false;
        break;
      }
    }
  }
  if (ok && from < 3) ok = run(kVersion3);
  ok = ok && Exec(QStringLiteral("PRAGMA user_version = %1").arg(kJournalSchemaVersion));
  if (!ok) {
    const QString why = lastError_;
    db_.rollback();
    return Fail(why);
  }
  if (!db_.commit()) return Fail(db_.lastError().text());
  return true;
}

bool JournalStore::WriteSearchText(const JournalEntry& entry) {
  QSqlQuery remove(db_);
  // Removing any old row first lets the same call index a new entry and re-index a changed one,
  // keeping one search row per id.
  remove.prepare(QStringLiteral("DELETE FROM entries_fts WHERE rowid = ?"));
  remove.addBindValue(entry.id);
  if (!remove.exec()) return Fail(remove.lastError().text());
  QSqlQuery insert(db_);
  insert.prepare(QStringLiteral("INSERT INTO entries_fts(rowid, name, question, notes, tags) VALUES (?, ?, ?, ?, ?)"));
  insert.addBindValue(entry.id);
  insert.addBindValue(Text(entry.name));
  insert.addBindValue(Text(entry.question));
  insert.addBindValue(Text(SearchNotes(entry)));
  // Tags are joined by spaces here so the tokenizer sees each tag's words.
  insert.addBindValue(Text(entry.tags.join(u' ')));
  if (!insert.exec()) return Fail(insert.lastError().text());
  return true;
}

bool JournalStore::WriteChildren(const JournalEntry& entry) {
  // Child rows are replaced wholesale: the old positions and cards go, then the current ones are
  // written.
  for (const char* table : {"positions", "cards"}) {
    QSqlQuery remove(db_);
    remove.prepare(QStringLiteral("DELETE FROM %1 WHERE entry_id = ?").arg(QString::fromLatin1(table)));
    remove.addBindValue(entry.id);
    if (!remove.exec()) return Fail(remove.lastError().text());
  }
  QSqlQuery position(db_);
  position.prepare(QStringLiteral("INSERT INTO positions(entry_id, pos, label, comment, categories, row, col) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  QSqlQuery card(db_);
  card.prepare(QStringLiteral("INSERT INTO cards(entry_id, pos, slot, card, face_down, note) VALUES (?, ?, ?, ?, ?, ?)"));
  // Positions are numbered from 1 by their place in the list, the number Read uses to rebuild the
  // order.
  for (size_t i = 0; i < entry.positions.size(); ++i) {
    const JournalPosition& pos = entry.positions[i];
    position.addBindValue(entry.id);
    position.addBindValue(static_cast<int>(i + 1));
    position.addBindValue(Text(pos.label));
    position.addBindValue(Text(pos.comment));
    position.addBindValue(Text(pos.categories));
    position.addBindValue(static_cast<double>(pos.row));
    position.addBindValue(static_cast<double>(pos.col));
    if (!position.exec()) return Fail(position.lastError().text());
    // A position has four slots. A slot with neither a card nor a note is not stored, and Read
    // leaves it at its default.
    for (int slot = 0; slot < 4; ++slot) {
      const JournalCard& held = pos.cards[static_cast<size_t>(slot)];
      if (held.card == 0 && held.note.isEmpty()) continue;
      card.addBindValue(entry.id);
      card.addBindValue(static_cast<int>(i + 1));
      card.addBindValue(slot);
      card.addBindValue(static_cast<int>(held.card));
      card.addBindValue(held.faceDown ? 1 : 0);
      card.addBindValue(Text(held.note));
      if (!card.exec()) return Fail(card.lastError().text());
    }
  }
  return true;
}

bool JournalStore::Insert(JournalEntry& entry) {
  // An id of 0 means the entry was never stored, and any other id updates that row.
  const bool fresh = entry.id == 0;
  QSqlQuery query(db_);
  const QString columns = QStringLiteral(
      "uid = ?, made = ?, name = ?, question = ?, categories = ?, spread_id = ?, spread_name = ?, large_table = ?, "
      "deck = ?, deck_size = ?, reversed_on = ?, reverse_percent = ?, notes = ?, tags = ?, deck_string = ?, cards = ?");
  if (fresh) {
    query.prepare(QStringLiteral(
        "INSERT INTO entries(uid, made, name, question, categories, spread_id, spread_name, large_table, deck, deck_size,"
        " reversed_on, reverse_percent, notes, tags, deck_string, cards) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  } else {
    query.prepare(QStringLiteral("UPDATE entries SET ") + columns + QStringLiteral(" WHERE id = ?"));
  }
  query.addBindValue(Text(entry.uid));
  query.addBindValue(entry.made.toMSecsSinceEpoch());
  query.addBindValue(Text(entry.name));
  query.addBindValue(Text(entry.question));
  query.addBindValue(Text(entry.categories));
  query.addBindValue(entry.spreadId);
  query.addBindValue(Text(entry.spreadName));
  query.addBindValue(entry.largeTable);
  query.addBindValue(Text(entry.deckName));
  query.addBindValue(entry.deckSizeMode);
  query.addBindValue(entry.reversedOn ? 1 : 0);
  query.addBindValue(static_cast<double>(entry.reversePercent));
  query.addBindValue(Text(entry.notes));
  query.addBindValue(Text(TagsColumn(entry.tags)));
  // A null deck string is written as an empty blob rather than as NULL.
  query.addBindValue(entry.deckString.isNull() ? QByteArray("") : entry.deckString);
  query.addBindValue(CardBytes(entry));
  if (!fresh) query.addBindValue(entry.id);
  if (!query.exec()) return Fail(query.lastError().text());
  // An update that touched no row means the entry has been removed. Failing here keeps children
  // and search text from being written for a row that is gone.
  if (!fresh && query.numRowsAffected() != 1) return Fail(QStringLiteral("The journal entry is no longer there."));
  // The new row's id is needed before the children and the search text, which are keyed by it.
  if (fresh) entry.id = query.lastInsertId().toLongLong();
  return WriteChildren(entry) && WriteSearchText(entry);
}

bool JournalStore::Keep(JournalEntry& entry) {
  if (!open_) return Fail(QStringLiteral("The journal is not open."));
  // Works on a copy so the caller's entry changes only after the commit succeeds. A failure leaves
  // it as it was, id included.
  JournalEntry stored = entry;
  stored.tags = CleanTags(stored.tags);
  // A missing uid is made here once and then kept. Import matches on uid to skip entries that are
  // already present.
  if (stored.uid.isEmpty()) stored.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (!stored.made.isValid()) stored.made = QDateTime::currentDateTimeUtc();
  if (!db_.transaction()) return Fail(db_.lastError().text());
  if (!Insert(stored)) {
    db_.rollback();
    return false;
  }
  if (!db_.commit()) {
    const QString why = db_.lastError().text();
    db_.rollback();
    return Fail(why);
  }
  entry = std::move(stored);
  return true;
}

std::optional<JournalEntry> JournalStore::Read(qint64 id) {
  if (!db_.isOpen()) return std::nullopt;
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral(
      "SELECT uid, made, name, question, categories, spread_id, spread_name, large_table, deck, deck_size,"
      " reversed_on, reverse_percent, notes, tags, deck_string FROM entries WHERE id = ?"));
  query.addBindValue(id);
  if (!query.exec() || !query.next()) return std::nullopt;
  JournalEntry entry;
  entry.id = id;
  entry.uid = query.value(0).toString();
  entry.made = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
  entry.name = query.value(2).toString();
  entry.question = query.value(3).toString();
  entry.categories = query.value(4).toString();
  entry.spreadId = query.value(5).toInt();
  entry.spreadName = query.value(6).toString();
  entry.largeTable = query.value(7).toInt();
  entry.deckName = query.value(8).toString();
  entry.deckSizeMode = query.value(9).toInt();
  entry.reversedOn = query.value(10).toInt() != 0;
  entry.reversePercent = static_cast<float>(query.value(11).toDouble());
  entry.notes = query.value(12).toString();
  entry.tags = TagsFromColumn(query.value(13).toString());
  entry.deckString = query.value(14).toByteArray();
  // A NULL deck_string reads as a null array and is turned into an empty one.
  if (entry.deckString.isNull()) entry.deckString = QByteArray("");

  QSqlQuery positions(db_);
  positions.setForwardOnly(true);
  positions.prepare(QStringLiteral("SELECT pos, label, comment, categories, row, col FROM positions WHERE entry_id = ? ORDER BY pos"));
  positions.addBindValue(id);
  if (!positions.exec()) return std::nullopt;
  while (positions.next()) {
    const int pos = positions.value(0).toInt();
    // Positions outside 1..1000 are ignored. Gaps in the numbering become default positions,
    // because the list is resized up to the highest number seen.
    if (pos < 1 || pos > 1000) continue;
    if (entry.positions.size() < static_cast<size_t>(pos)) entry.positions.resize(static_cast<size_t>(pos));
    JournalPosition& into = entry.positions[static_cast<size_t>(pos - 1)];
    into.label = positions.value(1).toString();
    into.comment = positions.value(2).toString();
    into.categories = positions.value(3).toString();
    into.row = static_cast<float>(positions.value(4).toDouble());
    into.col = static_cast<float>(positions.value(5).toDouble());
  }
  QSqlQuery cards(db_);
  cards.setForwardOnly(true);
  cards.prepare(QStringLiteral("SELECT pos, slot, card, face_down, note FROM cards WHERE entry_id = ?"));
  cards.addBindValue(id);
  if (!cards.exec()) return std::nullopt;
  while (cards.next()) {
    const int pos = cards.value(0).toInt();
    const int slot = cards.value(1).toInt();
    // Card rows for a position that was not read, or for a slot outside 0..3, are dropped.
    if (pos < 1 || static_cast<size_t>(pos) > entry.positions.size() || slot < 0 || slot > 3) continue;
    JournalCard& card = entry.positions[static_cast<size_t>(pos - 1)].cards[static_cast<size_t>(slot)];
    card.card = static_cast<qint16>(cards.value(2).toInt());
    card.faceDown = cards.value(3).toInt() != 0;
    card.note = cards.value(4).toString();
  }
  return entry;
}

bool JournalStore::Remove(qint64 id) {
  if (!open_) return Fail(QStringLiteral("The journal is not open."));
  if (!db_.transaction()) return Fail(db_.lastError().text());
  bool ok = true;
  // The search row goes first. Deleting the entry then cascades to its positions and cards, since
  // OpenFile switched foreign keys on.
  for (const char* sql : {"DELETE FROM entries_fts WHERE rowid = ?", "DELETE FROM entries WHERE id = ?"}) {
    QSqlQuery query(db_);
    query.prepare(QString::fromLatin1(sql));
    query.addBindValue(id);
    if (!query.exec()) {
      ok = Fail(query.lastError().text());
      break;
    }
  }
  if (!ok) {
    db_.rollback();
    return false;
  }
  // A failed commit records its error and returns false through Fail.
  return db_.commit() || Fail(db_.lastError().text());
}

QString JournalStore::Where(const JournalFilter& filter, QVariantList& values, bool inDateOrder) const {
  QStringList terms;
  const QString search = JournalSearchQuery(filter.text);
  if (!search.isEmpty()) {
    // "+id" keeps SQLite from fetching every match by its id and sorting them all: the date
    // index is walked newest first instead, so a page stops after its last row.
    terms << (inDateOrder ? QStringLiteral("+id") : QStringLiteral("id")) +
                 QStringLiteral(" IN (SELECT rowid FROM entries_fts WHERE entries_fts MATCH ?)");
    values << search;
  }
  if (filter.card >= 1 && filter.card <= 78) {
    // cards is a byte string, so instr finds card 5 either as byte 5 (upright) or as byte -5
    // (reversed).
    terms << QStringLiteral("(instr(cards, ?) > 0 OR instr(cards, ?) > 0)");
    values << QByteArray(1, static_cast<char>(filter.card)) << QByteArray(1, static_cast<char>(-filter.card));
  }
  if (!filter.spreadName.isEmpty()) {
    terms << QStringLiteral("spread_name = ?");
    values << filter.spreadName;
  }
  if (!filter.deckName.isEmpty()) {
    terms << QStringLiteral("deck = ?");
    values << filter.deckName;
  }
  if (!filter.tag.isEmpty()) {
    terms << QStringLiteral("instr(tags, ?) > 0");
    // The tag is wrapped in tabs, the form TagsColumn stores, so only a whole tag matches. instr
    // compares bytes, so case matters.
    values << u'\t' + filter.tag + u'\t';
  }
  if (filter.from.isValid()) {
    terms << QStringLiteral("made >= ?");
    values << MsOf(filter.from);
  }
  if (filter.to.isValid()) {
    terms << QStringLiteral("made < ?");
    // The end date counts in full: the bound is the start of the following day.
    values << MsOf(filter.to.addDays(1));
  }
  return terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

std::vector<JournalSummary> JournalStore::List(const JournalFilter& filter, int limit, int offset) {
  std::vector<JournalSummary> list;
  if (!open_) return list;
  QVariantList values;
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT id, made, name, question, spread_name, deck, cards FROM entries") +
                Where(filter, values, true) + QStringLiteral(" ORDER BY made DESC, id DESC LIMIT ? OFFSET ?"));
  for (const QVariant& value : values) query.addBindValue(value);
  // A negative limit becomes -1, which SQLite takes as no limit, and a negative offset becomes 0.
  query.addBindValue(limit < 0 ? -1 : limit);
  query.addBindValue(std::max(0, offset));
  if (!query.exec()) {
    lastError_ = query.lastError().text();
    return list;
  }
  while (query.next()) {
    JournalSummary row;
    row.id = query.value(0).toLongLong();
    row.made = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
    row.name = query.value(2).toString();
    row.question = query.value(3).toString();
    row.spreadName = query.value(4).toString();
    row.deckName = query.value(5).toString();
    row.cards = CardsFromBytes(query.value(6).toByteArray());
    list.push_back(std::move(row));
  }
  return list;
}

std::vector<JournalDraw> JournalStore::Draws(const JournalFilter& filter) {
  std::vector<JournalDraw> draws;
  if (!open_) return draws;
  QVariantList values;
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT cards, deck_size, reversed_on, reverse_percent FROM entries") + Where(filter, values));
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) {
    lastError_ = query.lastError().text();
    return draws;
  }
  while (query.next()) {
    // Only the fields ComputeStatistics needs are fetched: the card bytes, the deck size mode and
    // the two reversal settings.
    draws.push_back(JournalDraw{query.value(0).toByteArray(), query.value(1).toInt(), query.value(2).toInt() != 0,
                                static_cast<float>(query.value(3).toDouble())});
  }
  return draws;
}

std::vector<JournalEntry> JournalStore::ReadAll(const JournalFilter& filter) {
  std::vector<JournalEntry> entries;
  QVariantList values;
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  // Ids are gathered first and each entry is then loaded by Read, oldest first. An entry that Read
  // cannot load is left out.
  query.prepare(QStringLiteral("SELECT id FROM entries") + Where(filter, values) + QStringLiteral(" ORDER BY made, id"));
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) return entries;
  std::vector<qint64> ids;
  while (query.next()) ids.push_back(query.value(0).toLongLong());
  for (qint64 id : ids) {
    if (auto entry = Read(id)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<int> JournalStore::Import(std::vector<JournalEntry> entries) {
  if (!open_) {
    Fail(QStringLiteral("The journal is not open."));
    return std::nullopt;
  }
  if (!db_.transaction()) {
    Fail(db_.lastError().text());
    return std::nullopt;
  }
  int added = 0;
  QSqlQuery known(db_);
  // One prepared look-up is reused for every entry, and finish() resets it before the next bind.
  known.prepare(QStringLiteral("SELECT 1 FROM entries WHERE uid = ?"));
  for (JournalEntry& entry : entries) {
    // An entry with no uid gets a fresh one and so is always added.
    if (entry.uid.isEmpty()) entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    known.addBindValue(Text(entry.uid));
    if (!known.exec()) {
      Fail(known.lastError().text());
      db_.rollback();
      return std::nullopt;
    }
    const bool present = known.next();
    known.finish();
    // An entry whose uid is already kept is skipped, so importing the same file twice adds nothing
    // the second time.
    if (present) continue;
    // The id is cleared so Insert adds a new row instead of updating whatever row had that id
    // here.
    entry.id = 0;
    entry.tags = CleanTags(entry.tags);
    if (!entry.made.isValid()) entry.made = QDateTime::currentDateTimeUtc();
    // Any failure rolls back the whole import, so nothing is added unless every new entry goes in.
    if (!Insert(entry)) {
      db_.rollback();
      return std::nullopt;
    }
    ++added;
  }
  if (!db_.commit()) {
    Fail(db_.lastError().text());
    db_.rollback();
    return std::nullopt;
  }
  // The number of entries actually added, with skipped duplicates left out.
  return added;
}

int JournalStore::Count(const JournalFilter& filter) {
  if (!open_) return 0;
  QVariantList values;
  QString sql;
  const QString search = JournalSearchQuery(filter.text);
  JournalFilter textOnly;
  textOnly.text = filter.text;
  // Comparing with a filter that holds only the text shows whether the text is the sole condition.
  if (!search.isEmpty() && filter == textOnly) {
    // The index holds one row per entry: counting there spares a look-up of every match.
    sql = QStringLiteral("SELECT count(*) FROM entries_fts WHERE entries_fts MATCH ?");
    values << search;
  } else {
    sql = QStringLiteral("SELECT count(*) FROM entries") + Where(filter, values);
  }
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  query.prepare(sql);
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec() || !query.next()) {
    lastError_ = query.lastError().text();
    return 0;
  }
  return query.value(0).toInt();
}

QStringList JournalStore::Distinct(const char* column) {
  QStringList values;
  if (!open_) return values;
  // From one value to the next through the column's index: as many steps as there are
  // values, where DISTINCT would read every entry.
  const QString name = QString::fromLatin1(column);
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  // The recursion starts at the smallest non-empty value, and each step asks the index for the
  // next larger one, stopping at NULL. The result is then sorted without regard to case.
  if (!query.exec(QStringLiteral("WITH RECURSIVE next(value) AS (SELECT min(%1) FROM entries WHERE %1 > ''"
                                 " UNION ALL SELECT (SELECT min(%1) FROM entries WHERE %1 > value) FROM next"
                                 " WHERE value IS NOT NULL)"
                                 " SELECT value FROM next WHERE value IS NOT NULL ORDER BY value COLLATE NOCASE")
                      .arg(name))) {
    lastError_ = query.lastError().text();
    return values;
  }
  while (query.next()) values << query.value(0).toString();
  return values;
}

QStringList JournalStore::SpreadNames() { return Distinct("spread_name"); }

QStringList JournalStore::DeckNames() { return Distinct("deck"); }

QStringList JournalStore::Tags() {
  QStringList tags;
  // Each distinct tags column can hold several tags, so they are split and gathered without
  // repeats before sorting.
  for (const QString& column : Distinct("tags")) {
    for (const QString& tag : TagsFromColumn(column)) {
      if (!tags.contains(tag)) tags << tag;
    }
  }
  tags.sort(Qt::CaseInsensitive);
  return tags;
}
