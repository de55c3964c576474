/*
 * Reads and writes the open deck format's deck.toml and names files through toml++, converting
 * them to a DeckDescription and back. ReadDeckToml fills a description from [deck], [aliases],
 * [remap_major_arcana] and [cards.major_arcana]. ReadNamesToml adds major names from a names file.
 * SettleStrengthJustice goes last because it looks at all the major names gathered. Major cards
 * are numbered 1..22 but keyed "00".."21" in the files; suits and ranks are indexes into the two
 * format tables below.
 */
#include "deckimport/DeckToml.h"

// The parser reports errors as values: a damaged file is ordinary input here.
#define TOML_EXCEPTIONS 0
// Compiled here: the shared library is built for the throwing parser.
#undef TOML_HEADER_ONLY
#define TOML_HEADER_ONLY 1
#include <toml++/toml.h>

#include <QStringList>
#include <sstream>

namespace {

// Index 0 is an empty placeholder, so suit 1..4 and rank 1..14 index the tables directly; the
// lookups start at 1, so an empty key never matches.
constexpr const char* kFormatSuits[5] = {"", "wands", "cups", "pentacles", "swords"};
constexpr const char* kFormatRanks[15] = {"",    "ace",   "two", "three", "four", "five",   "six",  "seven",
                                          "eight", "nine", "ten", "page",  "knight", "queen", "king"};

QString Text(const toml::node_view<const toml::node>& node) {
  if (const auto value = node.value<std::string>()) return QString::fromStdString(*value).trimmed();
  return {};
}

int SuitIndex(std::string_view key) {
  for (int s = 1; s <= 4; ++s) {
    if (key == kFormatSuits[s]) return s;
  }
  return 0;
}

int RankIndex(std::string_view key) {
  for (int r = 1; r <= 14; ++r) {
    if (key == kFormatRanks[r]) return r;
  }
  return 0;
}

// "00".."21" -> card 1..22; 0 for anything else.
int MajorKey(std::string_view key) {
  // One or two digits are accepted, so "7" gives card 8 just as "07" does; "08" gives 9 and "21"
  // gives 22, while "22", "-1" and "008" give 0.
  if (key.empty() || key.size() > 2) return 0;
  int n = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n <= 21 ? n + 1 : 0;
}

// Skips keys that are not a major number and values that are not strings or are blank after
// trimming; a later key for the same card replaces the earlier name.
void ReadMajorNames(const toml::table& names, DeckDescription& deck) {
  for (const auto& [key, value] : names) {
    const int card = MajorKey(key.str());
    if (card == 0) continue;
    if (const auto name = value.value<std::string>()) {
      const QString text = QString::fromStdString(*name).trimmed();
      if (!text.isEmpty()) deck.majorNames[card] = text;
    }
  }
}

}  // namespace

QString FormatSuitName(int suit) { return suit >= 1 && suit <= 4 ? QString::fromLatin1(kFormatSuits[suit]) : QString(); }
QString FormatRankName(int rank) { return rank >= 1 && rank <= 14 ? QString::fromLatin1(kFormatRanks[rank]) : QString(); }

