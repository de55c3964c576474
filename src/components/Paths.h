#pragma once

#include <QString>

// File and folder names are matched without regard to letter case: ResolvePath finds an
// existing file or folder whatever the case of each component ("tiles/02.jpg" finds
// "Tiles/02.jpg"). Where nothing matches, the part that exists is resolved and the rest
// is kept as written, so the result is still the right name for a file about to be created.
QString ResolvePath(const QString& path);

// True when the named file or folder exists (any letter case).
bool PathExists(const QString& path);

// Makes sure the folder exists, reusing one that differs only in case; returns its real path,
// or an empty string when it cannot be created.
QString EnsureFolder(const QString& path);

// The program's folder: TAROT_APP_PATH when set, else the folder of the executable.
// Without a trailing separator.
QString DefaultAppPath();
