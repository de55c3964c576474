/*
 * Builds file names for saved output: DatedFileBaseName joins a name, date and spread into a base
 * name that common file systems accept. FirstFreeFileName, fed by FolderEntryNames, picks the
 * first numbered variant not already in the folder.
 */
#include "components/FileNames.h"

#include "components/Paths.h"

#include <QDir>
#include <QSet>

namespace {

constexpr int kMaxBaseLength = 80;

bool KeptInFileName(QChar c) {
  if (c.unicode() < 32 || c.unicode() == 127) return false;
  // Refused on the file systems a report may be copied to, or a path separator here.
  return !QStringView(u"/\\:*?\"<>|").contains(c);
}

}  // namespace

QString DatedFileBaseName(const QString& name, const QDate& date, const QString& spread) {
  QString joined = (name.trimmed().isEmpty() ? QStringLiteral("Tarot") : name) + u' ' +
                   date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + spread;
  QString kept;
  kept.reserve(joined.size());
  for (const QChar c : joined) {
    if (c.isSpace()) {
      // Every run of whitespace, tabs and line breaks included, becomes one blank, and none is put
      // at the start.
      if (!kept.isEmpty() && !kept.endsWith(u' ')) kept += u' ';
    } else if (KeptInFileName(c)) {
      kept += c;
    }
  }
  while (kept.startsWith(u'.') || kept.startsWith(u' ')) kept.remove(0, 1);
  // The limit counts UTF-16 code units, not characters.
  if (kept.size() > kMaxBaseLength) kept.truncate(kMaxBaseLength);
  // A cut must not leave half of a surrogate pair.
  if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
  while (kept.endsWith(u' ') || kept.endsWith(u'.')) kept.chop(1);
  return kept.isEmpty() ? QStringLiteral("Tarot") : kept;
}

QString FirstFreeFileName(const QStringList& namesInFolder, const QString& base, const QString& extension,
                          const QString& companionSuffix) {
  QSet<QString> taken;
  // Lowercased, so a name that differs only in letter case counts as taken.
  for (const QString& entry : namesInFolder) taken.insert(entry.toLower());
  const auto isFree = [&](const QString& stem) {
    return !taken.contains((stem + extension).toLower()) &&
           (companionSuffix.isEmpty() || !taken.contains((stem + companionSuffix).toLower()));
  };
  if (isFree(base)) return base + extension;
  // There are fewer names than numbers, so the search ends.
  for (int number = 2;; ++number) {
    // Example: with "Reading.html" taken, base "Reading" next tries "Reading (2).html".
    const QString stem = QStringLiteral("%1 (%2)").arg(base).arg(number);
    if (isFree(stem)) return stem + extension;
  }
}

QStringList FolderEntryNames(const QString& folder) {
  return QDir(ResolvePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
