#pragma once

#include "reading/TableHost.h"

#include <functional>

class Messages;
class QWidget;
class TableView;
struct ProgramState;

// The steps of a reading as the main window performs them: its table, its dialogs and the
// spread store.
class ReadingSteps : public TableHost {
 public:
  ReadingSteps(ProgramState& state, TableView& view, Messages& messages, QWidget* dialogParent);

  // Shows the spread's name on the window.
  std::function<void()> showSpreadName;

  std::optional<QuestionAnswer> AskQuestion() override;
  void PaintTableTop() override;
  void ReloadSpread() override;
  void ShowSpreadName() override;
  void ComputeTableGeometry() override;
  void DrawPositions() override;
  void DrawDeckStack() override;
  void AnimateShuffle() override;
  void FlyCardFromDeck(int position, int card) override;
  void FlyPickedCard(int stackIndex, int position, int card) override;
  void LandCard(int position, int card) override;

 private:
  ProgramState& state_;
  TableView& view_;
  Messages& messages_;
  QWidget* dialogParent_;
};
