#pragma once

class MainF;
class Messages;
class QWidget;
struct ProgramState;

// The Test menu's window entries: "Size 800 x 600" (with the frame), "Size 800 x 600 Inside",
// "Category Select", "Menus Off" and "Menus On".
void ConnectTestMenus(MainF& window, ProgramState& state);

// Shift+F9: asks whether to turn the Test menu on; Yes shows its button.
void AskForTestMenu(Messages& messages, QWidget* testButton);
