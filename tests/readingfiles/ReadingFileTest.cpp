/*
 * Tests the reading-file format: exact little-endian bytes, round trips through WriteReadingFile
 * and ReadReadingFile, the earlier headerless format, and refusal of old, damaged, cut-short,
 * oversized and non-regular inputs with their exact messages. FileBytes lets a test build files
 * the writer never would. ReadBytes feeds bytes through a QBuffer under the name "test.bin", so
 * the messages are predictable. Alongside full reads, the tests check that PeekReadingFile and
 * PeekReadingFrom agree on the preview fields. Some tests make FIFOs and sparse files or lower
 * process limits, so they rely on POSIX calls.
 */
#include "readingfiles/ReadingFile.h"
#include "readingfiles/ReadingFileBytes.h"
#include "support/Bounded.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QBuffer>
#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The box is fixed to the same four values FileBytes::position writes, so positions built this way
// and hand-built bytes agree.
LayoutPos Position(float row, float col, const char* name, qint16 card, qint16 extra1 = 0) {
  LayoutPos pos;
  pos.Row = row;
  pos.Col = col;
  pos.posName = QString::fromLatin1(name);
  pos.X1 = 10;
  pos.Y1 = 20;
  pos.X2 = 73;
  pos.Y2 = 131;
  pos.Card = card;
  pos.Extra1 = extra1;
  return pos;
}

// Three positions and the deck's place, two cards dealt.
ReadingFileData ThreeCards() {
  ReadingFileData r;
  r.QuerentName = QStringLiteral("Ann");
  r.Question = QStringLiteral("Q");
  r.QuestionCategories = QStringLiteral("1,2");
  r.SpreadId = 7;
  r.SpreadName = QStringLiteral("Three");
  r.LargeTable = 1;
  r.CardCount = 3;
  // Layout holds one entry more than CardCount, because the first entry is the deck's place:
  // CardCount 3 goes with 4 positions. A negative card number is kept as written.
  r.Layout = {Position(0, 8, "Deck", 0), Position(1, 1, "Past", 5), Position(1, 2, "Now", -22, 40),
              Position(1, 3, "Next", 0)};
  r.DeckString = QByteArray("\x01\x02\x4E", 3);
  return r;
}

// Reads from a copy because QBuffer needs a non-const array. The default empty lookup gives no
// spread a large-table flag.
ReadingFileRead ReadBytes(const QByteArray& bytes, const LargeTableLookup& lookup = {}) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return ReadReadingFrom(buffer, QStringLiteral("test.bin"), lookup);
}

}  // namespace

TEST(ReadingFile, WritesTheFieldsInOrderLittleEndian) {
  // The "vers" header, then 20, record size 36 and the card count; four length-prefixed texts; the
  // spread ID as 32 bits and the large-table flag as 16; the positions; and last the deck as a
  // length-prefixed string.
  const QByteArray expected = FileBytes()
                                  .raw("vers").i16(20).i32(36).i16(3)
                                  .str("Three").str("Ann").str("Q").str("1,2").i32(7).i16(1)
                                  .position(0, 8, "Deck", 0)
                                  .position(1, 1, "Past", 5)
                                  .position(1, 2, "Now", -22, 40)
                                  .position(1, 3, "Next", 0)
                                  .str(QByteArray("\x01\x02\x4E", 3));
  // value_or makes a refused write fail the comparison instead of throwing.
  EXPECT_EQ(ReadingFileBytes(ThreeCards()).value_or(QByteArray()), expected);
}

