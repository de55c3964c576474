/*
 * Builds a reading's RTF report as one string by appending pieces in order: header, title block,
 * one section per position, credits and the closing brace. The position sections come in two forms
 * that share one routine. The file form has tabbed headings and can embed card pictures; the
 * viewer form puts a numbered marker ahead of each section. User and data text passes through
 * ReportRtfEscape, and interpretation texts through RtfInterpretation.
 */
#include "reports/RtfReport.h"

#include "cards/CardCatalogue.h"
#include "components/NumberText.h"
#include "components/RtfText.h"
#include "interp/CategoryList.h"
#include "interp/Composer.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reports/ReportPictures.h"
#include "reports/ReportText.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A paragraph mark with its delimiting space, appended after nearly every line.
const QString kPar = QStringLiteral("\\par ");

void Positions(QString& out, const ReportParts& parts, bool withMarkers, RtfCardPictures* pictures) {
  const ReadingLayout& reading = parts.reading;
  // Layout index 0 is not a position. Sections run from 1 to CardCount but never past the layout's
  // last entry, so CardCount 10 with 8 layout entries stops at 7.
  const int last = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  QString error;
  for (int i = 1; i <= last; ++i) {
    const LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    const int card = std::abs(pos.Card);
    // The "(Reversed)" heading and the reversed text depend on reversed meanings being enabled.
    // The picture below gets the signed number, so it is turned for any negative card.
    const bool reversed = parts.reversedMeanings && pos.Card < 0;
    if (withMarkers) out += PictureMarker(i) + kPar;
    if (pictures) out += pictures->Group(pos.Card) + kPar;
    out += QStringLiteral("\\fs24 \\b1 \\ul1 ");
    // The viewer form puts eight blanks where the file form has a tab.
    out += QString::number(i) + u' ' + ReportRtfEscape(pos.posName) + QStringLiteral(": ") +
           (withMarkers ? QString(8, u' ') : QStringLiteral("\t")) + ReportRtfEscape(Card_Name(parts.cards, card)) +
           (reversed ? QStringLiteral(" (Reversed)") : QString()) + kPar;
    out += QStringLiteral("\\b0 \\ul0 ");
    out += QStringLiteral("\\fs24 \\i1 ");
    out += ReportRtfEscape(pos.Comment) + kPar;
    out += QStringLiteral("\\i0 \\b0 ");
    // The categories this position shows for the question; the reversed block comes before them
    // and is told whether any follow.
    const std::vector<int> categories = PositionCategories(reading, parts.question.QuestionCategories, i);
    if (reversed) {
      out += QStringLiteral("\\b1 Reversed\\b0 \\par ");
      out += RtfInterpretation(
          ReversedMeaningText(parts.texts.ReversedText(card, error).value_or(QString()), !categories.empty()));
    }
    for (const int n : categories) {
      out += QStringLiteral("\\b1 ") + ReportRtfEscape(parts.question.CategoryNames[static_cast<size_t>(n)]) +
             QStringLiteral("\\b0 \\par ");
      // An empty position has no texts; a database that cannot be read has been reported by
      // the source and gives empty texts.
      const std::optional<QString> text = card == kCardBack ? QString() : parts.texts.Text(card, n, error);
      out += RtfInterpretation(text.value_or(QString()));
    }
    out += kPar;
  }
}

}  // namespace

