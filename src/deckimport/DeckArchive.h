#pragma once

#include <QString>

// Bounds on what an archive may unpack to, so that a crafted archive ends with a message
// instead of filling the disk.
struct ArchiveLimits {
  int maxEntries = 2000;
  qint64 maxEntryBytes = 512LL * 1024 * 1024;
  qint64 maxTotalBytes = 512LL * 1024 * 1024;
  // Unpacked bytes per byte of archive, checked once the unpacked bytes pass ratioFloorBytes:
  // pictures hardly compress, a bomb compresses a thousandfold.
  qint64 maxRatio = 100;
  qint64 ratioFloorBytes = 16LL * 1024 * 1024;
};

struct UnpackResult {
  bool ok = false;
  bool badInput = false;  // refused (paths, links, bounds, damage); else the target could not be written
  QString error;
};

// Whether the file's name says it is an archive the import reads (.zip, .tar, .tar.gz, .tgz,
// .tar.bz2, .tar.xz).
bool IsDeckArchiveName(const QString& path);

// Unpacks the archive into `targetFolder` (an empty folder the caller owns and removes). An
// entry whose path leaves the folder (absolute, "..") or that is a link refuses the whole
// archive, as do the bounds; what was unpacked before stays for the caller to remove.
// The unpacking is done by the "archive" part, loaded on first use so that libarchive is mapped
// only when an archive is imported; a part that cannot be loaded is told as the error.
UnpackResult UnpackDeckArchive(const QString& archivePath, const QString& targetFolder, const ArchiveLimits& limits = {});

// The part's own unpacking, with libarchive (its tests call it directly).
UnpackResult UnpackWithLibArchive(const QString& archivePath, const QString& targetFolder, const ArchiveLimits& limits = {});

class ArchivePart {
 public:
  virtual UnpackResult Unpack(const QString& archivePath, const QString& targetFolder, const ArchiveLimits& limits) const = 0;

 protected:
  ~ArchivePart() = default;
};

// The path of an archive entry made safe to join to the target: '\' read as '/', empty and "."
// parts dropped; empty when it is absolute or goes up ("..").
QString SafeEntryPath(const QString& entryPath);
