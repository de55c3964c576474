/*
 * Links the journal store to the rest of the program, showing warnings through Messages and, for
 * command-line export, returning an exit code. OpenJournal is the shared way in: the batch keep
 * and the table keep both report failures the same way, and the export opens the store itself so
 * that it never creates or sets aside a journal.
 */
#include "journal/JournalKeep.h"

#include "components/Messages.h"
#include "components/ProgramFolders.h"
#include "journal/JournalFiles.h"

#include <QDir>
#include <QFileInfo>

// Warns when the journal was set aside even if it then opened, and returns null only when it did
// not open at all.
std::unique_ptr<JournalStore> OpenJournal(const QString& path, Messages& messages) {
  auto store = std::make_unique<JournalStore>();
  const JournalStore::Opened opened = store->Open(path);
  if (!opened.setAsideAs.isEmpty() || !opened.ok) {
    QString text = QStringLiteral("The reading journal could not be opened:\n%1\n\n%2")
                       .arg(QDir::toNativeSeparators(path), opened.problem.trimmed());
    if (!opened.setAsideAs.isEmpty()) {
      text += QStringLiteral("\n\nIt has been set aside as\n%1\nand a new, empty journal started.")
                  .arg(QDir::toNativeSeparators(opened.setAsideAs));
    }
    messages.Show(text, QStringLiteral("Journal"), MessageButtons::Ok, MessageIcon::Warning);
  }
  if (!opened.ok) return nullptr;
  return store;
}

bool KeepTableReading(JournalStore& store, JournalTableParts parts, Messages& messages) {
  JournalEntry entry = EntryFromTable(parts);
  if (!store.Keep(entry)) {
    // The entry may have been deleted in the journal window: keep it as a new one.
    if (entry.id != 0 && !store.Read(entry.id)) {
      entry.id = 0;
      if (store.Keep(entry)) {
        MarkKept(parts, entry);
        return true;
      }
    }
    messages.Show(QStringLiteral("The reading could not be kept in the journal.\n\n") + store.lastError(),
                  QStringLiteral("Journal"), MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  MarkKept(parts, entry);
  return true;
}

// Opens its own store for this single reading, so it works without an open journal window, and
// tags the entry "batch" before CleanTags.
bool KeepBatchReading(const ProgramFolders& folders, JournalTableParts parts, const QString& name, Messages& messages) {
  std::unique_ptr<JournalStore> store = OpenJournal(folders.JournalFile(), messages);
  if (!store) return false;
  JournalEntry entry = EntryFromTable(parts);
  entry.name = name;
  entry.tags = CleanTags(entry.tags << QStringLiteral("batch"));
  if (!store->Keep(entry)) {
    messages.Show(QStringLiteral("The reading could not be kept in the journal.\n\n") + store->lastError(),
                  QStringLiteral("Journal"), MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  return true;
}

// Returns 0 on success and 4 on every failure, with the reason in error.
int ExportJournal(const ProgramFolders& folders, const QString& file, QString& error) {
  if (file.isEmpty()) {
    error = QStringLiteral("--export-journal needs the name of the JSON file to write");
    return 4;
  }
  // An export never makes a journal where there was none, and never sets one aside.
  std::vector<JournalEntry> entries;
  // With no journal file the export still writes a JSON file whose list of entries is empty.
  if (QFileInfo::exists(folders.JournalFile())) {
    JournalStore store;
    const JournalStore::Opened opened = store.Open(folders.JournalFile(), false);
    if (!opened.ok) {
      error = QStringLiteral("the journal %1 could not be read: %2").arg(folders.JournalFile(), opened.problem.simplified());
      return 4;
    }
    entries = store.ReadAll();
  }
  if (const auto problem = WriteJournalFile(file, JournalToJson(entries))) {
    // simplified() folds the multi-line problem into one line for the command-line error.
    error = problem->simplified();
    return 4;
  }
  return 0;
}
