/*
 * Backs the journal window with a JournalStore. It supplies the list's row count and rows under
 * the present filter, fetched 100 at a time into a bounded page cache, and it also handles
 * deleting, notes, export, import and statistics. Each change that alters the list ends in
 * Refresh, which drops the cached pages and counts again, so rows read afterwards match the store.
 * Failures and confirmations are shown through Messages, and the calls return whether the work was
 * done.
 */
#include "journal/JournalBrowser.h"

#include "components/Messages.h"
#include "journal/JournalFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

QString JournalDateText(const QDateTime& made) {
  // The C locale gives the same English day and month names whatever the system language is.
  return QLocale::c().toString(made.toLocalTime(), QStringLiteral("ddd d MMM yyyy, HH:mm"));
}

QString StatisticsText(const JournalStatistics& stats, const CardNameTables& names) {
  // With no readings only this sentence is given; the chi-square figures and the marked cards are
  // left out.
  if (stats.readings == 0) return QStringLiteral("No kept readings match the filters.");
  QString text = QStringLiteral("%1 readings, %2 cards. Chi-square over the cards: %3 with %4 degrees of freedom (p = %5).")
                     .arg(stats.readings)
                     .arg(stats.cardsDrawn)
                     .arg(stats.chiSquare, 0, 'f', 1)
                     .arg(stats.degreesOfFreedom)
                     .arg(stats.pChiSquare, 0, 'g', 3);
  text += QStringLiteral(" Reversed: %1 against %2 by chance.").arg(stats.reversed.observed).arg(stats.reversed.expected, 0, 'f', 1);
  if (stats.marked.empty()) {
    text += QStringLiteral("\nNo card came up markedly more often than chance would give.");
    return text;
  }
  QStringList named;
  // stats.marked holds card numbers, used directly as indexes into stats.cards.
  for (int card : stats.marked) {
    const ChanceCount& count = stats.cards[static_cast<size_t>(card)];
    named << QStringLiteral("%1 (%2 times against %3, p = %4)")
                 .arg(Card_Name(names, card))
                 .arg(count.observed)
                 .arg(count.expected, 0, 'f', 1)
                 .arg(count.pMore, 0, 'g', 2);
  }
  text += QStringLiteral("\nMarkedly more often than chance (binomial test, p below %1): %2.")
              .arg(stats.markedThreshold, 0, 'g', 2)
              .arg(named.join(QStringLiteral(", ")));
  return text;
}

void JournalBrowser::SetFilter(const JournalFilter& filter) {
  filter_ = filter;
  Refresh();
}

namespace {

constexpr int kPageRows = 100;
// Pages kept when the list is scrolled far: the ones farthest from the row asked for go.
constexpr size_t kPagesKept = 20;

}  // namespace

void JournalBrowser::Refresh() {
  // Cached pages belong to the old filter or the old store contents, so all of them go before the
  // count is taken again.
  pages_.clear();
  count_ = store_.Count(filter_);
}

const JournalSummary* JournalBrowser::Row(int row) {
  if (row < 0 || row >= count_) return nullptr;
  // Row 250 lies on page 2, at place 50.
  const int page = row / kPageRows;
  auto found = pages_.find(page);
  if (found == pages_.end()) {
    // Once 20 pages are held, the held page farther from the one asked for is dropped. Holding
    // pages 0 to 19 and asking for 25 drops page 0; holding pages 10 to 29 and asking for 3 drops
    // page 29.
    if (pages_.size() >= kPagesKept) {
      const auto first = pages_.begin();
      const auto last = std::prev(pages_.end());
      pages_.erase(page - first->first > last->first - page ? first : last);
    }
    // A page is one List call at offset page × 100; the last page may come back shorter.
    found = pages_.emplace(page, store_.List(filter_, kPageRows, page * kPageRows)).first;
  }
  const size_t at = static_cast<size_t>(row % kPageRows);
  // The pointer points into a cached page, which a later call may drop.
  return at < found->second.size() ? &found->second[at] : nullptr;
}

int JournalBrowser::RowsRead() const {
  int rows = 0;
  for (const auto& [number, page] : pages_) rows += static_cast<int>(page.size());
  return rows;
}

