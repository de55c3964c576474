/*
 * Handles the table top's settings and its picture file. It resets the settings to their defaults
 * and converts the picture path between the full path used at run time and the form kept in the
 * settings file. It also reads the picture, giving a reason when that fails, and builds the
 * warning text for that case.
 */
#include "draw/TableTop.h"

#include "components/Cp1252.h"
#include "components/Paths.h"
#include "components/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

// ListTiles trims each name, so the trailing space of one entry does not show.
const char* const kTileNames[22] = {
    "00 Default Stucco",    "01 Green Swirl Dark",   "02 Light Blue Marble",   "03 Green Swirl ",
    "04 Marble Gray/Yellow", "05 Gray Pulp",         "06 Blue Carpet",         "07 Marble Green Gray",
    "08 Brown Relief",      "09 Gray Relief",        "10 Pebbles Dark",        "11 Pebbles Lt Blue",
    "12 Blue Grain",        "13 Gray/Tan Creases",   "14 Gray Vertical Grain", "15 Blue/Brown Slats",
    "16 Orange/Brown Swirl", "17 Wood Blonde",       "18 Wood Mahogany",       "19 Yellow/Brown Birds Eye Maple",
    "20 Wood Dark Mahogany", "21 Color Squares"};

namespace {

// A folder's path with symbolic links resolved where it exists, so that two spellings of the
// same folder compare equal.
QString SolidFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  // A folder that does not exist has no canonical path, so its cleaned absolute path is used
  // instead and comparison still works.
  return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

}  // namespace

void ResetTableTop(TableTop& top, const QString& appPath) {
  top.BackgroundFile = ResolvePath(appPath + u'/' + QLatin1String(kDefaultTableTopFile));
  top.BackgroundStyle = 2;
  top.BackgroundColor = kDefaultBackgroundColor;
  top.ForegroundColor = kDefaultForegroundColor;
  top.MaximizeColor = kDefaultMaximizeColor;
}

QString TableTopFileToStore(const QString& file, const QString& appPath) {
  const QString trimmed = file.trimmed();
  // Blank or whitespace-only input is stored as empty, meaning no picture.
  if (trimmed.isEmpty()) return {};
  const QFileInfo found(ResolvePath(trimmed));  // the real name of each part that exists
  const QString folder = SolidFolder(found.absolutePath());
  const QString app = SolidFolder(appPath);
  if (folder == app) return PathToCp1252Value(found.fileName());
  // The added slash stops a sibling folder whose name merely begins with the program folder's name
  // from counting as inside it. For example, <app>/Tiles/02.jpg is stored as "Tiles/02.jpg".
  if (folder.startsWith(app + u'/')) return PathToCp1252Value(folder.mid(app.size() + 1) + u'/' + found.fileName());
  return PathToCp1252Value(found.absoluteFilePath());
}

QString TableTopFileFromStore(const QString& stored, const QString& appPath) {
  const QString path = PathFromCp1252Value(stored);
  // Empty and absolute values come back unchanged; only relative ones are joined to the program
  // folder.
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  return ResolvePath(appPath + u'/' + path);
}

QImage ReadTableTopPicture(const QString& file, QString& fault) {
  fault.clear();
  const QFileInfo info(ResolvePath(file));
  // The checks run in this order so that a folder or special file is named as such, and only a
  // regular file reaches the decoder.
  if (!info.exists()) {
    fault = QStringLiteral("does not exist");
  } else if (info.isDir()) {
    fault = QStringLiteral("is a folder");
  } else if (!info.isFile()) {
    fault = QStringLiteral("is not a regular file");
  } else {
    QString error;
    QImage picture = ReadPicture(info.absoluteFilePath(), &error);
    if (!picture.isNull()) return picture;
    fault = QStringLiteral("cannot be read: ") + error;
  }
  return {};
}

QString TableTopPictureMessage(const QString& file, const QString& fault) {
  return QStringLiteral("The table-top picture %1 %2.\nThe table is shown without it; the setting is kept until "
                        "you choose another picture or style.")
      .arg(QDir::toNativeSeparators(file), fault);
}
