// The printed report (the layout page and the numbered text pages) of a 78-position large-table
// spread with every card dealt, every other one reversed, and categories 1 to 17 on every
// position, written to a PDF file on Letter paper at 600 dpi. Texts come from the shipped
// database and pictures from the shipped deck, read once per job as the print commands do.
// KESWIN_PRINT_BENCH_KEEP names a file to keep the last PDF in, for looking at.
#include "EveryCardSpread.h"
#include "cards/CardCatalogue.h"
#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "components/ScreenScale.h"
#include "draw/PicDraw.h"
#include "interp/InterpStore.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"
#include "reports/PrintedReport.h"
#include "reports/ReportParts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void PrintedReportToPdf(benchmark::State& run) {
  const QString appPath = QStringLiteral(KESWIN_APP_DIR);
  ScriptedMessages messages;
  QuestionState question;
  LoadCategories(question.CategoryNames, appPath, messages);
  CurrentDeck deck;
  deck.Cards = StandardCardNames();
  deck.DeckPath = appPath + QStringLiteral("/Decks/dovra/");
  ReadingLayout reading = EveryCardSpread();
  TableGeometry geometry;
  geometry.CellW = 71;
  geometry.CellH = 109;
  ScreenScale scale;
  PicDraw draw(scale);
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
  for (auto _ : run) {
    DatabaseInterpretations texts(appPath, deck.Cards, messages);
    const ReportParts parts{reading, question, deck.Cards, texts, true};
    const PrintSources sources{parts, deck.DeckPath, geometry};
    if (!PrintReportToPdf(pdf, draw, sources, QStringLiteral("Ann"), QStringLiteral("What comes?"), messages)) break;
  }
  if (!messages.shown().empty()) run.SkipWithError(messages.shown().front().text.toStdString().c_str());
  run.counters["bytes"] = static_cast<double>(QFileInfo(pdf).size());
  const QString keep = qEnvironmentVariable("KESWIN_PRINT_BENCH_KEEP");
  if (!keep.isEmpty()) {
    QFile::remove(keep);
    QFile::copy(pdf, keep);
  }
}
BENCHMARK(PrintedReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The printer comes from the build's print part.
  if (qEnvironmentVariableIsEmpty("KESWIN_PARTS_DIR")) qputenv("KESWIN_PARTS_DIR", KESWIN_PARTS_DIR);
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
