#include "reports/EMailReports.h"

#include "cards/CurrentDeck.h"
#include "components/Paths.h"
#include "interp/QuestionState.h"
#include "reports/HtmlReport.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFiles.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "reports/RtfReport.h"

namespace {

EMailReportFile WriteInTemp(const QString& appPath, const QString& name, const QString& text) {
  EMailReportFile written;
  const QString folder = EnsureReportFolder(appPath + QStringLiteral("/Temp"), written.failure);
  if (folder.isEmpty()) return written;
  const QString path = folder + u'/' + name;
  written.failure = WriteReportFile(path, text);
  if (written.failure.isEmpty()) written.path = ResolvePath(path);  // the file as written, in its own case
  return written;
}

}  // namespace

QString EMailCategoryLine(const ReportParts& parts) {
  const int category = parts.question.CurrentCategory;
  const QString name = category >= 0 && category <= kCategoryCount
                           ? parts.question.CategoryNames[static_cast<size_t>(category)]
                           : QString();
  return QStringLiteral("Question concerning ") + name;
}

QString BuildEMailRtf(const ReportParts& parts, const QDateTime& when) {
  QString out;
  out.reserve(1 << 16);
  RTF_Header(out);
  // The date stands where the querent's name would, the category line where the question would.
  RTF_TitleBlock(out, ReportDateName(when), EMailCategoryLine(parts), true);
  RTF_Positions(out, parts);
  RTF_End(out);
  return out;
}

QString BuildEMailHtml(const ReportParts& parts, const QDateTime& when, const QString& htmlDeckPath,
                       Messages& messages) {
  QString out;
  out.reserve(1 << 16);
  const QString title = HtmlReportTitle(ReportDateName(when));
  HTML_Head(out, title);
  HTML_TitleBlock(out, title, EMailCategoryLine(parts));
  HTML_TableOpen(out);
  HTML_Loop(out, parts, htmlDeckPath, messages);
  HTML_TableClose(out);
  HTML_End(out);
  return out;
}

EMailReportFile WriteEMailRtf(const ReportContext& context, Messages& messages) {
  WaitPointer wait;
  DatabaseInterpretations texts(context.appPath, context.deck.Cards, messages);
  const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  return WriteInTemp(context.appPath, QStringLiteral("TarotRdg.rtf"),
                     BuildEMailRtf(parts, QDateTime::currentDateTime()));
}

EMailReportFile WriteEMailHtml(const ReportContext& context, Messages& messages) {
  WaitPointer wait;
  context.htmlDeckPath = context.htmlPath + context.deck.DeckName + u'/';
  DatabaseInterpretations texts(context.appPath, context.deck.Cards, messages);
  const ReportParts parts{context.reading, context.question, context.deck.Cards, texts, context.reversedMeanings};
  return WriteInTemp(context.appPath, QStringLiteral("TarotRd.HTML"),
                     BuildEMailHtml(parts, QDateTime::currentDateTime(), context.htmlDeckPath, messages));
}
