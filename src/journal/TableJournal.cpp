/*
 * Links the reading on the table to its journal entry. Every function takes JournalTableParts by
 * value, but its members are references, so each change reaches the caller's state. Each function
 * calls FollowReading first, which clears the TableJournal when the table holds a reading with
 * another serial. This keeps notes from one reading off the next. EntryFromTable turns the table
 * into an entry, and MarkKept records the stored entry's id, uid and date along with a snapshot of
 * it. IsKeptAsShown takes a new snapshot and compares the two. OpenEntryOnTable goes the other
 * way: it lays an entry on the table and then marks it as kept.
 */
#include "journal/TableJournal.h"

#include "cards/CurrentDeck.h"
#include "interp/QuestionState.h"
#include "reading/DeckInPlay.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"
#include "readingfiles/ReadingState.h"

namespace {

// The entry as it stands, without what only storing gives it.
JournalEntry Comparable(JournalEntry entry) {
  // Only the contents are compared; the id, uid and date that storing assigns play no part in
  // deciding whether the reading changed.
  entry.id = 0;
  entry.uid.clear();
  entry.made = {};
  return entry;
}

}  // namespace

void FollowReading(JournalTableParts parts) {
  // An empty table holds no reading to keep notes on (a changed deck size empties it too).
  const bool emptied = !HasDealtCards(parts.reading) && parts.table.entryId == 0 && !parts.table.notesChanged;
  if (parts.table.readingSerial == parts.reading.ReadingSerial && !emptied) return;
  parts.table = TableJournal{};
  // Storing the new serial lets the next call see a match and keep whatever is typed from now on.
  parts.table.readingSerial = parts.reading.ReadingSerial;
}

JournalEntry EntryFromTable(JournalTableParts parts) {
  FollowReading(parts);
  const ReadingLayout& reading = parts.reading;
  JournalEntry entry;
  entry.id = parts.table.entryId;
  entry.uid = parts.table.uid;
  entry.made = parts.table.made;
  entry.name = parts.question.QuerentName;
  entry.question = parts.question.Question;
  entry.categories = parts.question.QuestionCategories;
  entry.spreadId = reading.SpreadId;
  entry.spreadName = reading.SpreadName;
  entry.largeTable = reading.LargeTable;
  entry.deckName = parts.currentDeck.DeckName;
  entry.deckSizeMode = parts.deck.DeckSizeMode;
  entry.reversedOn = parts.deck.ReversedOn;
  entry.reversePercent = parts.deck.ReversePercent;
  entry.notes = parts.table.notes;
  entry.tags = parts.table.tags;
  entry.deckString = parts.deck.DeckString;
  // The entry always carries a non-null deck string, empty when the deck holds none.
  if (entry.deckString.isNull()) entry.deckString = QByteArray("");
  // Layout index 0 is unused, so positions run 1..CardCount, capped at the last layout index. For
  // example, CardCount 10 with Layout size 8 gives last = 7. An empty layout gives -1 and no
  // positions.
  const int last = std::min<int>(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    JournalPosition position;
    position.label = pos.posName;
    position.comment = pos.Comment;
    position.categories = pos.Categories;
    position.row = pos.Row;
    position.col = pos.Col;
    // All four slots are recorded even when empty (card 0), so every position has the same shape.
    for (int slot = 0; slot < 4; ++slot) {
      JournalCard& card = position.cards[static_cast<size_t>(slot)];
      card.card = pos.Slot(slot);
      card.faceDown = pos.IsFaceDown(slot);
      // A note is only carried for a slot that holds a card, so a note left on an emptied slot is
      // not stored.
      card.note = card.card != 0 ? CardNote(parts.table, i, slot) : QString();
    }
    entry.positions.push_back(std::move(position));
  }
  return entry;
}

void MarkKept(JournalTableParts parts, const JournalEntry& entry) {
  FollowReading(parts);
  // The table as it is now, so a reading opened under other options still counts as kept.
  parts.table.entryId = entry.id;
  // These are set before the snapshot below, so the snapshot describes the table as it now belongs
  // to the stored entry.
  parts.table.uid = entry.uid;
  parts.table.made = entry.made;
  // The typed notes are now stored, so they no longer count as unsaved.
  parts.table.notesChanged = false;
  parts.table.lastKept = Comparable(EntryFromTable(parts));
}

