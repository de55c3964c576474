/*
 * Checks saving and loading reading files and the question asked before a reading is replaced.
 * Tests build program-state parts with Dealt, mark them kept with MarkReadingKept where needed,
 * and pass them through files() to SaveReading, LoadReading or ConfirmDiscardReading. Those
 * commands also take ScriptedMessages, which records messages and gives scripted answers, and a
 * Dialog that answers the reading file dialog. ReadingFileFrom and TakeReadingFile convert between
 * the state and ReadingFileData, while ReadingFileBytes and ReadReadingFrom convert between that
 * data and bytes. Files live in a TempApp folder, so each test writes the files its loads read.
 */
#include "components/Messages.h"
#include "interp/QuestionState.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "readingfiles/ReadingCommands.h"
#include "readingfiles/ReadingFileBytes.h"
#include "readingfiles/ReadingState.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include "components/FileNames.h"

#include <QDate>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Boxes are set from the place (X1 = 10 * column, Y1 = 20 * row, 64 by 112 inclusive), so a test
// can tell whether a load keeps them. Card is signed, and the tests treat a negative card as
// reversed.
LayoutPos Place(float row, float col, const char* name, qint16 card, qint16 extra1 = 0, qint16 extra2 = 0) {
  LayoutPos pos;
  pos.Row = row;
  pos.Col = col;
  pos.posName = QString::fromLatin1(name);
  pos.Comment = QStringLiteral("About ") + pos.posName;
  pos.Categories = QStringLiteral("3,4");
  pos.X1 = static_cast<qint16>(10 * col);
  pos.Y1 = static_cast<qint16>(20 * row);
  pos.X2 = static_cast<qint16>(pos.X1 + 63);
  pos.Y2 = static_cast<qint16>(pos.Y1 + 111);
  pos.Card = card;
  pos.Extra1 = extra1;
  pos.Extra2 = extra2;
  return pos;
}

// The program state's parts that a reading file fills, with everything a file does not hold
// set to values a load must keep.
struct Parts {
  ReadingLayout reading;
  DeckInPlay deck;
  QuestionState question;
  KeptReading kept;
  QString appPath;
  QString readings;  // the user's readings folder of a shared install; empty: in appPath
  ProgramFolders folders;

  // The folders are rebuilt on each call, so a change to appPath or readings takes effect. The
  // returned parts refer to this object's members: commands that change the question or the kept
  // mark change this Parts, and it must outlive the parts it hands out.
  ReadingFileParts files() {
    folders = ProgramFolders::InAppPath(appPath);
    if (!readings.isEmpty()) folders.readings = readings;
    return {folders, reading, deck, question, kept};
  }
};

// A reading with a reversed card, extras, an empty position and card 32 at both ends of a deck.
Parts Dealt(const QString& appPath) {
  Parts p;
  p.appPath = appPath;
  p.reading.SpreadId = 2;
  p.reading.SpreadName = QStringLiteral("Three");
  p.reading.LargeTable = 1;
  p.reading.CardCount = 3;
  // The first entry is the deck position, and CardCount 3 counts the three spread positions after
  // it. Present holds the reversed card 22 with two extras, and Future stays empty.
  p.reading.Layout = {Place(1, 8, "Deck", 0), Place(1, 1, "Past", 5, 9), Place(1, 3, "Present", -22, 40, -41),
                      Place(1, 5, "Future", 0)};
  p.reading.LastSpreadId = 6;
  p.reading.PrintName = QStringLiteral("printed");
  p.reading.PrintQuestion = QStringLiteral("printed question");
  p.deck.DeckString = QByteArray("\x20\x01\x4E\x21", 4);  // card 32, a blank byte, on top
  p.deck.DeckSizeMode = 1;
  p.deck.ReversedOn = true;
  p.question.QuerentName = QStringLiteral("Ann");
  // The CRLF in the question is kept through both the state and the file.
  p.question.Question = QStringLiteral("Will it\r\nlast?");
  p.question.QuestionCategories = QStringLiteral("1,12");
  p.question.PendingCategories = QStringLiteral("7");
  p.question.CategoryNames[1] = QStringLiteral("Love");
  p.question.CategoryNames[12] = QStringLiteral("Work");
  p.question.CurrentCategory = 12;
  return p;
}

