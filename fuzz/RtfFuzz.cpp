// Feeds arbitrary bytes to the rich-text reader: it must never crash, hang or grow without
// bound, whatever the input.
#include "components/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QTextDocument document;
  ReadRtf(input, document);
  ReadRtf(input, document, true);
  // What was read must write out and read back without trouble too.
  QTextDocument copy;
  ReadRtf(WriteRtf(document), copy);
  return 0;
}