void RTF_Header(QString& out) {
  // Letter paper is 12240 by 15840 twips, which is 8.5 by 11 inches at 1440 per inch. The side
  // margins of 1800 are 1.25 inches, and the top and bottom margins of 1440 are one inch. Font 0
  // is the serif face with a named alternate, and the colour table holds sixteen entries.
  out += QStringLiteral(
      "{\\rtf1\\ansi\\deff0\\deflang1033 {\\fonttbl"
      "{\\f0\\froman\\fcharset0 Liberation Serif{\\*\\falt Times New Roman};}"
      "{\\f1\\fswiss\\fcharset0 ARIAL;}"
      "{\\f2\\fswiss\\fcharset0 ARIAL NARROW;}"
      "}"
      "{\\colortbl"
      "\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red0\\green128\\blue0;\\red0\\green128\\blue128;"
      "\\red128\\green0\\blue0;\\red128\\green0\\blue128;\\red128\\green128\\blue0;\\red192\\green192\\blue192;"
      "\\red128\\green128\\blue128;\\red0\\green0\\blue255;\\red0\\green255\\blue0;\\red0\\green255\\blue255;"
      "\\red255\\green0\\blue0;\\red255\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green255\\blue255;"
      "}"
      "\\paperw12240 \\paperh15840 \r\n"
      "\\margr1800\\margl1800\\margt1440 \\margb1440 \r\n");
}

void RTF_TitleBlock(QString& out, const ReportTitle& reading, bool emptyLineAfterQuestion) {
  out += QStringLiteral("\\plain \\fs24 \\line \\par\\qc\\fs28 \\b1 Tarot Reading for\\par ");
  out += ReportRtfEscape(reading.name) + QStringLiteral("\\b0 \\par ");
  out += QStringLiteral("\\fs24 \\i1 ") + ReportRtfEscape(ReportSpreadLine(reading)) + QStringLiteral("\\i0 \\par \\fs28 ");
  // The question's own line breaks stay line breaks; the paragraph wraps at the margins.
  out += ReportRtfEscape(reading.question).replace(kCrLf, QStringLiteral("\\line ")) + kPar;
  // Only the file report passes true here, adding a blank line before the position sections.
  if (emptyLineAfterQuestion) out += QStringLiteral("\\line \\par");
  out += QStringLiteral("\\fs24 \\ql \\par ");
}

void RTF_Positions(QString& out, const ReportParts& parts, RtfCardPictures* pictures) {
  Positions(out, parts, false, pictures);
}

void RTF_PositionsPic(QString& out, const ReportParts& parts) { Positions(out, parts, true, nullptr); }

void RTF_Credits(QString& out) {
  out += QStringLiteral("\\plain \\fs24 \\line \\par\\qc\\fs16 ");
  for (const QString& line : CreditLines()) out += ReportRtfEscape(line) + kPar;
  out += QStringLiteral("\\line \\par\\fs24 \\ql \\par ");
}

void RTF_End(QString& out) { out += u'}'; }

QString ReportRtfEscape(const QString& text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
  if (plain) return RtfEscape(text);
  QString out;
  for (const QChar c : text) {
    const QString one = RtfEscape(QString(c));
    out += one;
    if (one.startsWith(QStringLiteral("\\u"))) out += QStringLiteral("{}");
  }
  return out;
}

// Two digits with zero padding: position 3 gives [pic03] and position 12 gives [pic12].
QString PictureMarker(int position) { return QStringLiteral("[pic%1]").arg(position, 2, 10, QLatin1Char('0')); }

QString RtfInterpretation(const QString& text) {
  // Line breaks at the end are dropped before escaping: text that ends in an escaped backslash
  // and "par " must not be taken for a paragraph mark and lose its closing one.
  QString body = text;
  while (body.endsWith(kCrLf)) body.chop(2);
  body = ReportRtfEscape(body);
  ToRtfParagraphs(body);
  return body + kPar;
}

QString BuildRtfReport(const ReportParts& parts, const ReportTitle& reading, RtfReportKind kind,
                       RtfCardPictures* pictures) {
  QString out;
  // Reserves 65536 characters up front so the many appends rarely reallocate.
  out.reserve(1 << 16);
  RTF_Header(out);
  RTF_TitleBlock(out, reading, kind == RtfReportKind::File);
  // Only the file kind uses pictures; the viewer kind ignores them and writes markers instead.
  if (kind == RtfReportKind::File) {
    RTF_Positions(out, parts, pictures);
  } else {
    RTF_PositionsPic(out, parts);
  }
  RTF_Credits(out);
  RTF_End(out);
  return out;
}
