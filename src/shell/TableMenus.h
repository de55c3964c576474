#pragma once

class Messages;
class QWidget;
class TableView;
struct MainMenus;
struct ProgramState;

// The table's look: Options > "Table Top...", and on the Test menu the tiles, "Draw Grid" and
// "Grid Size". A tile that cannot be read is named in a warning and the table keeps its look.
void ConnectTableMenus(MainMenus& menus, ProgramState& state, Messages& messages, TableView& view, QWidget* window);
