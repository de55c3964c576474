#include "components/Messages.h"
#include "interp/InterpStore.h"
#include "shell/ProgramState.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class InterpStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { state.SetAppPath(app.path()); }
  TempApp app;
  TestDatabase db{app.path()};
  ProgramState state;
  ScriptedMessages messages;
};

}  // namespace

TEST_F(InterpStoreTest, CategoryNamesKeepGapsAndIgnoreStrayRows) {
  for (int i = 1; i <= 32; ++i) {
    if (i != 17) db.AddCategory(i, QStringLiteral("Cat %1").arg(i));
  }
  db.AddCategory(0, QStringLiteral("Zero row"));
  db.AddCategory(40, QStringLiteral("Too far"));
  state.question.CategoryNames[17] = QStringLiteral("stale");
  LoadCategories(state.question.CategoryNames, state.AppPath, messages);
  EXPECT_EQ(state.question.CategoryNames[0], QStringLiteral("None"));
  EXPECT_EQ(state.question.CategoryNames[1], QStringLiteral("Cat 1"));
  EXPECT_EQ(state.question.CategoryNames[17], QString());
  EXPECT_EQ(state.question.CategoryNames[32], QStringLiteral("Cat 32"));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(InterpStoreTest, TextsFollowTheStandardNumbering) {
  db.AddText(9, 2, QStringLiteral("  strength text  "));
  db.AddText(12, 2, QStringLiteral("justice text"));
  db.AddText(10, 2, QVariant(QMetaType(QMetaType::QString)));
  EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, 9, 2), QStringLiteral("strength text"));
  EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, -12, 2), QStringLiteral("justice text"));
  EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, 10, 2), QString());  // Null text
  EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, 9, 3), QString());   // no row
  state.deck.Cards.StrengthJusticeSwapped = true;
  EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, 9, 2), QStringLiteral("justice text"));
  EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, 12, 2), QStringLiteral("strength text"));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(InterpStoreTest, ALockedDatabaseLeavesNamesEmpty) {
  db.AddCategory(1, QStringLiteral("Focus"));
  QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
  other.setDatabaseName(db.path());
  ASSERT_TRUE(other.open());
  {
    QSqlQuery hold(other);
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    LoadCategories(state.question.CategoryNames, state.AppPath, messages);
    EXPECT_EQ(state.question.CategoryNames[1], QString());
    EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, 1, 1), QString());
    EXPECT_EQ(messages.shown().size(), 2u);
    hold.exec(QStringLiteral("ROLLBACK"));
  }
  other.close();
  other = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}
