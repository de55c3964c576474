/*
 * Tests how category names and interpretation texts are read from the app's database.
 * LoadCategories fills the 33-slot names array and GetInterpretation fetches one text for a card
 * and category. The RTF composer and DatabaseInterpretations must show the same texts under the
 * same length limit. The fixture points ProgramState at a temporary folder holding a test
 * database, and messages collects any error shown.
 */
#include "components/Messages.h"
#include "components/Database.h"
#include "interp/Composer.h"
#include "interp/InterpStore.h"
#include "reports/ReportParts.h"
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

// Slot 0 is set to "None" and rows numbered 0 or above 32 are ignored. A missing row clears the
// slot instead of leaving the stale name.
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

// A text is trimmed, a card's sign is ignored, and a null text or a missing row gives an empty
// string. Swapping exchanges 9 and 12 both ways.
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

// An exclusive transaction on a second connection blocks the reads, so both calls return empty and
// each shows one message.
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
    // Rolling back before leaving the scope releases the lock ahead of closing the connection.
    hold.exec(QStringLiteral("ROLLBACK"));
  }
  other.close();
  // The handle is emptied first, because removeDatabase warns while a connection to it is still
  // held.
  other = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

// A text of exactly kMaxInterpretationChars is kept whole. One character more is cut to the limit,
// and kTextShortenedMark is appended.
TEST_F(InterpStoreTest, ATextPastTheLimitIsCutWithAMarkWhereverItIsShown) {
  const QString mark = QString::fromLatin1(kTextShortenedMark);
  const struct {
    int card;
    qsizetype length;
    bool cut;
  } cases[] = {{1, 100, false}, {2, kMaxInterpretationChars, false}, {3, kMaxInterpretationChars + 1, true},
               {4, 4 * 1024 * 1024, true}};
  for (const auto& c : cases) {
    db.AddText(c.card, 1, QString(c.length, u'w'));
    db.AddReversed(c.card, QString(c.length, u'r'));
  }
  state.question.CategoryNames[1] = QStringLiteral("Focus");
  state.options.ReversedMeaningsOn = true;
  DatabaseInterpretations reports(state.AppPath, state.deck.Cards, messages);
  for (const auto& c : cases) {
    // For example, with the limit at L, a text of L+1 characters is expected as L 'w's followed by
    // the mark.
    const QString wanted = QString(std::min<qsizetype>(c.length, kMaxInterpretationChars), u'w') + (c.cut ? mark : QString());
    EXPECT_EQ(GetInterpretation(state.AppPath, state.deck.Cards, messages, c.card, 1), wanted) << c.length;
    QString error;
    EXPECT_EQ(reports.Text(c.card, 1, error).value_or(QString()), wanted) << c.length;
    // The viewer's text: the category text and the reversed meaning.
    const QString shown = CardInterpretationsRtf(state.Sources(), messages, c.card, QStringLiteral("1"));
    EXPECT_EQ(shown.contains(QStringLiteral("[Text shortened")), c.cut) << c.length;
    // Headings add under 200 characters, so the composed text stays bounded even for the 4
    // Mi-character row.
    EXPECT_LT(shown.size(), kMaxInterpretationChars + 200) << c.length;
    // The negative card asks for the reversed meaning, which is cut the same way as the category
    // text.
    const QString reversed = ReversedMeaningRtf(state.Sources(), messages, -c.card, true);
    EXPECT_EQ(reversed.contains(QStringLiteral("[Text shortened")), c.cut) << c.length;
    EXPECT_EQ(reports.ReversedText(c.card, error).value_or(QString()).endsWith(mark), c.cut) << c.length;
  }
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(InterpStoreTest, ACategoryNameOfADamagedRowIsCut) {
  db.AddCategory(1, QString(50000, u'n'));
  LoadCategories(state.question.CategoryNames, state.AppPath, messages);
  // A category name is cut to kMaxFieldChars with no mark added.
  EXPECT_EQ(state.question.CategoryNames[1], QString(kMaxFieldChars, u'n'));
}
