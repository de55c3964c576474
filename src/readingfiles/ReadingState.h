#pragma once

#include "readingfiles/ReadingFile.h"

class Messages;
struct DeckInPlay;
struct QuestionState;
struct ReadingLayout;

// The reading as a file keeps it: the spread as it was dealt, the cards on its positions,
// the cards left in the deck, and whom it is for with the question and its categories.
ReadingFileData ReadingFileFrom(const ReadingLayout& reading, const DeckInPlay& deck, const QuestionState& question);

// Puts a reading read from a file in place of the one in play. The deck size, the options,
// the printed name and question, the category names and the stored spread stay as they were.
void TakeReadingFile(ReadingFileData file, ReadingLayout& reading, DeckInPlay& deck, QuestionState& question);

// A reading file does not hold which positions lie across another: they are taken, without a
// word, from the stored spread of the reading's ID where a position lies at the same place as
// stored; every other position lies upright.
void TakeStoredCrossings(ReadingLayout& reading, const QString& appPath);

// For files that do not carry the large-table flag: the flag of their spread in the store,
// nothing when the spread is no longer stored.
LargeTableLookup StoredLargeTable(const QString& appPath, Messages& messages);
