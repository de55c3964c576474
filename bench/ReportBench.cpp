// Building the RTF and the HTML report of a 78-position large-table spread with every card
// dealt and categories 1 to 17 on every position, texts read from the shipped database as the
// report commands read them; the RTF file with the 78 cards' small pictures, the HTML page with
// its pictures at a web address, copied beside it, or inside it (each written to disk). The
// viewer's document (read back with its 78 pictures) is timed too.
#include "EveryCardSpread.h"
#include "cards/CardCatalogue.h"
#include "cards/CurrentDeck.h"
#include "components/Cp1252.h"
#include "components/Messages.h"
#include "interp/InterpStore.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reports/HtmlPictures.h"
#include "reports/HtmlReport.h"
#include "reports/ReportFiles.h"
#include "reports/ReportPictures.h"
#include "reports/ReportCommands.h"
#include "reports/RtfReport.h"

#include <QApplication>
#include <QDateTime>
#include <memory>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// Shared input of the report benchmarks; each benchmark makes its own before its timed loop.
struct LargeReading {
  // Runs after every member is initialized, so appPath already holds the application folder here.
  LargeReading() {
    LoadCategories(question.CategoryNames, appPath, messages);
    deck.DeckPath = appPath + QStringLiteral("/Decks/dovra/");
  }
  ReportTitle title{QStringLiteral("Ann"), QStringLiteral("What comes?"), QStringLiteral("Every Card"),
                    QDateTime::currentDateTime()};
  QString appPath = QStringLiteral(KESWIN_APP_DIR);
  ScriptedMessages messages;
  QuestionState question;
  CurrentDeck deck;
  ReadingLayout reading = EveryCardSpread();
};

// Only the first shown message becomes the skip reason; bytes is the size from the last iteration.
void Finish(benchmark::State& run, LargeReading& large, qsizetype bytes) {
  if (!large.messages.shown().empty()) run.SkipWithError(large.messages.shown().front().text.toStdString().c_str());
  run.counters["bytes"] = static_cast<double>(bytes);
}

void RtfReport(benchmark::State& run) {
  LargeReading large;
  qsizetype bytes = 0;
  for (auto _ : run) {
    // The database reader is made inside the loop, so opening it is part of every timing.
    DatabaseInterpretations texts(large.appPath, large.deck.Cards, large.messages);
    const ReportParts parts{large.reading, large.question, large.deck.Cards, texts};
    RtfCardPictures pictures(large.deck.DeckPath, large.deck.Cards);
    // Encoding the built text to Windows-1252 bytes is timed along with building it.
    const QByteArray file = EncodeCp1252(BuildRtfReport(parts, large.title, RtfReportKind::File, &pictures));
    // Skips with the first missing picture's name if any picture could not be read.
    if (!pictures.missing().isEmpty()) run.SkipWithError(pictures.missing().front().toStdString().c_str());
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  Finish(run, large, bytes);
}
BENCHMARK(RtfReport)->Unit(benchmark::kMillisecond);

enum class Pictures { Web, Copied, Embedded };

void HtmlReport(benchmark::State& run, Pictures kind) {
  LargeReading large;
  // Used only by the Web variant, whose pages point at pictures under this address instead of
  // reading them.
  const QString deckPath = QStringLiteral("https://www.keswintarot.example/tarot/decks/dovra/");
  QTemporaryDir folder;
  // The page path, beside which the Copied variant places its pictures.
  const QString path = folder.filePath(QStringLiteral("Ann 2026-12-14 Every Card.html"));
  qsizetype bytes = 0;
  for (auto _ : run) {
    DatabaseInterpretations texts(large.appPath, large.deck.Cards, large.messages);
    const ReportParts parts{large.reading, large.question, large.deck.Cards, texts};
    std::unique_ptr<HtmlPictures> pictures;
    if (kind == Pictures::Web) pictures = std::make_unique<WebHtmlPictures>(deckPath);
    if (kind == Pictures::Copied) pictures = std::make_unique<CopiedHtmlPictures>(large.deck.DeckPath, path);
    if (kind == Pictures::Embedded) pictures = std::make_unique<EmbeddedHtmlPictures>(large.deck.DeckPath);
    const QString page = BuildHtmlReport(parts, large.title, *pictures, large.messages);
    const QString failure = WriteReportFile(path, page);
    if (!failure.isEmpty()) run.SkipWithError(failure.toStdString().c_str());
    if (!pictures->problems().isEmpty()) run.SkipWithError(pictures->problems().front().toStdString().c_str());
    // dynamic_cast yields null for the other two kinds, so Finish is called only for copied
    // pictures.
    if (auto* copied = dynamic_cast<CopiedHtmlPictures*>(pictures.get())) copied->Finish();
    // Counts the page's UTF-16 code units, not the bytes written to disk.
    bytes = page.size();
  }
  Finish(run, large, bytes);
}
// One function registered three times, each with its own Pictures value and name suffix.
BENCHMARK_CAPTURE(HtmlReport, WebAddress, Pictures::Web)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HtmlReport, PicturesCopied, Pictures::Copied)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HtmlReport, PicturesInside, Pictures::Embedded)->Unit(benchmark::kMillisecond);

void ViewerDocument(benchmark::State& run) {
  LargeReading large;
  for (auto _ : run) {
    // A new document per iteration, so each timing starts from an empty one.
    QTextDocument document;
    DatabaseInterpretations texts(large.appPath, large.deck.Cards, large.messages);
    const ReportParts parts{large.reading, large.question, large.deck.Cards, texts};
    const ViewerReport report =
        Report_RTF_View(parts, large.deck.DeckPath, QStringLiteral("Ann"), QStringLiteral("What comes?"), document);
    if (!report.missingPictures.isEmpty()) run.SkipWithError(report.missingPictures.front().toStdString().c_str());
    benchmark::DoNotOptimize(document.characterCount());
  }
  // The viewer benchmark writes no file, so its bytes counter is 0.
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
