// Building the mailed message of a 78-card reading: the typed text and the HTML report with
// the 78 small card pictures embedded (data: URIs, as a self-contained report carries them),
// written as a MIME message (quoted-printable text, base64 report part) into memory.
#include "cards/CardCatalogue.h"
#include "mail/MimeMessage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The report file is built once before the loop; only building the MIME message is timed.
void MimeMessageOf78Cards(benchmark::State& run) {
  const QString deck = QStringLiteral(KESWIN_APP_DIR "/Decks/dovra/");
  QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tarot Reading</title></head><body>\n";
  for (int card = 1; card <= 78; ++card) {
    // A missing picture skips the benchmark and returns before the timed loop runs.
    QFile picture(deck + Card_Flnm(card, 0));
    if (!picture.open(QIODevice::ReadOnly)) {
      run.SkipWithError(("card picture missing: " + picture.fileName()).toStdString().c_str());
      return;
    }
    // Each card adds a heading, its picture as a base64 data URI (about four thirds of the file's
    // size) and a paragraph of 20 repeated sentences.
    html += "<h2>Position " + QByteArray::number(card) + "</h2>\n<img alt=\"card\" src=\"data:image/jpeg;base64," +
            picture.readAll().toBase64() + "\">\n<p>" + QByteArray("What this place of the spread stands for. ").repeated(20) +
            "</p>\n";
  }
  html += "</body></html>\n";
  QTemporaryDir dir;
  const QString report = dir.filePath(QStringLiteral("TarotRd.HTML"));
  QFile file(report);
  // A short write counts as a failure, just as a failed open does.
  if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size()) {
    run.SkipWithError("could not write the report");
    return;
  }
  // Closed so everything is written before WriteMimeBody reads the report by its path.
  file.close();

  // The non-ASCII letters in the text, name and subject make the encoders do real work.
  const QString text = QStringLiteral("Dear Zo\u00eb,\n\nyour reading of the whole deck is attached.\n").repeated(10);
  const MimeHead head{QDateTime::currentDateTime(), MakeMessageId(QStringLiteral("reader@example.org")),
                      Mailbox{QStringLiteral("Tarot Reader"), QStringLiteral("reader@example.org")},
                      Mailbox{QStringLiteral("Zo\u00eb Querent"), QStringLiteral("zoe@example.net")},
                      QStringLiteral("Tarot Reading f\u00fcr Zo\u00eb")};
  qint64 bytes = 0;
  for (auto _ : run) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // WriteMimeBody fills contentHeaders, which MimeHeaderBlock then needs, so the body must be
    // built before the header.
    QByteArray contentHeaders;
    if (!WriteMimeBody(text, {report}, out, contentHeaders).ok()) {
      run.SkipWithError("the message could not be built");
      return;
    }
    const QByteArray header = MimeHeaderBlock(head, contentHeaders);
    // Keeps the size of the last message, header plus body, for the counter.
    bytes = header.size() + out.data().size();
    benchmark::DoNotOptimize(out.data().data());
  }
  run.counters["report_bytes"] = static_cast<double>(html.size());
  run.counters["message_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(MimeMessageOf78Cards)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
