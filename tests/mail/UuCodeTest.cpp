/*
 * Checks the uuencoding helpers at three levels: single byte groups turned into characters, one
 * file turned into a "begin 600 <name>" block of length-prefixed lines closed by "`" and "end",
 * and a text followed by one such block per file. The block tests split the written CRLF text into
 * lines with Lines, and the last test hands each block to the system uudecode through UuDecode to
 * prove a byte-for-byte round trip. Pattern and Bytes make the input data.
 */
#include "mail/UuCode.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// n bytes that run through every value, so each 6-bit pattern and the zero byte occur.
QByteArray Pattern(int n) {
  QByteArray bytes;
  // 7 shares no factor with 256, so the first 256 values are all different: i = 0 gives 3, i = 1
  // gives 10, and so on.
  for (int i = 0; i < n; ++i) bytes += static_cast<char>((i * 7 + 3) % 256);
  return bytes;
}

QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  // Text that ends with a newline leaves an empty last piece, which is not a line.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  for (QByteArray& line : lines) {
    // Every written line must end in CRLF; the '\r' is then dropped so cases compare bare text.
    EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
    line.chop(1);
  }
  return lines;
}

// Runs the real uudecode on one block in `folder`; the decoded file is written under the
// name of its "begin" line. Returns the exit code.
int UuDecode(const QString& folder, const QByteArray& block) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(QStringLiteral(KESWIN_UUDECODE), QStringList());
  process.write(block);
  process.closeWriteChannel();
  process.waitForFinished(10000);
  // A crash or a kill returns -1, so it never passes as exit code 0.
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

TEST(UuEncodeGroup, EncodesThreeBytesAsFourCharacters) {
  const struct {
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {{}, {}},
      {Bytes({0, 0, 0}), "````"},
      {"abc", "86)C"},
      {"a", "80``"},                          // padded with two zero bytes
      {"ab", "86(`"},
      {Bytes({255, 255, 255}), "____"},
      {"abcd", "86)C9```"},
  };
  for (const auto& c : cases) EXPECT_EQ(UuEncodeGroup(c.in), c.out) << c.in.toHex().toStdString();
}

TEST(UuEncodeFile, WritesTheBlockLayout) {
  TempApp app;
  const struct {
    int size;
    QList<QByteArray> lines;
  } cases[] = {
      {0, {"begin 600 data.bin", "`", "end"}},
      {1, {"begin 600 data.bin", "!" + UuEncodeGroup(Pattern(1)), "`", "end"}},
      {45, {"begin 600 data.bin", "M" + UuEncodeGroup(Pattern(45)), "`", "end"}},
      {46, {"begin 600 data.bin", "M" + UuEncodeGroup(Pattern(45)), "!" + UuEncodeGroup(Pattern(46).mid(45)), "`", "end"}},
  };
  for (const auto& c : cases) {
    app.write("data.bin", Pattern(c.size));
    ASSERT_TRUE(UuEncodeFile(app.file("data.bin"), app.file("work.txt"), false).ok());
    EXPECT_EQ(Lines(app.read("work.txt")), c.lines) << c.size << " bytes";
  }
  // The last case: a full line is "M" and 60 characters, one byte left over takes 4.
  EXPECT_EQ(Lines(app.read("work.txt"))[1].size(), 61);
  // The one spilled byte is padded to a full group: "!" plus 4 characters.
  EXPECT_EQ(Lines(app.read("work.txt"))[2].size(), 5);
}

TEST(UuEncodeFile, NamesABareRelativePathWhole) {
  TempApp app;
  app.write("bare.bin", "abc");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(app.path()));
  const MailFileError error = UuEncodeFile(QStringLiteral("bare.bin"), QStringLiteral("work.txt"), false);
  // The working directory is restored before any assertion can return early and leave it changed
  // for other tests.
  QDir::setCurrent(before);
  ASSERT_TRUE(error.ok()) << error.text.toStdString();
  EXPECT_EQ(Lines(app.read("work.txt")).front(), "begin 600 bare.bin");
}

