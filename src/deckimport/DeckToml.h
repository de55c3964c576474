#pragma once

#include "deckimport/CardNameMatch.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string_view>

// What a deck says of itself: the deck.toml of the open deck format (name, author,
// licence, renamed suits and courts, Strength and Justice exchanged) and its card names.
struct DeckDescription {
  QString id;
  QString name;
  QString author;
  QString licence;
  QString version;
  QString description;
  std::array<QString, 5> suitNames;   // [1..4] Wands, Cups, Pentacles, Swords; empty: the standard name
  std::array<QString, 5> courtNames;  // [1..4] Page, Knight, Queen, King; empty: the standard word
  std::map<int, QString> majorNames;  // card 1..22 -> the deck's own name, without a numeral
  // The deck's picture 08 shows Justice and 11 Strength.
  bool strengthJusticeSwapped = false;

  friend bool operator==(const DeckDescription&, const DeckDescription&) = default;
};

// The largest deck.toml or names file read; real ones hold a few kilobytes.
inline constexpr qsizetype kMaxDeckTomlBytes = 1024 * 1024;

struct DeckTomlResult {
  std::optional<DeckDescription> deck;
  QString error;  // why it was refused, naming the line where the parser stopped
  int line = 0;
};

// Reads deck.toml. A file that does not parse, has no [deck] table or is too large is refused.
DeckTomlResult ReadDeckToml(std::string_view text);
// Adds the names of a names/<language>.toml file ([major_arcana] "00" = "The Fool", ...).
// Returns false (and leaves the names) when it does not parse.
bool ReadNamesToml(std::string_view text, DeckDescription& deck);

// A deck whose own names put Justice at 08 or Strength at 11 ("Adjustment", "Lust") numbers
// them the older way, whether or not it says so in [remap_major_arcana]; a renamed card that
// stays in its place ("Lust" at 08) changes nothing. Called once the names are all read.
void SettleStrengthJustice(DeckDescription& deck);

// deck.toml for a deck written out by the program.
QByteArray WriteDeckToml(const DeckDescription& deck);
// names/en.toml with every card's name.
QByteArray WriteNamesToml(const std::array<QString, 79>& cardNames);

// The words the deck's own suit and court names add to the picture-name reader.
NamingHints HintsFrom(const DeckDescription& deck);

// The folder names the format gives the suits ("wands", "cups", "pentacles", "swords", by
// suit 1..4) and the ranks ("ace" .. "ten", "page", "knight", "queen", "king", by rank 1..14).
QString FormatSuitName(int suit);
QString FormatRankName(int rank);
