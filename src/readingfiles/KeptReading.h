#pragma once

#include "readingfiles/ReadingFile.h"

#include <optional>

struct QuestionState;
struct ReadingLayout;

// The reading as it was last saved or loaded: the table's reading that still equals it is
// kept somewhere and can be thrown away without asking.
struct KeptReading {
  std::optional<ReadingFileData> last;
};

// What of the table's reading is the user's work: the spread, the places with their cards,
// whom it is for, the question and its categories. The order of the undealt deck, the card
// boxes and which cards lie face down are the table's, not the reading's.
ReadingFileData ReadingWork(const ReadingLayout& reading, const QuestionState& question);

void MarkReadingKept(KeptReading& kept, const ReadingLayout& reading, const QuestionState& question);

// True when the table holds dealt cards and the reading differs from the one last saved or
// loaded (or none was).
bool ReadingWouldBeLost(const KeptReading& kept, const ReadingLayout& reading, const QuestionState& question);
