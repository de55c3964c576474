#pragma once

#include "journal/JournalEntry.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct CardNameTables;

// The journal as JSON: every field of every entry, so that an import gives the same entries.
QByteArray JournalToJson(const std::vector<JournalEntry>& entries);

struct JournalImport {
  std::vector<JournalEntry> entries;  // all of the file's entries, or none
  QString problem;                    // why the file was refused
};
// Reads a journal JSON file's bytes; anything out of bounds refuses the whole file.
JournalImport JournalFromJson(const QByteArray& bytes);
// The largest file an import reads.
inline constexpr qint64 kMaxJournalFileBytes = 512LL * 1024 * 1024;

// One row per entry for a spreadsheet (RFC 4180 quoting, UTF-8, CR LF), cards by name.
QByteArray JournalToCsv(const std::vector<JournalEntry>& entries, const CardNameTables& names);

// Writes the bytes whole or not at all; the problem, or nothing on success.
std::optional<QString> WriteJournalFile(const QString& path, const QByteArray& bytes);
