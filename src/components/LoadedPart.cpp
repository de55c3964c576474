/*
 * Finds, loads and keeps the shared library of a named part. PartFolders lists the folders to
 * search. LoadPartInterface takes the first of them that holds libkeswin_<name>.so, calls that
 * library's keswin_part entry, and remembers the returned object by name for the rest of the run.
 */
#include "components/LoadedPart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QStringList>

namespace {

QStringList PartFolders() {
  const QString fromEnvironment = qEnvironmentVariable("KESWIN_PARTS_DIR");
  // A set variable replaces both other folders rather than being tried before them.
  if (!fromEnvironment.isEmpty()) return {fromEnvironment};
  const QDir programFolder(QCoreApplication::applicationDirPath());
  return {programFolder.filePath(QStringLiteral("parts")),
          QDir::cleanPath(programFolder.filePath(QStringLiteral(KESWIN_INSTALL_PARTS_RELATIVE)))};
}

}  // namespace

const void* LoadPartInterface(const QString& name, QString* error) {
  // Loaded once per run; the libraries are never unloaded, as objects they made may live on.
  static QHash<QString, const void*> loaded;
  if (const auto found = loaded.constFind(name); found != loaded.constEnd()) return found.value();
  QString reasons;
  for (const QString& folder : PartFolders()) {
    const QString path = QDir(folder).filePath(QStringLiteral("libkeswin_%1.so").arg(name));
    if (!QFile::exists(path)) continue;
    QLibrary library(path);
    using Entry = const void* (*)();
    if (const auto entry = reinterpret_cast<Entry>(library.resolve("keswin_part"))) {
      const void* part = entry();
      loaded.insert(name, part);
      return part;
    }
    // The first folder that holds the file decides. If its entry cannot be resolved, later folders
    // are not tried, and the error reports this library's failure.
    reasons = library.errorString();
    break;
  }
  // Failures are not remembered, so a later call with the same name searches the folders again.
  if (error) {
    *error = reasons.isEmpty()
                 ? QStringLiteral("The program's %1 part (libkeswin_%1.so) is not installed.").arg(name)
                 : QStringLiteral("The program's %1 part could not be loaded: %2").arg(name, reasons);
  }
  return nullptr;
}
