#pragma once

class Messages;
class QWidget;
struct MainMenus;
struct ProgramState;

// Connects "Email Reading..." on the File menu (kept hidden) and on the Test menu to the e-mail
// window. The debug log, when the command line asked for it, lives as long as the window.
void ConnectMailMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window);

// The e-mail command: nothing while a deal runs, "Must deal some cards first." with an empty
// table, else the e-mail window, modal to `window`.
class MailLog;
void OpenEMailDialog(ProgramState& state, Messages& messages, MailLog& log, QWidget* window);
