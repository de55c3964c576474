/*
 * Checks the INI reader and writer behind ReadIniString, WriteIniString and IniFile. The read
 * rules covered are matching sections and keys without regard to case, trimming, quotes, the first
 * of two duplicate keys winning, and values that read as empty. Writes replace a key in place and
 * append new keys and sections, keeping every other byte. The tests also cover line-end handling,
 * a size bound above which a file is neither read nor saved over, refusing anything that is not a
 * regular file, and the choice between UTF-8 and Windows-1252 on read and on write.
 */
#include "components/Cp1252.h"
#include "components/Ini.h"
#include "support/Bounded.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The sample uses CRLF line ends, a comment line, a padded value, a quoted value, an empty value,
// "Not Used" placeholder values, a key given twice, a blank line and a second section.
const QByteArray kSample =
    "; a comment\r\n"
    "[Tarot Deck]\r\n"
    "Deck Name=dovra\r\n"
    "Padded =  spaced out  \r\n"
    "Quoted=\"with quotes\"\r\n"
    "Empty=\r\n"
    "Unused=Not Used\r\n"
    "Unused2=Not Used yet\r\n"
    "NotUsedInside=Now Not Used\r\n"
    "Twice=first\r\n"
    "Twice=second\r\n"
    "\r\n"
    "[Other]\r\n"
    "Key=other value\r\n";

}  // namespace

// Reading from this table: values that begin with "Not Used" come back empty, while "Now Not Used"
// comes back as written. For Twice, the first line wins, and a key from another section is not
// found.
TEST(ReadIniString, FollowsTheProfileReadRule) {
  TempApp app;
  app.write("t.ini", kSample);
  const QString path = app.file("t.ini");
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Tarot Deck", "Deck Name", "dovra"},
      {"tarot deck", "DECK NAME", "dovra"},  // case-insensitive sections and keys
      {"Tarot Deck", "Padded", "spaced out"},
      {"Tarot Deck", "Quoted", "with quotes"},
      {"Tarot Deck", "Empty", ""},
      {"Tarot Deck", "Unused", ""},
      {"Tarot Deck", "Unused2", ""},
      {"Tarot Deck", "NotUsedInside", "Now Not Used"},
      {"Tarot Deck", "Twice", "first"},
      {"Tarot Deck", "Missing", ""},
      {"Missing", "Deck Name", ""},
      {"Other", "Key", "other value"},
      {"Other", "Deck Name", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadIniString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), path),
              QString::fromLatin1(c.expected))
        << c.section << "/" << c.key;
  }
  // A file that does not exist gives an empty string rather than an error.
  EXPECT_EQ(ReadIniString("Tarot Deck", "Deck Name", app.file("none.ini")), QString());
}

TEST(ReadIniString, SeesAtMost254Characters) {
  TempApp app;
  app.write("t.ini", "[S]\r\nLong=" + QByteArray(300, 'x') + "\r\n");
  // A 300-character value is cut to its first 254 characters.
  EXPECT_EQ(ReadIniString("S", "Long", app.file("t.ini")), QString(254, u'x'));
}

TEST(WriteIniString, CreatesTheFileSectionAndKey) {
  TempApp app;
  const QString path = app.file("new.ini");
  // The value's surrounding blanks are trimmed before it is written, and the new file gets CRLF
  // line ends.
  ASSERT_TRUE(WriteIniString("Sec", "Key", "  value  ", path));
  EXPECT_EQ(app.read("new.ini"), QByteArray("[Sec]\r\nKey=value\r\n"));
  ASSERT_TRUE(WriteIniString("Sec", "Other", "2", path));
  ASSERT_TRUE(WriteIniString("Second", "Key", "3", path));
  // A new key goes at the end of its own section, and a new section goes at the end of the file.
  EXPECT_EQ(app.read("new.ini"), QByteArray("[Sec]\r\nKey=value\r\nOther=2\r\n[Second]\r\nKey=3\r\n"));
}

TEST(WriteIniString, ReplacesAKeyInPlaceAndKeepsEverythingElse) {
  TempApp app;
  app.write("t.ini", kSample);
  const QString path = app.file("t.ini");
  // The section and key are matched without regard to case, and the rewritten line takes the key
  // spelling given to the write, so "Deck Name=dovra" becomes "deck name=other".
  ASSERT_TRUE(WriteIniString("TAROT DECK", "deck name", "other", path));
  ASSERT_TRUE(WriteIniString("Tarot Deck", "New Key", "n", path));
  QByteArray expected = kSample;
  expected.replace("Deck Name=dovra", "deck name=other");
  // The new key goes after the last key line of its section, before the blank line that separates
  // it from [Other].
  expected.replace("Twice=second\r\n", "Twice=second\r\nNew Key=n\r\n");
  EXPECT_EQ(app.read("t.ini"), expected);
}

