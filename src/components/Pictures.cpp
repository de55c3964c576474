#include "components/Pictures.h"

#include "components/Paths.h"
#include "components/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <climits>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Enough of a file's start for the size of any picture the program ships or makes; a JPEG with
// more before its frame header (a large camera thumbnail) is left to Qt.
constexpr qint64 kHeaderBytes = 64 * 1024;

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

QImage ReadPictureFile(const QString& path, QString* error) {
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

// The prefetch under way, if any; its pictures are handed out once each.
std::mutex prefetchMutex;
std::map<QString, PicturePrefetch::Read>* prefetched = nullptr;

}  // namespace

PicturePrefetch::PicturePrefetch(const QStringList& paths) {
  std::vector<std::promise<std::pair<QImage, QString>>> promises(static_cast<size_t>(paths.size()));
  {
    const std::lock_guard lock(prefetchMutex);
    prefetched = &pictures_;
    for (qsizetype i = 0; i < paths.size(); ++i) {
      pictures_[paths[i]] = promises[static_cast<size_t>(i)].get_future();
    }
  }
  // One thread reads them in the order given, the order they are asked for.
  thread_ = std::thread([paths, promises = std::move(promises)]() mutable {
    for (qsizetype i = 0; i < paths.size(); ++i) {
      QString error;
      QImage picture = ReadPictureFile(paths[i], &error);
      promises[static_cast<size_t>(i)].set_value({std::move(picture), error});
    }
  });
}

PicturePrefetch::~PicturePrefetch() {
  thread_.join();
  const std::lock_guard lock(prefetchMutex);
  prefetched = nullptr;
}

QImage ReadPicture(const QString& path, QString* error) {
  PicturePrefetch::Read picture;
  {
    const std::lock_guard lock(prefetchMutex);
    if (prefetched) {
      if (const auto found = prefetched->find(path); found != prefetched->end()) {
        picture = std::move(found->second);
        prefetched->erase(found);
      }
    }
  }
  if (!picture.valid()) return ReadPictureFile(path, error);
  auto [image, why] = picture.get();
  if (image.isNull() && error) *error = why;
  return image;
}

QImage ReadPictureData(const QByteArray& data, const char* format, QString* error) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  return ReadFrom(reader, error);
}

std::optional<HeaderSize> PictureHeaderSize(const QByteArray& data) {
  const auto byte = [&data](qsizetype at) { return static_cast<unsigned char>(data[at]); };
  const auto word = [&byte](qsizetype at) { return (byte(at) << 8) | byte(at + 1); };
  if (data.startsWith("\x89PNG\r\n\x1A\n")) {
    // The first chunk is the 13-byte header: width and height, four bytes each.
    if (data.size() < 24 || data.mid(8, 8) != QByteArray("\0\0\0\x0DIHDR", 8)) return std::nullopt;
    const quint32 width = (quint32{byte(16)} << 24) | (quint32{byte(17)} << 16) | word(18);
    const quint32 height = (quint32{byte(20)} << 24) | (quint32{byte(21)} << 16) | word(22);
    if (width > INT_MAX || height > INT_MAX) return HeaderSize{"png", QSize()};
    return HeaderSize{"png", QSize(static_cast<int>(width), static_cast<int>(height))};
  }
  if (!data.startsWith("\xFF\xD8")) return std::nullopt;
  // JPEG: segments up to the frame header, which states the size.
  qsizetype at = 2;
  while (at < data.size()) {
    if (byte(at) != 0xFF) return std::nullopt;
    while (at < data.size() && byte(at) == 0xFF) ++at;  // fill bytes
    if (at >= data.size()) return std::nullopt;
    const int marker = byte(at++);
    if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
    if (at + 2 > data.size()) return std::nullopt;
    const int length = word(at);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Length, precision, height, width.
      if (length < 7 || at + 7 > data.size()) return std::nullopt;
      return HeaderSize{"jpeg", QSize(word(at + 5), word(at + 3))};
    }
    at += length;
  }
  return std::nullopt;
}

QSize ClaimedPictureDataSize(const QByteArray& data, const char* format) {
  const QByteArray named = QByteArray(format).toLower();
  if (const auto header = PictureHeaderSize(data); header && (named == header->format || (named == "jpg" && header->format == "jpeg"))) {
    return Acceptable(header->size) ? header->size : QSize();
  }
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  const QSize claimed = QImageReader(&buffer, format).size();
  return Acceptable(claimed) ? claimed : QSize();
}

QSize ClaimedPictureSize(const QString& path) {
  QFile file;
  if (!OpenRegularFile(file, path)) return {};
  // Read from the header itself where it can be: asking Qt loads every picture format it has.
  if (const auto header = PictureHeaderSize(file.read(kHeaderBytes))) {
    return Acceptable(header->size) ? header->size : QSize();
  }
  if (!file.seek(0)) return {};
  const QSize claimed = QImageReader(&file).size();
  return Acceptable(claimed) ? claimed : QSize();
}
