/*
 * Exercises deck import end to end using temporary folders. DeckFixtures builds decks and archives
 * in a work folder, and the import writes into a Decks folder inside a per-test user folder. The
 * helper checks then read the result the way the program reads decks: they load a deck list
 * holding one shipped deck and select the new entry from it. Each test gets fresh work, user and
 * app folders from QTemporaryDir, and these are removed when the fixture is destroyed. Failing
 * imports must leave the Decks folder empty, while successful ones must yield 79 readable pictures
 * within the height bounds.
 */
#include "DeckFixtures.h"

#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "components/Cp1252.h"
#include "components/Messages.h"
#include "deckimport/DeckExport.h"
#include "deckimport/DeckImport.h"
#include "deckimport/DeckWriter.h"
#include "deckimport/UserDecks.h"
#include "support/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

// Messages and paths in the failure output.
std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace {

// Bitwise CRC-32, starting from all ones and inverting at the end, as PNG chunk checksums use. It
// lets a test alter a chunk and still hand over a file whose checksum matches.
quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xffffffffu;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    // The expression 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so
    // the polynomial is XORed in only on odd values, with no branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

class DeckImportTest : public ::testing::Test {
 protected:
  QString Work(const QString& name) const { return QDir(work.path()).filePath(name); }
  QString Decks() const { return QDir(user.path()).filePath(QStringLiteral("Decks")); }
  std::vector<DeckCaption> Shipped() const {
    // The shipped deck's caption contains a slash while its folder is "dovra"; the name tests rely
    // on both forms.
    return {DeckCaption{QStringLiteral("Kelmar/Dovra"), QStringLiteral("dovra")}};
  }
  ImportReport Import(const QString& path, const QString& name = {}, const ArchiveLimits& limits = {}) {
    // The destination is always this test's own Decks folder, and the limits default to the
    // import's usual bounds.
    return ImportDeckUnattended(path, name, Decks(), Shipped(), limits);
  }
  // Nothing of an import is left: no deck folder, no staging folder, no list entry.
  void ExpectNothingWritten() {
    const QDir decks(Decks());
    // Hidden entries are included in the check, so a leftover staging folder whose name starts
    // with a dot also fails it; the list is printed on failure.
    EXPECT_TRUE(!decks.exists() || decks.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << decks.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ');
  }
  // A written deck the program reads like a shipped one: every picture, the names, the list.
  void ExpectReadableDeck(const QString& name) {
    const QDir folder(QDir(Decks()).filePath(name));
    for (int card = 0; card <= 78; ++card) {
      // Card_Flnm with 1 gives the large picture and with 0 the small one; both must load for the
      // back and all 78 cards.
      const QImage large(folder.filePath(Card_Flnm(card, 1)));
      const QImage small(folder.filePath(Card_Flnm(card, 0)));
      ASSERT_FALSE(large.isNull()) << card;
      ASSERT_FALSE(small.isNull()) << card;
      // The large pictures may be at most 325 pixels high and the small ones at most 112.
      EXPECT_LE(large.height(), 325);
      EXPECT_LE(small.height(), 112);
    }
    CurrentDeck deck;
    deck.UserDecksFolder = Decks();
    deck.DeckName = name;
    ScriptedMessages messages;
    // LoadDeckList reads Decks/Decks.txt under the app folder, so the list file must exist before
    // it is called.
    AppWithShippedList();
    LoadDeckList(deck, app.path(), messages);
    int index = -1;
    for (int i = 0; i < deck.DeckCount(); ++i) {
      // Only the last match is kept if a caption repeats.
      if (deck.DeckCaptions[static_cast<size_t>(i)].Caption == name) index = i;
    }
    // The shipped deck from the list file is expected at index 0, so the user deck has to appear
    // after it.
    ASSERT_GT(index, 0) << "not in the deck list: " << name;
    SelectDeck(deck, app.path(), index, messages);
    // SelectDeck is expected to point at the deck's folder with a trailing slash.
    EXPECT_EQ(deck.DeckPath, folder.path() + u'/');
    EXPECT_TRUE(messages.shown().empty());
  }
  void AppWithShippedList() {
    QDir().mkpath(app.path() + QStringLiteral("/Decks"));
    QFile list(app.path() + QStringLiteral("/Decks/Decks.txt"));
    list.open(QIODevice::WriteOnly);
    // One caption/folder line with CRLF ending, matching Shipped().
    list.write("\"Kelmar/Dovra\",\"dovra\"\r\n");
  }

  QTemporaryDir work;
  QTemporaryDir user;
  QTemporaryDir app;
};

}  // namespace

TEST_F(DeckImportTest, EverySchemeInAFolderAZipAndATarGz) {
  // Counts imports across all schemes. Six schemes each imported from a folder, a zip and a tar.gz
  // give 18 decks, named "Deck 1" to "Deck 18".
  int n = 0;
  for (const NamedScheme& scheme : AllSchemes()) {
    const QString folder = Work(QStringLiteral("scheme%1").arg(n));
    WriteDeckFolder(folder, scheme.name);
    const QString zip = Work(QStringLiteral("scheme%1.zip").arg(n));
    const QString tgz = Work(QStringLiteral("scheme%1.tar.gz").arg(n));
    WriteArchiveOf(folder, zip, QStringLiteral("zip"));
    WriteArchiveOf(folder, tgz, QStringLiteral("tar.gz"));
    // Deck 1 is scheme 0 imported from a folder; Deck 2 is the same scheme from its zip, and so
    // on.
    for (const QString& source : {folder, zip, tgz}) {
      const QString name = QStringLiteral("Deck %1").arg(++n);
      const ImportReport report = Import(source, name);
      ASSERT_EQ(report.status, ImportStatus::Done) << scheme.label << " " << source << "\n" << report.message;
      EXPECT_EQ(report.folder, QDir(Decks()).filePath(name));
    }
  }
  // Every import must have added exactly one entry to the user deck list.
  EXPECT_EQ(ReadUserDecks(Decks()).size(), static_cast<size_t>(n));
  // Pictures keep their cards: the colour of the Magician's picture is the Magician's.
  const QImage magician(QDir(Decks()).filePath(QStringLiteral("Deck 1/Major01-b.jpg")));
  // Card 2 is the Magician; a PNG copy gives the reference colour with no compression loss.
  const QImage expected = QImage::fromData(TinyPicture(2, QStringLiteral("x.png")));
  const QColor got = magician.pixelColor(magician.width() / 2, magician.height() / 2);
  const QColor want = expected.pixelColor(5, 5);
  // A tolerance of 12 degrees of hue allows for the JPEG re-encoding on the way in.
  EXPECT_NEAR(got.hue(), want.hue(), 12);
  ExpectReadableDeck(QStringLiteral("Deck 1"));
}

TEST_F(DeckImportTest, DeckTomlWithRenamedSuitsAndScalablePictures) {
  const QDir deck(Work(QStringLiteral("torches")));
  deck.mkpath(QStringLiteral("scalable/major_arcana"));
  const auto write = [&](const QString& relative, const QByteArray& bytes) {
    deck.mkpath(QFileInfo(relative).path());
    QFile file(deck.filePath(relative));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  };
  const auto svg = [](int card) {
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 110 190' width='110' height='190'>"
                          "<rect width='110' height='190' fill='hsl(%1,70%,40%)'/></svg>")
        .arg((card * 37) % 360)
        .toUtf8();
  };
  // The remap puts justice at 08 and strength at 11, which the loaded names must show as a swap;
  // the aliases rename wands, cups and the page.
  write(QStringLiteral("deck.toml"),
        "[deck]\nid = \"elemental-torches\"\nschema_version = \"1.0\"\nname = \"Elemental Torches\"\n"
        "version = \"1.0\"\nauthor = \"Fire Sage\"\nlicense = \"CC-BY-SA-4.0\"\n\n"
        "[aliases.suits]\nwands = \"Torches\"\ncups = \"Waters\"\n\n[aliases.courts]\npage = \"Student\"\n\n"
        "[remap_major_arcana]\n08 = \"justice\"\n11 = \"strength\"\n");
  write(QStringLiteral("names/en.toml"), "[major_arcana]\n00 = \"The Wanderer\"\n01 = \"The Maker\"\n");
  write(QStringLiteral("README.txt"), "about this deck");
  for (int card = 1; card <= 22; ++card)
    write(QStringLiteral("scalable/major_arcana/%1.svg").arg(card - 1, 2, 10, QLatin1Char('0')), svg(card));
  for (int card = 23; card <= 78; ++card) {
    // FormatSuitName and FormatRankName are given 1-based indices, e.g. card 23 gives suit 1 and
    // rank 1.
    write(QStringLiteral("scalable/minor_arcana/%1/%2.svg")
              .arg(FormatSuitName((card - 23) / 14 + 1), FormatRankName((card - 23) % 14 + 1)),
          svg(card));
  }
  write(QStringLiteral("card_backs/classic.svg"), svg(0));
  // A second resolution's pictures are not read as more claims.
  write(QStringLiteral("other/00.svg"), svg(1));

  // No name is passed, so the deck name must come from deck.toml.
  const ImportReport report = Import(deck.path());
  ASSERT_EQ(report.status, ImportStatus::Done) << report.message;
  EXPECT_EQ(report.name, QStringLiteral("Elemental Torches"));
  ExpectReadableDeck(report.name);
  // The drawings are rendered at the sharper size as well.
  const QImage sharp(QDir(report.folder).filePath(QStringLiteral("Major00-3x.jpg")));
  // The sharper picture must be taller than the large limit of 325 and at most 975 pixels.
  EXPECT_GT(sharp.height(), 325);
  EXPECT_LE(sharp.height(), 975);

  CurrentDeck loaded;
  loaded.DeckPath = report.folder + u'/';
  ScriptedMessages messages;
  ASSERT_TRUE(LoadCardNames(loaded, messages));
  EXPECT_EQ(Card_Name(loaded.Cards, 1), QStringLiteral("The Wanderer"));
  // Majors after the first gain a roman numeral after the name taken from en.toml.
  EXPECT_EQ(Card_Name(loaded.Cards, 2), QStringLiteral("The Maker I"));
  // Card 9 is major 08, which the remap names justice, so it reads "Justice VIII".
  EXPECT_EQ(Card_Name(loaded.Cards, 9), QStringLiteral("Justice VIII"));
  EXPECT_EQ(Card_Name(loaded.Cards, 23), QStringLiteral("Ace of Torches"));
  // Card 47 gives 24 / 14 = 1 (cups, aliased Waters) and 24 % 14 + 1 = 11 (page, aliased Student).
  EXPECT_EQ(Card_Name(loaded.Cards, 47), QStringLiteral("Student of Waters"));
  EXPECT_EQ(Card_Name(loaded.Cards, 78), QStringLiteral("King of Swords"));
  EXPECT_TRUE(loaded.Cards.StrengthJusticeSwapped);
  const DeckDescription kept = UserDeckDescription(report.folder);
  EXPECT_EQ(kept.author, QStringLiteral("Fire Sage"));
  EXPECT_EQ(kept.licence, QStringLiteral("CC-BY-SA-4.0"));
}

