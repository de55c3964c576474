/*
 * Answers the print commands with real dialogs; without a loaded print part there are no printers
 * and no choice, and a PDF file is chosen in a save dialog.
 */
#include "reports/PrinterDialogs.h"

#include "draw/Printer.h"
#include "reports/FileDialog.h"

bool WidgetPrinterChooser::HasPrinters() {
  const PrintPart* part = LoadPrintPart();
  return part && !part->PrinterNames().isEmpty();
}

bool WidgetPrinterChooser::AskPrinter(Printer& printer, const QString& title) {
  const PrintPart* part = LoadPrintPart();
  return part && part->AskPrinter(printer, parent_, title);
}

bool WidgetPrinterChooser::AskPdfFile(QString& path, const QString& title) {
  return FileDialog(parent_, path, title, true, QStringLiteral("PDF Files (*.PDF)"), QStringLiteral("*.PDF"));
}
