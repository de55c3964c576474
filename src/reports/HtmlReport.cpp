/*
 * Builds the reading's report as one HTML 3.2 page by appending to a single string.
 * BuildHtmlReport calls the pieces in a fixed order: head, title block, table open, the position
 * rows, table close, credits, end. The order matters because HTML_TableOpen opens two nested
 * tables that only HTML_TableClose closes, and HTML_Head opens the BODY that HTML_End closes.
 * HTML_Loop is the one piece that reads interpretation texts, through the ReportParts it is given.
 * It reports a failure through Messages rather than by returning it, so the later pieces still
 * run.
 */
#include "reports/HtmlReport.h"

#include "cards/CardCatalogue.h"
#include "components/Messages.h"
#include "components/NumberText.h"
#include "interp/CategoryList.h"
#include "interp/Composer.h"
#include "interp/QuestionState.h"
#include "reports/HtmlPictures.h"
#include "reading/ReadingLayout.h"
#include "reports/ReportText.h"

#include <QRegularExpression>
#include <cstdlib>

namespace {

// Closes a text cell, adds an empty spacer cell and ends the row; most text rows in the page end
// this way.
const QString kRowEnd = QStringLiteral("</td><td>&nbsp;</td></tr>");

}  // namespace

// The meta tag declares windows-1252, so the page has to be written in that encoding for non-ASCII
// characters to show correctly.
void HTML_Head(QString& out, const QString& title) {
  out += QStringLiteral(
      "<!-- Document created by Keswin Orvane  -->"
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"
      "<HTML>\r\n<HEAD>\r\n"
      "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<TITLE>");
  out += HtmlEscape(title);
  out += QStringLiteral("</TITLE></HEAD><BODY bgcolor=white>");
}

void HTML_TitleBlock(QString& out, const QString& title, const ReportTitle& reading) {
  out += QStringLiteral("<center><font size=4><u><b>") + HtmlEscape(title) + QStringLiteral("</b></u></font>") +
         kRowEnd + kCrLf;
  // Escaping happens before CR LF becomes <BR>, so the inserted tags survive while any markup
  // typed into the question is shown as text.
  out += QStringLiteral("<center><font size=3><i>") + HtmlEscape(ReportSpreadLine(reading)) +
         QStringLiteral("</i></font>") + kRowEnd + kCrLf;
  // A question of long words (an address, say) breaks inside them instead of widening the page.
  out += QStringLiteral("<center><div style=\"max-width:40em;overflow-wrap:anywhere;word-wrap:break-word\">"
                        "<font size=3>") +
         HtmlEscape(reading.question).replace(kCrLf, QStringLiteral("<BR>")) + QStringLiteral("</font></div>") +
         kRowEnd + kCrLf;
}

void HTML_TableOpen(QString& out) {
  out += QStringLiteral(
      "<center><table cellpadding=5 cellspacing=0 border=0><td width=40> </td>\r\n\r\n"
      "<td valign=top><table cellpadding=5 cellspacing=0 border=0>\r\n");
}

