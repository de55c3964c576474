// Damaged and misplaced database files: each is said once, naming the file and the step.
#include "components/Database.h"
#include "components/Messages.h"
#include "support/Bounded.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A database with enough texts that its index takes pages of its own.
void FillTexts(TestDatabase& database) {
  // The recursive query makes 2001 rows, i from 0 to 2000, with DeckIx = i / 32 (0 to 62) and
  // CategoryIx = i % 32.
  database.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                               "INSERT INTO Interp (DeckIx, Card, CategoryIx, CategoryNm, Suit, SuitIx, Text) "
                               "SELECT i / 32, '', i % 32, '', '', 0, 'Text ' || i FROM n"));
}

}  // namespace

// ZeroRootPage wipes the root page of the CardCategory index. The open must still return a
// session, while its first-open check reports the damage once, names the file and raises
// DatabaseFailuresReported.
TEST(DatabaseDamage, AZeroedIndexPageIsFoundWhenTheFileIsFirstOpenedAndSaidOnce) {
  TempApp app;
  TestDatabase database(app.path());
  FillTexts(database);
  database.ZeroRootPage(QStringLiteral("CardCategory"));
  ScriptedMessages messages;
  // The failure counter lasts for the whole run, so each test compares against its value at the
  // start.
  const int before = DatabaseFailuresReported();
  {
    BoundedRun bound("the first open");
    EXPECT_NE(OpenDatabase(app.path(), messages), nullptr);
  }
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Damaged Database"));
  EXPECT_TRUE(messages.shown()[0].text.contains(database.path())) << messages.shown()[0].text.toStdString();
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("first opened"))) << messages.shown()[0].text.toStdString();
  EXPECT_GT(DatabaseFailuresReported(), before);
  // Later opens in the same run neither check nor say it again.
  EXPECT_NE(OpenDatabase(app.path(), messages), nullptr);
  EXPECT_EQ(messages.shown().size(), 1u);
}

// An intact database gives no report and leaves the counter where it was.
TEST(DatabaseDamage, ASoundFileSaysNothing) {
  TempApp app;
  TestDatabase database(app.path());
  FillTexts(database);
  ScriptedMessages messages;
  const int before = DatabaseFailuresReported();
  EXPECT_NE(OpenDatabase(app.path(), messages), nullptr);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(DatabaseFailuresReported(), before);
}

// Three sessions each query the damaged Interp table. Every query must fail or return no row, yet
// only the first open's check produces a message.
TEST(DatabaseDamage, ACorruptionMetByAStatementNamesTheFileAndTheStepOnce) {
  TempApp app;
  TestDatabase database(app.path());
  FillTexts(database);
  database.ZeroRootPage(QStringLiteral("Interp"));
  ScriptedMessages messages;
  // The first open's check says it once; the statements that meet the damage later add nothing.
  for (int i = 0; i < 3; ++i) {
    auto session = OpenDatabase(app.path(), messages);
    ASSERT_NE(session, nullptr);
    QSqlQuery query = session->Prepare(QStringLiteral("SELECT \"Text\" FROM \"Interp\" WHERE \"DeckIx\" = 1"));
    EXPECT_FALSE(ExecOrReport(*session, query, messages) && query.next());
  }
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Damaged Database"));
  EXPECT_TRUE(messages.shown()[0].text.contains(database.path()));
}

// The first open checks the file while it is sound, and the damage made afterwards is expected to
// go unchecked at the next open. The SELECT therefore meets it, and its report names the Interp
// table being read.
TEST(DatabaseDamage, AStatementsCorruptionErrorNamesItsTable) {
  TempApp app;
  TestDatabase database(app.path());
  FillTexts(database);
  ScriptedMessages messages;
  // Checked while sound, then damaged: the statement is the step that finds it.
  ASSERT_NE(OpenDatabase(app.path(), messages), nullptr);
  database.ZeroRootPage(QStringLiteral("Interp"));
  auto session = OpenDatabase(app.path(), messages);
  ASSERT_NE(session, nullptr);
  QSqlQuery query = session->Prepare(QStringLiteral("SELECT \"Text\" FROM \"Interp\" WHERE \"DeckIx\" = 1"));
  EXPECT_FALSE(ExecOrReport(*session, query, messages) && query.next());
  ASSERT_EQ(messages.shown().size(), 1u) << (messages.shown().empty() ? "" : messages.shown()[0].text.toStdString());
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Damaged Database"));
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("reading the table \"Interp\"")))
      << messages.shown()[0].text.toStdString();
}

// A FIFO and a folder each stand where RIdara.db belongs. Each must give no session and a single
// "Can't Open Database" message that names the path and says what it is, not that it is missing.
TEST(DatabaseDamage, APipeOrFolderInTheDatabasesPlaceIsNotAFile) {
  const struct {
    const char* kind;
    const char* why;
  } cases[] = {{"fifo", "is a named pipe (FIFO), not a file"}, {"folder", "is a folder, not a file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    TempApp app;
    const QString path = app.file(QStringLiteral("RIdara.db"));
    if (QByteArray(c.kind) == "fifo") {
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      ASSERT_TRUE(QDir(app.path()).mkdir(QStringLiteral("RIdara.db")));
    }
    ScriptedMessages messages;
    {
      BoundedRun bound(c.kind);
      EXPECT_EQ(OpenDatabase(app.path(), messages), nullptr);
    }
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Can't Open Database"));
    EXPECT_TRUE(messages.shown()[0].text.contains(path));
    EXPECT_TRUE(messages.shown()[0].text.contains(QString::fromLatin1(c.why))) << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(messages.shown()[0].text.contains(QStringLiteral("does not exist")));
  }
}
