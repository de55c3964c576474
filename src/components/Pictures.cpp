#include "components/Pictures.h"

#include "components/Paths.h"
#include "components/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

bool Acceptable(QSize size) {
  return size.isValid() && !size.isEmpty() && qint64{size.width()} * size.height() <= kMaxPicturePixels;
}

QImage ReadFrom(QImageReader& reader, QString* error) {
  // Formats that cannot tell their size beforehand are left to Qt's own allocation limit.
  const QSize claimed = reader.size();
  if (claimed.isValid() && !Acceptable(claimed)) {
    if (error) {
      *error = QStringLiteral("The picture claims %1 x %2 pixels, more than the %3 a picture may have.")
                   .arg(claimed.width())
                   .arg(claimed.height())
                   .arg(kMaxPicturePixels);
    }
    return {};
  }
  QImage picture = reader.read();
  if (picture.isNull() && error) *error = reader.errorString();
  return picture;
}

}  // namespace

QImage ReadPicture(const QString& path, QString* error) {
  // Only a regular file: a pipe in a picture's place would hold the program.
  QFile file;
  QString why;
  if (!OpenRegularFile(file, path, &why)) {
    if (error) *error = QStringLiteral("The file %1.").arg(why);
    return {};
  }
  QImageReader reader(&file);
  return ReadFrom(reader, error);
}

QImage ReadPictureData(const QByteArray& data, const char* format, QString* error) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  return ReadFrom(reader, error);
}

QSize ClaimedPictureDataSize(const QByteArray& data, const char* format) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  const QSize claimed = QImageReader(&buffer, format).size();
  return Acceptable(claimed) ? claimed : QSize();
}

QSize ClaimedPictureSize(const QString& path) {
  QFile file;
  if (!OpenRegularFile(file, path)) return {};
  const QSize claimed = QImageReader(&file).size();
  return Acceptable(claimed) ? claimed : QSize();
}
