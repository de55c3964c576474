/*
 * Adds the journal's entries to the File, Options and Cards menus and runs them against the shared
 * program state. The journal store is opened on first need and kept for the object's life. Every
 * path that keeps a reading goes through Keep, which needs that store. Deals, placed cards, saved
 * files and the card viewer's notes reach this object through hooks set on the window, so a
 * reading can be kept after those events when the options ask for it.
 */
#include "shell/JournalMenus.h"

#include "components/Messages.h"
#include "journal/JournalBrowser.h"
#include "journal/JournalF.h"
#include "journal/JournalKeep.h"
#include "journal/ReadingNotesF.h"
#include "reading/PlaceCardF.h"
#include "reading/Reading.h"
#include "reading/TableView.h"
#include "shell/MainF.h"
#include "shell/CardMenus.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/ReadingMenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

// A null `before` appends the entry at the end of the menu.
QAction* AddEntry(QMenu* menu, QAction* before, const char* caption, const char* name) {
  auto* action = new QAction(QString::fromLatin1(caption), menu);
  action->setObjectName(QString::fromLatin1(name));
  menu->insertAction(before, action);
  return action;
}

}  // namespace

JournalCommands::JournalCommands(MainF& window, ProgramState& state, Messages& messages)
    : QObject(&window), window_(window), state_(state), messages_(messages) {
  MainMenus& menus = window.menus();
  // File: after "Save Reading...", in their own group.
  QAction* afterSave = menus.file->actions().value(menus.file->actions().indexOf(menus.saveReading) + 1);
  keep = AddEntry(menus.file, afterSave, "Keep in Journal", "mnuKeepInJournal");
  readingNotes = AddEntry(menus.file, afterSave, "Reading Notes...", "mnuReadingNotes");
  journal = AddEntry(menus.file, afterSave, "Journal...", "mnuJournal");
  menus.file->insertSeparator(keep);
  keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));

  // Both checks go just above Scale Table on the Options menu.
  keepEvery = AddEntry(menus.options, menus.scaleTable, "Keep Every Reading", "mnuKeepEveryReading");
  keepEvery->setCheckable(true);
  askToKeep = AddEntry(menus.options, menus.scaleTable, "Ask to Keep Readings", "mnuAskKeepInJournal");
  askToKeep->setCheckable(true);

  menus.cards->addSeparator();
  placeCard = AddEntry(menus.cards, nullptr, "Place Card...", "mnuPlaceCard");
  turnAll = AddEntry(menus.cards, nullptr, "Turn All Cards", "mnuTurnAllCards");
  turnAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  // The menu bar is hidden, so the window itself carries the entries' keys.
  window.addAction(keep);
  window.addAction(journal);
  window.addAction(turnAll);

  connect(keep, &QAction::triggered, this, &JournalCommands::KeepCommand);
  connect(readingNotes, &QAction::triggered, this, &JournalCommands::ReadingNotesCommand);
  connect(journal, &QAction::triggered, this, &JournalCommands::JournalCommand);
  // The checks only write the options. aboutToShow below copies the options back into the checks,
  // so a change made elsewhere shows the next time the menu opens.
  connect(keepEvery, &QAction::triggered, this, [this](bool on) { state_.options.KeepEveryReadingOn = on; });
  connect(askToKeep, &QAction::triggered, this, [this](bool on) { state_.options.AskKeepInJournalOn = on; });
  connect(menus.options, &QMenu::aboutToShow, this, [this] {
    keepEvery->setChecked(state_.options.KeepEveryReadingOn);
    askToKeep->setChecked(state_.options.AskKeepInJournalOn);
  });
  connect(menus.cards, &QMenu::aboutToShow, this, [this] {
    bool faceDown = false;
    // Turn All is enabled only when some layout position has any of its four slots face down.
    for (const LayoutPos& pos : state_.reading.Layout) faceDown = faceDown || pos.IsFaceDown(0) || pos.IsFaceDown(1) ||
                                                                   pos.IsFaceDown(2) || pos.IsFaceDown(3);
    turnAll->setEnabled(faceDown);
  });
  connect(placeCard, &QAction::triggered, this, [this] {
    // The position the Cards menu was opened on is taken and reset to 0. PlaceCardCommand sets it
    // again only when a card is actually chosen.
    const int position = window_.cards().MenuPosition;
    window_.cards().MenuPosition = 0;
    PlaceCardCommand(position);
  });
  connect(turnAll, &QAction::triggered, this, &JournalCommands::TurnAllCommand);
  window.tableKeys().placeCard = [this](int position) { PlaceCardCommand(position); };
  // The deal runs inside the button's click; what follows it runs after.
  connect(window.commandButton(6), &QAbstractButton::clicked, this, &JournalCommands::ReadingDealt);
  window.reading().readingSaved = [this] { ReadingSaved(); };
  window.viewerNotes = ViewerNotes();
}