TEST(ReadingFile, RoundTrips) {
  struct Case {
    const char* name;
    std::function<void(ReadingFileData&)> change;  // the reading as written
    std::function<void(ReadingFileData&)> expect;  // what differs when read back
  };
  // 40000 characters is more than the 16-bit length prefix can hold.
  const QString longText(40000, u'x');
  const std::vector<Case> cases = {
      {"reversed cards and extras",
       [](ReadingFileData& r) {
         // Card, Extra1, Extra2 and Extra3 on one position take values at their extremes and are
         // kept as written.
         r.Layout[2].Card = -78;
         r.Layout[2].Extra1 = 78;
         r.Layout[2].Extra2 = -1;
         r.Layout[2].Extra3 = 32;
       },
       nullptr},
      {"only the deck's place, nothing dealt",
       [](ReadingFileData& r) {
         // CardCount 0 with only the deck's place still makes a valid file.
         r.CardCount = 0;
         r.Layout.resize(1);
       },
       nullptr},
      {"card 32 first and last in the deck",
       [](ReadingFileData& r) { r.DeckString = QByteArray("\x20\x01\x4E\x20", 4); }, nullptr},
      {"a deck of only card 32", [](ReadingFileData& r) { r.DeckString = QByteArray(" "); }, nullptr},
      {"line breaks of any kind in the question",
       [](ReadingFileData& r) { r.Question = QString::fromUtf8("one\ntwo\rthree\r\nfour\u2029five"); },
       [](ReadingFileData& r) { r.Question = QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive"); }},
      {"texts with surrounding blanks",
       [](ReadingFileData& r) {
         r.SpreadName = QStringLiteral("  Three ");
         r.QuerentName = QStringLiteral(" Ann");
         // Spaces are trimmed from both ends, but the line break is kept and stored as CRLF, so
         // this reads back as "Why?\r\n".
         r.Question = QStringLiteral("  Why?\n  ");
         r.QuestionCategories = QStringLiteral(" 1,2 ");
         r.Layout[1].posName = QStringLiteral("  Past  ");
         r.Layout[1].Comment = QStringLiteral(" gone \t");
         r.Layout[1].Categories = QStringLiteral("3 ");
       },
       [](ReadingFileData& r) {
         r.SpreadName = QStringLiteral("Three");
         r.QuerentName = QStringLiteral("Ann");
         r.Question = QStringLiteral("Why?\r\n");
         r.QuestionCategories = QStringLiteral("1,2");
         r.Layout[1].posName = QStringLiteral("Past");
         r.Layout[1].Comment = QStringLiteral("gone \t");  // only spaces are blanks
         r.Layout[1].Categories = QStringLiteral("3");
       }},
      {"Windows-1252 characters",
       [](ReadingFileData& r) { r.QuerentName = QString::fromUtf8("Ren\u00E9e \u2013 \u201Cquoted\u201D \u20AC\u0178"); },
       nullptr},
      {"characters the code page lacks",
       [](ReadingFileData& r) {
         // Each character outside Windows-1252 takes its nearest form: Ō becomes O, each CJK
         // character and the emoji become one "?", the ligature becomes "fi", e plus an accent
         // composes to é, and the wide space becomes a space that trimming then removes.
         r.QuerentName = QString::fromUtf8("\u014Csaka \u65E5\u672C \uFB01ne \U0001F600 e\u0301 \u2003");
       },
       [](ReadingFileData& r) { r.QuerentName = QString::fromUtf8("Osaka ?? fine ? \u00E9"); }},
      {"a text too long for the format is stored empty",
       [&longText](ReadingFileData& r) { r.Layout[1].Comment = longText; },
       [](ReadingFileData& r) { r.Layout[1].Comment.clear(); }},
      {"fractional and negative grid places, spread ID beyond 16 bits",
       [](ReadingFileData& r) {
         // Grid places are stored as floats, so fractions and negatives come back exactly. The
         // 32-bit spread ID holds 123456789.
         r.Layout[3].Row = -0.5f;
         r.Layout[3].Col = 7.25f;
         r.SpreadId = 123456789;
         r.LargeTable = 0;
       },
       nullptr},
  };
  // One temporary folder, in which every case overwrites the same r.bin.
  TempApp app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadingFileData written = ThreeCards();
    c.change(written);
    const QString path = app.file(QStringLiteral("r.bin"));
    ASSERT_FALSE(WriteReadingFile(path, written).has_value());
    const ReadingFileRead read = ReadReadingFile(path);
    // Each case compares the full read with the written data as changed by expect; nullptr means
    // nothing differs. The preview must match the same three texts.
    ASSERT_TRUE(read.reading.has_value()) << read.problem.text.toStdString();
    ReadingFileData expected = written;
    if (c.expect) c.expect(expected);
    EXPECT_EQ(*read.reading, expected);
    const std::optional<ReadingPreview> preview = PeekReadingFile(path);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->QuerentName, expected.QuerentName);
    EXPECT_EQ(preview->Question, expected.Question);
    EXPECT_EQ(preview->QuestionCategories, expected.QuestionCategories);
  }
}

