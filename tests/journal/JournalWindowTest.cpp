/*
 * These tests drive a JournalF window over a JournalBrowser that reads from a JournalStore kept in
 * a temporary app folder, while ScriptedMessages gives the answers to its confirmation questions.
 * The first test seeds three readings and follows one path through the window: newest-first order,
 * searching, deleting with a No and then a Yes, the prompt about unsaved notes when the selection
 * moves, opening through the openOnTable hook, and the statistics page. The second imports 450
 * readings and checks that the browser reads rows only as the list needs them, both on the first
 * show and during keyboard travel and searching, while deletion keeps every other row in order.
 */
#include "components/Messages.h"
#include "journal/BarChart.h"
#include "journal/JournalF.h"
#include "support/TempApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each reading is dated at the same hour on the given day, so a higher day means a newer reading.
// Each card number becomes its own position, with the card in that position's first slot.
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
  // Every reading starts with card 1. Once Bert is deleted, the first card bar counts 2, and the
  // statistics report 2 readings of 3 cards, which is 6 cards.
  for (JournalEntry entry : {Entry(QStringLiteral("Ann"), 1, {1, -17, 40}), Entry(QStringLiteral("Bert"), 2, {1, 5, 78}),
                             Entry(QStringLiteral("Cleo"), 3, {1, 22, -60})}) {
    ASSERT_TRUE(store.Keep(entry));
  }
  ScriptedMessages messages;
  JournalBrowser browser(store, messages);
  JournalF window(browser, StandardCardNames(), {});
  std::vector<qint64> opened;
  // The hook records the id of each opened entry so the test can count how often opening reaches
  // it.
  window.openOnTable = [&opened](const JournalEntry& entry) {
    opened.push_back(entry.id);
    return false;
  };
  window.show();
  EXPECT_EQ(window.list()->model()->rowCount(), 3);
  EXPECT_EQ(window.list()->model()->index(0, 1).data().toString(), QStringLiteral("Cleo"));  // newest first

  // The lowercase text still finds only Bert, so the filter matches without regard to letter case.
  window.search()->setText(QStringLiteral("ber"));
  window.ApplyFilters();
  ASSERT_EQ(window.list()->model()->rowCount(), 1);
  EXPECT_EQ(window.countLabel()->text(), QStringLiteral("1 reading"));
  // Delete asks; No keeps the reading, Yes removes it.
  messages.SetNextAnswer(MessageAnswer::No);
  window.DeleteCurrent();
  EXPECT_EQ(store.Count(), 3);
  messages.SetNextAnswer(MessageAnswer::Yes);
  window.DeleteCurrent();
  EXPECT_EQ(store.Count(), 2);
  // Bert was the only match, so the filtered list is left empty once he is deleted.
  EXPECT_EQ(window.list()->model()->rowCount(), 0);

  window.search()->clear();
  window.ApplyFilters();
  // Notes typed and not kept are asked about before another reading is shown.
  window.notes()->setPlainText(QStringLiteral("the fool again"));
  window.notes()->document()->setModified(true);  // as typing leaves it
  messages.Clear();
  messages.SetNextAnswer(MessageAnswer::Yes);
  // Moving to row 1 is what raises the question about the notes. The Yes answer stores them, and
  // the later text search of the store finds them.
  window.list()->setCurrentIndex(window.list()->model()->index(1, 0));
  ASSERT_EQ(messages.shown().size(), 1U);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Keep the changed notes in the journal?"));
  EXPECT_EQ(store.List({.text = QStringLiteral("fool")}).size(), 1U);
  window.OpenCurrent();
  ASSERT_EQ(opened.size(), 1U);

  // Page 1 is the statistics page, and the chart and summary below come from it.
  window.pages()->setCurrentIndex(1);
  // The chart has one bar for each of the 78 card numbers, and bar 0 belongs to card 1.
  EXPECT_EQ(window.cardChart()->bars().size(), 78U);
  EXPECT_EQ(window.cardChart()->bars()[0].observed, 2);
  EXPECT_TRUE(window.statisticsText()->text().startsWith(QStringLiteral("2 readings, 6 cards.")))
      << window.statisticsText()->text().toStdString();
  // Screenshots of both pages are saved only when the environment variable is set, so normal runs
  // write no files.
  if (qEnvironmentVariableIsSet("KESWIN_SHOT")) {
    window.grab().save(QStringLiteral("/tmp/journal-statistics.png"));
    window.pages()->setCurrentIndex(0);
    window.grab().save(QStringLiteral("/tmp/journal-readings.png"));
  }
}

