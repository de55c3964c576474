/*
 * Reads which card a picture stands for from its path. The file name and the folder holding it are
 * split into lower-case letter and digit tokens. Each set of tokens is gathered into clues: suits,
 * ranks, major names, numbers, a major marker and a back word. Then a fixed order of rules turns
 * the clues into a card, a card back, a bare number or nothing. A deck's own hint words come
 * before the built-in ones. Conflicting clues, such as two suits or two major names, give nothing
 * rather than a guess.
 */
#include "deckimport/CardNameMatch.h"

#include <QStringList>
#include <set>
#include <vector>

namespace {

struct WordCard {
  const char* word;
  int value;
};

// Suits in the program's order: 1 Wands, 2 Cups, 3 Pentacles, 4 Swords.
constexpr WordCard kSuitWords[] = {
    {"wand", 1},     {"wands", 1},     {"rod", 1},       {"rods", 1},      {"staff", 1},     {"staffs", 1},
    {"stave", 1},    {"staves", 1},    {"baton", 1},     {"batons", 1},    {"cup", 2},       {"cups", 2},
    {"chalice", 2},  {"chalices", 2},  {"pentacle", 3},  {"pentacles", 3}, {"pent", 3},      {"pents", 3},
    {"coin", 3},     {"coins", 3},     {"disk", 3},      {"disks", 3},     {"disc", 3},      {"discs", 3},
    {"sword", 4},    {"swords", 4}};
// Two-letter forms, taken as a suit or the Major Arcana only right before a number ("wa01").
constexpr WordCard kShortSuits[] = {{"wa", 1}, {"cu", 2}, {"pe", 3}, {"sw", 4}};
constexpr int kMajorShort = 5;  // "ar" in the short forms

constexpr WordCard kRankWords[] = {
    {"ace", 1},    {"one", 1},    {"two", 2},      {"three", 3},  {"four", 4},  {"five", 5},
    {"six", 6},    {"seven", 7},  {"eight", 8},    {"nine", 9},   {"ten", 10},  {"page", 11},
    {"knave", 11}, {"princess", 11}, {"jack", 11}, {"knight", 12}, {"queen", 13}, {"king", 14}};

constexpr WordCard kMajorWords[] = {
    {"fool", 1},       {"magician", 2},   {"magus", 2},     {"priestess", 3}, {"popess", 3},   {"empress", 4},
    {"emperor", 5},    {"hierophant", 6}, {"pope", 6},      {"lovers", 7},    {"lover", 7},    {"chariot", 8},
    {"strength", 9},   {"fortitude", 9},  {"lust", 9},      {"hermit", 10},   {"wheel", 11},   {"fortune", 11},
    {"justice", 12},   {"adjustment", 12},
    {"hanged", 13},    {"death", 14},     {"temperance", 15}, {"devil", 16},  {"tower", 17},   {"star", 18},
    {"moon", 19},      {"sun", 20},       {"judgement", 21}, {"judgment", 21}, {"world", 22},  {"universe", 22}};

const std::set<QString> kMajorMarkers = {QStringLiteral("major"), QStringLiteral("majors"), QStringLiteral("maj"),
                                         QStringLiteral("trump"), QStringLiteral("trumps")};
const std::set<QString> kBackWords = {QStringLiteral("back"), QStringLiteral("backs"), QStringLiteral("reverse"),
                                      QStringLiteral("cardback"), QStringLiteral("cardbacks")};

// Exact, case-sensitive match, so callers pass lower-case tokens; 0 means not found, a value no
// table uses.
int Lookup(const WordCard* table, size_t count, const QString& word) {
  for (size_t i = 0; i < count; ++i) {
    if (word == QLatin1String(table[i].word)) return table[i].value;
  }
  return 0;
}
template <size_t N>
int Lookup(const WordCard (&table)[N], const QString& word) {
  return Lookup(table, N, word);
}

// Lower-case words and digit runs; anything else separates them ("wa01" -> "wa", "01").
QStringList Tokens(const QString& text) {
  // "Ace_of-Cups 01" gives "ace", "of", "cups", "01"; a change between letters and digits also
  // ends a token.
  QStringList tokens;
  QString current;
  int kind = 0;  // 1 letters, 2 digits
  for (const QChar c : text.toLower()) {
    const int k = c.isDigit() ? 2 : c.isLetter() ? 1 : 0;
    if (k != kind && !current.isEmpty()) {
      tokens << current;
      current.clear();
    }
    kind = k;
    if (k != 0) current += c;
  }
  if (!current.isEmpty()) tokens << current;
  return tokens;
}

// Tokens are all digits or all letters, so the first character decides.
bool IsNumber(const QString& token) { return !token.isEmpty() && token[0].isDigit(); }

// A number token's value; long runs (dates, camera counters) read as -1.
int NumberValue(const QString& token) {
  if (token.size() > 4) return -1;
  return token.toInt();
}

struct Clues {
  std::set<int> suits;
  std::set<int> ranks;
  std::set<int> majors;
  std::vector<int> numbers;
  bool majorMarker = false;
  bool back = false;
};

// Short suit forms count only right before a number, so "wa01" is Wands while "wa" on its own
// names nothing. A deck's court word takes the place of the built-in rank for the same word.
Clues Gather(const QStringList& tokens, const NamingHints& hints) {
  Clues clues;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const QString& t = tokens[i];
    if (IsNumber(t)) {
      const int n = NumberValue(t);
      if (n >= 0) clues.numbers.push_back(n);
      continue;
    }
    const bool beforeNumber = i + 1 < tokens.size() && IsNumber(tokens[i + 1]);
    if (kBackWords.count(t)) clues.back = true;
    if (kMajorMarkers.count(t) || (beforeNumber && t == u"ar")) clues.majorMarker = true;
    if (const int suit = SuitOfWord(t, hints)) clues.suits.insert(suit);
    if (beforeNumber) {
      if (const int suit = Lookup(kShortSuits, t); suit != 0 && suit != kMajorShort) clues.suits.insert(suit);
    }
    // The deck's own court words come first: a deck may call its king "Knight".
    if (auto court = hints.courtWords.find(t); court != hints.courtWords.end()) {
      clues.ranks.insert(court->second);
    } else if (const int rank = Lookup(kRankWords, t)) {
      clues.ranks.insert(rank);
    }
    if (const int major = Lookup(kMajorWords, t)) clues.majors.insert(major);
  }
  return clues;
}

