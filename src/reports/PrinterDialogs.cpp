#include "reports/PrinterDialogs.h"

#include "reports/FileDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool WidgetPrinterChooser::HasPrinters() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool WidgetPrinterChooser::AskPrinter(QPrinter& printer, const QString& title) {
  QPrintDialog dialog(&printer, parent_);
  dialog.setWindowTitle(title);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return dialog.exec() == QDialog::Accepted;
}

bool WidgetPrinterChooser::AskPdfFile(QString& path, const QString& title) {
  return FileDialog(parent_, path, title, true, QStringLiteral("PDF Files (*.PDF)"), QStringLiteral("*.PDF"));
}