TEST(WriteIniString, AnEmptyValueLeavesTheKeyPresent) {
  TempApp app;
  const QString path = app.file("t.ini");
  ASSERT_TRUE(WriteIniString("S", "K", "x", path));
  // Writing an empty value keeps "K=" in the file, so Value still reports the key as present, with
  // an empty string.
  ASSERT_TRUE(WriteIniString("S", "K", "", path));
  const IniFile ini = IniFile::Load(path);
  ASSERT_TRUE(ini.Value("S", "K").has_value());
  EXPECT_EQ(*ini.Value("S", "K"), QString());
}

TEST(WriteIniString, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
  TempApp app;
  // When the folder does not exist, the write reports false and creates neither the folder nor the
  // file.
  EXPECT_FALSE(WriteIniString("S", "K", "x", app.file("missing-folder/t.ini")));
  EXPECT_FALSE(app.exists("missing-folder/t.ini"));
}

TEST(IniFile, LinesWithoutKeysAndUnclosedHeadersDoNotBreakReading) {
  // A line without "=" is skipped. The unclosed "[Broken" still opens a section named Broken, and
  // "=novalue" does not match a lookup with an empty key.
  const IniFile ini = IniFile::FromText(QStringLiteral("garbage line\n[Broken\nk=v\n=novalue\n[Good]\nk=w"));
  EXPECT_EQ(ini.ReadString("Broken", "k"), QStringLiteral("v"));
  EXPECT_EQ(ini.ReadString("Good", "k"), QStringLiteral("w"));
  EXPECT_EQ(ini.ReadString("Good", ""), QString());
}

TEST(IniFile, EveryKindOfLineEndEndsALine) {
  // "\n\r" counts as two line ends, so it leaves an empty line. ToText writes every line end back
  // as CRLF.
  const IniFile ini = IniFile::FromText(QStringLiteral("[S]\rA=1\nB=2\r\nC=3\n\rD=4"));
  for (const char* key : {"A", "B", "C", "D"}) EXPECT_FALSE(ini.ReadString(QStringLiteral("S"), QString::fromLatin1(key)).isEmpty()) << key;
  EXPECT_EQ(ini.ToText(), QStringLiteral("[S]\r\nA=1\r\nB=2\r\nC=3\r\n\r\nD=4\r\n"));
}

