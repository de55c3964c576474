#pragma once

#include <QString>

class QFile;

// Every file the program reads is opened through here. Only regular files are opened: a named
// pipe would wait for a writer for ever, a device may never end, and a folder holds no data, so
// each is refused by its kind before anything is read. The path is resolved without regard to
// letter case.
//
// True with `file` open for reading; otherwise false, and `why` (when given) says why in a few
// words that follow the file's name: "does not exist", "is a folder, not a file", "is a named
// pipe (FIFO), not a file", "is a device, not a file", or the system's reason.
bool OpenRegularFile(QFile& file, const QString& path, QString* why = nullptr);

// The same test without opening: empty when `path` names a regular file, else why not.
QString NotRegularFileReason(const QString& path);
