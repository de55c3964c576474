#pragma once

#include "components/ProgramFolders.h"
#include "readingfiles/KeptReading.h"
#include "readingfiles/ReadingDialogLogic.h"

#include <QString>
#include <functional>
#include <optional>

class Messages;
struct DeckInPlay;
struct QuestionState;
struct ReadingLayout;

// The parts of the program state that saving and loading a reading use.
struct ReadingFileParts {
  const ProgramFolders& folders;  // the Readings folder and the database
  ReadingLayout& reading;
  DeckInPlay& deck;
  QuestionState& question;
  KeptReading& kept;  // the reading as last saved or loaded
};

// Shows the reading file dialog: its folder and fields on OK, nothing when cancelled. The
// window's runner is RunReadingDialog; tests answer without a window.
using ReadingDialogRunner =
    std::function<std::optional<ReadingDialogResult>(const ReadingDialogSetup&, const CategoryNamesOf&)>;

// "Save Reading...": needs a dealt card; asks in the Readings folder (made when missing) under
// a free proposed name, takes the querent and question as typed, and writes the file. True
// when the file was written; every failure is reported through `messages`.
bool SaveReading(const ReadingFileParts& parts, Messages& messages, const ReadingDialogRunner& dialog);

// Another place that keeps readings (the journal), consulted before a reading is thrown away.
struct ReadingKeeper {
  std::function<bool()> keptAsShown;  // the table's reading is kept there as it is now
  std::function<bool()> keep;         // keeps it there; false when that failed (and was said)
  bool ask = true;                    // ask "Keep this reading in the journal?" rather than to save
};

// "Load Reading...": first offers to save a reading that would be lost (ConfirmDiscardReading),
// then asks for a file in the Readings folder and puts the reading it holds in place of the one
// in play. True when loaded, and the caller redraws; a cancelled dialog or a refused file
// changes nothing.
bool LoadReading(const ReadingFileParts& parts, Messages& messages, const ReadingDialogRunner& dialog,
                 const ReadingKeeper* keeper = nullptr);

// Before a command throws the table's reading away (Exit, New Reading, another spread, loading):
// when it has cards and was not saved or loaded as it stands, asks "Save this reading?".
// Yes saves it (through the reading file dialog), No lets it go, Cancel keeps it. True when the
// command may go on; false after Cancel or a save that was cancelled or failed.
// With a `keeper`, a reading kept there as it stands goes without a word, and (when the keeper
// asks) the question is "Keep this reading in the journal?" instead: Yes keeps it there.
bool ConfirmDiscardReading(const ReadingFileParts& parts, Messages& messages, const ReadingDialogRunner& dialog,
                           const ReadingKeeper* keeper = nullptr);
