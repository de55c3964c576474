#pragma once

class QString;
class QWidget;
struct MainMenus;
struct ProgramState;

// File > "Help" and F1 anywhere in the program open the help window (one, kept for the run);
// File > "About" shows the About box.
void ConnectHelpMenus(MainMenus& menus, const ProgramState& state, QWidget* window);

// Opens the help window, or brings the open one to the front.
void ShowHelp(const QString& appPath, QWidget* window);
// Closes the help window, if one was opened.
void CloseHelp(QWidget* window);
