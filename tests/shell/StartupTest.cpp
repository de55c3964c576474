/*
 * Checks start-up and shut-down. PrepareProgramState reads the settings, deck list, card names and
 * database into a ProgramState and reports problems through ScriptedMessages, and MainF must write
 * the settings exactly once however it is closed. The font warm-up and the session-bus check are
 * tested on their own. The fixture builds a program folder with the single deck "dovra" and a
 * database holding one category and spread 3 with two positions.
 */
#include "components/Messages.h"
#include "shell/FontConfigWarmUp.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"
#include "shell/Startup.h"
#include "support/DeckFiles.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.SetAppPath(app.path());
    app.write("Decks/Decks.txt", "\"Kelmar/Dovra\",\"dovra\"\r\n");
    app.write("Decks/dovra/CardNms.Txt", StandardCardNamesFile());
    database.AddCategory(1, QStringLiteral("Focus"));
    database.AddSpread(3, QStringLiteral("Arcana Only"), 1, 1, 0);
    database.AddPosition(3, 0, 1, 8, "Deck", " ", QVariant());
    database.AddPosition(3, 1, 1, 2, "Here", "Where it is.", "1");
  }
  TempApp app;
  TestDatabase database{app.path()};
  ProgramState state;
  ScriptedMessages messages;
};

TEST_F(StartupTest, PreparesAFullShuffledDeckFromTheSettings) {
  app.write("Tarot.ini", "[Tarot Deck]\r\nReversed Cards=1\r\nDeck Index=9\r\nLast Spread=3\r\n");
  PrepareProgramState(state, messages, nullptr);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(state.deckInPlay.ReversedOn);
  // The stored Deck Index 9 gives 0, because only one deck is listed.
  EXPECT_EQ(state.deck.DeckIndex, 0);
  EXPECT_EQ(state.deck.DeckPath, app.path() + QStringLiteral("/Decks/dovra/"));
  // The full deck of 78 cards is built, even though spread 3 deals only one.
  EXPECT_EQ(state.deckInPlay.DeckString.size(), 78);
  EXPECT_EQ(state.deckInPlay.ReversePercent, 28.0f);
  EXPECT_EQ(state.deck.Cards.MajorNames[2], QStringLiteral("The Magician I"));
  EXPECT_EQ(state.question.CategoryNames[1], QStringLiteral("Focus"));
  // The spread's own deck size waits for the next new reading.
  EXPECT_EQ(state.reading.SpreadName, QStringLiteral("Arcana Only"));
  EXPECT_EQ(state.reading.CardCount, 1);
  EXPECT_EQ(state.deckInPlay.DeckSizeMode, 1);
}

TEST_F(StartupTest, ALastSpreadThatIsNotStoredGivesAnEmptyTable) {
  app.write("Tarot.ini", "[Tarot Deck]\r\nLast Spread=44\r\n");
  PrepareProgramState(state, messages, nullptr);
  EXPECT_TRUE(messages.shown().empty());
  // Spread 44 is not in the database, so the table starts empty with SpreadId 0 and no message.
  EXPECT_EQ(state.reading.CardCount, 0);
  EXPECT_EQ(state.reading.SpreadName, QString());
  EXPECT_EQ(state.reading.SpreadId, 0);
}

TEST_F(StartupTest, ADamagedLastSpreadIsReportedByNameAndGivesAnEmptyTable) {
  database.AddSpread(5, QStringLiteral("Celtic Cross"), 0);
  // A card count of two billion damages spread 5; the message names it in quotes and the table
  // starts empty.
  database.Exec(QStringLiteral("UPDATE Layouts SET Card_Count = 2000000000 WHERE ID = 5"));
  app.write("Tarot.ini", "[Tarot Deck]\r\nLast Spread=5\r\n");
  PrepareProgramState(state, messages, nullptr);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("\"Celtic Cross\"")));
  EXPECT_EQ(state.reading.CardCount, 0);
  EXPECT_EQ(state.reading.SpreadId, 0);
}

TEST_F(StartupTest, ExitAndTheCloseBoxEachWriteTheSettingsOnce) {
  PrepareProgramState(state, messages, nullptr);
  // Both endings are run: ShutDown for the Exit command and close for the close box.
  for (bool viaExit : {true, false}) {
    QFile::remove(app.file("Tarot.ini"));
    MainF window(state, messages);
    window.show();
    if (viaExit) {
      window.ShutDown();
    } else {
      window.close();
    }
    ASSERT_TRUE(app.exists("Tarot.ini")) << viaExit;
    // A second request to end finds the work done and writes nothing.
    QFile::remove(app.file("Tarot.ini"));
    window.close();
    window.ShutDown();
    EXPECT_FALSE(app.exists("Tarot.ini")) << viaExit;
    EXPECT_TRUE(window.IsShutDown());
  }
}

TEST(FontConfigWarmUp, TheToolkitAskingForFontsMeanwhileGetsAWorkingSet) {
  QStringList families;
  {
    FontConfigWarmUp warmUp;
    warmUp.LoadFontDatabase();
    // Qt reads the family list while the warm-up is still running; the list must be the same after
    // Wait and must not be empty.
    families = QFontDatabase::families();  // Qt reads the list while the warm-up does
    warmUp.Wait();
    EXPECT_EQ(QFontDatabase::families(), families);
  }
  EXPECT_FALSE(families.isEmpty());
  // After the warm-up, fontconfig's current configuration holds system fonts.
  FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
  ASSERT_NE(fonts, nullptr);
  EXPECT_GT(fonts->nfont, 0);
}

TEST(FontConfigWarmUp, ARunThatNeverAsksForTheFontListEndsWithoutWaitingForIt) {
  // A batch run: the warm-up is told nothing more and ends with the program.
  { const FontConfigWarmUp warmUp; }
  FontConfigWarmUp waited;
  waited.Wait();
  waited.Wait();  // twice is harmless
  waited.LoadFontDatabase();  // too late: nothing happens
}

TEST(SessionBusKnown, AGlobalMenuIsLookedForOnlyWhereABusCanBeReached) {
  TempApp runtime;
  runtime.write("with/bus", "");
  runtime.write("without/other", "");
  const struct Case {
    const char* address;
    QString folder;
    bool known;
  } cases[] = {
      {"unix:path=/run/user/1000/bus", QString(), true},
      {"", runtime.file("with"), true},
      {"", runtime.file("without"), false},
      {"", runtime.file("missing"), false},
      {"", QString(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SessionBusKnown(QByteArray(c.address), c.folder), c.known) << c.address << " " << c.folder.toStdString();
  }
}