JournalCommands::~JournalCommands() = default;

JournalStore* JournalCommands::Store() {
  // Only the first call tries to open the journal. A failure leaves store_ null and is never
  // retried, so later callers get null without another attempt.
  if (!storeTried_) {
    storeTried_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    store_ = OpenJournal(state_.folders.JournalFile(), messages_);
    QApplication::restoreOverrideCursor();
  }
  return store_.get();
}

bool JournalCommands::Keep() {
  JournalStore* store = Store();
  // False when no store could be opened, else whatever KeepTableReading reports.
  return store && KeepTableReading(*store, state_.Journal(), messages_);
}

void JournalCommands::KeepCommand() {
  // Each journal command does nothing while a deal is running.
  if (state_.flags.DealInProgress) return;
  if (!HasDealtCards(state_.reading)) {
    messages_.Show(QStringLiteral("Must deal some cards first."));
    return;
  }
  Keep();
}

void JournalCommands::ReadingNotesCommand() {
  if (state_.flags.DealInProgress) return;
  if (!HasDealtCards(state_.reading)) {
    messages_.Show(QStringLiteral("Must deal some cards first."));
    return;
  }
  FollowReading(state_.Journal());
  ReadingNotesF dialog(state_.journal.notes, state_.journal.tags, messages_, &window_);
  // Cancel leaves the notes, tags and journal untouched. OK stores both and then keeps the
  // reading.
  if (dialog.exec() != QDialog::Accepted) return;
  SetReadingNotes(state_.journal, dialog.notesText());
  state_.journal.tags = dialog.tagList();
  Keep();
}

void JournalCommands::JournalCommand() {
  if (state_.flags.DealInProgress) return;
  JournalStore* store = Store();
  if (!store) return;
  JournalBrowser browser(*store, messages_);
  const auto openOnTable = [this](const JournalEntry& entry) {
    // While the reading commands are blocked nothing changes and false is returned.
    if (window_.reading().CommandsBlocked()) return false;
    // The entry's deck when it is installed; else the cards show in the deck in use.
    for (int i = 0; i < state_.deck.DeckCount(); ++i) {
      if (state_.deck.DeckCaptions[static_cast<size_t>(i)].Folder.compare(entry.deckName, Qt::CaseInsensitive) == 0 &&
          i != state_.deck.DeckIndex) {
        window_.reading().SelectDeckCommand(i);
        break;
      }
    }
    OpenEntryOnTable(state_.Journal(), entry);
    window_.cards().MenuPosition = 0;
    window_.UpdateLabels();
    window_.view().ComputeTableGeometry();
    RedrawTable();
    return true;
  };
  const auto notesKept = [this](const JournalEntry& entry) {
    // Only the entry now on the table updates the in-memory notes and tags. Notes kept for any
    // other entry leave the table's reading alone.
    if (entry.id != state_.journal.entryId) return;
    state_.journal.notes = entry.notes;
    state_.journal.tags = entry.tags;
    MarkKept(state_.Journal(), entry);
  };
  OpenJournalWindow(&window_, browser, state_.deck.Cards, [this](int card) { return window_.view().CardPicture(card); },
                    openOnTable, notesKept);
}

