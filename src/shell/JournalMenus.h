#pragma once

#include "interp/CardViewer.h"
#include "readingfiles/ReadingCommands.h"

#include <QObject>
#include <memory>

class JournalStore;
class MainF;
class Messages;
class QAction;
struct ProgramState;

// The journal's commands on the main window: File > "Keep in Journal" (Ctrl+K), "Reading
// Notes..." and "Journal..." (Ctrl+J); Options > "Keep Every Reading"; Cards > "Place Card..."
// (also P on the framed position) and "Turn All Cards" (Ctrl+U); the viewer's notes; and the
// offer to keep a reading just saved to a file.
class JournalCommands : public QObject {
  Q_OBJECT

 public:
  JournalCommands(MainF& window, ProgramState& state, Messages& messages);
  ~JournalCommands() override;

  // The journal, opened on first use; null when not even a fresh one could be made.
  JournalStore* Store();
  void KeepCommand();
  void ReadingNotesCommand();
  void JournalCommand();
  void PlaceCardCommand(int position);
  void TurnAllCommand();
  // After a deal or a card placed: with "Keep Every Reading", a complete reading is kept.
  void ReadingDealt();
  // After "Save Reading...": offers to keep the reading too, unless it is kept as it is.
  void ReadingSaved();
  // Whether the reading on the table is kept in the journal as it is now (nothing dealt
  // counts as kept: there is nothing to lose).
  bool TableReadingKept();
  // The journal as the place that keeps a reading about to be thrown away (Exit, New Reading,
  // another spread, loading): "Keep this reading in the journal?" unless that is turned off.
  ReadingKeeper Keeper();
  CardNotesHooks ViewerNotes();

  QAction* keep = nullptr;
  QAction* readingNotes = nullptr;
  QAction* journal = nullptr;
  QAction* keepEvery = nullptr;
  QAction* askToKeep = nullptr;
  QAction* placeCard = nullptr;
  QAction* turnAll = nullptr;

 private:
  bool Keep();
  void RedrawTable();

  MainF& window_;
  ProgramState& state_;
  Messages& messages_;
  std::unique_ptr<JournalStore> store_;
  bool storeTried_ = false;
};

// Builds the commands as a child of the window and connects them.
JournalCommands& ConnectJournalMenus(MainF& window, ProgramState& state, Messages& messages);
