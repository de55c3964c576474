#pragma once

#include "journal/JournalEntry.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

// The newest layout of the journal file this program writes (PRAGMA user_version).
inline constexpr int kJournalSchemaVersion = 3;

// What the statistics read of each entry.
struct JournalDraw {
  QByteArray cards;  // one signed byte per card on the table, negative reversed
  int deckSizeMode = 0;
  bool reversedOn = false;
  float reversePercent = 28;
};

// The reading journal: an SQLite file of its own, kept open for the run, written in WAL mode
// with every change in one transaction. Values are always bound, never pasted into SQL.
class JournalStore {
 public:
  JournalStore() = default;
  ~JournalStore();
  JournalStore(const JournalStore&) = delete;
  JournalStore& operator=(const JournalStore&) = delete;

  // How opening went: a file that could not be used was renamed to setAsideAs and a fresh
  // journal made in its place; an upgraded file left its old copy at backupPath.
  struct Opened {
    bool ok = false;
    QString problem;     // why the old file was set aside, or why nothing could be opened
    QString setAsideAs;  // where the unusable file went
    QString backupPath;  // the copy kept before an upgrade
  };
  // Opens (or creates) the journal at `path`, upgrading an older layout. With setAside false an
  // unusable file is left where it is and nothing is opened.
  Opened Open(const QString& path, bool setAside = true);
  bool IsOpen() const { return open_; }
  QString path() const { return path_; }
  int SchemaVersion();
  // The engine's text for the last failure.
  QString lastError() const { return lastError_; }

  // Stores the entry: a new one when its id is 0 (id, uid and date are then filled in), else
  // the stored entry is replaced. False when nothing was written.
  bool Keep(JournalEntry& entry);
  std::optional<JournalEntry> Read(qint64 id);
  bool Remove(qint64 id);
  // Newest first: `limit` entries (every one when negative) after the first `offset`.
  std::vector<JournalSummary> List(const JournalFilter& filter, int limit = -1, int offset = 0);
  std::vector<JournalDraw> Draws(const JournalFilter& filter);
  std::vector<JournalEntry> ReadAll(const JournalFilter& filter = {});
  // Adds the entries in one transaction, skipping those whose uid is already kept; the number
  // added, or nothing when the journal was left unchanged by a failure.
  std::optional<int> Import(std::vector<JournalEntry> entries);
  // How many entries the filter leaves (all of them with no filter).
  int Count(const JournalFilter& filter = {});
  // Distinct values for the window's filters.
  QStringList SpreadNames();
  QStringList DeckNames();
  QStringList Tags();

 private:
  bool OpenFile();
  void Close();
  bool Exec(const QString& sql);
  bool Migrate(int from, Opened& opened);
  bool Insert(JournalEntry& entry);
  bool WriteChildren(const JournalEntry& entry);
  bool WriteSearchText(const JournalEntry& entry);
  // The WHERE clause of the filter; inDateOrder suits a query that walks the date index.
  QString Where(const JournalFilter& filter, QVariantList& values, bool inDateOrder = false) const;
  QStringList Distinct(const char* column);
  bool Fail(const QString& text);

  QString path_;
  QString connection_;
  QSqlDatabase db_;
  bool open_ = false;
  QString lastError_;
};

// The FTS5 query for words typed in a search box: every word must occur, each as a word
// beginning; quotes and operators typed are taken as plain text. Empty for no words.
QString JournalSearchQuery(const QString& typed);
