#include "components/Database.h"

#include "components/Messages.h"
#include "components/Paths.h"

#include <QFileInfo>
#include <QSqlError>
#include <atomic>

namespace {

const QString kCantOpenTitle = QStringLiteral("Can't Open Database");

QString NextConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("keswin-db-%1").arg(++counter);
}

bool IsLockedError(const QSqlError& error) {
  // SQLITE_BUSY (5) and SQLITE_LOCKED (6): another program holds the file.
  const QString code = error.nativeErrorCode();
  return code == u"5" || code == u"6" || error.databaseText().contains(QStringLiteral("locked"));
}

}  // namespace

QString DatabaseFilePath(const QString& appPath) { return ResolvePath(appPath + QStringLiteral("/RIdara.db")); }

DatabaseSession::DatabaseSession(const QString& filePath)
    : filePath_(filePath), connectionName_(NextConnectionName()) {
  // The driver would quietly create a missing file; a missing database is an error here.
  if (!QFileInfo(filePath_).isFile()) {
    failure_ = Failure::Missing;
    errorText_ = QStringLiteral("The file does not exist.");
    return;
  }
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
  db_.setDatabaseName(filePath_);
  // Copies of the program (batch runs beside each other and beside the interactive copy) hold
  // the lock for one operation, a few milliseconds; a lock held longer is another program's.
  db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kDatabaseLockWaitMs));
  if (!db_.open()) {
    failure_ = Failure::Unreadable;
    errorText_ = db_.lastError().databaseText();
    return;
  }
  QSqlQuery begin(db_);
  if (!begin.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
    const QSqlError error = begin.lastError();
    failure_ = IsLockedError(error) ? Failure::Locked : Failure::Unreadable;
    errorText_ = error.databaseText();
  }
}

DatabaseSession::~DatabaseSession() {
  if (db_.isValid()) {
    if (failure_ == Failure::None && !committed_) {
      QSqlQuery rollback(db_);
      rollback.exec(QStringLiteral("ROLLBACK"));
    }
    db_.close();
  }
  db_ = QSqlDatabase();
  if (QSqlDatabase::contains(connectionName_)) QSqlDatabase::removeDatabase(connectionName_);
}

QSqlQuery DatabaseSession::Prepare(const QString& sql) {
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  if (!query.prepare(sql)) prepareError_ = query.lastError().text();
  return query;
}

bool DatabaseSession::Commit() {
  if (failure_ != Failure::None || committed_) return false;
  QSqlQuery commit(db_);
  committed_ = commit.exec(QStringLiteral("COMMIT"));
  return committed_;
}

std::unique_ptr<DatabaseSession> OpenDatabase(const QString& appPath, Messages& messages) {
  const QString path = DatabaseFilePath(appPath);
  // The engine takes an empty file for an empty database; every table would then be missing.
  if (QFileInfo(path).isFile() && QFileInfo(path).size() == 0) {
    messages.Show(QStringLiteral("The database %1 could not be opened.\n\nThe file is empty: it is not a database.").arg(path),
                  kCantOpenTitle, MessageButtons::Ok, MessageIcon::Critical);
    return nullptr;
  }
  auto session = std::make_unique<DatabaseSession>(path);
  switch (session->failure()) {
    case DatabaseSession::Failure::None:
      return session;
    case DatabaseSession::Failure::Locked:
      messages.Show(session->errorText(), kCantOpenTitle, MessageButtons::Ok, MessageIcon::Critical);
      break;
    case DatabaseSession::Failure::Missing:
    case DatabaseSession::Failure::Unreadable:
      messages.Show(QStringLiteral("The database %1 could not be opened.\n\n%2")
                        .arg(session->filePath(), session->errorText()),
                    kCantOpenTitle, MessageButtons::Ok, MessageIcon::Critical);
      break;
  }
  return nullptr;
}

void ReportDatabaseError(const DatabaseSession& session, const QSqlQuery& query, Messages& messages) {
  messages.Show(QStringLiteral("The database %1 could not be read or written; it may be damaged.\n\n%2")
                    .arg(session.filePath(), session.prepareError().isEmpty() ? query.lastError().text()
                                                                              : session.prepareError()),
                QStringLiteral("Database Error"), MessageButtons::Ok, MessageIcon::Critical);
}

bool ExecOrReport(DatabaseSession& session, QSqlQuery& query, Messages& messages) {
  if (query.exec()) return true;
  ReportDatabaseError(session, query, messages);
  return false;
}

bool CreateTarotTables(DatabaseSession& session) {
  // AUTOINCREMENT: a deleted spread's ID is never handed to another spread.
  const char* const statements[] = {
      "CREATE TABLE \"Layouts\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Name\" TEXT,"
      " \"Card_Count\" INTEGER, \"DeckSize\" INTEGER, \"LargeTable\" INTEGER)",
      "CREATE TABLE \"Cards\" (\"ID\" INTEGER NOT NULL, \"Card_Nmbr\" INTEGER NOT NULL, \"Row\" REAL,"
      " \"Col\" REAL, \"posName\" TEXT, \"Comment\" TEXT, \"Categories\" TEXT, \"Crossing\" INTEGER,"
      " CONSTRAINT \"PrimaryKey\" PRIMARY KEY (\"ID\", \"Card_Nmbr\"))",
      "CREATE TABLE \"Category\" (\"CategoryIx\" INTEGER, \"CategoryNm\" TEXT)",
      "CREATE TABLE \"Interp\" (\"DeckIx\" INTEGER, \"Card\" TEXT, \"CategoryIx\" INTEGER,"
      " \"CategoryNm\" TEXT, \"Suit\" TEXT, \"SuitIx\" INTEGER, \"Text\" TEXT)",
      "CREATE UNIQUE INDEX \"CardCategory\" ON \"Interp\" (\"DeckIx\", \"CategoryIx\")",
      // One reversed meaning per card, apart from the category texts.
      "CREATE TABLE \"Reversed\" (\"DeckIx\" INTEGER PRIMARY KEY, \"Text\" TEXT)",
  };
  for (const char* sql : statements) {
    QSqlQuery query = session.Prepare(QString::fromLatin1(sql));
    if (!query.exec()) return false;
  }
  return true;
}

QString BoundedColumn(const char* column, int chars) {
  return QStringLiteral("substr(\"%1\", 1, %2)").arg(QString::fromLatin1(column)).arg(chars);
}

QString FieldText(const QVariant& field) {
  if (field.isNull()) return {};
  const QString text = field.toString();
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text[start] == u' ') ++start;
  while (end > start && text[end - 1] == u' ') --end;
  return text.mid(start, end - start);
}
