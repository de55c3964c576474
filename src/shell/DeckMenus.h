#pragma once

#include <functional>

class Messages;
class QWidget;
struct MainMenus;
struct ProgramState;

// Decks > "Import Deck...", "Manage Decks..." and "Export Deck...". `selectDeck` is the Decks
// menu's own choice of a deck (it redraws the table); after an import the new deck is chosen.
void ConnectDeckMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window,
                      std::function<void(int)> selectDeck);
