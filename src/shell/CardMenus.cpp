/*
 * Handles the Cards popup menu for one table position. ShowMenu stores the position in
 * MenuPosition and runs the menu. The chosen card entry, or Reverse, reads that position and
 * resets it to 0 before acting. Each card entry carries its card number in its action data.
 */
#include "shell/CardMenus.h"

#include "reading/Reading.h"
#include "reading/TableView.h"
#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QMenu>

CardCommands::CardCommands(MainMenus& menus, ProgramState& state, TableView& view, QObject* owner)
    : QObject(owner), menus_(menus), state_(state), view_(view) {
  for (QAction* entry : menus.cardEntries) {
    connect(entry, &QAction::triggered, this, [this, entry] { ChooseCardCommand(entry->data().toInt()); });
  }
  connect(menus.reverse, &QAction::triggered, this, &CardCommands::ReverseCommand);
}

void CardCommands::ShowMenu(int position, QPoint at) {
  MenuPosition = position;
  menus_.cards->exec(at);
}

void CardCommands::ChooseCardCommand(int card) {
  const int position = MenuPosition;
  MenuPosition = 0;
  // The card leaves the deck (or its other place) and the one it replaces goes to the bottom.
  if (PlaceChosenCard(state_.reading, state_.deckInPlay, position, card).empty()) return;
  view_.RedrawTable();
  view_.DrawDeckStack();
}

void CardCommands::ReverseCommand() {
  const int position = MenuPosition;
  MenuPosition = 0;
  // Positions run from 1 to CardCount, so 0 (no menu opened) or an out-of-range position does
  // nothing. An empty slot (card 0) cannot be turned.
  if (position < 1 || position > state_.reading.CardCount) return;
  LayoutPos& pos = state_.reading.Layout[position];
  if (pos.Card == 0) return;
  // Negating the card flips its direction both ways. Only this slot is redrawn.
  pos.Card = static_cast<qint16>(-pos.Card);
  view_.DrawCardAt(view_.SlotPicture(pos, 0), pos.X1, pos.Y1);
}

CardCommands& ConnectCardMenus(MainMenus& menus, ProgramState& state, TableView& view, QObject* owner) {
  return *new CardCommands(menus, state, view, owner);  // owned by `owner`
}
