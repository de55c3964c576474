#include "reading/Reading.h"

#include "reading/DeckOps.h"
#include "reading/TableHost.h"
#include "shell/ProgramState.h"

namespace {

bool IsPosition(const ProgramState& state, int i) {
  return i >= 1 && i <= state.CardCount && i < static_cast<int>(state.Layout.size());
}

int LastPosition(const ProgramState& state) {
  return std::min(state.CardCount, static_cast<int>(state.Layout.size()) - 1);
}

void FreshShuffledDeck(ProgramState& state, TableHost& host) {
  BuildDeck(state);
  ShuffleDeck(state);
  host.AnimateShuffle();
  CutDeck(state);
  host.DrawDeckStack();
}

void RedrawEmptySpread(TableHost& host) {
  host.ShowSpreadName();
  host.ComputeTableGeometry();
  host.DrawPositions();
}

}  // namespace

int FirstEmptyPosition(const ProgramState& state) {
  for (int i = 1; i <= LastPosition(state); ++i) {
    if (state.Layout[i].Card == 0) return i;
  }
  return -1;
}

int CountDealt(const ProgramState& state) {
  int dealt = 0;
  for (int i = 1; i <= LastPosition(state); ++i) {
    if (state.Layout[i].Card != 0) ++dealt;
  }
  return dealt;
}

PositionHit HitTestPosition(const ProgramState& state, float x, float y) {
  PositionHit hit;
  for (int i = 1; i <= LastPosition(state); ++i) {
    const LayoutPos& pos = state.Layout[i];
    if (pos.X1 <= x && x <= pos.X2 && pos.Y1 <= y && y <= pos.Y2) {
      hit.position = i;
      hit.card = pos.Card;
      break;
    }
  }
  if (hit.position < 0) return hit;
  const LayoutPos& pos = state.Layout[hit.position];
  if (pos.Extra1 == 0) return hit;

  const float dx = x - pos.X1;
  const float dy = y - pos.Y1;
  const int stepX = state.ExtraStepX;
  const int stepY = state.ExtraStepY;
  if (dx > stepX) hit.slot = 1;
  if (pos.Extra2 != 0 && dx > 2 * stepX) hit.slot = 2;
  if (pos.Extra3 != 0 && dx > 3 * stepX) hit.slot = 3;
  // Near the top of the stack the vertical offset decides instead.
  if (dy < 3 * stepY) {
    hit.slot = 0;
    if (dy > stepY) hit.slot = 1;
    if (pos.Extra2 != 0 && dy > 2 * stepY) hit.slot = 2;
  }
  return hit;
}

bool NewReading(ProgramState& state, TableHost& host) {
  if (state.AutoQuestionOn) {
    if (!host.AskQuestion()) return false;
    state.PrintName = state.QuerentName;
    state.PrintQuestion = state.Question;
  } else {
    state.PrintName.clear();
    state.PrintQuestion.clear();
  }
  host.PaintTableTop();
  host.ReloadSpread();
  RedrawEmptySpread(host);
  FreshShuffledDeck(state, host);
  return true;
}

void DealCards(ProgramState& state, TableHost& host) {
  state.DealInProgress = true;
  for (int i = 1; i <= LastPosition(state); ++i) {
    if (state.Layout[i].Card != 0) continue;
    const qint16 card = DrawTopCard(state);
    host.DrawDeckStack();
    if (card == 0) break;
    host.FlyCardFromDeck(i, card);
    // The animation yields to events; a reading replaced meanwhile must not be written past its end.
    if (!IsPosition(state, i)) {
      ReturnCardAt(state, 1, card);
      break;
    }
    state.Layout[i].Card = card;
    host.LandCard(i, card);
  }
  state.DealInProgress = false;
}

void DealCardsQuiet(ProgramState& state) {
  state.DealInProgress = true;
  for (int i = 1; i <= LastPosition(state); ++i) {
    if (state.Layout[i].Card != 0) continue;
    const qint16 card = DrawTopCard(state);
    if (card == 0) break;
    state.Layout[i].Card = card;
  }
  state.DealInProgress = false;
}

bool PlacePickedCard(ProgramState& state, TableHost& host, int stackIndex, int card) {
  const int i = FirstEmptyPosition(state);
  if (i < 0) return false;
  host.FlyPickedCard(stackIndex, i, card);
  if (!IsPosition(state, i)) return false;
  state.Layout[i].Card = static_cast<qint16>(card);
  host.LandCard(i, card);
  return true;
}

void RestartWithDeckSize(ProgramState& state, TableHost& host) {
  const int chosenMode = state.DeckSizeMode;
  host.PaintTableTop();
  host.ReloadSpread();
  state.DeckSizeMode = chosenMode;  // the user's choice beats the spread's own deck size
  RedrawEmptySpread(host);
  FreshShuffledDeck(state, host);
}
