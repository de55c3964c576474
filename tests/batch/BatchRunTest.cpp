// The batch run without windows: a fake of the windows around it, the test program folder's
// database and decks, and the real spread store, deck operations and reports.
#include "batch/BatchRun.h"
#include "components/Messages.h"
#include "reading/DeckOps.h"
#include "reading/Reading.h"
#include "reading/TableHost.h"
#include "shell/ProgramState.h"
#include "spreads/SpreadStore.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include "support/TestDatabase.h"
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

// The main window's steps as far as a reading needs them: the spread comes from the store.
class StoreTable : public TableHost {
 public:
  // Stands in for the main window. Only ReloadSpread does real work; the drawing and animation
  // steps do nothing.
  StoreTable(ProgramState& state, Messages& messages) : state_(state), messages_(messages) {}
  // The question comes from the command file, so a batch run that asks for one fails the test.
  std::optional<QuestionAnswer> AskQuestion() override {
    ADD_FAILURE() << "a batch run asks no question";
    return std::nullopt;
  }
  void PaintTableTop() override {}
  void ReloadSpread() override {
    // Loads the spread whose id the run has put into the reading, from the database in the program
    // folder, into the shared program state.
    LoadSpread(state_.reading, state_.deckInPlay, state_.geometry, state_.AppPath, messages_, state_.reading.SpreadId);
  }
  void ShowSpreadName() override {}
  void ComputeTableGeometry() override {}
  void DrawPositions() override {}
  void DrawDeckStack() override {}
  void AnimateShuffle() override {}
  // Dealing must be quiet, so the animated deal from the deck fails the test.
  void FlyCardFromDeck(int, int) override { ADD_FAILURE() << "a batch run deals quietly"; }
  void FlyPickedCard(int, int, int) override {}
  void LandCard(int, int) override {}

 private:
  ProgramState& state_;
  Messages& messages_;
};

// Records every window step in calls, in order, so tests can compare the exact sequence. It also
// fakes printing.
class FakeWindows : public BatchWindows {
 public:
  FakeWindows(ProgramState& state, Messages& messages) : state_(state), table_(state, messages) {}
  // Stands in for loaded settings: ReversedOn takes the reversed field, which is true unless a
  // test changes it.
  void LoadSettings() override {
    calls << QStringLiteral("LoadSettings");
    state_.deckInPlay.ReversedOn = reversed;
  }
  void ShowStatus(const QString& name) override { calls << QStringLiteral("ShowStatus ") + name; }
  TableHost& Table() override { return table_; }
  void WaitForOk() override { calls << QStringLiteral("WaitForOk"); }
  QString Print(const BatchPrintJob& job) override {
    // The entry holds the name, the question, and "pdf" or "printer", depending on whether a PDF
    // file was asked for.
    calls << QStringLiteral("Print %1|%2|%3").arg(job.name, job.question, job.pdfFile.isEmpty() ? "printer" : "pdf");
    // For a PDF job a short fake file is written at the given path, so tests can see where it ends
    // up.
    if (!job.pdfFile.isEmpty()) {
      QFile pdf(job.pdfFile);
      if (pdf.open(QIODevice::WriteOnly)) pdf.write("%PDF-1.4 test");
    }
    // An empty string here lets the print succeed; any other text is the failure reason that the
    // run passes on.
    return printFailure;
  }
  void Close() override { calls << QStringLiteral("Close"); }

  bool reversed = true;
  QString printFailure;
  QStringList calls;

 private:
  ProgramState& state_;
  StoreTable table_;
};

