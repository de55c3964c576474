#pragma once

#include <QString>
#include <map>

// Which card a picture file's name stands for. Deck files come named in many ways: numbers in
// the catalogue's order ("00".."77" or "1".."78"), folders by arcana and suit ("major_arcana/00",
// "wands/01"), short forms ("ar00", "wa01", "cu14", "sw01", "pe01"), names ("The Fool",
// "00-fool", "Ace of Cups", "page_of_wands", "10 of swords"), the program's own picture names
// ("Major00-b", "Wand14-T") and the usual synonyms of suits and courts. Letter case,
// separators and leading zeros do not matter.

// Words a deck adds for its own suits and courts (a deck.toml's renamed suits "torches", its
// "prince" for the knight), lower case, to suit 1..4 (Wands, Cups, Pentacles, Swords) or to
// rank 11..14 (Page, Knight, Queen, King).
struct NamingHints {
  std::map<QString, int> suitWords;
  std::map<QString, int> courtWords;
  // The deck numbers Justice VIII and Strength XI, so a picture named "Justice" is its card 9
  // and one named "Strength" its card 12.
  bool strengthJusticeSwapped = false;
};

struct PictureNameReading {
  enum class Kind {
    Nothing,  // no card recognised
    Card,     // `card` is 1..78
    Back,     // a card back
    Number,   // a bare number, `number`; the deck as a whole says whether it counts from 0 or 1
  };
  Kind kind = Kind::Nothing;
  int card = 0;
  int number = 0;
  friend bool operator==(const PictureNameReading&, const PictureNameReading&) = default;
};

// `relativePath` is the picture's path inside the deck, with '/' between folders; only the file
// name and the folder holding it are read (a suit or arcana folder), never folders above.
PictureNameReading ReadPictureName(const QString& relativePath, const NamingHints& hints = {});

// The suit (1..4) a word names, the standard ones and their synonyms ("coins" -> 3); 0 if none.
int SuitOfWord(const QString& word, const NamingHints& hints = {});