// Encodes the data to bytes and reads them back from an in-memory buffer, so a round trip needs no
// file on disk. The name passed alongside names the source.
ReadingFileData Through(const ReadingFileData& data) {
  QByteArray bytes = ReadingFileBytes(data).value();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return ReadReadingFrom(buffer, QStringLiteral("t.bin")).reading.value();
}

// Answers the reading file dialog as the test says and keeps what it was opened with.
struct Dialog {
  std::vector<ReadingDialogSetup> opened;
  std::vector<QString> categoryNames;
  std::optional<ReadingDialogResult> answer;

  // Records each setup the command opens the dialog with, and the names the command gives for
  // categories "12,1". An empty answer acts as Cancel.
  ReadingDialogRunner runner() {
    return [this](const ReadingDialogSetup& setup, const CategoryNamesOf& names) {
      opened.push_back(setup);
      categoryNames.push_back(names(QStringLiteral("12,1")));
      return answer;
    };
  }
};

// The dealt reading as if it had just been loaded: nothing would be lost by replacing it.
Parts Kept(Parts p) {
  MarkReadingKept(p.kept, p.reading, p.question);
  return p;
}

// Every test starts with the dealt reading in a temporary app folder, already marked kept, so
// nothing is offered for saving unless the test changes it.
class ReadingCommands : public ::testing::Test {
 protected:
  TempApp app;
  ScriptedMessages messages;
  Dialog dialog;
  Parts parts = Kept(Dealt(app.path()));
};

}  // namespace

// Converting the dealt state to file data and loading that data into a different program state
// must reproduce the data exactly. The fields a file does not hold must keep the loading state's
// own values: last spread, print name, deck size mode, pending categories, category names and
// current category.
TEST(ReadingState, ConversionRoundTripKeepsWhatAFileDoesNotHold) {
  Parts saved = Dealt(QStringLiteral("/nowhere"));
  const ReadingFileData data = ReadingFileFrom(saved.reading, saved.deck, saved.question);
  EXPECT_EQ(data.Layout, saved.reading.Layout);
  EXPECT_EQ(data.DeckString, saved.deck.DeckString);
  EXPECT_EQ(data.Question, saved.question.Question);

  // Loaded into a program that shows another reading of another spread.
  Parts other;
  other.reading.SpreadId = 9;
  other.reading.CardCount = 1;
  other.reading.Layout.resize(2);
  other.reading.LastSpreadId = 4;
  other.reading.PrintName = QStringLiteral("kept");
  other.deck.DeckString = "\x05";
  other.deck.DeckSizeMode = 2;
  other.question.PendingCategories = QStringLiteral("8");
  other.question.CategoryNames[3] = QStringLiteral("Mine");
  other.question.CurrentCategory = 3;
  TakeReadingFile(Through(data), other.reading, other.deck, other.question);

  EXPECT_EQ(ReadingFileFrom(other.reading, other.deck, other.question), data);
  EXPECT_EQ(other.reading.LastSpreadId, 4);
  EXPECT_EQ(other.reading.PrintName, QStringLiteral("kept"));
  EXPECT_EQ(other.deck.DeckSizeMode, 2);
  EXPECT_EQ(other.question.PendingCategories, QStringLiteral("8"));
  EXPECT_EQ(other.question.CategoryNames[3], QStringLiteral("Mine"));
  EXPECT_EQ(other.question.CurrentCategory, 3);
}

