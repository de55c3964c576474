/*
 * Checks the RTF builders for reports piece by piece: the header, title block, credits and end,
 * per-position sections, escaping, and the two whole-report kinds. The fixture uses a
 * three-position reading, named categories, standard card names and FakeTexts. FakeTexts records
 * each (card, category) pair asked for, so tests can check the lookup order and which positions
 * are looked up at all. Outputs are compared as exact strings, so any change in control words or
 * spacing shows up here.
 */
#include "reports/RtfReport.h"

#include "interp/Composer.h"

#include "reports/ReportFixtures.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

class RtfReportTest : public ::testing::Test {
 protected:
  // Bundles the fixture's current members, so changes a test makes to reading, question, cards or
  // texts are picked up on the next call.
  ReportParts Parts() { return ReportParts{reading, question, cards, texts}; }
  QString Positions() {
    QString out;
    RTF_Positions(out, Parts());
    return out;
  }

  ReadingLayout reading = ::Positions(3);
  QuestionState question = NamedCategories();
  CardNameTables cards = StandardCardNames();
  FakeTexts texts;
};

}  // namespace

// The header is checked byte for byte, including the CRLF after the paper size and after the
// margins.
TEST(RtfPieces, HeaderDeclaresFontsColoursLetterPaperAndMargins) {
  QString out;
  RTF_Header(out);
  EXPECT_EQ(out,
            QStringLiteral(
                "{\\rtf1\\ansi\\deff0\\deflang1033 {\\fonttbl{\\f0\\froman\\fcharset0 Liberation Serif{\\*\\falt Times New Roman};}"
                "{\\f1\\fswiss\\fcharset0 ARIAL;}{\\f2\\fswiss\\fcharset0 ARIAL NARROW;}}{\\colortbl"
                "\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red0\\green128\\blue0;\\red0\\green128\\blue128;"
                "\\red128\\green0\\blue0;\\red128\\green0\\blue128;\\red128\\green128\\blue0;\\red192\\green192\\blue192;"
                "\\red128\\green128\\blue128;\\red0\\green0\\blue255;\\red0\\green255\\blue0;\\red0\\green255\\blue255;"
                "\\red255\\green0\\blue0;\\red255\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green255\\blue255;"
                "}\\paperw12240 \\paperh15840 \r\n\\margr1800\\margl1800\\margt1440 \\margb1440 \r\n"));
}

TEST(RtfPieces, TitleBlockOfTheFileAndOfTheViewer) {
  const QDateTime when(QDate(2026, 12, 14), QTime(9, 30));
  // Only the ends of the spread line are checked, because the date between them depends on the
  // locale.
  const QString spreadLine = ReportRtfEscape(ReportSpreadLine({{}, {}, QStringLiteral("Celtic Cross"), when}));
  EXPECT_TRUE(spreadLine.startsWith(QStringLiteral("Celtic Cross, "))) << spreadLine;
  EXPECT_TRUE(spreadLine.endsWith(QStringLiteral(", 09:30"))) << spreadLine;
  QString file, viewer;
  RTF_TitleBlock(file, {QStringLiteral("Ann"), QStringLiteral("Will it rain?\r\nAnd when?"), QStringLiteral("Celtic Cross"), when},
                 true);
  RTF_TitleBlock(viewer, {QStringLiteral("Ann"), QString(), QStringLiteral("Celtic Cross"), when}, false);
  // In the file form, the CRLF inside the question becomes a line break inside one paragraph, and
  // the question is followed by an empty line.
  EXPECT_EQ(file, QStringLiteral("\\plain \\fs24 \\line \\par\\qc\\fs28 \\b1 Tarot Reading for\\par Ann\\b0 \\par "
                                 "\\fs24 \\i1 ") + spreadLine + QStringLiteral("\\i0 \\par \\fs28 "
                                 "Will it rain?\\line And when?\\par \\line \\par\\fs24 \\ql \\par "));
  // An empty question is an empty paragraph; the viewer has no empty line under it.
  EXPECT_EQ(viewer, QStringLiteral("\\plain \\fs24 \\line \\par\\qc\\fs28 \\b1 Tarot Reading for\\par Ann\\b0 \\par "
                                   "\\fs24 \\i1 ") + spreadLine + QStringLiteral("\\i0 \\par \\fs28 \\par \\fs24 \\ql \\par "));
}

// Credits and end together must hold five paragraph marks and close the document's opening brace.
TEST(RtfPieces, CreditsAndEnd) {
  QString out;
  RTF_Credits(out);
  RTF_End(out);
  EXPECT_TRUE(out.startsWith(QStringLiteral("\\plain \\fs24 \\line \\par\\qc\\fs16 Keswin Tarot, copyright \\'a9 ")));
  EXPECT_TRUE(out.endsWith(QStringLiteral("\\par \\line \\par\\fs24 \\ql \\par }")));
  EXPECT_EQ(out.count(QStringLiteral("\\par ")), 5);
  EXPECT_TRUE(out.contains(QStringLiteral("\"The Keswin Book of Cards\"")));
}

