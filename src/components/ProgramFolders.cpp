/*
 * Decides where the program keeps its settings, database, readings, output, temporary files and
 * mail log. LocateAppPath finds the data folder. ForThisRun then chooses between InAppPath, which
 * keeps everything inside that folder, and ForUser, which spreads it over the XDG base folders and
 * the documents folder. When the user has no database yet, PrepareUserDatabase copies the shipped
 * one into the user's data folder.
 */
#include "components/ProgramFolders.h"

#include "components/Database.h"
#include "components/Paths.h"
#include "components/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifndef KESWIN_INSTALL_DATA_RELATIVE
// The installed data folder, relative to the executable's folder, unless the build defines
// another.
#define KESWIN_INSTALL_DATA_RELATIVE "../share/keswin-tarot"
#endif

namespace {

const QString kFolderName = QStringLiteral("keswin-tarot");

// An XDG base folder: the variable when it holds an absolute path (a relative one is ignored,
// as the XDG base-directory rules ask), else HOME and the default.
QString XdgHome(const char* variable, const QString& fallbackUnderHome) {
  const QString value = qEnvironmentVariable(variable);
  // An unset or empty variable is not absolute, so it also falls back. With XDG_CONFIG_HOME unset
  // and HOME at /home/u, the settings file is /home/u/.config/keswin-tarot/Tarot.ini.
  if (QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  return QDir::cleanPath(QDir::homePath() + u'/' + fallbackUnderHome);
}

QString Trimmed(QString path) {
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

}  // namespace

QString ProgramFolders::CommandFile(const QString& name) const {
  if (QDir::isAbsolutePath(name)) return name;
  // In app-folder mode, relative names are taken from the program's folder; with user folders,
  // from the current working folder.
  if (!userFolders) return appPath + u'/' + name;
  return QDir::current().absoluteFilePath(name);
}

ProgramFolders ProgramFolders::InAppPath(const QString& appPath) {
  ProgramFolders folders;
  folders.appPath = appPath;
  folders.userFolders = false;
  folders.settingsFile = appPath + QStringLiteral("/Tarot.ini");
  folders.databaseFolder = appPath;
  folders.userDatabaseFolder = appPath;
  folders.readings = appPath + QStringLiteral("/Readings");
  folders.output = appPath + QStringLiteral("/Output");
  folders.temp = appPath + QStringLiteral("/temp");
  folders.mailLog = appPath;
  folders.userDecks = appPath + QStringLiteral("/Decks");
  return folders;
}

ProgramFolders ProgramFolders::ForUser(const QString& appPath) {
  ProgramFolders folders;
  folders.appPath = appPath;
  folders.userFolders = true;
  folders.settingsFile = XdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")) + u'/' + kFolderName +
                         QStringLiteral("/Tarot.ini");
  folders.userDatabaseFolder = XdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")) + u'/' + kFolderName;
  // The user's database is used once it exists. Until then the one in appPath is used, and
  // PrepareUserDatabase can make the copy.
  folders.databaseFolder =
      QFileInfo::exists(DatabaseFilePath(folders.userDatabaseFolder)) ? folders.userDatabaseFolder : appPath;
  folders.userDecks = folders.userDatabaseFolder + QStringLiteral("/Decks");
  folders.mailLog = XdgHome("XDG_STATE_HOME", QStringLiteral(".local/state")) + u'/' + kFolderName;
  // Qt reads the documents folder from user-dirs.dirs (XDG_CONFIG_HOME) and falls back to
  // ~/Documents.
  const QString documents = Trimmed(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  folders.readings = documents + QStringLiteral("/Keswin Tarot/Readings");
  folders.output = documents + QStringLiteral("/Keswin Tarot/Output");
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // The runtime folder is used only when it is absolute and exists. Otherwise a temp subfolder of
  // the cache folder is used.
  folders.temp = QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()
                     ? QDir::cleanPath(runtime) + u'/' + kFolderName
                     : XdgHome("XDG_CACHE_HOME", QStringLiteral(".cache")) + u'/' + kFolderName + QStringLiteral("/temp");
  return folders;
}

ProgramFolders ProgramFolders::ForThisRun() {
  const AppLocation location = LocateAppPath();
  // An installed copy, or a portable one whose folder cannot be written, keeps its files in the
  // user's folders.
  if (location.installed || !IsWritableFolder(location.path)) return ForUser(location.path);
  return InAppPath(location.path);
}

AppLocation LocateAppPath() {
  const QString fromEnvironment = qEnvironmentVariable("TAROT_APP_PATH");
  // A path from the environment never counts as installed, so if it is writable everything stays
  // inside it.
  if (!fromEnvironment.isEmpty()) return {Trimmed(fromEnvironment), false};
  const QString executableFolder = Trimmed(QCoreApplication::applicationDirPath());
  const QString installed =
      QDir::cleanPath(executableFolder + u'/' + QStringLiteral(KESWIN_INSTALL_DATA_RELATIVE));
  // A folder with the data beside the program is a build folder or a portable copy.
  if (PathExists(executableFolder + QStringLiteral("/Decks")) || !QFileInfo(installed).isDir())
    return {executableFolder, false};
  // Only with no Decks folder beside the program, and the installed data folder present, does the
  // run count as installed.
  return {installed, true};
}

bool IsWritableFolder(const QString& folder) {
  // Creates the folder as a side effect, so a writable folder exists afterwards.
  const QString made = EnsureFolder(folder);
  if (made.isEmpty()) return false;
  // A real file, not the permission bits: they do not tell of read-only mounts.
  QTemporaryFile probe(made + QStringLiteral("/.keswin-write-test-XXXXXX"));
  // The probe file is removed when it goes out of scope.
  return probe.open();
}

QString PrepareUserDatabase(ProgramFolders& folders) {
  // Nothing is copied when the database already comes from the user's folder. This includes
  // app-folder mode, where both folders are appPath.
  if (folders.databaseFolder == folders.userDatabaseFolder) return {};
  const QString shipped = DatabaseFilePath(folders.appPath);
  const QString folder = EnsureFolder(folders.userDatabaseFolder);
  if (folder.isEmpty()) return QStringLiteral("The folder \"%1\" cannot be created.").arg(folders.userDatabaseFolder);
  QFile source;
  if (QString why; !OpenRegularFile(source, shipped, &why)) return QStringLiteral("The file %1 %2.").arg(shipped, why);
  // Written whole under a temporary name and renamed, so a half copy is never taken for the database.
  QSaveFile copy(DatabaseFilePath(folder));
  if (!copy.open(QIODevice::WriteOnly)) return QStringLiteral("%1: %2").arg(copy.fileName(), copy.errorString());
  while (!source.atEnd()) {
    // Copied in 64 KiB blocks. An empty block with no error just means the end.
    const QByteArray block = source.read(1 << 16);
    if (block.isEmpty() && source.error() != QFileDevice::NoError)
      return QStringLiteral("%1: %2").arg(shipped, source.errorString());
    if (copy.write(block) != block.size()) return QStringLiteral("%1: %2").arg(copy.fileName(), copy.errorString());
  }
  if (!copy.commit()) return QStringLiteral("%1: %2").arg(copy.fileName(), copy.errorString());
  // The run switches to the user's database only after a complete copy. On any earlier failure the
  // shipped database stays in use, and the returned message says why.
  folders.databaseFolder = folder;
  return {};
}
