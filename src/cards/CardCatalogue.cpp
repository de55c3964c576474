/*
 * Builds and reads the card-name tables of a deck, and maps card numbers to names, picture file
 * names and astrological keys. StandardCardNames fills the tables from built-in English names.
 * ParseCardNames fills the same tables from the fields of a card-name file, and LoadCardNames
 * picks one of the two for CurrentDeck, showing a warning through Messages when the file fails.
 * Both ways build the suit card names by joining a rank word to a suit name in
 * ComposeSuitCardNames. The StrengthJusticeSwapped flag set while parsing is read later by
 * CardAstroKey and StandardCardNumber to exchange cards 9 and 12.
 */
#include "cards/CardCatalogue.h"

#include "components/Cp1252.h"
#include "components/FieldReader.h"
#include "components/Ini.h"
#include "components/Messages.h"
#include "components/NumberText.h"
#include "cards/CurrentDeck.h"

#include <cstdlib>

namespace {

// The majors take numbers 1..22 and four suits of fourteen ranks follow them, so 22 + 4 × 14 = 78,
// which is kLastCard.
constexpr int kMajorCount = 22;
constexpr int kRanks = 14;
constexpr int kSuits = 4;

const char* const kStandardMajors[kMajorCount] = {
    "The Fool",          "The Magician I",   "The High Priestess II", "The Empress III",
    "The Emperor IV",    "The Hierophant V", "The Lovers VI",         "The Chariot VII",
    "Strength VIII",     "The Hermit IX",    "Wheel of Fortune X",    "Justice XI",
    "The Hanged Man XII", "Death XIII",      "Temperance XIV",        "The Devil XV",
    "The Tower XVI",     "The Star XVII",    "The Moon XVIII",        "The Sun XIX",
    "Judgement XX",      "The World XXI"};
const char* const kStandardSuits[kSuits] = {"Wands", "Cups", "Pentacles", "Swords"};
const char* const kStandardRanks[kRanks] = {"Ace of",   "Two of",   "Three of", "Four of", "Five of",
                                            "Six of",   "Seven of", "Eight of", "Nine of", "Ten of",
                                            "Page of",  "Knight of", "Queen of", "King of"};
// Picture file prefixes are indexed by a 0-based suit in numbering order, as Card_Flnm uses them.
const char* const kSuitFilePrefix[kSuits] = {"Wand", "Cups", "Pent", "Sword"};

// Fills every [rank][suit] entry from rankWords[1..14] and SuitNames[1..4], so SuitNames must be
// set first. Index 0 of both stays empty. Example: rank 1 and suit 2 give "Ace of" + " " + "Cups".
void ComposeSuitCardNames(CardNameTables& names, const std::array<QString, kRanks + 1>& rankWords) {
  for (int rank = 1; rank <= kRanks; ++rank) {
    for (int suit = 1; suit <= kSuits; ++suit) {
      names.SuitCardNames[rank][suit] = rankWords[rank] + u' ' + names.SuitNames[suit];
    }
  }
}

}  // namespace

// The tables start at index 1, so entry i of the built-in lists goes to i + 1.
CardNameTables StandardCardNames() {
  CardNameTables names;
  for (int i = 0; i < kMajorCount; ++i) names.MajorNames[i + 1] = QString::fromLatin1(kStandardMajors[i]);
  for (int s = 0; s < kSuits; ++s) names.SuitNames[s + 1] = QString::fromLatin1(kStandardSuits[s]);
  std::array<QString, kRanks + 1> rankWords;
  for (int r = 0; r < kRanks; ++r) rankWords[r + 1] = QString::fromLatin1(kStandardRanks[r]);
  ComposeSuitCardNames(names, rankWords);
  return names;
}

std::optional<CardNameTables> ParseCardNames(const QString& text) {
  FieldReader reader(text);
  // Names Windows-1252 cannot hold are stored with the escape of stored paths.
  const auto next = [&reader] { return PathFromCp1252Value(reader.Next()); };
  CardNameTables names;
  // Each major takes two fields, a then b, and is stored as "b a". Card 1 reads its second field
  // but keeps only the first.
  for (int card = 1; card <= kMajorCount; ++card) {
    // The check comes before every read, so a file that ends partway gives nothing rather than
    // half-filled tables.
    if (reader.AtEnd()) return std::nullopt;
    const QString a = next();
    if (reader.AtEnd()) return std::nullopt;
    const QString b = next();
    names.MajorNames[card] = card == 1 ? a : b + u' ' + a;
  }
  for (int suit = 1; suit <= kSuits; ++suit) {
    if (reader.AtEnd()) return std::nullopt;
    names.SuitNames[suit] = next();
  }
  std::array<QString, kRanks + 1> rankWords;
  for (int rank = 1; rank <= kRanks; ++rank) {
    if (reader.AtEnd()) return std::nullopt;
    // Rank words are trimmed so that a stray space does not double the single space the composer
    // inserts.
    rankWords[rank] = next().trimmed();
  }
  ComposeSuitCardNames(names, rankWords);

  // An optional marker record says how the deck numbers Strength and Justice; without a
  // marker that settles it, the ninth name decides.
  std::optional<bool> marked;
  // Any fields after the 40 required ones are read as a marker word and a number.
  if (!reader.AtEnd()) {
    const QString word = reader.Next().trimmed().toLower();
    // A marker word with no field after it counts as number 0, which matches none of the markers.
    const qint64 number = reader.AtEnd() ? 0 : LenientNumber(reader.Next());
    if ((word == u"strength" && number == 11) || (word == u"justice" && number == 8)) marked = true;
    // The program writes Justice at 11 for a deck of its own in the standard numbering, so that
    // a renamed ninth card ("Lust") does not read as Justice.
    if (word == u"justice" && number == 11) marked = false;
  }
  // Without a deciding marker, a ninth name that lacks "Strength" (case-sensitive) marks the deck
  // as swapped. Example: "Justice VIII" sets the flag and "Strength VIII" clears it.
  names.StrengthJusticeSwapped = marked.value_or(!names.MajorNames[9].contains(QStringLiteral("Strength")));
  return names;
}

