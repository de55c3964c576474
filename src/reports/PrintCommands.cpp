/*
 * Runs the print menu commands: the report and the spread to a printer, the report to a PDF file,
 * the test sheet and the page sizes. Each command first refuses an empty reading where that
 * matters, asks for the name and question, and then chooses a printer through ChoosePrinter. When
 * no printer is installed, ChoosePrinter can offer a PDF file instead. Only after these steps does
 * it build ReportParts and PrintSources and hand them to the drawing code. The report commands
 * read texts through DatabaseInterpretations, which is opened only after every question has been
 * answered; the layout, test and sizes commands use NoTexts, which reads no texts.
 */
#include "reports/PrintCommands.h"

#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "draw/Printer.h"
#include "interp/QuestionState.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"
#include "reports/PrintedReport.h"
#include "reports/ReportFiles.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace {

bool NoCardsDealt(const ReadingLayout& reading, Messages& messages) {
  // When no card is dealt, the message is shown here and true tells the caller to stop.
  if (CountDealt(reading) > 0) return false;
  messages.Show(QString::fromLatin1(kNoCardsDealt));
  return true;
}

// The layout page reads no interpretation texts.
class NoTexts : public InterpretationSource {
 public:
  // Every card and category gets an empty text, and the error is never set, so drawing never fails
  // for lack of a text.
  std::optional<QString> Text(int, int, QString&) override { return QString(); }
};

}  // namespace

bool ChoosePrinter(Printer& printer, PrinterChooser& chooser, Messages& messages, const QString& title,
                   const QString& proposedPdf) {
  if (chooser.HasPrinters()) return chooser.AskPrinter(printer, title);
  // Without printers the user is asked whether to write a PDF instead; any answer but Yes ends the
  // command.
  if (messages.Show(QString::fromLatin1(kNoPrinter), title, MessageButtons::YesNo, MessageIcon::Question) !=
      MessageAnswer::Yes) {
    return false;
  }
  QString failure;
  // Creates the proposed file's folder so the save dialog can open there; a failure is ignored
  // because the user can still choose another place.
  EnsureReportFolder(QFileInfo(proposedPdf).path(), failure);  // only where the dialog starts
  QString path = proposedPdf;
  if (!chooser.AskPdfFile(path, title)) return false;
  SetUpPdfPrinter(printer, path);
  return true;
}

QString ProposedPdfFile(const QString& outputFolder) { return outputFolder + QStringLiteral("/Tarot.pdf"); }

