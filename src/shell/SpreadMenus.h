#pragma once

#include <QObject>

class MainF;
class Messages;
struct ProgramState;

// The Spreads button and its menu: "Select Spread..." (Ctrl+L), "Edit Spreads..." and "Card
// Library...". A spread chosen or left after the designer deleted the table's goes on the table
// and starts a new reading.
class SpreadCommands : public QObject {
  Q_OBJECT

 public:
  SpreadCommands(MainF& window, ProgramState& state, Messages& messages);

  void SelectSpreadCommand();
  void EditSpreadsCommand();

  // Set by "Edit Spreads..."; the Spreads button opens the designer once its menu has closed.
  bool EditSpreadsRequested = false;

 private:
  // Puts a stored spread on the table and starts a new reading on it.
  void LoadSpreadOnTable(qint32 id, bool askQuestion);

  MainF& window_;
  ProgramState& state_;
  Messages& messages_;
};

// Builds the commands as a child of the window and connects them.
SpreadCommands& ConnectSpreadMenus(MainF& window, ProgramState& state, Messages& messages);
