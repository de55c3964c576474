#include "shell/SingleInstance.h"
#include "support/TempApp.h"

#include <QDir>
#include <QFile>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each test keeps its sockets and locks in its own folder, so that no other copy is found.
class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldTemp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(app.path()));
  }
  void TearDown() override { qputenv("TMPDIR", oldTemp_); }

  TempApp app;
  QString folder = QStringLiteral("/opt/keswin");

 private:
  QByteArray oldTemp_;
};

}  // namespace

TEST_F(SingleInstanceTest, OfCopiesStartedTogetherOnlyTheFirstClaimRuns) {
  SingleInstance first(folder);
  SingleInstance second(folder);
  SingleInstance third(folder);
  // Every copy claims before any of them could have listened: only one may win.
  const bool claims[] = {first.Claim(), second.Claim(), third.Claim()};
  EXPECT_TRUE(claims[0]);
  EXPECT_FALSE(claims[1]);
  EXPECT_FALSE(claims[2]);

  int raised = 0;
  first.OnShowRequest([&] { ++raised; });
  // The losers reach the one that runs; a loser never takes its place.
  EXPECT_TRUE(second.AskRunningCopyToShow());
  EXPECT_TRUE(QTest::qWaitFor([&] { return raised == 1; }));
  EXPECT_TRUE(third.AskRunningCopyToShow());
  EXPECT_TRUE(QTest::qWaitFor([&] { return raised == 2; }));
}

TEST_F(SingleInstanceTest, ACopyThatEndedLeavesTheWayFree) {
  {
    SingleInstance ended(folder);
    ASSERT_TRUE(ended.Claim());
  }
  SingleInstance next(folder);
  EXPECT_TRUE(next.Claim());
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedCopyIsReplaced) {
  SingleInstance probe(folder);
  QFile leftOver(QDir(app.path()).filePath(probe.serverName()));
  ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
  leftOver.close();

  SingleInstance running(folder);
  ASSERT_TRUE(running.Claim());
  bool raised = false;
  running.OnShowRequest([&] { raised = true; });
  SingleInstance later(folder);
  EXPECT_FALSE(later.Claim());
  EXPECT_TRUE(later.AskRunningCopyToShow());
  EXPECT_TRUE(QTest::qWaitFor([&] { return raised; }));
}

TEST_F(SingleInstanceTest, OtherProgramFoldersRunSideBySide) {
  SingleInstance one(folder);
  SingleInstance other(QStringLiteral("/opt/keswin-2"));
  EXPECT_TRUE(one.Claim());
  EXPECT_TRUE(other.Claim());
}
