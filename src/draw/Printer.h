#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// A printer, or a PDF file written as a printer writes one. Qt's printing library comes with the
// "print" part, loaded the first time something is printed, so a start maps none of it.
class Printer {
 public:
  virtual ~Printer() = default;
  // What the pages are painted on.
  virtual QPagedPaintDevice& Device() = 0;
  // Printer pixels per inch.
  virtual int Resolution() const = 0;
  virtual void SetResolution(int dotsPerInch) = 0;
  virtual QString PrinterName() const = 0;
  virtual void SetPrinterName(const QString& name) = 0;
  // The printer's make and model as the system knows it; empty when it does not say.
  virtual QString MakeAndModel() const = 0;
  // Writes the pages to `file` as PDF instead of printing them.
  virtual void SetPdfOutput(const QString& file) = 0;
  virtual bool IsPdf() const = 0;
  // The PDF file written instead of printing; empty when printing.
  virtual QString OutputFileName() const = 0;
  // Whether the printer has failed the job.
  virtual bool Failed() const = 0;
  // Cancels the job; what was sent is dropped.
  virtual void Abort() = 0;
  // The pages the print dialog asked for (first and last, from 1), or {0, 0} for all.
  virtual QPair<int, int> PageRange() const = 0;
};

// What the print part provides.
class PrintPart {
 public:
  // A printer at its high resolution, printing on the system's default printer.
  virtual std::unique_ptr<Printer> MakePrinter() const = 0;
  // The printers the system knows.
  virtual QStringList PrinterNames() const = 0;
  // The system's default printer; empty when none is set.
  virtual QString DefaultPrinterName() const = 0;
  // The system's print dialog on `printer`; false when cancelled.
  virtual bool AskPrinter(Printer& printer, QWidget* parent, const QString& title) const = 0;

 protected:
  ~PrintPart() = default;
};

// The print part, loaded on first use; null with the reason in `error` when it cannot be loaded.
const PrintPart* LoadPrintPart(QString* error = nullptr);
// A printer from the part; null with the reason in `error` when printing is not available.
std::unique_ptr<Printer> MakePrinter(QString* error = nullptr);
