/*
 * Recognises deck archives by the ending of their file name. It hands unpacking to the separately
 * loaded "archive" part.
 */
#include "deckimport/DeckArchive.h"

#include "components/LoadedPart.h"

#include <QFileInfo>

bool IsDeckArchiveName(const QString& path) {
  const QString name = QFileInfo(path).fileName().toLower();
  for (const char* ending : {".zip", ".tar", ".tar.gz", ".tgz", ".tar.bz2", ".tar.xz"}) {
    if (name.endsWith(QLatin1String(ending))) return true;
  }
  return false;
}

UnpackResult UnpackDeckArchive(const QString& archivePath, const QString& targetFolder, const ArchiveLimits& limits) {
  QString missing;
  const auto* reader = LoadPart<ArchivePart>(QStringLiteral("archive"), &missing);
  // A part that cannot be loaded gives ok and badInput both false, with the loader's text as the
  // error.
  if (!reader) return {false, false, missing};
  return reader->Unpack(archivePath, targetFolder, limits);
}