TEST_F(DeckImportTest, NamesBeyondWindows1252SurviveTheCardNameFile) {
  DeckDescription deck;
  deck.majorNames[1] = QStringLiteral("Дурак, \"the\" Fool");
  deck.suitNames[3] = QStringLiteral("Монеты");
  // Round-trips the card-name file through the 8-bit encoding, the path it takes on disk.
  const auto names = ParseCardNames(DecodeCp1252(EncodeCp1252(CardNameFileText(deck))));
  ASSERT_TRUE(names);
  // The double quotes come back as a typographic closing quote, while the Cyrillic letters
  // survive.
  EXPECT_EQ(Card_Name(*names, 1), QStringLiteral("Дурак, ”the” Fool"));
  // suitNames is indexed from 1 here: card 51 gives 28 / 14 = 2, the third suit, and 28 % 14 + 1 =
  // 1, the ace.
  EXPECT_EQ(Card_Name(*names, 51), QStringLiteral("Ace of Монеты"));
  EXPECT_FALSE(names->StrengthJusticeSwapped);
}

TEST_F(DeckImportTest, HostileArchivesAreRefusedAndLeaveNothing) {
  const QByteArray picture = TinyPicture(1, QStringLiteral("a.jpg"));
  const struct {
    const char* label;
    std::vector<RawEntry> entries;
    const char* says;
  } cases[] = {
      {"parent folder", {RawEntry{"deck/00.jpg", picture, false, {}}, RawEntry{"../escaped.jpg", picture, false, {}}}, "outside the deck"},
      {"deep parent", {RawEntry{"deck/../../escaped.jpg", picture, false, {}}}, "outside the deck"},
      {"absolute", {RawEntry{"/tmp/escaped.jpg", picture, false, {}}}, "outside the deck"},
      {"link", {RawEntry{"deck/00.jpg", {}, true, "/etc/passwd"}}, "is a link"},
  };
  // Each case is tried in both formats, giving eight archives, for example "parent-folder.zip".
  for (const auto& c : cases) {
    for (const char* format : {"zip", "tar.gz"}) {
      const QString path = Work(QStringLiteral("%1.%2").arg(QString::fromLatin1(c.label).replace(u' ', u'-'), QLatin1String(format)));
      WriteRawArchive(path, QLatin1String(format), c.entries);
      const ImportReport report = Import(path, QStringLiteral("Hostile"));
      // The message must name the reason as well as the status being BadInput.
      EXPECT_EQ(report.status, ImportStatus::BadInput) << c.label << " " << format;
      EXPECT_TRUE(report.message.contains(QLatin1String(c.says))) << report.message;
    }
  }
  // A parent path resolved against the archive's folder would land here, so the file must not
  // exist.
  EXPECT_FALSE(QFileInfo::exists(Work(QStringLiteral("escaped.jpg"))));
  ExpectNothingWritten();
}

