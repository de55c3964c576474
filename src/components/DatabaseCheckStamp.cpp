/*
 * Records which database files passed the full check, and in what state, as lines in a small text
 * file. Each line is a file's stat identity: size, modification and status-change times in
 * nanoseconds, inode number, then absolute path. PassedUnchanged looks up the file's present
 * identity; RecordPassed writes it first.
 */
#include "components/DatabaseCheckStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>

namespace {

constexpr int kKeptFiles = 8;
constexpr qint64 kLargestRecord = 64 * 1024;

// "size change-time-in-ns file-number path" of the file as it is now; empty when it cannot be read.
QString Identity(const QString& file) {
  const QString path = QFileInfo(file).absoluteFilePath();
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
  const qint64 changed = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
  // Both times are kept: setting the modification time back by hand still moves the status-change
  // time, so the identity differs.
  const qint64 inodeChanged = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(qint64(status.st_size))
      .arg(changed)
      .arg(inodeChanged)
      .arg(quint64(status.st_ino))
      .arg(path);
}

QStringList ReadLines(const QString& recordFile) {
  QFile file(recordFile);
  // A record over 64 KiB, or one that cannot be opened, reads as no lines, so every file is
  // checked again.
  if (file.size() > kLargestRecord || !file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

DatabaseCheckStamp::DatabaseCheckStamp(QString recordFile) : recordFile_(std::move(recordFile)) {
  if (recordFile_.isEmpty()) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) recordFile_ = cache + QStringLiteral("/keswin-tarot/checked-databases");
  }
}

bool DatabaseCheckStamp::PassedUnchanged(const QString& databaseFile) const {
  if (recordFile_.isEmpty()) return false;
  const QString identity = Identity(databaseFile);
  return !identity.isEmpty() && ReadLines(recordFile_).contains(identity);
}

void DatabaseCheckStamp::RecordPassed(const QString& databaseFile) const {
  const QString identity = Identity(databaseFile);
  if (recordFile_.isEmpty() || identity.isEmpty()) return;
  // Field five onward is the path, whole even when it holds blanks; any older line for the same
  // file is dropped.
  const QString path = identity.section(u' ', 4);
  QStringList lines{identity};
  for (const QString& line : ReadLines(recordFile_)) {
    // At most eight lines in all: the new one, then the first others read, which are the most
    // recently passed.
    if (line.section(u' ', 4) != path && lines.size() < kKeptFiles) lines << line;
  }
  // A record that cannot be written only means the next run checks again.
  QDir().mkpath(QFileInfo(recordFile_).path());
  // QSaveFile replaces the record only on commit, so a reader never sees half a record.
  QSaveFile out(recordFile_);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write((lines.join(u'\n') + u'\n').toUtf8());
  out.commit();
}