bool IsKeptAsShown(JournalTableParts parts) {
  FollowReading(parts);
  // A reading that was never stored (entry id 0) never counts as kept.
  if (parts.table.entryId == 0) return false;
  return Comparable(EntryFromTable(parts)) == parts.table.lastKept;
}

bool HasDealtCards(const ReadingLayout& reading) {
  // Uses the same bounds as EntryFromTable, so "dealt" means a card in a slot that an entry would
  // record.
  const int last = std::min<int>(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    for (int slot = 0; slot < 4; ++slot) {
      if (pos.Slot(slot) != 0) return true;
    }
  }
  return false;
}

bool ReadingComplete(const ReadingLayout& reading) {
  // A reading with no positions is never complete, even though it has no empty position.
  return reading.CardCount > 0 && FirstEmptyPosition(reading) == -1;
}

ReadingFileData ReadingFromEntry(const JournalEntry& entry) {
  ReadingFileData file;
  file.QuerentName = entry.name;
  file.Question = entry.question;
  file.QuestionCategories = entry.categories;
  file.SpreadId = entry.spreadId;
  file.SpreadName = entry.spreadName;
  file.LargeTable = entry.largeTable;
  file.CardCount = static_cast<int>(entry.positions.size());
  // One extra LayoutPos keeps index 0 blank, so entry position i maps to layout index i + 1. For
  // example, 3 positions give a Layout of size 4.
  file.Layout.assign(entry.positions.size() + 1, LayoutPos{});
  for (size_t i = 0; i < entry.positions.size(); ++i) {
    const JournalPosition& position = entry.positions[i];
    LayoutPos& pos = file.Layout[i + 1];
    pos.posName = position.label;
    pos.Comment = position.comment;
    pos.Categories = position.categories;
    pos.Row = position.row;
    pos.Col = position.col;
    for (int slot = 0; slot < 4; ++slot) {
      const JournalCard& card = position.cards[static_cast<size_t>(slot)];
      pos.Slot(slot) = card.card;
      // An empty slot is never face down.
      pos.SetFaceDown(slot, card.faceDown && card.card != 0);
    }
  }
  file.DeckString = entry.deckString;
  return file;
}

void OpenEntryOnTable(JournalTableParts parts, const JournalEntry& entry) {
  TakeReadingFile(ReadingFromEntry(entry), parts.reading, parts.deck, parts.question);
  // The face-down state is the table's own; a reading file does not carry it.
  for (size_t i = 0; i < entry.positions.size() && i + 1 < parts.reading.Layout.size(); ++i) {
    for (int slot = 0; slot < 4; ++slot) {
      const JournalCard& card = entry.positions[i].cards[static_cast<size_t>(slot)];
      parts.reading.Layout[i + 1].SetFaceDown(slot, card.faceDown && card.card != 0);
    }
  }
  parts.table = TableJournal{};
  // The serial is read after loading, so the FollowReading call inside MarkKept sees a match and
  // keeps these notes.
  parts.table.readingSerial = parts.reading.ReadingSerial;
  parts.table.notes = entry.notes;
  parts.table.tags = entry.tags;
  for (size_t i = 0; i < entry.positions.size(); ++i) {
    for (int slot = 0; slot < 4; ++slot) {
      const QString& note = entry.positions[i].cards[static_cast<size_t>(slot)].note;
      // Entry positions are 0-based, while note keys use the table's 1-based position. Empty notes
      // are left out, as SetCardNote does.
      if (!note.isEmpty()) parts.table.cardNotes[{static_cast<int>(i + 1), slot}] = note;
    }
  }
  // This sets the id, uid, date and snapshot, so an entry just opened shows as kept until it is
  // edited.
  MarkKept(parts, entry);
}

QString CardNote(const TableJournal& table, int position, int slot) {
  const auto found = table.cardNotes.find({position, slot});
  return found == table.cardNotes.end() ? QString() : found->second;
}

void SetCardNote(TableJournal& table, int position, int slot, const QString& note) {
  // Writing the same note again does not mark the notes as changed.
  if (CardNote(table, position, slot) == note) return;
  if (note.isEmpty()) {
    // Empty notes are removed rather than stored, so the map never holds an empty string; CardNote
    // returns empty either way.
    table.cardNotes.erase({position, slot});
  } else {
    table.cardNotes[{position, slot}] = note;
  }
  table.notesChanged = true;
}

void SetReadingNotes(TableJournal& table, const QString& notes) {
  // Setting the same text does not mark the notes as changed.
  if (table.notes == notes) return;
  table.notes = notes;
  table.notesChanged = true;
}
