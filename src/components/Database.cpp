#include "components/Database.h"

#include "components/DatabaseCheckStamp.h"
#include "components/Messages.h"
#include "components/Paths.h"

#include "components/RegularFile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>
#include <sqlite3.h>

namespace {

const QString kCantOpenTitle = QStringLiteral("Can't Open Database");

QString NextConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("keswin-db-%1").arg(++counter);
}

// What this run has found out about its database files.
struct RunRecord {
  QMutex mutex;
  QSet<QString> checked;  // files whose first open ran the check
  QSet<QString> damageReported;
  std::atomic<int> failures{0};
};

RunRecord& Record() {
  static RunRecord record;
  return record;
}

// True the first time it is asked for `key` in `set`.
bool FirstTime(QSet<QString>& set, const QString& key) {
  QMutexLocker lock(&Record().mutex);
  if (set.contains(key)) return false;
  set.insert(key);
  return true;
}

bool IsCorruptText(const QString& text) {
  return text.contains(QStringLiteral("malformed"), Qt::CaseInsensitive) ||
         text.contains(QStringLiteral("not a database"), Qt::CaseInsensitive) ||
         text.contains(QStringLiteral("corrupt"), Qt::CaseInsensitive);
}

bool IsCorruptError(const QSqlError& error) {
  // SQLITE_CORRUPT (11) and SQLITE_NOTADB (26).
  const QString code = error.nativeErrorCode();
  return code == u"11" || code == u"26" || IsCorruptText(error.databaseText());
}

// The step a statement belongs to, named by its table.
QString StepOf(const QString& sql) {
  static const QRegularExpression table(QStringLiteral("\\b(?:FROM|INTO|UPDATE|TABLE)\\s+\"?(\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = table.match(sql);
  return match.hasMatch() ? QStringLiteral("reading the table \"%1\"").arg(match.captured(1))
                          : QStringLiteral("a database operation");
}

int StopAfterDeadline(void* deadline) { return static_cast<QDeadlineTimer*>(deadline)->hasExpired() ? 1 : 0; }

bool IsLockedError(const QSqlError& error) {
  // SQLITE_BUSY (5) and SQLITE_LOCKED (6): another program holds the file.
  const QString code = error.nativeErrorCode();
  return code == u"5" || code == u"6" || error.databaseText().contains(QStringLiteral("locked"));
}

}  // namespace

QString DatabaseFilePath(const QString& appPath) { return ResolvePath(appPath + QStringLiteral("/RIdara.db")); }

DatabaseSession::DatabaseSession(const QString& filePath)
    : filePath_(filePath), connectionName_(NextConnectionName()) {
  // The driver would quietly create a missing file; a missing database is an error here, and a
  // pipe or folder in its place is no database at all.
  if (const QString why = NotRegularFileReason(filePath_); !why.isEmpty()) {
    failure_ = why == u"does not exist" ? Failure::Missing : Failure::NotAFile;
    errorText_ = QStringLiteral("The file %1.").arg(why);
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

QString DatabaseSession::QuickCheck(int milliseconds) {
  if (failure_ != Failure::None) return {};
  sqlite3* handle = nullptr;
  const QVariant driverHandle = db_.driver()->handle();
  if (driverHandle.isValid() && qstrcmp(driverHandle.typeName(), "sqlite3*") == 0) {
    handle = *static_cast<sqlite3* const*>(driverHandle.constData());
  }
  // The check reads the whole file; past the deadline it is given up, and the file counts as
  // sound (an interrupted check says nothing).
  QDeadlineTimer deadline(milliseconds);
  if (handle) sqlite3_progress_handler(handle, 1000, StopAfterDeadline, &deadline);
  QSqlQuery check(db_);
  QString found;
  checkCompleted_ = false;
  if (check.exec(QStringLiteral("PRAGMA quick_check(5)"))) {
    QStringList lines;
    while (check.next()) lines << check.value(0).toString();
    checkCompleted_ = !check.lastError().isValid();
    if (lines != QStringList{QStringLiteral("ok")}) found = lines.join(QStringLiteral("; "));
  } else if (IsCorruptError(check.lastError())) {
    found = check.lastError().databaseText();
  }
  check.finish();
  if (handle) sqlite3_progress_handler(handle, 0, nullptr, nullptr);
  return found;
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
      // The first open of the file in this run checks it, so damage that reads as missing rows
      // (a zeroed index page) is said once instead of giving empty texts without a word.
      if (FirstTime(Record().checked, session->filePath())) {
        const DatabaseCheckStamp stamp;
        if (!stamp.PassedUnchanged(session->filePath())) {
          if (const QString damage = session->QuickCheck(kDatabaseCheckMs); !damage.isEmpty()) {
            ReportDamagedDatabase(session->filePath(), QStringLiteral("the check when it was first opened"), damage, messages);
          } else if (session->checkCompleted()) {
            stamp.RecordPassed(session->filePath());
          }
        }
      }
      return session;
    case DatabaseSession::Failure::Locked:
      messages.Show(QStringLiteral("The database %1 is held by another program and could not be opened.\n\n%2")
                        .arg(session->filePath(), session->errorText()),
                    kCantOpenTitle, MessageButtons::Ok, MessageIcon::Critical);
      break;
    case DatabaseSession::Failure::Missing:
    case DatabaseSession::Failure::NotAFile:
    case DatabaseSession::Failure::Unreadable:
      messages.Show(QStringLiteral("The database %1 could not be opened.\n\n%2")
                        .arg(session->filePath(), session->errorText()),
                    kCantOpenTitle, MessageButtons::Ok, MessageIcon::Critical);
      break;
  }
  ++Record().failures;
  return nullptr;
}

void ReportDamagedDatabase(const QString& filePath, const QString& step, const QString& detail, Messages& messages) {
  ++Record().failures;
  if (!FirstTime(Record().damageReported, filePath)) return;
  messages.Show(QStringLiteral("The database %1 is damaged (found in %2); texts, spreads or categories may be "
                               "missing.\n\n%3")
                    .arg(filePath, step, detail),
                QStringLiteral("Damaged Database"), MessageButtons::Ok, MessageIcon::Critical);
}

int DatabaseFailuresReported() { return Record().failures; }

void ReportDatabaseError(const DatabaseSession& session, const QSqlQuery& query, Messages& messages) {
  if (IsCorruptError(query.lastError()) || IsCorruptText(session.prepareError())) {
    ReportDamagedDatabase(session.filePath(), StepOf(query.lastQuery()),
                          session.prepareError().isEmpty() ? query.lastError().text() : session.prepareError(), messages);
    return;
  }
  ++Record().failures;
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
