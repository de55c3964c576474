// Checks the pictures, sounds and texts the build lays out beside the program.
#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "components/Cp1252.h"
#include "components/Ini.h"
#include "components/Messages.h"
#include "shell/ProgramState.h"
#include "support/QtPrint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The folder the build lays the program's files out in, fixed at compile time; every path in these
// tests is built on it.
const QString kApp = QStringLiteral(KESWIN_APP_DIR);

// When format is given it receives the format QImageReader detects in the file; a missing or
// unreadable file gives a null QImage, which callers catch with isNull or a size check.
QImage Picture(const QString& path, QByteArray* format = nullptr) {
  QImageReader reader(path);
  if (format) *format = reader.format();
  return reader.read();
}

// One picture as it should be shipped: its path under kApp, its size in pixels and the format name
// QImageReader should report.
struct ExpectedPicture {
  const char* path;
  QSize size;
  const char* format;
};

}  // namespace

// Loads the deck list the way the program does: no message may be shown, there must be at least
// two decks, and the first caption must equal the dovra one.
TEST(ShippedFiles, TheDeckListReadsBackThroughTheProgram) {
  ProgramState state;
  state.SetAppPath(kApp);
  ScriptedMessages messages;
  LoadDeckList(state.deck, state.AppPath, messages);
  EXPECT_TRUE(messages.shown().empty());
  ASSERT_GE(state.deck.DeckCount(), 2);
  EXPECT_EQ(state.deck.DeckCaptions[0], (DeckCaption{QStringLiteral("Kelmar/Dovra"), QStringLiteral("dovra")}));
}

// The swap flag decides which card sits at numbers 9 and 12: dovra keeps Strength at 9, while
// aldermoor, swapped, puts Justice there. Card 37 shows each deck's own suit name.
TEST(ShippedFiles, CardNamesAndTheStrengthJusticeNumbering) {
  const struct {
    const char* folder;
    bool swapped;
    const char* ninth;
    const char* twelfth;
    const char* aceOfCups;
  } decks[] = {{"dovra", false, "Strength VIII", "Justice XI", "Ace of Cups"},
               {"aldermoor", true, "Justice VIII", "Strength XI", "Ace of Chalices"}};
  for (const auto& deck : decks) {
    const auto text = ReadTextFile(kApp + QStringLiteral("/Decks/%1/CardNms.Txt").arg(QString::fromLatin1(deck.folder)));
    ASSERT_TRUE(text.has_value()) << deck.folder;
    const auto names = ParseCardNames(*text);
    ASSERT_TRUE(names.has_value()) << deck.folder;
    EXPECT_EQ(names->StrengthJusticeSwapped, deck.swapped) << deck.folder;
    EXPECT_EQ(Card_Name(*names, 9), QString::fromLatin1(deck.ninth));
    EXPECT_EQ(Card_Name(*names, 12), QString::fromLatin1(deck.twelfth));
    EXPECT_EQ(Card_Name(*names, 37), QString::fromLatin1(deck.aceOfCups));
  }
  // Comparing dovra's whole parsed name set with StandardCardNames pins every name, not just the
  // three checked above.
  const auto dovra = ParseCardNames(*ReadTextFile(kApp + QStringLiteral("/Decks/dovra/CardNms.Txt")));
  EXPECT_EQ(*dovra, StandardCardNames());
}

// For cards 0 to 79 in sizes 0, 1 and kSharpPicture, each file that should exist must be a JPEG of
// its size, and no two pictures of one deck may decode to the same pixels.
TEST(ShippedFiles, EveryCardPictureInItsSizesAllDifferent) {
  const struct {
    const char* folder;
    bool small;
  } decks[] = {{"dovra", true}, {"aldermoor", false}};
  for (const auto& deck : decks) {
    const QString folder = kApp + QStringLiteral("/Decks/%1/").arg(QString::fromLatin1(deck.folder));
    std::set<QByteArray> seen;
    for (int card = 0; card <= 79; ++card) {
      for (int size : {0, 1, kSharpPicture}) {
        const QString path = folder + Card_Flnm(card, size);
        // Only a deck with small pictures has size 0 files, and kGrayCard has no kSharpPicture
        // file; in these cases the file must be absent.
        if ((size == 0 && !deck.small) || (size == kSharpPicture && card == kGrayCard)) {
          EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
          continue;
        }
        QByteArray format;
        const QImage picture = Picture(path, &format);
        ASSERT_FALSE(picture.isNull()) << path.toStdString();
        EXPECT_EQ(format, QByteArray("jpeg")) << path.toStdString();
        // kSharpPicture is exactly three times size 1: 186 x 3 = 558 and 325 x 3 = 975.
        const QSize expected = size == 0 ? QSize(64, 112) : size == 1 ? QSize(186, 325) : QSize(558, 975);
        EXPECT_EQ(picture.size(), expected) << path.toStdString();
        // The hash is taken over decoded pixels, not file bytes, so two files that decode to the
        // same image count as one picture however their bytes differ.
        const QByteArray hash = QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()), QCryptographicHash::Sha1);
        EXPECT_TRUE(seen.insert(hash).second) << "a repeated picture: " << path.toStdString();
      }
    }
    // Without "Major01-t.jpg" the table draws the deck from its large pictures.
    EXPECT_EQ(QFile::exists(folder + QStringLiteral("Major01-T.jpg")), deck.small);
  }
}

