/*
 * Connects the Test menu's window entries and asks before showing the Test menu's button.
 */
#include "shell/TestMenus.h"

#include "components/Messages.h"
#include "components/WindowPlacement.h"
#include "interp/QuestionDialogs.h"
#include "shell/MainF.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QApplication>

void ConnectTestMenus(MainF& window, ProgramState& state) {
  MainMenus& menus = window.menus();
  auto on = [&window](QAction* action, auto&& work) { QObject::connect(action, &QAction::triggered, &window, work); };
  // ResizeOuter sizes the whole frame, while resize sets the inside. Each handler then processes
  // pending events so the new size takes effect before it returns.
  on(menus.size800, [&window] {
    ResizeOuter(window, QSize(800, 600));
    QApplication::processEvents();
  });
  on(menus.size800Inside, [&window] {
    window.resize(800, 600);
    QApplication::processEvents();
  });
  on(menus.categorySelect, [&window, &state] {
    // The category dialog works on a fixed list, "10,5", held in a local string, so whatever the
    // dialog changes in it is discarded.
    QString list = QStringLiteral("10,5");
    ChooseCategories(&window, state.question.CategoryNames, list);
  });
  on(menus.menusOff, [&window] { window.Menus_Off(); });
  on(menus.menusOn, [&window] { window.Menus_On(); });
}

void AskForTestMenu(Messages& messages, QWidget* testButton) {
  const QString text = QStringLiteral("You pressed Shift-F9 do you want to turn on the Test Menu?") + QString(16, u' ') +
                       u'\r' + QString(41, u' ') + u'\r';
  // Only a Yes shows the button. No is the default answer, and a No leaves the button as it was.
  if (messages.Show(text, QStringLiteral("Warning!"), MessageButtons::YesNoDefaultNo, MessageIcon::Critical) ==
      MessageAnswer::Yes) {
    testButton->show();
  }
}
