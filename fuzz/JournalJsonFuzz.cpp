// Feeds arbitrary bytes to the journal's JSON import: it must never crash, a refused file
// gives a reason and no entries, and an accepted file writes out to JSON that reads back to
// the same entries and writes out the same again.
#include "journal/JournalFiles.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const JournalImport read = JournalFromJson(input);
  if (!read.problem.isEmpty()) {
    if (!read.entries.empty()) std::abort();
    return 0;
  }
  const QByteArray written = JournalToJson(read.entries);
  const JournalImport again = JournalFromJson(written);
  if (!again.problem.isEmpty() || again.entries.size() != read.entries.size()) std::abort();
  if (JournalToJson(again.entries) != written) std::abort();
  return 0;
}
