/*
 * Checks how pictures are bounded before decoding. ClaimedPictureSize and ReadPicture refuse a
 * file whose header claims more than the pixel limit, and PictureHeaderSize reads the size from
 * JPEG or PNG headers without an image reader. ClaimedPictureDataSize uses that header only when
 * it agrees with the named format. PicturePrefetch hands each prefetched picture out once and then
 * reads files directly again.
 */
#include "components/Pictures.h"
#include "support/HugePicture.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <optional>
#include <gtest/gtest.h>

// JpegClaiming builds JPEG bytes whose header states the given size. 12000x12000 and 60000x600 are
// refused from the header alone, while 6000x5000 is accepted.
TEST(Pictures, APictureClaimingMoreThanTheLimitIsRefusedBeforeDecoding) {
  TempApp app;
  QImage plain(40, 30, QImage::Format_RGB32);
  plain.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  plain.save(&buffer, "PNG");
  const struct {
    const char* name;
    QByteArray bytes;
    QSize read;  // invalid: refused
  } cases[] = {
      {"plain.png", png, QSize(40, 30)},
      {"huge.jpg", JpegClaiming(12000, 12000), QSize()},
      {"long.jpg", JpegClaiming(60000, 600), QSize()},
      {"justright.jpg", JpegClaiming(6000, 5000), QSize(6000, 5000)},
      {"notapicture.jpg", "plain text", QSize()},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromLatin1(c.name);
    ASSERT_FALSE(c.bytes.isEmpty()) << c.name;
    app.write(name, c.bytes);
    EXPECT_EQ(ClaimedPictureSize(app.file(name)), c.read) << c.name;
    // An accepted claim wider than 1000 is not decoded, to keep the test fast.
    if (c.read.width() > 1000) continue;  // accepted; decoding it would take a while
    if (!c.read.isValid()) {
      QString error;
      // A refused picture gives a null image and a non-empty error from ReadPicture, and a null
      // image from ReadPictureData.
      EXPECT_TRUE(ReadPicture(app.file(name), &error).isNull()) << c.name;
      EXPECT_FALSE(error.isEmpty()) << c.name;
      EXPECT_TRUE(ReadPictureData(c.bytes, "JPG").isNull()) << c.name;
      continue;
    }
    // Both the file path and the in-memory path decode the plain PNG to its true 40x30.
    EXPECT_EQ(ReadPicture(app.file(name)).size(), c.read) << c.name;
    EXPECT_EQ(ReadPictureData(c.bytes, "PNG").size(), c.read) << c.name;
  }
  // A missing file gives a null image.
  EXPECT_TRUE(ReadPicture(app.file("missing.png")).isNull());
}

namespace {

// Encodes a picture in memory. The progressive flag takes effect only for formats that support
// progressive scans, such as JPEG.
QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.write(picture);
  return bytes;
}

}  // namespace

TEST(Pictures, TheHeaderTellsTheSizeOfJpegAndPngWithoutAReader) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  const QByteArray jpeg = Encoded(picture, "JPG");
  const QByteArray png = Encoded(picture, "PNG");
  QByteArray filled = jpeg;
  // JPEG allows extra 0xFF fill bytes before a marker. Inserting them right after the start marker
  // at offset 2 must not change the size found.
  filled.insert(2, QByteArray("\xFF\xFF", 2));  // fill bytes before the first marker
  QByteArray wide = png;
  // Bytes 16 to 19 hold the big-endian width of PNG's first chunk. Setting the top byte to 0x80
  // makes the header give the png format with an invalid size.
  wide[16] = static_cast<char>(0x80);  // a width past 2^31
  QByteArray notHeader = png;
  // Bytes 12 to 15 hold the type of the first chunk. Renaming it to IDAT means the required header
  // chunk is no longer first, so no size is given.
  notHeader.replace(12, 4, "IDAT");
  QByteArray shortSegment = jpeg;
  shortSegment[4] = 0;
  // Bytes 4 and 5 hold the first segment's length. A length of 1 cannot even cover the two length
  // bytes, so the parse gives no size.
  shortSegment[5] = 1;  // a segment length under its own two bytes
  const struct {
    const char* name;
    QByteArray bytes;
    std::optional<QSize> size;
    QByteArray format;
  } cases[] = {
      {"baseline JPEG", jpeg, QSize(40, 30), "jpeg"},
      {"progressive JPEG", Encoded(picture, "JPG", true), QSize(40, 30), "jpeg"},
      {"PNG", png, QSize(40, 30), "png"},
      {"claimed JPEG size", JpegClaiming(6000, 5000), QSize(6000, 5000), "jpeg"},
      {"fill bytes", filled, QSize(40, 30), "jpeg"},
      {"PNG too wide", wide, QSize(), "png"},
      {"PNG without its header first", notHeader, std::nullopt, {}},
      {"JPEG segment too short", shortSegment, std::nullopt, {}},
      {"JPEG ended before a frame", QByteArray("\xFF\xD8\xFF\xD9", 4), std::nullopt, {}},
      {"JPEG data before a frame", QByteArray("\xFF\xD8\xFF\xDA\x00\x02", 6), std::nullopt, {}},
      {"text", "plain text", std::nullopt, {}},
      {"nothing", QByteArray(), std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const auto header = PictureHeaderSize(c.bytes);
    // A case either has a header or it does not, and the expectation must match that before the
    // size and format are compared.
    ASSERT_EQ(header.has_value(), c.size.has_value()) << c.name;
    if (!header) continue;
    EXPECT_EQ(header->size, *c.size) << c.name;
    EXPECT_EQ(header->format, c.format) << c.name;
  }
  // Cut anywhere, a header gives its true size or none, never another.
  for (const QByteArray& whole : {jpeg, png}) {
    // Cut 0 is the empty array, which must give no size.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
      const auto header = PictureHeaderSize(whole.left(cut));
      if (header) {
        EXPECT_EQ(header->size, QSize(40, 30)) << cut;
      }
    }
  }
}

