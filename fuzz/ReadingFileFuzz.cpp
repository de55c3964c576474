// Feeds arbitrary bytes to the reading-file reader: it must never crash or allocate beyond
// what the input can hold, the preview must agree with the full read, and a reading that
// was accepted must write out to bytes that read back and write out the same.
#include "readingfiles/ReadingFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

namespace {

ReadingFileRead Read(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  // Earlier-format files: every odd spread ID is still stored, as a large-table spread.
  return ReadReadingFrom(buffer, QStringLiteral("fuzz.bin"),
                         [](qint32 id) { return id % 2 != 0 ? std::optional<int>(1) : std::nullopt; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ReadingFileRead read = Read(input);

  QByteArray copy = input;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  const std::optional<ReadingPreview> preview = PeekReadingFrom(buffer);
  if (!read.reading) {
    if (read.problem.text.isEmpty()) std::abort();
    return 0;
  }
  if (!preview || preview->QuerentName != read.reading->QuerentName || preview->Question != read.reading->Question ||
      preview->QuestionCategories != read.reading->QuestionCategories) {
    std::abort();
  }

  const std::optional<QByteArray> written = ReadingFileBytes(*read.reading);
  if (!written) std::abort();
  const ReadingFileRead again = Read(*written);
  if (!again.reading || ReadingFileBytes(*again.reading) != written) std::abort();
  return 0;
}
