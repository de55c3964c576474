/*
 * Tests how Decks/Decks.txt is parsed, how it is loaded into the deck state with its fallbacks,
 * and how a deck is chosen from it. ParseDeckList splits caption and folder pairs. LoadDeckList
 * reads the file under the application path, falls back to BuiltInDeck() and corrects a stored
 * DeckIndex. SelectDeck then switches the deck name, path and card names from the chosen entry.
 * ScriptedMessages records every report so each test can count them.
 */
#include "cards/DeckRegistry.h"
#include "components/Messages.h"
#include "shell/ProgramState.h"
#include "support/DeckFiles.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "support/Bounded.h"

// Blank lines are skipped and unquoted fields trimmed, so the padded list equals the plain one,
// and "Night Garden " becomes "Night Garden".
TEST(ParseDeckList, BlankLinesMakeNoDifference) {
  const auto plain = ParseDeckList(QStringLiteral("\"Kelmar/Dovra\",\"dovra\"\r\nNight Garden,night\r\n"));
  const auto spaced =
      ParseDeckList(QStringLiteral("\r\n\"Kelmar/Dovra\",\"dovra\"\r\n\r\n\r\nNight Garden , night\r\n\r\n"));
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain, spaced);
  EXPECT_EQ(plain[1], (DeckCaption{QStringLiteral("Night Garden"), QStringLiteral("night")}));
}

// A line with only a caption still makes an entry.
TEST(ParseDeckList, ACaptionWithoutFolderGivesAnEmptyFolder) {
  const auto decks = ParseDeckList(QStringLiteral("Lonely"));
  ASSERT_EQ(decks.size(), 1u);
  EXPECT_EQ(decks[0].Folder, QString());
}

class DeckRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { state.SetAppPath(app.path()); }
  TempApp app;
  ProgramState state;
  ScriptedMessages messages;
};

// An index of 3 lies inside the five entries, so it is kept and nothing is reported.
TEST_F(DeckRegistryTest, FiveEntriesKeepTheStoredIndex) {
  app.write("Decks/Decks.txt", "A,a\r\nB,b\r\nC,c\r\nD,d\r\nE,e\r\n");
  state.deck.DeckIndex = 3;
  LoadDeckList(state.deck, state.AppPath, messages);
  EXPECT_EQ(state.deck.DeckCount(), 5);
  EXPECT_EQ(state.deck.DeckIndex, 3);
  EXPECT_TRUE(messages.shown().empty());
}

// A missing list is reported once and replaced by the built-in deck, whose folder is "dovra". A
// list of only blank lines yields no entries and falls back the same way.
TEST_F(DeckRegistryTest, MissingOrEmptyListGivesTheBuiltInDeck) {
  LoadDeckList(state.deck, state.AppPath, messages);
  ASSERT_EQ(state.deck.DeckCount(), 1);
  EXPECT_EQ(state.deck.DeckCaptions[0], BuiltInDeck());
  EXPECT_EQ(messages.shown().size(), 1u);

  app.write("Decks/Decks.txt", "\r\n\r\n");
  messages.Clear();
  LoadDeckList(state.deck, state.AppPath, messages);
  ASSERT_EQ(state.deck.DeckCount(), 1);
  EXPECT_EQ(state.deck.DeckCaptions[0].Folder, QStringLiteral("dovra"));
}

TEST_F(DeckRegistryTest, AnIndexOutsideTheListBecomesZero) {
  app.write("Decks/Decks.txt", "A,a\r\nB,b\r\n");
  // 2 equals the entry count and is already outside the list, as are 17 and −1. Each one resets to
  // 0.
  for (int stored : {2, 17, -1}) {
    state.deck.DeckIndex = stored;
    LoadDeckList(state.deck, state.AppPath, messages);
    EXPECT_EQ(state.deck.DeckIndex, 0) << stored;
  }
}

// The night folder's names put Justice ninth and rename Cups, so selecting entry 1 must load that
// folder's own file. DeckString is set beforehand so the test can see that SelectDeck leaves the
// deck in play alone.
TEST_F(DeckRegistryTest, SelectDeckSwitchesFolderNamesAndIndex) {
  app.write("Decks/Decks.txt", "\"Kelmar/Dovra\",dovra\r\nNight,night\r\n");
  QByteArray night = StandardCardNamesFile();
  night.replace("\"VIII\",\"Strength\"", "\"VIII\",\"Justice\"");
  night.replace("Cups,", "Chalices,");
  app.write("Decks/night/CardNms.Txt", night);
  LoadDeckList(state.deck, state.AppPath, messages);
  state.deckInPlay.DeckString = QByteArray("\x05\x07", 2);

  SelectDeck(state.deck, state.AppPath, 1, messages);
  EXPECT_EQ(state.deck.DeckIndex, 1);
  EXPECT_EQ(state.deck.DeckName, QStringLiteral("night"));
  EXPECT_EQ(state.deck.DeckPath, app.path() + QStringLiteral("/Decks/night/"));
  EXPECT_TRUE(state.deck.Cards.StrengthJusticeSwapped);
  // Entry [1][2] is expected to be the Ace of the renamed suit.
  EXPECT_EQ(state.deck.Cards.SuitCardNames[1][2], QStringLiteral("Ace of Chalices"));
  EXPECT_EQ(state.deckInPlay.DeckString, QByteArray("\x05\x07", 2));  // the deck in play is untouched

  SelectDeck(state.deck, state.AppPath, 5, messages);  // no such entry: nothing changes
  EXPECT_EQ(state.deck.DeckIndex, 1);
}

// A FIFO in the list's place must be reported promptly as a named pipe, with the built-in deck
// used instead.
TEST_F(DeckRegistryTest, APipeAsTheListIsReportedAtOnceAndGivesTheBuiltInDeck) {
  QDir().mkpath(app.file("Decks"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(app.file("Decks/Decks.txt")).constData(), 0600), 0);
  {
    BoundedRun bound("a pipe as Decks.txt");
    LoadDeckList(state.deck, state.AppPath, messages);
  }
  ASSERT_EQ(state.deck.DeckCount(), 1);
  EXPECT_EQ(state.deck.DeckCaptions[0], BuiltInDeck());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("named pipe"))) << messages.shown()[0].text.toStdString();
}
