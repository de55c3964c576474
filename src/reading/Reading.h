#pragma once

#include <QtGlobal>
#include <vector>

class TableHost;
class TarotRandom;
struct DeckInPlay;
struct ReadingLayout;
struct RunFlags;
struct TableGeometry;

// Lowest position 1..CardCount whose main card is empty, or -1.
int FirstEmptyPosition(const ReadingLayout& reading);
// Positions 1..CardCount that hold a main card (extras do not count).
int CountDealt(const ReadingLayout& reading);

struct PositionHit {
  int position = -1;  // -1 when no box holds the point
  int card = 0;       // the position's main card
  int slot = 0;       // 0 the main card, 1..3 an extra
};
// The position whose main box holds the table point (the first in index order where boxes
// overlap), and which of its stacked cards the point falls on.
PositionHit HitTestPosition(const ReadingLayout& reading, const TableGeometry& geometry, float x, float y);

// Asks for the question (when askQuestion, the "Auto Question Input" option), reloads the
// spread, builds, shuffles and cuts a fresh deck. Returns false when the question was
// cancelled: nothing then changes.
bool NewReading(ReadingLayout& reading, DeckInPlay& deck, TarotRandom& random, TableHost& host, bool askQuestion);
// Deals from the top of the deck onto every empty position in index order, with animation;
// with DealFaceDownOn the cards fly and land as their back and lie face down.
void DealCards(ReadingLayout& reading, DeckInPlay& deck, TarotRandom& random, RunFlags& flags, TableHost& host);
// The same without drawing, animation or sound.
void DealCardsQuiet(ReadingLayout& reading, DeckInPlay& deck, TarotRandom& random, RunFlags& flags);
// Lays a card taken from the deck at stackIndex on the first empty position, face down when
// asked. Returns false (no room) and changes nothing when every position holds a card.
bool PlacePickedCard(ReadingLayout& reading, TableHost& host, int stackIndex, int card, bool faceDown = false);
// The Cards menu's choice: `card` (negative: reversed) lies face up as the position's main
// card. It is taken out of the deck, or off the place on the table where it lay; the card it
// replaces goes back to the bottom of the deck, so no card is both on the table and in the
// deck. Returns the positions whose cards changed.
std::vector<int> PlaceChosenCard(ReadingLayout& reading, DeckInPlay& deck, int position, int card);
// Turns every face-down card on the table face up; false when none lay face down.
bool TurnAllCardsUp(ReadingLayout& reading);
// Rebuilds the reading for the DeckSizeMode just chosen; name and question are kept.
void RestartWithDeckSize(DeckInPlay& deck, TarotRandom& random, TableHost& host);