TEST_F(RtfReportTest, AReversedCardIsReportedAsTheUprightCard) {
  LayoutPos& pos = reading.Layout[1];
  pos.posName = QStringLiteral("Past");
  pos.Comment = QStringLiteral("What was");
  pos.Card = -3;
  texts.texts[{3, 1}] = QStringLiteral("Priestess focus.\r\nSecond line.");
  reading.CardCount = 1;
  // A card stored as -3 is reported by its upright name. With no categories it is looked up once
  // in category 1, and its CRLF-separated text becomes two paragraphs.
  EXPECT_EQ(Positions(), QStringLiteral("\\fs24 \\b1 \\ul1 1 Past: \tThe High Priestess II\\par \\b0 \\ul0 "
                                        "\\fs24 \\i1 What was\\par \\i0 \\b0 "
                                        "\\b1 Focus\\b0 \\par Priestess focus.\\par Second line.\\par "
                                        "\\par "));
  EXPECT_EQ(texts.asked, (std::vector<std::pair<int, int>>{{3, 1}}));

  // With reversed meanings shown, the card is named reversed and its meaning stands first,
  // joined to the upright texts by a line of its own.
  texts.reversed[3] = QStringLiteral("Secrets kept too long.\r\n");
  QString out;
  ReportParts parts = Parts();
  parts.reversedMeanings = true;
  RTF_Positions(out, parts);
  EXPECT_EQ(out, QStringLiteral("\\fs24 \\b1 \\ul1 1 Past: \tThe High Priestess II (Reversed)\\par \\b0 \\ul0 "
                                "\\fs24 \\i1 What was\\par \\i0 \\b0 "
                                "\\b1 Reversed\\b0 \\par Secrets kept too long.\\par Upright, this card would say:\\par "
                                "\\b1 Focus\\b0 \\par Priestess focus.\\par Second line.\\par "
                                "\\par "));
  // Neither an upright card nor a reversed one with the option off has the reversed section.
  for (const bool uprightCard : {true, false}) {
    reading.Layout[1].Card = uprightCard ? 3 : -3;
    parts.reversedMeanings = uprightCard;
    QString plain;
    RTF_Positions(plain, parts);
    EXPECT_FALSE(plain.contains(QStringLiteral("Reversed"))) << uprightCard;
    EXPECT_FALSE(plain.contains(UprightJoiningLine())) << uprightCard;
  }
}

// Position 1 gets card 5, and position 2 is given category 2. Empty positions are headed Back and
// list only their category names, with empty texts.
TEST_F(RtfReportTest, EmptyPositionsAreTheBackWithCategoryNamesOnly) {
  reading.Layout[1].Card = 5;
  reading.Layout[2].Categories = QStringLiteral("2");
  const QString out = Positions();
  EXPECT_TRUE(out.contains(QStringLiteral("\\fs24 \\b1 \\ul1 2 P2: \tBack\\par \\b0 \\ul0 \\fs24 \\i1 \\par \\i0 \\b0 "
                                          "\\b1 Love\\b0 \\par \\par \\par ")));
  EXPECT_TRUE(out.endsWith(QStringLiteral("3 P3: \tBack\\par \\b0 \\ul0 \\fs24 \\i1 \\par \\i0 \\b0 "
                                          "\\b1 Focus\\b0 \\par \\par \\par ")));
  // Only the dealt card is looked up; without categories it has category 1.
  EXPECT_EQ(texts.asked, (std::vector<std::pair<int, int>>{{5, 1}}));
}

// Position categories 2,5 and question categories 5,7 merge into 2, 5, 7. The shared 5 is looked
// up and headed once, and the headings keep that order.
TEST_F(RtfReportTest, PositionCategoriesAreMergedWithTheQuestionsInOrder) {
  reading.CardCount = 1;
  reading.Layout[1].Card = 40;
  reading.Layout[1].Categories = QStringLiteral("2,5");
  question.QuestionCategories = QStringLiteral("5,7");
  const QString out = Positions();
  EXPECT_EQ(texts.asked, (std::vector<std::pair<int, int>>{{40, 2}, {40, 5}, {40, 7}}));
  const qsizetype love = out.indexOf(QStringLiteral("\\b1 Love\\b0 \\par "));
  const qsizetype money = out.indexOf(QStringLiteral("\\b1 Money\\b0 \\par "));
  const qsizetype home = out.indexOf(QStringLiteral("\\b1 Home\\b0 \\par "));
  EXPECT_TRUE(love > 0 && love < money && money < home) << love << " " << money << " " << home;
  EXPECT_EQ(out.count(QStringLiteral("Money")), 1);
}

