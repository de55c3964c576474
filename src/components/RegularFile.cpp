/*
 * Decides by stat whether a path names a regular file and, when it does, opens it read-only for a
 * QFile. NotRegularFileReason turns a stat failure or a kind other than a regular file into a
 * short reason. OpenRegularFile asks it first, then opens the name ResolvePath gives without
 * blocking, checks the open descriptor again with fstat, turns blocking back on and hands the
 * descriptor to the QFile.
 */
#include "components/RegularFile.h"

#include "components/Paths.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Empty for a regular file, else the reason for its kind, with a general one for any kind not
// named here.
QString KindReason(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QStringLiteral("is a folder, not a file");
  if (S_ISFIFO(mode)) return QStringLiteral("is a named pipe (FIFO), not a file");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("is a device, not a file");
  if (S_ISSOCK(mode)) return QStringLiteral("is a socket, not a file");
  return QStringLiteral("is not a file");
}

QString ErrnoReason(int error) {
  // A missing folder on the way, or a file where a folder should be (ENOTDIR), is reported as a
  // missing file too.
  if (error == ENOENT || error == ENOTDIR) return QStringLiteral("does not exist");
  return QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
}

bool Fail(QString* why, const QString& reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

QString NotRegularFileReason(const QString& path) {
  // An empty path is reported as missing without asking the system.
  if (path.isEmpty()) return QStringLiteral("does not exist");
  struct stat info {};
  if (::stat(QFile::encodeName(ResolvePath(path)).constData(), &info) != 0) return ErrnoReason(errno);
  return KindReason(info.st_mode);
}

bool OpenRegularFile(QFile& file, const QString& path, QString* why) {
  if (const QString reason = NotRegularFileReason(path); !reason.isEmpty()) return Fail(why, reason);
  const QString real = ResolvePath(path);
  // Opened without waiting, and its kind checked again on the open file: a pipe put in the
  // file's place after the check above must not hold the program either.
  const int fd = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(why, ErrnoReason(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const QString reason = KindReason(info.st_mode);
    ::close(fd);
    return Fail(why, reason.isEmpty() ? QStringLiteral("is not a file") : reason);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The descriptor, now known to hold a regular file and switched back to blocking reads, is
  // handed to the QFile, which closes it itself once open; when that open fails it is closed here.
  file.setFileName(real);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Fail(why, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
  }
  return true;
}
