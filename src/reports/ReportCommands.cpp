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
#include "reports/ReportFiles.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "reports/RtfReport.h"

#include <QCoreApplication>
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

constexpr QSize kSmallCard(64, 112);

bool NoCardsDealt(const ReadingLayout& reading, Messages& messages) {
  if (CountDealt(reading) > 0) return false;
  messages.Show(QString::fromLatin1(kNoCardsDealt));
  return true;
}

QImage GreyCard(const QString& name) {
  QImage card(kSmallCard, QImage::Format_RGB32);
  card.fill(QColor(205, 205, 205));
  QPainter p(&card);
  p.setPen(QColor(120, 120, 120));
  p.drawRect(0, 0, card.width() - 1, card.height() - 1);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(QColor(60, 60, 60));
  p.drawText(card.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, name);
  return card;
}

// The card's small picture. A deck that has only large pictures gets its large one at the
// small size, as on the table.
QImage ReportPicture(const QString& deckPath, const CardNameTables& cards, int card, QStringList& missing) {
  const QString smallPath = ResolvePath(deckPath + Card_Flnm(card, 0));
  QString error;
  QImage picture = ReadPicture(smallPath, &error);
  if (!picture.isNull()) return picture;
  QImage large = ReadPicture(deckPath + Card_Flnm(card, 1));
  if (!large.isNull()) return large.scaled(kSmallCard, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  missing << QStringLiteral("%1: %2").arg(smallPath, error);
  return GreyCard(Card_Name(cards, card));
}

}  // namespace

void Report_RTF_File(const ReportContext& context, ReportDialogs& dialogs, Messages& messages) {
  if (NoCardsDealt(context.reading, messages)) return;
  const QString title = QStringLiteral("Report to RTF File");
  QString name = ReportName(context.question.QuerentName);
  QString question = context.question.Question;
  if (!dialogs.AskReading(title, name, question)) return;
  QCoreApplication::processEvents();

  QString failure;
  {
    WaitPointer wait;
    const QString folder = EnsureReportFolder(context.folders.output, failure);
    if (!folder.isEmpty()) {
      DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
      const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
      failure = WriteReportFile(folder + QStringLiteral("/TarotRdg.rtf"),
                                BuildRtfReport(parts, name, question, RtfReportKind::File));
    }
  }
  if (!failure.isEmpty()) messages.Show(failure, title, MessageButtons::Ok, MessageIcon::Critical);
}

QString ProposedHtmlFile(const QString& outputFolder) {
  return (outputFolder + QStringLiteral("/tarotrd.html")).toLower();
}

void Report_HTML_File(const ReportContext& context, ReportDialogs& dialogs, Messages& messages) {
  if (NoCardsDealt(context.reading, messages)) return;
  const QString title = QStringLiteral("Report to HTML File");
  HtmlDialogFields fields{ReportName(context.question.QuerentName), context.question.Question, {},
                          context.htmlPath};
  QString failure;
  EnsureReportFolder(context.folders.output, failure);  // a failure shows when writing
  fields.outputFile = ProposedHtmlFile(context.folders.output);
  if (!dialogs.AskHtml(title, fields)) return;
  QCoreApplication::processEvents();

  context.htmlPath = fields.picturesPath;  // as typed: no separator is added here
  context.htmlDeckPath = context.htmlPath + context.deck.DeckName + u'/';
  {
    WaitPointer wait;
    DatabaseInterpretations texts(context.folders.databaseFolder, context.deck.Cards, messages);
    const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
    const QString page = BuildHtmlReport(parts, fields.name, fields.question, context.htmlDeckPath, messages);
    failure = WriteReportFile(fields.outputFile, page);
  }
  if (!failure.isEmpty()) messages.Show(failure, title, MessageButtons::Ok, MessageIcon::Critical);
}

ViewerReport Report_RTF_View(const ReportParts& parts, const QString& deckPath, const QString& name,
                             const QString& question, QTextDocument& document) {
  ViewerReport report;
  const QString rtf = BuildRtfReport(parts, name, question, RtfReportKind::Viewer);
  report.page = ReadRtf(EncodeCp1252(rtf), document).page;
  RTF_Pictures(parts.reading, parts.cards, deckPath, document, report.missingPictures);
  return report;
}

void RTF_Pictures(const ReadingLayout& reading, const CardNameTables& cards, const QString& deckPath,
                  QTextDocument& document, QStringList& missing) {
  const int last = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  // One pass finds the first occurrence of each position's marker (any letter case), instead of
  // searching the whole text once per position.
  struct Found {
    int start = -1;
    int length = 0;
  };
  std::vector<Found> found(static_cast<size_t>(std::max(last, 0) + 1));
  const QString open = QStringLiteral("[pic");
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    for (qsizetype at = text.indexOf(open, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(open, at + 1, Qt::CaseInsensitive)) {
      qsizetype end = at + open.size();
      while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) ++end;
      if (end >= text.size() || text[end] != u']' || end - at - open.size() > 9) continue;
      const int position = QStringView(text).mid(at + open.size(), end - at - open.size()).toInt();
      if (position < 1 || position > last || found[static_cast<size_t>(position)].start >= 0) continue;
      // Only the marker's own spelling counts: "[pic1]" or "[pic001]" is not position 1's.
      if (PictureMarker(position).compare(QStringView(text).mid(at, end + 1 - at), Qt::CaseInsensitive) != 0) continue;
      found[static_cast<size_t>(position)] = {block.position() + static_cast<int>(at), static_cast<int>(end + 1 - at)};
    }
  }
  std::vector<int> order;
  for (int i = 1; i <= last; ++i) {
    if (found[static_cast<size_t>(i)].start >= 0) order.push_back(i);
  }
  // From the end backwards, so the places still to replace keep their positions.
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return found[static_cast<size_t>(a)].start > found[static_cast<size_t>(b)].start; });
  for (const int i : order) {
    const int card = std::abs(reading.Layout[static_cast<size_t>(i)].Card);
    const QImage picture = ReportPicture(deckPath, cards, card, missing);
    const QString name = QStringLiteral("reportpicture:%1").arg(i);
    document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    QTextCursor cursor(&document);
    cursor.setPosition(found[static_cast<size_t>(i)].start);
    cursor.setPosition(found[static_cast<size_t>(i)].start + found[static_cast<size_t>(i)].length,
                       QTextCursor::KeepAnchor);
    cursor.insertImage(format);
  }
}

QString MissingPicturesMessage(const QStringList& missing) {
  return QStringLiteral("These card pictures could not be read; the report shows grey cards in their place:\n") +
         missing.join(u'\n');
}
