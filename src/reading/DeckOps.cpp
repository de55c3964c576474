/*
 * Keeps the deck as a byte string of card numbers, top card first, and changes it in place. It
 * builds a fresh ordered deck, shuffles by random cuts and draws, cuts, and takes or returns
 * single cards. Each random choice reads one value from TarotRandom's Next. A card leaves the deck
 * with its reversal decided and comes back upright as its absolute value.
 */
#include "reading/DeckOps.h"

#include "components/NumberText.h"
#include "components/TarotRandom.h"
#include "reading/DeckInPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// k = L x r + 1 rounded half to even, so 1 <= k <= L + 1; k = L + 1 takes nothing and the
// caller draws again. This rounding makes the first card half as likely as the others.
void TakeRandomCard(DeckInPlay& deck, TarotRandom& random, QByteArray& part) {
  const double r = random.Next();
  const auto k = static_cast<qsizetype>(RoundHalfEven(static_cast<double>(part.size()) * r + 1.0));
  if (k <= part.size()) {
    deck.DeckString.append(part[k - 1]);
    part.remove(k - 1, 1);
  }
}

qsizetype RandomCutPoint(TarotRandom& random, qsizetype n) {
  // Example: n = 10 and r = 0.37 give floor(3.7) + 1 = 4, so the top four cards form the upper
  // part.
  return static_cast<qsizetype>(std::floor(static_cast<double>(n) * random.Next())) + 1;
}

qint16 WithReversal(DeckInPlay& deck, TarotRandom& random, char code) {
  const auto card = static_cast<qint16>(static_cast<unsigned char>(code));
  return deck.ReversedOn && DecideReversal(deck, random) ? static_cast<qint16>(-card) : card;
}

}  // namespace

void BuildDeck(DeckInPlay& deck, TarotRandom& random) {
  QByteArray cards;
  switch (deck.DeckSizeMode) {
    case 1:
      for (int card = 1; card <= 22; ++card) cards.append(static_cast<char>(card));
      break;
    case 2:
      // Each rank from 11 to 14 is added to each suit base, so rank 11 with base 22 gives 33;
      // sixteen cards in all.
      for (int rank = 11; rank <= 14; ++rank) {
        for (int suitBase : {22, 36, 50, 64}) cards.append(static_cast<char>(rank + suitBase));
      }
      break;
    default:
      deck.DeckSizeMode = 0;
      for (int card = 1; card <= 78; ++card) cards.append(static_cast<char>(card));
      break;
  }
  deck.DeckString = cards;
  random.ReseedFromClock();
}

void ShuffleDeck(DeckInPlay& deck, TarotRandom& random) {
  const qsizetype n = deck.DeckString.size();
  if (n == 0) return;
  for (int pass = 0; pass < 3; ++pass) {
    const qsizetype cut = RandomCutPoint(random, n);
    QByteArray upper = deck.DeckString.left(cut);
    QByteArray lower = deck.DeckString.mid(cut);
    // The deck is rebuilt from empty, and every upper card is appended before any lower card, so
    // one pass mixes cards only within each part.
    deck.DeckString.clear();
    while (!upper.isEmpty()) TakeRandomCard(deck, random, upper);
    while (!lower.isEmpty()) TakeRandomCard(deck, random, lower);
  }
}

void CutDeck(DeckInPlay& deck, TarotRandom& random) {
  const qsizetype n = deck.DeckString.size();
  if (n == 0) return;
  const qsizetype cut = RandomCutPoint(random, n);
  // Example: with 10 cards and cut 4, cards 5 to 10 come first, then cards 1 to 4.
  deck.DeckString = deck.DeckString.mid(cut) + deck.DeckString.left(cut);
}

bool DecideReversal(const DeckInPlay& deck, TarotRandom& random) {
  if (!deck.ReversedOn) return false;
  // With ReversePercent 28, a card reverses when 100 r + 1 is below 28, that is when r is below
  // 0.27.
  const auto x = static_cast<float>(100.0 * static_cast<double>(random.Next()) + 1.0);
  return deck.ReversePercent > x;
}

qint16 DrawTopCard(DeckInPlay& deck, TarotRandom& random) {
  if (deck.DeckString.isEmpty()) return 0;
  const char code = deck.DeckString.front();
  deck.DeckString.remove(0, 1);
  return WithReversal(deck, random, code);
}

qint16 TakeCardAt(DeckInPlay& deck, TarotRandom& random, int& index) {
  if (deck.DeckString.isEmpty()) return 0;
  // The index is clamped to 1..size and written back, so the caller knows where the card came
  // from.
  if (index > deck.DeckString.size()) index = static_cast<int>(deck.DeckString.size());
  if (index < 1) index = 1;
  const char code = deck.DeckString[index - 1];
  deck.DeckString.remove(index - 1, 1);
  return WithReversal(deck, random, code);
}

void ReturnCardAt(DeckInPlay& deck, int index, int card) {
  // Index 1 or less inserts at the front, and an index past the end appends.
  const qsizetype at = std::clamp<qsizetype>(index - 1, 0, deck.DeckString.size());
  deck.DeckString.insert(at, static_cast<char>(std::abs(card)));
}
