/*
 * Tests how picture file names are read as cards, how DeckMapping turns a list of pictures into a
 * card-to-picture assignment, and how deck.toml text is parsed and written back. Name reading runs
 * either alone or with hints built from a deck description. The mapping uses those hints, reports
 * missing, doubly claimed and unrecognised pictures, and accepts picks given as indexes into its
 * picture list. The Strength and Justice test runs the whole path, from a temporary folder through
 * OpenDeckSource, DescriptionFor, the mapping and the card-name file.
 */
#include "cards/CardCatalogue.h"
#include "deckimport/CardNameMatch.h"
#include "deckimport/DeckImport.h"
#include "deckimport/DeckMapping.h"
#include "deckimport/DeckToml.h"
#include "support/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = PictureNameReading::Kind;

// One expected reading: a path, the kind it should give, and the card or bare number that goes
// with that kind.
struct NameCase {
  const char* path;
  Kind kind;
  int value;  // the card, or the bare number
};

// Spreads the case into a full reading. A Number keeps its value in the third field and a Card in
// the second, and every other kind expects both fields to be zero.
PictureNameReading Expected(const NameCase& c) {
  if (c.kind == Kind::Number) return {Kind::Number, 0, c.value};
  if (c.kind == Kind::Card) return {Kind::Card, c.value, 0};
  return {c.kind, 0, 0};
}

}  // namespace

// Cards count from 1 in blocks: the majors are 1 to 22, then wands 23 to 36, cups 37 to 50,
// pentacles 51 to 64 and swords 65 to 78. Courts take the last four places of a suit, so page of
// wands is 23 + 10 = 33 and queen of disks is 51 + 12 = 63.
TEST(ReadPictureName, SchemesSynonymsAndNoise) {
  const NameCase cases[] = {
      // Numbers alone: the deck decides where they start.
      {"00.jpg", Kind::Number, 0},
      {"78.jpg", Kind::Number, 78},
      {"deck/007.png", Kind::Number, 7},
      // Arcana and suit folders.
      {"major_arcana/00.svg", Kind::Card, 1},
      {"Major Arcana/21.png", Kind::Card, 22},
      {"wands/01.png", Kind::Card, 23},
      {"minor_arcana/swords/king.svg", Kind::Card, 78},
      {"minor_arcana/cups/ace.svg", Kind::Card, 37},
      // Short forms.
      {"ar00.jpg", Kind::Card, 1},
      {"AR21.JPG", Kind::Card, 22},
      {"wa01.jpg", Kind::Card, 23},
      {"cu14.jpg", Kind::Card, 50},
      {"pe01.jpg", Kind::Card, 51},
      {"sw10.jpg", Kind::Card, 74},
      // Names, with and without numbers, articles and separators.
      {"The Fool.png", Kind::Card, 1},
      {"00-fool.jpg", Kind::Card, 1},
      {"the_high_priestess.png", Kind::Card, 3},
      {"10-wheel-of-fortune.jpg", Kind::Card, 11},
      {"08 Strength.jpg", Kind::Card, 9},
      {"11-justice.jpg", Kind::Card, 12},
      {"Judgment.png", Kind::Card, 21},
      {"Ace of Cups.jpg", Kind::Card, 37},
      {"page_of_wands.png", Kind::Card, 33},
      {"10 of swords.jpg", Kind::Card, 74},
      {"Two-of-Pentacles.JPEG", Kind::Card, 52},
      // Synonyms of suits and courts.
      {"ace of coins.jpg", Kind::Card, 51},
      {"queen_of_disks.png", Kind::Card, 63},
      {"king of rods.png", Kind::Card, 36},
      {"three of staves.png", Kind::Card, 25},
      {"knight of batons.png", Kind::Card, 34},
      {"five of chalices.png", Kind::Card, 41},
      {"princess of cups.png", Kind::Card, 47},
      {"knave of swords.png", Kind::Card, 75},
      // The program's own picture names.
      {"Major00-b.jpg", Kind::Card, 1},
      {"Wand14-T.jpg", Kind::Card, 36},
      {"Pent01-b.jpg", Kind::Card, 51},
      // Backs.
      {"back.jpg", Kind::Back, 0},
      {"Card-Back.PNG", Kind::Back, 0},
      {"reverse.png", Kind::Back, 0},
      {"card_backs/classic.png", Kind::Back, 0},
      // Nothing: no card, or two.
      {"cover.jpg", Kind::Nothing, 0},
      {"ace.jpg", Kind::Nothing, 0},
      {"wands.png", Kind::Nothing, 0},
      {"sun and moon.png", Kind::Nothing, 0},
      {"ace of cups and swords.png", Kind::Nothing, 0},
      {"prince of cups.png", Kind::Nothing, 0},
      {"IMG_20230101_123456.jpg", Kind::Nothing, 0},
      {"", Kind::Nothing, 0},
  };
  // All cases share one assertion, so the path is streamed to name the case that fails.
  for (const NameCase& c : cases) {
    EXPECT_EQ(ReadPictureName(QString::fromUtf8(c.path)), Expected(c)) << c.path;
  }
}

