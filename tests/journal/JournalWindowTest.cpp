#include "components/Messages.h"
#include "journal/BarChart.h"
#include "journal/JournalF.h"
#include "support/TempApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

JournalEntry Entry(const QString& name, int day, std::initializer_list<int> cards) {
  JournalEntry entry;
  entry.made = QDateTime(QDate(2026, 5, day), QTime(20, 0), Qt::UTC);
  entry.name = name;
  entry.question = QStringLiteral("What of %1?").arg(name);
  entry.spreadName = QStringLiteral("Three Cards");
  entry.deckName = QStringLiteral("dovra");
  for (int card : cards) {
    JournalPosition position;
    position.label = QStringLiteral("Place");
    position.cards[0].card = static_cast<qint16>(card);
    entry.positions.push_back(position);
  }
  return entry;
}

TEST(JournalWindowTest, SearchDeleteNotesOpenAndStatistics) {
  TempApp app;
  JournalStore store;
  ASSERT_TRUE(store.Open(app.file(QStringLiteral("Journal.db"))).ok);
  for (JournalEntry entry : {Entry(QStringLiteral("Ann"), 1, {1, -17, 40}), Entry(QStringLiteral("Bert"), 2, {1, 5, 78}),
                             Entry(QStringLiteral("Cleo"), 3, {1, 22, -60})}) {
    ASSERT_TRUE(store.Keep(entry));
  }
  ScriptedMessages messages;
  JournalBrowser browser(store, messages);
  JournalF window(browser, StandardCardNames(), {});
  std::vector<qint64> opened;
  window.openOnTable = [&opened](const JournalEntry& entry) {
    opened.push_back(entry.id);
    return false;
  };
  window.show();
  EXPECT_EQ(window.list()->model()->rowCount(), 3);
  EXPECT_EQ(window.list()->model()->index(0, 1).data().toString(), QStringLiteral("Cleo"));  // newest first

  window.search()->setText(QStringLiteral("ber"));
  window.ApplyFilters();
  ASSERT_EQ(window.list()->model()->rowCount(), 1);
  // Delete asks; No keeps the reading, Yes removes it.
  messages.SetNextAnswer(MessageAnswer::No);
  window.DeleteCurrent();
  EXPECT_EQ(store.Count(), 3);
  messages.SetNextAnswer(MessageAnswer::Yes);
  window.DeleteCurrent();
  EXPECT_EQ(store.Count(), 2);
  EXPECT_EQ(window.list()->model()->rowCount(), 0);

  window.search()->clear();
  window.ApplyFilters();
  // Notes typed and not kept are asked about before another reading is shown.
  window.notes()->setPlainText(QStringLiteral("the fool again"));
  window.notes()->document()->setModified(true);  // as typing leaves it
  messages.Clear();
  messages.SetNextAnswer(MessageAnswer::Yes);
  window.list()->setCurrentIndex(window.list()->model()->index(1, 0));
  ASSERT_EQ(messages.shown().size(), 1U);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Keep the changed notes in the journal?"));
  EXPECT_EQ(store.List({.text = QStringLiteral("fool")}).size(), 1U);
  window.OpenCurrent();
  ASSERT_EQ(opened.size(), 1U);

  window.pages()->setCurrentIndex(1);
  EXPECT_EQ(window.cardChart()->bars().size(), 78U);
  EXPECT_EQ(window.cardChart()->bars()[0].observed, 2);
  EXPECT_TRUE(window.statisticsText()->text().startsWith(QStringLiteral("2 readings, 6 cards.")))
      << window.statisticsText()->text().toStdString();
  if (qEnvironmentVariableIsSet("KESWIN_SHOT")) {
    window.grab().save(QStringLiteral("/tmp/journal-statistics.png"));
    window.pages()->setCurrentIndex(0);
    window.grab().save(QStringLiteral("/tmp/journal-readings.png"));
  }
}

}  // namespace