TEST(ReadingFile, EarlierFormatTakesTheLargeTableFlagFromItsSpread) {
  // The earlier format starts straight with record size 36, with no header and no large-table
  // flag. Bytes after the deck are ignored.
  const QByteArray earlier = FileBytes()
                                 .i32(36).i16(1)
                                 .str("Old").str("Bea").str("Line 1\r\nLine 2").str("4").i32(9)
                                 .position(0, 8, "Deck", 0)
                                 .position(2, 3, "Only", -64)
                                 .str(QByteArray("\x20\x4E", 2))
                                 .raw("bytes of an older, longer file");
  // The flag comes from the lookup by spread ID: spread 9 gives 1.
  const ReadingFileRead found = ReadBytes(earlier, [](qint32 id) { return id == 9 ? std::optional<int>(1) : std::nullopt; });
  ASSERT_TRUE(found.reading.has_value());
  EXPECT_EQ(found.reading->LargeTable, 1);
  EXPECT_EQ(found.reading->SpreadId, 9);
  EXPECT_EQ(found.reading->SpreadName, QStringLiteral("Old"));
  EXPECT_EQ(found.reading->Question, QStringLiteral("Line 1\r\nLine 2"));
  ASSERT_EQ(found.reading->Layout.size(), 2u);
  EXPECT_EQ(found.reading->Layout[1].Card, -64);
  EXPECT_EQ(found.reading->DeckString, QByteArray("\x20\x4E", 2));

  const ReadingFileRead gone = ReadBytes(earlier, [](qint32) { return std::optional<int>(); });
  ASSERT_TRUE(gone.reading.has_value());
  // When the lookup knows no such spread, the flag is 0. With no lookup at all, the file still
  // reads.
  EXPECT_EQ(gone.reading->LargeTable, 0);
  ASSERT_TRUE(ReadBytes(earlier).reading.has_value());

  QByteArray copy = earlier;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  const std::optional<ReadingPreview> preview = PeekReadingFrom(buffer);
  ASSERT_TRUE(preview.has_value());
  EXPECT_EQ(preview->QuerentName, QStringLiteral("Bea"));
  EXPECT_EQ(preview->QuestionCategories, QStringLiteral("4"));
}

// A header that does not give record size 36, or that is too short to read, is reported as an old
// version rather than as damage. Peek refuses the same inputs.
TEST(ReadingFile, OtherRecordSizesAreAnOldVersion) {
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"record size 40", FileBytes().raw("vers").i16(20).i32(40).i16(0).str("").str("").str("").str("").i32(1).i16(0)},
      {"earlier format, record size 40", FileBytes().i32(40).i16(0)},
      {"empty file", QByteArray()},
      {"three bytes", QByteArray("ver")},
      {"magic without a record size", FileBytes().raw("vers").i16(20).raw("\x24")},
      {"text file", QByteArray("This is not a reading.\n")},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const ReadingFileRead read = ReadBytes(bytes);
    EXPECT_FALSE(read.reading.has_value());
    EXPECT_EQ(read.problem.title, QStringLiteral("File Read Error"));
    EXPECT_EQ(read.problem.text, QStringLiteral("Old File Version."));
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(PeekReadingFrom(buffer).has_value());
  }
}