// Trailing empty lines collapse into the single closing paragraph mark, while empty lines inside
// the text and lines holding only a space are kept. Backslashes and braces are escaped, so text
// that looks like RTF stays literal.
TEST(RtfPieces, InterpretationTextsEndInOneParagraphMark) {
  const struct {
    const char* text;
    const char* rtf;
  } cases[] = {
      {"", "\\par "},
      {"One.", "One.\\par "},
      {"One.\r\n\r\n", "One.\\par "},
      {"One.\r\nTwo.", "One.\\par Two.\\par "},
      {"One.\r\n\r\nTwo.\r\n", "One.\\par \\par Two.\\par "},
      {"One.\r\n \r\n", "One.\\par  \\par "},
      // Text that merely looks like RTF stays text, and keeps its closing paragraph mark.
      {"C:\\par ", "C:\\\\par \\par "},
      {"{\\b x}", "\\{\\\\b x\\}\\par "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RtfInterpretation(QString::fromLatin1(c.text)), QString::fromLatin1(c.rtf)) << c.text;
  }
}

// With ten positions every marker is zero-padded to at least two digits, and the viewer form
// spaces the heading with eight spaces instead of a tab.
TEST_F(RtfReportTest, ViewerMarkersCarryTwoDigitsOrMore) {
  reading = ::Positions(10);
  QString out;
  RTF_PositionsPic(out, Parts());
  for (int i = 1; i <= 10; ++i) {
    const QString marker = QStringLiteral("[pic%1]\\par \\fs24 \\b1 \\ul1 %2 P%2:         Back\\par ")
                               .arg(i, 2, 10, QLatin1Char('0'))
                               .arg(i);
    EXPECT_EQ(out.count(marker), 1) << marker.toStdString();
  }
  EXPECT_EQ(PictureMarker(9), QStringLiteral("[pic09]"));
  EXPECT_EQ(PictureMarker(100), QStringLiteral("[pic100]"));
  EXPECT_FALSE(out.contains(u'\t'));
}

// Turns the file report into the viewer's by dropping the empty line after the question, widening
// tabs to eight spaces and putting a picture marker before each heading; the result must equal the
// viewer form exactly.
TEST_F(RtfReportTest, FileReportDiffersFromTheViewersOnlyInEmptyLineMarkersAndTabs) {
  reading.Layout[1].Card = 12;
  reading.Layout[3].Card = -70;
  texts.texts[{12, 1}] = QStringLiteral("Balance.\r\n");
  const ReportTitle title{QStringLiteral("Ann"), QStringLiteral("Q"), QStringLiteral("Spread"), QDateTime::currentDateTime()};
  const QString file = BuildRtfReport(Parts(), title, RtfReportKind::File);
  const QString viewer = BuildRtfReport(Parts(), title, RtfReportKind::Viewer);
  QString turned = file;
  turned.replace(QStringLiteral("Q\\par \\line \\par"), QStringLiteral("Q\\par "));
  turned.replace(u'\t', QString(8, u' '));
  for (int i = 1; i <= 3; ++i) {
    const QString heading = QStringLiteral("\\fs24 \\b1 \\ul1 %1 ").arg(i);
    turned.replace(heading, PictureMarker(i) + QStringLiteral("\\par ") + heading);
  }
  EXPECT_EQ(turned, viewer);
  // Two line breaks of its own, none at the end.
  EXPECT_EQ(file.count(QStringLiteral("\r\n")), 2);
  EXPECT_TRUE(file.endsWith(QStringLiteral("\\par }")));
}

TEST_F(RtfReportTest, UserAndDataTextIsEscaped) {
  reading.CardCount = 1;
  reading.Layout[1].Card = 1;
  reading.Layout[1].posName = QStringLiteral("{a}");
  reading.Layout[1].Comment = QStringLiteral("b\\c \u039A");
  question.CategoryNames[1] = QStringLiteral("caf\u00E9}");
  cards.MajorNames[1] = QStringLiteral("Fool{");
  texts.texts[{1, 1}] = QStringLiteral("\\par{");
  EXPECT_EQ(Positions(), QStringLiteral("\\fs24 \\b1 \\ul1 1 \\{a\\}: \tFool\\{\\par \\b0 \\ul0 \\fs24 \\i1 "
                                        "b\\\\c \\u922?{}\\par \\i0 \\b0 \\b1 caf\\'e9\\}\\b0 \\par \\\\par\\{\\par \\par "));
}
