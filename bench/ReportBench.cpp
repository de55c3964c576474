// Building the RTF and the HTML report of a 78-position large-table spread with every card
// dealt and categories 1 to 17 on every position, texts read from the shipped database as the
// report commands read them. The viewer's document (read back with its 78 pictures) is timed too.
#include "cards/CardCatalogue.h"
#include "cards/CurrentDeck.h"
#include "components/Cp1252.h"
#include "components/Messages.h"
#include "interp/InterpStore.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reports/HtmlReport.h"
#include "reports/ReportCommands.h"
#include "reports/RtfReport.h"

#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

struct LargeReading {
  LargeReading() {
    LoadCategories(question.CategoryNames, appPath, messages);
    deck.DeckPath = appPath + QStringLiteral("/Decks/dovra/");
    reading.CardCount = 78;
    reading.LargeTable = 1;
    reading.Layout.assign(79, LayoutPos{});
    for (int i = 1; i <= 78; ++i) {
      LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
      pos.posName = QStringLiteral("Position %1").arg(i);
      pos.Comment = QStringLiteral("What this place of the spread stands for.");
      pos.Categories = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
      pos.Card = static_cast<qint16>(i % 2 ? i : -i);
    }
  }
  QString appPath = QStringLiteral(KESWIN_APP_DIR);
  ScriptedMessages messages;
  QuestionState question;
  CurrentDeck deck;
  ReadingLayout reading;
};

void Finish(benchmark::State& run, LargeReading& large, qsizetype bytes) {
  if (!large.messages.shown().empty()) run.SkipWithError(large.messages.shown().front().text.toStdString().c_str());
  run.counters["bytes"] = static_cast<double>(bytes);
}

void RtfReport(benchmark::State& run) {
  LargeReading large;
  qsizetype bytes = 0;
  for (auto _ : run) {
    DatabaseInterpretations texts(large.appPath, large.deck.Cards, large.messages);
    const ReportParts parts{large.reading, large.question, large.deck.Cards, texts};
    const QByteArray file = EncodeCp1252(
        BuildRtfReport(parts, QStringLiteral("Ann"), QStringLiteral("What comes?"), RtfReportKind::File));
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  Finish(run, large, bytes);
}
BENCHMARK(RtfReport)->Unit(benchmark::kMillisecond);

void HtmlReport(benchmark::State& run) {
  LargeReading large;
  const QString deckPath = QStringLiteral("https://www.keswintarot.example/tarot/decks/dovra/");
  qsizetype bytes = 0;
  for (auto _ : run) {
    DatabaseInterpretations texts(large.appPath, large.deck.Cards, large.messages);
    const ReportParts parts{large.reading, large.question, large.deck.Cards, texts};
    const QByteArray page = EncodeCp1252(
        BuildHtmlReport(parts, QStringLiteral("Ann"), QStringLiteral("What comes?"), deckPath, large.messages));
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  Finish(run, large, bytes);
}
BENCHMARK(HtmlReport)->Unit(benchmark::kMillisecond);

void ViewerDocument(benchmark::State& run) {
  LargeReading large;
  for (auto _ : run) {
    QTextDocument document;
    DatabaseInterpretations texts(large.appPath, large.deck.Cards, large.messages);
    const ReportParts parts{large.reading, large.question, large.deck.Cards, texts};
    const ViewerReport report =
        Report_RTF_View(parts, large.deck.DeckPath, QStringLiteral("Ann"), QStringLiteral("What comes?"), document);
    if (!report.missingPictures.isEmpty()) run.SkipWithError(report.missingPictures.front().toStdString().c_str());
    benchmark::DoNotOptimize(document.characterCount());
  }
  Finish(run, large, 0);
}
BENCHMARK(ViewerDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
