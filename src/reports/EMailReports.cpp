/*
 * Builds the RTF and HTML reports attached to an e-mail and writes each into the Temp folder. The
 * Write functions read the interpretation texts from the database and gather them with the
 * reading, question and cards into ReportParts. They then build the whole text in memory for the
 * report time and only then write it. Each Build function emits header, title block, positions and
 * end in that order, and the HTML wraps its positions in a table.
 */
#include "reports/EMailReports.h"

#include "cards/CurrentDeck.h"
#include "components/Paths.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reports/HtmlPictures.h"
#include "reports/HtmlReport.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFiles.h"
#include "reports/ReportParts.h"
#include "reports/ReportPictures.h"
#include "reports/ReportText.h"
#include "reports/RtfReport.h"

namespace {

// When the folder cannot be made, the returned value carries EnsureReportFolder's failure and an
// empty path. The path is set only when WriteReportFile reports no failure, so callers can test
// either field.
EMailReportFile WriteInTemp(const QString& tempFolder, const QString& name, const QString& text) {
  EMailReportFile written;
  const QString folder = EnsureReportFolder(tempFolder, written.failure);
  if (folder.isEmpty()) return written;
  const QString path = folder + u'/' + name;
  written.failure = WriteReportFile(path, text);
  if (written.failure.isEmpty()) written.path = ResolvePath(path);  // the file as written, in its own case
  return written;
}

}  // namespace

ReportTitle EMailReportTitle(const ReportParts& parts, const QDateTime& when) {
  const QString& name = parts.question.QuerentName;
  // A reading with no querent name is titled by its date and time instead.
  return ReportTitle{name.isEmpty() ? ReportDateName(when) : name, parts.question.Question, parts.reading.SpreadName,
                     when};
}

QString BuildEMailRtf(const ReportParts& parts, const QDateTime& when, const QString& deckPath) {
  QString out;
  // Room for 65,536 characters is reserved up front so the growing report reallocates less.
  out.reserve(1 << 16);
  RtfCardPictures pictures(deckPath, parts.cards);
  RTF_Header(out);
  RTF_TitleBlock(out, EMailReportTitle(parts, when), true);
  RTF_Positions(out, parts, &pictures);
  RTF_End(out);
  return out;
}

QString BuildEMailHtml(const ReportParts& parts, const QDateTime& when, const QString& deckPath, Messages& messages) {
  QString out;
  out.reserve(1 << 16);
  const ReportTitle reading = EMailReportTitle(parts, when);
  const QString title = HtmlReportTitle(reading.name);
  // Each picture is put inside the page as data, so the mailed HTML needs no files beside it.
  EmbeddedHtmlPictures pictures(deckPath);
  HTML_Head(out, title);
  HTML_TitleBlock(out, title, reading);
  HTML_TableOpen(out);
  HTML_Loop(out, parts, pictures, messages);
  HTML_TableClose(out);
  HTML_End(out);
  return out;
}

EMailReportFile WriteEMailRtf(const ReportContext& context, Messages& messages) {
  WaitPointer wait;
  DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
  const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  return WriteInTemp(context.folders.temp, QStringLiteral("TarotRdg.rtf"),
                     BuildEMailRtf(parts, ReportTime(context), context.deck.DeckPath));
}

EMailReportFile WriteEMailHtml(const ReportContext& context, Messages& messages) {
  WaitPointer wait;
  DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
  const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  return WriteInTemp(context.folders.temp, QStringLiteral("TarotRd.HTML"),
                     BuildEMailHtml(parts, ReportTime(context), context.deck.DeckPath, messages));
}
