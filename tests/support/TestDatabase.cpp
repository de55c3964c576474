/*
 * Creates RIdara.db in the test's program folder with the program's tables, then fills it one row
 * per call. Each insert opens its own DatabaseSession, binds the values in order and commits, so a
 * row is stored before the next call begins. Any failure throws with the statement and the error
 * text. Scalar and ZeroRootPage read through a session of the same kind.
 */
#include "support/TestDatabase.h"

#include "components/Database.h"

#include <QFile>
#include <QSqlError>
#include <stdexcept>

TestDatabase::TestDatabase(const QString& appPath) : path_(appPath + QStringLiteral("/RIdara.db")) {
  QFile file(path_);
  // Opening for writing creates the file, or empties an existing one, before the tables are made.
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot create the test database");
  file.close();
  DatabaseSession session(path_);
  if (!session.IsOpen() || !CreateTarotTables(session) || !session.Commit()) {
    throw std::runtime_error("cannot create the test tables");
  }
}

void TestDatabase::Run(const QString& sql, const QVariantList& values) {
  DatabaseSession session(path_);
  QSqlQuery query = session.Prepare(sql);
  // Values bind to the ? marks by position, so their order must match the column list of the
  // statement.
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec() || !session.Commit()) {
    throw std::runtime_error((sql + QStringLiteral(": ") + query.lastError().text()).toStdString());
  }
}

void TestDatabase::AddSpread(int id, const QString& name, int cardCount, int deckSize, int largeTable) {
  Run(QStringLiteral("INSERT INTO Layouts (ID, Name, Card_Count, DeckSize, LargeTable) VALUES (?, ?, ?, ?, ?)"),
      {id, name, cardCount, deckSize, largeTable});
}

void TestDatabase::AddPosition(int id, int number, double row, double col, const QVariant& label,
                               const QVariant& comment, const QVariant& categories) {
  Run(QStringLiteral("INSERT INTO Cards (ID, Card_Nmbr, Row, Col, posName, Comment, Categories)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?)"),
      {id, number, row, col, label, comment, categories});
}

void TestDatabase::AddCategory(int index, const QString& name) {
  Run(QStringLiteral("INSERT INTO Category (CategoryIx, CategoryNm) VALUES (?, ?)"), {index, name});
}

void TestDatabase::AddText(int card, int category, const QVariant& text) {
  // Card, CategoryNm and Suit are stored as empty strings and SuitIx as 0; only the deck index,
  // category and text vary.
  Run(QStringLiteral("INSERT INTO Interp (DeckIx, Card, CategoryIx, CategoryNm, Suit, SuitIx, Text)"
                     " VALUES (?, '', ?, '', '', 0, ?)"),
      {card, category, text});
}

void TestDatabase::AddReversed(int card, const QString& text) {
  Run(QStringLiteral("INSERT INTO Reversed (DeckIx, Text) VALUES (?, ?)"), {card, text});
}

void TestDatabase::Exec(const QString& sql) { Run(sql, {}); }

QVariant TestDatabase::Scalar(const QString& sql) {
  DatabaseSession session(path_);
  QSqlQuery query = session.Prepare(sql);
  // This throws when the statement fails or returns no row, so a returned value is always the
  // first column of the first row.
  if (!query.exec() || !query.next()) throw std::runtime_error(sql.toStdString());
  return query.value(0);
}

void TestDatabase::ZeroRootPage(const QString& tableOrIndex) {
  // Root pages are numbered from 1, so page n begins at byte (n - 1) times the page size; page 3
  // with 4096-byte pages starts at 8192.
  const qint64 pageSize = Scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
  QString name = tableOrIndex;
  // Single quotes are doubled because the name is pasted into the SQL text.
  name.replace(u'\'', QStringLiteral("''"));
  const qint64 page = Scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(name)).toLongLong();
  QFile file(path_);
  // An unknown name gives no row, and Scalar throws. A root page below 1, as sqlite_master records
  // for a view, throws here instead.
  if (page < 1 || !file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * pageSize) ||
      file.write(QByteArray(pageSize, '\0')) != pageSize) {
    throw std::runtime_error("cannot damage the test database");
  }
}
