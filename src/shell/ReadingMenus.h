#pragma once

#include "readingfiles/ReadingCommands.h"

#include <QObject>
#include <functional>

class MainF;
class Messages;
class ReadingSteps;
struct ProgramState;

// The reading's commands on the main window: the New Reading, Shuffle, Cut and Deal buttons;
// File > "Input Question...", "Load Reading..." and "Save Reading..."; the decks on the Decks
// menu; Options > deck size; the Category menu. Deck- and position-changing commands wait while
// a deal or an animation runs.
class ReadingCommands : public QObject {
  Q_OBJECT

 public:
  // `settled` runs once the table is still again after an animation or a deal.
  ReadingCommands(MainF& window, ProgramState& state, Messages& messages, ReadingSteps& steps,
                  std::function<void()> settled);

  void NewReadingCommand();
  void ShuffleCommand();
  void CutCommand();
  void DealCommand();
  void SelectDeckCommand(int index);
  void DeckSizeCommand(int mode);
  void InputQuestionCommand();
  void LoadReadingCommand();
  void SaveReadingCommand();

  bool CommandsBlocked() const;
  bool Animating() const { return animating_; }
  // Runs an animated command with the commands blocked meanwhile.
  void RunAnimated(const std::function<void()>& work);
  // Clears the table for a new reading of its spread, asking the question first when `askQuestion`.
  void StartNewReading(bool askQuestion);
  // Asks before the table's reading is thrown away; false when the user kept it on the table.
  bool ReadingMayGo();

  // The reading file dialog; tests answer it without a window.
  ReadingDialogRunner readingDialog;
  // Runs after a reading was saved to a file.
  std::function<void()> readingSaved;

 private:
  MainF& window_;
  ProgramState& state_;
  Messages& messages_;
  ReadingSteps& steps_;
  std::function<void()> settled_;
  bool animating_ = false;
};

// Builds the commands as a child of the window and connects them; connected before anything
// else that follows the Deal button, so a deal has run when those see the click.
ReadingCommands& ConnectReadingMenus(MainF& window, ProgramState& state, Messages& messages, ReadingSteps& steps,
                                     std::function<void()> settled);
