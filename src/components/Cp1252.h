#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every text file the program reads or writes is Windows-1252, one byte per character.
QString DecodeCp1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold become '?'.
QByteArray EncodeCp1252(const QString& text);

// Whole-file helpers; the path is resolved without regard to letter case.
std::optional<QByteArray> ReadBinaryFile(const QString& path);
std::optional<QString> ReadTextFile(const QString& path);
// Writes to a temporary file and renames it into place, so a failed write keeps the old file.
bool WriteFileAtomic(const QString& path, const QByteArray& bytes);
bool WriteTextFile(const QString& path, const QString& text);
