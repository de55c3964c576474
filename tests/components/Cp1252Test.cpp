/*
 * Tests the code page 1252 text layer. DecodeCp1252 and EncodeCp1252 convert between bytes and
 * QString, and WriteTextFile and ReadTextFile use them to store and load whole text files. The
 * round trip over all 256 byte values must lose nothing, and characters the code page lacks become
 * '?'. A write either replaces the file completely or fails and leaves the old one.
 */
#include "components/Cp1252.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  // Every byte value, including those with no assigned character, must map back to itself.
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)), all);
}

TEST(Cp1252, HighBytesAreTheWindowsCharacters) {
  EXPECT_EQ(DecodeCp1252(QByteArray("\x80\x93\x94\xE9", 4)), QString::fromUtf8("\u20AC\u201C\u201D\u00E9"));
  EXPECT_EQ(EncodeCp1252(QString::fromUtf8("\u2014 caf\u00E9")), QByteArray("\x97 caf\xE9"));
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(EncodeCp1252(QString::fromUtf8("a\u4E2Db")), QByteArray("a?b"));
}

TEST(Cp1252, WriteReplacesAFileWholeAndReadsBack) {
  TempApp app;
  app.write("note.txt", "old contents that are longer");
  // The new content is shorter than the old, so any leftover tail would show that the file was not
  // replaced whole.
  ASSERT_TRUE(WriteTextFile(app.file("note.txt"), QString::fromUtf8("new \u20AC")));
  EXPECT_EQ(app.read("note.txt"), QByteArray("new \x80"));
  // Reading with a different letter case still finds the file.
  EXPECT_EQ(ReadTextFile(app.file("NOTE.TXT")).value_or(QString()), QString::fromUtf8("new \u20AC"));
  // Only note.txt remains, so the write leaves no other file beside it.
  EXPECT_EQ(QDir(app.path()).entryList(QDir::Files), QStringList{QStringLiteral("note.txt")});
}

TEST(Cp1252, WriteIntoAMissingFolderFailsAndReadOfAMissingFileIsEmpty) {
  TempApp app;
  EXPECT_FALSE(WriteTextFile(app.file("no/such/folder/x.txt"), QStringLiteral("x")));
  EXPECT_FALSE(ReadTextFile(app.file("missing.txt")).has_value());
}

// A disk that takes only part of the file: the write must fail and the old file stay whole.
TEST(Cp1252, AWriteTheDiskCutsShortFailsAndKeepsTheOldFile) {
  TempApp app;
  app.write("note.txt", "old");
  // The file size limit is lowered to 64 bytes so the 5000-byte write is cut short. SIGXFSZ is
  // ignored so that going past the limit makes the write fail with an error instead of ending the
  // test process.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 64;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteTextFile(app.file("note.txt"), QString(5000, u'x'));
  // The limit and the handler are restored before the expectations, so later writes in the run are
  // not cut off.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(app.read("note.txt"), QByteArray("old"));
  EXPECT_EQ(QDir(app.path()).entryList(QDir::Files), QStringList{QStringLiteral("note.txt")});
}
