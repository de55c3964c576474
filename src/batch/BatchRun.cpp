#include "batch/BatchRun.h"

#include "cards/CardCatalogue.h"
#include "journal/JournalKeep.h"
#include "cards/CurrentDeck.h"
#include "cards/DeckRegistry.h"
#include "components/Database.h"
#include "components/Ini.h"
#include "components/ProgramFolders.h"
#include "components/Messages.h"
#include "components/TarotRandom.h"
#include "interp/InterpStore.h"
#include "interp/QuestionState.h"
#include "reading/DeckInPlay.h"
#include "reading/DeckOps.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"
#include "reading/TableHost.h"
#include "reports/HtmlPictures.h"
#include "reports/HtmlReport.h"
#include "reports/ReportFiles.h"
#include "reports/ReportParts.h"
#include "reports/ReportPictures.h"
#include "reports/ReportText.h"
#include "reports/RtfReport.h"
#include "spreads/SpreadStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Passes messages on and notes that one was shown.
class NoticingMessages : public Messages {
 public:
  explicit NoticingMessages(Messages& inner) : inner_(inner) {}
  MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override {
    noticed = true;
    return inner_.Show(text, title, buttons, icon);
  }
  bool noticed = false;

 private:
  Messages& inner_;
};

// The steps of a new reading without any drawing: the spread reloaded from the store. A run
// whose output is a file uses it, since nothing is drawn from the table for the file.
class UndrawnTable : public TableHost {
 public:
  UndrawnTable(BatchParts& parts, Messages& messages) : parts_(parts), messages_(messages) {}
  std::optional<QuestionAnswer> AskQuestion() override { return std::nullopt; }
  void PaintTableTop() override {}
  void ReloadSpread() override {
    LoadSpread(parts_.reading, parts_.deckInPlay, parts_.geometry, parts_.folders.databaseFolder, messages_, parts_.reading.SpreadId);
  }
  void ShowSpreadName() override {}
  void ComputeTableGeometry() override {}
  void DrawPositions() override {}
  void DrawDeckStack() override {}
  void AnimateShuffle() override {}
  void FlyCardFromDeck(int, int) override {}
  void FlyPickedCard(int, int, int) override {}
  void LandCard(int, int) override {}

 private:
  BatchParts& parts_;
  Messages& messages_;
};

bool Prints(const BatchCommand& command) {
  const auto kind = static_cast<BatchOutputKind>(command.Output);
  return kind == BatchOutputKind::Printer || kind == BatchOutputKind::PdfFile;
}

QString OneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').simplified(); }

BatchResult Failed(BatchStatus status, const QString& reason, Messages& messages) {
  messages.Show(reason, QString::fromLatin1(kBatchFailedTitle), MessageButtons::Ok, MessageIcon::Critical);
  return BatchResult{status, OneLine(reason), true};
}

// A run that met a database failure (damage, a missing table, a file it could not open) may
// have read empty texts or positions; it ends with nothing produced.
std::optional<BatchResult> DatabaseFailed(const BatchParts& parts, int failuresBefore, Messages& messages) {
  if (DatabaseFailuresReported() == failuresBefore) return std::nullopt;
  return Failed(BatchStatus::NoSpread,
                QStringLiteral("The spread or its texts could not be read from the database %1; nothing was produced.")
                    .arg(DatabaseFilePath(parts.folders.databaseFolder)),
                messages);
}

QString TempFolder(const ProgramFolders& folders, QString& failure) {
  return EnsureReportFolder(folders.temp, failure);
}

BatchResult WriteBatchFile(const ProgramFolders& folders, const char* fileName, const QString& text, Messages& messages) {
  QString failure;
  const QString folder = TempFolder(folders, failure);
  // The file is written under a name of its own and renamed into place, so runs that write
  // the same output at the same time never mix their bytes.
  if (!folder.isEmpty()) failure = WriteReportFile(folder + u'/' + QString::fromLatin1(fileName), text);
  if (failure.isEmpty()) return {};
  return Failed(BatchStatus::OutputFailed, failure, messages);
}