// suitNames[1] covers wands, since ace of torches reads as 23. courtNames counts page, knight,
// queen, king from 1, so Prince takes the knight's place (37 + 11 = 48) and Knight takes the
// king's (37 + 13 = 50) instead of its usual one.
TEST(ReadPictureName, TheDeckOwnWordsForSuitsAndCourts) {
  DeckDescription deck;
  deck.suitNames[1] = QStringLiteral("Torches");
  deck.courtNames[2] = QStringLiteral("Prince");
  deck.courtNames[4] = QStringLiteral("Knight");  // this deck's king
  const NamingHints hints = HintsFrom(deck);
  EXPECT_EQ(ReadPictureName(QStringLiteral("ace of torches.png"), hints).card, 23);
  EXPECT_EQ(ReadPictureName(QStringLiteral("prince of cups.png"), hints).card, 48);
  EXPECT_EQ(ReadPictureName(QStringLiteral("knight of cups.png"), hints).card, 50);
}

// Two runs of bare numbers, 00 to 77 and 1 to 78. The mapping settles the starting point from the
// list itself, so 00.jpg and 1.jpg both land on card 1, and neither list supplies a back.
TEST(DeckMapping, BareNumbersCountFromZeroOrOneByTheDeck) {
  QStringList fromZero;
  QStringList fromOne;
  for (int n = 0; n < 78; ++n) {
    fromZero << QStringLiteral("%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
    fromOne << QStringLiteral("%1.jpg").arg(n + 1);
  }
  const DeckMapping zero(fromZero);
  const DeckMapping one(fromOne);
  EXPECT_TRUE(zero.Complete());
  EXPECT_TRUE(one.Complete());
  // Chosen returns an index into Pictures(), not a file name.
  EXPECT_EQ(zero.Pictures()[zero.Chosen(1)], QStringLiteral("00.jpg"));
  EXPECT_EQ(one.Pictures()[one.Chosen(1)], QStringLiteral("1.jpg"));
  EXPECT_EQ(one.Pictures()[one.Chosen(78)], QStringLiteral("78.jpg"));
  EXPECT_FALSE(zero.HasBack());
}

// Leaving out 05, 40 and 77 leaves cards 6, 41 and 78 without a picture. The Fool.png claims card
// 1 alongside 00.jpg, and the three scans read as nothing.
TEST(DeckMapping, MissingAndDoubleClaimsAreSettledByPicks) {
  QStringList pictures;
  for (int n = 0; n < 78; ++n) {
    if (n == 5 || n == 40 || n == 77) continue;  // three cards missing
    pictures << QStringLiteral("%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
  }
  pictures << QStringLiteral("The Fool.png") << QStringLiteral("scan-a.png") << QStringLiteral("scan-b.png")
           << QStringLiteral("scan-c.png");
  DeckMapping mapping(pictures);
  EXPECT_EQ(mapping.Missing(), (std::vector<int>{6, 41, 78}));
  EXPECT_EQ(mapping.Ambiguous(), (std::vector<int>{1}));
  EXPECT_EQ(mapping.Unrecognised().size(), 3u);
  EXPECT_FALSE(mapping.Complete());
  // CardNameList joins the catalogue names in the order given, separated by a comma and a space.
  EXPECT_EQ(CardNameList(mapping.Missing()), QStringLiteral("The Hierophant, Five of Cups, King of Swords"));

  const int a = static_cast<int>(pictures.indexOf(QStringLiteral("scan-a.png")));
  mapping.Assign(6, a);
  mapping.Assign(41, static_cast<int>(pictures.indexOf(QStringLiteral("scan-b.png"))));
  // A picture given twice leaves the first card again.
  mapping.Assign(78, a);
  // Reassigning a to 78 freed card 6, so card 6 is the only missing card again.
  EXPECT_EQ(mapping.Missing(), (std::vector<int>{6}));
  mapping.Assign(6, static_cast<int>(pictures.indexOf(QStringLiteral("scan-c.png"))));
  // Picking The Fool.png for card 1 settles its double claim, the last open question in this
  // mapping.
  mapping.Assign(1, static_cast<int>(pictures.indexOf(QStringLiteral("The Fool.png"))));
  EXPECT_TRUE(mapping.Complete());
  EXPECT_EQ(mapping.Pictures()[mapping.Chosen(78)], QStringLiteral("scan-a.png"));
}

// Decks number Strength and Justice either way round. Whatever the files' numbers say, the
// Strength picture must land on the card the program then names Strength, and the card-name
// file must read back with the deck's numbering, renamed cards included.
TEST(DeckMapping, StrengthAndJusticeFollowTheirNamesAndTheDeckNumbering) {
  // strengthCard and justiceCard are the program's cards 9 and 12, which are majors 08 and 11
  // counted from 1, unless the deck itself numbers Justice at 08.
  const struct {
    const char* label;
    const char* deckToml;   // nullptr: a plain folder of pictures
    const char* namesToml;  // names/en.toml, nullptr: none
    const char* strengthPicture;
    const char* justicePicture;
    int strengthCard;  // where the mapping puts each picture
    int justiceCard;
    bool swapped;  // as the card-name file reads back
    const char* ninthName;
  } cases[] = {
      {"names numbered the older way", nullptr, nullptr, "11-strength.jpg", "08-justice.jpg", 9, 12, false,
       "Strength VIII"},
      {"names numbered as the catalogue", nullptr, nullptr, "08-strength.jpg", "11-justice.jpg", 9, 12, false,
       "Strength VIII"},
      {"names without numbers", nullptr, nullptr, "Strength.png", "Justice.png", 9, 12, false, "Strength VIII"},
      {"other names numbered the older way", nullptr, nullptr, "11-lust.jpg", "08-adjustment.jpg", 9, 12, false,
       "Strength VIII"},
      {"numbers alone", nullptr, nullptr, "08.jpg", "11.jpg", 9, 12, false, "Strength VIII"},
      {"deck.toml renaming Strength in its place", "[deck]\nname = \"Lust in Place\"\n",
       "[major_arcana]\n08 = \"Lust\"\n", "raster/major_arcana/08.png", "raster/major_arcana/11.png", 9, 12, false,
       "Lust VIII"},
      {"deck.toml naming Justice at 08", "[deck]\nname = \"Older Order\"\n",
       "[major_arcana]\n08 = \"Adjustment\"\n11 = \"Lust\"\n", "raster/major_arcana/11.png",
       "raster/major_arcana/08.png", 12, 9, true, "Adjustment VIII"},
      {"deck.toml remapped, pictures named", "[deck]\nname = \"Remapped\"\n[remap_major_arcana]\n08 = \"justice\"\n11 = \"strength\"\n",
       nullptr, "raster/major_arcana/11_strength.png", "raster/major_arcana/08_justice.png", 12, 9, true,
       "Justice VIII"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a fresh folder, so files from one case cannot steer the next.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir deck(folder.path());
    // mkpath runs first so that nested paths such as raster/major_arcana/08.png can be written. An
    // ASSERT inside this lambda only returns from the lambda, not from the test.
    const auto write = [&deck](const QString& relative, const QByteArray& bytes) {
      deck.mkpath(QFileInfo(relative).path());
      QFile file(deck.filePath(relative));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    if (c.deckToml) write(QStringLiteral("deck.toml"), c.deckToml);
    if (c.namesToml) write(QStringLiteral("names/en.toml"), c.namesToml);
    write(QString::fromLatin1(c.strengthPicture), "strength");
    write(QString::fromLatin1(c.justicePicture), "justice");

    const DeckSourceResult opened = OpenDeckSource(folder.path());
    ASSERT_EQ(opened.status, ImportStatus::Done) << opened.error.toStdString();
    const DeckDescription description = DescriptionFor(opened.source);
    // The hints come from the description, so renames and remaps in deck.toml steer where the
    // named pictures land.
    const DeckMapping mapping(opened.source.pictures, HintsFrom(description));
    // A negative Chosen means no picture was placed, and an empty string then fails the comparison
    // with a readable value.
    const auto pictureOf = [&mapping](int card) {
      const int picture = mapping.Chosen(card);
      return picture < 0 ? QString() : mapping.Pictures()[picture];
    };
    EXPECT_EQ(pictureOf(c.strengthCard), QString::fromLatin1(c.strengthPicture));
    EXPECT_EQ(pictureOf(c.justiceCard), QString::fromLatin1(c.justicePicture));

    // The card-name file is written from the description and parsed back, so the check covers both
    // writing and reading. StrengthJusticeSwapped follows whether the deck puts Justice at 08.
    const auto names = ParseCardNames(CardNameFileText(description));
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->StrengthJusticeSwapped, c.swapped);
    EXPECT_EQ(Card_Name(*names, 9), QString::fromLatin1(c.ninthName));
  }
}

// Letters outside strings and comments make a deck.toml malformed; the parser must refuse it by
// line, however the letter is classified (one range of them once reached a mark the parser's
// authors held unreachable, which the sanitizers stop at). Inside strings and comments they
// are ordinary text.
TEST(ReadDeckToml, StrayLettersAreRefusedByLine) {
  const struct {
    const char* text;
    // A zero line means the text must parse; any other value is the line the error must name.
    int line;  // 0: it parses
  } cases[] = {
      {"[\xcf\xbbM=", 1},
      {"[deck]\nname = \"x\" \xcf\xbb\n", 2},
      {"[deck]\nname = \"x\"\n\xe2\xba\x80 = 1\n", 3},
      {"[deck]\nname = \"x\"\n\xef\xad\x8f\n", 3},
      {"[deck]\nname = \"\xcf\xba \xe2\xba\x80 \xef\xad\x8f\" # \xcf\xbb\n", 0},
  };
  // A refused text must have no deck, report the expected line, and mention that line in its error
  // message.
  for (const auto& c : cases) {
    const DeckTomlResult read = ReadDeckToml(c.text);
    EXPECT_EQ(read.deck.has_value(), c.line == 0) << c.text;
    EXPECT_EQ(read.line, c.line) << c.text;
    if (c.line != 0) {
      EXPECT_TRUE(read.error.contains(QStringLiteral("line %1").arg(c.line))) << c.text;
    }
  }
}

// A header whose first character after the bracket cannot begin a key, or a header that is only a
// bracket, fails on the header's own line.
TEST(ReadDeckToml, TableHeadersStartingWithNoKeyAreRefusedNamingTheLine) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"[/deck]\nid = \"x\"\n", 1},
      {"[deck]\nname = \"A\"\n[\n", 3},
      {"[deck]\nname = \"A\"\n[[ %cards]]\n", 3},
      {"[deck]\n[ !x]\n", 2},
  };
  for (const auto& c : cases) {
    const DeckTomlResult result = ReadDeckToml(c.text);
    EXPECT_FALSE(result.deck) << c.text;
    EXPECT_EQ(result.line, c.line) << c.text << " " << result.error.toStdString();
  }
}

