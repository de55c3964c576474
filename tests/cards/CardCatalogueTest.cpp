/*
 * Tests the card catalogue: picture file names and display names worked out from a card number,
 * parsing of a deck's card-names list, loading that list from a deck folder with its fallbacks,
 * and the astrological key lookup. Card numbers run from 1 to 78, and 0 is the back. A negative
 * number is a reversed card and is treated like its absolute value. CardFilesTest points a
 * ProgramState at a TempApp folder so each file test writes only the files it uses, and
 * ScriptedMessages collects what would be shown, so each test can count the reports.
 */
#include "cards/CardCatalogue.h"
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

// Size 0 adds "-T", size 1 adds "-b" and size 2 adds no suffix. Majors are numbered from 0, so
// card 22 gives Major21. Each suit's count starts one past the previous block: 65 − 64 = 1 gives
// Sword01, and −23 is read as 23, giving Wand01. Card 0 is the back and 79 the gray picture.
TEST(Card_Flnm, BuildsPictureNamesFromNumberAndSize) {
  const struct {
    int card, size;
    const char* name;
  } cases[] = {
      {1, 0, "Major00-T.jpg"},  {22, 1, "Major21-b.jpg"}, {65, 1, "Sword01-b.jpg"}, {0, 0, "Back-T.jpg"},
      {79, 0, "Gray-T.jpg"},    {36, 1, "Wand14-b.jpg"},  {37, 0, "Cups01-T.jpg"},  {64, 1, "Pent14-b.jpg"},
      {78, 0, "Sword14-T.jpg"}, {-23, 0, "Wand01-T.jpg"}, {12, 2, "Major11.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(Card_Flnm(c.card, c.size), QString::fromLatin1(c.name)) << c.card;
}

// The suits follow in the order Wands (23–36), Cups (37–50), Pentacles (51–64) and Swords (65–78).
// A reversed number names the same card, so −50 is King of Cups. Numbers past 78 give an empty
// name rather than failing.
TEST(Card_Name, NamesEveryCardAndIgnoresReversal) {
  const CardNameTables names = StandardCardNames();
  const struct {
    int card;
    const char* name;
  } cases[] = {
      {0, "Back"},          {1, "The Fool"},          {-1, "The Fool"},       {9, "Strength VIII"},
      {12, "Justice XI"},   {22, "The World XXI"},    {23, "Ace of Wands"},   {36, "King of Wands"},
      {-50, "King of Cups"}, {51, "Ace of Pentacles"}, {78, "King of Swords"}, {79, ""},
      {200, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Card_Name(names, c.card), QString::fromLatin1(c.name)) << c.card;
}

// The bundled standard file must reproduce the built-in tables exactly, and with Strength ninth it
// needs no swap.
TEST(ParseCardNames, TheStandardFileGivesTheStandardNames) {
  const auto names = ParseCardNames(QString::fromLatin1(StandardCardNamesFile()));
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(*names, StandardCardNames());
  EXPECT_FALSE(names->StrengthJusticeSwapped);
}

// Quoted rank words keep their blanks as fields, yet the card name is joined with a single space:
// "  Ace of  " with Wands gives "Ace of Wands".
TEST(ParseCardNames, QuotedRankWordsWithBlanksGiveSingleSpaces) {
  QByteArray file = StandardCardNamesFile();
  file.replace("Ace of,", "\"  Ace of  \",");
  file.replace("King of\r\n", "\" King of \"\r\n");
  const auto names = ParseCardNames(QString::fromLatin1(file));
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(Card_Name(*names, 23), QStringLiteral("Ace of Wands"));
  EXPECT_EQ(Card_Name(*names, 78), QStringLiteral("King of Swords"));
}

// Without a marker, the deck counts as swapped whenever its ninth major name is not Strength,
// whether that name is Justice or a renamed card such as Lust. A trailing "Strength,11" or
// "Justice,8" line forces the swap and "Justice,11" forces the standard order, matched in any
// letter case and with quotes or blanks. "Strength,8", an unknown word and blank lines all leave
// the decision to the ninth name.
TEST(ParseCardNames, DetectsHowTheDeckNumbersStrengthAndJustice) {
  // Strength and Justice trade numerals, so Justice stands ninth.
  const QByteArray older = [] {
    QByteArray f = StandardCardNamesFile();
    f.replace("\"VIII\",\"Strength\"", "\"VIII\",\"Justice\"");
    f.replace("\"XI\",\"Justice\"", "\"XI\",\"Strength\"");
    return f;
  }();
  // Only the ninth name changes, so Strength no longer appears at VIII while Justice keeps XI.
  const QByteArray renamed = [] {
    QByteArray f = StandardCardNamesFile();
    f.replace("\"VIII\",\"Strength\"", "\"VIII\",\"Lust\"");
    return f;
  }();
  const struct {
    const char* name;
    QByteArray file;
    bool swapped;
  } cases[] = {
      {"standard names, no marker", StandardCardNamesFile(), false},
      {"Justice ninth, no marker", older, true},
      {"marker Strength 11 overrides the names", StandardCardNamesFile() + "Strength,11\r\n", true},
      {"marker in any letter case", StandardCardNamesFile() + "\" STRENGTH \",11\r\n", true},
      {"marker Justice 8", StandardCardNamesFile() + "justice,8\r\n", true},
      {"marker Strength 8 leaves it to the ninth name", StandardCardNamesFile() + "Strength,8\r\n", false},
      {"marker Strength 8 with Justice ninth", older + "Strength,8\r\n", true},
      {"unknown marker word", older + "Fool,0\r\n", true},
      {"marker Justice 11 settles the standard numbering", older + "Justice,11\r\n", false},
      {"marker Justice 11 with Lust ninth", renamed + "\"Justice\",\"11\"\r\n", false},
      {"Lust ninth without a marker", renamed, true},
      {"trailing blank lines are no marker", StandardCardNamesFile() + "\r\n\r\n", false},
  };
  for (const auto& c : cases) {
    const auto names = ParseCardNames(QString::fromLatin1(c.file));
    ASSERT_TRUE(names.has_value()) << c.name;
    EXPECT_EQ(names->StrengthJusticeSwapped, c.swapped) << c.name;
  }
}

// Chopping the final "King of" line leaves the file one field short, which is enough to reject it.
// Empty text is rejected too.
TEST(ParseCardNames, AShortFileIsRejected) {
  QByteArray file = StandardCardNamesFile();
  file.chop(QByteArray("King of\r\n").size());
  EXPECT_FALSE(ParseCardNames(QString::fromLatin1(file)).has_value());
  EXPECT_FALSE(ParseCardNames(QString()).has_value());
}

class CardFilesTest : public ::testing::Test {
 protected:
  // DeckPath names the folder "Decks/dovra/" with a trailing slash. The tests below write the
  // files with other letter cases, so they check that the lookup ignores case.
  void SetUp() override {
    state.SetAppPath(app.path());
    state.deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
  }
  TempApp app;
  ProgramState state;
  ScriptedMessages messages;
};

// The file is written under "decks/Dovra/cardnms.txt" yet found from the "Decks/dovra/" path. Card
// 30 is the eighth wand (30 − 22), so the renamed suit shows there.
TEST_F(CardFilesTest, LoadCardNamesReadsTheDeckFolderCaseInsensitively) {
  QByteArray file = StandardCardNamesFile();
  file.replace("Wands,", "Staves,");
  app.write("decks/Dovra/cardnms.txt", file);
  EXPECT_TRUE(LoadCardNames(state.deck, messages));
  EXPECT_EQ(Card_Name(state.deck.Cards, 30), QStringLiteral("Eight of Staves"));
  EXPECT_TRUE(messages.shown().empty());
}

// A name left over from an earlier deck must be overwritten by the standard tables when the file
// is missing.
TEST_F(CardFilesTest, AMissingOrShortFileKeepsTheStandardNamesAndIsReportedOnce) {
  state.deck.Cards.MajorNames[1] = QStringLiteral("left over from another deck");
  EXPECT_FALSE(LoadCardNames(state.deck, messages));
  EXPECT_EQ(state.deck.Cards, StandardCardNames());
  EXPECT_EQ(messages.shown().size(), 1u);

  // A file of only two lines is short. The single report quotes the file's name as it is spelled
  // on disk.
  app.write("Decks/dovra/CardNms.Txt", "\"The Fool\",\"0\"\r\n\"I\",\"The Magician\"\r\n");
  messages.Clear();
  EXPECT_FALSE(LoadCardNames(state.deck, messages));
  EXPECT_EQ(state.deck.Cards, StandardCardNames());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("CardNms.Txt")));
}

// CardKey.ini maps a two-digit card number to a key word, and AstroKey.ini maps that word to its
// key. A lookup can therefore come back empty at either step: card 20 has a word without a key,
// and card 2 has no word.
TEST_F(CardFilesTest, AstroKeyFollowsTheKeyWordAndTheSwap) {
  app.write("CardKey.ini", "[Card Names]\r\n01=Fool\r\n09=Strength\r\n12=Justice\r\n20=Sun\r\n");
  app.write("AstroKey.ini", "[AstroKey]\r\nFool=Air\r\nStrength=Leo\r\nJustice=Libra\r\n");
  EXPECT_EQ(CardAstroKey(state.AppPath, state.deck.Cards, 1), QStringLiteral("Air"));
  EXPECT_EQ(CardAstroKey(state.AppPath, state.deck.Cards, -9), QStringLiteral("Leo"));
  EXPECT_EQ(CardAstroKey(state.AppPath, state.deck.Cards, 20), QString());  // key word without an astrological key
  EXPECT_EQ(CardAstroKey(state.AppPath, state.deck.Cards, 2), QString());   // no key word at all
  // With the swap, card 9 is looked up as 12 (Justice, Libra) and 12 as 9 (Strength, Leo). Card 1
  // is unaffected.
  state.deck.Cards.StrengthJusticeSwapped = true;
  EXPECT_EQ(CardAstroKey(state.AppPath, state.deck.Cards, 9), QStringLiteral("Libra"));
  EXPECT_EQ(CardAstroKey(state.AppPath, state.deck.Cards, 12), QStringLiteral("Leo"));
  EXPECT_EQ(CardAstroKey(state.AppPath, state.deck.Cards, 1), QStringLiteral("Air"));
}

// The sign of a reversed card is dropped first, so −12 on a swapped deck gives 9. Numbers other
// than 9 and 12 pass through unchanged.
TEST(StandardCardNumber, ExchangesNineAndTwelveOnlyForSwappedDecks) {
  CardNameTables names = StandardCardNames();
  EXPECT_EQ(StandardCardNumber(names, -9), 9);
  names.StrengthJusticeSwapped = true;
  EXPECT_EQ(StandardCardNumber(names, 9), 12);
  EXPECT_EQ(StandardCardNumber(names, -12), 9);
  EXPECT_EQ(StandardCardNumber(names, 10), 10);
}

TEST_F(CardFilesTest, AListFileLargerThanAnyRealOneIsReportedNotRead) {
  // Sound names followed by blank lines: only the size is wrong.
  QByteArray file = StandardCardNamesFile();
  file.replace("Wands,", "Staves,");
  // kMaxListFileBytes newlines after a full name list put the file over the limit, even though its
  // content would parse.
  const QByteArray padded = file + QByteArray(kMaxListFileBytes, '\n');
  app.write("Decks/dovra/CardNms.Txt", padded);
  EXPECT_FALSE(LoadCardNames(state.deck, messages));
  EXPECT_EQ(state.deck.Cards, StandardCardNames());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("larger than")));

  // An oversized deck list is not parsed at all, so the "Night" entry is lost and only the
  // built-in deck remains.
  app.write("Decks/Decks.txt", "Night,night\r\n" + QByteArray(kMaxListFileBytes, '\n'));
  messages.Clear();
  LoadDeckList(state.deck, state.AppPath, messages);
  ASSERT_EQ(state.deck.DeckCount(), 1);
  EXPECT_EQ(state.deck.DeckCaptions[0], BuiltInDeck());
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("larger than")));

  // At the limit a file is still read.
  app.write("Decks/dovra/CardNms.Txt", file + QByteArray(kMaxListFileBytes - file.size(), '\n'));
  messages.Clear();
  // Padded to exactly kMaxListFileBytes, the same names load, so the limit is inclusive.
  EXPECT_TRUE(LoadCardNames(state.deck, messages));
  EXPECT_EQ(Card_Name(state.deck.Cards, 30), QStringLiteral("Eight of Staves"));
}

// A FIFO with no writer would block an ordinary open for reading. LoadCardNames must give up on it
// at once, keep the standard names and report once.
TEST_F(CardFilesTest, APipeAsTheCardNamesFileKeepsTheStandardNamesAtOnce) {
  QDir().mkpath(app.file("Decks/dovra"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(app.file("Decks/dovra/CardNms.Txt")).constData(), 0600), 0);
  {
    BoundedRun bound("a pipe as CardNms.Txt");
    EXPECT_FALSE(LoadCardNames(state.deck, messages));
  }
  EXPECT_EQ(state.deck.Cards, StandardCardNames());
  EXPECT_EQ(messages.shown().size(), 1u);
}
