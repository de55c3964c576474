#pragma once

#include "cards/CardCatalogue.h"
#include "journal/JournalStats.h"
#include "journal/JournalStore.h"

#include <map>
#include <optional>
#include <vector>

class Messages;

// What the journal window does, without the window: the list under the filters, deleting
// with confirmation, notes, files and statistics. Every problem goes through `messages`.
class JournalBrowser {
 public:
  JournalBrowser(JournalStore& store, Messages& messages) : store_(store), messages_(messages) {}

  void SetFilter(const JournalFilter& filter);
  const JournalFilter& filter() const { return filter_; }
  // Counts the entries under the present filter again and forgets the rows read; rows are
  // then read a page at a time as they are asked for, so a long journal lists at once.
  void Refresh();
  int RowCount() const { return count_; }
  // The row'th entry of the list, newest first; null past the end. Valid until the next call.
  const JournalSummary* Row(int row);
  // Rows held in memory, for tests of the paging.
  int RowsRead() const;
  JournalStore& store() { return store_; }
  Messages& messages() { return messages_; }

  std::optional<JournalEntry> Entry(qint64 id);
  // Asks first; true when the entry was deleted.
  bool Delete(qint64 id);
  bool SaveNotes(qint64 id, const QString& notes, const QStringList& tags);

  // The entries the list shows (all of them with no filter) to a file; true when written.
  bool ExportJson(const QString& path);
  bool ExportCsv(const QString& path, const CardNameTables& names);
  // Adds the file's entries that the journal does not hold yet and says how many.
  bool ImportJson(const QString& path);

  JournalStatistics Statistics();

 private:
  JournalStore& store_;
  Messages& messages_;
  JournalFilter filter_;
  int count_ = 0;
  std::map<int, std::vector<JournalSummary>> pages_;  // by page number
};

// "Tuesday 14 December 2026, 09:26" style, in local time, for the list and the questions.
QString JournalDateText(const QDateTime& made);
// The statistics in words: the chi-square figure and the cards that came up markedly often.
QString StatisticsText(const JournalStatistics& stats, const CardNameTables& names);
