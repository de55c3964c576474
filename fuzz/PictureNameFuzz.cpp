// Feeds arbitrary bytes, read as UTF-8 picture paths (one per line), to the picture-name reader
// and the deck mapping: it must never crash or hang, every reading stays in the card range, and
// a deck's mapping never gives one picture to two cards.
#include "deckimport/CardNameMatch.h"
#include "deckimport/DeckMapping.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList paths = text.split(u'\n');
  for (const QString& path : paths) {
    const PictureNameReading reading = ReadPictureName(path);
    if (reading.kind == PictureNameReading::Kind::Card && (reading.card < 1 || reading.card > 78)) std::abort();
    if (reading.kind == PictureNameReading::Kind::Number && (reading.number < 0 || reading.number > 78)) std::abort();
  }
  DeckMapping mapping(paths);
  std::set<int> used;
  for (int card = 0; card < DeckMapping::kCards; ++card) {
    const int picture = mapping.Chosen(card);
    if (picture < -1 || picture >= paths.size()) std::abort();
    if (picture >= 0 && !used.insert(picture).second) std::abort();
  }
  return 0;
}
