/*
 * Turns a folder or a deck archive into a DeckSource: a root folder, the picture paths relative to
 * it, the skipped files and any description. An archive is unpacked into a temporary folder that
 * the source holds through a shared pointer, so it lasts as long as the source. A single wrapping
 * folder is stepped into, and the files are listed. If there is a deck.toml, it and names/en.toml
 * are read and one picture folder is chosen. Otherwise every picture file is taken. Each failure
 * returns a status and a message with an empty source.
 */
#include "deckimport/DeckSource.h"

#include "components/Cp1252.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

DeckSourceResult Failure(ImportStatus status, const QString& error) {
  DeckSourceResult result;
  result.status = status;
  result.error = error;
  return result;
}

// Every file below `folder` (relative paths), without following links and leaving out hidden
// files and folders; false when there are more than the bound.
bool ListFiles(const QString& folder, QStringList& files) {
  const QDir root(folder);
  // Without QDirIterator::FollowSymlinks the iterator does not descend into linked folders. Linked
  // files are dropped at 784.
  QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString relative = root.relativeFilePath(path);
    // A path starting with "." or containing "/." is hidden at some level. "__MACOSX" is excluded
    // only at the top.
    if (relative.startsWith(u'.') || relative.contains(QStringLiteral("/.")) || relative.startsWith(QStringLiteral("__MACOSX")))
      continue;
    if (it.fileInfo().isSymLink()) continue;
    files << relative;
    // Listing stops as soon as the bound is passed, so a huge tree is not listed to the end.
    if (files.size() > kMaxDeckFiles) return false;
  }
  // A case-insensitive sort gives the pictures a fixed order. The mapping's picture indices follow
  // this order.
  files.sort(Qt::CaseInsensitive);
  return true;
}

// An archive often holds one folder with the deck inside: that folder is the deck.
QString DeckRoot(const QString& folder) {
  QString root = folder;
  // At most four wrapping levels are entered. Descent stops at the first level with any file, or
  // without exactly one visible folder. For example, an archive holding only "MyDeck/" with the
  // pictures inside gets MyDeck as its root.
  for (int depth = 0; depth < 4; ++depth) {
    const QDir dir(root);
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.removeIf([](const QString& f) { return f.startsWith(u'.') || f == u"__MACOSX"; });
    if (!files.isEmpty() || folders.size() != 1) break;
    root = dir.filePath(folders.first());
  }
  return root;
}

// The name is matched ignoring case, and the first match in listing order wins. An empty string
// means there is no such file.
QString FileIn(const QString& folder, const QString& name) {
  const QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Files)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return {};
}

// A deck.toml deck folder: the pictures of one picture folder (the raster one,
// else the highest h<height>, else scalable) and one back.
void ChooseSpecPictures(DeckSource& source, const QStringList& files) {
  static const QRegularExpression heightFolder(QStringLiteral("^h(\\d{1,5})$"), QRegularExpression::CaseInsensitiveOption);
  QString chosen;
  int bestHeight = -1;
  for (const QString& file : files) {
    const QString top = file.section(u'/', 0, 0);
    // Top-level files never choose a picture folder.
    if (!file.contains(u'/')) continue;
    if (top.compare(QStringLiteral("raster"), Qt::CaseInsensitive) == 0) {
      chosen = top;
      // A raster folder always wins. An h folder has at most five digits, so its height can never
      // reach 1 << 30.
      bestHeight = 1 << 30;
    } else if (const auto m = heightFolder.match(top); m.hasMatch() && m.captured(1).toInt() > bestHeight) {
      chosen = top;
      bestHeight = m.captured(1).toInt();
    }
  }
  bool hasScalable = false;
  for (const QString& file : files) hasScalable = hasScalable || file.section(u'/', 0, 0).compare(QStringLiteral("scalable"), Qt::CaseInsensitive) == 0;
  // The scalable folder is used only when there is no raster or h folder.
  if (chosen.isEmpty() && hasScalable) chosen = QStringLiteral("scalable");
  source.scalable = chosen.compare(QStringLiteral("scalable"), Qt::CaseInsensitive) == 0;

  QString back;
  for (const QString& file : files) {
    const QString top = file.section(u'/', 0, 0);
    if (top.compare(QStringLiteral("card_backs"), Qt::CaseInsensitive) == 0 && IsPictureName(file)) {
      // The default back is "classic"; else the first.
      if (back.isEmpty() || QFileInfo(file).completeBaseName().compare(QStringLiteral("classic"), Qt::CaseInsensitive) == 0)
        back = file;
      continue;
    }
    // Without a picture folder of the format, every picture is read.
    if (chosen.isEmpty() || top == chosen) {
      if (IsPictureName(file)) {
        source.pictures << file;
      } else {
        source.skipped << file;
      }
    }
  }
  // The back, if any, is always the last picture.
  if (!back.isEmpty()) source.pictures << back;
}

}  // namespace