void HTML_Loop(QString& out, const ReportParts& parts, HtmlPictures& pictures, Messages& messages) {
  const ReadingLayout& reading = parts.reading;
  // Positions are numbered from 1 and Layout[0] is not read, so the last usable index is size - 1.
  // For example, CardCount 10 with 11 entries gives 10, and with 6 entries gives 5. An empty
  // Layout gives -1, and the loop never runs.
  const int last = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  // The step the loop is in, for the message when something fails.
  const char* step = "read Layout().";
  int card = 0;
  int i = 0;
  qint64 category = 0;
  QString error;
  // Every failure below breaks out without advancing i, so the message reports the position that
  // failed, not the next one.
  for (i = 1; i <= last && error.isEmpty(); ++i) {
    step = "read Layout().";
    category = 0;
    const LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    // A negative Card marks a reversed card; the picture and texts always use the card's number
    // itself.
    card = std::abs(pos.Card);
    step = "Card_Flnm$()";
    out += QStringLiteral("<tr><td colspan=3>&nbsp;</td></tr><tr><td valign=top><img src=") +
           pictures.Reference(card) + QStringLiteral(" width=186 height=325 alt=\"") +
           HtmlEscape(Card_Name(parts.cards, card)) + QStringLiteral("\"></td>") +
           kCrLf;
    out += QStringLiteral(
        "<td width=60>&nbsp;</td><td valign=top width=100%><table cellpadding=1 cellspacing=0 border=0>"
        "<tr><td valign=top>\r\n");
    step = "Card_Name()";
    // A card is only treated as reversed when reversed meanings are switched on; otherwise a
    // negative card is shown upright.
    const bool reversed = parts.reversedMeanings && pos.Card < 0;
    const QString cardName = Card_Name(parts.cards, card) + (reversed ? QStringLiteral(" (Reversed)") : QString());
    step = "print card header";
    out += QStringLiteral("<font size=3><u><b>") + QString::number(i) + u' ' + HtmlEscape(pos.posName) +
           QStringLiteral(":      ") + HtmlEscape(cardName) + QStringLiteral("</b></u></font>") + kRowEnd + kCrLf;
    step = "print position comment";
    out += QStringLiteral("<tr><td valign=top><font size=3><i>") + HtmlEscape(pos.Comment) +
           QStringLiteral("</i></font>") + kRowEnd + kCrLf;
    const std::vector<int> categories = PositionCategories(reading, parts.question.QuestionCategories, i);
    if (reversed) {
      step = "Print Reversed Meaning";
      // An empty optional means the text could not be read; the source may fill error with its own
      // reason, and a generic reason is used only when it did not.
      std::optional<QString> meaning = parts.texts.ReversedText(card, error);
      if (!meaning) {
        if (error.isEmpty()) error = QStringLiteral("The reversed meaning could not be read");
        break;
      }
      out += QStringLiteral("<tr><td valign=top><font size=3><b>Reversed</b></font>") + kRowEnd + kCrLf;
      out += QStringLiteral("<tr><td valign=top><font size=2 face=arial,helvetica>") +
             HtmlParagraphs(ReversedMeaningText(*meaning, !categories.empty())) + QStringLiteral("\r\n");
    }
    step = "Category Loop";
    for (const int n : categories) {
      category = n;
      step = "Print Category Name";
      out += QStringLiteral("<tr><td valign=top><font size=3><b>") +
             HtmlEscape(parts.question.CategoryNames[static_cast<size_t>(category)]) + QStringLiteral("</b></font>") +
             kRowEnd + kCrLf;
      step = "Print Category Interpretation";
      // The card back has no interpretations, so it gets an empty text without reading the
      // database.
      std::optional<QString> text =
          card == kCardBack ? QString() : parts.texts.Text(card, static_cast<int>(category), error);
      if (!text) {
        if (error.isEmpty()) error = QStringLiteral("The interpretation text could not be read");
        break;
      }
      out += QStringLiteral("<tr><td valign=top><font size=2 face=arial,helvetica>") + HtmlParagraphs(*text) +
             QStringLiteral("\r\n");
    }
    // Leaves the outer loop after a failure in the category loop, before the row is closed.
    if (!error.isEmpty()) break;
    out += QStringLiteral("<p>\r\n</font></td><td>&nbsp;</td></tr></table></td></tr>\r\n");
  }
  if (!error.isEmpty()) {
    messages.Show(error + QStringLiteral(" in HTML_Loop ") + kCrLf + QStringLiteral(" at ") +
                      QString::fromLatin1(step) + kCrLf + QStringLiteral("crdIx%=") + QString::number(card) +
                      QStringLiteral(" I=") + QString::number(i) + QStringLiteral(" CategoryIx&=") +
                      QString::number(category),
                  {}, MessageButtons::Ok, MessageIcon::Critical);
  }
}

void HTML_TableClose(QString& out) {
  out += QStringLiteral(
      "<tr><td colspan=3>&nbsp;</td></tr><tr><td colspan=3>&nbsp;</td></tr><tr><td colspan=3>&nbsp;</td></tr>\r\n"
      "</table>\r\n"
      "</td></tr>\r\n"
      "</table></center>");
}

void HTML_Credits(QString& out) {
  // Needs at least four lines. They are inserted without escaping, so any markup in them reaches
  // the page as is.
  const auto& lines = CreditLines();
  out += QStringLiteral("<BR>");
  out += QStringLiteral("<center><font size=2>") + lines[0] + QStringLiteral("</font>&nbsp;<BR>\r\n");
  out += QStringLiteral("<center><font size=2>") + lines[1] + QStringLiteral("</font>&nbsp;<BR>\r\n");
  out += QStringLiteral("<center><font size=2>") + lines[2] + QStringLiteral("</font><BR>\r\n");
  out += QStringLiteral("<center><font size=2>") + lines[3] + QStringLiteral("</font></center><BR>\r\n");
  out += QStringLiteral("<font size=3><BR>");
}

void HTML_End(QString& out) { out += QStringLiteral("</BODY></HTML>\r\n"); }

QString HtmlReportTitle(const QString& name) { return QStringLiteral("Tarot Reading for ") + name; }

QString HtmlParagraphs(const QString& text) {
  QString body = text;
  // The last two characters are cut off after EndTextLine; a text ending in a single LF or CR
  // would lose other characters here.
  EndTextLine(body);
  body.chop(2);  // the closing line break
  // Paragraphs are separated by CR LF in the database; a CR or LF alone breaks as well.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  QString out;
  for (const QString& paragraph : body.split(lineBreak)) {
    out += QStringLiteral("<p style=\"margin:0 0 0.5em 0\">") + HtmlEscape(paragraph) + QStringLiteral("</p>");
  }
  return out;
}

QString BuildHtmlReport(const ReportParts& parts, const ReportTitle& reading, HtmlPictures& pictures,
                        Messages& messages) {
  QString out;
  // 1 << 16 is 65536 characters, reserved up front so that the many small appends rarely
  // reallocate.
  out.reserve(1 << 16);
  const QString title = HtmlReportTitle(reading.name);
  HTML_Head(out, title);
  HTML_TitleBlock(out, title, reading);
  HTML_TableOpen(out);
  HTML_Loop(out, parts, pictures, messages);
  HTML_TableClose(out);
  HTML_Credits(out);
  HTML_End(out);
  return out;
}