TEST_F(DeckImportTest, ArchiveBombsEndWithAMessage) {
  // An entry larger than the bound, counted as it unpacks.
  const QString big = Work(QStringLiteral("big.tar.gz"));
  // The entry is 3 MB against a 2 MB entry bound set just below.
  WriteRawArchive(big, QStringLiteral("tar.gz"), {{"deck/00.jpg", QByteArray(3 * 1024 * 1024, 'x')}});
  ArchiveLimits limits;
  limits.maxEntryBytes = 2 * 1024 * 1024;
  ImportReport report = Import(big, QStringLiteral("Bomb"), limits);
  EXPECT_EQ(report.status, ImportStatus::BadInput);
  EXPECT_TRUE(report.message.contains(QStringLiteral("more than 2 MB"))) << report.message;
  // With the usual bounds, a thousandfold compression stops at the ratio check.
  const QString zeros = Work(QStringLiteral("zeros.zip"));
  // 40 MB of zeros compresses far below its size, so the ratio check trips under the default
  // limits.
  WriteRawArchive(zeros, QStringLiteral("zip"), {{"deck/00.jpg", QByteArray(40 * 1024 * 1024, '\0')}});
  report = Import(zeros, QStringLiteral("Bomb"));
  EXPECT_EQ(report.status, ImportStatus::BadInput);
  EXPECT_TRUE(report.message.contains(QStringLiteral("times its size"))) << report.message;
  // Too many entries.
  std::vector<RawEntry> many;
  // 30 tiny entries against a bound of 20.
  for (int i = 0; i < 30; ++i) many.push_back({QByteArray("deck/") + QByteArray::number(i) + ".txt", "x"});
  const QString crowded = Work(QStringLiteral("crowded.zip"));
  WriteRawArchive(crowded, QStringLiteral("zip"), many);
  // Reset so only the entry count differs from the defaults.
  limits = ArchiveLimits{};
  limits.maxEntries = 20;
  report = Import(crowded, QStringLiteral("Bomb"), limits);
  EXPECT_EQ(report.status, ImportStatus::BadInput);
  EXPECT_TRUE(report.message.contains(QStringLiteral("more than 20 entries"))) << report.message;
  ExpectNothingWritten();
}