// A folder named "readings" in lower case already exists, and the dialog must open on it rather
// than on another folder. The fourth answer field is ignored: categories stay "1,12".
TEST_F(ReadingCommands, SaveAsksInTheReadingsFolderAndWritesWhatWasTyped) {
  app.write(QStringLiteral("readings/Tarot.bin"), "x");  // the folder in another letter case
  dialog.answer = ReadingDialogResult{app.file(QStringLiteral("readings")),
                                      {QStringLiteral("mine"), QStringLiteral(" Bea "), QStringLiteral("New\r\nquestion"),
                                       QStringLiteral("ignored")}};
  ASSERT_TRUE(SaveReading(parts.files(), messages, dialog.runner()));
  EXPECT_TRUE(messages.shown().empty());
  ASSERT_EQ(dialog.opened.size(), 1u);
  const ReadingDialogSetup& setup = dialog.opened[0];
  EXPECT_EQ(setup.mode, ReadingDialogMode::Save);
  EXPECT_EQ(setup.folder, app.file(QStringLiteral("readings")));
  const QString proposed = DatedFileBaseName(QStringLiteral("Ann"), QDate::currentDate(), parts.reading.SpreadName);
  // The proposed file name is DatedFileBaseName plus ".bin". The categories field names them in
  // the order of QuestionCategories, so "1,12" shows as "Love, Work".
  EXPECT_EQ(setup.fields, (ReadingDialogFields{proposed + QStringLiteral(".bin"), QStringLiteral("Ann"),
                                               QStringLiteral("Will it\r\nlast?"), QStringLiteral("Love, Work")}));
  // Names come back in the order asked for, so "12,1" gives "Work, Love".
  EXPECT_EQ(dialog.categoryNames[0], QStringLiteral("Work, Love"));

  // The state takes the fields as typed; the file trims them.
  EXPECT_EQ(parts.question.QuerentName, QStringLiteral(" Bea "));
  EXPECT_EQ(parts.question.Question, QStringLiteral("New\r\nquestion"));
  EXPECT_EQ(parts.question.QuestionCategories, QStringLiteral("1,12"));
  // messages.written() records the path of each file written.
  EXPECT_EQ(messages.written(), std::vector<QString>{app.file(QStringLiteral("readings/mine.bin"))});
  const ReadingFileRead read = ReadReadingFile(app.file(QStringLiteral("readings/mine.bin")));
  ASSERT_TRUE(read.reading);
  ReadingFileData expected = ReadingFileFrom(parts.reading, parts.deck, parts.question);
  // The file holds the querent name trimmed, while the state keeps what was typed.
  expected.QuerentName = QStringLiteral("Bea");
  EXPECT_EQ(*read.reading, expected);
}

// A readings folder outside the app path is made on save and used by both the save and the load
// dialog. No Readings folder appears under the app path.
TEST_F(ReadingCommands, ReadingsOutsideTheProgramFolderAreMadeAndUsed) {
  TempApp home;
  parts.readings = home.file(QStringLiteral("Documents/Keswin Tarot/Readings"));
  dialog.answer = ReadingDialogResult{parts.readings, {QStringLiteral("mine"), {}, {}, {}}};
  ASSERT_TRUE(SaveReading(parts.files(), messages, dialog.runner()));
  EXPECT_EQ(dialog.opened[0].folder, parts.readings);
  EXPECT_TRUE(home.exists(QStringLiteral("Documents/Keswin Tarot/Readings/mine.bin")));
  EXPECT_FALSE(app.exists(QStringLiteral("Readings")));

  dialog.answer.reset();  // Cancel: only where the load dialog opens matters here
  EXPECT_FALSE(LoadReading(parts.files(), messages, dialog.runner()));
  ASSERT_EQ(dialog.opened.size(), 2u);
  EXPECT_EQ(dialog.opened[1].folder, parts.readings);
  EXPECT_TRUE(messages.shown().empty());
}