DeckTomlResult ReadDeckToml(std::string_view text) {
  DeckTomlResult result;
  // Checked before parsing, so an oversized file is never handed to the parser.
  if (static_cast<qsizetype>(text.size()) > kMaxDeckTomlBytes) {
    result.error = QStringLiteral("deck.toml is larger than %1 bytes.").arg(kMaxDeckTomlBytes);
    return result;
  }
  toml::parse_result parsed = toml::parse(text);
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    result.line = static_cast<int>(error.source().begin.line);
    result.error = QStringLiteral("deck.toml does not parse at line %1: %2")
                       .arg(result.line)
                       .arg(QString::fromUtf8(error.description().data(), static_cast<qsizetype>(error.description().size())));
    return result;
  }
  const toml::table& root = parsed.table();
  const toml::table* deckTable = root["deck"].as_table();
  if (!deckTable) {
    result.error = QStringLiteral("deck.toml has no [deck] table.");
    return result;
  }
  DeckDescription deck;
  const auto d = root["deck"];
  deck.id = Text(d["id"]);
  deck.name = Text(d["name"]);
  // A deck without a name takes its id as its name; both may still be empty.
  if (deck.name.isEmpty()) deck.name = deck.id;
  deck.author = Text(d["author"]);
  deck.licence = Text(d["license"]);
  deck.version = Text(d["version"]);
  deck.description = Text(d["description"]);

  if (const toml::table* suits = root["aliases"]["suits"].as_table()) {
    for (const auto& [key, value] : *suits) {
      if (const int s = SuitIndex(key.str()); s != 0) {
        if (const auto name = value.value<std::string>()) deck.suitNames[s] = QString::fromStdString(*name).trimmed();
      }
    }
  }
  if (const toml::table* courts = root["aliases"]["courts"].as_table()) {
    for (const auto& [key, value] : *courts) {
      // Only court ranks count: "page" is 11 and lands in courtNames[1], "king" is 14 and lands in
      // courtNames[4]; "ace".."ten" fall below 11 and are ignored.
      if (const int r = RankIndex(key.str()); r >= 11) {
        if (const auto name = value.value<std::string>()) deck.courtNames[r - 10] = QString::fromStdString(*name).trimmed();
      }
    }
  }
  if (const toml::table* remap = root["remap_major_arcana"].as_table()) {
    for (const auto& [key, value] : *remap) {
      const QString card = value.value<std::string>() ? QString::fromStdString(*value.value<std::string>()).toLower() : QString();
      const int at = MajorKey(key.str());
      // Only the swap is recorded: "08" = "justice" (card 9) or "11" = "strength" (card 12) sets
      // the flag, and every other remapping is ignored. A non-string value gives an empty card
      // name and matches neither.
      if ((at == 9 && card == u"justice") || (at == 12 && card == u"strength")) deck.strengthJusticeSwapped = true;
    }
  }
  // Names given with the cards: [cards.major_arcana] the_fool = { id = "00", name = "..." }.
  if (const toml::table* majors = root["cards"]["major_arcana"].as_table()) {
    // Each entry must be a table with a string id and name; an entry missing either, with an id
    // that MajorKey refuses, or with a blank name is skipped.
    for (const auto& [key, value] : *majors) {
      const toml::table* card = value.as_table();
      if (!card) continue;
      const auto id = (*card)["id"].value<std::string>();
      const auto name = (*card)["name"].value<std::string>();
      if (!id || !name) continue;
      if (const int c = MajorKey(*id); c != 0 && !QString::fromStdString(*name).trimmed().isEmpty())
        deck.majorNames[c] = QString::fromStdString(*name).trimmed();
    }
  }
  result.deck = std::move(deck);
  return result;
}

bool ReadNamesToml(std::string_view text, DeckDescription& deck) {
  // Returns no message: an oversized or unparsable file just gives false and leaves deck
  // untouched. Only [major_arcana] is read, and a file without it still returns true.
  if (static_cast<qsizetype>(text.size()) > kMaxDeckTomlBytes) return false;
  toml::parse_result parsed = toml::parse(text);
  if (!parsed) return false;
  if (const toml::table* majors = parsed.table()["major_arcana"].as_table()) ReadMajorNames(*majors, deck);
  return true;
}

void SettleStrengthJustice(DeckDescription& deck) {
  // Gives the card that ReadPictureName finds in the deck's own name for the given card, or 0 when
  // the deck has no name for it.
  const auto namedCard = [&deck](int card) {
    const auto name = deck.majorNames.find(card);
    return name == deck.majorNames.end() ? 0 : ReadPictureName(name->second).card;
  };
  // The flag is set when the name at 08 reads as card 12, or the name at 11 reads as card 9. It is
  // never cleared here, so a swap already read from [remap_major_arcana] stays.
  if (namedCard(9) == 12 || namedCard(12) == 9) deck.strengthJusticeSwapped = true;
}

