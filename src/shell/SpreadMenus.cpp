/*
 * Wires the Spreads button and its menu entries to spread selection, the spread designer and the
 * card library, and puts a chosen spread on the table. The button handler clears
 * EditSpreadsRequested, pops the menu up under the button, and checks the flag only after
 * PopUpUnder has returned, so the designer is opened from the button handler rather than from the
 * menu entry. Selecting a spread and replacing one the designer deleted both end in
 * LoadSpreadOnTable.
 */
#include "shell/SpreadMenus.h"

#include "components/Messages.h"
#include "interp/CardLibrary.h"
#include "reading/TableView.h"
#include "shell/MainF.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/ReadingMenus.h"
#include "spreads/LayoutF.h"
#include "spreads/SpreadF.h"
#include "spreads/SpreadStore.h"

#include <QAction>

SpreadCommands::SpreadCommands(MainF& window, ProgramState& state, Messages& messages)
    : QObject(&window), window_(window), state_(state), messages_(messages) {
  MainMenus& menus = window.menus();
  PictureButton* button = window.commandButton(3);
  // The flag is cleared before the pop-up, so one left set by an earlier trigger of the Edit entry
  // is not acted on here, and cleared again after it, so none is left over for the next press.
  connect(button, &QAbstractButton::clicked, this, [this, &menus, button] {
    EditSpreadsRequested = false;
    PopUpUnder(menus.spreads, button);
    if (EditSpreadsRequested) EditSpreadsCommand();
    EditSpreadsRequested = false;
  });
  connect(menus.selectSpread, &QAction::triggered, this, &SpreadCommands::SelectSpreadCommand);
  connect(menus.editSpreads, &QAction::triggered, this, [this] { EditSpreadsRequested = true; });
  connect(menus.cardLibrary, &QAction::triggered, this,
          [this] { OpenCardLibrary(&window_, state_.Sources(), messages_); });
}

// Nothing happens while reading commands are blocked. The dialog opens on the spread now on the
// table. A chosen id of zero or less is not loaded, and neither is one whose loading the current
// reading refuses through ReadingMayGo. Whether a question is asked follows the AutoQuestionOn
// option.
void SpreadCommands::SelectSpreadCommand() {
  ReadingCommands& reading = window_.reading();
  if (reading.CommandsBlocked()) return;
  const qint32 chosen = SelectSpread(&window_, state_.folders.databaseFolder, messages_, state_.reading.SpreadId);
  if (chosen <= 0 || !reading.ReadingMayGo()) return;
  LoadSpreadOnTable(chosen, state_.options.AutoQuestionOn);
}

// The order of steps matters: the labels and the table geometry are updated from the loaded spread
// before the table top is painted and the positions drawn. The print name and question are cleared
// so the new reading does not carry the previous one's.
void SpreadCommands::LoadSpreadOnTable(qint32 id, bool askQuestion) {
  TableView& view = window_.view();
  state_.deckInPlay.DeckSizeMode = 0;
  LoadSpread(state_.reading, state_.deckInPlay, state_.geometry, state_.folders.databaseFolder, messages_, id);
  window_.UpdateLabels();
  view.ComputeTableGeometry();
  state_.reading.PrintName.clear();
  state_.reading.PrintQuestion.clear();
  view.PaintTableTop();
  view.DrawPositions();
  window_.reading().StartNewReading(askQuestion);
}

// A non-empty message from PrepareUserDatabase means the designer is not opened at all.
void SpreadCommands::EditSpreadsCommand() {
  // Spreads are changed in the user's own copy of the database when the shipped one is shared.
  const QString failure = PrepareUserDatabase(state_.folders);
  if (!failure.isEmpty()) {
    messages_.Show(QStringLiteral("The spreads cannot be copied for changing.\n\n") + failure,
                   QStringLiteral("Spread Designer"), MessageButtons::Ok, MessageIcon::Critical);
    return;
  }
  // OpenSpreadDesigner returns true only when the designer deleted the spread on the table. Only
  // then is a replacement looked up; an id of zero leaves the table as it is, and a replacement is
  // loaded without asking a question.
  const bool tableSpreadDeleted =
      OpenSpreadDesigner(&window_,
                         DesignerParts{state_.folders.databaseFolder, state_.reading, state_.deckInPlay.DeckSizeMode,
                                       state_.question.CategoryNames, state_.flags.Busy},
                         messages_);
  if (!tableSpreadDeleted) return;
  if (const qint32 replacement = SpreadReplacingDeleted(state_.folders.databaseFolder, messages_)) {
    LoadSpreadOnTable(replacement, false);
  }
}

// The constructor passes the window to QObject as parent, so the window deletes the object, and
// the returned reference stays valid only as long as the window does.
SpreadCommands& ConnectSpreadMenus(MainF& window, ProgramState& state, Messages& messages) {
  return *new SpreadCommands(window, state, messages);  // owned by the window
}
