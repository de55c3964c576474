// Feeds arbitrary bytes, read as the deck list is, to the deck-list reader: it must never
// crash or hang, a final line end must change nothing, and every listed deck has a caption.
#include "cards/CurrentDeck.h"
#include "cards/DeckRegistry.h"
#include "components/Cp1252.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = DecodeCp1252(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const std::vector<DeckCaption> decks = ParseDeckList(text);
  if (!text.endsWith(u'\r') && !text.endsWith(u'\n') && ParseDeckList(text + QStringLiteral("\r\n")) != decks) {
    std::abort();
  }
  for (const DeckCaption& deck : decks) {
    if (deck.Caption.isEmpty()) std::abort();
  }
  return 0;
}