TEST(BuildAttachmentFile, PutsTheTextFirstAndOneBlockPerFileEachAfterAnEmptyLine) {
  TempApp app;
  app.write("one.txt", "abc");
  app.write("two.bin", Bytes({0, 0, 0}));
  ASSERT_TRUE(BuildAttachmentFile(QStringLiteral("Dear reader,\r\nhere it is."),
                                  {app.file("one.txt"), app.file("two.bin")}, app.file("ATTACH.BIN"))
                  .ok());
  // The text comes first, then two empty lines, then each block with one empty line before it; "#"
  // is the length 3.
  const QList<QByteArray> expected = {"Dear reader,", "here it is.", "",
                                      "",             "begin 600 one.txt", "#86)C", "`", "end",
                                      "",             "begin 600 two.bin", "#````", "`", "end"};
  EXPECT_EQ(Lines(app.read("ATTACH.BIN")), expected);
}

TEST(BuildAttachmentFile, StopsAtAMissingFileAndNamesIt) {
  TempApp app;
  app.write("one.txt", "abc");
  const QString missing = app.file("missing.txt");
  const MailFileError error =
      BuildAttachmentFile(QStringLiteral("text"), {app.file("one.txt"), missing, app.file("one.txt")},
                          app.file("ATTACH.BIN"));
  EXPECT_NE(error.number, 0);
  EXPECT_TRUE(error.text.contains(missing)) << error.text.toStdString();
  // Left as far as it was written: the text and the first block.
  EXPECT_EQ(Lines(app.read("ATTACH.BIN")).size(), 2 + 5);

  // An unwritable target fails even when there are no files to add.
  EXPECT_FALSE(BuildAttachmentFile(QStringLiteral("text"), {}, app.file("no/such/folder/ATTACH.BIN")).ok());
}

TEST(BuildAttachmentFile, EveryBlockDecodesWithUudecodeByteForByte) {
  if (!*KESWIN_UUDECODE) GTEST_SKIP() << "uudecode (sharutils) not found at configure time";
  TempApp app;
  // Sizes around the 45-byte line, up to two full lines plus one; 14 gives the length character
  // ".".
  const int sizes[] = {0, 1, 2, 3, 14, 44, 45, 46, 90, 91, 1000};
  QStringList paths;
  QList<QByteArray> contents;
  for (int size : sizes) {
    const QString name = QStringLiteral("file%1.bin").arg(size);
    contents.append(Pattern(size));
    app.write("in/" + name, contents.back());
    paths.append(app.file("in/" + name));
  }
  QByteArray allValues;
  for (int v = 0; v < 256; ++v) allValues += static_cast<char>(v);
  contents.append(allValues);
  app.write("in/values.bin", allValues);
  paths.append(app.file("in/values.bin"));

  ASSERT_TRUE(BuildAttachmentFile(QStringLiteral("Message"), paths, app.file("ATTACH.BIN")).ok());

  // uudecode takes one block per input: hand it the blocks one at a time.
  const QByteArray work = app.read("ATTACH.BIN");
  QList<QByteArray> blocks;
  for (qsizetype at = work.indexOf("begin 600 "); at >= 0;) {
    // Each block is cut through its "end" line; 7 is the length of "\r\nend\r\n".
    const qsizetype end = work.indexOf("\r\nend\r\n", at);
    ASSERT_GT(end, at);
    blocks.append(work.mid(at, end + 7 - at));
    at = work.indexOf("begin 600 ", end);
  }
  // One block per file, in the order the paths were given.
  ASSERT_EQ(blocks.size(), paths.size());
  QDir().mkpath(app.file("out"));
  for (qsizetype i = 0; i < paths.size(); ++i) {
    // uudecode names its output after the "begin" line, which carries the file's bare name.
    const QString name = QFileInfo(paths[i]).fileName();
    EXPECT_EQ(UuDecode(app.file("out"), blocks[i]), 0) << name.toStdString();
    EXPECT_EQ(app.read("out/" + name), contents[i]) << name.toStdString();
  }
}