TEST(IniFile, AFileLargerThanAnySettingsFileIsNeitherReadNorWrittenOver) {
  TempApp app;
  const QByteArray head = "[S]\r\nK=v\r\n";
  const struct {
    qint64 size;
    bool read;
  } cases[] = {{IniFile::kMaxBytes, true}, {IniFile::kMaxBytes + 1, false}, {40 * IniFile::kMaxBytes, false}};
  for (const auto& c : cases) {
    // The padding is ';', which reads as comment text, so K stays the only key the file holds.
    const QByteArray bytes = head + QByteArray(c.size - head.size(), ';');
    app.write("t.ini", bytes);
    IniFile ini = IniFile::Load(app.file("t.ini"));
    EXPECT_EQ(ini.tooLarge(), !c.read) << c.size;
    EXPECT_EQ(ini.ReadString("S", "K"), c.read ? QStringLiteral("v") : QString()) << c.size;
    if (c.read) continue;
    // Writing to an oversized file is refused: Save returns false with a reason, WriteIniString
    // also fails, and the bytes on disk stay as they were.
    ini.WriteString("S", "K", "new");
    QString error;
    EXPECT_FALSE(ini.Save(app.file("t.ini"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteIniString("S", "K", "new", app.file("t.ini")));
    EXPECT_EQ(app.read("t.ini"), bytes) << c.size;
  }
}

// A pipe, folder or device where a settings file should be is read as no file, at once.
TEST(IniFile, OnlyARegularFileIsRead) {
  // mkfifo makes a real named pipe. Opening it for reading would wait for a writer, so the load
  // has to reject it before opening it.
  TempApp app;
  ASSERT_EQ(::mkfifo(QFile::encodeName(app.file("pipe.ini")).constData(), 0600), 0);
  QDir(app.path()).mkdir(QStringLiteral("folder.ini"));
  const struct {
    QString path;
    const char* why;
  } cases[] = {
      {app.file("pipe.ini"), "is a named pipe (FIFO), not a file"},
      {app.file("folder.ini"), "is a folder, not a file"},
      {QStringLiteral("/dev/zero"), "is a device, not a file"},
      {app.file("missing.ini"), "does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // BoundedRun limits how long the load may take, so a load that blocks shows up as a failure.
    BoundedRun bound("reading a settings file");
    const IniFile ini = IniFile::Load(c.path);
    EXPECT_EQ(ini.unreadable(), QString::fromLatin1(c.why));
    EXPECT_EQ(ini.ToText(), QString());
    QString why;
    // ReadTextFile reports the same reason text through its out-parameter as
    // IniFile::unreadable().
    EXPECT_FALSE(ReadTextFile(c.path, -1, nullptr, &why).has_value());
    EXPECT_EQ(why, QString::fromLatin1(c.why));
    // Nothing is saved over them, but a missing file is made.
    if (!c.path.startsWith(u"/dev/")) {
      // Save succeeds only for the missing file. The pipe and the folder are not written over, and
      // /dev/zero is not tried.
      EXPECT_EQ(ini.Save(c.path), c.path.endsWith(u"missing.ini"));
    }
  }
  // After the save attempt, the pipe is still a pipe and has not been replaced by a regular file.
  EXPECT_TRUE(QFileInfo(app.file("pipe.ini")).isFile() == false);
}

// A BOM, or multibyte sequences that make the text valid UTF-8, give a UTF-8 read. Any invalid
// byte makes the whole file read as Windows-1252, where \x80 is the euro sign.
TEST(IniFile, Utf8IsReadAsUtf8AndEverythingElseAsWindows1252) {
  const struct {
    QByteArray bytes;
    const char16_t* value;
  } cases[] = {
      {"[S]\r\nName=Zo\xC3\xAB M\xC3\xBCller\r\n", u"Zo\u00EB M\u00FCller"},
      {"\xEF\xBB\xBF[S]\r\nName=Ann\r\n", u"Ann"},
      {"\xEF\xBB\xBF[S]\r\nName=\xE2\x82\xAC 5\r\n", u"\u20AC 5"},
      {"[S]\r\nName=Zo\xEB \x80\r\n", u"Zo\u00EB \u20AC"},
      {"[S]\r\nName=\xC3\xAB\xEB\r\n", u"\u00C3\u00AB\u00EB"},  // one valid pair is not UTF-8 enough
      {"[S]\r\nName=plain\r\n", u"plain"},
  };
  TempApp app;
  for (const auto& c : cases) {
    app.write("t.ini", c.bytes);
    EXPECT_EQ(ReadIniString(QStringLiteral("S"), QStringLiteral("Name"), app.file("t.ini")), QString::fromUtf16(c.value))
        << c.bytes.toStdString();
  }
}

// A file read as UTF-8 is rewritten in Windows-1252 when all its text fits, so ë becomes the
// single byte \xEB. Once Ł, which Windows-1252 cannot hold, is stored, the whole file is written
// in UTF-8.
TEST(IniFile, IsWrittenInWindows1252WhereThatHoldsTheTextElseInUtf8) {
  TempApp app;
  const QString path = app.file("t.ini");
  app.write("t.ini", "[S]\r\nName=Zo\xC3\xAB\r\n");
  ASSERT_TRUE(WriteIniString(QStringLiteral("S"), QStringLiteral("Other"), QStringLiteral("x"), path));
  EXPECT_EQ(app.read("t.ini"), QByteArray("[S]\r\nName=Zo\xEB\r\nOther=x\r\n"));
  ASSERT_TRUE(WriteIniString(QStringLiteral("S"), QStringLiteral("Name"), QString::fromUtf16(u"\u0141ucja"), path));
  EXPECT_EQ(app.read("t.ini"), QByteArray("[S]\r\nName=\xC5\x81ucja\r\nOther=x\r\n"));
  EXPECT_EQ(ReadIniString(QStringLiteral("S"), QStringLiteral("Name"), path), QString::fromUtf16(u"\u0141ucja"));
  // Windows-1252 bytes that would read as UTF-8 are written as UTF-8, so the text comes back.
  const QString lookalike = QString::fromUtf16(u"\u00C3\u00AB");
  ASSERT_TRUE(WriteIniString(QStringLiteral("S"), QStringLiteral("Name"), lookalike, path));
  EXPECT_EQ(ReadIniString(QStringLiteral("S"), QStringLiteral("Name"), path), lookalike);
}
