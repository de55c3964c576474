#pragma once

struct ProgramState;
class Messages;
class QWidget;

// The start-up steps that need no window: table-top defaults, settings, the deck list, the
// card names, the first deck (built, shuffled and cut without animation), the category
// names and the last spread.
void PrepareProgramState(ProgramState& state, Messages& messages, QWidget* mainWindow);
