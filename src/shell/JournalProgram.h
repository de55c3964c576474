#pragma once

#include <QStringList>

// "keswin-tarot --export-journal FILE.json": the command line asks for the journal's export.
bool IsJournalExport(const QStringList& arguments);
// Writes the whole journal as JSON without any window and returns the exit status: 0 written,
// 4 not written (the reason on standard error).
int RunJournalExport(int& argc, char** argv, const QStringList& arguments);
