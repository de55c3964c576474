#pragma once

#include "reports/PrintMetrics.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class Messages;
class PicDraw;
class PrinterSurface;
class Printer;
class Surface;
struct ReportParts;
struct TableGeometry;

// What a printed reading is drawn from: the report's parts, the deck's pictures and the
// table's proportions, and when the reading is dated in the header.
struct PrintSources {
  const ReportParts& parts;
  const QString& deckPath;
  const TableGeometry& geometry;
  QDateTime when = QDateTime::currentDateTime();
};

// The header's second line: the spread's name and the reading's date and time in the locale's
// words ("Celtic Cross – Monday, 14 December 2026, 09:30").
QString PrintedReadingLine(const QString& spreadName, const QDateTime& when, const QLocale& locale = QLocale());

// The deck's large card pictures for one print job, each file decoded once however many pages
// show it; a reversed card's turned picture is made once from the upright one.
class JobPictures {
 public:
  explicit JobPictures(const QString& deckPath) : deckPath_(deckPath) {}
  // The large picture of `card` (negative: turned by 180 degrees); a null picture and the
  // reason in `error` when the file cannot be read.
  QImage Large(int card, QString& error);

 private:
  QString deckPath_;
  std::map<int, QImage> pictures_;
  std::map<int, QString> errors_;
};

// One print job on a printer the caller has set up: the layout page, the report pages or the
// test sheet, drawn with the drawing helpers on the printer page. While it lives the helpers
// draw on the printer; afterwards they draw on the picture they had before. A printer that fails
// ends the drawing at the next page: the job is cancelled and the failure reported once.
class PrintJob {
 public:
  PrintJob(Printer& printer, PicDraw& draw, const PrintSources& sources, Messages& messages, const QString& title);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // False (reported) when the printer cannot start the document.
  bool Begin();

  PageMetrics metrics;
  // The printable area, in printer pixels.
  double PageWidth() const;
  double PageHeight() const;

  void Prtr_Sizes();
  // The framed header: the title when there is a name, the spread with the reading's date and
  // time, and the question wrapped into the lines the frame holds (at most four), the last one
  // ending in an ellipsis when the question goes on. Nothing runs past the frame.
  void Prtr_Header(const QString& name, const QString& question);
  // The batch run's header: the same lines, each centred.
  void Batch_Header(const QString& name, const QString& question);
  void Prtr_Credits();
  void Prtr_Layout();
  // The text report from page `page` on; `page` ends one past the last page's number.
  void Report_Pages(const QString& name, int& page);
  void Report_End(const QString& name, int& page, int& y);
  void Printer_Test();
  // A new page; false when the printer has failed.
  bool NewPage();
  // Ends the document; false (reported, job cancelled) when the printer has failed.
  bool EndDoc();
  bool failed() const { return failed_; }

  JobPictures& pictures() { return pictures_; }
  // Files that could not be read for the report pages ("file: reason"), drawn as grey cards.
  const QStringList& missingPictures() const { return missing_; }

 private:
  void Header(const QString& name, const QString& question, bool centred);
  void Pic_Put(const QImage& picture, int x, int y, int width, int height);
  void PageBreak(const QString& name, int& page, int& y, bool last);
  QImage ReportPicture(int card);
  bool Check();

  Printer& printer_;
  PicDraw& draw_;
  const PrintSources& sources_;
  Messages& messages_;
  QString title_;
  std::unique_ptr<PrinterSurface> surface_;
  Surface* previousPicture_ = nullptr;
  int previousTarget_ = 0;
  Surface* previousPrinter_ = nullptr;
  JobPictures pictures_;
  QStringList missing_;
  QSize cardOnePicture_;
  bool failed_ = false;
  bool ended_ = false;
};

// The printed reading without any dialog. The layout page alone, or the layout page followed by
// the numbered report pages. False when nothing (or not everything) was printed; every failure
// has been reported.
bool PrintLayout(Printer& printer, PicDraw& draw, const PrintSources& sources, const QString& name,
                 const QString& question, Messages& messages);
bool PrintReport(Printer& printer, PicDraw& draw, const PrintSources& sources, const QString& name,
                 const QString& question, Messages& messages);
// The printed report of a batch run: the layout page carries the batch header.
bool PrintBatchReport(Printer& printer, PicDraw& draw, const PrintSources& sources, const QString& name,
                      const QString& question, Messages& messages);
// The same report as a PDF file on the locale's paper.
bool PrintReportToPdf(const QString& file, PicDraw& draw, const PrintSources& sources, const QString& name,
                      const QString& question, Messages& messages);
// The printer test sheet.
bool PrintTestSheet(Printer& printer, PicDraw& draw, const PrintSources& sources, Messages& messages);
// The page metrics of the printer for the reading's spread, without printing anything.
PageMetrics MeasurePrinter(Printer& printer, PicDraw& draw, const PrintSources& sources, Messages& messages);

// A printer for the print commands; null when printing is not available, which has been shown
// under `title`.
std::unique_ptr<Printer> PrinterOrMessage(Messages& messages, const QString& title);

// The locale's paper: Letter where the US customary units are used, A4 elsewhere.
QPageSize::PageSizeId LocalePaper(const QLocale& locale);
// Sets a printer up to write a PDF file on the locale's paper (Letter where inches are used,
// A4 elsewhere) with a quarter-inch margin, as a desktop printer has.
void SetUpPdfPrinter(Printer& printer, const QString& file);
