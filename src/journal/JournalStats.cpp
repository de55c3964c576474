/*
 * Turns kept readings into counts set against chance. The first pass tallies each reading's card
 * bytes per card and for reversals, and builds the matching expectations and variances from the
 * deck size mode and the reversal settings. A second pass adds the suit variances. Each count then
 * gets a one-sided normal tail through Test, and the cards together get a Pearson chi-square whose
 * tail comes from the incomplete gamma pair. Cards that beat a Bonferroni threshold are listed.
 * SuitOf, DeckHolds and ReversalChance are the rules both passes share.
 */
#include "journal/JournalStats.h"

#include <algorithm>
#include <cmath>

// Cards 1..22 are the Major Arcana, and from 23 each run of 14 is a suit: 23 and 36 give 1, 37
// gives 2 and 78 gives 4. The sign, which marks a reversed card, is dropped first.
int SuitOf(int card) {
  card = std::abs(card);
  if (card <= 22) return 0;
  return (card - 23) / 14 + 1;
}

// Mode 2 keeps the last four of each 14-card suit, 16 cards in all, which is the deckSize
// ComputeStatistics uses. Any mode other than 1 or 2 counts as the complete deck.
bool DeckHolds(int deckSizeMode, int card) {
  card = std::abs(card);
  if (card < 1 || card > 78) return false;
  switch (deckSizeMode) {
    case 1: return card <= 22;
    case 2: return card > 22 && (card - 23) % 14 >= 10;  // Page, Knight, Queen, King
    default: return true;
  }
}

double ReversalChance(bool reversedOn, float reversePercent) {
  // The deal reverses a card when the percent exceeds 100 * r + 1 for r uniform in [0, 1).
  if (!reversedOn) return 0;
  // A percent of 28 gives 0.27. One or less gives 0, and 101 or more gives 1.
  return std::clamp((static_cast<double>(reversePercent) - 1.0) / 100.0, 0.0, 1.0);
}

namespace {

// Regularised lower incomplete gamma P(a, x) by its series, for x < a + 1.
double GammaSeries(double a, double x) {
  // Adds x^n / (a (a+1)...(a+n)) until a term adds less than 1e-15 of the sum. It then scales by
  // e^-x x^a / Gamma(a), worked in logs so large a or x do not overflow.
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n < 1000; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::abs(term) < std::abs(sum) * 1e-15) break;
  }
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularised upper incomplete gamma Q(a, x) by its continued fraction (modified Lentz), for
// x >= a + 1.
double GammaFraction(double a, double x) {
  constexpr double tiny = 1e-300;
  // tiny replaces any denominator that reaches zero so the divisions stay finite. The loop stops
  // once a step changes the fraction by less than 1e-15.
  double b = x + 1.0 - a;
  double c = 1.0 / tiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i < 1000; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::abs(d) < tiny) d = tiny;
    c = b + an / c;
    if (std::abs(c) < tiny) c = tiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::abs(step - 1.0) < 1e-15) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

void Test(ChanceCount& count) {
  // With no expectation or no variance there is nothing to scale by. A count seen where none was
  // expected gets 0, and anything else gets 1.
  if (count.expected <= 0 || count.variance <= 0) {
    count.pMore = count.observed > 0 && count.expected <= 0 ? 0 : 1;
    return;
  }
  // The 0.5 is the continuity correction, and erfc gives the upper normal tail. Observed 5,
  // expected 2 and variance 1.8 give z about 1.86 and pMore about 0.031.
  const double z = (count.observed - 0.5 - count.expected) / std::sqrt(count.variance);
  count.pMore = std::clamp(0.5 * std::erfc(z / std::sqrt(2.0)), 0.0, 1.0);
}

}  // namespace

double ChiSquareTail(double x, int degrees) {
  if (degrees <= 0) return 1;
  // No degrees of freedom, or a figure of zero or less, is always reached, so the tail is 1.
  if (x <= 0) return 1;
  const double a = degrees / 2.0;
  const double half = x / 2.0;
  // The series converges quickly below a + 1 and the fraction above it. With 77 degrees and x of
  // 90, half is 45 against 39.5, so the fraction is used.
  return half < a + 1 ? 1.0 - GammaSeries(a, half) : GammaFraction(a, half);
}

