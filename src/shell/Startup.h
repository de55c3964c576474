#pragma once

#include <QStringList>

struct ProgramState;
class Messages;
class QWidget;

// What a command line asks for. Only "/cmd" followed by a command file starts batch mode;
// an argument "/D" turns on the SMTP debug log; anything else is ignored.
struct CommandLine {
  bool batch = false;
  QString batchFile;
  bool mailLog = false;
};
CommandLine ParseCommandLine(const QStringList& arguments);

// The start-up steps that need no window: table-top defaults, settings, the deck list, the
// card names, the first deck (built, shuffled and cut without animation), the category
// names and the last spread.
void PrepareProgramState(ProgramState& state, Messages& messages, QWidget* mainWindow);
