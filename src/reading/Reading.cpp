/*
 * Carries a reading through its life on the table: starting it with a freshly built, shuffled and
 * cut deck, dealing onto the empty positions with or without animation, placing picked or named
 * cards, turning cards face up, and finding the position under a table point. Positions run from 1
 * to the smaller of CardCount and the last Layout index, so a Layout shorter than CardCount is
 * never indexed past its end. Screen, sound and dialog steps go through TableHost, and deck
 * changes go through the deck operations.
 */
#include "reading/Reading.h"

#include "reading/DeckOps.h"

#include <cstdlib>
#include "reading/TableHost.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"

namespace {

// Used again after an animation, because the Layout may have been reloaded while the card was
// flying.
bool IsPosition(const ReadingLayout& reading, int i) {
  return i >= 1 && i <= reading.CardCount && i < static_cast<int>(reading.Layout.size());
}

// Index 0 is the deck's place, so a Layout of n entries holds positions up to n - 1. For example,
// CardCount 10 with 8 entries gives 7.
int LastPosition(const ReadingLayout& reading) {
  return std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
}

// The shuffle animation plays after the shuffle itself, and the stack is drawn only after the cut,
// so it shows the deck as it ends up.
void FreshShuffledDeck(DeckInPlay& deck, TarotRandom& random, TableHost& host) {
  BuildDeck(deck, random);
  ShuffleDeck(deck, random);
  host.AnimateShuffle();
  CutDeck(deck, random);
  host.DrawDeckStack();
}

void RedrawEmptySpread(TableHost& host) {
  host.ShowSpreadName();
  host.ComputeTableGeometry();
  host.DrawPositions();
}

}  // namespace

int FirstEmptyPosition(const ReadingLayout& reading) {
  for (int i = 1; i <= LastPosition(reading); ++i) {
    if (reading.Layout[i].Card == 0) return i;
  }
  return -1;
}

int CountDealt(const ReadingLayout& reading) {
  int dealt = 0;
  for (int i = 1; i <= LastPosition(reading); ++i) {
    if (reading.Layout[i].Card != 0) ++dealt;
  }
  return dealt;
}

// Boxes are tested in index order, so where boxes overlap the lowest index wins. The extras lie
// stacked at ExtraStepX / ExtraStepY offsets from the main box's corner.
PositionHit HitTestPosition(const ReadingLayout& reading, const TableGeometry& geometry, float x, float y) {
  PositionHit hit;
  for (int i = 1; i <= LastPosition(reading); ++i) {
    const LayoutPos& pos = reading.Layout[i];
    if (pos.X1 <= x && x <= pos.X2 && pos.Y1 <= y && y <= pos.Y2) {
      hit.position = i;
      hit.card = pos.Card;
      break;
    }
  }
  // No box holds the point, so position stays -1 and slot stays 0.
  if (hit.position < 0) return hit;
  const LayoutPos& pos = reading.Layout[hit.position];
  // Without a first extra only the main card is there, so slot stays 0.
  if (pos.Extra1 == 0) return hit;

  const float dx = x - pos.X1;
  const float dy = y - pos.Y1;
  const int stepX = geometry.ExtraStepX;
  const int stepY = geometry.ExtraStepY;
  // For example, with stepX 10 and dx 25, the slot is 2 when Extra2 is set and 1 otherwise.
  if (dx > stepX) hit.slot = 1;
  if (pos.Extra2 != 0 && dx > 2 * stepX) hit.slot = 2;
  if (pos.Extra3 != 0 && dx > 3 * stepX) hit.slot = 3;
  // Near the top of the stack the vertical offset decides instead.
  if (dy < 3 * stepY) {
    // For example, with stepY 10 and dy 15 the slot is 1 whatever dx is; slot 3 can only come from
    // dx, when dy is at least 3 * stepY.
    hit.slot = 0;
    if (dy > stepY) hit.slot = 1;
    if (pos.Extra2 != 0 && dy > 2 * stepY) hit.slot = 2;
  }
  return hit;
}

bool NewReading(ReadingLayout& reading, DeckInPlay& deck, TarotRandom& random, TableHost& host, bool askQuestion) {
  if (askQuestion) {
    const auto answer = host.AskQuestion();
    // A cancelled question returns before anything changes, ReadingSerial included.
    if (!answer) return false;
    reading.PrintName = answer->name;
    reading.PrintQuestion = answer->question;
  } else {
    reading.PrintName.clear();
    reading.PrintQuestion.clear();
  }
  ++reading.ReadingSerial;
  host.PaintTableTop();
  // ReloadSpread empties every position and sets DeckSizeMode, so the deck is built only after it.
  host.ReloadSpread();
  RedrawEmptySpread(host);
  FreshShuffledDeck(deck, random, host);
  return true;
}

