#pragma once

#include <functional>

class QWidget;
struct MainMenus;
struct ProgramState;

// The Options menu's switches: each flips its setting and the menu's check marks. The two that
// change the table call back into the window: `deckSize` with the chosen deck size (0 to 2) and
// `tableScaled` after "Scale Table" flips.
void ConnectOptionsMenus(MainMenus& menus, ProgramState& state, QWidget* window, const std::function<void(int)>& deckSize,
                         const std::function<void()>& tableScaled);