JournalStatistics ComputeStatistics(const std::vector<JournalDraw>& draws) {
  JournalStatistics stats;
  // The chance of each card in each deck size, once per deck size.
  for (const JournalDraw& draw : draws) {
    int dealt = 0;
    for (char byte : draw.cards) {
      const int card = static_cast<signed char>(byte);
      // Bytes are signed card numbers, negative when reversed. A 0, or anything past 78, is not a
      // card and is not counted.
      if (card == 0 || std::abs(card) > 78) continue;
      ++dealt;
      ++stats.cards[static_cast<size_t>(std::abs(card))].observed;
      if (card < 0) ++stats.reversed.observed;
    }
    // A reading with no cards adds nothing to any expectation and does not count as a reading.
    if (dealt == 0) continue;
    ++stats.readings;
    stats.cardsDrawn += dealt;
    const int deckSize = draw.deckSizeMode == 1 ? 22 : draw.deckSizeMode == 2 ? 16 : 78;
    // Each card of the deck comes up with chance dealt / deckSize, so 10 cards from 78 give about
    // 0.128 per card. A reading dealing more cards than its deck holds is capped at 1.
    const double p = std::min(1.0, static_cast<double>(dealt) / deckSize);
    for (int card = 1; card <= 78; ++card) {
      if (!DeckHolds(draw.deckSizeMode, card)) continue;
      stats.cards[static_cast<size_t>(card)].expected += p;
      stats.cards[static_cast<size_t>(card)].variance += p * (1 - p);
    }
    const double r = ReversalChance(draw.reversedOn, draw.reversePercent);
    stats.reversed.expected += dealt * r;
    stats.reversed.variance += dealt * r * (1 - r);
  }
  int tested = 0;
  for (int card = 1; card <= 78; ++card) {
    ChanceCount& count = stats.cards[static_cast<size_t>(card)];
    Test(count);
    // Suit sums reuse the per-card observed and expected figures. The suit variance waits for the
    // second pass, because counts of cards within one reading are not independent.
    ChanceCount& suit = stats.suits[static_cast<size_t>(SuitOf(card))];
    suit.observed += count.observed;
    suit.expected += count.expected;
    // A card that no kept reading's deck could hold has no expectation, so it stays out of both
    // the chi-square and the Bonferroni count.
    if (count.expected > 0) {
      ++tested;
      stats.chiSquare += (count.observed - count.expected) * (count.observed - count.expected) / count.expected;
    }
  }
  // A suit's count is a sum over the readings of a hypergeometric draw: its variance per reading
  // is k p (1 - p) (N - k) / (N - 1), p the suit's share of the deck.
  for (const JournalDraw& draw : draws) {
    int dealt = 0;
    // Counts the dealt cards the same way as the first pass, so both passes agree on k.
    for (char byte : draw.cards) dealt += byte != 0 && std::abs(static_cast<signed char>(byte)) <= 78;
    if (dealt == 0) continue;
    const int deckSize = draw.deckSizeMode == 1 ? 22 : draw.deckSizeMode == 2 ? 16 : 78;
    if (deckSize < 2) continue;
    std::array<int, 5> inSuit{};
    for (int card = 1; card <= 78; ++card) inSuit[static_cast<size_t>(SuitOf(card))] += DeckHolds(draw.deckSizeMode, card);
    // Ten cards from the full deck put Wands at p = 14/78, giving a variance of 10 * 0.18 * 0.82 *
    // 68 / 77, about 1.30.
    const double k = std::min(dealt, deckSize);
    for (size_t suit = 0; suit < 5; ++suit) {
      const double p = static_cast<double>(inSuit[suit]) / deckSize;
      stats.suits[suit].variance += k * p * (1 - p) * (deckSize - k) / (deckSize - 1);
    }
  }
  for (ChanceCount& suit : stats.suits) Test(suit);
  Test(stats.reversed);
  // With all 78 cards tested there are 77 degrees of freedom and a threshold of 0.05 / 78, about
  // 0.00064.
  stats.degreesOfFreedom = std::max(0, tested - 1);
  stats.pChiSquare = ChiSquareTail(stats.chiSquare, stats.degreesOfFreedom);
  stats.markedThreshold = tested > 0 ? 0.05 / tested : 0;
  for (int card = 1; card <= 78; ++card) {
    const ChanceCount& count = stats.cards[static_cast<size_t>(card)];
    if (count.expected > 0 && count.observed > count.expected && count.pMore < stats.markedThreshold) stats.marked.push_back(card);
  }
  // Smallest pMore first, so the most marked card leads the list.
  std::sort(stats.marked.begin(), stats.marked.end(), [&stats](int a, int b) {
    return stats.cards[static_cast<size_t>(a)].pMore < stats.cards[static_cast<size_t>(b)].pMore;
  });
  return stats;
}
