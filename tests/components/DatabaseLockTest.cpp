// Another copy of the program holds the database for one operation; a session opened meanwhile
// waits for it instead of reporting the database as held by another program.
#include "components/Database.h"
#include "components/Messages.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// A separate process takes the exclusive lock, says so, and lets it go after `seconds`.
bool HoldLockFor(QProcess& holder, const QString& file, double seconds) {
  holder.start(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sqlite3, sys, time\n"
                               "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                               "c.execute('BEGIN EXCLUSIVE')\n"
                               "print('held', flush=True)\n"
                               "time.sleep(float(sys.argv[2]))\n"
                               "c.execute('ROLLBACK')\n"),
                file, QString::number(seconds)});
  return holder.waitForReadyRead(10000) && holder.readLine().trimmed() == "held";
}

}  // namespace

TEST(DatabaseLockTest, ALockHeldForOneOperationIsWaitedFor) {
  TempApp app;
  TestDatabase database(app.path());
  QProcess holder;
  if (!HoldLockFor(holder, database.path(), 0.3)) GTEST_SKIP() << "python3 with sqlite3 is needed";
  DatabaseSession session(DatabaseFilePath(app.path()));
  EXPECT_TRUE(session.IsOpen()) << session.errorText().toStdString();
  holder.waitForFinished(10000);
}

TEST(DatabaseLockTest, ALockHeldLongerIsReportedAsHeld) {
  TempApp app;
  TestDatabase database(app.path());
  QProcess holder;
  if (!HoldLockFor(holder, database.path(), kDatabaseLockWaitMs / 1000.0 + 3)) {
    GTEST_SKIP() << "python3 with sqlite3 is needed";
  }
  DatabaseSession session(DatabaseFilePath(app.path()));
  EXPECT_EQ(session.failure(), DatabaseSession::Failure::Locked);
  // The message names the file, not only the engine's "database is locked".
  ScriptedMessages messages;
  EXPECT_EQ(OpenDatabase(app.path(), messages), nullptr);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(database.path())) << messages.shown()[0].text.toStdString();
  holder.kill();
  holder.waitForFinished(10000);
}
