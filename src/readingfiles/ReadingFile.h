#pragma once

#include "reading/LayoutPos.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

// Everything a reading file holds: the reading's question, its spread as it was dealt, the
// dealt cards and the cards left in the deck.
struct ReadingFileData {
  QString QuerentName;
  QString Question;
  QString QuestionCategories;
  qint32 SpreadId = 0;
  QString SpreadName;
  int LargeTable = 0;
  // Positions 0 (the deck's place) to CardCount.
  int CardCount = 0;
  std::vector<LayoutPos> Layout = std::vector<LayoutPos>(1);
  // One byte per undealt card, its card number, top of the deck first.
  QByteArray DeckString;

  friend bool operator==(const ReadingFileData&, const ReadingFileData&) = default;
};

// Why a file could not be read or written, worded for a message box.
struct FileProblem {
  QString title;
  QString text;
};

// What a file preview shows.
struct ReadingPreview {
  QString QuerentName;
  QString Question;
  QString QuestionCategories;
};

struct ReadingFileRead {
  std::optional<ReadingFileData> reading;  // set when the file was accepted
  FileProblem problem;                      // otherwise why it was refused
};

// Files written before the large-table flag was stored take it from their spread: the
// lookup gives the stored spread's flag, or nothing when the spread is gone.
using LargeTableLookup = std::function<std::optional<int>(qint32 spreadId)>;

// The bytes of a reading file. Texts lose their outer blanks, the question's line breaks
// become CR LF, and a text longer than the format allows is stored empty. Nothing when the
// reading has fewer positions than its card count.
std::optional<QByteArray> ReadingFileBytes(const ReadingFileData& reading);

// Replaces the file whole or not at all. Returns the problem, or nothing on success.
std::optional<FileProblem> WriteReadingFile(const QString& path, const ReadingFileData& reading);

// The largest a reading file can be: the front, the deck's place and kMaxSpreadPositions
// positions with every text at its longest, and the deck. A larger file is refused unread.
extern const qint64 kMaxReadingFileBytes;

// Reads a file of either format; a refused file leaves nothing half read. Only a regular file
// is opened: a folder, pipe or device is refused by its kind.
ReadingFileRead ReadReadingFile(const QString& path, const LargeTableLookup& lookup = {});
ReadingFileRead ReadReadingFrom(QIODevice& in, const QString& path, const LargeTableLookup& lookup = {});

// The querent, question and question categories, or nothing when the file is not a reading.
std::optional<ReadingPreview> PeekReadingFile(const QString& path);
std::optional<ReadingPreview> PeekReadingFrom(QIODevice& in);

// Windows-1252 bytes for any text: a character the code page lacks becomes its nearest
// plain form (accents dropped, ligatures spelt out) or "?".
QByteArray EncodeCp1252Nearest(const QString& text);

// Every line break as CR LF.
QString WithCrLf(const QString& text);
