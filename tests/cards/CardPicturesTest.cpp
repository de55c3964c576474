// Which of a card's large pictures is drawn at a given size.
#include "cards/CardPictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Empty files are enough here, since only the picture names are compared.
class SharpestPicture : public ::testing::Test {
 protected:
  void Touch(const QString& name) {
    QFile file(deck + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir dir;
  QString deck = dir.path() + QStringLiteral("/");
};

// Card 2 is Major01. Up to 186×325, and at a narrower 100×325, the "-b" picture is chosen even
// though a "-3x" copy exists.
TEST_F(SharpestPicture, TheTablePictureWhileItIsBigEnough) {
  Touch(QStringLiteral("Major01-b.jpg"));
  Touch(QStringLiteral("Major01-3x.jpg"));
  for (QSize size : {QSize(186, 325), QSize(64, 112), QSize(100, 325)}) {
    EXPECT_EQ(SharpestCardPicture(deck, 2, size), deck + QStringLiteral("Major01-b.jpg"));
  }
}

// From 187×327 upward the "-3x" copy wins. Card 39 is Cups03 (39 − 36).
TEST_F(SharpestPicture, TheSharpCopyWhenMorePixelsAreDrawn) {
  Touch(QStringLiteral("Cups03-b.jpg"));
  Touch(QStringLiteral("Cups03-3x.jpg"));
  for (QSize size : {QSize(187, 327), QSize(372, 650), QSize(2000, 3500)}) {
    EXPECT_EQ(SharpestCardPicture(deck, 39, size), deck + QStringLiteral("Cups03-3x.jpg"));
  }
}

// Without a "-3x" file, even a large size falls back to the "-b" picture.
TEST_F(SharpestPicture, ADeckWithoutSharpCopiesKeepsItsTablePicture) {
  Touch(QStringLiteral("Cups03-b.jpg"));
  EXPECT_EQ(SharpestCardPicture(deck, 39, QSize(558, 975)), deck + QStringLiteral("Cups03-b.jpg"));
}

}  // namespace
