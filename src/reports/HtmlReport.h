#pragma once

#include "reports/ReportParts.h"
#include "reports/ReportText.h"

#include <QString>

class HtmlPictures;
class Messages;

// The reading as an HTML 3.2 page, piece by piece, each appending to `out`. User and data
// texts are escaped; picture references are quoted. The caller writes the page with
// EncodeCp1252. The e-mail and batch reports call the same pieces.

// The comment, document type, head with the page's title, and the body's start.
void HTML_Head(QString& out, const QString& title);
// The centred title, the spread with the reading's date and time, and the question (which
// wraps, however long its words).
void HTML_TitleBlock(QString& out, const QString& title, const ReportTitle& reading);
// The outer table that holds the positions.
void HTML_TableOpen(QString& out);
// One row per position 1..CardCount: the big picture where `pictures` puts it, the heading,
// the comment, and per category its name and text, each paragraph of a text its own. A text that cannot be read ends the rows with
// a message naming the step, card, position and category; the page is still completed.
void HTML_Loop(QString& out, const ReportParts& parts, HtmlPictures& pictures, Messages& messages);
void HTML_TableClose(QString& out);
void HTML_Credits(QString& out);
void HTML_End(QString& out);

// "Tarot Reading for " and the name.
QString HtmlReportTitle(const QString& name);

// An interpretation text as HTML paragraphs: escaped, each line of it a paragraph of its own.
QString HtmlParagraphs(const QString& text);

// The whole page with its credits.
QString BuildHtmlReport(const ReportParts& parts, const ReportTitle& reading, HtmlPictures& pictures,
                        Messages& messages);
