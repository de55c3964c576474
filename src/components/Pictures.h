#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <future>
#include <map>
#include <thread>
#include <utility>
#include <optional>

// Every picture file the program reads goes through here, so that a file whose header claims
// an absurd size (a few bytes claiming 12,000 x 12,000) is refused before anything is decoded or
// sized by it, and counts as unreadable.

// The most pixels a picture may have: a large photograph as a table top still fits
// (about 6,300 x 4,700), and its decoded form stays within Qt's own allocation limit.
inline constexpr qint64 kMaxPicturePixels = 30'000'000;

// Reads these picture files on a second thread from now on, in the order given; ReadPicture of
// one of these paths (exactly as given) then takes the picture read there, once, instead of
// reading the file itself. The start of the program reads the pictures of its first paint so
// while the main thread builds the window. One prefetch at a time. Waits for the thread when
// destroyed; what was not taken by then is forgotten.
class PicturePrefetch {
 public:
  explicit PicturePrefetch(const QStringList& paths);
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // A picture being read, and why it could not be read.
  using Read = std::future<std::pair<QImage, QString>>;

 private:
  std::map<QString, Read> pictures_;
  std::thread thread_;
};

// The picture, or a null image with `error` (when given) saying why; the path is resolved without
// regard to letter case.
QImage ReadPicture(const QString& path, QString* error = nullptr);
// The same for picture data held in memory (`format` as Qt names it, e.g. "png").
QImage ReadPictureData(const QByteArray& data, const char* format, QString* error = nullptr);
// The format ("jpeg" or "png") and size that a JPEG's frame header or a PNG's image header
// states, read from the bytes themselves; nothing when the data is neither, or its header is cut
// short or malformed before the size.
struct HeaderSize {
  QByteArray format;
  QSize size;  // invalid: more than a picture can hold
};
std::optional<HeaderSize> PictureHeaderSize(const QByteArray& data);
// The size picture data claims in its header, without decoding; invalid as below.
QSize ClaimedPictureDataSize(const QByteArray& data, const char* format);
// The size the file's header claims, without decoding; an invalid size when the file cannot be
// read as a picture or claims more than kMaxPicturePixels.
QSize ClaimedPictureSize(const QString& path);