TEST_F(DeckImportTest, BadInputNamesTheProblem) {
  const QString folder = Work(QStringLiteral("deck"));
  // Scheme 0 names card n + 1 as the two-digit file n, so 05.jpg is card 6.
  WriteDeckFolder(folder, AllSchemes()[0].name);
  // A damaged picture and one claiming too many pixels: each is named.
  QFile damaged(QDir(folder).filePath(QStringLiteral("05.jpg")));
  damaged.open(QIODevice::WriteOnly);
  damaged.write("\xff\xd8\xff\xe0 not really a picture");
  damaged.close();
  ImportReport report = Import(folder, QStringLiteral("Damaged"));
  EXPECT_EQ(report.status, ImportStatus::BadInput);
  EXPECT_TRUE(report.message.contains(QStringLiteral("05.jpg"))) << report.message;

  // Rewrites every picture, undoing the damage to 05.jpg before the next case.
  WriteDeckFolder(folder, AllSchemes()[0].name);
  QByteArray png = TinyPicture(6, QStringLiteral("x.png"));
  // The header claims 6,000 x 6,000 pixels (with its checksum made right).
  png.replace(16, 8, QByteArray::fromHex("0000177000001770"));
  // The CRC covers the chunk type and its 13 data bytes, offsets 12..28, and is stored big-endian
  // at 29..32.
  const quint32 crc = Crc32(png.mid(12, 17));
  // For i = 0 the shift is 24, writing the top byte first.
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
  QFile claiming(QDir(folder).filePath(QStringLiteral("06.jpg")));
  QFile::remove(claiming.fileName());
  claiming.setFileName(QDir(folder).filePath(QStringLiteral("06.png")));
  // The JPEG for card 7 is removed so that 06.png is the only picture for that card.
  QFile::remove(QDir(folder).filePath(QStringLiteral("06.jpg")));
  claiming.open(QIODevice::WriteOnly);
  claiming.write(png);
  claiming.close();
  report = Import(folder, QStringLiteral("Huge"));
  EXPECT_EQ(report.status, ImportStatus::BadInput);
  EXPECT_TRUE(report.message.contains(QStringLiteral("06.png"))) << report.message;
  EXPECT_TRUE(report.message.contains(QStringLiteral("6000 x 6000"))) << report.message;
  ExpectNothingWritten();

  // A deck.toml that does not parse names its line.
  const QDir broken(Work(QStringLiteral("broken")));
  broken.mkpath(QStringLiteral("."));
  QFile toml(broken.filePath(QStringLiteral("deck.toml")));
  toml.open(QIODevice::WriteOnly);
  toml.write("[deck]\nname = \"Broken\"\nauthor = \"unterminated\n");
  toml.close();
  report = Import(broken.path());
  EXPECT_EQ(report.status, ImportStatus::BadInput);
  EXPECT_TRUE(report.message.contains(QStringLiteral("line 3"))) << report.message;

  // A missing path is reported as NotFound rather than BadInput.
  EXPECT_EQ(Import(Work(QStringLiteral("nowhere"))).status, ImportStatus::NotFound);
  ExpectNothingWritten();
}