// A round trip: text that ReadDeckToml accepts, with tabs, multi-line triple quotes, literal
// strings and escapes, must read back equal after WriteDeckToml.
TEST(ReadDeckToml, WhatItAcceptsItWritesBackAlike) {
  const char* texts[] = {
      "[deck]\nid = \"rws\"\nname =\"\t\t\t\t\t\t\t\t\t\t\t\xef\xbb\xbf\t\t\t\t\thFool\"\n",
      "[deck]\nid = \"\"\"'vr b=wan'''FF''*F\n\nd\n-hes\"s =\"SA\"\"\"\nname = 'x\\y \"z\"'\n"
      "[aliases.suits]\nwands = \"Rods\\u0001\"\n[remap_major_arcana]\n08 = \"justice\"\n11 = \"strength\"\n",
  };
  for (const char* text : texts) {
    const DeckTomlResult read = ReadDeckToml(text);
    ASSERT_TRUE(read.deck) << text;
    const QByteArray out = WriteDeckToml(*read.deck);
    // The written bytes are passed back at their exact size as a string_view.
    const DeckTomlResult again = ReadDeckToml(std::string_view(out.constData(), static_cast<size_t>(out.size())));
    ASSERT_TRUE(again.deck) << out.toStdString();
    DeckDescription expected = *read.deck;
    // An absent version comes back as 1.0 after writing, so the expectation fills the same default
    // before comparing.
    if (expected.version.isEmpty()) expected.version = QStringLiteral("1.0");
    EXPECT_EQ(*again.deck, expected) << out.toStdString();
  }
}