// Majors are cards 1..22 and each suit follows with 14 cards: Ace of Cups is 22 + 14 + 1 = 37,
// King of Swords 22 + 42 + 14 = 78.
int SuitCard(int suit, int rank) { return 22 + (suit - 1) * 14 + rank; }

// The one number of the clues inside [low, high], or -1.
int OneNumberIn(const std::vector<int>& numbers, int low, int high) {
  int found = -1;
  for (const int n : numbers) {
    if (n < low || n > high) continue;
    if (found >= 0 && found != n) return -1;
    found = n;
  }
  return found;
}

PictureNameReading CardReading(int card) { return {PictureNameReading::Kind::Card, card, 0}; }

}  // namespace

int SuitOfWord(const QString& word, const NamingHints& hints) {
  if (auto it = hints.suitWords.find(word); it != hints.suitWords.end()) return it->second;
  return Lookup(kSuitWords, word);
}

// Only the last path part and its folder are read; an empty path reads as nothing.
PictureNameReading ReadPictureName(const QString& relativePath, const NamingHints& hints) {
  const QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
  if (parts.isEmpty()) return {};
  QString base = parts.last();
  // dot > 0 keeps a name that starts with a dot whole.
  if (const qsizetype dot = base.lastIndexOf(u'.'); dot > 0) base.truncate(dot);
  const Clues own = Gather(Tokens(base), hints);
  const Clues folder = parts.size() > 1 ? Gather(Tokens(parts[parts.size() - 2]), hints) : Clues{};

  // A back word counts only when no suit or major name is in the file's own name.
  if (own.back && own.suits.empty() && own.majors.empty()) return {PictureNameReading::Kind::Back, 0, 0};

  // The suit comes from the name, else from the folder holding it ("wands/01").
  const std::set<int>& suits = own.suits.empty() ? folder.suits : own.suits;
  // Needs exactly one suit and no major name. "10 of swords" has no rank word, so its one number
  // 10 is the rank: 22 + 42 + 10 = 74.
  if (suits.size() == 1 && own.majors.empty()) {
    const int suit = *suits.begin();
    if (own.ranks.size() == 1) return CardReading(SuitCard(suit, *own.ranks.begin()));
    if (own.ranks.empty()) {
      if (const int rank = OneNumberIn(own.numbers, 1, 14); rank > 0) return CardReading(SuitCard(suit, rank));
    }
    return {};
  }
  // Here the name holds a major name or more than one suit, either of which rules out a suit card.
  if (!own.suits.empty()) return {};
  // A Major Arcana card's name wins over its number: decks differ in numbering Strength and Justice.
  if (own.majors.size() == 1) {
    int card = *own.majors.begin();
    // With the swap, "strength" (9) reads as card 12 and "justice" (12) as card 9.
    if (hints.strengthJusticeSwapped && (card == 9 || card == 12)) card = card == 9 ? 12 : 9;
    return CardReading(card);
  }
  if (own.majors.size() > 1) return {};
  // Marked majors count from 0: "ar00" is the Fool, card 1, and "major_arcana/21" card 22. A
  // folder marker counts only when the file's own name has no rank word.
  if (own.majorMarker || (folder.majorMarker && own.ranks.empty())) {
    if (const int n = OneNumberIn(own.numbers, 0, 21); n >= 0) return CardReading(n + 1);
    return {};
  }
  if (!own.ranks.empty()) return {};
  // An unnumbered file in a backs folder is a back.
  if (folder.back && own.numbers.empty()) return {PictureNameReading::Kind::Back, 0, 0};
  // Only a single number up to 78 is kept; whether the deck counts from 0 or 1 is decided
  // elsewhere.
  if (own.numbers.size() == 1 && own.numbers[0] <= 78) return {PictureNameReading::Kind::Number, 0, own.numbers[0]};
  return {};
}
