#pragma once

#include "journal/JournalStore.h"

#include <array>
#include <vector>

// How often something came up against what chance would give.
struct ChanceCount {
  int observed = 0;
  double expected = 0;
  double variance = 0;  // of the count under chance
  // One-sided chance of coming up at least this often (normal approximation with continuity
  // correction); 1 when chance could not give it at all.
  double pMore = 1;
};

// Counts over a set of kept readings. A reading's cards are drawn without replacement from the
// deck its size mode builds, so card c of a deck of N with k cards dealt comes up with chance
// k / N; a card comes up reversed with the chance the reversal rule gives.
struct JournalStatistics {
  int readings = 0;
  int cardsDrawn = 0;
  std::array<ChanceCount, 79> cards{};  // 1..78, either way up
  std::array<ChanceCount, 5> suits{};   // 0 Major Arcana, 1 Wands, 2 Cups, 3 Pentacles, 4 Swords
  ChanceCount reversed;
  // Pearson's chi-square over the cards that could come up, its degrees of freedom and the
  // chance of a figure at least this large.
  double chiSquare = 0;
  int degreesOfFreedom = 0;
  double pChiSquare = 1;
  // Cards that came up markedly more often than chance: pMore below 0.05 shared out over the
  // cards tested (Bonferroni), most marked first.
  std::vector<int> marked;
  double markedThreshold = 0;
};

JournalStatistics ComputeStatistics(const std::vector<JournalDraw>& draws);

// 0 for the Major Arcana, 1..4 for Wands, Cups, Pentacles and Swords.
int SuitOf(int card);
// Whether a deck of the size mode (0 complete, 1 Major Arcana, 2 court cards) holds the card.
bool DeckHolds(int deckSizeMode, int card);
// The chance a dealt card comes up reversed under the percent setting.
double ReversalChance(bool reversedOn, float reversePercent);
// The chance that a chi-square figure with `degrees` degrees of freedom is at least `x`.
double ChiSquareTail(double x, int degrees);
