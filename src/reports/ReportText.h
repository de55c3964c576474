#pragma once

#include <QDateTime>
#include <QString>
#include <array>

// Makes user and data text safe inside HTML: "<", ">", "&" and both quotes become entities,
// characters that Windows-1252 cannot hold become numeric entities; line breaks stay.
QString HtmlEscape(const QString& text);

// A picture location for an img tag: escaped as above, blanks encoded, in double quotes.
QString HtmlPictureReference(const QString& path);

// The name a report gets when the reading has none: "MM-dd-yyyy HH:mm:ss".
QString ReportDateName(const QDateTime& when);
QString ReportName(const QString& querentName);

// What a report's title block says: for whom, the question, the spread and when.
struct ReportTitle {
  QString name;
  QString question;
  QString spread;
  QDateTime when;
};

// The reading's date and time as the title block shows it: the date in the locale's long form
// and the time as hours and minutes.
QString ReportWhenText(const QDateTime& when);
// The spread's name and the date and time on one line: "Celtic Cross, 14 December 2026, 09:30".
QString ReportSpreadLine(const ReportTitle& title);

// The four closing lines of every report: the program's rights, the texts' author, book and
// publisher, the pictures' permission, and the pictures' rights holder.
const std::array<QString, 4>& CreditLines();

inline const QString kCrLf = QStringLiteral("\r\n");
