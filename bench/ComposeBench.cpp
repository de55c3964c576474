// Composing the viewer text of every card of a 78-position spread with categories 1 to 17,
// each card opening the database on its own as the store does.
#include "components/Messages.h"
#include "interp/Composer.h"
#include "interp/InterpStore.h"
#include "shell/ProgramState.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Composes all 78 positions in each timed iteration; characters adds up every composed size so the
// results stay in use and are not optimized away.
void ComposeWholeDeck(benchmark::State& run) {
  ProgramState state;
  state.AppPath = QStringLiteral(KESWIN_APP_DIR);
  ScriptedMessages messages;
  // Loads the category names so the numbers on each position can be resolved; any failure is
  // recorded in messages and only turns into a skipped run after timing.
  LoadCategories(state.question.CategoryNames, state.AppPath, messages);
  state.reading.CardCount = 78;
  // 79 entries because positions run from 1 to 78; entry 0 stays at its default.
  state.reading.Layout.assign(79, LayoutPos{});
  for (int i = 1; i <= 78; ++i) {
    // Odd positions hold their card upright and even ones reversed as a negative number: position
    // 4 holds -4.
    state.reading.Layout[i].Card = static_cast<qint16>(i % 2 ? i : -i);
    state.reading.Layout[i].Categories = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
  }
  qsizetype characters = 0;
  for (auto _ : run) {
    for (int i = 1; i <= 78; ++i) characters += PositionInterpretationRtf(state.Sources(), state.reading, messages, i, 0)->size();
  }
  if (!messages.shown().empty()) run.SkipWithError(messages.shown().front().text.toStdString().c_str());
  benchmark::DoNotOptimize(characters);
  // Reported as a rate, so the counter reads cards composed per second: 78 per iteration over the
  // elapsed time.
  run.counters["cards"] = benchmark::Counter(78.0 * static_cast<double>(run.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ComposeWholeDeck)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
