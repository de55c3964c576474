#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The name an output or a saved reading is offered under: the name, the date as yyyy-MM-dd and
// the spread, joined by blanks, with what a file name cannot hold (path separators, the
// characters other systems refuse, control characters) left out, runs of blanks made one and
// leading dots dropped, at most 80 characters. An empty name gives "Tarot".
QString DatedFileBaseName(const QString& name, const QDate& date, const QString& spread);

// `base` + `extension` when no entry of `namesInFolder` has that name in any letter case, else
// `base` + " (2)" + `extension`, " (3)", ... the first that is free. With `companionSuffix`, the
// name `base` + `companionSuffix` (the HTML report's pictures folder) must be free as well.
QString FirstFreeFileName(const QStringList& namesInFolder, const QString& base, const QString& extension,
                          const QString& companionSuffix = {});

// The entries of a folder (none when it does not exist), for FirstFreeFileName.
QStringList FolderEntryNames(const QString& folder);
