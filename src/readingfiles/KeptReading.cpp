/*
 * Reduces the table's reading and its question to the user's work, and compares this with the copy
 * kept at the last save or load, so a reading that matches that copy can be replaced without
 * asking.
 */
#include "readingfiles/KeptReading.h"

#include "interp/QuestionState.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"

ReadingFileData ReadingWork(const ReadingLayout& reading, const QuestionState& question) {
  ReadingFileData work;
  work.QuerentName = question.QuerentName.trimmed();
  work.Question = WithCrLf(question.Question.trimmed());
  work.QuestionCategories = question.QuestionCategories;
  work.SpreadId = reading.SpreadId;
  work.SpreadName = reading.SpreadName;
  work.LargeTable = reading.LargeTable;
  work.CardCount = reading.CardCount;
  work.Layout = reading.Layout;
  for (LayoutPos& pos : work.Layout) {
    // Boxes and face-down states are cleared in the copy, so laying out or turning cards never
    // makes a reading look changed.
    pos.X1 = pos.Y1 = pos.X2 = pos.Y2 = 0;
    pos.FaceDown = {};
  }
  return work;
}

void MarkReadingKept(KeptReading& kept, const ReadingLayout& reading, const QuestionState& question) {
  kept.last = ReadingWork(reading, question);
}

bool ReadingWouldBeLost(const KeptReading& kept, const ReadingLayout& reading, const QuestionState& question) {
  // A table with no dealt cards has nothing to lose.
  if (CountDealt(reading) == 0) return false;
  return !kept.last || *kept.last != ReadingWork(reading, question);
}