TEST_F(DeckImportTest, DeckNamesThatCannotBeUsed) {
  std::vector<DeckCaption> existing = Shipped();
  // The third field marks this caption as a user deck; "MINE" must clash with it ignoring case.
  existing.push_back(DeckCaption{QStringLiteral("Mine"), QStringLiteral("Mine"), true});
  const struct {
    const char* name;
    const char* says;
  } cases[] = {
      {"", "needs a name"},         {"dovra", "already there"}, {"kelmar/dovra", "folder name"},
      {"MINE", "already there"},    {"..", "folder name"},      {"a:b", "folder name"},
      {" padded", "folder name"},   {"tab\there", "folder name"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(DeckNameProblem(QString::fromUtf8(c.name), existing).contains(QLatin1String(c.says))) << c.name;
  }
  // An empty result means the name is usable; digits, spaces inside and non-Latin letters are
  // allowed.
  EXPECT_EQ(DeckNameProblem(QStringLiteral("Rider 1909"), existing), QString());
  EXPECT_EQ(DeckNameProblem(QStringLiteral("Таро"), existing), QString());

  const QString folder = Work(QStringLiteral("deck"));
  WriteDeckFolder(folder, AllSchemes()[1].name);
  // A name clashing with a shipped deck stops the unattended import before anything is written.
  EXPECT_EQ(Import(folder, QStringLiteral("dovra")).status, ImportStatus::BadInput);
  ExpectNothingWritten();
}

TEST_F(DeckImportTest, AnIncompleteDeckIsFinishedThroughTheMapping) {
  const QString folder = Work(QStringLiteral("deck"));
  // Three cards missing; their pictures lie under names that say nothing.
  WriteDeckFolder(folder, [](int card) {
    // Card 7 is the Lovers, card 40 the Four of Cups and card 78 the King of Swords, which is the
    // order the refusal lists them in.
    if (card == 7) return QStringLiteral("scan-a.jpg");
    if (card == 40) return QStringLiteral("scan-b.jpg");
    if (card == 78) return QStringLiteral("scan-c.jpg");
    return card == 0 ? QStringLiteral("back.jpg") : QStringLiteral("%1.jpg").arg(card - 1, 2, 10, QLatin1Char('0'));
  });
  QFile notes(QDir(folder).filePath(QStringLiteral("notes.txt")));
  notes.open(QIODevice::WriteOnly);
  notes.write("scanned 2024");
  notes.close();

  // An incomplete deck is refused as a whole, and the message lists the missing cards and the
  // skipped files.
  const ImportReport refused = Import(folder, QStringLiteral("Scans"));
  EXPECT_EQ(refused.status, ImportStatus::Incomplete);
  EXPECT_TRUE(refused.message.contains(QStringLiteral("The Lovers, Four of Cups, King of Swords"))) << refused.message;
  EXPECT_TRUE(refused.message.contains(QStringLiteral("notes.txt"))) << refused.message;
  ExpectNothingWritten();

  DeckSourceResult opened = OpenDeckSource(folder);
  ASSERT_EQ(opened.status, ImportStatus::Done);
  EXPECT_EQ(opened.source.skipped, QStringList{QStringLiteral("notes.txt")});
  DeckMapping mapping(opened.source.pictures);
  EXPECT_EQ(mapping.Missing(), (std::vector<int>{7, 40, 78}));
  for (const auto& [card, name] : {std::pair{7, "scan-a.jpg"}, {40, "scan-b.jpg"}, {78, "scan-c.jpg"}})
    mapping.Assign(card, static_cast<int>(mapping.Pictures().indexOf(QLatin1String(name))));
  ASSERT_TRUE(mapping.Complete());
  // The writer is driven directly with the completed mapping, bypassing the unattended import that
  // refused.
  DeckWriter writer(opened.source, mapping, DescriptionFor(opened.source), QStringLiteral("Scans"), Decks());
  const DeckWriter::Outcome outcome = writer.Run();
  ASSERT_EQ(outcome.status, ImportStatus::Done) << outcome.error;
  ExpectReadableDeck(QStringLiteral("Scans"));
}

TEST_F(DeckImportTest, ScalablePicturesLieOnWhiteInTheirProportionsAndDamagedOnesAreNamed) {
  const QDir folder(Work(QStringLiteral("svg")));
  folder.mkpath(QStringLiteral("out"));
  const auto write = [&folder](const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
  };
  // Half its width is left transparent; no width or height, only a view box of 1 by 2.
  const QString drawn = write("drawn.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 200'>"
                              "<rect width='50' height='200' fill='#204080'/></svg>");
  const QString damaged = write("damaged.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width=");
  const QString target = folder.filePath(QStringLiteral("out"));
  // The final true asks for the sharper picture too; an empty string means success.
  ASSERT_EQ(WriteCardPictures({1, drawn, target, true, {}}), QString());
  const QImage sharp(QDir(target).filePath(SharpPictureName(1)));
  ASSERT_FALSE(sharp.isNull());
  // The view box is 1 by 2, so the width is about half the height, within 2 pixels of rounding.
  EXPECT_NEAR(sharp.width() * 2, sharp.height(), 2);
  EXPECT_EQ(sharp.height(), 975);
  // The left quarter is the drawn rectangle and the right quarter lies on the white background
  // behind the transparent half.
  EXPECT_LT(qBlue(sharp.pixel(sharp.width() / 4, sharp.height() / 2)), 160);
  EXPECT_GT(qGray(sharp.pixel(sharp.width() * 3 / 4, sharp.height() / 2)), 245);

  // A failure comes back as a message naming the file, not as an empty string.
  const QString told = WriteCardPictures({2, damaged, target, true, {}});
  EXPECT_EQ(told, QStringLiteral("damaged.svg is not a readable SVG picture.")) << told;
}

TEST_F(DeckImportTest, TheProgressCountsEveryCardAndCancellingLeavesNothingBehind) {
  const QString folder = Work(QStringLiteral("deck"));
  WriteDeckFolder(folder, AllSchemes()[0].name);
  DeckSourceResult opened = OpenDeckSource(folder);
  const DeckMapping mapping(opened.source.pictures);
  // Cancelled first, so that nothing at all is in the user's decks yet.
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "finished");
    const QString name = cancelled ? QStringLiteral("Cancelled") : QStringLiteral("Counted");
    DeckWriter writer(opened.source, mapping, DescriptionFor(opened.source), name, Decks());
    // Start returns an empty string when the writer has begun.
    ASSERT_EQ(writer.Start(), QString());
    if (cancelled) {
      writer.Cancel();
      // A cancelled run reports NotWritten and removes what it had staged.
      EXPECT_EQ(writer.Finish().status, ImportStatus::NotWritten);
      ExpectNothingWritten();
    } else {
      EXPECT_EQ(writer.Future().progressMaximum(), writer.Total());
      EXPECT_EQ(writer.Finish().status, ImportStatus::Done);
      EXPECT_EQ(writer.Future().progressValue(), writer.Total());
      // One result per card, each an empty string, meaning no card failed.
      EXPECT_EQ(writer.Future().results(), QList<QString>(writer.Total()));
    }
  }
}

