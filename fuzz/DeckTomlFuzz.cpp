// Feeds arbitrary bytes to the deck.toml reader: it must never crash or hang, a refusal names
// its reason, and an accepted description written out reads back to the same description.
#include "deckimport/DeckToml.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const DeckTomlResult read = ReadDeckToml(text);
  if (!read.deck) {
    if (read.error.isEmpty()) std::abort();
    return 0;
  }
  DeckDescription names = *read.deck;
  ReadNamesToml(text, names);
  // The deck's own names may settle the Strength and Justice numbering, never unsettle it.
  SettleStrengthJustice(names);
  if (read.deck->strengthJusticeSwapped && !names.strengthJusticeSwapped) std::abort();
  // What the program writes it reads back alike (major names travel in names/en.toml).
  DeckDescription written = *read.deck;
  written.majorNames.clear();
  const QByteArray out = WriteDeckToml(written);
  const DeckTomlResult again = ReadDeckToml(std::string_view(out.constData(), static_cast<size_t>(out.size())));
  if (!again.deck) std::abort();
  DeckDescription expected = written;
  if (expected.version.isEmpty()) expected.version = QStringLiteral("1.0");
  if (!(again.deck->name == expected.name && again.deck->author == expected.author &&
        again.deck->licence == expected.licence && again.deck->suitNames == expected.suitNames &&
        again.deck->courtNames == expected.courtNames &&
        again.deck->strengthJusticeSwapped == expected.strengthJusticeSwapped))
    std::abort();
  return 0;
}
