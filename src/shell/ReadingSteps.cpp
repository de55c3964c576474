/*
 * Implements the reading library's TableHost for the main window: each step forwards to the
 * TableView or to a dialog, reading positions, card sizes and the spread id from the shared
 * ProgramState.
 */
#include "shell/ReadingSteps.h"

#include "interp/QuestionDialogs.h"
#include "reading/TableView.h"
#include "shell/ProgramState.h"
#include "spreads/SpreadStore.h"

ReadingSteps::ReadingSteps(ProgramState& state, TableView& view, Messages& messages, QWidget* dialogParent)
    : state_(state), view_(view), messages_(messages), dialogParent_(dialogParent) {}

std::optional<QuestionAnswer> ReadingSteps::AskQuestion() {
  // A cancelled question dialog gives no answer; otherwise the name and question it stored in the
  // state are returned.
  if (!::AskQuestion(dialogParent_, state_.question, false)) return std::nullopt;
  return QuestionAnswer{state_.question.QuerentName, state_.question.Question};
}

void ReadingSteps::PaintTableTop() { view_.PaintTableTop(); }

void ReadingSteps::ReloadSpread() {
  LoadSpread(state_.reading, state_.deckInPlay, state_.geometry, state_.folders.databaseFolder, messages_, state_.reading.SpreadId);
}

void ReadingSteps::ShowSpreadName() {
  if (showSpreadName) showSpreadName();
}

void ReadingSteps::ComputeTableGeometry() { view_.ComputeTableGeometry(); }

void ReadingSteps::DrawPositions() { view_.DrawPositions(); }

void ReadingSteps::DrawDeckStack() { view_.DrawDeckStack(); }

void ReadingSteps::AnimateShuffle() { view_.PlayShuffleAnimation(); }

void ReadingSteps::FlyCardFromDeck(int position, int card) {
  // The box is read before the pause: the reading may be replaced while the program waits.
  const QPoint target(state_.reading.Layout[position].X1, state_.reading.Layout[position].Y1);
  // The card starts one card width to the left of the deck's origin, in deck coordinates mapped
  // onto the table.
  const QPoint start = view_.DeckToTable(QPoint(-state_.geometry.CardPicW, 0));
  view_.ShowMovingCard(card, start);
  view_.Pause(0.08);
  view_.AnimateCardMove(start, target);
}

void ReadingSteps::FlyPickedCard(int stackIndex, int position, int card) {
  const QPoint target(state_.reading.Layout[position].X1, state_.reading.Layout[position].Y1);
  // Same start as a dealt card, offset vertically by the picked stack's offset, and with no pause
  // before the move.
  const QPoint start = view_.DeckToTable(QPoint(-state_.geometry.CardPicW, StackOffsetOf(state_.geometry, stackIndex)));
  view_.ShowMovingCard(card, start);
  view_.AnimateCardMove(start, target);
}

void ReadingSteps::LandCard(int position, int) { view_.LandMovingCard(position); }
