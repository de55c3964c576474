#pragma once

#include "journal/JournalEntry.h"

#include <QString>
#include <map>
#include <utility>

struct CurrentDeck;
struct DeckInPlay;
struct QuestionState;
struct ReadingFileData;
struct ReadingLayout;

// The journal's side of the reading on the table: which entry keeps it, the notes on the
// reading and on its cards, and what was last kept. Belongs to one reading: a new reading
// (another ReadingSerial) starts it afresh.
struct TableJournal {
  quint32 readingSerial = 0;
  qint64 entryId = 0;
  QString uid;
  QDateTime made;
  QString notes;
  QStringList tags;
  std::map<std::pair<int, int>, QString> cardNotes;  // (position, slot) -> note
  bool notesChanged = false;  // notes typed since the reading was last kept
  JournalEntry lastKept;      // compared with the table to tell whether it changed since
};

// The parts of the program state the journal reads from and writes to.
struct JournalTableParts {
  ReadingLayout& reading;
  DeckInPlay& deck;
  QuestionState& question;
  const CurrentDeck& currentDeck;
  TableJournal& table;
};

// Starts the table's journal afresh when the table holds another reading than it belongs to.
void FollowReading(JournalTableParts parts);
// The entry that keeps the reading on the table with its notes.
JournalEntry EntryFromTable(JournalTableParts parts);
// Remembers that `entry` (just stored) keeps the table's reading.
void MarkKept(JournalTableParts parts, const JournalEntry& entry);
// Whether the table's reading is kept as it is now, notes included.
bool IsKeptAsShown(JournalTableParts parts);
// A reading is worth keeping once a card lies on the table.
bool HasDealtCards(const ReadingLayout& reading);
// Whether every position holds its main card.
bool ReadingComplete(const ReadingLayout& reading);

// The reading file that puts the entry back on the table (spread, cards, orientations, the
// cards left in the deck, name, question and categories).
ReadingFileData ReadingFromEntry(const JournalEntry& entry);
// Lays the entry on the table as a reading file load does, and makes the table's journal the
// entry's, notes included. The caller checks the deck and redraws.
void OpenEntryOnTable(JournalTableParts parts, const JournalEntry& entry);

// Notes on a card of the table: read and written by the card viewer.
QString CardNote(const TableJournal& table, int position, int slot);
void SetCardNote(TableJournal& table, int position, int slot, const QString& note);
void SetReadingNotes(TableJournal& table, const QString& notes);
