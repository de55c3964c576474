#pragma once

#include "batch/BatchCommand.h"

#include <QString>

class HtmlPictures;
class Messages;
class TableHost;
class TarotRandom;
struct CurrentDeck;
struct DeckInPlay;
struct QuestionState;
struct ReadingLayout;
struct ReportParts;
struct ReportTitle;
struct ProgramFolders;
struct RunFlags;
struct TableGeometry;

// The parts of the program state a batch run fills.
struct BatchParts {
  const ProgramFolders& folders;  // shipped data, database, temp folder
  CurrentDeck& deck;
  DeckInPlay& deckInPlay;
  ReadingLayout& reading;
  TableGeometry& geometry;
  QuestionState& question;
  TarotRandom& random;
  RunFlags& flags;
  QString& htmlPath;
  QString& htmlDeckPath;
  const bool& reversedMeanings;  // read from the settings during the run
};

// A printed report: the layout page with the batch header, then the text pages. An empty
// pdfFile means the system's default printer.
struct BatchPrintJob {
  QString name;
  QString question;
  QString pdfFile;
};

// What the program around a batch run provides: the settings, the windows and the printer.
// The program supplies real (hidden or shown) windows; tests supply their own.
class BatchWindows {
 public:
  virtual ~BatchWindows() = default;
  // The defaults of a normal start and the user's settings; nothing is ever written back.
  virtual void LoadSettings() = 0;
  // Shows for whom the reading is made (nothing without a screen).
  virtual void ShowStatus(const QString& userName) = 0;
  // The main window's table, laid out and drawn without being shown.
  virtual TableHost& Table() = 0;
  // After a missing command file: shows "Ok" and waits for it (returns at once without a screen).
  virtual void WaitForOk() = 0;
  // Prints the reading; an empty text, or why nothing was printed.
  virtual QString Print(const BatchPrintJob& job) = 0;
  virtual void Close() = 0;
};

// How a batch run ended; the program's exit status.
enum class BatchStatus { Done = 0, NoCommandFile = 2, NoSpread = 3, OutputFailed = 4, PrintFailed = 5 };

struct BatchResult {
  BatchStatus status = BatchStatus::Done;
  QString reason;  // one line; empty when done
  bool shown = false;  // the reason has already been shown through the run's messages
};

// The title under which a run's failure is shown; on standard error it leads the reason.
inline constexpr char kBatchFailedTitle[] = "Batch run failed";

// The whole batch run for the command file named by the switch: settings, command file,
// status window, deck, spread, new reading, extra shuffles and cuts, the quiet deal and the
// output the command file asks for. Failures are shown through `messages` as they happen.
BatchResult RunBatch(const BatchSwitch& command, BatchParts& parts, BatchWindows& windows, Messages& messages);

// The file names of the outputs, in the temporary folder (temp in the program folder).
inline constexpr char kBatchRtfFile[] = "Tarot.rtf";
inline constexpr char kBatchHtmlFile[] = "tarot.htm";
inline constexpr char kBatchPdfFile[] = "Tarot.pdf";

// The reports a batch run writes: those of the report commands, without credits. The RTF
// carries the cards' small pictures from `deckPath`; the HTML page's pictures are where
// `pictures` puts them (inside the page unless "HTML Path" is a web address).
QString BatchRtfReport(const ReportParts& parts, const ReportTitle& reading, const QString& deckPath);
QString BatchHtmlReport(const ReportParts& parts, const ReportTitle& reading, HtmlPictures& pictures,
                        Messages& messages);