TEST(ReadingFile, DamagedFilesAreRefusedNamingTheFileAndTheFault) {
  // A minimal valid file. Each case changes one field, so its message names exactly one fault. A
  // nameLength of -2 writes the real length of "Spread".
  struct Shape {
    qint16 cardCount = 1;
    int records = 2;
    qint16 nameLength = -2;  // -2: the real length
    qint16 card = 5;
    float row = 1;
    QByteArray deck = QByteArray("\x01\x02", 2);
  };
  auto build = [](const Shape& s) {
    FileBytes f;
    f.raw("vers").i16(20).i32(36).i16(s.cardCount);
    if (s.nameLength == -2) {
      f.str("Spread");
    } else {
      f.i16(s.nameLength).raw("Spread");
    }
    f.str("Q").str("").str("").i32(3).i16(0);
    // The first record is the deck's place at row 0 with card 0. The others take the row and card
    // under test.
    for (int i = 0; i < s.records; ++i) f.position(i == 0 ? 0 : s.row, 1, "P", i == 0 ? 0 : s.card);
    return f.str(s.deck).bytes();
  };
  struct Case {
    const char* name;
    Shape shape;
    const char* reason;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {
      {"negative text length", {.nameLength = -1}, "a text has the negative length -1"},
      {"text length past the end", {.nameLength = 30000}, "a text runs past the end of the file"},
      {"card number above 78", {.card = 79}, "position 1 holds the card number 79"},
      {"card number below -78", {.card = -79}, "position 1 holds the card number -79"},
      {"deck card 0", {.deck = QByteArray("\x01\x00", 2)}, "the deck holds the card number 0"},
      {"deck card 79", {.deck = QByteArray("\x4F")}, "the deck holds the card number 79"},
      {"deck byte 255", {.deck = QByteArray("\xFF")}, "the deck holds the card number 255"},
      {"negative card count", {.cardCount = -3}, "its card count -3 is negative"},
      {"card count past the data", {.cardCount = 4}, "its card count 4 is more than the file holds"},
      {"absurd card count", {.cardCount = 32767}, "its card count 32767 is more than the 135 places a table has"},
      {"one more position than the table has places", {.cardCount = 136},
       "its card count 136 is more than the 135 places a table has"},
      {"card count one more than the records", {.cardCount = 2, .deck = QByteArray(40, '\x01')},
       "a text runs past the end of the file"},
      {"grid place not a number", {.row = nan}, "position 1 has no proper grid place"},
      {"grid place infinite", {.row = inf}, "position 1 has no proper grid place"},
  };
  TempApp app;
  const QString path = app.file(QStringLiteral("damaged.bin"));
  // The unchanged shape must read, so each refusal below comes from its one change.
  ASSERT_TRUE(ReadBytes(build(Shape{})).reading.has_value()) << "the undamaged shape must read";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.write(QStringLiteral("damaged.bin"), build(c.shape));
    const ReadingFileRead read = ReadReadingFile(path);
    EXPECT_FALSE(read.reading.has_value());
    EXPECT_EQ(read.problem.title, QStringLiteral("File Read Error"));
    EXPECT_EQ(read.problem.text,
              QStringLiteral("The reading file \"%1\" is damaged (%2) and was not loaded.").arg(path, QString::fromLatin1(c.reason)));
  }
}

// Every shorter prefix of a valid file is refused. The header is the 4-byte magic, a 2-byte value
// and a 4-byte record size, so a cut under 10 bytes leaves no record size and counts as an old
// version.
TEST(ReadingFile, AFileCutShortAnywhereIsRefused) {
  const QByteArray whole = ReadingFileBytes(ThreeCards()).value();
  ASSERT_TRUE(ReadBytes(whole).reading.has_value());
  auto damaged = [](const char* reason) {
    return QStringLiteral("The reading file \"test.bin\" is damaged (%1) and was not loaded.").arg(QString::fromLatin1(reason));
  };
  // Where the cut falls decides which of these is found first.
  const QStringList reasons = {damaged("it ends early"), damaged("a text runs past the end of the file"),
                               damaged("its card count 3 is more than the file holds")};
  for (qsizetype size = 0; size < whole.size(); ++size) {
    const ReadingFileRead read = ReadBytes(whole.left(size));
    ASSERT_FALSE(read.reading.has_value()) << size;
    if (size < 10) {
      EXPECT_EQ(read.problem.text, QStringLiteral("Old File Version.")) << size;
    } else {
      EXPECT_TRUE(reasons.contains(read.problem.text)) << size << ": " << read.problem.text.toStdString();
    }
  }
}

