/*
 * Maps paths onto existing files and folders without regard to letter case. ResolvePath walks the
 * path one component at a time and asks MatchEntry for the real spelling inside the folder
 * resolved so far. PathExists and EnsureFolder both build on it.
 */
#include "components/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Finds the entry of `folder` named `name` without regard to case; exact matches win.
QString MatchEntry(const QString& folder, const QString& name) {
  const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
  // An exact match needs no listing. Otherwise the first listed entry that differs only in case is
  // taken.
  if (QFileInfo::exists(dir.filePath(name))) return name;
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return {};
}

}  // namespace

QString ResolvePath(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;

  QString cleaned = QDir::fromNativeSeparators(path);
  const bool absolute = cleaned.startsWith(u'/');
  const bool trailingSlash = cleaned.endsWith(u'/');
  // Empty parts are dropped, so repeated separators collapse to one.
  const QStringList parts = cleaned.split(u'/', Qt::SkipEmptyParts);

  QString resolved = absolute ? QStringLiteral("/") : QString();
  bool stillMatching = true;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QString part = parts[i];
    // Once a component is missing, nothing below it can exist, so the rest is kept as written. "."
    // and ".." are kept unchanged.
    if (stillMatching && part != u"." && part != u"..") {
      const QString base = resolved.isEmpty() ? QStringLiteral(".") : resolved;
      const QString match = MatchEntry(base, part);
      if (match.isEmpty()) {
        stillMatching = false;
      } else {
        part = match;
      }
    }
    if (!resolved.isEmpty() && !resolved.endsWith(u'/')) resolved += u'/';
    resolved += part;
  }
  if (trailingSlash && !resolved.endsWith(u'/')) resolved += u'/';
  return resolved;
}

bool PathExists(const QString& path) {
  return !path.isEmpty() && QFileInfo::exists(ResolvePath(path));
}

QString EnsureFolder(const QString& path) {
  const QString resolved = ResolvePath(path);
  if (QFileInfo(resolved).isDir()) return resolved;
  // mkpath creates any missing parents. The resolved path is used, so existing folders that differ
  // only in case are reused.
  if (!QDir().mkpath(resolved)) return {};
  return resolved;
}

QString DefaultAppPath() {
  const QString fromEnvironment = qEnvironmentVariable("TAROT_APP_PATH");
  QString path = fromEnvironment.isEmpty() ? QCoreApplication::applicationDirPath() : fromEnvironment;
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}