// ClaimedPictureDataSize trusts the header size when the header matches the named format, and
// returns an invalid size when the claim is over the limit. When the header and the name disagree,
// QImageReader decides.
TEST(Pictures, AHeaderThatDisagreesWithTheNamedFormatIsLeftToTheReader) {
  QImage picture(12, 9, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const QByteArray png = Encoded(picture, "PNG");
  EXPECT_EQ(ClaimedPictureDataSize(png, "png"), QSize(12, 9));
  EXPECT_EQ(ClaimedPictureDataSize(JpegClaiming(300, 200), "jpg"), QSize(300, 200));
  EXPECT_EQ(ClaimedPictureDataSize(JpegClaiming(12000, 12000), "jpeg"), QSize());  // over the limit
  // Named JPEG but holding a PNG: Qt's reader decides, as before.
  QByteArray copy = png;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  const QSize byReader = QImageReader(&buffer, "jpeg").size();
  // When the reader cannot give a valid size for a PNG named as JPEG, the result is an invalid
  // QSize.
  EXPECT_EQ(ClaimedPictureDataSize(png, "jpeg"), byReader.isValid() ? byReader : QSize());
}

// PicturePrefetch decodes the listed files ahead of time. Each ReadPicture of a prefetched path
// takes its result once; an error gives the same reason as a direct read, and a path that was not
// listed is read directly.
TEST(PicturePrefetch, APrefetchedPictureIsTakenOnceAndTheRestAreReadAsBefore) {
  TempApp app;
  const auto picture = [](QColor color) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(color);
    return image;
  };
  app.write("red.png", Encoded(picture(Qt::red), "PNG"));
  app.write("blue.png", Encoded(picture(Qt::blue), "PNG"));
  // The file starts with the PNG signature but holds nothing more, so decoding it fails.
  app.write("broken.png", "\x89PNG\r\n\x1A\n and nothing else");
  QString directError;
  EXPECT_TRUE(ReadPicture(app.file("broken.png"), &directError).isNull());
  {
    const PicturePrefetch prefetch({app.file("red.png"), app.file("broken.png"), app.file("gone.png")});
    EXPECT_EQ(ReadPicture(app.file("red.png")).pixelColor(0, 0), QColor(Qt::red));
    // Taken once: a second read reads the file as it is now.
    app.write("red.png", Encoded(picture(Qt::green), "PNG"));
    EXPECT_EQ(ReadPicture(app.file("red.png")).pixelColor(0, 0), QColor(Qt::green));
    QString error;
    EXPECT_TRUE(ReadPicture(app.file("broken.png"), &error).isNull());
    EXPECT_EQ(error, directError);  // the same reason as a read of its own
    EXPECT_EQ(ReadPicture(app.file("blue.png")).pixelColor(0, 0), QColor(Qt::blue));  // not prefetched
    // gone.png is never asked for: forgotten when the prefetch ends.
  }
  app.write("gone.png", Encoded(picture(Qt::yellow), "PNG"));
  // After the prefetch scope ends, gone.png is read fresh from disk, so it shows yellow.
  EXPECT_EQ(ReadPicture(app.file("gone.png")).pixelColor(0, 0), QColor(Qt::yellow));
}
