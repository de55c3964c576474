#pragma once

#include <QDateTime>
#include <QString>

class Messages;
struct ReportContext;
struct ReportParts;

// The reading as the e-mail dialog attaches it: the report's pieces under a title of the date
// and time and a line naming the category chosen in the Category menu, without the credits.

// "Question concerning " and the name of the current category.
QString EMailCategoryLine(const ReportParts& parts);

QString BuildEMailRtf(const ReportParts& parts, const QDateTime& when);
QString BuildEMailHtml(const ReportParts& parts, const QDateTime& when, const QString& htmlDeckPath,
                       Messages& messages);

// A report file written for a sending: its path, or an empty path and why it failed.
struct EMailReportFile {
  QString path;
  QString failure;
};

// Write "TarotRdg.rtf" and "TarotRd.HTML" into AppPath's Temp folder (created when missing),
// texts read from the database. The HTML report points its pictures at the HTML path and the
// deck's name, and keeps that location as the context's deck path.
EMailReportFile WriteEMailRtf(const ReportContext& context, Messages& messages);
EMailReportFile WriteEMailHtml(const ReportContext& context, Messages& messages);
