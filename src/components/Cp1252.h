#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every text file the program reads or writes is Windows-1252, one byte per character.
QString DecodeCp1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold become '?'.
QByteArray EncodeCp1252(const QString& text);

// Whether Windows-1252 holds every character of the text.
bool FitsCp1252(const QString& text);

// A file path as a value of a Windows-1252 file (the settings): unchanged when every character
// fits and it does not itself begin with "file:"; otherwise "file:" and the path, with each
// character Windows-1252 lacks, and every "%", written as %XX escapes of its UTF-8 bytes. So a
// path is never stored with "?" in place of a letter, and stays readable.
QString PathToCp1252Value(const QString& path);
// The path such a value stands for.
QString PathFromCp1252Value(const QString& value);

// Whole-file helpers; the path is resolved without regard to letter case, and only a regular file
// is read (see OpenRegularFile). With maxBytes at 0 or more, a file longer than that is not read:
// nothing is returned and `tooLarge` is set. `why`, when given, says why nothing was returned, in
// words that follow the file's name.
std::optional<QByteArray> ReadBinaryFile(const QString& path, qint64 maxBytes = -1, bool* tooLarge = nullptr,
                                         QString* why = nullptr);
std::optional<QString> ReadTextFile(const QString& path, qint64 maxBytes = -1, bool* tooLarge = nullptr,
                                    QString* why = nullptr);

// Settings and command files may also come from programs that write UTF-8: bytes that begin
// with the UTF-8 byte-order mark, or that hold a byte above 127 and are valid UTF-8 throughout,
// are UTF-8; anything else is Windows-1252 (pure ASCII reads the same either way).
bool IsUtf8Text(const QByteArray& bytes);
// The text of such bytes, without the byte-order mark.
QString DecodeTextFile(const QByteArray& bytes);
// ReadTextFile with that choice of encoding.
std::optional<QString> ReadSettingsTextFile(const QString& path, qint64 maxBytes = -1, bool* tooLarge = nullptr,
                                            QString* why = nullptr);
// Writes to a temporary file and renames it into place, so a failed write keeps the old file.
// `error`, when given, receives the system's reason for a failure.
bool WriteFileAtomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);