bool IsPictureName(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  // The WebP check runs once and depends on which image plugins Qt has loaded.
  static const bool webp = QImageReader::supportedImageFormats().contains("webp");
  return suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg" || suffix == u"gif" || suffix == u"bmp" ||
         suffix == u"svg" || (webp && suffix == u"webp");
}

DeckSourceResult OpenDeckSource(const QString& path, const ArchiveLimits& limits) {
  const QFileInfo info(path);
  if (!info.exists()) return Failure(ImportStatus::NotFound, QStringLiteral("%1 was not found.").arg(path));
  DeckSource source;
  QString folder;
  if (info.isDir()) {
    folder = info.absoluteFilePath();
    source.suggestedName = info.fileName();
  } else if (info.isFile() && IsDeckArchiveName(path)) {
    // A shared pointer lets the unpacked folder outlive this function inside the source. It is
    // deleted when the last copy of the source goes.
    auto unpacked = std::make_shared<QTemporaryDir>();
    if (!unpacked->isValid())
      return Failure(ImportStatus::NotWritten, QStringLiteral("No temporary folder to unpack %1 into.").arg(info.fileName()));
    const UnpackResult result = UnpackDeckArchive(path, unpacked->path(), limits);
    if (!result.ok) return Failure(result.badInput ? ImportStatus::BadInput : ImportStatus::NotWritten, result.error);
    source.unpacked = unpacked;
    folder = unpacked->path();
    QString name = info.fileName();
    // Archive suffixes are removed from the suggested name. For example, "Thoth.tar.gz" becomes
    // "Thoth" and "Thoth.zip" becomes "Thoth".
    name.remove(QRegularExpression(QStringLiteral("(\\.tar)?\\.(zip|tar|gz|tgz|bz2|xz)$"), QRegularExpression::CaseInsensitiveOption));
    source.suggestedName = name;
  } else {
    return Failure(ImportStatus::BadInput,
                   QStringLiteral("%1 is neither a folder nor a .zip or .tar(.gz) archive.").arg(info.fileName()));
  }
  source.root = DeckRoot(folder);

  QStringList files;
  if (!ListFiles(source.root, files))
    return Failure(ImportStatus::BadInput, QStringLiteral("%1 holds more than %2 files; it is not read as a deck.").arg(path).arg(kMaxDeckFiles));

  const QString toml = FileIn(source.root, QStringLiteral("deck.toml"));
  if (!toml.isEmpty()) {
    bool tooLarge = false;
    const auto bytes = ReadBinaryFile(toml, kMaxDeckTomlBytes, &tooLarge);
    // Any failure to read deck.toml makes the whole source bad input.
    if (!bytes) return Failure(ImportStatus::BadInput, QStringLiteral("deck.toml cannot be read."));
    DeckTomlResult read = ReadDeckToml(std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())));
    if (!read.deck) return Failure(ImportStatus::BadInput, read.error);
    const QString names = FileIn(QDir(source.root).filePath(QStringLiteral("names")), QStringLiteral("en.toml"));
    if (!names.isEmpty()) {
      // A names file that cannot be read is passed over, and the deck keeps the names from
      // deck.toml.
      if (const auto text = ReadBinaryFile(names, kMaxDeckTomlBytes))
        ReadNamesToml(std::string_view(text->constData(), static_cast<size_t>(text->size())), *read.deck);
    }
    SettleStrengthJustice(*read.deck);
    // A name in deck.toml replaces the name taken from the folder or archive.
    if (!read.deck->name.isEmpty()) source.suggestedName = read.deck->name;
    source.description = std::move(read.deck);
    ChooseSpecPictures(source, files);
  } else {
    // Without deck.toml every picture file in the tree is taken, including any in subfolders.
    for (const QString& file : files) {
      if (IsPictureName(file)) {
        source.pictures << file;
      } else {
        source.skipped << file;
      }
    }
  }
  // A source with no pictures fails even when its deck.toml was read.
  if (source.pictures.isEmpty()) return Failure(ImportStatus::BadInput, QStringLiteral("%1 holds no card pictures.").arg(path));
  return {ImportStatus::Done, {}, std::move(source)};
}
