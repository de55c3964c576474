#include "batch/BatchPrint.h"

#include "cards/CurrentDeck.h"
#include "components/ProgramFolders.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reports/PrintedReport.h"
#include "reports/ReportParts.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <vector>

QString PrintBatchReading(const BatchPrintJob& job, const BatchParts& parts, PicDraw& draw, Messages& messages) {
  QPrinter printer(QPrinter::HighResolution);
  if (job.pdfFile.isEmpty()) {
    const QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull()) {
      return QPrinterInfo::availablePrinterNames().isEmpty()
                 ? QStringLiteral("No printer is installed on this computer.")
                 : QStringLiteral("No default printer is set on this computer.");
    }
    printer.setPrinterName(chosen.printerName());
  } else {
    SetUpPdfPrinter(printer, job.pdfFile);
  }
  DatabaseInterpretations texts(parts.folders.databaseFolder, parts.deck.Cards, messages, parts.reading,
                                parts.question.QuestionCategories);
  const ReportParts report{parts.reading, parts.question, parts.deck.Cards, texts, parts.reversedMeanings};
  const PrintSources sources{report, parts.deck.DeckPath, parts.geometry};
  if (PrintBatchReport(printer, draw, sources, job.name, job.question, messages)) return {};
  return job.pdfFile.isEmpty() ? QStringLiteral("The report could not be printed on %1.").arg(printer.printerName())
                               : QStringLiteral("The report could not be written to %1.").arg(job.pdfFile);
}