// Missing files, folders and writes into missing folders are each reported with the path. Peek
// quietly returns nothing for the first two.
TEST(ReadingFile, MissingFoldersAndFoldersAreReportedByName) {
  TempApp app;
  const QString missing = app.file(QStringLiteral("nothing.bin"));
  const ReadingFileRead read = ReadReadingFile(missing);
  EXPECT_FALSE(read.reading.has_value());
  EXPECT_EQ(read.problem.title, QStringLiteral("File Read Error"));
  EXPECT_EQ(read.problem.text, QStringLiteral("The reading file \"%1\" does not exist.").arg(missing));
  EXPECT_FALSE(PeekReadingFile(missing).has_value());

  QDir(app.path()).mkdir(QStringLiteral("folder.bin"));
  const QString folder = app.file(QStringLiteral("folder.bin"));
  EXPECT_EQ(ReadReadingFile(folder).problem.text, QStringLiteral("The reading file \"%1\" is a folder, not a file.").arg(folder));
  EXPECT_FALSE(PeekReadingFile(folder).has_value());

  const QString nowhere = app.file(QStringLiteral("no/such/folder/r.bin"));
  const std::optional<FileProblem> problem = WriteReadingFile(nowhere, ThreeCards());
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->title, QStringLiteral("File Write Error"));
  EXPECT_TRUE(problem->text.startsWith(QStringLiteral("Cannot save the reading as \"%1\": ").arg(nowhere)))
      << problem->text.toStdString();
}

// Names match regardless of case: reading MINE.BIN finds Mine.bin, and writing mine.bin replaces
// it while keeping the "Mine.bin" spelling. CardCount 0 shows the second write is the one on disk.
TEST(ReadingFile, FileNamesMatchWithoutRegardToCase) {
  TempApp app;
  ASSERT_FALSE(WriteReadingFile(app.file(QStringLiteral("Mine.bin")), ThreeCards()).has_value());
  EXPECT_TRUE(ReadReadingFile(app.file(QStringLiteral("MINE.BIN"))).reading.has_value());
  ASSERT_FALSE(WriteReadingFile(app.file(QStringLiteral("mine.bin")), ReadingFileData{}).has_value());
  EXPECT_EQ(QDir(app.path()).entryList(QDir::Files), QStringList{QStringLiteral("Mine.bin")});
  EXPECT_EQ(ReadReadingFile(app.file(QStringLiteral("Mine.bin"))).reading->CardCount, 0);
}