// With no card dealt, save shows one message under the application title and opens no dialog, and
// the readings folder is not made.
TEST_F(ReadingCommands, SaveWithNoCardDealtOrCancelledChangesNothing) {
  for (LayoutPos& pos : parts.reading.Layout) pos.Card = 0;  // extras alone do not count
  EXPECT_FALSE(SaveReading(parts.files(), messages, dialog.runner()));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Must deal some cards first."));
  EXPECT_EQ(messages.shown()[0].title, QString::fromLatin1(kApplicationTitle));
  EXPECT_TRUE(dialog.opened.empty());
  EXPECT_FALSE(app.exists(QStringLiteral("Readings")));

  // With a card dealt, the folder is made before the dialog opens. A cancelled dialog then returns
  // false, shows no message and leaves the question fields untouched.
  parts.reading.Layout[2].Card = 3;
  messages.Clear();
  EXPECT_FALSE(SaveReading(parts.files(), messages, dialog.runner()));  // the dialog answers Cancel
  EXPECT_EQ(dialog.opened.size(), 1u);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(app.exists(QStringLiteral("Readings")));
  EXPECT_EQ(parts.question.QuerentName, QStringLiteral("Ann"));
}

// The loading state holds no cards, so nothing is asked before the dialog. The file is named
// "kept" with no extension and still loads.
TEST_F(ReadingCommands, LoadPutsTheFileInPlaceOfTheReading) {
  const Parts saved = Dealt(app.path());
  app.write(QStringLiteral("Readings/kept"), ReadingFileBytes(ReadingFileFrom(saved.reading, saved.deck, saved.question)).value());
  Parts loading;
  loading.appPath = app.path();
  loading.question.QuerentName = QStringLiteral("Cy");
  loading.question.QuestionCategories = QStringLiteral("12");
  loading.question.CategoryNames[12] = QStringLiteral("Work");
  dialog.answer = ReadingDialogResult{app.file(QStringLiteral("Readings")), {QStringLiteral("kept"), {}, {}, {}}};
  ASSERT_TRUE(LoadReading(loading.files(), messages, dialog.runner()));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(dialog.opened[0].mode, ReadingDialogMode::Load);
  EXPECT_TRUE(dialog.opened[0].previewFirstFile);
  // The load dialog opens with "Reading" as the file field, the current querent, an empty question
  // and the current category names.
  EXPECT_EQ(dialog.opened[0].fields,
            (ReadingDialogFields{QStringLiteral("Reading"), QStringLiteral("Cy"), QString(), QStringLiteral("Work")}));
  EXPECT_EQ(ReadingFileFrom(loading.reading, loading.deck, loading.question),
            ReadingFileFrom(saved.reading, saved.deck, saved.question));
}

// A file starting with version 40 is refused as old, a file three bytes short as damaged, and a
// missing file as absent. Each case shows exactly one message titled "File Read Error" and leaves
// the state as it was.
TEST_F(ReadingCommands, ARefusedOrMissingFileChangesNothing) {
  app.write(QStringLiteral("Readings/old40.bin"), FileBytes().i32(40).i16(0));
  app.write(QStringLiteral("Readings/cut.bin"), ReadingFileBytes(ReadingFileFrom(parts.reading, parts.deck, parts.question))->chopped(3));
  const struct {
    const char* file;
    QString text;
  } cases[] = {
      {"old40.bin", QStringLiteral("Old File Version.")},
      {"cut.bin", QStringLiteral("The reading file \"%1\" is damaged (a text runs past the end of the file) and was not loaded.")
                      .arg(app.file(QStringLiteral("Readings/cut.bin")))},
      {"gone.bin", QStringLiteral("The reading file \"%1\" does not exist.").arg(app.file(QStringLiteral("Readings/gone.bin")))},
  };
  const ReadingFileData before = ReadingFileFrom(parts.reading, parts.deck, parts.question);
  for (const auto& c : cases) {
    messages.Clear();
    dialog.answer = ReadingDialogResult{app.file(QStringLiteral("Readings")), {QString::fromLatin1(c.file), {}, {}, {}}};
    EXPECT_FALSE(LoadReading(parts.files(), messages, dialog.runner())) << c.file;
    ASSERT_EQ(messages.shown().size(), 1u) << c.file;
    EXPECT_EQ(messages.shown()[0].text, c.text);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("File Read Error"));
    EXPECT_EQ(ReadingFileFrom(parts.reading, parts.deck, parts.question), before) << c.file;
  }
}