// Example: why = "is larger than 1048576 bytes" gives "(the file is larger than 1048576 bytes)"
// and a newline. A missing file gives an empty line in the message.
QString ListFileProblem(const QString& why) {
  return why.isEmpty() || why == u"does not exist" ? QString() : QStringLiteral("(the file %1)\n").arg(why);
}

bool LoadCardNames(CurrentDeck& deck, Messages& messages) {
  const QString path = deck.DeckPath + QStringLiteral("CardNms.Txt");
  QString why;
  const auto text = ReadTextFile(path, kMaxListFileBytes, nullptr, &why);
  std::optional<CardNameTables> names;
  if (text) names = ParseCardNames(*text);
  if (!names) {
    // Any failure falls back to the standard names, including a file that reads but parses short,
    // and is reported once.
    deck.Cards = StandardCardNames();
    messages.Show(QStringLiteral("The card names of this deck could not be read from\n%1\n%2\n"
                                 "The standard card names are used instead.")
                      .arg(path, ListFileProblem(why)),
                  {}, MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  deck.Cards = *names;
  return true;
}

// The sign is dropped, so a negative number names the same card. Example: card 40 gives suit (40 −
// 23) / 14 + 1 = 2 and rank 40 − 22 − 14 = 4, which is SuitCardNames[4][2], "Four of Cups". Card
// 79 gives an empty name.
QString Card_Name(const CardNameTables& names, int card) {
  const int c = std::abs(card);
  if (c == kCardBack) return QStringLiteral("Back");
  if (c <= kMajorCount) return names.MajorNames[c];
  if (c <= kLastCard) {
    const int suit = (c - kMajorCount - 1) / kRanks + 1;
    const int rank = c - kMajorCount - (suit - 1) * kRanks;
    return names.SuitCardNames[rank][suit];
  }
  return {};
}

// Majors are numbered from 00, so card 1 is "Major00". Here the suit is 0-based. Example: card 65
// gives suit (65 − 23) / 14 = 3 and rank 65 − 22 − 42 = 1, which is "Sword01".
QString Card_Flnm(int card, int size) {
  const int c = std::abs(card);
  QString base;
  if (c == kCardBack) {
    base = QStringLiteral("Back");
  } else if (c <= kMajorCount) {
    base = QStringLiteral("Major%1").arg(c - 1, 2, 10, QLatin1Char('0'));
  } else if (c <= kLastCard) {
    const int suit = (c - kMajorCount - 1) / kRanks;
    const int rank = c - kMajorCount - suit * kRanks;
    base = QString::fromLatin1(kSuitFilePrefix[suit]) + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'));
  } else if (c == kGrayCard) {
    base = QStringLiteral("Gray");
  }
  // Example: card 65 with size 0 gives "Sword01-T.jpg". Size 2 gives no suffix.
  const QString suffix = size == 0               ? QStringLiteral("-T")
                         : size == 1             ? QStringLiteral("-b")
                         : size == kSharpPicture ? QStringLiteral("-3x")
                                                 : QString();
  return base + suffix + QStringLiteral(".jpg");
}

// There are two lookups. The card's two-digit number (card 9 gives "09") finds a key word in
// CardKey.ini, and that word finds the key in AstroKey.ini. For a swapped deck, the words Strength
// and Justice are exchanged between the two lookups.
QString CardAstroKey(const QString& appPath, const CardNameTables& names, int card) {
  const QString key = QStringLiteral("%1").arg(std::abs(card), 2, 10, QLatin1Char('0'));
  QString word = ReadIniString(QStringLiteral("Card Names"), key, appPath + QStringLiteral("/CardKey.ini"));
  // With no key word, AstroKey.ini is never read.
  if (word.isEmpty()) return {};
  if (names.StrengthJusticeSwapped) {
    if (word == u"Strength") {
      word = QStringLiteral("Justice");
    } else if (word == u"Justice") {
      word = QStringLiteral("Strength");
    }
  }
  return ReadIniString(QStringLiteral("AstroKey"), word, appPath + QStringLiteral("/AstroKey.ini"));
}

// Example: for a swapped deck, card 9 gives 12 and card 12 gives 9. Every other card, and every
// card of an unswapped deck, keeps its number without the sign.
int StandardCardNumber(const CardNameTables& names, int card) {
  const int c = std::abs(card);
  if (names.StrengthJusticeSwapped) {
    if (c == 9) return 12;
    if (c == 12) return 9;
  }
  return c;
}
