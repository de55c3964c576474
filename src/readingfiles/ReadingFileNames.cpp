/*
 * Proposes names for saved readings that no file in the folder already has, comparing names in
 * lower case, and adds the ".bin" extension where a typed name lacks it.
 */
#include "readingfiles/ReadingFileNames.h"

#include "components/FileNames.h"

#include <QSet>

QString ProposedReadingFileName(const QStringList& namesInFolder) {
  QSet<QString> taken;
  for (const QString& name : namesInFolder) taken.insert(name.toLower());
  QString candidate = QStringLiteral("Tarot.bin");
  // There are fewer names than numbers, so the search ends.
  for (int number = 1; taken.contains(candidate.toLower()); ++number) {
    // The number is padded to at least three digits, so 7 gives "Tarot007.bin" and 1000 gives
    // "Tarot1000.bin".
    candidate = QStringLiteral("Tarot%1.bin").arg(number, 3, 10, QLatin1Char('0'));
  }
  return candidate;
}

QString WithBinExtension(const QString& name) {
  if (name.endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive)) return name;
  return name + QStringLiteral(".bin");
}

QString ProposedReadingFileName(const QStringList& namesInFolder, const QString& querent, const QDate& date,
                                const QString& spread) {
  return FirstFreeFileName(namesInFolder, DatedFileBaseName(querent, date, spread), QStringLiteral(".bin"));
}