// Files built field by field with FileBytes under version 36 hold no table size. The load must
// take it from the spread store: 1 for spread 3, which the store holds, and 0 for spread 4, which
// it does not.
TEST_F(ReadingCommands, AnEarlierFileTakesItsTableSizeFromTheSpreadStore) {
  TestDatabase database(app.path());
  database.AddSpread(3, QStringLiteral("Large"), 1, 0, 1);
  for (qint32 spread : {3, 4}) {  // stored on the large table; no longer stored
    app.write(QStringLiteral("Readings/early%1.bin").arg(spread), FileBytes()
                                                                      .i32(36).i16(1).str("Large").str("Ann").str("").str("")
                                                                      .i32(spread)
                                                                      .position(1, 8, "Deck", 0)
                                                                      .position(0, 0, "One", 7)
                                                                      .str("\x01"));
  }
  for (auto [spread, large] : {std::pair{3, 1}, std::pair{4, 0}}) {
    // LargeTable is set to 5 before each load so the expected value can only come from the load.
    // Marking the state kept first keeps the discard question from being asked.
    parts.reading.LargeTable = 5;
    MarkReadingKept(parts.kept, parts.reading, parts.question);  // nothing to offer to save
    dialog.answer = ReadingDialogResult{app.file(QStringLiteral("Readings")), {QStringLiteral("early%1.bin").arg(spread), {}, {}, {}}};
    ASSERT_TRUE(LoadReading(parts.files(), messages, dialog.runner())) << spread;
    EXPECT_EQ(parts.reading.SpreadId, spread);
    EXPECT_EQ(parts.reading.LargeTable, large) << spread;
    EXPECT_EQ(parts.reading.Layout[1].Card, 7);
  }
  EXPECT_TRUE(messages.shown().empty());
}

// A loaded reading lays a card across another where its stored spread says so and the position
// still lies where the spread has it; the file itself does not hold the mark.
TEST_F(ReadingCommands, ALoadedReadingTakesItsCrossingCardsFromTheStoredSpread) {
  TestDatabase database(app.path());
  database.AddSpread(6, QStringLiteral("Crossed"), 3, 0, 0);
  database.AddPosition(6, 0, 1, 8, "Deck", " ", QVariant());
  database.AddPosition(6, 1, 1, 1.5, "Past", " ", QVariant());
  database.AddPosition(6, 2, 1, 3, "Present", " ", QVariant());
  database.AddPosition(6, 3, 1, 4, "Future", " ", QVariant());
  // Only positions 2 and 3 of spread 6 are marked as crossing in the store.
  database.Exec(QStringLiteral("UPDATE Cards SET Crossing = 1 WHERE ID = 6 AND Card_Nmbr IN (2, 3)"));
  Parts saved = Dealt(app.path());  // position 3 lies at column 5, not 4
  saved.reading.SpreadId = 6;
  app.write(QStringLiteral("Readings/crossed.bin"),
            ReadingFileBytes(ReadingFileFrom(saved.reading, saved.deck, saved.question)).value());
  dialog.answer = ReadingDialogResult{app.file(QStringLiteral("Readings")), {QStringLiteral("crossed.bin"), {}, {}, {}}};
  ASSERT_TRUE(LoadReading(parts.files(), messages, dialog.runner()));
  EXPECT_TRUE(messages.shown().empty());
  ASSERT_EQ(parts.reading.SpreadId, 6);
  EXPECT_FALSE(parts.reading.Layout[1].Crossing);
  EXPECT_TRUE(parts.reading.Layout[2].Crossing);
  // Position 2 lies at (1, 3) both in the file and in the store, so it crosses. Position 3 lies at
  // column 5 in the file but 4 in the store, so it does not.
  EXPECT_FALSE(parts.reading.Layout[3].Crossing);  // moved off its stored place
}