namespace {

// The edges of a picture's greys at a coarse size: what stays of a drawing whatever its colours.
std::vector<double> EdgeMap(const QImage& picture) {
  // Scaling to 62 x 108 first gives every picture a map of the same length, 60 x 106 = 6360 values
  // once the border pixels are skipped, so any two maps can be correlated.
  const QImage grey = picture.scaled(62, 108, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_Grayscale8);
  std::vector<double> edges;
  for (int y = 1; y < grey.height() - 1; ++y) {
    for (int x = 1; x < grey.width() - 1; ++x) {
      auto at = [&](int dx, int dy) { return double(grey.constScanLine(y + dy)[x + dx]); };
      // Each value is the absolute left-right plus top-bottom difference of grey levels around the
      // pixel: 0 on a flat area, up to 255 + 255 = 510 on a sharp black and white corner.
      edges.push_back(std::abs(at(1, 0) - at(-1, 0)) + std::abs(at(0, 1) - at(0, -1)));
    }
  }
  return edges;
}

// Pearson correlation of two maps: 1 when one is the other scaled and shifted, near 0 when they
// are unrelated. b must be at least as long as a; EdgeMap always returns the same length.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ma += a[i];
    mb += b[i];
  }
  ma /= a.size();
  mb /= b.size();
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(aa * bb);
}

// The size 1 picture of a card, the one every comparison below works on.
QImage Large(const char* deck, int card) {
  return Picture(kApp + QStringLiteral("/Decks/%1/").arg(QString::fromLatin1(deck)) + Card_Flnm(card, 1));
}

}  // namespace

// The second deck is drawn, not recoloured: its drawing of a card (turned back the right way
// round) has edges unlike the first deck's. A recolour of the same drawing scores near 1.
TEST(ShippedFiles, TheTwoDecksAreDrawnDifferentlyCardByCard) {
  // Scoring against the left-right mirror as well catches a drawing taken over and flipped; the
  // higher of the two scores must stay under 0.75.
  for (int card = 1; card <= kLastCard; ++card) {
    const QImage dovra = Large("dovra", card);
    const QImage aldermoor = Large("aldermoor", card);
    ASSERT_FALSE(dovra.isNull() || aldermoor.isNull());
    const double same = Correlation(EdgeMap(dovra), EdgeMap(aldermoor));
    const double mirrored = Correlation(EdgeMap(dovra), EdgeMap(aldermoor.mirrored(true, false)));
    EXPECT_LT(std::max(same, mirrored), 0.75) << "card " << card;
  }
}

