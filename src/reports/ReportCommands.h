#pragma once

#include "components/ProgramFolders.h"
#include "components/Rtf.h"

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
};

// The fields of the HTML panel.
struct HtmlDialogFields {
  QString name;
  QString question;
  QString outputFile;
  QString picturesPath;
  friend bool operator==(const HtmlDialogFields&, const HtmlDialogFields&) = default;
};

// The dialogs a report command asks: windows in the program, scripted in tests. Each returns
// false when the user cancels, and then leaves its fields as they were.
class ReportDialogs {
 public:
  virtual ~ReportDialogs() = default;
  virtual bool AskReading(const QString& title, QString& name, QString& question) = 0;
  virtual bool AskHtml(const QString& title, HtmlDialogFields& fields) = 0;
};

inline constexpr char kNoCardsDealt[] = "Must deal some cards first.";

// "Report to File" > "RTF File": asks for the name and question, then writes
// TarotRdg.rtf in the output folder. Failures are reported; nothing tells of success.
void Report_RTF_File(const ReportContext& context, ReportDialogs& dialogs, Messages& messages);

// The file the HTML panel proposes: the output folder and "tarotrd.html", all in lower case.
QString ProposedHtmlFile(const QString& outputFolder);
// "Report to File" > "HTML File": asks for name, question, file and pictures location, keeps
// the location as typed, then writes the page.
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
// The message for pictures that could not be read.
QString MissingPicturesMessage(const QStringList& missing);
