#pragma once

#include <QByteArray>
#include <QString>

struct ProgramState;
class Messages;
class QWidget;

// The start-up steps that need no window: table-top defaults, settings, the deck list, the
// card names, the first deck (built, shuffled and cut without animation), the category
// names and the last spread.
void PrepareProgramState(ProgramState& state, Messages& messages, QWidget* mainWindow);

// Whether a session bus can be reached, through which alone a desktop offers a global menu bar:
// its address is set, or its socket lies in the user's runtime folder.
bool SessionBusKnown(const QByteArray& busAddress, const QString& runtimeFolder);
// Before the application exists. Without a session bus the menu bar stays in the window: the
// toolkit would otherwise start the bus's launcher (forking the whole program) only to learn that
// no global menu is there.
void KeepMenuBarInWindowWithoutSessionBus();
