#pragma once

#include <QDateTime>
#include <QString>

class Messages;
struct ReportContext;
struct ReportParts;
struct ReportTitle;

// The reading as the e-mail attaches it: the report's pieces under the same title block as the
// file report (the client's name, the spread with the date and time, the question), without the
// credits. The RTF carries the cards' small pictures; the HTML page carries its pictures inside
// it, so each is one whole file.

// The title of a mailed report: the querent's name (the date and time when there is none), the
// question and the spread, at `when`.
ReportTitle EMailReportTitle(const ReportParts& parts, const QDateTime& when);

// `deckPath`: the deck's folder, where the pictures are read.
QString BuildEMailRtf(const ReportParts& parts, const QDateTime& when, const QString& deckPath);
QString BuildEMailHtml(const ReportParts& parts, const QDateTime& when, const QString& deckPath, Messages& messages);

// A report file written for a sending: its path, or an empty path and why it failed.
struct EMailReportFile {
  QString path;
  QString failure;
};

// Write "TarotRdg.rtf" and "TarotRd.HTML" into AppPath's Temp folder (created when missing),
// texts read from the database and pictures from the current deck.
EMailReportFile WriteEMailRtf(const ReportContext& context, Messages& messages);
EMailReportFile WriteEMailHtml(const ReportContext& context, Messages& messages);
