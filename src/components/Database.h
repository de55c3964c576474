#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

class Messages;

// The file that holds the spreads, categories and interpretations.
QString DatabaseFilePath(const QString& appPath);

// How long an operation waits for the lock that another copy of the program holds.
inline constexpr int kDatabaseLockWaitMs = 2000;

// One database operation: opens the file, holds an exclusive lock (waiting at most
// kDatabaseLockWaitMs for it) until it ends, and closes the file again. Without Commit the work
// is rolled back.
class DatabaseSession {
 public:
  enum class Failure { None, Missing, NotAFile, Locked, Unreadable };

  explicit DatabaseSession(const QString& filePath);
  ~DatabaseSession();
  DatabaseSession(const DatabaseSession&) = delete;
  DatabaseSession& operator=(const DatabaseSession&) = delete;

  bool IsOpen() const { return failure_ == Failure::None; }
  Failure failure() const { return failure_; }
  // The engine's own description of why the open failed.
  QString errorText() const { return errorText_; }
  QString filePath() const { return filePath_; }

  // A prepared statement on this connection; values are always bound, never pasted in.
  QSqlQuery Prepare(const QString& sql);
  // Why the last statement that could not be prepared failed (a missing table, a damaged
  // file); empty when every statement was prepared.
  QString prepareError() const { return prepareError_; }
  bool Commit();
  // SQLite's quick check of the whole file, given up after `milliseconds`: what it found wrong,
  // or empty when the file is sound (or the check was given up).
  QString QuickCheck(int milliseconds);
  // Whether the last QuickCheck read the whole file (it was not given up).
  bool checkCompleted() const { return checkCompleted_; }

 private:
  QString filePath_;
  bool checkCompleted_ = false;
  QString connectionName_;
  QSqlDatabase db_;
  Failure failure_ = Failure::None;
  QString errorText_;
  QString prepareError_;
  bool committed_ = false;
};

// Opens a session and reports a failure to open in a "Can't Open Database" box: the
// engine's text when another program holds the file, a message naming the file when it is
// missing or damaged. Null when the database could not be opened.
std::unique_ptr<DatabaseSession> OpenDatabase(const QString& appPath, Messages& messages);

// How long the check on a database's first open in a run may take.
inline constexpr int kDatabaseCheckMs = 1500;

// Reports a statement that failed on an open database (a damaged file or a missing table). A
// damaged file is reported as by ReportDamagedDatabase.
void ReportDatabaseError(const DatabaseSession& session, const QSqlQuery& query, Messages& messages);

// Reports a damaged database file once per run, naming the file and the step that found it, in
// a "Damaged Database" box; later damage of the same file is counted but not shown again.
void ReportDamagedDatabase(const QString& filePath, const QString& step, const QString& detail, Messages& messages);

// How many database failures (files that could not be opened, damage, failed statements) this
// run has reported so far; a run without windows compares it to tell that what it read may be
// incomplete.
int DatabaseFailuresReported();

// Runs a prepared statement; false (and a report) when it fails.
bool ExecOrReport(DatabaseSession& session, QSqlQuery& query, Messages& messages);

// Creates the four tables and their indexes in an empty database (the build's generator
// and test fixtures use it).
bool CreateTarotTables(DatabaseSession& session);

// A text column in a SELECT, read at most `chars` characters long: the engine cuts the value,
// so that a damaged row holding megabytes is never copied whole into the program.
QString BoundedColumn(const char* column, int chars);
// The longest name, label, comment or category list read from the database: far above what
// the program stores (labels and comments stop at 255 characters).
inline constexpr int kMaxFieldChars = 1000;

// A text field read null-safe: Null gives "", anything else its text without leading and
// trailing blanks (line breaks are kept).
QString FieldText(const QVariant& field);
