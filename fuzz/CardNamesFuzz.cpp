// Feeds arbitrary bytes, read as a deck's card-name file is, to the card-name reader: it must
// never crash or hang, and a final line end must change nothing.
#include "cards/CardCatalogue.h"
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
  const std::optional<CardNameTables> names = ParseCardNames(text);
  if (!text.endsWith(u'\r') && !text.endsWith(u'\n') && ParseCardNames(text + QStringLiteral("\r\n")) != names) {
    std::abort();
  }
  return 0;
}