BatchResult PrintBatch(const BatchParts& parts, BatchWindows& windows, const BatchCommand& command, bool toPdf,
                       int failuresBefore, Messages& messages) {
  BatchPrintJob job{command.UserName, command.Question, {}};
  if (!toPdf) {
    const QString failure = windows.Print(job);
    if (!failure.isEmpty()) return Failed(BatchStatus::PrintFailed, failure, messages);
    return DatabaseFailed(parts, failuresBefore, messages).value_or(BatchResult{});
  }
  QString failure;
  const QString folder = TempFolder(parts.folders, failure);
  if (folder.isEmpty()) return Failed(BatchStatus::OutputFailed, failure, messages);
  const QString target = folder + u'/' + QString::fromLatin1(kBatchPdfFile);
  // The printer writes to a file of this run's own and the finished file is renamed into place.
  QTemporaryFile work(folder + QStringLiteral("/Tarot-XXXXXX.pdf"));
  if (!work.open()) {
    return Failed(BatchStatus::OutputFailed,
                  QStringLiteral("The report %1 could not be written: %2.").arg(target, work.errorString()), messages);
  }
  work.close();
  job.pdfFile = work.fileName();
  failure = windows.Print(job);
  if (!failure.isEmpty()) return Failed(BatchStatus::PrintFailed, failure, messages);
  if (auto failed = DatabaseFailed(parts, failuresBefore, messages)) return *failed;
  // Readable as any report file is, not only by its owner as a work file.
  work.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  if (std::rename(QFile::encodeName(work.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
    return Failed(BatchStatus::OutputFailed,
                  QStringLiteral("The report %1 could not be written: %2.")
                      .arg(target, QString::fromLocal8Bit(std::strerror(errno))),
                  messages);
  }
  work.setAutoRemove(false);
  return {};
}

BatchResult ProduceOutput(BatchParts& parts, BatchWindows& windows, const BatchCommand& command, int failuresBefore,
                          Messages& messages) {
  const auto kind = static_cast<BatchOutputKind>(command.Output);
  if (kind == BatchOutputKind::Printer || kind == BatchOutputKind::PdfFile) {
    WaitPointer wait;
    return PrintBatch(parts, windows, command, kind == BatchOutputKind::PdfFile, failuresBefore, messages);
  }
  if (kind != BatchOutputKind::RtfFile && kind != BatchOutputKind::HtmlFile) return {};
  WaitPointer wait;
  DatabaseInterpretations texts(parts.folders.databaseFolder, parts.deck.Cards, messages, parts.reading,
                                parts.question.QuestionCategories);
  if (auto failed = DatabaseFailed(parts, failuresBefore, messages)) return *failed;
  const ReportParts report{parts.reading, parts.question, parts.deck.Cards, texts, parts.reversedMeanings};
  const ReportTitle reading{command.UserName, command.Question, parts.reading.SpreadName,
                            QDateTime::currentDateTime()};
  if (kind == BatchOutputKind::RtfFile) {
    return WriteBatchFile(parts.folders, kBatchRtfFile, BatchRtfReport(report, reading, parts.deck.DeckPath), messages);
  }
  // Callers pick up the one file, so its pictures travel inside it unless they are on the web.
  QString page;
  if (IsWebPicturesPath(parts.htmlPath)) {
    WebHtmlPictures pictures(parts.htmlDeckPath);
    page = BatchHtmlReport(report, reading, pictures, messages);
  } else {
    EmbeddedHtmlPictures pictures(parts.htmlPath.trimmed().isEmpty() ? parts.deck.DeckPath : parts.htmlDeckPath);
    page = BatchHtmlReport(report, reading, pictures, messages);
  }
  return WriteBatchFile(parts.folders, kBatchHtmlFile, page, messages);
}

BatchResult RunReading(BatchParts& parts, BatchWindows& windows, TableHost& table, const BatchCommand& command,
                       int failuresBefore, Messages& messages) {
  CurrentDeck& deck = parts.deck;
  // The pictures come from the deck list's entry; the card names stay those of "Deck Name".
  deck.DeckName = deck.DeckCaptions[static_cast<size_t>(deck.DeckIndex)].Folder;
  deck.DeckPath = DeckFolderOf(deck, parts.folders.appPath, deck.DeckName);
  parts.htmlDeckPath = parts.htmlPath + deck.DeckName + u'/';

  NoticingMessages noticing(messages);
  parts.reading.SpreadId = 0;
  const bool loaded = LoadSpread(parts.reading, parts.deckInPlay, parts.geometry, parts.folders.databaseFolder, noticing,
                                 command.SpreadId) ||
                      parts.reading.SpreadId == command.SpreadId;
  if (!loaded) {
    // Nothing to deal on: the run ends without output.
    const QString reason = noticing.noticed
                               ? QStringLiteral("Spread %1 could not be loaded; nothing was produced.")
                               : QStringLiteral("Spread %1 is not stored; nothing was produced.");
    return Failed(BatchStatus::NoSpread, reason.arg(command.SpreadId), messages);
  }
  if (auto failed = DatabaseFailed(parts, failuresBefore, messages)) return *failed;
  table.ComputeTableGeometry();

  NewReading(parts.reading, parts.deckInPlay, parts.random, table, false);
  for (int i = 0; i < command.ShuffleCount; ++i) {
    ShuffleDeck(parts.deckInPlay, parts.random);
    CutDeck(parts.deckInPlay, parts.random);
  }
  DealCardsQuiet(parts.reading, parts.deckInPlay, parts.random, parts.flags);
  return ProduceOutput(parts, windows, command, failuresBefore, messages);
}

}  // namespace

QString BatchRtfReport(const ReportParts& parts, const ReportTitle& reading, const QString& deckPath) {
  QString out;
  out.reserve(1 << 16);
  RtfCardPictures pictures(deckPath, parts.cards);
  RTF_Header(out);
  RTF_TitleBlock(out, reading, true);
  RTF_Positions(out, parts, &pictures);
  RTF_End(out);
  return out;
}

QString BatchHtmlReport(const ReportParts& parts, const ReportTitle& reading, HtmlPictures& pictures,
                        Messages& messages) {
  QString out;
  out.reserve(1 << 16);
  const QString title = HtmlReportTitle(reading.name);
  HTML_Head(out, title);
  HTML_TitleBlock(out, title, reading);
  HTML_TableOpen(out);
  HTML_Loop(out, parts, pictures, messages);
  HTML_TableClose(out);
  HTML_End(out);
  return out;
}

BatchResult RunBatch(const BatchSwitch& command, BatchParts& parts, BatchWindows& windows, Messages& messages) {
  const int databaseFailures = DatabaseFailuresReported();
  windows.LoadSettings();

  const QString path = BatchCommandPath(parts.folders, command.BatchFile);
  QString missing;
  const std::optional<BatchCommand> job = LoadBatchCommand(path, missing);
  if (job) {
    parts.deck.DeckName = job->DeckName;
    parts.deck.DeckIndex = job->DeckIndex;
    parts.question.Question = job->Question;
    parts.question.QuestionCategories = job->Categories;
    if (job->Seed) {
      // Every new deck reseeds the generator from its clock, so the clock gives the seed.
      const quint32 seed = *job->Seed;
      parts.random.SetClockSource([seed] { return seed; });
      parts.random.Seed(seed);
    }
  } else {
    messages.Show(missing, QString::fromLatin1(kBatchFailedTitle), MessageButtons::Ok);
  }

  // The hidden main window's table is laid out and drawn for the printed outputs, which are
  // drawn from it; for a file or no output the reading's steps run without drawing.
  UndrawnTable undrawn(parts, messages);
  TableHost& table = job && Prints(*job) ? windows.Table() : undrawn;
  windows.ShowStatus(job ? job->UserName : QString());
  parts.deck.UserDecksFolder = parts.folders.userDecks;
  LoadDeckList(parts.deck, parts.folders.appPath, messages);
  parts.deck.DeckPath = DeckFolderOf(parts.deck, parts.folders.appPath, parts.deck.DeckName);
  LoadCardNames(parts.deck, messages);
  BuildDeck(parts.deckInPlay, parts.random);
  LoadCategories(parts.question.CategoryNames, parts.folders.databaseFolder, messages);
  parts.geometry.CardPicW = 64;
  parts.geometry.CardPicH = 112;
  table.ComputeTableGeometry();

  BatchResult result;
  if (job) {
    result = RunReading(parts, windows, table, *job, databaseFailures, messages);
    if (job->KeepInJournal && result.status != BatchStatus::NoSpread) {
      TableJournal notes;
      KeepBatchReading(parts.folders, {parts.reading, parts.deckInPlay, parts.question, parts.deck, notes}, job->UserName,
                       messages);
    }
  } else {
    windows.WaitForOk();
    result = BatchResult{BatchStatus::NoCommandFile, OneLine(missing), true};
  }
  windows.Close();
  return result;
}
