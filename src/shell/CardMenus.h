#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class TableView;
struct MainMenus;
struct ProgramState;

// The Cards menu that pops up over a position: a card chosen by name is placed there, and
// "Reverse" turns the card lying there end for end.
class CardCommands : public QObject {
  Q_OBJECT

 public:
  CardCommands(MainMenus& menus, ProgramState& state, TableView& view, QObject* owner);

  // Opens the menu at `at` (global) for `position`.
  void ShowMenu(int position, QPoint at);
  void ChooseCardCommand(int card);
  void ReverseCommand();

  // The position whose Cards menu was opened; 0 for none.
  int MenuPosition = 0;

 private:
  MainMenus& menus_;
  ProgramState& state_;
  TableView& view_;
};

// Builds the commands as a child of `owner` and connects them.
CardCommands& ConnectCardMenus(MainMenus& menus, ProgramState& state, TableView& view, QObject* owner);
