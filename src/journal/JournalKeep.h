#pragma once

#include "journal/JournalStore.h"
#include "journal/TableJournal.h"

#include <QString>
#include <memory>

class Messages;
struct ProgramFolders;

// Opens the journal file. A journal that could not be used is reported once, through
// `messages`, with where it was set aside; null only when not even a fresh one could be made.
std::unique_ptr<JournalStore> OpenJournal(const QString& path, Messages& messages);

// Keeps the reading on the table: a new entry the first time, the same entry after. Failures
// are reported through `messages`; the table is left as it is either way.
bool KeepTableReading(JournalStore& store, JournalTableParts parts, Messages& messages);

// A batch run's reading, with the command file's name and question and the tag "batch".
bool KeepBatchReading(const ProgramFolders& folders, JournalTableParts parts, const QString& name, Messages& messages);

// "--export-journal FILE": the whole journal as JSON. 0 written, 4 not written; why on `error`.
int ExportJournal(const ProgramFolders& folders, const QString& file, QString& error);
