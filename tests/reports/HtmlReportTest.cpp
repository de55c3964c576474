/*
 * Checks the HTML reading report against exact and partial expected markup. The fixture holds a
 * one-position reading, named categories, standard card names, a fake text source and a message
 * recorder. Loop renders only the position rows through HTML_Loop with web picture references,
 * while BuildHtmlReport adds the head, the title block and the credits. Tests change the card
 * sign, the category list, the deck path or the text content, then inspect the output and the
 * messages shown. Separate tests cover HtmlParagraphs, IsWebPicturesPath and
 * CopiedHtmlPictures::FolderFor.
 */
#include "reports/HtmlReport.h"

#include "reports/HtmlPictures.h"
#include "components/Messages.h"
#include "interp/Composer.h"
#include "reports/ReportFixtures.h"
#include "reports/ReportText.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Deck folder used as the prefix of every picture reference. It ends in a separator, so the file
// name follows it directly: card 2, upright or reversed, becomes .../dovra/Major01-b.jpg.
const QString kDeckPath = QStringLiteral("https://www.keswintarot.example/tarot/decks/dovra/");

// Shared inputs for the report routines. Each test edits these fields before rendering, so every
// render sees that test's reading, categories and texts.
class HtmlReportTest : public ::testing::Test {
 protected:
  // Built on each call, so edits made to the fixture fields before the call reach the report.
  ReportParts Parts() { return ReportParts{reading, question, cards, texts}; }
  // Renders only the per-position rows, with no head, title or credits. Pictures are referenced
  // under deckPath, which defaults to kDeckPath, so tests can try other folders.
  QString Loop(const QString& deckPath = kDeckPath) {
    QString out;
    WebHtmlPictures pictures(deckPath);
    HTML_Loop(out, Parts(), pictures, messages);
    return out;
  }

  // A single position at index 1, named P1 by default and holding no card; the empty-position test
  // relies on these defaults, and other tests edit Layout[1].
  ReadingLayout reading = Positions(1);
  // Category names by number; category 5 prints as Money in the expected page.
  QuestionState question = NamedCategories();
  CardNameTables cards = StandardCardNames();
  FakeTexts texts;
  ScriptedMessages messages;
};

}  // namespace

