#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What the question dialog of a new reading gave.
struct QuestionAnswer {
  QString name;
  QString question;
};

// The steps of a reading that touch the screen, the speaker, a dialog or the spread store.
// The main window implements them; tests and batch mode supply their own. The card shown in
// flight and on landing is 0 (the card's back) for a card dealt face down.
class TableHost {
 public:
  virtual ~TableHost() = default;

  // The question dialog of a new reading, opened with empty fields; nothing when cancelled.
  virtual std::optional<QuestionAnswer> AskQuestion() = 0;
  virtual void PaintTableTop() = 0;
  // Loads spread SpreadId into the reading's Layout (every position empty) and sets DeckSizeMode from it.
  virtual void ReloadSpread() = 0;
  virtual void ShowSpreadName() = 0;
  virtual void ComputeTableGeometry() = 0;
  virtual void DrawPositions() = 0;
  virtual void DrawDeckStack() = 0;
  virtual void AnimateShuffle() = 0;
  // A dealt card appears beside the deck, waits a moment and flies to the position's box.
  virtual void FlyCardFromDeck(int position, int card) = 0;
  // A card taken from the deck at stackIndex flies to the position's box.
  virtual void FlyPickedCard(int stackIndex, int position, int card) = 0;
  // The flying card lands: scaled on a large table, the drop sound, drawn into the box.
  virtual void LandCard(int position, int card) = 0;
};
