#include "readingfiles/ReadingState.h"

#include "interp/QuestionState.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "spreads/SpreadStore.h"

ReadingFileData ReadingFileFrom(const ReadingLayout& reading, const DeckInPlay& deck, const QuestionState& question) {
  ReadingFileData file;
  file.QuerentName = question.QuerentName;
  file.Question = question.Question;
  file.QuestionCategories = question.QuestionCategories;
  file.SpreadId = reading.SpreadId;
  file.SpreadName = reading.SpreadName;
  file.LargeTable = reading.LargeTable;
  file.CardCount = reading.CardCount;
  file.Layout = reading.Layout;
  file.DeckString = deck.DeckString;
  return file;
}

void TakeReadingFile(ReadingFileData file, ReadingLayout& reading, DeckInPlay& deck, QuestionState& question) {
  ++reading.ReadingSerial;
  reading.Layout = std::move(file.Layout);
  reading.CardCount = file.CardCount;
  reading.SpreadId = file.SpreadId;
  reading.SpreadName = std::move(file.SpreadName);
  reading.LargeTable = file.LargeTable;
  deck.DeckString = std::move(file.DeckString);
  question.QuerentName = std::move(file.QuerentName);
  question.Question = std::move(file.Question);
  question.QuestionCategories = std::move(file.QuestionCategories);
}

LargeTableLookup StoredLargeTable(const QString& appPath, Messages& messages) {
  return [appPath, &messages](qint32 spreadId) -> std::optional<int> {
    const std::optional<SpreadHeader> header = ReadSpreadHeader(appPath, messages, spreadId);
    if (!header) return std::nullopt;
    return header->LargeTable;
  };
}
