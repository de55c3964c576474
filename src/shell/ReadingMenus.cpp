/*
 * Turns the window's buttons and menu entries into reading commands. Each command first checks
 * CommandsBlocked, then works on the shared ProgramState through the reading library and redraws
 * through the window's view. Animated commands go through RunAnimated: its animating_ flag blocks
 * every other command until the work returns, and then settled_ tells the window the table is
 * still. The object is parented to the window, so it and its connections end with the window.
 */
#include "shell/ReadingMenus.h"

#include "cards/DeckRegistry.h"
#include "interp/QuestionDialogs.h"
#include "reading/DeckOps.h"
#include "reading/Reading.h"
#include "reading/TableView.h"
#include "readingfiles/ReadingF.h"
#include "shell/CardMenus.h"
#include "shell/JournalMenus.h"
#include "shell/MainF.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/ReadingSteps.h"

#include <QAction>

ReadingCommands::ReadingCommands(MainF& window, ProgramState& state, Messages& messages, ReadingSteps& steps,
                                 std::function<void()> settled)
    : QObject(&window), window_(window), state_(state), messages_(messages), steps_(steps), settled_(std::move(settled)) {
  // The default file dialog is parented to the window; replacing readingDialog swaps it for every
  // load, save and discard prompt these commands make.
  readingDialog = [this](const ReadingDialogSetup& setup, const CategoryNamesOf& names) {
    return RunReadingDialog(&window_, setup, messages_, names);
  };
  MainMenus& menus = window.menus();
  // Command buttons 4, 5, 6 and 7 are Shuffle, Cut, Deal and New Reading, in that order.
  connect(window.commandButton(4), &QAbstractButton::clicked, this, &ReadingCommands::ShuffleCommand);
  connect(window.commandButton(5), &QAbstractButton::clicked, this, &ReadingCommands::CutCommand);
  connect(window.commandButton(6), &QAbstractButton::clicked, this, &ReadingCommands::DealCommand);
  connect(window.commandButton(7), &QAbstractButton::clicked, this, &ReadingCommands::NewReadingCommand);
  connect(menus.inputQuestion, &QAction::triggered, this, &ReadingCommands::InputQuestionCommand);
  connect(menus.loadReading, &QAction::triggered, this, &ReadingCommands::LoadReadingCommand);
  connect(menus.saveReading, &QAction::triggered, this, &ReadingCommands::SaveReadingCommand);
  for (QAction* entry : menus.categoryEntries) {
    // Each category entry carries its category number as data, and the menu is refreshed so its
    // check marks follow the choice; unlike the other commands, this one runs even while commands
    // are blocked.
    connect(entry, &QAction::triggered, this, [this, entry, &menus] {
      state_.question.CurrentCategory = entry->data().toInt();
      menus.RefreshCategories(state_);
    });
  }
}

bool ReadingCommands::CommandsBlocked() const { return state_.flags.DealInProgress || animating_ || state_.flags.Busy; }

void ReadingCommands::RunAnimated(const std::function<void()>& work) {
  // Any command reached before work returns finds CommandsBlocked true and does nothing.
  animating_ = true;
  work();
  animating_ = false;
  settled_();
}

bool ReadingCommands::ReadingMayGo() {
  const ReadingKeeper keeper = window_.journal().Keeper();
  return ConfirmDiscardReading(state_.Files(), messages_, readingDialog, &keeper);
}

void ReadingCommands::NewReadingCommand() {
  // The discard prompt comes after the block check, so nothing is asked while the table is moving.
  if (CommandsBlocked() || !ReadingMayGo()) return;
  StartNewReading(state_.options.AutoQuestionOn);
}

void ReadingCommands::StartNewReading(bool askQuestion) {
  RunAnimated([this, askQuestion] { NewReading(state_.reading, state_.deckInPlay, state_.Random, steps_, askQuestion); });
}

void ReadingCommands::ShuffleCommand() {
  if (CommandsBlocked()) return;
  RunAnimated([this] {
    ShuffleDeck(state_.deckInPlay, state_.Random);
    window_.view().PlayShuffleAnimation();
  });
}

void ReadingCommands::CutCommand() {
  if (CommandsBlocked()) return;
  RunAnimated([this] {
    CutDeck(state_.deckInPlay, state_.Random);
    window_.view().PlayCutAnimation();
  });
}

void ReadingCommands::DealCommand() {
  if (CommandsBlocked()) return;
  // The deal is not wrapped in RunAnimated, but settled_ still runs once the deal returns.
  DealCards(state_.reading, state_.deckInPlay, state_.Random, state_.flags, steps_);
  settled_();
}

void ReadingCommands::SelectDeckCommand(int index) {
  MainMenus& menus = window_.menus();
  if (CommandsBlocked()) {
    // The clicked deck is not applied; the menu is redrawn from the state, so it still shows the
    // deck in use.
    menus.RefreshDeckChecks(state_);
    return;
  }
  SelectDeck(state_.deck, state_.AppPath, index, messages_);
  window_.UpdateLabels();
  menus.RefreshDeckChecks(state_);
  menus.RefreshCardNames(state_);
  window_.view().ComputeTableGeometry();
  window_.view().RedrawTable();
}

void ReadingCommands::DeckSizeCommand(int mode) {
  MainMenus& menus = window_.menus();
  if (CommandsBlocked()) {
    menus.RefreshOptions(state_);
    return;
  }
  state_.deckInPlay.DeckSizeMode = mode;
  // The menu is refreshed before the restart, so it shows the new size while the table animates,
  // and again afterwards to match whatever state the restart left.
  menus.RefreshOptions(state_);
  RunAnimated([this] { RestartWithDeckSize(state_.deckInPlay, state_.Random, steps_); });
  menus.RefreshOptions(state_);
}

void ReadingCommands::InputQuestionCommand() { AskQuestion(&window_, state_.question, true); }

void ReadingCommands::LoadReadingCommand() {
  if (CommandsBlocked()) return;
  const ReadingKeeper keeper = window_.journal().Keeper();
  if (!LoadReading(state_.Files(), messages_, readingDialog, &keeper)) return;
  // A loaded reading starts the card menu at its first entry; then the labels and the table are
  // rebuilt for the loaded spread.
  window_.cards().MenuPosition = 0;
  window_.UpdateLabels();
  window_.view().ComputeTableGeometry();
  window_.view().RedrawTable();
  window_.view().DrawDeckStack();
}

void ReadingCommands::SaveReadingCommand() {
  if (CommandsBlocked()) return;
  // readingSaved is optional and runs only when the save succeeded.
  if (SaveReading(state_.Files(), messages_, readingDialog) && readingSaved) readingSaved();
}

ReadingCommands& ConnectReadingMenus(MainF& window, ProgramState& state, Messages& messages, ReadingSteps& steps,
                                     std::function<void()> settled) {
  return *new ReadingCommands(window, state, messages, steps, std::move(settled));  // owned by the window
}