// The same for the small scene under the pips of the cards two to ten, where the pips both
// decks set out alike would hide a scene the second deck only took over and turned round.
TEST(ShippedFiles, TheTwoDecksDrawTheNumberCardsScenesDifferently) {
  // Taken over and turned round, they scored 0.49 to 0.71; drawn anew, at most 0.35.
  const double kSceneLimit = 0.42;
  // The strip of the large picture between the lowest pips and the name ribbon.
  const QRect strip(14, 186, 158, 86);
  // The strip is cut first and stretched to 62 x 108, so EdgeMap's own scaling leaves it unchanged
  // and the scene fills the whole map instead of a small part of it.
  auto sceneEdges = [&](const QImage& picture) {
    return EdgeMap(picture.copy(strip).scaled(62, 108, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  };
  // Each start is the number just before a suit's ace (card 37 is the Ace of Cups, 29 and 30 the
  // Seven and Eight of Wands), so for example 36 + 2 = 38 is the Two of Cups.
  for (int suitStart : {22, 36, 50, 64}) {
    for (int rank = 2; rank <= 10; ++rank) {
      const int card = suitStart + rank;
      const QImage dovra = Large("dovra", card);
      const QImage aldermoor = Large("aldermoor", card);
      ASSERT_FALSE(dovra.isNull() || aldermoor.isNull());
      const double same = Correlation(sceneEdges(dovra), sceneEdges(aldermoor));
      const double mirrored = Correlation(sceneEdges(dovra), sceneEdges(aldermoor.mirrored(true, false)));
      EXPECT_LT(std::max(same, mirrored), kSceneLimit) << "card " << card << ": " << same << " / " << mirrored;
    }
  }
}

// How much of the outline in `area` slants (within 15 degrees of a diagonal) against how much
// runs level or upright (within 15 degrees of either).
double SlantOverUpright(const QImage& picture, const QRect& area) {
  // The area is cut before it is converted, so the measure sees only the pips and ignores the rest
  // of the card.
  const QImage grey = picture.copy(area).convertToFormat(QImage::Format_Grayscale8);
  double slant = 0, upright = 0;
  for (int y = 1; y < grey.height() - 1; ++y) {
    for (int x = 1; x < grey.width() - 1; ++x) {
      auto at = [&](int dx, int dy) { return double(grey.constScanLine(y + dy)[x + dx]); };
      // gx and gy are Sobel gradients: the columns either side, and the rows above and below, are
      // weighted 1, 2, 1.
      const double gx = at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
      const double gy = at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
      const double strength = std::hypot(gx, gy);
      // Gradients weaker than 80 come from shading or noise and count towards neither sum.
      if (strength < 80) continue;
      // atan2 gives -180 to 180 degrees; adding 180 and taking the remainder by 90 folds the four
      // directions of a line together, so 135 degrees becomes 315 mod 90 = 45, a slant. A gradient
      // is square to its edge, and that leaves diagonals diagonal and level edges upright.
      const double angle = std::fmod(std::atan2(gy, gx) * 180 / M_PI + 180, 90);  // 0 or 90 upright, 45 slanting
      if (std::abs(angle - 45) < 15) slant += strength;
      if (angle < 15 || angle > 75) upright += strength;
    }
  }
  // Each pixel counts by its strength; the floor of 1 keeps an area with no upright outline from
  // dividing by zero.
  return slant / std::max(1.0, upright);
}

// The Eight of Wands' staves fly slanting across the card; the Seven's stand in columns (which
// keeps the measure honest).
TEST(ShippedFiles, TheEightOfWandsStavesFlySlanting) {
  // The pips' area on the large picture. The Seven (29) must score low, so a measure that rated
  // every outline as slanting would fail.
  const QRect pips(30, 55, 126, 120);
  for (const char* deck : {"dovra", "aldermoor"}) {
    EXPECT_GT(SlantOverUpright(Large(deck, 30), pips), 1.5) << deck;
    EXPECT_LT(SlantOverUpright(Large(deck, 29), pips), 0.7) << deck;
  }
}

// No two cards of a deck are near copies of each other, which a hash of the bytes would miss.
TEST(ShippedFiles, NoTwoCardsOfADeckLookAlike) {
  for (const char* deck : {"dovra", "aldermoor"}) {
    std::vector<std::vector<double>> edges;
    // One map per card is kept, and b starts after a so that each pair is compared once; a + 1 and
    // b + 1 are the card numbers.
    for (int card = 1; card <= kLastCard; ++card) edges.push_back(EdgeMap(Large(deck, card)));
    for (size_t a = 0; a < edges.size(); ++a) {
      for (size_t b = a + 1; b < edges.size(); ++b) {
        EXPECT_LT(Correlation(edges[a], edges[b]), 0.95) << deck << ": cards " << a + 1 << " and " << b + 1;
      }
    }
  }
}

TEST(ShippedFiles, TheBacksLookTheSameTurnedRound) {
  for (const char* back : {"dovra/Back-b.jpg", "dovra/Back-T.jpg", "aldermoor/Back-b.jpg"}) {
    // Converting to RGB32 gives pixel() full colour values whatever format the JPEG decodes to.
    const QImage picture = Picture(kApp + QStringLiteral("/Decks/") + QString::fromLatin1(back)).convertToFormat(QImage::Format_RGB32);
    // Mirrored both across and down is a half turn.
    const QImage turned = picture.mirrored(true, true);
    double difference = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb a = picture.pixel(x, y), b = turned.pixel(x, y);
        // The total is later divided by three channels and the number of pixels, giving a mean
        // difference per channel on the 0 to 255 scale, which must stay under 6.
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      }
    }
    // JPEG blocks do not fall symmetrically, so a little difference stays.
    EXPECT_LT(difference / (3.0 * picture.width() * picture.height()), 6.0) << back;
  }
}

