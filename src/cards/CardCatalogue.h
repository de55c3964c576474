#pragma once

#include <QString>
#include <array>
#include <optional>

struct CurrentDeck;
class Messages;

// Card numbers: 1..22 Major Arcana, 23..36 Wands, 37..50 Cups, 51..64 Pentacles,
// 65..78 Swords (Ace .. King); 0 the back and 79 the grey blank, for pictures only.
inline constexpr int kCardBack = 0;
inline constexpr int kGrayCard = 79;
inline constexpr int kLastCard = 78;

// The current deck's names, rebuilt from its card-name file.
struct CardNameTables {
  std::array<QString, 23> MajorNames;                   // index 1..22
  std::array<std::array<QString, 5>, 15> SuitCardNames;  // [rank 1..14][suit 1..4]
  std::array<QString, 5> SuitNames;                     // index 1..4: Wands, Cups, Pentacles, Swords
  // The deck numbers Justice VIII and Strength XI; lookups in the standard numbering then
  // exchange cards 9 and 12.
  bool StrengthJusticeSwapped = false;

  friend bool operator==(const CardNameTables&, const CardNameTables&) = default;
};

CardNameTables StandardCardNames();

// Reads a card-name file's text; nothing when it ends before all 22 + 4 + 14 fields.
std::optional<CardNameTables> ParseCardNames(const QString& text);

// Reads DeckPath & "CardNms.Txt" into the name tables. A missing or short file keeps the
// standard names and is reported once. Returns whether the deck's own names were read.
bool LoadCardNames(CurrentDeck& deck, Messages& messages);

// The largest card-name or deck-list file read: either holds a few kilobytes; a larger one is
// reported as unreadable instead of being read whole.
inline constexpr qint64 kMaxListFileBytes = 1024 * 1024;
// The reason a list file was not read, for the messages, from ReadTextFile's `why` ("" when
// the file was merely missing).
QString ListFileProblem(const QString& why);

QString Card_Name(const CardNameTables& names, int card);
// Picture file name without folder; size 0 small ("-T"), 1 large ("-b"), kSharpPicture the
// large picture drawn at three times its size ("-3x"), else no suffix.
inline constexpr int kSharpPicture = 3;
QString Card_Flnm(int card, int size);
// The astrological key of the card's key word, "" when there is none.
QString CardAstroKey(const QString& appPath, const CardNameTables& names, int card);

// The card's number in the standard numbering, which the interpretation texts and card
// keys follow whatever the deck.
int StandardCardNumber(const CardNameTables& names, int card);
