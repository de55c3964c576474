#pragma once

#include <QtGlobal>

struct ProgramState;

// The deck in play as a byte string. These are pure operations on DeckString; whoever
// changes the deck in front of the user redraws the deck stack afterwards.

// A fresh ordered deck for DeckSizeMode (an unknown mode becomes 0); reseeds the generator.
void BuildDeck(ProgramState& state);
// Three passes: a random cut point splits the deck, then the upper part and after it the
// lower part are laid down card by card in random order.
void ShuffleDeck(ProgramState& state);
// Moves a random number (1..n) of top cards to the bottom.
void CutDeck(ProgramState& state);
// Whether the card just drawn lies reversed; draws no number when reversals are off.
bool DecideReversal(ProgramState& state);
// Removes the top card: its number, negated when reversed; 0 from an empty deck.
qint16 DrawTopCard(ProgramState& state);
// Removes the index-th card (from 1); an index past the end is clamped and written back.
qint16 TakeCardAt(ProgramState& state, int& index);
// Inserts the card (upright) so that it becomes the index-th card.
void ReturnCardAt(ProgramState& state, int index, int card);