// Positions that already hold a card are skipped, so dealing again fills only the gaps.
// DealInProgress covers the whole loop, flights included.
void DealCards(ReadingLayout& reading, DeckInPlay& deck, TarotRandom& random, RunFlags& flags, TableHost& host) {
  flags.DealInProgress = true;
  for (int i = 1; i <= LastPosition(reading); ++i) {
    if (reading.Layout[i].Card != 0) continue;
    const qint16 card = DrawTopCard(deck, random);
    host.DrawDeckStack();
    // The stack is redrawn before this check, so it is up to date even when the draw yields 0 and
    // the remaining positions stay empty.
    if (card == 0) break;
    // Face down, the card flies and lands as its back (card number 0).
    const bool faceDown = deck.DealFaceDownOn;
    host.FlyCardFromDeck(i, faceDown ? 0 : card);
    // The animation yields to events; a reading replaced meanwhile must not be written past its end.
    if (!IsPosition(reading, i)) {
      // The drawn card goes back to the deck at place 1 instead of being lost.
      ReturnCardAt(deck, 1, card);
      break;
    }
    reading.Layout[i].Card = card;
    // Slot 0 is the main card.
    reading.Layout[i].SetFaceDown(0, faceDown);
    host.LandCard(i, faceDown ? 0 : card);
  }
  flags.DealInProgress = false;
}

// The face-down flag is never set here, so DealFaceDownOn has no effect on a quiet deal.
void DealCardsQuiet(ReadingLayout& reading, DeckInPlay& deck, TarotRandom& random, RunFlags& flags) {
  flags.DealInProgress = true;
  for (int i = 1; i <= LastPosition(reading); ++i) {
    if (reading.Layout[i].Card != 0) continue;
    const qint16 card = DrawTopCard(deck, random);
    if (card == 0) break;
    reading.Layout[i].Card = card;
  }
  flags.DealInProgress = false;
}

bool PlacePickedCard(ReadingLayout& reading, TableHost& host, int stackIndex, int card, bool faceDown) {
  // The target is chosen before the flight; if the position is gone afterwards, nothing is
  // written.
  const int i = FirstEmptyPosition(reading);
  if (i < 0) return false;
  const int shown = faceDown ? 0 : card;
  host.FlyPickedCard(stackIndex, i, shown);
  if (!IsPosition(reading, i)) return false;
  reading.Layout[i].Card = static_cast<qint16>(card);
  reading.Layout[i].SetFaceDown(0, faceDown);
  host.LandCard(i, shown);
  return true;
}

void RestartWithDeckSize(DeckInPlay& deck, TarotRandom& random, TableHost& host) {
  // ReloadSpread overwrites DeckSizeMode from the spread, so the user's value is saved first.
  const int chosenMode = deck.DeckSizeMode;
  host.PaintTableTop();
  host.ReloadSpread();
  deck.DeckSizeMode = chosenMode;  // the user's choice beats the spread's own deck size
  RedrawEmptySpread(host);
  FreshShuffledDeck(deck, random, host);
}

// Cards are compared by absolute value, so a reversed card counts as the same card. When the
// position already holds it either way up, only its orientation and face-up state change. The
// position is always first in the result; other positions follow once for each slot of theirs that
// was cleared. For example, placing -5 on position 2, which holds 9, while 5 lies in slot 1 of
// position 4: slot 1 there is cleared, 9 goes onto the end of DeckString, and {2, 4} is returned.
std::vector<int> PlaceChosenCard(ReadingLayout& reading, DeckInPlay& deck, int position, int card) {
  std::vector<int> changed;
  const int last = LastPosition(reading);
  const int wanted = std::abs(card);
  // A position outside the table, or a card number outside 1..78 either way up, changes nothing
  // and returns an empty list.
  if (position < 1 || position > last || wanted < 1 || wanted > 78) return changed;
  LayoutPos& into = reading.Layout[static_cast<size_t>(position)];
  changed.push_back(position);
  if (std::abs(into.Card) != wanted) {
    // DeckString holds one byte per card number, so removing that byte takes the card out of the
    // deck.
    deck.DeckString.replace(QByteArray(1, static_cast<char>(wanted)), QByteArray());
    for (int i = 1; i <= last; ++i) {
      LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
      for (int slot = 0; slot < 4; ++slot) {
        if (std::abs(pos.Slot(slot)) != wanted) continue;
        pos.Slot(slot) = 0;
        pos.SetFaceDown(slot, false);
        if (i != position) changed.push_back(i);
      }
    }
    // into.Card survives the sweep, since it differs from the wanted card, so the displaced card
    // can still be returned to the deck here.
    if (into.Card != 0) deck.DeckString.append(static_cast<char>(std::abs(into.Card)));
  }
  into.Card = static_cast<qint16>(card);
  into.SetFaceDown(0, false);  // the user named the card
  return changed;
}

bool TurnAllCardsUp(ReadingLayout& reading) {
  bool turned = false;
  for (int i = 1; i <= LastPosition(reading); ++i) {
    LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    // All four slots of each position are checked: the main card and the extras.
    for (int slot = 0; slot < 4; ++slot) {
      if (!pos.IsFaceDown(slot)) continue;
      pos.SetFaceDown(slot, false);
      turned = true;
    }
  }
  return turned;
}
