/*
 * Tests for reading the command line and the command file. ParseBatchSwitch turns one command-line
 * string into a batch flag and a file name. BatchCommandPath places that file name against the
 * program folder. InformationRequested answers a lone help or version argument. ReadBatchCommand
 * takes an INI file's text and fills a BatchCommand, falling back to defaults for keys that are
 * missing, empty or not numbers.
 */
#include "batch/BatchCommand.h"
#include "components/ProgramFolders.h"
#include "components/Ini.h"

#include <gtest/gtest.h>

TEST(ParseBatchSwitch, OnlyACommandLineThatBeginsWithTheSwitchAsksForBatchMode) {
  // Each case pairs a raw command line with the batch flag and file name it should give; an empty
  // file string means no file name.
  const struct {
    const char* line;
    bool batch;
    const char* file;
  } cases[] = {
      {"", false, ""},
      {"reading.bin", false, ""},
      {"/D", false, ""},
      {"/D /cmd job.ini", false, ""},
      {" /cmd job.ini", false, ""},
      {"/cmd job.ini", true, "job.ini"},
      {"/CMD job.ini", true, "job.ini"},
      {"/Cmd   jobs/my job.ini  ", true, "jobs/my job.ini"},
      {"/cmdjob.ini", true, "job.ini"},
      {"/cmd", true, ""},
  };
  // Reading the cases: the switch counts only at the very start, so a leading space or an earlier
  // "/D" turns batch mode off. The switch is matched without regard to case. Spaces after the
  // switch and at the end are dropped, but spaces inside the name stay ("jobs/my job.ini"). A name
  // written straight after the switch ("/cmdjob.ini") still counts, and "/cmd" alone asks for
  // batch mode with an empty name.
  for (const auto& c : cases) {
    const BatchSwitch parsed = ParseBatchSwitch(QString::fromLatin1(c.line));
    EXPECT_EQ(parsed.BatchMode, c.batch) << c.line;
    EXPECT_EQ(parsed.BatchFile, QString::fromLatin1(c.file)) << c.line;
  }
  // The arguments are joined with single spaces and no quoting, so a name with a space comes back
  // as the text that ParseBatchSwitch splits after the switch.
  EXPECT_EQ(CommandLineText({QStringLiteral("/cmd"), QStringLiteral("my job.ini")}), QStringLiteral("/cmd my job.ini"));
}

TEST(BatchCommandPath, ARelativeFileIsTakenInTheProgramFolderAnAbsoluteOneAsItStands) {
  const ProgramFolders folders = ProgramFolders::InAppPath(QStringLiteral("/opt/tarot"));
  // A relative name is joined to the program folder with a slash. The absolute "/tmp/job.ini" is
  // returned unchanged.
  EXPECT_EQ(BatchCommandPath(folders, QStringLiteral("job.ini")), QStringLiteral("/opt/tarot/job.ini"));
  EXPECT_EQ(BatchCommandPath(folders, QStringLiteral("/tmp/job.ini")), QStringLiteral("/tmp/job.ini"));
}

TEST(InformationRequested, HelpAndVersionAloneAreAnswered) {
  const QString version = QStringLiteral("1.2.3");
  // The version answer is the program name, a space, the given version and a newline.
  EXPECT_EQ(InformationRequested({QStringLiteral("--version")}, version), QStringLiteral("Keswin Tarot 1.2.3\n"));
  const auto help = InformationRequested({QStringLiteral("--help")}, version);
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->startsWith(QStringLiteral("Usage: keswin-tarot")));
  EXPECT_TRUE(help->contains(QStringLiteral("/cmd COMMAND-FILE")));
  // Only a single argument that is exactly "--help" or "--version" is answered. An empty list,
  // another switch, help after "/cmd", or help followed by more arguments all give no answer.
  for (const QStringList& other : {QStringList{}, QStringList{QStringLiteral("/D")},
                                   QStringList{QStringLiteral("/cmd"), QStringLiteral("--help")},
                                   QStringList{QStringLiteral("--help"), QStringLiteral("x")}}) {
    EXPECT_FALSE(InformationRequested(other, version)) << other.join(u' ').toStdString();
  }
}

TEST(ReadBatchCommand, MissingOrEmptyKeysTakeTheirDefaults) {
  // Each case pairs the INI text with the BatchCommand it should read back.
  const struct {
    const char* text;
    BatchCommand expected;
  } cases[] = {
      {"", BatchCommand{}},
      {"[QZ Tarot]\r\nSpread=0\r\nDeck Name=\r\nOutput=Not Used\r\n", BatchCommand{}},
      {"[qz tarot]\r\nUser Name= Ann  \r\nDeck Name=aldermoor\r\nDeck Index=1\r\nSpread=7\r\nQuestion=  Why?\r\n"
       "Category= 4,9 \r\nOutput=2\r\nShuffle Count=3\r\nSeed=42\r\n",
       BatchCommand{QStringLiteral("Ann"), QStringLiteral("aldermoor"), 1, 7, QStringLiteral("Why?"),
                    QStringLiteral("4,9"), 2, 3, 42u}},
      {"[QZ Tarot]\r\nSpread=99999999999\r\nOutput=70000\r\nShuffle Count=-2\r\nSeed=-1\r\n",
       BatchCommand{{}, QStringLiteral("Dovra"), 0, 2147483647, {}, {}, 32767, -2, 0xFFFFFFFFu}},
  };
  // Cases 1 and 2 give the defaults: for no text, for a zero spread, for an empty deck name and
  // for a non-numeric output. Case 3 shows that the section name is matched without regard to case
  // and that values are trimmed (" Ann  " becomes the trimmed name). Case 4 shows that numbers too
  // large are clamped: 99999999999 becomes 2147483647 and 70000 becomes 32767. A negative shuffle
  // count is kept, and Seed=-1 wraps to 0xFFFFFFFF. Case 4 writes out every field, including the
  // default deck name.
  for (const auto& c : cases) {
    const BatchCommand read = ReadBatchCommand(IniFile::FromText(QString::fromLatin1(c.text)));
    EXPECT_EQ(read.UserName, c.expected.UserName) << c.text;
    EXPECT_EQ(read.DeckName, c.expected.DeckName) << c.text;
    EXPECT_EQ(read.DeckIndex, c.expected.DeckIndex) << c.text;
    EXPECT_EQ(read.SpreadId, c.expected.SpreadId) << c.text;
    EXPECT_EQ(read.Question, c.expected.Question) << c.text;
    EXPECT_EQ(read.Categories, c.expected.Categories) << c.text;
    EXPECT_EQ(read.Output, c.expected.Output) << c.text;
    EXPECT_EQ(read.ShuffleCount, c.expected.ShuffleCount) << c.text;
    EXPECT_EQ(read.Seed, c.expected.Seed) << c.text;
  }
}
