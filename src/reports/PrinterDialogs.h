#pragma once

#include "reports/PrintCommands.h"

class QWidget;

// The system's print dialog (CUPS printers and printing to a PDF file) and the save dialog for
// a PDF file.
class WidgetPrinterChooser : public PrinterChooser {
 public:
  explicit WidgetPrinterChooser(QWidget* parent) : parent_(parent) {}
  bool HasPrinters() override;
  bool AskPrinter(Printer& printer, const QString& title) override;
  bool AskPdfFile(QString& path, const QString& title) override;

 private:
  QWidget* parent_;
};