TEST(JournalWindowTest, ALongJournalIsReadAPageAtATimeAndStaysWhole) {
  TempApp app;
  JournalStore store;
  ASSERT_TRUE(store.Open(app.file(QStringLiteral("Journal.db"))).ok);
  std::vector<JournalEntry> entries;
  // Each reading is a minute later than the one before, so N449 is the newest and N0 the oldest.
  // Cards cycle through 1 to 78, and the 225 odd-numbered readings get notes.
  for (int i = 0; i < 450; ++i) {
    JournalEntry entry = Entry(QStringLiteral("N%1").arg(i), 1, {i % 78 + 1});
    entry.made = entry.made.addSecs(60 * i);
    if (i % 2) entry.notes = QStringLiteral("odd one");
    entries.push_back(entry);
  }
  ASSERT_EQ(store.Import(entries), 450);
  // List returns the newest first, so its last element is N0, the oldest reading.
  const qint64 oldest = store.List({}).back().id;
  ScriptedMessages messages;
  JournalBrowser browser(store, messages);
  JournalF window(browser, StandardCardNames(), {});
  window.show();
  QAbstractItemModel* model = window.list()->model();
  EXPECT_EQ(model->rowCount(), 450);
  EXPECT_EQ(window.countLabel()->text(), QStringLiteral("450 readings"));
  // Showing the window must not read all 450 rows, only about one screen's worth.
  EXPECT_LE(browser.RowsRead(), 100);  // only what the screen shows

  // The keyboard reaches the oldest reading at the far end of the list.
  window.list()->setFocus();
  // Ctrl+End jumps to the last row. Reaching it must still read fewer rows than the whole journal.
  QTest::keyClick(window.list(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(window.list()->currentIndex().row(), 449);
  EXPECT_EQ(model->index(449, 1).data().toString(), QStringLiteral("N0"));
  EXPECT_EQ(window.CurrentId(), oldest);
  EXPECT_LT(browser.RowsRead(), 450);
  QTest::keyClick(window.list(), Qt::Key_Up);
  EXPECT_EQ(model->index(window.list()->currentIndex().row(), 1).data().toString(), QStringLiteral("N1"));

  // Deleting in the middle leaves every other reading in its place.
  window.SelectRow(250);
  // Row 250 holds N199, an odd reading with notes, which leaves 224 notes matches for the search
  // below.
  const QString gone = model->index(250, 1).data().toString();
  messages.SetNextAnswer(MessageAnswer::Yes);
  window.DeleteCurrent();
  ASSERT_EQ(model->rowCount(), 449);
  // The selection stays on row 250, which now shows the next older reading, N198.
  EXPECT_EQ(window.list()->currentIndex().row(), 250);
  QStringList names;
  for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 1).data().toString();
  EXPECT_FALSE(names.contains(gone));
  for (int row = 0; row < names.size(); ++row) {
    // Rows above the deleted one still hold N(449 − row). Rows below it move up by one, so row 250
    // expects N198.
    const int age = 449 - row - (row >= 250 ? 1 : 0);
    ASSERT_EQ(names[row], QStringLiteral("N%1").arg(age)) << row;
  }

  // A search counts every match and reads only the first of them.
  window.search()->setText(QStringLiteral("odd"));
  window.ApplyFilters();
  EXPECT_EQ(model->rowCount(), 224);
  EXPECT_EQ(window.countLabel()->text(), QStringLiteral("224 readings"));
  // N449 is both the newest reading and odd, so it heads the filtered list.
  EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("N449"));
  EXPECT_LE(browser.RowsRead(), 100);
}

}  // namespace
