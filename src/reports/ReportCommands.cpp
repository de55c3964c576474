/*
 * Runs the report commands that write an RTF or HTML file, and builds the report the viewer shows.
 * A file command first refuses a reading with no dealt cards. It then proposes a dated, free name
 * in the output folder and lets the dialog change the name, question and file. Next it resolves
 * and confirms the path, and builds the text from database interpretations under a wait pointer. A
 * write failure ends the command with an error; unreadable pictures only add a warning before the
 * written file is announced. The viewer variant reads the RTF into a document, then swaps each
 * position's marker for its small picture.
 */
#include "reports/ReportCommands.h"

#include "cards/CardCatalogue.h"
#include "cards/CurrentDeck.h"
#include "components/Cp1252.h"
#include "components/Messages.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "interp/QuestionState.h"
#include "reading/Reading.h"
#include "reading/ReadingLayout.h"
#include "reports/HtmlReport.h"
#include "components/FileNames.h"
#include "reports/HtmlPictures.h"
#include "reports/ReportFiles.h"
#include "reports/ReportPictures.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "reports/RtfReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// True, after the message is shown, when the reading has no dealt card; callers then return before
// any dialog opens.
bool NoCardsDealt(const ReadingLayout& reading, Messages& messages) {
  if (CountDealt(reading) > 0) return false;
  messages.Show(QString::fromLatin1(kNoCardsDealt));
  return true;
}

// Without a reading time in the context, the title carries the moment it is built, which is after
// the dialogs have closed.
ReportTitle TitleNow(const ReportContext& context, const QString& name, const QString& question) {
  return ReportTitle{name, question, context.reading.SpreadName, ReportTime(context)};
}

}  // namespace

// An invalid `when`, such as a default-constructed one, means the report is dated when it is made;
// each call reads the clock anew, so two calls can differ.
QDateTime ReportTime(const ReportContext& context) {
  return context.when.isValid() ? context.when : QDateTime::currentDateTime();
}

QString ProposedOutputFile(const QString& folder, const ReportContext& context, const QString& extension,
                           const QString& companionSuffix) {
  // The folder is listed once and the candidates are checked against that list; the result is
  // always a path inside `folder`, joined with '/'.
  const QString base = DatedFileBaseName(context.question.QuerentName, ReportTime(context).date(), context.reading.SpreadName);
  return folder + u'/' + FirstFreeFileName(FolderEntryNames(folder), base, extension, companionSuffix);
}

QString OutputPathFromField(const QString& folder, const QString& field, const QString& extension) {
  // Surrounding blanks are dropped. A relative name is anchored in `folder`, so "notes/x" becomes
  // folder/notes/x.rtf, while an absolute name is kept. The extension is added only when the name
  // has none: "x" gives "x.rtf", and "x.txt" stays as it is.
  const QString typed = field.trimmed();
  if (typed.isEmpty()) return {};
  QFileInfo info(typed);
  if (info.isRelative()) info.setFile(QDir(folder).filePath(typed));
  QString path = info.absoluteFilePath();
  if (info.suffix().isEmpty()) path += extension;
  // The path goes through ResolvePath, as the writer's path does, so the existence check and the
  // write resolve the name the same way.
  return ResolvePath(path);
}

bool OutputPathAccepted(const QString& path, const QString& title, Messages& messages) {
  // An empty path comes from an empty or blank field; the warning asks for a name and the command
  // stops.
  if (path.isEmpty()) {
    messages.Show(QStringLiteral("Enter the name of the file to write."), title, MessageButtons::Ok,
                  MessageIcon::Warning);
    return false;
  }
  // Replacing an existing file needs an explicit Yes; any other answer keeps the old file and ends
  // the command.
  if (!QFileInfo::exists(path)) return true;
  return messages.Show(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                       title, MessageButtons::YesNoDefaultNo, MessageIcon::Question) == MessageAnswer::Yes;
}

