#include "components/Pictures.h"
#include "support/HugePicture.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QBuffer>
#include <gtest/gtest.h>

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
    if (c.read.width() > 1000) continue;  // accepted; decoding it would take a while
    if (!c.read.isValid()) {
      QString error;
      EXPECT_TRUE(ReadPicture(app.file(name), &error).isNull()) << c.name;
      EXPECT_FALSE(error.isEmpty()) << c.name;
      EXPECT_TRUE(ReadPictureData(c.bytes, "JPG").isNull()) << c.name;
      continue;
    }
    EXPECT_EQ(ReadPicture(app.file(name)).size(), c.read) << c.name;
    EXPECT_EQ(ReadPictureData(c.bytes, "PNG").size(), c.read) << c.name;
  }
  EXPECT_TRUE(ReadPicture(app.file("missing.png")).isNull());
}
