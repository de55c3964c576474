/*
 * Stands in for the window during a reading. Each callback appends its name to `calls`, and for
 * flights and landings its arguments as well. AskQuestion and ReloadSpread also write the shared
 * ProgramState, as the reading expects. Tests set the public fields first to choose the spread
 * size, the deck size and whether the question is answered.
 */
#pragma once

#include "reading/TableHost.h"
#include "shell/ProgramState.h"

#include <QStringList>
#include <functional>

// Records the steps a reading asks of the window; ReloadSpread lays out `spreadSize` empty
// positions and sets the spread's deck size, as the spread store does.
class FakeTableHost : public TableHost {
 public:
  explicit FakeTableHost(ProgramState& state) : state_(state) {}

  int spreadSize = 10;
  int spreadDeckSize = 0;
  bool questionAnswered = true;
  QString questionName = QStringLiteral("Ann");
  QString questionText = QStringLiteral("Will it rain?");
  // This hook lets a test act in the middle of a flight, for example by changing state.
  std::function<void(int position)> duringFlight;  // runs while a card is in the air
  QStringList calls;

  std::optional<QuestionAnswer> AskQuestion() override {
    calls << QStringLiteral("AskQuestion");
    // A refused question leaves the state's querent and question as they were.
    if (!questionAnswered) return std::nullopt;
    state_.question.QuerentName = questionName;
    state_.question.Question = questionText;
    return QuestionAnswer{questionName, questionText};
  }
  void PaintTableTop() override { calls << QStringLiteral("PaintTableTop"); }
  void ReloadSpread() override {
    calls << QStringLiteral("ReloadSpread");
    // Layout gets one entry more than spreadSize, so the default of 10 gives 11 entries, indexed 0
    // to 10.
    state_.reading.Layout.assign(static_cast<size_t>(spreadSize) + 1, LayoutPos{});
    state_.reading.CardCount = spreadSize;
    state_.deckInPlay.DeckSizeMode = spreadDeckSize;
  }
  void ShowSpreadName() override { calls << QStringLiteral("ShowSpreadName"); }
  void ComputeTableGeometry() override { calls << QStringLiteral("ComputeTableGeometry"); }
  void DrawPositions() override { calls << QStringLiteral("DrawPositions"); }
  void DrawDeckStack() override { calls << QStringLiteral("DrawDeckStack"); }
  void AnimateShuffle() override { calls << QStringLiteral("AnimateShuffle"); }
  void FlyCardFromDeck(int position, int card) override {
    calls << QStringLiteral("Fly %1 %2").arg(position).arg(card);
    // The hook runs after the flight is recorded, so the flight still appears in `calls` even if
    // the hook changes state.
    if (duringFlight) duringFlight(position);
  }
  void FlyPickedCard(int stackIndex, int position, int card) override {
    calls << QStringLiteral("FlyPicked %1 %2 %3").arg(stackIndex).arg(position).arg(card);
    if (duringFlight) duringFlight(position);
  }
  void LandCard(int position, int card) override { calls << QStringLiteral("Land %1 %2").arg(position).arg(card); }

 private:
  // The host keeps only a reference, so the ProgramState must outlive it.
  ProgramState& state_;
};
