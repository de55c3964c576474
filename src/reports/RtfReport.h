#pragma once

#include "reports/ReportParts.h"
#include "reports/ReportText.h"

#include <QString>

// The reading as an RTF document, piece by piece. Each piece appends to `out`; the document is
// plain text whose characters all fit Windows-1252 (every user and data text is escaped), so
// the caller writes it with EncodeCp1252. The e-mail and batch reports call the same pieces.

// Font and colour tables, Letter paper and its margins.
void RTF_Header(QString& out);
// The centred "Tarot Reading for" title with the name, the spread with the reading's date and
// time, and the question. The file report has an empty line under the question; the viewer's
// variant has none.
void RTF_TitleBlock(QString& out, const ReportTitle& reading, bool emptyLineAfterQuestion);
class RtfCardPictures;
// One section per position 1..CardCount: heading, comment, and per category its name and text;
// with `pictures`, each section begins with the card's small picture as it lies.
void RTF_Positions(QString& out, const ReportParts& parts, RtfCardPictures* pictures = nullptr);
// The same with a picture marker before each section and blanks in place of the heading's tab.
void RTF_PositionsPic(QString& out, const ReportParts& parts);
// The centred closing lines.
void RTF_Credits(QString& out);
void RTF_End(QString& out);

// User and data text for the report: backslash and braces escaped, Windows-1252 characters
// above 127 as \'hh, others as \uN? closed by an empty group, so that readers which skip more
// than the one fallback character after \uN (unrtf does) lose nothing of the text after it.
QString ReportRtfEscape(const QString& text);

// The marker that stands for the card picture of a position in the viewer's variant.
QString PictureMarker(int position);

// An interpretation text as RTF paragraphs: escaped, every CR LF a paragraph mark, line breaks
// at its end dropped, and one closing paragraph mark.
QString RtfInterpretation(const QString& text);

// The serif face the reports are set in, named first in their font table.
inline constexpr char kReportSerifFace[] = "Liberation Serif";

enum class RtfReportKind { File, Viewer };
// The whole document: header, title block, positions, credits, end. The file report carries
// the cards' small pictures when `pictures` is given.
QString BuildRtfReport(const ReportParts& parts, const ReportTitle& reading, RtfReportKind kind,
                       RtfCardPictures* pictures = nullptr);
