// The print part: the program's printer on Qt's printing library, which only this part links.
#include "components/LoadedPart.h"
#include "draw/Printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Wraps one QPrinter made at high resolution; each Printer call maps to the matching QPrinter
// call.
class QtPrinter final : public Printer {
 public:
  QtPrinter() : printer_(QPrinter::HighResolution) {}
  QPagedPaintDevice& Device() override { return printer_; }
  int Resolution() const override { return printer_.resolution(); }
  void SetResolution(int dotsPerInch) override { printer_.setResolution(dotsPerInch); }
  QString PrinterName() const override { return printer_.printerName(); }
  void SetPrinterName(const QString& name) override { printer_.setPrinterName(name); }
  QString MakeAndModel() const override { return QPrinterInfo(printer_).makeAndModel(); }
  void SetPdfOutput(const QString& file) override {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(file);
  }
  bool IsPdf() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
  QString OutputFileName() const override { return printer_.outputFileName(); }
  // Only QPrinter's Error state counts as failed.
  bool Failed() const override { return printer_.printerState() == QPrinter::Error; }
  void Abort() override { printer_.abort(); }
  QPair<int, int> PageRange() const override {
    // Anything but an explicit page range, or a range starting at 0 or below, reports all pages as
    // {0, 0}.
    if (printer_.printRange() != QPrinter::PageRange || printer_.fromPage() <= 0) return {0, 0};
    return {printer_.fromPage(), printer_.toPage()};
  }
  // Lets AskPrinter hand the QPrinter itself to the dialog.
  QPrinter& printer() { return printer_; }

 private:
  QPrinter printer_;
};

class QtPrintPart final : public PrintPart {
 public:
  // Each call makes a new printer owned by the caller.
  std::unique_ptr<Printer> MakePrinter() const override { return std::make_unique<QtPrinter>(); }
  QStringList PrinterNames() const override { return QPrinterInfo::availablePrinterNames(); }
  QString DefaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }
  bool AskPrinter(Printer& printer, QWidget* parent, const QString& title) const override {
    // Every printer is made by this part.
    QPrintDialog dialog(&static_cast<QtPrinter&>(printer).printer(), parent);
    dialog.setWindowTitle(title);
    // The dialog offers neither a selection nor a page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
  }
};

// The only part object in this file, handed to the entry macro below.
const QtPrintPart part;

}  // namespace

KESWIN_PART_ENTRY(part)