// Each step that refuses returns before anything is written: the empty reading, a cancelled
// dialog, and an empty or unconfirmed path.
void Report_RTF_File(const ReportContext& context, ReportDialogs& dialogs, Messages& messages) {
  if (NoCardsDealt(context.reading, messages)) return;
  const QString title = QStringLiteral("Report to RTF File");
  QString failure;
  const QString folder = EnsureReportFolder(context.folders.output, failure);  // a failure shows when writing
  // Falls back to the configured output folder so that a name can still be proposed; the writer
  // tries to create the folder again and reports why it fails.
  const QString outputFolder = folder.isEmpty() ? context.folders.output : folder;
  OutputDialogFields fields{ReportName(context.question.QuerentName), context.question.Question,
                            ProposedOutputFile(outputFolder, context, QStringLiteral(".rtf"))};
  // Cancelling the dialog ends the command with nothing written.
  if (!dialogs.AskOutput(title, fields)) return;
  const QString path = OutputPathFromField(outputFolder, fields.outputFile, QStringLiteral(".rtf"));
  if (!OutputPathAccepted(path, title, messages)) return;
  // Handles pending events, such as the repaint after the dialog closes, before the build blocks
  // the event loop.
  QCoreApplication::processEvents();

  // The inner scope removes the wait pointer before any message box is shown; `missing` is copied
  // out so that it outlives the pictures object.
  QStringList missing;
  {
    WaitPointer wait;
    // With the plain constructor, every card's texts in every category are read, on the first
    // lookup.
    DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
    const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
    RtfCardPictures pictures(context.deck.DeckPath, context.deck.Cards);
    // The pictures object is passed to the builder so it can put in the small pictures; the files
    // it could not read are listed afterwards.
    failure = WriteReportFile(
        path, BuildRtfReport(parts, TitleNow(context, fields.name, fields.question), RtfReportKind::File, &pictures));
    missing = pictures.missing();
  }
  // A write failure takes precedence over the picture warning: the error is shown and no file is
  // announced.
  if (!failure.isEmpty()) {
    messages.Show(failure, title, MessageButtons::Ok, MessageIcon::Critical);
    return;
  }
  if (!missing.isEmpty()) messages.Show(MissingPicturesMessage(missing), title, MessageButtons::Ok, MessageIcon::Warning);
  messages.FileWritten(path);
}

void Report_HTML_File(const ReportContext& context, ReportDialogs& dialogs, Messages& messages) {
  if (NoCardsDealt(context.reading, messages)) return;
  const QString title = QStringLiteral("Report to HTML File");
  QString failure;
  const QString folder = EnsureReportFolder(context.folders.output, failure);  // a failure shows when writing
  const QString outputFolder = folder.isEmpty() ? context.folders.output : folder;
  HtmlDialogFields fields{ReportName(context.question.QuerentName), context.question.Question,
                          ProposedOutputFile(outputFolder, context, QStringLiteral(".html"), QStringLiteral("_files")),
                          context.htmlPath};
  if (!dialogs.AskHtml(title, fields)) return;
  const QString path = OutputPathFromField(outputFolder, fields.outputFile, QStringLiteral(".html"));
  if (!OutputPathAccepted(path, title, messages)) return;
  QCoreApplication::processEvents();

  // The location is stored back in the shared context even when writing later fails. The deck
  // folder is a plain concatenation: "pics/" with deck "Deck1" gives "pics/Deck1/", while "pics"
  // gives "picsDeck1/".
  context.htmlPath = fields.picturesPath;  // as typed: no separator is added here
  context.htmlDeckPath = context.htmlPath + context.deck.DeckName + u'/';
  QStringList problems;
  {
    WaitPointer wait;
    DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
    const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
    const ReportTitle reading = TitleNow(context, fields.name, fields.question);
    // This decides between a web location and a local folder; the three branches below choose how
    // the pictures reach the page.
    const bool web = IsWebPicturesPath(context.htmlPath);
    // Copies and embedded pictures are read from the deck's folder, or from a folder of this
    // computer that "HTML Path" names.
    const QString source = web || context.htmlPath.trimmed().isEmpty() ? context.deck.DeckPath : context.htmlDeckPath;
    // Single file takes precedence over the location: pictures are embedded even when the location
    // is a web address, and are then read from the deck's folder.
    if (fields.singleFile) {
      EmbeddedHtmlPictures pictures(source);
      failure = WriteReportFile(path, BuildHtmlReport(parts, reading, pictures, messages));
      problems = pictures.problems();
    } else if (web) {
      // Web pictures are only referred to by address under the deck's web folder; nothing is read,
      // so no problems are collected.
      WebHtmlPictures pictures(context.htmlDeckPath);
      failure = WriteReportFile(path, BuildHtmlReport(parts, reading, pictures, messages));
    } else {
      // Pictures are copied beside `path`; Finish is called only after the page itself was written
      // without failure.
      CopiedHtmlPictures pictures(source, path);
      failure = WriteReportFile(path, BuildHtmlReport(parts, reading, pictures, messages));
      if (failure.isEmpty()) pictures.Finish();
      problems = pictures.problems();
    }
  }
  if (!failure.isEmpty()) {
    messages.Show(failure, title, MessageButtons::Ok, MessageIcon::Critical);
    return;
  }
  if (!problems.isEmpty()) messages.Show(MissingPicturesMessage(problems), title, MessageButtons::Ok, MessageIcon::Warning);
  messages.FileWritten(path);
}

