#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ProgramState;

// "--import-deck PATH [--deck-name NAME]": a deck imported without a window.
struct ImportDeckArguments {
  QString path;
  QString name;
  QString error;  // the command line is wrong (a switch without its value)
};
// Nothing when the command line does not ask for an import.
std::optional<ImportDeckArguments> ParseImportDeckArguments(const QStringList& arguments);

// Imports the deck into the user's decks, prints the deck's name and folder on standard output
// or the reason it failed on standard error, and returns the exit status: 0 done, 2 not found,
// 3 incomplete or ambiguous mapping, 4 bad input refused, 5 not written.
int RunImportDeckCommand(ProgramState& state, const ImportDeckArguments& arguments);
