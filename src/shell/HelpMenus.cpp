/*
 * Wires the Help and About menu entries, and an F1 key that works in any window of the program, to
 * the help and About windows. The help window is looked up as a direct child of the main window,
 * so repeated requests reuse one HelpF, and CloseHelp finds it the same way.
 */
#include "shell/HelpMenus.h"

#include "shell/AboutF.h"
#include "shell/HelpF.h"
#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QShortcut>

void ConnectHelpMenus(MainMenus& menus, const ProgramState& state, QWidget* window) {
  QObject::connect(menus.help, &QAction::triggered, window, [&state, window] { ShowHelp(state.AppPath, window); });
  QObject::connect(menus.about, &QAction::triggered, window, [&state, window] {
    AboutF about(state.AppPath, window);
    about.exec();
  });
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
  f1->setContext(Qt::ApplicationShortcut);
  QObject::connect(f1, &QShortcut::activated, window, [&state, window] { ShowHelp(state.AppPath, window); });
}

void ShowHelp(const QString& appPath, QWidget* window) {
  auto* help = window->findChild<HelpF*>(QString(), Qt::FindDirectChildrenOnly);
  // The new window's parent is the main window, so the next lookup finds it and Qt deletes it with
  // the window.
  if (!help) help = new HelpF(appPath, window);
  help->show();
  help->raise();
  help->activateWindow();
}

void CloseHelp(QWidget* window) {
  if (auto* help = window->findChild<HelpF*>(QString(), Qt::FindDirectChildrenOnly)) help->close();
}
