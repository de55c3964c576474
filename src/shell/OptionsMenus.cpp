/*
 * Wires the Options menu to ProgramState: switches flip a bool and refresh the marks, while
 * deck-size entries and Scale Table call back into the window. menus and state are captured by
 * reference, so both must outlive window.
 */
#include "shell/OptionsMenus.h"

#include "shell/MainMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

void ConnectOptionsMenus(MainMenus& menus, ProgramState& state, QWidget* window, const std::function<void(int)>& deckSize,
                         const std::function<void()>& tableScaled) {
  // Window is the context of every connection, which cuts them all when the window is destroyed.
  auto on = [window](QAction* action, auto&& work) { QObject::connect(action, &QAction::triggered, window, work); };
  // A switch flips its setting, and the check marks follow.
  auto flip = [&](QAction* action, bool& setting) {
    on(action, [&menus, &state, &setting] {
      setting = !setting;
      menus.RefreshOptions(state);
    });
  };
  // Marks are refreshed before each showing, so settings changed elsewhere appear.
  QObject::connect(menus.options, &QMenu::aboutToShow, window, [&menus, &state] { menus.RefreshOptions(state); });
  for (int i = 0; i < 3; ++i) on(menus.deckSizes[i], [deckSize, i] { deckSize(i); });
  flip(menus.reversedCards, state.deckInPlay.ReversedOn);
  flip(menus.dealFaceDown, state.deckInPlay.DealFaceDownOn);
  flip(menus.astroKeys, state.options.AstroKeysOn);
  flip(menus.reversedMeanings, state.options.ReversedMeaningsOn);
  flip(menus.sounds, state.options.SoundsOn);
  flip(menus.autoQuestion, state.options.AutoQuestionOn);
  on(menus.scaleTable, [&menus, &state, tableScaled] {
    // The setting is flipped before tableScaled runs, so the callback sees the new value.
    state.options.ScaleTableOn = !state.options.ScaleTableOn;
    menus.RefreshOptions(state);
    tableScaled();
  });
}
