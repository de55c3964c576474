// Reading a report whose one paragraph alternates between bold and plain runs into a
// document and laying it out at a text box's width, as the viewers do.
// About 20 bytes per run: 50,000 runs make 1 MB.
#include "components/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

QByteArray AlternatingRuns(int runs) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\fs24 ";
  for (int i = 0; i < runs; ++i) rtf += (i % 2 ? "\\b0 " : "\\b ") + QByteArray::number(i).rightJustified(6, '0') + " text run ";
  return rtf + "\\par }";
}

void ReadAlternatingRuns(benchmark::State& run) {
  const QByteArray rtf = AlternatingRuns(static_cast<int>(run.range(0)));
  QTextDocument document;
  document.setTextWidth(600);
  for (auto _ : run) {
    ReadRtf(rtf, document);
    benchmark::DoNotOptimize(document.size());  // the whole layout
  }
  run.counters["bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(ReadAlternatingRuns)->Arg(2000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The reader's own share: the same input into a document that is never laid out.
void ReadAlternatingRunsWithoutLayout(benchmark::State& run) {
  const QByteArray rtf = AlternatingRuns(static_cast<int>(run.range(0)));
  QTextDocument document;
  for (auto _ : run) {
    ReadRtf(rtf, document);
    benchmark::DoNotOptimize(document.characterCount());
  }
}
BENCHMARK(ReadAlternatingRunsWithoutLayout)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