// Compares the whole page character for character. Although the card is reversed (-2), the heading
// carries no reversed mark and the picture is the same Major01-b.jpg file an upright card 2 uses.
TEST_F(HtmlReportTest, WholePageOfOneReversedCard) {
  reading.Layout[1].posName = QStringLiteral("Past");
  reading.Layout[1].Comment = QStringLiteral("What was");
  reading.Layout[1].Card = -2;
  reading.Layout[1].Categories = QStringLiteral("5");
  // Texts are keyed by {card, category}. The key uses 2, not -2, so the reversed card reads the
  // upright text; each CRLF-ended line becomes its own paragraph.
  texts.texts[{2, 5}] = QStringLiteral("Skill pays.\r\nSave some.\r\n\r\n");
  const ReportTitle title{QStringLiteral("Ann"), QStringLiteral("Will it rain?"), QStringLiteral("Celtic Cross"),
                          QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  WebHtmlPictures pictures(kDeckPath);
  const QString page = BuildHtmlReport(Parts(), title, pictures, messages);
  // The credit lines come from the same source the report uses, so the expectation follows any
  // change to their wording.
  const auto& credits = CreditLines();
  // The spread line goes through HtmlEscape here just as in the report, so any characters in it
  // that need escaping still match.
  const QString expected =
      QStringLiteral(
          "<!-- Document created by Keswin Orvane  --><!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"
          "<HTML>\r\n<HEAD>\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
          "<TITLE>Tarot Reading for Ann</TITLE></HEAD><BODY bgcolor=white>"
          "<center><font size=4><u><b>Tarot Reading for Ann</b></u></font></td><td>&nbsp;</td></tr>\r\n"
          "<center><font size=3><i>") + HtmlEscape(ReportSpreadLine(title)) + QStringLiteral(
          "</i></font></td><td>&nbsp;</td></tr>\r\n"
          "<center><div style=\"max-width:40em;overflow-wrap:anywhere;word-wrap:break-word\"><font size=3>"
          "Will it rain?</font></div></td><td>&nbsp;</td></tr>\r\n"
          "<center><table cellpadding=5 cellspacing=0 border=0><td width=40> </td>\r\n\r\n"
          "<td valign=top><table cellpadding=5 cellspacing=0 border=0>\r\n"
          "<tr><td colspan=3>&nbsp;</td></tr><tr><td valign=top>"
          "<img src=\"https://www.keswintarot.example/tarot/decks/dovra/Major01-b.jpg\" width=186 height=325 "
          "alt=\"The Magician I\"></td>\r\n"
          "<td width=60>&nbsp;</td><td valign=top width=100%><table cellpadding=1 cellspacing=0 border=0>"
          "<tr><td valign=top>\r\n"
          "<font size=3><u><b>1 Past:      The Magician I</b></u></font></td><td>&nbsp;</td></tr>\r\n"
          "<tr><td valign=top><font size=3><i>What was</i></font></td><td>&nbsp;</td></tr>\r\n"
          "<tr><td valign=top><font size=3><b>Money</b></font></td><td>&nbsp;</td></tr>\r\n"
          "<tr><td valign=top><font size=2 face=arial,helvetica><p style=\"margin:0 0 0.5em 0\">Skill pays.</p>"
          "<p style=\"margin:0 0 0.5em 0\">Save some.</p>\r\n"
          "<p>\r\n"
          "</font></td><td>&nbsp;</td></tr></table></td></tr>\r\n"
          "<tr><td colspan=3>&nbsp;</td></tr><tr><td colspan=3>&nbsp;</td></tr><tr><td colspan=3>&nbsp;</td></tr>\r\n"
          "</table>\r\n</td></tr>\r\n</table></center>"
          "<BR><center><font size=2>") +
      credits[0] + QStringLiteral("</font>&nbsp;<BR>\r\n<center><font size=2>") + credits[1] +
      QStringLiteral("</font>&nbsp;<BR>\r\n<center><font size=2>") + credits[2] +
      QStringLiteral("</font><BR>\r\n<center><font size=2>") + credits[3] +
      QStringLiteral("</font></center><BR>\r\n<font size=3><BR></BODY></HTML>\r\n");
  EXPECT_EQ(page, expected);
  // A successful build shows no message.
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(HtmlReportTest, AReversedMeaningIsJoinedToTheUprightTextsOnlyWhenTheyFollow) {
  reading.Layout[1].Categories = QStringLiteral("5");
  texts.texts[{2, 5}] = QStringLiteral("Skill pays.");
  texts.reversed[2] = QStringLiteral("Tricks fail.\r\n");
  // The expected join: the reversed text as its own paragraph, then the joining line as a
  // paragraph, then directly the row of the first category heading.
  const QString para = QStringLiteral("<p style=\"margin:0 0 0.5em 0\">");
  const QString joined = para + QStringLiteral("Tricks fail.</p>") + para + QStringLiteral("Upright, this card would say:</p>\r\n"
                                                                                      "<tr><td valign=top><font size=3><b>Money</b>");
  // meaning says whether the reversed text must appear, and joiningLine whether UprightJoiningLine
  // must appear. The reversed text needs both a negative card and the option on. The joining line
  // also needs a category text after it.
  const struct {
    qint16 card;
    bool option;
    const char* categories;
    bool meaning;
    bool joiningLine;
  } cases[] = {
      {-2, true, "5", true, true},
      {2, true, "5", false, false},
      {-2, false, "5", false, false},
      // Nothing follows a position whose list names no category: no line leads into nothing.
      {-2, true, "99", true, false},
  };
  // Messages accumulate across all cases and are checked once, after the loop.
  for (const auto& c : cases) {
    reading.Layout[1].Card = c.card;
    reading.Layout[1].Categories = QString::fromLatin1(c.categories);
    QString out;
    WebHtmlPictures pictures(kDeckPath);
    // Parts is rebuilt for each case, so the option set on it applies to that case alone.
    ReportParts parts = Parts();
    parts.reversedMeanings = c.option;
    HTML_Loop(out, parts, pictures, messages);
    // The streamed card, option and list name the failing case.
    EXPECT_EQ(out.contains(QStringLiteral("Tricks fail.")), c.meaning) << c.card << c.option << c.categories;
    EXPECT_EQ(out.contains(UprightJoiningLine()), c.joiningLine) << c.card << c.option << c.categories;
    // The exact joined markup is checked only where the line is expected at all.
    if (c.joiningLine) {
      EXPECT_TRUE(out.contains(joined)) << out.toStdString();
    }
  }
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(HtmlReportTest, PictureReferencesAreQuotedWithBlanksEncoded) {
  reading.Layout[1].Card = 2;
  // The deck path is used verbatim as the prefix of the file name. Blanks become %20, and a quote
  // or an ampersand becomes &quot; or &amp;, so the whole path stays inside the quoted src
  // attribute.
  const struct {
    const char* deckPath;
    const char* src;
  } cases[] = {
      {"https://www.keswintarot.example/tarot/decks/dovra/",
       "<img src=\"https://www.keswintarot.example/tarot/decks/dovra/Major01-b.jpg\" width=186 height=325 "},
      // A location typed without its separator is glued to the deck folder, as typed.
      {"file:///home/ann/Decksdovra/", "<img src=\"file:///home/ann/Decksdovra/Major01-b.jpg\" width=186 height=325 "},
      {"/home/ann/My Decks/dovra/", "<img src=\"/home/ann/My%20Decks/dovra/Major01-b.jpg\" width=186 height=325 "},
      {"x\" onerror=\"alert(1)&/", "<img src=\"x&quot;%20onerror=&quot;alert(1)&amp;/Major01-b.jpg\" width=186"},
  };
  for (const auto& c : cases) {
    // Only the img prefix is matched, not the rest of the output.
    EXPECT_TRUE(Loop(QString::fromLatin1(c.deckPath)).contains(QString::fromLatin1(c.src))) << c.deckPath;
  }
}

// The fixture's position has no card. Its picture is the deck's Back file, its heading names Back,
// and its text cell holds one empty paragraph.
TEST_F(HtmlReportTest, EmptyPositionShowsTheBackWithoutTexts) {
  const QString out = Loop();
  EXPECT_TRUE(out.contains(QStringLiteral("dovra/Back-b.jpg\"")));
  EXPECT_TRUE(out.contains(QStringLiteral("<u><b>1 P1:      Back</b></u>")));
  EXPECT_TRUE(out.contains(QStringLiteral("<font size=2 face=arial,helvetica><p style=\"margin:0 0 0.5em 0\"></p>\r\n")));
  // asked records every lookup, so staying empty shows that an empty position never queries the
  // text source.
  EXPECT_TRUE(texts.asked.empty());
}

TEST_F(HtmlReportTest, UserAndDataTextIsEscaped) {
  reading.Layout[1].Card = 1;
  reading.Layout[1].posName = QStringLiteral("<i>");
  // The apostrophe becomes &#39;, and the character outside the page's windows-1252 charset
  // becomes a numeric reference (&#922;), while é, which that charset holds, stays literal.
  reading.Layout[1].Comment = QStringLiteral("a & \"b\" 'c' \u039A\u00E9");
  question.CategoryNames[1] = QStringLiteral("</td><script>");
  texts.texts[{1, 1}] = QStringLiteral("x < y & z\r\n");
  const QString out = Loop();
  EXPECT_TRUE(out.contains(QStringLiteral("1 &lt;i&gt;:      The Fool")));
  EXPECT_TRUE(out.contains(QStringLiteral("<i>a &amp; &quot;b&quot; &#39;c&#39; &#922;\u00E9</i>")));
  EXPECT_TRUE(out.contains(QStringLiteral("<b>&lt;/td&gt;&lt;script&gt;</b>")));
  EXPECT_TRUE(out.contains(QStringLiteral("x &lt; y &amp; z</p>")));
  // A character beyond the Basic Multilingual Plane is two UTF-16 units in QString. It is escaped
  // as one reference to its full code point, 128512, not as two halves.
  EXPECT_EQ(HtmlEscape(QStringLiteral("\U0001F600")), QStringLiteral("&#128512;"));

  QString head;
  // The title is escaped too, so text that looks like a closing tag cannot end the TITLE element
  // early.
  HTML_Head(head, QStringLiteral("Tarot Reading for </TITLE>"));
  EXPECT_TRUE(head.contains(QStringLiteral("<TITLE>Tarot Reading for &lt;/TITLE&gt;</TITLE>")));
}

// Once a lookup fails, no further positions are rendered. One message names the failure, the
// routine, the step and the loop values. The page is still closed and completed.
TEST_F(HtmlReportTest, AFailingLookupEndsTheRowsWithItsStepAndThePageIsCompleted) {
  reading = Positions(3);
  reading.Layout[1].Card = 7;
  reading.Layout[2].Card = 9;
  reading.Layout[2].Categories = QStringLiteral("2,5");
  // Setting failure makes the fake's very first lookup fail.
  texts.failure = QStringLiteral("The database could not be opened");
  // The first position's lookup fails at once.
  WebHtmlPictures pictures(kDeckPath);
  const QString page = BuildHtmlReport(Parts(), {QStringLiteral("Ann"), {}, {}, QDateTime::currentDateTime()}, pictures,
                                       messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  // The message joins the failure text, the routine, the step and the loop values: card 7,
  // position 1, category index 1.
  EXPECT_EQ(messages.shown()[0].text,
            QStringLiteral("The database could not be opened in HTML_Loop \r\n at Print Category Interpretation\r\n"
                           "crdIx%=7 I=1 CategoryIx&=1"));
  // Position 2 holds card 9, whose picture is Major08-b.jpg. Its absence shows the rows ended at
  // position 1.
  EXPECT_FALSE(page.contains(QStringLiteral("Major08-b.jpg")));
  // The rows table and the centre block are still closed before the credits.
  EXPECT_TRUE(page.contains(QStringLiteral("</table>\r\n</td></tr>\r\n</table></center><BR>")));
  EXPECT_TRUE(page.endsWith(QStringLiteral("</BODY></HTML>\r\n")));
}

// A CR, an LF or a CRLF each ends a line, and each line becomes a paragraph. Trailing line ends
// add no paragraph, and empty input still yields one empty paragraph.
TEST(HtmlParagraphsTest, EachLineOfATextIsAParagraphOfItsOwn) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"One.\r\nTwo.\r\n\r\n", "<p>One.</p><p>Two.</p>"},
      {"One.\rTwo.\nThree.", "<p>One.</p><p>Two.</p><p>Three.</p>"},
      {"", "<p></p>"},
      {"a < b\r\n", "<p>a &lt; b</p>"},
  };
  for (const auto& c : cases) {
    QString html = HtmlParagraphs(QString::fromLatin1(c.text));
    // The margin style is stripped, so the cases compare bare <p> tags.
    html.replace(QStringLiteral("<p style=\"margin:0 0 0.5em 0\">"), QStringLiteral("<p>"));
    EXPECT_EQ(html, QString::fromLatin1(c.html)) << c.text;
  }
}

// Only a path that starts with a URL scheme such as https: or file: counts as a web location; an
// empty string, a Unix path and a drive path do not.
TEST(HtmlPicturesTest, OnlyAddressesWithASchemeAreWebLocations) {
  EXPECT_TRUE(IsWebPicturesPath(QStringLiteral("https://x.example/decks/")));
  EXPECT_TRUE(IsWebPicturesPath(QStringLiteral("file:///srv/decks/")));
  EXPECT_FALSE(IsWebPicturesPath(QString()));
  EXPECT_FALSE(IsWebPicturesPath(QStringLiteral("/home/ann/Decks/")));
  EXPECT_FALSE(IsWebPicturesPath(QStringLiteral("C:\\Decks\\")));
  // Copied pictures go in a folder beside the page, named after the file with its extension
  // replaced by _files. A name with no extension keeps all of it.
  EXPECT_EQ(CopiedHtmlPictures::FolderFor(QStringLiteral("/out/Ann 2026.html")), QStringLiteral("/out/Ann 2026_files"));
  EXPECT_EQ(CopiedHtmlPictures::FolderFor(QStringLiteral("/out/page")), QStringLiteral("/out/page_files"));
}
