// The "archive" part: zip and tar archives unpacked with libarchive.
#include "components/LoadedPart.h"
#include "deckimport/DeckArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <vector>

namespace {

// Lets unique_ptr free the libarchive reader on every return, including each refusal in the middle
// of the loop.
struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};

// badInput true: the archive is at fault, not the target folder.
UnpackResult Refused(const QString& error) { return {false, true, error}; }

}  // namespace

// "./wands//01.png" becomes "wands/01.png"; "a\..\b", "/x" and "C:x" all give empty, the last
// through the drive-letter check on the second character.
QString SafeEntryPath(const QString& entryPath) {
  QString path = entryPath;
  path.replace(u'\\', u'/');
  if (path.startsWith(u'/') || (path.size() >= 2 && path[1] == u':')) return {};
  QStringList kept;
  for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
    if (part == u".") continue;
    if (part == u"..") return {};
    kept << part;
  }
  return kept.join(u'/');
}

UnpackResult UnpackWithLibArchive(const QString& archivePath, const QString& targetFolder, const ArchiveLimits& limits) {
  const QString shown = QFileInfo(archivePath).fileName();
  // Used only by the ratio bound; a size of 0 is raised to 1 there.
  const qint64 archiveBytes = QFileInfo(archivePath).size();
  std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
  // Every compression filter is allowed, but only the zip and tar formats, so .tar.gz, .tgz,
  // .tar.bz2 and .tar.xz open while other formats fail.
  archive_read_support_filter_all(reader.get());
  archive_read_support_format_zip(reader.get());
  archive_read_support_format_tar(reader.get());
  archive_read_support_format_gnutar(reader.get());
  const QByteArray nativePath = QFile::encodeName(archivePath);
  if (archive_read_open_filename(reader.get(), nativePath.constData(), 1 << 16) != ARCHIVE_OK) {
    return Refused(QStringLiteral("%1 cannot be read as an archive: %2")
                       .arg(shown, QString::fromLocal8Bit(archive_error_string(reader.get()))));
  }
  const QDir target(targetFolder);
  int entries = 0;
  qint64 total = 0;
  std::vector<char> buffer(1 << 16);
  archive_entry* entry = nullptr;
  for (;;) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // A warning still lets the entry be read; any other status refuses the archive.
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
      return Refused(QStringLiteral("%1 is damaged: %2").arg(shown, QString::fromLocal8Bit(archive_error_string(reader.get()))));
    }
    // Counted before anything is skipped, so folders, dots and skipped types all count toward
    // maxEntries.
    if (++entries > limits.maxEntries)
      return Refused(QStringLiteral("%1 holds more than %2 entries; it is not read.").arg(shown).arg(limits.maxEntries));
    const char* utf8 = archive_entry_pathname_utf8(entry);
    const char* raw = archive_entry_pathname(entry);
    // The UTF-8 name is preferred; the raw name is read in the local encoding only when there is
    // none.
    const QString name = utf8 ? QString::fromUtf8(utf8) : raw ? QString::fromLocal8Bit(raw) : QString();
    const QString safe = SafeEntryPath(name);
    // Names that reduce to nothing only because they are ".", "./" or empty are skipped below; any
    // other empty result is an escaping path and refuses the archive.
    if (safe.isEmpty() && !name.isEmpty() && name != u"." && name != u"./")
      return Refused(QStringLiteral("%1 is refused: its entry \"%2\" would be written outside the deck.").arg(shown, name));
    const mode_t type = archive_entry_filetype(entry);
    // Checked before the skip of empty names, so even a link named "." refuses the archive.
    if (type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr)
      return Refused(QStringLiteral("%1 is refused: its entry \"%2\" is a link.").arg(shown, name));
    if (safe.isEmpty()) continue;
    if (type == AE_IFDIR) {
      if (!target.mkpath(safe)) return {false, false, QStringLiteral("The folder %1 cannot be made.").arg(target.filePath(safe))};
      continue;
    }
    // The data of skipped entries is never read.
    if (type != AE_IFREG) continue;  // devices and pipes carry no pictures
    // A header that already declares too much refuses the archive before any file is created.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > limits.maxEntryBytes)
      return Refused(QStringLiteral("%1 is refused: its entry \"%2\" unpacks to more than %3 MB.")
                         .arg(shown, name)
                         .arg(limits.maxEntryBytes / (1024 * 1024)));
    const QString path = target.filePath(safe);
    // Makes the parent folders even when the archive has no folder entry for them, or lists it
    // later.
    if (!target.mkpath(QFileInfo(safe).path()))
      return {false, false, QStringLiteral("The folder %1 cannot be made.").arg(QFileInfo(path).path())};
    QFile out(path);
    // Truncate means a second entry with the same path replaces the first one's bytes.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {false, false, QStringLiteral("%1: %2").arg(path, out.errorString())};
    qint64 written = 0;
    for (;;) {
      const la_ssize_t got = archive_read_data(reader.get(), buffer.data(), buffer.size());
      if (got == 0) break;
      if (got < 0) {
        return Refused(QStringLiteral("%1 is damaged at \"%2\": %3")
                           .arg(shown, name, QString::fromLocal8Bit(archive_error_string(reader.get()))));
      }
      written += got;
      total += got;
      // The sizes in the headers are the archive's word; the bytes are counted as they come.
      if (written > limits.maxEntryBytes)
        return Refused(QStringLiteral("%1 is refused: its entry \"%2\" unpacks to more than %3 MB.")
                           .arg(shown, name)
                           .arg(limits.maxEntryBytes / (1024 * 1024)));
      // Every bound is checked before the chunk is written, so the chunk that breaks a bound never
      // reaches the disk.
      if (total > limits.maxTotalBytes)
        return Refused(QStringLiteral("%1 is refused: it unpacks to more than %2 MB.").arg(shown).arg(limits.maxTotalBytes / (1024 * 1024)));
      // Both conditions must hold: a 100 KB archive is refused just past 16 MB unpacked, a 1 MB
      // archive past 100 MB.
      if (total > limits.ratioFloorBytes && total > limits.maxRatio * std::max<qint64>(archiveBytes, 1))
        return Refused(QStringLiteral("%1 is refused: it unpacks to more than %2 times its size.").arg(shown).arg(limits.maxRatio));
      if (out.write(buffer.data(), got) != got) return {false, false, QStringLiteral("%1: %2").arg(path, out.errorString())};
    }
  }
  return {true, false, {}};
}

namespace {

// The object the loader sees; it only forwards to UnpackWithLibArchive.
class LibArchivePart final : public ArchivePart {
 public:
  UnpackResult Unpack(const QString& archivePath, const QString& targetFolder, const ArchiveLimits& limits) const override {
    return UnpackWithLibArchive(archivePath, targetFolder, limits);
  }
};

// The single instance handed to KESWIN_PART_ENTRY below.
const LibArchivePart part{};

}  // namespace

KESWIN_PART_ENTRY(part)
