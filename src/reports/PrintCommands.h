#pragma once

#include "reports/ReportCommands.h"

class Messages;
class PicDraw;
class Printer;
struct TableGeometry;

// The system's print dialog and the file dialog for a PDF file: windows in the program,
// scripted in tests.
class PrinterChooser {
 public:
  virtual ~PrinterChooser() = default;
  // Whether the desktop knows any printer.
  virtual bool HasPrinters() = 0;
  // The print dialog on `printer`; false when cancelled.
  virtual bool AskPrinter(Printer& printer, const QString& title) = 0;
  // The save dialog for a PDF file starting at `path`; false when cancelled.
  virtual bool AskPdfFile(QString& path, const QString& title) = 0;
};

inline constexpr char kNoPrinter[] =
    "No printer is installed on this computer.\r\n\r\nSave the pages as a PDF file instead?";

// Sets `printer` up for a print command: the print dialog, or, when no printer is installed, a
// message that offers a PDF file (proposed at `proposedPdf`) instead. False when nothing is to
// be printed.
bool ChoosePrinter(Printer& printer, PrinterChooser& chooser, Messages& messages, const QString& title,
                   const QString& proposedPdf);

// What the print commands read, and the name and question the printed layout keeps.
struct PrintCommandParts {
  const ReportContext& report;
  const TableGeometry& geometry;
  PicDraw& draw;
  QString& printName;
  QString& printQuestion;
};

// The PDF file proposed for a printed report: Tarot.pdf in the output folder.
QString ProposedPdfFile(const QString& outputFolder);

// File > "Print Report": name and question, the printer, then the layout page and the
// numbered report pages.
void Report_Printer(const PrintCommandParts& parts, ReportDialogs& dialogs, PrinterChooser& chooser,
                    Messages& messages);
// File > "Print Reading Layout": the layout page alone.
void Layout_Printer(const PrintCommandParts& parts, ReportDialogs& dialogs, PrinterChooser& chooser,
                    Messages& messages);
// File > "Report to File" > "PDF File...": the printed report written to a PDF file.
void Report_PDF_File(const PrintCommandParts& parts, ReportDialogs& dialogs, PrinterChooser& chooser,
                     Messages& messages);
// Test > "Printer Test Sheet".
void Printer_Test(const PrintCommandParts& parts, PrinterChooser& chooser, Messages& messages);
// Test > "Printer Sizes": the default printer's page metrics in a message box (with no printer,
// those of a PDF file).
void Printer_Sizes(const PrintCommandParts& parts, PrinterChooser& chooser, Messages& messages);