std::optional<JournalEntry> JournalBrowser::Entry(qint64 id) {
  std::optional<JournalEntry> entry = store_.Read(id);
  if (!entry) messages_.Show(QStringLiteral("The reading is no longer in the journal."), QStringLiteral("Journal"));
  return entry;
}

bool JournalBrowser::Delete(qint64 id) {
  const std::optional<JournalEntry> entry = store_.Read(id);
  if (!entry) return false;
  // For an entry without a name, the " for" part is left out of the question.
  const QString who = entry->name.isEmpty() ? QString() : QStringLiteral(" for ") + entry->name;
  const QString text = QStringLiteral("Delete the reading of %1%2 from the journal?\n\nIt cannot be brought back.")
                           .arg(JournalDateText(entry->made), who);
  if (messages_.Show(text, QStringLiteral("Delete Reading"), MessageButtons::YesNoDefaultNo, MessageIcon::Question) !=
      MessageAnswer::Yes) {
    return false;
  }
  if (!store_.Remove(id)) {
    messages_.Show(QStringLiteral("The reading could not be deleted.\n\n") + store_.lastError(), QStringLiteral("Journal"),
                   MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  // The entry is gone from the count and from its page, so the cache is rebuilt.
  Refresh();
  return true;
}

bool JournalBrowser::SaveNotes(qint64 id, const QString& notes, const QStringList& tags) {
  std::optional<JournalEntry> entry = store_.Read(id);
  // A missing entry and a failed Keep end in the same warning.
  bool ok = entry.has_value();
  if (ok) {
    entry->notes = notes;
    entry->tags = tags;
    ok = store_.Keep(*entry);
  }
  if (!ok) {
    messages_.Show(QStringLiteral("The notes could not be kept in the journal.\n\n") + store_.lastError(),
                   QStringLiteral("Journal"), MessageButtons::Ok, MessageIcon::Warning);
  }
  return ok;
}

bool JournalBrowser::ExportJson(const QString& path) {
  if (const auto problem = WriteJournalFile(path, JournalToJson(store_.ReadAll(filter_)))) {
    messages_.Show(*problem, QStringLiteral("Export Journal"), MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  return true;
}

bool JournalBrowser::ExportCsv(const QString& path, const CardNameTables& names) {
  if (const auto problem = WriteJournalFile(path, JournalToCsv(store_.ReadAll(filter_), names))) {
    messages_.Show(*problem, QStringLiteral("Export Journal"), MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  return true;
}

bool JournalBrowser::ImportJson(const QString& path) {
  const QString title = QStringLiteral("Import Journal");
  QFile file(path);
  // The size is checked before the file is opened, and the read is bounded by the same limit plus
  // one byte.
  if (QFileInfo(path).size() > kMaxJournalFileBytes) {
    messages_.Show(QStringLiteral("The file \"%1\" is too large to be a journal.").arg(path), title, MessageButtons::Ok,
                   MessageIcon::Warning);
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    messages_.Show(QStringLiteral("The file \"%1\" could not be read: %2").arg(path, file.errorString()), title,
                   MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  const JournalImport read = JournalFromJson(file.read(kMaxJournalFileBytes + 1));
  if (!read.problem.isEmpty()) {
    messages_.Show(read.problem, title, MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  const size_t total = read.entries.size();
  // No value means the store took nothing; a count below the file's total means the store judged
  // the rest to be held already.
  const std::optional<int> added = store_.Import(read.entries);
  if (!added) {
    messages_.Show(QStringLiteral("Nothing was imported.\n\n") + store_.lastError(), title, MessageButtons::Ok,
                   MessageIcon::Warning);
    return false;
  }
  Refresh();
  QString text = QStringLiteral("%1 of the file's %2 readings were added to the journal.").arg(*added).arg(total);
  if (static_cast<size_t>(*added) < total) text += QStringLiteral(" The others were in it already.");
  messages_.Show(text, title, MessageButtons::Ok, MessageIcon::Information);
  return true;
}

// Statistics cover the entries under the present filter, like the list.
JournalStatistics JournalBrowser::Statistics() { return ComputeStatistics(store_.Draws(filter_)); }