QByteArray WriteDeckToml(const DeckDescription& deck) {
  toml::table info;
  info.insert("id", deck.id.toStdString());
  info.insert("schema_version", "1.0");
  info.insert("name", deck.name.toStdString());
  info.insert("version", (deck.version.isEmpty() ? QStringLiteral("1.0") : deck.version).toStdString());
  if (!deck.author.isEmpty()) info.insert("author", deck.author.toStdString());
  if (!deck.licence.isEmpty()) info.insert("license", deck.licence.toStdString());
  if (!deck.description.isEmpty()) info.insert("description", deck.description.toStdString());
  toml::table root;
  root.insert("deck", std::move(info));

  toml::table suits;
  toml::table courts;
  for (int s = 1; s <= 4; ++s) {
    if (!deck.suitNames[s].isEmpty()) suits.insert(kFormatSuits[s], deck.suitNames[s].toStdString());
    // Court s is written under rank s + 10, so courtNames[1] becomes "page" and courtNames[4]
    // "king", the keys ReadDeckToml maps back.
    if (!deck.courtNames[s].isEmpty()) courts.insert(kFormatRanks[s + 10], deck.courtNames[s].toStdString());
  }
  if (!suits.empty() || !courts.empty()) {
    toml::table aliases;
    if (!suits.empty()) aliases.insert("suits", std::move(suits));
    if (!courts.empty()) aliases.insert("courts", std::move(courts));
    root.insert("aliases", std::move(aliases));
  }
  if (deck.strengthJusticeSwapped) {
    toml::table remap;
    // These are the two keys ReadDeckToml recognises, so a swapped deck written here reads back as
    // swapped.
    remap.insert("08", "justice");
    remap.insert("11", "strength");
    root.insert("remap_major_arcana", std::move(remap));
  }
  std::ostringstream out;
  out << root << '\n';
  return QByteArray::fromStdString(out.str());
}

QByteArray WriteNamesToml(const std::array<QString, 79>& cardNames) {
  toml::table majors;
  // Card c is written under the two-digit key c - 1: card 1 as "00", card 9 as "08", card 22 as
  // "21".
  for (int card = 1; card <= 22; ++card) {
    majors.insert(QStringLiteral("%1").arg(card - 1, 2, 10, QLatin1Char('0')).toStdString(),
                  cardNames[static_cast<size_t>(card)].toStdString());
  }
  toml::table minors;
  for (int suit = 1; suit <= 4; ++suit) {
    toml::table cards;
    for (int rank = 1; rank <= 14; ++rank)
      cards.insert(kFormatRanks[rank], cardNames[static_cast<size_t>(22 + (suit - 1) * 14 + rank)].toStdString());
    minors.insert(kFormatSuits[suit], std::move(cards));
  }
  toml::table root;
  root.insert("major_arcana", std::move(majors));
  root.insert("minor_arcana", std::move(minors));
  std::ostringstream out;
  out << root << '\n';
  return QByteArray::fromStdString(out.str());
}

NamingHints HintsFrom(const DeckDescription& deck) {
  NamingHints hints;
  hints.strengthJusticeSwapped = deck.strengthJusticeSwapped;
  // Each word of a renamed suit or court ("Staves", "Prince") names it in picture names too.
  const auto words = [](const QString& name) {
    QStringList list;
    QString word;
    // The appended space ends the last word so it is kept too. Any non-letter splits words, and
    // "of" and "the" are dropped, so "Queen of the Night" gives "queen" and "night".
    for (const QChar c : name.toLower() + u' ') {
      if (c.isLetter()) {
        word += c;
      } else if (!word.isEmpty()) {
        if (word != u"of" && word != u"the") list << word;
        word.clear();
      }
    }
    return list;
  };
  for (int s = 1; s <= 4; ++s) {
    // A word shared by two suits or two courts maps to the later one; court s is hinted as rank s
    // + 10.
    for (const QString& w : words(deck.suitNames[s])) hints.suitWords[w] = s;
    for (const QString& w : words(deck.courtNames[s])) hints.courtWords[w] = s + 10;
  }
  return hints;
}