TEST(ReadingFile, AFailedSaveKeepsTheOldFileWhole) {
  TempApp app;
  const QString path = app.file(QStringLiteral("keep.bin"));
  ASSERT_FALSE(WriteReadingFile(path, ThreeCards()).has_value());
  const QByteArray before = app.read(QStringLiteral("keep.bin"));

  // A reading whose positions fall short of its card count is not written at all.
  ReadingFileData shortOfPositions = ThreeCards();
  // Two layout entries for three cards do not match, so the writer refuses before touching the
  // file.
  shortOfPositions.Layout.resize(2);
  const std::optional<FileProblem> refused = WriteReadingFile(path, shortOfPositions);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, QStringLiteral("Cannot save the reading as \"%1\": its positions do not match its card count.").arg(path));
  EXPECT_EQ(app.read(QStringLiteral("keep.bin")), before);

  // A disk that takes no more than 64 bytes per file: the write fails part-way.
  ReadingFileData big = ThreeCards();
  big.Layout[1].Comment = QString(5000, u'c');
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 64;
  // The process is killed by default when it exceeds the file-size limit. With SIGXFSZ ignored,
  // the write fails with an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<FileProblem> failed = WriteReadingFile(path, big);
  // The limit and handler are restored before any ASSERT, since a failing ASSERT returns at once
  // and would leave them in place.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_TRUE(failed.has_value());
  EXPECT_TRUE(failed->text.startsWith(QStringLiteral("Cannot save the reading as \"%1\": ").arg(path)));
  EXPECT_EQ(app.read(QStringLiteral("keep.bin")), before);
  // Only keep.bin remains, so the failed write left no partial or extra file behind.
  EXPECT_EQ(QDir(app.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.bin")});
}

// A character with a direct code-page byte keeps it. Otherwise, the text is composed first, then
// compatibility and unaccented forms are tried. What still has no byte, including a lone
// surrogate, becomes "?".
TEST(ReadingFile, NearestWindows1252Characters) {
  const std::vector<std::pair<QString, QByteArray>> cases = {
      {QString::fromUtf8("caf\u00E9 \u20AC"), QByteArray("caf\xE9 \x80")},
      {QString::fromUtf8("\u0141\u00F3d\u017A"), QByteArray("?\xF3" "dz")},  // Ł has no plain form; ź loses its accent
      {QString::fromUtf8("A\u030A"), QByteArray("\xC5")},                  // composed first
      {QString::fromUtf8("\uFF21\u2460"), QByteArray("A1")},               // full-width and circled forms
      {QString::fromUtf8("\u0416?"), QByteArray("??")},
      {QString(QChar(0xD800)) + u'x', QByteArray("?x")},                   // a lone surrogate half
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(EncodeCp1252Nearest(text), bytes) << text.toStdString();
}

// The inputs that once held the reading file dialog for half an hour: each is refused (or
// previewed from its front alone) at once.
TEST(ReadingFile, PipesFoldersDevicesAndHugeFilesAreRefusedWithoutBeingRead) {
  TempApp app;
  const QString fifo = app.file(QStringLiteral("fifo.bin"));
  // Opening a FIFO for reading waits for a writer, so the reader must refuse it by its file type.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir(app.path()).mkdir(QStringLiteral("dir.bin"));
  // 2 GiB, far above kMaxReadingFileBytes.
  const qint64 twoGigabytes = qint64{2} << 30;
  {
    QFile zeros(app.file(QStringLiteral("zeros.bin")));
    ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
    ASSERT_TRUE(zeros.resize(twoGigabytes));  // sparse: no disk is used
  }
  {
    QFile padded(app.file(QStringLiteral("padded.bin")));
    ASSERT_TRUE(padded.open(QIODevice::WriteOnly));
    padded.write(ReadingFileBytes(ThreeCards()).value());
    // A valid reading padded to 2 GiB is refused by the full read for its size. Peek reads only
    // the front, so it still previews.
    ASSERT_TRUE(padded.resize(twoGigabytes));
  }
  // Claims every text at its longest and more positions than any table has.
  FileBytes claims;
  // A small file that claims card count 32767 and four texts at the 16-bit maximum. It is refused
  // on the card count.
  claims.raw("vers").i16(20).i32(36).i16(32767);
  for (int i = 0; i < 4; ++i) claims.i16(32767).raw(QByteArray(32767, 'x'));
  app.write(QStringLiteral("claims.bin"), claims.i32(1).i16(0).bytes());

  const struct {
    const char* path;
    const char* problem;
    bool previews;
  } cases[] = {
      {"fifo.bin", "is a named pipe (FIFO), not a file", false},
      {"dir.bin", "is a folder, not a file", false},
      {"/dev/zero", "is a device, not a file", false},
      {"zeros.bin", "bytes a reading file can have", false},
      {"padded.bin", "bytes a reading file can have", true},
      {"claims.bin", "its card count 32767 is more than the 135 places a table has", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // An absolute path such as /dev/zero is used as is. The others are inside the temporary
    // folder.
    const QString path = c.path[0] == '/' ? QString::fromLatin1(c.path) : app.file(QString::fromLatin1(c.path));
    {
      BoundedRun bound(c.path);
      const ReadingFileRead read = ReadReadingFile(path);
      EXPECT_FALSE(read.reading.has_value());
      EXPECT_TRUE(read.problem.text.contains(QString::fromLatin1(c.problem))) << read.problem.text.toStdString();
      // "Old File Version." does not name the file, so only other messages must contain the path.
      if (!read.problem.text.startsWith(u"Old")) {
        EXPECT_TRUE(read.problem.text.contains(path));
      }
    }
    {
      BoundedRun bound(c.path);
      EXPECT_EQ(PeekReadingFile(path).has_value(), c.previews);
    }
  }
  // The largest file the format allows is still read.
  EXPECT_GT(kMaxReadingFileBytes, 13'000'000);
  EXPECT_LT(kMaxReadingFileBytes, 14'000'000);
}
