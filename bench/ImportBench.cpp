// Importing a deck of 78 scans of 1,500 x 2,600 pixels (and a back) from a folder: reading,
// scaling on the worker threads and writing the deck's three sizes. The goal is 10 s on the
// 2-core machine.
#include "deckimport/DeckImport.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A scan-like picture: a gradient with a few shapes, so JPEG has real work to do.
void WriteScans(const QString& folder) {
  for (int n = 0; n <= 78; ++n) {
    QImage scan(1500, 2600, QImage::Format_RGB32);
    QPainter painter(&scan);
    QLinearGradient gradient(0, 0, 1500, 2600);
    gradient.setColorAt(0, QColor::fromHsv((n * 37) % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv((n * 53) % 360, 200, 90));
    painter.fillRect(scan.rect(), gradient);
    painter.setPen(QPen(Qt::black, 12));
    for (int i = 0; i < 12; ++i) painter.drawEllipse(QPoint(200 + i * 100, 300 + i * 180), 150 + n, 90 + i * 7);
    painter.end();
    scan.save(QDir(folder).filePath(n == 78 ? QStringLiteral("back.jpg") : QStringLiteral("%1.jpg").arg(n, 2, 10, QLatin1Char('0'))),
              "JPG", 90);
  }
}

void BM_ImportScannedDeck(benchmark::State& state) {
  QTemporaryDir scans;
  WriteScans(scans.path());
  int run = 0;
  for (auto _ : state) {
    QTemporaryDir user;
    const ImportReport report = ImportDeckUnattended(scans.path(), QStringLiteral("Scans %1").arg(++run),
                                                     QDir(user.path()).filePath(QStringLiteral("Decks")), {});
    if (report.status != ImportStatus::Done) state.SkipWithError(report.message.toStdString().c_str());
  }
}
BENCHMARK(BM_ImportScannedDeck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