ViewerReport Report_RTF_View(const ReportParts& parts, const QString& deckPath, const QString& name,
                             const QString& question, QTextDocument& document) {
  ViewerReport report;
  // The viewer's title is always dated now, unlike the file commands, which use the context's time
  // when it has one.
  const ReportTitle title{name, question, parts.reading.SpreadName, QDateTime::currentDateTime()};
  const QString rtf = BuildRtfReport(parts, title, RtfReportKind::Viewer);
  // The RTF text is encoded as Windows-1252, as for written files, before it is read into
  // `document`; only the page setup from that read is kept.
  report.page = ReadRtf(EncodeCp1252(rtf), document).page;
  // Pictures are put in after the whole text is in the document, so that marker positions are
  // document positions.
  RTF_Pictures(parts.reading, parts.cards, deckPath, document, report.missingPictures);
  return report;
}

void RTF_Pictures(const ReadingLayout& reading, const CardNameTables& cards, const QString& deckPath,
                  QTextDocument& document, QStringList& missing) {
  // Positions run from 1 to `last`, bounded by both CardCount and the layout's size. For example,
  // CardCount 10 with 11 layout entries gives 10, and with 6 entries gives 5.
  const int last = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  // One pass finds the first occurrence of each position's marker (any letter case), instead of
  // searching the whole text once per position.
  struct Found {
    int start = -1;
    int length = 0;
  };
  // Indexed by position with slot 0 unused; there is at least one slot even when `last` is zero or
  // negative.
  std::vector<Found> found(static_cast<size_t>(std::max(last, 0) + 1));
  const QString open = QStringLiteral("[pic");
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    for (qsizetype at = text.indexOf(open, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(open, at + 1, Qt::CaseInsensitive)) {
      // Only ASCII digits extend the number; any other Unicode digit ends it.
      qsizetype end = at + open.size();
      while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) ++end;
      // A marker must close with ']' right after its digits and carry at most nine of them, which
      // keeps toInt within int range. "[pic12" at the block's end or "[picx]" is skipped, and
      // "[pic]" reads as 0.
      if (end >= text.size() || text[end] != u']' || end - at - open.size() > 9) continue;
      const int position = QStringView(text).mid(at + open.size(), end - at - open.size()).toInt();
      // Out-of-range numbers and later repeats of a position already found are ignored, so only
      // each position's first valid marker in the document is replaced.
      if (position < 1 || position > last || found[static_cast<size_t>(position)].start >= 0) continue;
      // Only the marker's own spelling counts: "[pic1]" or "[pic001]" is not position 1's.
      if (PictureMarker(position).compare(QStringView(text).mid(at, end + 1 - at), Qt::CaseInsensitive) != 0) continue;
      // Stored as a document position, the block's start plus the offset in the block, with the
      // marker's full length including both brackets.
      found[static_cast<size_t>(position)] = {block.position() + static_cast<int>(at), static_cast<int>(end + 1 - at)};
    }
  }
  // Only positions whose marker was found are listed; the others get no picture and add nothing to
  // `missing`.
  std::vector<int> order;
  for (int i = 1; i <= last; ++i) {
    if (found[static_cast<size_t>(i)].start >= 0) order.push_back(i);
  }
  // From the end backwards, so the places still to replace keep their positions.
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return found[static_cast<size_t>(a)].start > found[static_cast<size_t>(b)].start; });
  for (const int i : order) {
    // The picture lies as the card does: a reversed card's is turned.
    const QImage picture = ReportSmallPictureAsLaid(deckPath, cards, reading.Layout[static_cast<size_t>(i)].Card, missing);
    // Each position gets its own resource name, "reportpicture:3" for position 3, so a card
    // appearing twice still gets two separate resources.
    const QString name = QStringLiteral("reportpicture:%1").arg(i);
    document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat format;
    format.setName(name);
    // The image is shown at the picture's own pixel size.
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    // Selecting the marker and inserting over it replaces the marker text with one image
    // character; later text shifts, which is why the replacements go from the end.
    QTextCursor cursor(&document);
    cursor.setPosition(found[static_cast<size_t>(i)].start);
    cursor.setPosition(found[static_cast<size_t>(i)].start + found[static_cast<size_t>(i)].length,
                       QTextCursor::KeepAnchor);
    cursor.insertImage(format);
  }
}