TEST_F(DeckImportTest, ImportedDecksAreRenamedAndRemoved) {
  const QString folder = Work(QStringLiteral("deck"));
  WriteDeckFolder(folder, AllSchemes()[2].name);
  ASSERT_EQ(Import(folder, QStringLiteral("First")).status, ImportStatus::Done);
  ASSERT_EQ(Import(folder, QStringLiteral("Second")).status, ImportStatus::Done);
  std::vector<DeckCaption> existing = Shipped();
  for (const DeckCaption& d : ReadUserDecks(Decks())) existing.push_back(d);
  // Renaming onto an existing deck name must be refused with a message.
  EXPECT_NE(RenameUserDeck(Decks(), QStringLiteral("First"), QStringLiteral("Second"), existing), QString());
  EXPECT_EQ(RenameUserDeck(Decks(), QStringLiteral("First"), QStringLiteral("Renamed"), existing), QString());
  // Renaming changes the folder and also the name recorded in the deck's description.
  EXPECT_EQ(UserDeckDescription(QDir(Decks()).filePath(QStringLiteral("Renamed"))).name, QStringLiteral("Renamed"));
  EXPECT_EQ(RemoveUserDeck(Decks(), QStringLiteral("Second")), QString());
  const auto decks = ReadUserDecks(Decks());
  ASSERT_EQ(decks.size(), 1u);
  EXPECT_EQ(decks[0].Folder, QStringLiteral("Renamed"));
  EXPECT_FALSE(QFileInfo::exists(QDir(Decks()).filePath(QStringLiteral("Second"))));
  EXPECT_FALSE(QFileInfo::exists(QDir(Decks()).filePath(QStringLiteral("First"))));
  // The shipped ones are never touched.
  EXPECT_NE(RemoveUserDeck(Decks(), QStringLiteral("dovra")), QString());
}