TEST(ShippedFiles, WindowPicturesAndTilesHaveTheirSizes) {
  const ExpectedPicture pictures[] = {
      {"art/Background.jpg", {790, 571}, "jpeg"},   {"art/Buttons.png", {87, 24 * 21}, "png"},
      {"art/CategoryButton.png", {99, 3 * 19}, "png"}, {"art/StackTop.png", {21, 26}, "png"},
      {"art/StackMid.png", {21, 7}, "png"},          {"art/StackBottom.png", {21, 11}, "png"},
      {"art/Icon.png", {64, 64}, "png"},             {"art/About.jpg", {420, 360}, "jpeg"},
      {"art/BatchBackground.jpg", {189, 250}, "jpeg"}, {"art/SampleCard.jpg", {64, 112}, "jpeg"},
  };
  for (const ExpectedPicture& expected : pictures) {
    QByteArray format;
    const QImage picture = Picture(kApp + u'/' + QString::fromLatin1(expected.path), &format);
    EXPECT_EQ(picture.size(), expected.size) << expected.path;
    EXPECT_EQ(format, QByteArray(expected.format)) << expected.path;
  }
  QSize tileSize;
  // Tiles 00 to 21 have two-digit names, and each must have the size of tile 00, whatever that
  // size is.
  for (int k = 0; k <= 21; ++k) {
    QByteArray format;
    const QImage tile = Picture(kApp + QStringLiteral("/Tiles/%1.jpg").arg(k, 2, 10, QLatin1Char('0')), &format);
    ASSERT_FALSE(tile.isNull()) << k;
    EXPECT_EQ(format, QByteArray("jpeg"));
    if (k == 0) tileSize = tile.size();
    EXPECT_EQ(tile.size(), tileSize) << k;
  }
}

// Reads the standard 44-byte RIFF WAVE header at fixed offsets and needs each sound to be 16-bit
// mono PCM lasting between 0.03 and 0.5 seconds.
TEST(ShippedFiles, SoundsArePcmWaveFiles) {
  for (const char* name : {"SHUFFLE.WAV", "Shuffle03.wav", "Typekey2.wav", "cardDrop.WAV"}) {
    QFile file(kApp + QStringLiteral("/sound/") + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray wav = file.readAll();
    ASSERT_GE(wav.size(), 44) << name;
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    // Bytes 4 to 7 hold the RIFF size, which counts everything after those first 8 bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), static_cast<quint32>(wav.size() - 8)) << name;
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 20), 1) << name;  // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1) << name;  // mono
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16) << name;
    const quint32 rate = qFromLittleEndian<quint32>(wav.constData() + 24);
    // Reading the data size at byte 40 relies on the data chunk coming straight after a 16-byte
    // fmt chunk.
    const quint32 data = qFromLittleEndian<quint32>(wav.constData() + 40);
    // 16-bit mono takes 2 bytes per sample, so 8820 data bytes at 22050 Hz last 8820 / 2 / 22050 =
    // 0.2 seconds.
    const double seconds = data / 2.0 / rate;
    EXPECT_GT(seconds, 0.03) << name;
    EXPECT_LT(seconds, 0.5) << name;
  }
}

// Keys 01 to 78 under Card Names must each give a different word, and that word must have an entry
// in AstroKey.ini; 09 and 12 pin Strength before Justice.
TEST(ShippedFiles, CardKeysNameEveryCardWithAnAstrologicalKey) {
  const IniFile keys = IniFile::Load(kApp + QStringLiteral("/CardKey.ini"));
  const IniFile astro = IniFile::Load(kApp + QStringLiteral("/AstroKey.ini"));
  std::set<QString> words;
  for (int card = 1; card <= 78; ++card) {
    const QString word = keys.ReadString(QStringLiteral("Card Names"), QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0')));
    ASSERT_FALSE(word.isEmpty()) << card;
    EXPECT_TRUE(words.insert(word).second) << card;
    EXPECT_FALSE(astro.ReadString(QStringLiteral("AstroKey"), word).isEmpty()) << word.toStdString();
  }
  EXPECT_EQ(keys.ReadString(QStringLiteral("Card Names"), QStringLiteral("09")), QStringLiteral("Strength"));
  EXPECT_EQ(keys.ReadString(QStringLiteral("Card Names"), QStringLiteral("12")), QStringLiteral("Justice"));
}

// A plain substring search, so a button's word also counts when it appears inside a longer word.
TEST(ShippedFiles, TheHelpExplainsEveryButton) {
  const auto help = ReadTextFile(kApp + QStringLiteral("/tarot_help.html"));
  ASSERT_TRUE(help.has_value());
  for (const char* word : {"File", "Decks", "Options", "Spreads", "Shuffle", "Cut", "Deal", "New Reading", "Reverse",
                           "Select Spread", "Show Cards", "Table Top"}) {
    EXPECT_TRUE(help->contains(QString::fromLatin1(word))) << word;
  }
}
