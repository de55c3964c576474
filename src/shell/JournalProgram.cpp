/*
 * Detects the --export-journal command line and writes the journal to a JSON file under a
 * QCoreApplication, without any window.
 */
#include "shell/JournalProgram.h"

#include "components/ProgramFolders.h"
#include "journal/JournalKeep.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

bool IsJournalExport(const QStringList& arguments) {
  // The switch counts only as the first entry of the list.
  return !arguments.isEmpty() && arguments.first() == QStringLiteral("--export-journal");
}

int RunJournalExport(int& argc, char** argv, const QStringList& arguments) {
  QCoreApplication app(argc, argv);
  QString error;
  // 4 stands until ExportJournal returns a status, so a wrong argument count exits with 4.
  int status = 4;
  if (arguments.size() != 2) {
    error = QStringLiteral("--export-journal takes one argument, the JSON file to write");
  } else {
    // A relative name is taken from the folder the command was given in.
    const QString file = QDir::current().absoluteFilePath(arguments[1]);
    status = ExportJournal(ProgramFolders::ForThisRun(), file, error);
  }
  if (status != 0) std::fprintf(stderr, "keswin-tarot: %s\n", error.toLocal8Bit().constData());
  return status;
}
