#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

// One card place of a kept position: slot 0 is the main card, 1 to 3 the extras laid on it.
struct JournalCard {
  qint16 card = 0;  // negative: reversed; 0: empty
  bool faceDown = false;
  QString note;  // what the reader made of this card
  friend bool operator==(const JournalCard&, const JournalCard&) = default;
};

// A position of the spread as it was when the reading was kept.
struct JournalPosition {
  QString label;
  QString comment;
  QString categories;
  float row = 0;
  float col = 0;
  std::array<JournalCard, 4> cards{};  // slot 0 the main card, 1 to 3 the extras
  friend bool operator==(const JournalPosition&, const JournalPosition&) = default;
};

// A reading kept in the journal, with everything needed to lay it on the table again.
struct JournalEntry {
  qint64 id = 0;      // 0: not stored yet
  QString uid;        // stays with the entry through export and import
  QDateTime made;     // when the reading was kept first (UTC)
  QString name;
  QString question;
  QString categories;  // the question's category list
  qint32 spreadId = 0;
  QString spreadName;
  int largeTable = 0;
  QString deckName;    // the deck's folder
  int deckSizeMode = 0;  // 0 complete deck, 1 Major Arcana, 2 court cards
  bool reversedOn = false;
  float reversePercent = 28;
  QString notes;       // on the whole reading
  QStringList tags;
  std::vector<JournalPosition> positions;  // positions 1 to CardCount
  QByteArray deckString;                   // the cards left in the deck

  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// Every card of an entry that lies on the table, in position and slot order.
std::vector<qint16> EntryCards(const JournalEntry& entry);

// Tags without outer or doubled blanks, tabs or line breaks, each once (letter case aside).
QStringList CleanTags(const QStringList& tags);

// What a list of entries shows without reading every position.
struct JournalSummary {
  qint64 id = 0;
  QDateTime made;
  QString name;
  QString question;
  QString spreadName;
  QString deckName;
  std::vector<qint16> cards;
};

// Which entries a list, a search or the statistics look at; empty fields do not filter.
struct JournalFilter {
  QString text;       // words searched in name, question, notes and tags
  int card = 0;       // 1..78, either way up
  QString spreadName;
  QString deckName;
  QString tag;
  QDate from;         // inclusive, local dates
  QDate to;
  bool operator==(const JournalFilter&) const = default;
};