// A plain file named Readings stops the folder from being made. Save reports a write error and
// load a read error, and neither opens the dialog.
TEST_F(ReadingCommands, AReadingsFolderThatCannotBeMadeIsReported) {
  app.write(QStringLiteral("Readings"), "a file in the folder's place");
  EXPECT_FALSE(SaveReading(parts.files(), messages, dialog.runner()));
  EXPECT_FALSE(LoadReading(parts.files(), messages, dialog.runner()));
  EXPECT_TRUE(dialog.opened.empty());
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].text,
            QStringLiteral("The folder \"%1\" cannot be created.").arg(app.file(QStringLiteral("Readings"))));
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("File Write Error"));
  EXPECT_EQ(messages.shown()[1].title, QStringLiteral("File Read Error"));
}

// A reading never marked kept counts as lost only while it holds cards. After it is kept, only
// changes to cards, reversal, extras, question, name, categories or spread count; deck order,
// face-down state and box positions do not.
TEST_F(ReadingCommands, AReadingIsLostOnlyWithCardsAndChangesSinceItWasKept) {
  Parts fresh = Dealt(app.path());
  EXPECT_TRUE(ReadingWouldBeLost(fresh.kept, fresh.reading, fresh.question));  // never saved
  for (LayoutPos& pos : fresh.reading.Layout) pos.Card = 0;
  EXPECT_FALSE(ReadingWouldBeLost(fresh.kept, fresh.reading, fresh.question));  // no cards

  const struct {
    const char* change;
    std::function<void(Parts&)> apply;
    bool lost;
  } cases[] = {
      {"nothing", [](Parts&) {}, false},
      {"the rest of the deck shuffled", [](Parts& p) { std::reverse(p.deck.DeckString.begin(), p.deck.DeckString.end()); }, false},
      {"a card lying face down", [](Parts& p) { p.reading.Layout[1].SetFaceDown(0, true); }, false},
      {"the boxes laid out again", [](Parts& p) { p.reading.Layout[2].X1 += 40; }, false},
      {"another card", [](Parts& p) { p.reading.Layout[1].Card = 6; }, true},
      {"a card reversed", [](Parts& p) { p.reading.Layout[1].Card = -5; }, true},
      {"an extra laid on", [](Parts& p) { p.reading.Layout[1].Extra2 = 70; }, true},
      {"another question", [](Parts& p) { p.question.Question = QStringLiteral("Why?"); }, true},
      {"another name", [](Parts& p) { p.question.QuerentName = QStringLiteral("Bo"); }, true},
      {"other categories", [](Parts& p) { p.question.QuestionCategories = QStringLiteral("1"); }, true},
      {"another spread", [](Parts& p) { p.reading.SpreadId = 3; }, true},
  };
  for (const auto& c : cases) {
    Parts p = Kept(Dealt(app.path()));
    c.apply(p);
    EXPECT_EQ(ReadingWouldBeLost(p.kept, p.reading, p.question), c.lost) << c.change;
  }
}

