/*
 * Runs the save and load commands for readings, and the check made before a reading is replaced.
 * Each command works through a dialog runner from the caller, the messages and a Readings folder
 * made on demand. A successful save or load records the reading as kept, and ConfirmDiscardReading
 * compares the table against that record.
 */
#include "readingfiles/ReadingCommands.h"

#include "components/Messages.h"
#include "components/Paths.h"
#include "interp/CategoryList.h"
#include "interp/QuestionState.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"
#include "readingfiles/ReadingState.h"

namespace {

// The Readings folder, made when missing; empty (after a message) when it cannot be made.
QString MadeReadingsFolder(const QString& readings, Messages& messages, const QString& title) {
  // Returns empty after one warning when the folder cannot be made; the title names the command
  // that failed.
  const QString folder = EnsureFolder(readings);
  if (folder.isEmpty()) {
    messages.Show(QStringLiteral("The folder \"%1\" cannot be created.").arg(readings), title,
                  MessageButtons::Ok, MessageIcon::Warning);
  }
  return folder;
}

CategoryNamesOf NamesOf(const QuestionState& question) {
  // The function holds a reference to the question's category names, so it must not outlive the
  // question.
  return [&names = question.CategoryNames](const QString& list) { return CategoryListNames(list, names); };
}

}  // namespace


bool SaveReading(const ReadingFileParts& parts, Messages& messages, const ReadingDialogRunner& dialog) {
  // Nothing is saved from a table without dealt cards.
  if (CountDealt(parts.reading) == 0) {
    messages.Show(QStringLiteral("Must deal some cards first."));
    return false;
  }
  const QString folder = MadeReadingsFolder(parts.folders.readings, messages, QStringLiteral("File Write Error"));
  if (folder.isEmpty()) return false;
  QuestionState& question = parts.question;
  const CategoryNamesOf names = NamesOf(question);
  const std::optional<ReadingDialogResult> chosen =
      dialog(SaveDialogSetup(folder, question.QuerentName, question.Question, names(question.QuestionCategories),
                             parts.reading.SpreadName),
             names);
  if (!chosen) return false;
  // The name and question from the dialog go into the question state before the file is written,
  // so they stay even when writing fails.
  question.QuerentName = chosen->fields.name;
  question.Question = chosen->fields.question;
  const QString path = SavePathFor(chosen->folder, chosen->fields.fileName);
  if (const std::optional<FileProblem> problem =
          WriteReadingFile(path, ReadingFileFrom(parts.reading, parts.deck, question))) {
    messages.Show(problem->text, problem->title, MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  // The reading is marked kept only after a successful write, so a failed save still counts as
  // unsaved work.
  MarkReadingKept(parts.kept, parts.reading, question);
  messages.FileWritten(path);
  return true;
}

bool LoadReading(const ReadingFileParts& parts, Messages& messages, const ReadingDialogRunner& dialog,
                 const ReadingKeeper* keeper) {
  // The current reading is offered for saving first; cancelling stops the load.
  if (!ConfirmDiscardReading(parts, messages, dialog, keeper)) return false;
  const QString folder = MadeReadingsFolder(parts.folders.readings, messages, QStringLiteral("File Read Error"));
  if (folder.isEmpty()) return false;
  const QuestionState& question = parts.question;
  const CategoryNamesOf names = NamesOf(question);
  const std::optional<ReadingDialogResult> chosen =
      dialog(LoadDialogSetup(folder, question.QuerentName, question.Question, names(question.QuestionCategories)), names);
  if (!chosen) return false;
  ReadingFileRead read =
      ReadReadingFile(LoadPathFor(chosen->folder, chosen->fields.fileName), StoredLargeTable(parts.folders.databaseFolder, messages));
  if (!read.reading) {
    messages.Show(read.problem.text, read.problem.title);
    return false;
  }
  // The read reading replaces the table's and its stored crossings are applied before it is marked
  // kept, so the kept copy matches what the table now holds.
  TakeReadingFile(std::move(*read.reading), parts.reading, parts.deck, parts.question);
  TakeStoredCrossings(parts.reading, parts.folders.databaseFolder);
  MarkReadingKept(parts.kept, parts.reading, parts.question);
  return true;
}

bool ConfirmDiscardReading(const ReadingFileParts& parts, Messages& messages, const ReadingDialogRunner& dialog,
                           const ReadingKeeper* keeper) {
  if (!ReadingWouldBeLost(parts.kept, parts.reading, parts.question)) return true;
  // A keeper that reports the reading already kept as shown lets it go without asking.
  if (keeper && keeper->keptAsShown && keeper->keptAsShown()) return true;
  // With a journal keeper the user is asked whether to keep the reading there: Yes returns the
  // keeper's result, No discards, and any other answer cancels.
  if (keeper && keeper->ask && keeper->keep) {
    switch (messages.Show(QStringLiteral("Keep this reading in the journal?"), QStringLiteral("Journal"),
                          MessageButtons::YesNoCancel, MessageIcon::Question)) {
      case MessageAnswer::Yes: return keeper->keep();
      case MessageAnswer::No: return true;
      default: return false;
    }
  }
  // Otherwise the user is offered a save: Yes goes on only if SaveReading succeeds, No discards,
  // and any other answer stops.
  switch (messages.Show(QStringLiteral("Save this reading?"), {}, MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes: return SaveReading(parts, messages, dialog);
    case MessageAnswer::No: return true;
    default: return false;
  }
}