// Runs RunBatch directly, without starting a process, on the test program folder. The program
// state is kept, so tests can look into it after a run.
class BatchRunTest : public ::testing::Test {
 protected:
  // Writes job.ini into the program folder, replacing any earlier one, then runs it.
  BatchResult Run(const QByteArray& commandFile) {
    app.folder.write(QStringLiteral("job.ini"), commandFile);
    return RunJob();
  }
  // Runs job.ini, as it is or missing, on a fresh program state.
  BatchResult RunJob(const QString& commandFile = QStringLiteral("job.ini")) {
    // A fresh state for each run, so the reading, the options and the random source of an earlier
    // run carry nothing over.
    state = ProgramState{};
    state.SetAppPath(app.path());
    // The picture web address is taken from htmlPath at each run, so a test that clears it before
    // Run gets embedded pictures.
    state.options.HTMLPath = htmlPath;
    // The parts refer into state, so everything the run fills in can be read from state
    // afterwards.
    BatchParts parts{state.folders,      state.deck,     state.deckInPlay,
                     state.reading,      state.geometry, state.question,
                     state.Random,       state.flags,    state.options.HTMLPath,
                     state.options.HTMLDeckPath, state.options.ReversedMeaningsOn};
    // The same switch ParseBatchSwitch gives for "/cmd" followed by the file name.
    return RunBatch(BatchSwitch{true, commandFile}, parts, windows, messages);
  }
  // Positions are counted from 1 up to CardCount, so element 0 of Layout is skipped.
  std::vector<int> DealtCards() const {
    std::vector<int> cards;
    for (int i = 1; i <= state.reading.CardCount; ++i) cards.push_back(state.reading.Layout[static_cast<size_t>(i)].Card);
    return cards;
  }

  TestApp app;
  ProgramState state;
  // A non-empty address makes the HTML report link to pictures under it, not embed them.
  QString htmlPath = QStringLiteral("https://pictures.example/decks/");
  ScriptedMessages messages;
  // windows is declared after state and messages, so both already exist when its constructor takes
  // references to them.
  FakeWindows windows{state, messages};
};

// A reading of spread `id` counted by hand: a fresh deck from the seed, `rounds` shuffles and
// cuts, a quiet deal.
std::vector<int> HandCounted(const QString& appPath, qint32 id, quint32 seed, int rounds) {
  ReadingLayout reading;
  DeckInPlay deck;
  deck.ReversedOn = true;
  TableGeometry geometry;
  RunFlags flags;
  ScriptedMessages messages;
  TarotRandom random;
  random.SetClockSource([seed] { return seed; });
  LoadSpread(reading, deck, geometry, appPath, messages, id);
  BuildDeck(deck, random);
  for (int i = 0; i < rounds; ++i) {
    ShuffleDeck(deck, random);
    CutDeck(deck, random);
  }
  DealCardsQuiet(reading, deck, random, flags);
  std::vector<int> cards;
  for (int i = 1; i <= reading.CardCount; ++i) cards.push_back(reading.Layout[static_cast<size_t>(i)].Card);
  return cards;
}

}  // namespace

// The run matches counts+1 rounds and not counts rounds, so a new reading shuffles and cuts once
// itself. For example, Shuffle Count=3 gives four rounds in all.
TEST_F(BatchRunTest, TheShuffleCountAddsShufflesAndCutsToTheNewReadingsOne) {
  for (const int count : {0, 1, 3}) {
    const BatchResult result =
        Run(QStringLiteral("[QZ Tarot]\r\nOutput=5\r\nSeed=1234\r\nShuffle Count=%1\r\n").arg(count).toLatin1());
    ASSERT_EQ(result.status, BatchStatus::Done) << result.reason.toStdString();
    EXPECT_EQ(DealtCards(), HandCounted(app.path(), 1, 1234, count + 1)) << count;
    EXPECT_NE(DealtCards(), HandCounted(app.path(), 1, 1234, count)) << count;
  }
}

