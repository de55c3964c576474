#pragma once

#include <QString>
#include <vector>

struct CardNameTables;

// The cards 1..78 whose names match what was typed: every typed word begins a word of the
// deck's name for the card or of its standard name, or gives its number (a pip's value, a
// major's numeral, "1" for an Ace). All 78 for nothing typed, in card order.
std::vector<int> MatchingCards(const CardNameTables& names, const QString& typed);