// No goes on without saving, and Cancel stops. Yes opens the save dialog, and the command goes on
// only if the dialog saves. The saving case runs last because a successful save marks the reading
// kept, and later calls then ask nothing.
TEST_F(ReadingCommands, SaveThisReadingAsksOnceAndYesSavesNoLetsGoCancelKeeps) {
  const QString ask = QStringLiteral("Save this reading?");
  Parts fresh = Dealt(app.path());
  struct Case {
    MessageAnswer answer;
    bool dialogSaves;
    bool goesOn;
  };
  for (const Case& c : {Case{MessageAnswer::No, false, true}, Case{MessageAnswer::Cancel, false, false},
                        Case{MessageAnswer::Yes, false, false}, Case{MessageAnswer::Yes, true, true}}) {
    ScriptedMessages answers;
    answers.SetNextAnswer(c.answer);
    Dialog saving;
    if (c.dialogSaves) saving.answer = ReadingDialogResult{app.file(QStringLiteral("Readings")), {QStringLiteral("asked"), {}, {}, {}}};
    EXPECT_EQ(ConfirmDiscardReading(fresh.files(), answers, saving.runner()), c.goesOn);
    ASSERT_GE(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, ask);
    EXPECT_EQ(answers.shown()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(saving.opened.size(), c.answer == MessageAnswer::Yes ? 1u : 0u);
  }
  // Saved by Yes: the same reading is not asked about again.
  EXPECT_TRUE(app.exists(QStringLiteral("Readings/asked.bin")));
  ScriptedMessages quiet;
  EXPECT_TRUE(ConfirmDiscardReading(fresh.files(), quiet, dialog.runner()));
  EXPECT_TRUE(quiet.shown().empty());
}

// With a keeper whose ask is set, the question is about the journal. Yes calls keep and goes on
// only if keep succeeds, No goes on without keeping, and Cancel stops. With ask off, the file
// question is asked as usual.
TEST_F(ReadingCommands, WithTheJournalTheQuestionIsToKeepItThereAndAKeptReadingGoesQuietly) {
  Parts fresh = Dealt(app.path());
  bool keptThere = false;
  int keeps = 0;
  bool keepWorks = true;
  ReadingKeeper keeper;
  keeper.keptAsShown = [&] { return keptThere; };
  keeper.keep = [&] {
    ++keeps;
    keptThere = keepWorks;
    return keepWorks;
  };
  const struct {
    bool ask;
    bool keepWorks;
    MessageAnswer answer;
    const char* question;
    bool goesOn;
    int keeps;
  } cases[] = {
      {true, true, MessageAnswer::Yes, "Keep this reading in the journal?", true, 1},
      {true, false, MessageAnswer::Yes, "Keep this reading in the journal?", false, 1},
      {true, true, MessageAnswer::No, "Keep this reading in the journal?", true, 0},
      {true, true, MessageAnswer::Cancel, "Keep this reading in the journal?", false, 0},
      // The journal question turned off: the file question as without a journal.
      {false, true, MessageAnswer::No, "Save this reading?", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    keptThere = false;
    keeps = 0;
    keepWorks = c.keepWorks;
    keeper.ask = c.ask;
    ScriptedMessages answers;
    answers.SetNextAnswer(c.answer);
    EXPECT_EQ(ConfirmDiscardReading(fresh.files(), answers, dialog.runner(), &keeper), c.goesOn);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, QString::fromLatin1(c.question));
    EXPECT_EQ(keeps, c.keeps);
  }
  // Kept in the journal as it stands: nothing to ask, whether saved to a file or not.
  keptThere = true;
  ScriptedMessages quiet;
  EXPECT_TRUE(ConfirmDiscardReading(fresh.files(), quiet, dialog.runner(), &keeper));
  EXPECT_TRUE(quiet.shown().empty());
  EXPECT_TRUE(dialog.opened.empty());
}

// Loading over an unsaved reading asks first, and Cancel stops before the load dialog opens. After
// No, the load goes ahead, and the loaded reading counts as kept.
TEST_F(ReadingCommands, LoadingOverAnUnsavedReadingAsksFirst) {
  Parts fresh = Dealt(app.path());
  messages.SetNextAnswer(MessageAnswer::Cancel);
  EXPECT_FALSE(LoadReading(fresh.files(), messages, dialog.runner()));
  EXPECT_TRUE(dialog.opened.empty());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save this reading?"));

  // A loaded reading counts as kept.
  app.write(QStringLiteral("Readings/other.bin"), ReadingFileBytes(ReadingFileFrom(fresh.reading, fresh.deck, fresh.question)).value());
  messages.SetNextAnswer(MessageAnswer::No);
  dialog.answer = ReadingDialogResult{app.file(QStringLiteral("Readings")), {QStringLiteral("other.bin"), {}, {}, {}}};
  ASSERT_TRUE(LoadReading(fresh.files(), messages, dialog.runner()));
  EXPECT_FALSE(ReadingWouldBeLost(fresh.kept, fresh.reading, fresh.question));
}
