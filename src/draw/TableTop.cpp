#include "draw/TableTop.h"

#include "components/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A folder's path with symbolic links resolved where it exists, so that two spellings of the
// same folder compare equal.
QString SolidFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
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
  if (trimmed.isEmpty()) return {};
  const QFileInfo found(ResolvePath(trimmed));  // the real name of each part that exists
  const QString folder = SolidFolder(found.absolutePath());
  const QString app = SolidFolder(appPath);
  if (folder == app) return found.fileName();
  if (folder.startsWith(app + u'/')) return folder.mid(app.size() + 1) + u'/' + found.fileName();
  return found.absoluteFilePath();
}

QString TableTopFileFromStore(const QString& stored, const QString& appPath) {
  if (stored.isEmpty() || QDir::isAbsolutePath(stored)) return stored;
  return ResolvePath(appPath + u'/' + stored);
}