TEST_F(DeckImportTest, AnExportedDeckReadsBackAsTheSameDeck) {
  const QString folder = Work(QStringLiteral("deck"));
  WriteDeckFolder(folder, AllSchemes()[2].name);
  QFile toml(QDir(folder).filePath(QStringLiteral("deck.toml")));
  toml.open(QIODevice::WriteOnly);
  toml.write("[deck]\nid = \"coins\"\nname = \"Coin Deck\"\nauthor = \"A. Painter\"\nlicense = \"CC0-1.0\"\n"
             "[aliases.suits]\npentacles = \"Coins\"\n[aliases.courts]\nknight = \"Prince\"\n");
  toml.close();
  ImportReport first = Import(folder);
  ASSERT_EQ(first.status, ImportStatus::Done) << first.message;

  CurrentDeck imported;
  imported.DeckPath = first.folder + u'/';
  ScriptedMessages messages;
  ASSERT_TRUE(LoadCardNames(imported, messages));
  const ExportOutcome exported =
      ExportDeck(first.folder, imported.Cards, UserDeckDescription(first.folder), Work(QStringLiteral("out")));
  ASSERT_TRUE(exported.ok) << exported.error;
  EXPECT_TRUE(QFileInfo::exists(QDir(exported.folder).filePath(QStringLiteral("deck.toml"))));
  // The export holds one raster folder whose name starts with "h".
  const QStringList raster = QDir(exported.folder).entryList({QStringLiteral("h*")}, QDir::Dirs);
  ASSERT_EQ(raster.size(), 1) << raster.join(u' ');
  // Card files are named by suit and rank words regardless of the aliases.
  EXPECT_TRUE(QFileInfo::exists(QDir(exported.folder).filePath(raster[0] + QStringLiteral("/minor_arcana/pentacles/knight.jpg"))));
  // Never over an existing folder.
  EXPECT_FALSE(ExportDeck(first.folder, imported.Cards, UserDeckDescription(first.folder), Work(QStringLiteral("out"))).ok);

  const ImportReport again = Import(exported.folder, QStringLiteral("Coin Deck Again"));
  ASSERT_EQ(again.status, ImportStatus::Done) << again.message;
  CurrentDeck reread;
  reread.DeckPath = again.folder + u'/';
  ASSERT_TRUE(LoadCardNames(reread, messages));
  // Names must survive export and reimport unchanged.
  EXPECT_EQ(reread.Cards, imported.Cards);
  // Card 52 gives 29 / 14 = 2 (pentacles, aliased Coins) and rank 29 % 14 + 1 = 2.
  EXPECT_EQ(Card_Name(reread.Cards, 52), QStringLiteral("Two of Coins"));
  // Card 62 gives 39 % 14 + 1 = 12, the knight, aliased Prince.
  EXPECT_EQ(Card_Name(reread.Cards, 62), QStringLiteral("Prince of Coins"));
  const DeckDescription description = UserDeckDescription(again.folder);
  EXPECT_EQ(description.author, QStringLiteral("A. Painter"));
  EXPECT_EQ(description.licence, QStringLiteral("CC0-1.0"));
  // The pictures are the same cards'.
  for (const int card : {1, 23, 60, 78}) {
    const QImage a(QDir(first.folder).filePath(Card_Flnm(card, 1)));
    const QImage b(QDir(again.folder).filePath(Card_Flnm(card, 1)));
    ASSERT_EQ(a.size(), b.size());
    // Hue is compared at one pixel, allowing 8 degrees for re-encoding.
    EXPECT_NEAR(a.pixelColor(5, 5).hue(), b.pixelColor(5, 5).hue(), 8) << card;
  }
}
