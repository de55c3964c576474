/*
 * Reads the --import-deck switches and imports a deck from the command line without a window. The
 * parser only records a missing value as an error. RunImportDeckCommand reports that error first.
 * It then loads the deck list so the importer sees the captions already installed, and returns the
 * importer's status as the exit code.
 */
#include "shell/ImportDeckCommand.h"

#include "batch/BatchMessages.h"
#include "cards/DeckRegistry.h"
#include "deckimport/DeckImport.h"
#include "shell/ProgramState.h"

#include <cstdio>

namespace {

// Writes the text in the local 8-bit encoding and adds a newline unless the text already ends with
// one.
void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  if (!text.endsWith(u'\n')) std::fputc('\n', stream);
}

}  // namespace

std::optional<ImportDeckArguments> ParseImportDeckArguments(const QStringList& arguments) {
  const qsizetype at = arguments.indexOf(QStringLiteral("--import-deck"));
  if (at < 0) return std::nullopt;
  ImportDeckArguments parsed;
  // A switch that is last, or that is followed by an empty argument, counts as having no folder.
  if (at + 1 >= arguments.size() || arguments[at + 1].isEmpty()) {
    parsed.error = QStringLiteral("--import-deck needs a folder, a .zip or a .tar(.gz) archive");
    return parsed;
  }
  parsed.path = arguments[at + 1];
  const qsizetype named = arguments.indexOf(QStringLiteral("--deck-name"));
  if (named >= 0) {
    // An empty name after --deck-name is accepted here, unlike an empty path.
    if (named + 1 >= arguments.size()) {
      parsed.error = QStringLiteral("--deck-name needs a name");
      return parsed;
    }
    parsed.name = arguments[named + 1];
  }
  return parsed;
}

int RunImportDeckCommand(ProgramState& state, const ImportDeckArguments& arguments) {
  if (!arguments.error.isEmpty()) {
    Print(stderr, QStringLiteral("keswin-tarot: ") + arguments.error);
    return static_cast<int>(ImportStatus::BadInput);
  }
  StreamMessages messages(stderr);
  // The user's decks folder is set before the list is loaded, so the loaded list takes in the
  // decks already imported there.
  state.deck.UserDecksFolder = state.folders.userDecks;
  LoadDeckList(state.deck, state.AppPath, messages);
  const ImportReport report =
      ImportDeckUnattended(arguments.path, arguments.name, state.folders.userDecks, state.deck.DeckCaptions);
  if (report.status != ImportStatus::Done) {
    Print(stderr, QStringLiteral("keswin-tarot: ") + report.message);
    return static_cast<int>(report.status);
  }
  if (!report.message.isEmpty()) Print(stderr, report.message);
  Print(stdout, QStringLiteral("Imported deck: %1\nFolder: %2").arg(report.name, report.folder));
  return 0;
}