TEST_F(BatchRunTest, AMissingOrZeroSpreadDealsSpreadOneAndOutputFiveWritesNothing) {
  // No Spread key and Spread=0 must both deal spread 1.
  for (const char* line : {"", "Spread=0\r\n"}) {
    const BatchResult result = Run(QByteArray("[QZ Tarot]\r\nOutput=5\r\n") + line);
    EXPECT_EQ(result.status, BatchStatus::Done);
    EXPECT_EQ(state.reading.SpreadId, 1);
    EXPECT_EQ(state.reading.CardCount, 10);
    // No position may be left without a card.
    for (const int card : DealtCards()) EXPECT_NE(card, 0);
    EXPECT_EQ(state.deckInPlay.DeckString.size(), 68);
  }
  EXPECT_FALSE(app.folder.exists(QStringLiteral("temp")));
  EXPECT_TRUE(messages.shown().empty());
  // A successful run calls only these three steps, with an empty user name in the status, and
  // never waits for OK.
  EXPECT_EQ(windows.calls, (QStringList{"LoadSettings", "ShowStatus ", "Close", "LoadSettings", "ShowStatus ", "Close"}));
}

TEST_F(BatchRunTest, TheCommandFileNamesDeckQuestionAndCategories) {
  // A names file with only two lines, placed in the folder the command file names.
  app.folder.write(QStringLiteral("Decks/bigonly/CardNms.Txt"),
                   QByteArray("\"Fool\",\"0\"\r\n\"I\",\"Juggler\"\r\n"));
  // The question is written with spaces around it, which the run trims.
  const BatchResult result = Run(
      "[QZ Tarot]\r\nUser Name=Ann\r\nDeck Name=bigonly\r\nDeck Index=0\r\nSpread=2\r\nQuestion= Will it rain? \r\n"
      "Category=4,9\r\nOutput=2\r\n");
  ASSERT_EQ(result.status, BatchStatus::Done) << result.reason.toStdString();
  // Names from the "Deck Name" folder (a short file keeps the standard names and is reported),
  // pictures from the deck list's entry.
  EXPECT_EQ(state.deck.DeckName, QStringLiteral("dovra"));
  // The picture address is the web address, then the deck name, then a slash.
  EXPECT_EQ(state.options.HTMLDeckPath, QStringLiteral("https://pictures.example/decks/dovra/"));
  EXPECT_EQ(state.question.Question, QStringLiteral("Will it rain?"));
  EXPECT_EQ(state.question.QuestionCategories, QStringLiteral("4,9"));
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 1);
  const QString page = QString::fromLatin1(app.folder.read(QStringLiteral("temp/tarot.htm")));
  EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>Tarot Reading for Ann</TITLE>")));
  EXPECT_TRUE(page.contains(QStringLiteral("https://pictures.example/decks/dovra/Major")));
  for (const char* category : {"Category 14", "Category 4", "Category 9"}) {
    // Spread 2 has three positions, so each category label appears three times.
    EXPECT_EQ(page.count(QString::fromLatin1(category) + QStringLiteral("</b>")), 3) << category;
  }
  EXPECT_FALSE(page.contains(QStringLiteral("Keswin Press")));  // no credits
  // The second step shows the user name from the command file.
  EXPECT_EQ(windows.calls.at(1), QStringLiteral("ShowStatus Ann"));
}