void JournalCommands::PlaceCardCommand(int position) {
  // Positions are 1-based and index Layout directly. With CardCount 10, only 1 to 10 are accepted.
  if (window_.reading().CommandsBlocked() || position < 1 || position > state_.reading.CardCount) return;
  const int current = state_.reading.Layout[static_cast<size_t>(position)].Card;
  const std::optional<int> card = AskCardToPlace(&window_, state_.deck.Cards,
                                                 [this](int c) { return window_.view().CardPicture(c); }, current);
  if (!card) return;
  window_.cards().MenuPosition = position;
  window_.cards().ChooseCardCommand(*card);
  // Treated like a deal, so Keep Every Reading keeps a reading that the placed card completed.
  ReadingDealt();
}

void JournalCommands::TurnAllCommand() {
  if (window_.reading().CommandsBlocked()) return;
  // The table is redrawn only when TurnAllCardsUp reports a change.
  if (TurnAllCardsUp(state_.reading)) RedrawTable();
}

void JournalCommands::RedrawTable() {
  window_.view().RedrawTable();
  window_.view().DrawDeckStack();
}

void JournalCommands::ReadingDealt() {
  if (!state_.options.KeepEveryReadingOn || state_.flags.DealInProgress || !ReadingComplete(state_.reading)) return;
  // A reading already kept as shown is not kept twice.
  if (!TableReadingKept()) Keep();
}

void JournalCommands::ReadingSaved() {
  if (TableReadingKept()) return;
  // With Keep Every Reading the reading is kept without asking. Otherwise only a Yes answer keeps
  // it.
  if (state_.options.KeepEveryReadingOn ||
      messages_.Show(QStringLiteral("Keep this reading in the journal too?"), QStringLiteral("Journal"), MessageButtons::YesNo,
                     MessageIcon::Question) == MessageAnswer::Yes) {
    Keep();
  }
}

ReadingKeeper JournalCommands::Keeper() {
  ReadingKeeper keeper;
  keeper.keptAsShown = [this] { return TableReadingKept(); };
  keeper.keep = [this] { return Keep(); };
  // The option is copied when Keeper is called, so a later change does not reach a keeper already
  // returned.
  keeper.ask = state_.options.AskKeepInJournalOn;
  return keeper;
}

bool JournalCommands::TableReadingKept() {
  return !HasDealtCards(state_.reading) || IsKeptAsShown(state_.Journal());
}

CardNotesHooks JournalCommands::ViewerNotes() {
  CardNotesHooks hooks;
  hooks.read = [this](int position, int slot) {
    FollowReading(state_.Journal());
    return CardNote(state_.journal, position, slot);
  };
  hooks.write = [this](int position, int slot, const QString& note) {
    FollowReading(state_.Journal());
    SetCardNote(state_.journal, position, slot, note);
  };
  hooks.leaving = [this] {
    // Leaving is allowed at once when the notes are unchanged or already kept. Cancel returns
    // false to stay in the viewer, Yes keeps the reading first, and No leaves without keeping.
    if (!state_.journal.notesChanged || IsKeptAsShown(state_.Journal())) return true;
    // A nonzero entryId asks about changed notes. Zero asks to keep the whole reading with its
    // notes.
    const QString text = state_.journal.entryId != 0 ? QStringLiteral("Keep the changed notes in the journal?")
                                                     : QStringLiteral("Keep this reading with your notes in the journal?");
    const MessageAnswer answer =
        messages_.Show(text, QStringLiteral("Journal"), MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::Yes) Keep();
    return true;
  };
  return hooks;
}

JournalCommands& ConnectJournalMenus(MainF& window, ProgramState& state, Messages& messages) {
  // The QObject parent is the window, so Qt deletes the object with it and the returned reference
  // stays valid for the window's life.
  return *new JournalCommands(window, state, messages);  // owned by the window
}
