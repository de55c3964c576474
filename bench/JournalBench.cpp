// The reading journal with 100,000 kept readings: opening the journal window, a search as
// typed in it, the statistics of every entry and keeping one more reading.
#include "components/Messages.h"
#include "journal/JournalBrowser.h"
#include "journal/JournalF.h"
#include "journal/JournalStats.h"
#include "journal/JournalStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

namespace {

// Number of readings in the generated journal that every benchmark of the run shares.
constexpr int kEntries = 100'000;

const char* const kNames[] = {"Ann", "Bert", "Cleo", "Dana", "Emil", "Fay", "Gus", "Hana", "Ivo", "Jun"};
const char* const kWords[] = {"work", "move", "love", "money", "health", "family", "travel", "study", "house", "friend",
                              "choice", "change", "wait", "patience", "courage", "letter", "garden", "river", "winter",
                              "summer", "promise", "secret", "journey", "harvest", "storm", "bridge", "candle", "mirror"};
const char* const kSpreads[] = {"Three Cards", "Celtic Cross", "Horseshoe", "Single Card", "Five Card Cross"};
// Positions per spread, matched to kSpreads by index: "Celtic Cross" at index 1 has 10.
constexpr int kSpreadSizes[] = {3, 10, 7, 1, 5};

// Joins count words, each picked uniformly from kWords, with single spaces; the same generator
// state always yields the same text.
QString Words(std::mt19937& random, int count) {
  QStringList words;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kWords)) - 1);
  for (int i = 0; i < count; ++i) words << QString::fromLatin1(kWords[pick(random)]);
  return words.join(u' ');
}

JournalEntry MakeEntry(std::mt19937& random, int index) {
  JournalEntry entry;
  // Entries are half an hour apart from a fixed start, so index 2 is one hour after index 0 and
  // made rises with the index.
  entry.made = QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC).addSecs(static_cast<qint64>(index) * 1800);
  entry.name = QString::fromLatin1(kNames[random() % std::size(kNames)]);
  entry.question = Words(random, 6) + u'?';
  // spread indexes both kSpreads and kSpreadSizes; spreadId is that index plus one, so ids run
  // from 1 to 5.
  const size_t spread = random() % std::size(kSpreads);
  entry.spreadName = QString::fromLatin1(kSpreads[spread]);
  entry.spreadId = static_cast<qint32>(spread + 1);
  entry.deckName = QStringLiteral("dovra");
  entry.reversedOn = true;
  entry.notes = Words(random, 20);
  entry.tags = {QString::fromLatin1(kWords[random() % std::size(kWords)])};
  std::vector<int> deck(78);
  std::iota(deck.begin(), deck.end(), 1);
  // Shuffling 1 to 78 and taking the first few gives distinct cards within one entry.
  std::shuffle(deck.begin(), deck.end(), random);
  for (int i = 0; i < kSpreadSizes[spread]; ++i) {
    JournalPosition position;
    position.label = QStringLiteral("Position %1").arg(i + 1);
    // About one card in four is stored as a negative number, the reversed form.
    position.cards[0].card = static_cast<qint16>(random() % 4 == 0 ? -deck[static_cast<size_t>(i)] : deck[static_cast<size_t>(i)]);
    // About one card in ten carries a note of 8 words.
    if (random() % 10 == 0) position.cards[0].note = Words(random, 8);
    entry.positions.push_back(position);
  }
  return entry;
}

// One journal of 100,000 generated readings for every benchmark of the run.
struct Journal {
  QTemporaryDir folder;
  JournalStore store;
  ScriptedMessages messages;
  // Builds all 100,000 entries in memory and hands them to a single Import; the fixed seed makes
  // every run's journal the same.
  Journal() {
    store.Open(folder.filePath(QStringLiteral("Journal.db")));
    std::mt19937 random(20261214);
    std::vector<JournalEntry> entries;
    entries.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) entries.push_back(MakeEntry(random, i));
    store.Import(std::move(entries));
  }
};

// Function-local static: the journal is built on the first call, before that benchmark's timed
// loop, and reused afterwards; entries kept by KeepReading stay in this store for the rest of the
// process.
Journal& Shared() {
  static Journal journal;
  return journal;
}

void OpenJournalWindow(benchmark::State& run) {
  Journal& journal = Shared();
  JournalBrowser browser(journal.store, journal.messages);
  const CardNameTables names = StandardCardNames();
  for (auto _ : run) {
    // Each iteration makes and shows a new window and processes pending events, so its first
    // display falls inside the timing.
    JournalF window(browser, names, {});
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.countLabel());
  }
  // Both counters are read from the browser after the last iteration.
  run.counters["entries"] = browser.RowCount();
  run.counters["rows read"] = browser.RowsRead();
}
BENCHMARK(OpenJournalWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What the window does for a search: the matches counted, the list's first rows read and the
// rows on screen drawn.
void SearchAsTyped(benchmark::State& run) {
  Journal& journal = Shared();
  JournalBrowser browser(journal.store, journal.messages);
  JournalF window(browser, StandardCardNames(), {});
  window.show();
  QApplication::processEvents();
  // A prefix as typed, then two words: every entry holding both word beginnings.
  const QString typed[] = {QStringLiteral("pat"), QStringLiteral("garden mirr"), QStringLiteral("Cleo secret")};
  double found = 0;
  // Each iteration applies all three searches, so the per-iteration time covers three.
  for (auto _ : run) {
    for (const QString& text : typed) {
      window.search()->setText(text);
      window.ApplyFilters();
      // repaint draws immediately rather than scheduling it, so drawing the visible rows is timed.
      window.list()->viewport()->repaint();
      found += browser.RowCount();
    }
  }
  // Average matches per search: the total over 3 searches times the iteration count, e.g. 600
  // found over 100 iterations gives 2.
  run.counters["found per search"] = found / 3.0 / static_cast<double>(run.iterations());
  run.counters["rows read"] = browser.RowsRead();
  run.counters["searches"] = benchmark::Counter(3.0 * static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchAsTyped)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void StatisticsOfAll(benchmark::State& run) {
  Journal& journal = Shared();
  int readings = 0;
  // Reads the draws and computes the statistics anew each iteration; readings keeps the last count
  // for the counter.
  for (auto _ : run) readings = ComputeStatistics(journal.store.Draws({})).readings;
  run.counters["readings"] = readings;
}
BENCHMARK(StatisticsOfAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void KeepReading(benchmark::State& run) {
  Journal& journal = Shared();
  std::mt19937 random(7);
  int index = kEntries;
  for (auto _ : run) {
    // Generating the entry is kept out of the timing, so only Keep is measured.
    run.PauseTiming();
    // index continues from kEntries, so new entries are dated after every generated one.
    JournalEntry entry = MakeEntry(random, index++);
    // Pads every kept entry to 10 positions, the largest spread, adding default positions to
    // smaller ones.
    entry.positions.resize(10);
    run.ResumeTiming();
    if (!journal.store.Keep(entry)) run.SkipWithError(journal.store.lastError().toStdString().c_str());
  }
}
BENCHMARK(KeepReading)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless one is set, so windows can be shown without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