void Report_Printer(const PrintCommandParts& parts, ReportDialogs& dialogs, PrinterChooser& chooser,
                    Messages& messages) {
  const ReportContext& context = parts.report;
  if (NoCardsDealt(context.reading, messages)) return;
  QString name = ReportName(context.question.QuerentName);
  QString question = context.question.Question;
  if (!dialogs.AskReading(QStringLiteral("Report to Printer"), name, question)) return;
  // Lets the events left by the closed panel run before the printer work starts.
  QCoreApplication::processEvents();
  const std::unique_ptr<Printer> printer = PrinterOrMessage(messages, QStringLiteral("Print Report"));
  if (!printer ||
      !ChoosePrinter(*printer, chooser, messages, QStringLiteral("Print Report"), ProposedPdfFile(context.folders.output))) {
    return;
  }
  WaitPointer wait;
  // The database is opened only after the printer has been chosen, so cancelling never touches it.
  DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
  const ReportParts report{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  const PrintSources sources{report, context.deck.DeckPath, parts.geometry};
  PrintReport(*printer, parts.draw, sources, name, question, messages);
}

void Layout_Printer(const PrintCommandParts& parts, ReportDialogs& dialogs, PrinterChooser& chooser,
                    Messages& messages) {
  const ReportContext& context = parts.report;
  if (NoCardsDealt(context.reading, messages)) return;
  const QuestionState& asked = context.question;
  QString name = ReportName(asked.QuerentName);
  QString question = asked.Question;
  if (question.isEmpty()) {
    // Clamped so that an out-of-range current category cannot pick a name outside the range up to
    // kCategoryCount.
    const int category = std::clamp(asked.CurrentCategory, 0, kCategoryCount);
    question = QStringLiteral("Question concerning ") + asked.CategoryNames[static_cast<size_t>(category)];
  }
  // On cancel these keep the querent's own name and question, not the proposed ones; on OK they
  // hold what the panel returned.
  parts.printName = asked.QuerentName;
  parts.printQuestion = asked.Question;
  if (!dialogs.AskReading(QStringLiteral("Print Spread"), name, question)) return;
  parts.printName = name;
  parts.printQuestion = question;
  QCoreApplication::processEvents();
  const std::unique_ptr<Printer> printer = PrinterOrMessage(messages, QStringLiteral("Print Reading Layout"));
  if (!printer || !ChoosePrinter(*printer, chooser, messages, QStringLiteral("Print Reading Layout"),
                     ProposedPdfFile(context.folders.output))) {
    return;
  }
  WaitPointer wait;
  NoTexts texts;
  const ReportParts report{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  const PrintSources sources{report, context.deck.DeckPath, parts.geometry};
  PrintLayout(*printer, parts.draw, sources, name, question, messages);
}

void Report_PDF_File(const PrintCommandParts& parts, ReportDialogs& dialogs, PrinterChooser& chooser,
                     Messages& messages) {
  (void)chooser;  // the file is named in the panel
  const ReportContext& context = parts.report;
  if (NoCardsDealt(context.reading, messages)) return;
  const QString title = QStringLiteral("Report to PDF File");
  QString failure;
  // If the folder cannot be made, the configured output folder is used as it is.
  const QString folder = EnsureReportFolder(context.folders.output, failure);  // a failure shows when writing
  const QString outputFolder = folder.isEmpty() ? context.folders.output : folder;
  OutputDialogFields fields{ReportName(context.question.QuerentName), context.question.Question,
                            ProposedOutputFile(outputFolder, context, QStringLiteral(".pdf"))};
  if (!dialogs.AskOutput(title, fields)) return;
  const QString path = OutputPathFromField(outputFolder, fields.outputFile, QStringLiteral(".pdf"));
  if (!OutputPathAccepted(path, title, messages)) return;
  QCoreApplication::processEvents();
  bool written = false;
  {
    WaitPointer wait;
    DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
    const ReportParts report{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
    const PrintSources sources{report, context.deck.DeckPath, parts.geometry};
    written = PrintReportToPdf(path, parts.draw, sources, fields.name, fields.question, messages);
  }
  // The message needs both a reported success and the file on disk.
  if (written && QFileInfo::exists(path)) messages.FileWritten(path);
}

void Printer_Test(const PrintCommandParts& parts, PrinterChooser& chooser, Messages& messages) {
  const ReportContext& context = parts.report;
  const std::unique_ptr<Printer> printer = PrinterOrMessage(messages, QStringLiteral("Printer Test Sheet"));
  if (!printer || !ChoosePrinter(*printer, chooser, messages, QStringLiteral("Printer Test Sheet"),
                     context.folders.output + QStringLiteral("/TestSheet.pdf"))) {
    return;
  }
  WaitPointer wait;
  NoTexts texts;
  const ReportParts report{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  const PrintSources sources{report, context.deck.DeckPath, parts.geometry};
  PrintTestSheet(*printer, parts.draw, sources, messages);
}

void Printer_Sizes(const PrintCommandParts& parts, PrinterChooser& chooser, Messages& messages) {
  const ReportContext& context = parts.report;
  const std::unique_ptr<Printer> printer = PrinterOrMessage(messages, QStringLiteral("Printer Sizes"));
  if (!printer) return;
  QString note;
  if (!chooser.HasPrinters()) {
    // An empty path is given, since the PDF page is only measured and never written.
    SetUpPdfPrinter(*printer, QString());
    note = QStringLiteral("No printer is installed; these are the sizes of a PDF file.\r\n");
  }
  NoTexts texts;
  const ReportParts report{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  const PrintSources sources{report, context.deck.DeckPath, parts.geometry};
  double width = 0, height = 0;
  PageMetrics metrics;
  {
    PrintJob job(*printer, parts.draw, sources, messages, QStringLiteral("Printer Sizes"));
    job.Prtr_Sizes();
    metrics = job.metrics;
    width = job.PageWidth();
    height = job.PageHeight();
  }
  messages.Show(note + PrinterSizesText(width, height, metrics), QString(), MessageButtons::Ok);
}