TEST_F(BatchRunTest, WithoutAWebAddressTheReportsCarryTheirPicturesInside) {
  // With no web address, every picture must be carried inside the reports.
  htmlPath.clear();
  ASSERT_EQ(Run("[QZ Tarot]\r\nUser Name=Ann\r\nSpread=2\r\nOutput=2\r\n").status, BatchStatus::Done);
  const QString page = QString::fromLatin1(app.folder.read(QStringLiteral("temp/tarot.htm")));
  const int positions = state.reading.CardCount;
  ASSERT_GT(positions, 0);
  // One embedded image for each position.
  EXPECT_EQ(page.count(QStringLiteral("<img src=\"data:image/")), positions);
  // No separate picture files are written beside the page.
  EXPECT_EQ(QDir(app.folder.file(QStringLiteral("temp"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("tarot.htm")});
  ASSERT_EQ(Run("[QZ Tarot]\r\nUser Name=Ann\r\nSpread=2\r\nOutput=1\r\n").status, BatchStatus::Done);
  const QString rtf = QString::fromLatin1(app.folder.read(QStringLiteral("temp/Tarot.rtf")));
  // The RTF report embeds one picture group for each position.
  EXPECT_EQ(rtf.count(QStringLiteral("{\\pict\\")), positions);
  EXPECT_TRUE(messages.shown().empty());
}

// Every failure must end with its status, a one-line reason that is also the last message shown,
// and Close as the final window step.
TEST_F(BatchRunTest, FailuresEndTheRunWithTheirReason) {
  // The fields are: the command file body (its section header is added below), an optional file
  // blocking the temp folder, the fake print result, the expected status and reason, and the
  // window step just before Close.
  const struct {
    const char* commandFile;  // nullptr: no command file
    const char* blockTemp;    // a file where the folder "temp" should be
    const char* printFailure;
    BatchStatus status;
    const char* reason;
    const char* lastCall;
  } cases[] = {
      {nullptr, nullptr, "", BatchStatus::NoCommandFile, "File Not Found: ", "WaitForOk"},
      {"Spread=77\r\nOutput=1\r\n", nullptr, "", BatchStatus::NoSpread, "Spread 77 is not stored", "ShowStatus "},
      {"Output=1\r\n", "x", "", BatchStatus::OutputFailed, "could not be", "ShowStatus "},
      {"Output=3\r\n", "x", "", BatchStatus::OutputFailed, "could not be", "ShowStatus "},
      {"User Name=Ann\r\nOutput=0\r\n", nullptr, "No printer is set up.", BatchStatus::PrintFailed,
       "No printer is set up.", "Print Ann||printer"},
  };
  for (const auto& c : cases) {
    // The fixture is shared, so messages, calls and files are reset for each case.
    messages.Clear();
    windows.calls.clear();
    windows.printFailure = QString::fromLatin1(c.printFailure);
    QFile::remove(app.folder.file(QStringLiteral("job.ini")));
    // Removes a leftover blocking file; QFile::remove does not remove a folder.
    QFile::remove(app.folder.file(QStringLiteral("temp")));
    if (c.blockTemp) app.folder.write(QStringLiteral("temp"), c.blockTemp);
    // Each body gets the section header, so only the key under test can cause the failure.
    if (c.commandFile) app.folder.write(QStringLiteral("job.ini"), QByteArray("[QZ Tarot]\r\n") + c.commandFile);
    const BatchResult result = RunJob();
    EXPECT_EQ(result.status, c.status) << c.reason;
    EXPECT_TRUE(result.reason.contains(QString::fromLatin1(c.reason))) << result.reason.toStdString();
    EXPECT_FALSE(result.reason.contains(u'\n'));
    // The reason must also be shown to the user, not only returned.
    ASSERT_FALSE(messages.shown().empty()) << c.reason;
    EXPECT_TRUE(messages.shown().back().text.contains(QString::fromLatin1(c.reason)));
    ASSERT_GE(windows.calls.size(), 2);
    // A missing command file waits for OK after the message. Spread and output failures stop after
    // the status step. A print failure stops after Print; its empty question shows as two adjacent
    // bars.
    EXPECT_EQ(windows.calls.at(windows.calls.size() - 2), QString::fromLatin1(c.lastCall)) << c.reason;
    EXPECT_EQ(windows.calls.back(), QStringLiteral("Close"));
    // No case may leave an RTF report behind.
    EXPECT_FALSE(app.folder.exists(QStringLiteral("temp/Tarot.rtf")));
  }
}

TEST_F(BatchRunTest, ThePrintedReportToAFileIsRenamedIntoPlace) {
  const BatchResult result = Run("[QZ Tarot]\r\nUser Name=Ann\r\nQuestion=Why?\r\nOutput=3\r\n");
  ASSERT_EQ(result.status, BatchStatus::Done) << result.reason.toStdString();
  // The third step is the print, after LoadSettings and ShowStatus, and it asks for a PDF file.
  EXPECT_EQ(windows.calls.at(2), QStringLiteral("Print Ann|Why?|pdf"));
  EXPECT_EQ(app.folder.read(QStringLiteral("temp/Tarot.pdf")), QByteArray("%PDF-1.4 test"));
  // The fake wrote to the path it was given, yet the only file left is Tarot.pdf with those bytes,
  // so the work file was renamed into place.
  EXPECT_EQ(QDir(app.folder.file(QStringLiteral("temp"))).entryList(QDir::Files), QStringList{"Tarot.pdf"});
}

TEST_F(BatchRunTest, ACommandFileWithoutItsSectionOrThatCannotBeReadRunsNothing) {
  QByteArray utf16;
  // Each byte is followed by a zero byte. With the FF FE mark added below, this is little-endian
  // UTF-16 text, which is not read as a command file.
  for (const char c : QByteArray("[QZ Tarot]\r\nOutput=1\r\n")) utf16 += QByteArray(1, c) + '\0';
  const struct {
    const char* name;
    // The pipe and folder cases have no bytes; their entries are made before the loop, and
    // /etc/passwd is used as it stands.
    QByteArray bytes;  // empty: made below
    const char* why;
  } cases[] = {
      {"nosection.ini", "Output=1\r\nUser Name=Ann\r\n", "has no [QZ Tarot] section"},
      {"binary.ini", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "has no [QZ Tarot] section"},
      {"utf16.ini", QByteArray("\xff\xfe", 2) + utf16, "has no [QZ Tarot] section"},
      {"large.ini", "[QZ Tarot]\r\nOutput=1\r\n" + QByteArray(1100 * 1024, ';'), "is larger than"},
      {"pipe.ini", {}, "is a named pipe (FIFO), not a file"},
      {"folder.ini", {}, "is a folder, not a file"},
      {"/etc/passwd", {}, "has no [QZ Tarot] section"},
  };
  // A named pipe with no writer would block a plain open, so the run must refuse it by its type.
  ASSERT_EQ(::mkfifo(QFile::encodeName(app.folder.file(QStringLiteral("pipe.ini"))).constData(), 0600), 0);
  ASSERT_TRUE(QDir(app.path()).mkdir(QStringLiteral("folder.ini")));
  for (const auto& c : cases) {
    messages.Clear();
    windows.calls.clear();
    const QString name = QString::fromLatin1(c.name);
    // Only cases with bytes are written as files.
    if (!c.bytes.isEmpty()) app.folder.write(name, c.bytes);
    const BatchResult result = RunJob(name);
    EXPECT_EQ(result.status, BatchStatus::NoCommandFile) << c.name;
    // The reason names the file as it was given, relative or absolute.
    EXPECT_TRUE(result.reason.contains(name)) << result.reason.toStdString();
    EXPECT_TRUE(result.reason.contains(QString::fromLatin1(c.why))) << result.reason.toStdString();
    EXPECT_FALSE(windows.calls.join(u'|').contains(QStringLiteral("Print"))) << c.name;
    // Every refusal waits for OK and prints nothing.
    EXPECT_EQ(windows.calls.at(windows.calls.size() - 2), QStringLiteral("WaitForOk")) << c.name;
    EXPECT_FALSE(app.folder.exists(QStringLiteral("temp/Tarot.rtf"))) << c.name;
  }
}

// A command file outside the program folder, given by absolute path, is read where it is.
TEST_F(BatchRunTest, AnAbsoluteCommandFileNameIsTakenAsItStands) {
  QTemporaryDir elsewhere;
  const QString path = elsewhere.path() + QStringLiteral("/job.ini");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[QZ Tarot]\r\nUser Name=Far\r\nOutput=5\r\n");
  file.close();
  const BatchResult result = RunJob(path);
  EXPECT_EQ(result.status, BatchStatus::Done) << result.reason.toStdString();
  // The status step shows the user name from that file, which proves it was read.
  EXPECT_EQ(windows.calls.at(1), QStringLiteral("ShowStatus Far"));
}

// Each case's bytes and the user name they must decode to.
TEST_F(BatchRunTest, ACommandFileInUtf8IsReadAsUtf8AndAnyOtherAsWindows1252) {
  const struct {
    QByteArray bytes;
    const char16_t* name;
  } cases[] = {
      {"[QZ Tarot]\r\nUser Name=Zo\xC3\xAB M\xC3\xBCller\r\nOutput=5\r\n", u"Zo\u00EB M\u00FCller"},
      {"\xEF\xBB\xBF[QZ Tarot]\r\nUser Name=Ann\r\nOutput=5\r\n", u"Ann"},
      {"[QZ Tarot]\r\nUser Name=Zo\xEB M\xFCller \x80\r\nOutput=5\r\n", u"Zo\u00EB M\u00FCller \u20AC"},
      // One valid pair among Windows-1252 bytes is still Windows-1252.
      {"[QZ Tarot]\r\nUser Name=\xC3\xAB\xEB\r\nOutput=5\r\n", u"\u00C3\u00AB\u00EB"},
  };
  for (const auto& c : cases) {
    windows.calls.clear();
    const BatchResult result = Run(c.bytes);
    ASSERT_EQ(result.status, BatchStatus::Done) << result.reason.toStdString();
    // The decoded user name is read back from the status step.
    EXPECT_EQ(windows.calls.at(1), QStringLiteral("ShowStatus ") + QString::fromUtf16(c.name)) << c.bytes.toStdString();
  }
}

// A database that cannot give the spread or its texts whole: the run ends with status 3 and
// produces nothing, whichever way the file is damaged.
TEST_F(BatchRunTest, ADamagedDatabaseEndsTheRunWithStatusThree) {
  // Forty texts give the text lookup rows to read.
  for (int i = 1; i <= 40; ++i) app.database->AddText(i, 1, QStringLiteral("Text %1").arg(i));
  const struct {
    const char* damage;
    std::function<void(TestDatabase&)> make;
  } cases[] = {
      {"zeroed Cards page", [](TestDatabase& db) { db.ZeroRootPage(QStringLiteral("Cards")); }},
      {"dropped Cards table", [](TestDatabase& db) { db.Exec(QStringLiteral("DROP TABLE Cards")); }},
      {"zeroed text index page", [](TestDatabase& db) { db.ZeroRootPage(QStringLiteral("CardCategory")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // Each damage on a fresh copy of the program folder, first opened in this run.
    TestApp fresh;
    c.make(*fresh.database);
    fresh.folder.write(QStringLiteral("job.ini"), "[QZ Tarot]\r\nCategory=1\r\nOutput=1\r\n");
    state = ProgramState{};
    state.SetAppPath(fresh.path());
    BatchParts parts{state.folders,      state.deck,     state.deckInPlay,
                     state.reading,      state.geometry, state.question,
                     state.Random,       state.flags,    state.options.HTMLPath,
                     state.options.HTMLDeckPath, state.options.ReversedMeaningsOn};
    messages.Clear();
    const BatchResult result = RunBatch(BatchSwitch{true, QStringLiteral("job.ini")}, parts, windows, messages);
    EXPECT_EQ(result.status, BatchStatus::NoSpread) << result.reason.toStdString();
    // The reason names either the damaged database file or the spread that could not be loaded.
    EXPECT_TRUE(result.reason.contains(fresh.database->path()) || result.reason.contains(QStringLiteral("Spread 1")))
        << result.reason.toStdString();
    EXPECT_FALSE(fresh.folder.exists(QStringLiteral("temp/Tarot.rtf")));
  }
}

TEST_F(BatchRunTest, AStoredSpreadWithMorePositionsThanTheTableHasIsRefusedNamingTheCount) {
  // Spread 9 is stored with 32767 positions, more than the table can hold.
  app.database->AddSpread(9, QStringLiteral("Endless"), 32767);
  const BatchResult result = Run("[QZ Tarot]\r\nSpread=9\r\nOutput=2\r\n");
  EXPECT_EQ(result.status, BatchStatus::NoSpread);
  ASSERT_FALSE(messages.shown().empty());
  // The first message shown names the position count.
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("32767"))) << messages.shown()[0].text.toStdString();
  EXPECT_FALSE(app.folder.exists(QStringLiteral("temp/tarot.htm")));
}
