/*
 * Moves a reading between the state in play (layout, deck and question) and the ReadingFileData a
 * file keeps. It also fills in from the spread store what a file lacks: which positions lie across
 * another, and the large-table flag. ReadingFileFrom and TakeReadingFile copy the same nine fields
 * in opposite directions.
 */
#include "readingfiles/ReadingState.h"

#include "components/Messages.h"
#include "interp/QuestionState.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "spreads/SpreadStore.h"

#include <algorithm>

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
  // The serial is raised each time a file's reading replaces the one in play. The file is taken by
  // value so that its fields can be moved in.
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

void TakeStoredCrossings(ReadingLayout& reading, const QString& appPath) {
  // Every flag is cleared first, so spread ID 0 or a spread that cannot be loaded leaves all
  // positions upright.
  for (LayoutPos& pos : reading.Layout) pos.Crossing = false;
  ScriptedMessages quiet;  // a spread that cannot be read only leaves the cards upright
  SpreadDesign stored;
  if (reading.SpreadId == 0 || !LoadSpreadDesign(appPath, quiet, reading.SpreadId, stored)) return;
  const size_t count = std::min(reading.Layout.size(), stored.DesignLayout.size());
  // Index 0, the deck's place, is skipped. Position 2 crosses only if stored position 2 crosses at
  // the same row and column.
  for (size_t i = 1; i < count; ++i) {
    LayoutPos& pos = reading.Layout[i];
    const LayoutPos& kept = stored.DesignLayout[i];
    pos.Crossing = kept.Crossing && kept.Row == pos.Row && kept.Col == pos.Col;
  }
}

LargeTableLookup StoredLargeTable(const QString& appPath, Messages& messages) {
  // The lambda keeps a reference to messages, so that object must outlive the returned lookup.
  return [appPath, &messages](qint32 spreadId) -> std::optional<int> {
    const std::optional<SpreadHeader> header = ReadSpreadHeader(appPath, messages, spreadId);
    if (!header) return std::nullopt;
    return header->LargeTable;
  };
}
