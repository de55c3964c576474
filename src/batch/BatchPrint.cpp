/*
 * Prints a batch reading's report. The print part's printer goes either to the default printer or
 * into the job's PDF file. Texts from the database are then gathered with the reading into report
 * parts and handed to PrintBatchReport.
 */
#include "batch/BatchPrint.h"

#include "cards/CurrentDeck.h"
#include "components/ProgramFolders.h"
#include "draw/Printer.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reports/PrintedReport.h"
#include "reports/ReportParts.h"

#include <vector>

QString PrintBatchReading(const BatchPrintJob& job, const BatchParts& parts, PicDraw& draw, Messages& messages) {
  QString missing;
  const PrintPart* part = LoadPrintPart(&missing);
  // When the print part cannot be loaded, its reason becomes the failure text.
  if (!part) return missing;
  const std::unique_ptr<Printer> printer = part->MakePrinter();
  if (job.pdfFile.isEmpty()) {
    const QString chosen = part->DefaultPrinterName();
    // An empty default name is told apart: either no printer is installed at all, or some are but
    // none is the default.
    if (chosen.isEmpty()) {
      return part->PrinterNames().isEmpty() ? QStringLiteral("No printer is installed on this computer.")
                                            : QStringLiteral("No default printer is set on this computer.");
    }
    printer->SetPrinterName(chosen);
  } else {
    SetUpPdfPrinter(*printer, job.pdfFile);
  }
  DatabaseInterpretations texts(parts.folders.databaseFolder, parts.deck.Cards, messages, parts.reading,
                                parts.question.QuestionCategories);
  const ReportParts report{parts.reading, parts.question, parts.deck.Cards, texts, parts.reversedMeanings};
  const PrintSources sources{report, parts.deck.DeckPath, parts.geometry};
  // An empty text means the report was printed; any failure names the printer or the PDF file.
  if (PrintBatchReport(*printer, draw, sources, job.name, job.question, messages)) return {};
  return job.pdfFile.isEmpty() ? QStringLiteral("The report could not be printed on %1.").arg(printer->PrinterName())
                               : QStringLiteral("The report could not be written to %1.").arg(job.pdfFile);
}
