#pragma once

#include "components/ProgramFolders.h"
#include "components/Rtf.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Messages;
class QTextDocument;
struct CardNameTables;
struct CurrentDeck;
struct QuestionState;
struct ReadingLayout;
struct ReportParts;

// What the report commands read, and the pictures location that the HTML report changes.
struct ReportContext {
  const ProgramFolders& folders;  // database, output folder
  const ReadingLayout& reading;
  const QuestionState& question;
  const CurrentDeck& deck;
  QString& htmlPath;
  QString& htmlDeckPath;
  bool reversedMeanings = false;  // the "Reversed Meanings" option
  QDateTime when;                 // the reading's date and time for titles and file names; invalid: now
};

// The context's date and time, or now.
QDateTime ReportTime(const ReportContext& context);

// The fields of the reading panel when it writes a file: name, question and the file.
struct OutputDialogFields {
  QString name;
  QString question;
  QString outputFile;
  friend bool operator==(const OutputDialogFields&, const OutputDialogFields&) = default;
};

// The fields of the HTML panel. `singleFile`: the pictures go inside the page.
struct HtmlDialogFields {
  QString name;
  QString question;
  QString outputFile;
  QString picturesPath;
  bool singleFile = false;
  friend bool operator==(const HtmlDialogFields&, const HtmlDialogFields&) = default;
};

// The dialogs a report command asks: windows in the program, scripted in tests. Each returns
// false when the user cancels, and then leaves its fields as they were.
class ReportDialogs {
 public:
  virtual ~ReportDialogs() = default;
  virtual bool AskReading(const QString& title, QString& name, QString& question) = 0;
  virtual bool AskOutput(const QString& title, OutputDialogFields& fields) = 0;
  virtual bool AskHtml(const QString& title, HtmlDialogFields& fields) = 0;
};

inline constexpr char kNoCardsDealt[] = "Must deal some cards first.";

// The file an output proposes in `folder`: the querent's name, today's date and the spread,
// with `extension` (".rtf"), numbered when the name is in use (for `companionSuffix` as well).
QString ProposedOutputFile(const QString& folder, const ReportContext& context, const QString& extension,
                           const QString& companionSuffix = {});
// The path the panel's file field names: a bare name lies in `folder`; a name without an
// extension gets `extension`. Empty when the field is empty.
QString OutputPathFromField(const QString& folder, const QString& field, const QString& extension);
// Whether the output may be written to `path`: an empty field is refused with a message, a
// file that exists is replaced only when the user says so.
bool OutputPathAccepted(const QString& path, const QString& title, Messages& messages);

// "Report to File" > "RTF File": asks for the name, question and file (proposed by
// ProposedOutputFile), writes the report with the cards' small pictures and says where.
void Report_RTF_File(const ReportContext& context, ReportDialogs& dialogs, Messages& messages);

// "Report to File" > "HTML File": asks for name, question, file, pictures location and "Single
// file", keeps the location as typed, then writes the page: pictures copied beside it, inside
// it, or referred to at a web location; then says where.
void Report_HTML_File(const ReportContext& context, ReportDialogs& dialogs, Messages& messages);

// The report as the viewer shows it.
struct ViewerReport {
  RtfPageSetup page;
  // "file: reason" for each card picture that could not be read.
  QStringList missingPictures;
};

// Builds the viewer's variant of the report into `document` and puts each position's small
// card picture in place of its marker.
ViewerReport Report_RTF_View(const ReportParts& parts, const QString& deckPath, const QString& name,
                             const QString& question, QTextDocument& document);
// Replaces the picture markers of positions 1..CardCount by the cards' small pictures. A
// missing marker is passed over; a picture that cannot be read is drawn as a grey card with
// the card's name and listed in `missing`.
void RTF_Pictures(const ReadingLayout& reading, const CardNameTables& cards, const QString& deckPath,
                  QTextDocument& document, QStringList& missing);

