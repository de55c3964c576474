#pragma once

#include <QtGlobal>

struct DeckInPlay;
class TarotRandom;

// The deck in play as a byte string. These are pure operations on DeckString; whoever
// changes the deck in front of the user redraws the deck stack afterwards.

// A fresh ordered deck for DeckSizeMode (an unknown mode becomes 0); reseeds the generator.
void BuildDeck(DeckInPlay& deck, TarotRandom& random);
// Three passes: a random cut point splits the deck, then the upper part and after it the
// lower part are laid down card by card in random order.
void ShuffleDeck(DeckInPlay& deck, TarotRandom& random);
// Moves a random number (1..n) of top cards to the bottom.
void CutDeck(DeckInPlay& deck, TarotRandom& random);
// Whether the card just drawn lies reversed; draws no number when reversals are off.
bool DecideReversal(const DeckInPlay& deck, TarotRandom& random);
// Removes the top card: its number, negated when reversed; 0 from an empty deck.
qint16 DrawTopCard(DeckInPlay& deck, TarotRandom& random);
// Removes the index-th card (from 1); an index past the end is clamped and written back.
qint16 TakeCardAt(DeckInPlay& deck, TarotRandom& random, int& index);
// Inserts the card (upright) so that it becomes the index-th card.
void ReturnCardAt(DeckInPlay& deck, int index, int card);
