// The printed layout page, the report pages and the test sheet, written as PDF files through
// print part's printer and read back with poppler (pdftotext, pdfinfo, pdftoppm).
#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "components/ProgramFolders.h"
#include "components/ScreenScale.h"
#include "draw/PicDraw.h"
#include "draw/Printer.h"
#include "draw/Surface.h"
#include "interp/Composer.h"
#include "reading/TableGeometry.h"
#include "reports/PrintCommands.h"
#include "reports/PrintMetrics.h"
#include "reports/PrintedReport.h"
#include "reports/ReportFixtures.h"
#include "reports/ReportText.h"
#include "support/PartsFolder.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestApp.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <vector>

namespace {

// A printer of the print part, as the commands make one, writing `file` as PDF.
std::unique_ptr<Printer> PdfPrinter(const QString& file) {
  // MakePrinter may give no printer. Then the PDF setup is skipped and the null pointer is
  // returned, which callers catch with ASSERT_TRUE(made).
  std::unique_ptr<Printer> printer = MakePrinter();
  if (printer) SetUpPdfPrinter(*printer, file);
  return printer;
}

// ---------------------------------------------------------------------------------------------
// Page metrics from the printable area, against values worked out by hand from the formulas.

struct MetricsCase {
  // name labels the SCOPED_TRACE. charWd and charHt are the measured size of the X, and width and
  // height the printable area in printer pixels. largeTable set to 1 makes the area five cell
  // heights high (5 x 481 = 2405) instead of four (4 x 548 = 2192).
  const char* name;
  int charWd, charHt;
  double width, height;
  int largeTable;
  PageMetrics expected;
};

// Fills only the fields the metrics test compares. pCharWd and pCharHt are left as constructed;
// the test checks those against charWd and charHt instead.
PageMetrics Expected(int bx, int by, int cellWd, int cellHt, int areaHt, int cardWd, int cardHt, int hdrL, int hdrT,
                     int hdrR, int hdrB, int repWd, int repHt, int picX, int txtX, int txtR, int top, int foot) {
  PageMetrics m;
  m.pBorderX = bx;
  m.pBorderY = by;
  m.pCellWd = cellWd;
  m.pCellHt = cellHt;
  m.pAreaHt = areaHt;
  m.PcardWd = cardWd;
  m.PcardHt = cardHt;
  m.pHdrLeft = hdrL;
  m.pHdrTop = hdrT;
  m.pHdrRight = hdrR;
  m.pHdrBottom = hdrB;
  m.repCrdWd = repWd;
  m.repCrdHt = repHt;
  m.repPicX = picX;
  m.repTxtX = txtX;
  m.repTxtR = txtR;
  m.repTop = top;
  m.repFoot = foot;
  return m;
}

// Table cells of 80 x 135 on screen, 64 x 112 card pictures, a 186 x 325 large picture. The
// "X" of Times New Roman 10 is 30 x 46 pixels at 300 dpi and 60 x 92 at 600 dpi. Letter and A4
// with a quarter-inch unprintable edge.
const MetricsCase kMetricsCases[] = {
    {"Letter 300 dpi", 30, 46, 2400, 3150, 0,
     Expected(60, 552, 325, 548, 2192, 284, 496, 210, 92, 2250, 506, 353, 617, 282, 847, 2259, 215, 3078)},
    {"Letter 600 dpi", 60, 92, 4800, 6300, 0,
     Expected(120, 1104, 651, 1099, 4396, 570, 996, 420, 184, 4500, 1012, 706, 1234, 565, 1694, 4518, 430, 6157)},
    {"A4 300 dpi", 30, 46, 2330, 3358, 0,
     Expected(60, 552, 315, 532, 2128, 275, 480, 210, 92, 2180, 506, 343, 599, 274, 822, 2193, 229, 3282)},
    {"A4 600 dpi", 60, 92, 4660, 6716, 0,
     Expected(120, 1104, 631, 1065, 4260, 551, 962, 420, 184, 4360, 1012, 685, 1197, 548, 1645, 4386, 458, 6563)},
    {"Letter 300 dpi, large table", 30, 46, 2400, 3150, 1,
     Expected(60, 552, 285, 481, 2405, 246, 429, 210, 92, 2250, 506, 353, 617, 282, 847, 2259, 215, 3078)},
    // Wider than tall: four cells of the table's proportions do not fit, so the page height
    // sets the cell height and the card proportions the width; no room is left for a header.
    {"Letter 300 dpi, landscape", 30, 46, 3150, 2400, 0,
     Expected(60, 0, 326, 570, 2280, 296, 518, 210, 92, 3000, -46, 463, 809, 371, 1112, 2965, 164, 2345)},
};

// Each row is computed from PageInputs alone, with no printer. Every field is compared on its own,
// so a failure names both the field and, through the trace, the row.
TEST(PrintMetrics, FollowThePrintableAreaForLetterA4AndBothResolutions) {
  for (const MetricsCase& c : kMetricsCases) {
    SCOPED_TRACE(c.name);
    PageInputs in;
    in.charWd = c.charWd;
    in.charHt = c.charHt;
    in.width = c.width;
    in.height = c.height;
    in.largeTable = c.largeTable;
    in.cellW = 80;
    in.cellH = 135;
    in.cardPicW = 64;
    in.cardPicH = 112;
    in.picture = QSize(186, 325);
    const PageMetrics m = Prtr_Sizes(in);
    const PageMetrics& e = c.expected;
    EXPECT_EQ(m.pCharWd, c.charWd);
    EXPECT_EQ(m.pCharHt, c.charHt);
    EXPECT_EQ(m.pBorderX, e.pBorderX);
    EXPECT_EQ(m.pBorderY, e.pBorderY);
    EXPECT_EQ(m.pCellWd, e.pCellWd);
    EXPECT_EQ(m.pCellHt, e.pCellHt);
    EXPECT_EQ(m.pAreaHt, e.pAreaHt);
    // For the upright 186 x 325 picture the height is fitted first: 548 - 46 - 46 / 8 = 496.25, so
    // 496. Then 496 x 186 / 325 = 283.9, so 284.
    EXPECT_EQ(m.PcardWd, e.PcardWd);
    EXPECT_EQ(m.PcardHt, e.PcardHt);
    // The header box starts seven X widths in (210) and two X heights down (92). It ends five X
    // widths from the right (2400 - 150 = 2250) and one X height above pBorderY (552 - 46 = 506).
    // That rule gives -46 in landscape, where pBorderY is 0.
    EXPECT_EQ(m.pHdrLeft, e.pHdrLeft);
    EXPECT_EQ(m.pHdrTop, e.pHdrTop);
    EXPECT_EQ(m.pHdrRight, e.pHdrRight);
    EXPECT_EQ(m.pHdrBottom, e.pHdrBottom);
    EXPECT_EQ(m.repCrdWd, e.repCrdWd);
    EXPECT_EQ(m.repCrdHt, e.repCrdHt);
    EXPECT_EQ(m.repPicX, e.repPicX);
    EXPECT_EQ(m.repTxtX, e.repTxtX);
    EXPECT_EQ(m.repTxtR, e.repTxtR);
    EXPECT_EQ(m.repTop, e.repTop);
    EXPECT_EQ(m.repFoot, e.repFoot);
  }
}

TEST(PrintMetrics, ALandscapePictureIsFittedByItsWidth) {
  // Same order as the fields set one by one above: the X size, the printable area, the table flag,
  // the cell size, the card picture size, then a large picture 325 wide and 186 tall.
  PageInputs in{30, 46, 2400, 3150, 0, 80, 135, 64, 112, QSize(325, 186)};
  const PageMetrics m = Prtr_Sizes(in);
  // (325 - 30) - 30 / 8 = 291.25, so 291; 291 x 186 / 325 = 166.54, so 167.
  EXPECT_EQ(m.PcardWd, 291);
  EXPECT_EQ(m.PcardHt, 167);
}

TEST(PrintMetrics, CardPlacesAndTestSheetSizes) {
  // The first row's metrics; the X size is set by hand because Expected leaves it out.
  PageMetrics m = kMetricsCases[0].expected;
  m.pCharWd = 30;
  m.pCharHt = 47;  // an odd height: its half is cut to 23
  // x = 60 + floor(1.5 x 325) + 30 = 577; y = 552 + floor(0.5 x 548) + 23 = 849.
  EXPECT_EQ(CardPos_Prtr(m, 0.5F, 1.5F), (PrinterCardBox{577, 849, 577 + 283, 849 + 495}));

  // Seven sizes from the source picture up to the report size. 8 Round cuts the width 284 down to
  // a multiple of 8 (280). The quarter size steps a quarter of the way from 284 x 496 to 353 x
  // 617: 284 + 69 / 4 = 301.25, so 301.
  const std::array<SheetSize, 7> sizes = TestSheetSizes(284, 496, m, QSize(186, 325));
  const std::pair<int, int> expected[7] = {{186, 325}, {284, 496}, {280, 496}, {301, 526}, {318, 556}, {336, 587},
                                           {353, 617}};
  const char* labels[7] = {"Src Sz", "Crd Sz", "8 Round", "Qrtr sz", "midsz", "3qrtr sz", "repCrdWd&"};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(sizes[i].label, QString::fromLatin1(labels[i]));
    EXPECT_EQ(std::make_pair(sizes[i].width, sizes[i].height), expected[i]) << labels[i];
  }
}

TEST(PrintMetrics, SizesBoxText) {
  EXPECT_EQ(PrinterSizesText(2400, 3150, kMetricsCases[0].expected),
            QStringLiteral(" Print Area =  2400,  3150\r\n PcardWd& =  284 PcardHt& =  496\r\n"
                           " repCrdWd& =  353 repCrdHt& =  617\r\n"));
  // A number that is not negative gets a leading blank where a minus sign would stand. A fraction
  // is kept only when there is one.
  EXPECT_EQ(SignedNumberText(2399.5), QStringLiteral(" 2399.5"));
  EXPECT_EQ(SignedNumberText(-46), QStringLiteral("-46"));
  EXPECT_EQ(SignedNumberText(0), QStringLiteral(" 0"));
}

TEST(PrintMetrics, PdfPaperFollowsTheLocale) {
  // US English gets Letter; Germany and the United Kingdom get A4.
  EXPECT_EQ(LocalePaper(QLocale(QLocale::English, QLocale::UnitedStates)), QPageSize::Letter);
  EXPECT_EQ(LocalePaper(QLocale(QLocale::German, QLocale::Germany)), QPageSize::A4);
  EXPECT_EQ(LocalePaper(QLocale(QLocale::English, QLocale::UnitedKingdom)), QPageSize::A4);
}

// ---------------------------------------------------------------------------------------------
// Printed PDF files.

QString RunTool(const QString& program, const QStringList& arguments, bool& ok) {
  QProcess process;
  process.start(program, arguments);
  // ok needs the process to finish within 60 seconds, normally, with exit code 0. A program that
  // cannot start also leaves ok false, which SetUp uses to skip. The output is returned even on
  // failure.
  ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Each test gets its own TestApp folder, a deck under its Decks/dovra folder, cells of 80 x 135
// and a small image as the table surface. Several tests check that printing hands drawing back to
// that surface.
class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bool ok = false;
    RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-v")}, ok);
    // Every check reads the PDF back with poppler, so without it each test is skipped rather than
    // failed.
    if (!ok) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    // The default locale is saved here because tests switch it to choose the paper; TearDown
    // restores it.
    previousLocale = QLocale();
    deck.Cards = StandardCardNames();
    deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
    geometry.CellW = 80;
    geometry.CellH = 135;
    question = NamedCategories();
    // The table image is made the drawing surface before any printing, so tests can check
    // afterwards that it was restored.
    draw.pSurfacePic(&table);
  }
  void TearDown() override { QLocale::setDefault(previousLocale); }

  // Ten positions in two rows, card i + 1 on position i, position 3 reversed.
  void TenCards(const QString& categories = QStringLiteral("1,2")) {
    reading = Positions(10);
    for (int i = 1; i <= 10; ++i) {
      LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
      // A negative number marks a reversed card: position 3 holds card 4 reversed (-4), and card
      // 11 is the highest dealt.
      pos.Card = static_cast<qint16>(i == 3 ? -(i + 1) : i + 1);
      // Integer division places positions 1 to 5 in row 0 and positions 6 to 10 in row 2, since (6
      // - 1) / 5 x 2 = 2, with columns 0 to 4.
      pos.Row = static_cast<float>((i - 1) / 5 * 2);
      pos.Col = static_cast<float>((i - 1) % 5);
      pos.Comment = QStringLiteral("Comment %1").arg(i);
      pos.Categories = categories;
    }
  }

  // Tests edit reading, texts and parts in place before calling this, so the sources carry those
  // edits.
  PrintSources Sources() { return PrintSources{parts, deck.DeckPath, geometry}; }

  // Every PDF and rendered image goes in the test app's own folder.
  QString Pdf(const QString& name) { return app.folder.file(name); }

  // The text of each page.
  QStringList Pages(const QString& pdf) {
    bool ok = false;
    QStringList pages = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, ok)
                            .split(u'\f');
    EXPECT_TRUE(ok) << "pdftotext failed on " << pdf.toStdString();
    // pdftotext ends the last page with a form feed too. The empty piece after it is dropped, so
    // the count matches the page count.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }
  QString Info(const QString& pdf) {
    bool ok = false;
    return RunTool(QStringLiteral("pdfinfo"), {pdf}, ok);
  }
  int PageCount(const QString& pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Info(pdf));
    // -1 when pdfinfo prints no Pages line, as happens when it fails.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }

  TestApp app;
  QLocale previousLocale;
  ReadingLayout reading;
  QuestionState question;
  CurrentDeck deck;
  TableGeometry geometry;
  FakeTexts texts;
  // The final false leaves the reversed meanings off until a test sets parts.reversedMeanings.
  ReportParts parts{reading, question, deck.Cards, texts, false};
  ScreenScale scale;
  PicDraw draw{scale};
  // A small image that stands in as the table surface outside printing.
  ImageSurface table{QSize(60, 40)};
  ScriptedMessages messages;
};

QString LongText(int card, int category) {
  QString text;
  // Fourteen repeats make one paragraph long enough to wrap over several printed lines. The card
  // and category are written into it, so each text differs, and a short second paragraph follows
  // the CRLF.
  for (int k = 0; k < 14; ++k) {
    text += QStringLiteral("Card %1 under category %2 speaks of roads, rivers and the weather ahead. ")
                .arg(card)
                .arg(category);
  }
  return text + QStringLiteral("\r\nA second paragraph closes the text.");
}

TEST_F(PrintTest, ReportHasTheLayoutPageThenNumberedPagesWithEveryHeading) {
  TenCards();
  // Texts for both categories of cards 1 to 11 cover every dealt card, card 11 on position 10
  // included.
  for (int card = 1; card <= 11; ++card) {
    texts.texts[{card, 1}] = LongText(card, 1);
    texts.texts[{card, 2}] = LongText(card, 2);
  }
  const std::unique_ptr<Printer> made = PdfPrinter(Pdf(QStringLiteral("report.pdf")));
  ASSERT_TRUE(made);
  Printer& printer = *made;
  ASSERT_TRUE(PrintReport(printer, draw, Sources(), QStringLiteral("Ann Example"), QStringLiteral("Will it rain?"),
                          messages));
  EXPECT_TRUE(messages.shown().empty());
  // The table is the drawing surface again.
  EXPECT_EQ(draw.DrawPic, &table);
  EXPECT_EQ(draw.DrawTarget, 0);

  const QStringList pages = Pages(Pdf(QStringLiteral("report.pdf")));
  ASSERT_GE(pages.size(), 3);
  // pdfinfo's page count agrees with the form-feed split, so Pages loses no page.
  EXPECT_EQ(PageCount(Pdf(QStringLiteral("report.pdf"))), pages.size());

  // The layout page: header, every dealt card's label, the foot credits, no page number.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Tarot Reading for Ann Example")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Will it rain?")));
  // %1 is used twice: each label is the position number followed by its default name P<number>.
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(pages[0].contains(QStringLiteral("%1 P%1").arg(i))) << i;
  EXPECT_TRUE(pages[0].contains(QStringLiteral("All rights reserved.")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Page ")));

  // Each text page carries the name and its number; the headings follow in order.
  QString text;
  // Report pages are numbered from 1 on the second sheet, so pages[k] must end with the name and
  // then Page k.
  for (int k = 1; k < pages.size(); ++k) {
    EXPECT_TRUE(pages[k].contains(QRegularExpression(QStringLiteral("Ann Example\\s+Page %1\\s*$").arg(k))))
        << "page " << k << ":\n" << pages[k].toStdString();
    text += pages[k];
  }
  // at moves past each match, so the headings must appear in position order and each comment must
  // come after its own heading.
  qsizetype at = 0;
  for (int i = 1; i <= 10; ++i) {
    // The card name is regex-escaped, since it may hold characters special in patterns. The
    // pattern stops at the name, so any mark printed after it is not checked.
    const QRegularExpression heading(QStringLiteral("%1 P%1:\\s+%2").arg(i).arg(QRegularExpression::escape(
        Card_Name(deck.Cards, i + 1))));
    const QRegularExpressionMatch match = heading.match(text, at);
    ASSERT_TRUE(match.hasMatch()) << "heading " << i;
    at = match.capturedEnd();
    EXPECT_TRUE(text.indexOf(QStringLiteral("Comment %1").arg(i), at) >= 0);
  }
  EXPECT_TRUE(text.contains(QStringLiteral("Focus")));
  EXPECT_TRUE(text.contains(QStringLiteral("A second paragraph closes the text.")));
  // The credits close the last page.
  EXPECT_TRUE(pages.back().contains(QStringLiteral("reproduced with permission")));
}

// The top of each word "P<n>:" (a position heading) on each page, in points.
std::vector<std::vector<std::pair<int, double>>> HeadingTops(const QString& bboxHtml) {
  std::vector<std::vector<std::pair<int, double>>> pages;
  // Each <page marker opens a new list, so headings are grouped by page. Group 1 is the word's
  // yMin and group 2 the position number; words before the first page marker are dropped.
  const QRegularExpression word(QStringLiteral("<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>P(\\d+):</word>"));
  for (auto it = word.globalMatch(bboxHtml); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.captured(0).startsWith(QStringLiteral("<page"))) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      pages.back().emplace_back(match.captured(2).toInt(), match.captured(1).toDouble());
    }
  }
  return pages;
}

TEST_F(PrintTest, ShortBlocksKeepTheirPicturesHeightAndStartAboveTheFooterRoom) {
  reading = Positions(6);
  // Position 3 holds card 4 reversed, so texts.reversed[4] supplies its reversed meaning.
  for (int i = 1; i <= 6; ++i) reading.Layout[static_cast<size_t>(i)].Card = static_cast<qint16>(i == 3 ? -4 : i);
  parts.reversedMeanings = true;
  texts.reversed[4] = QStringLiteral("Upside-down meaning.");
  const QString pdf = Pdf(QStringLiteral("blocks.pdf"));
  const std::unique_ptr<Printer> made = PdfPrinter(pdf);
  ASSERT_TRUE(made);
  Printer& printer = *made;
  // Measured on the same printer, to turn the printer-pixel metrics into points below.
  const PageMetrics m = MeasurePrinter(printer, draw, Sources(), messages);
  ASSERT_TRUE(PrintReport(printer, draw, Sources(), QStringLiteral("Ann"), QString(), messages));

  const QStringList pages = Pages(pdf);
  ASSERT_GE(pages.size(), 3);
  EXPECT_TRUE(pages.join(QString()).contains(
      QRegularExpression(QStringLiteral("3 P3:\\s+%1 \\(Reversed\\)").arg(Card_Name(deck.Cards, 4)))));
  EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("Upside-down meaning.")));
  // The joining line leads from the reversed meaning into the category texts, once.
  EXPECT_TRUE(pages.join(QString()).contains(
      QRegularExpression(QStringLiteral("Upside-down meaning\\.\\s+Upright, this card would say:\\s+Focus"))));
  // Only the reversed position gets the joining line, so it appears exactly once.
  EXPECT_EQ(pages.join(QString()).count(UprightJoiningLine()), 1);

  bool ok = false;
  const auto tops = HeadingTops(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, ok));
  ASSERT_TRUE(ok);
  // The size of one printer pixel in points: 72 / dpi.
  const double point = 72.0 / printer.Resolution();
  // The quarter-inch unprintable edge, 0.25 x 72 = 18 points, offsets every printable coordinate
  // on the page.
  const double margin = 18;  // points
  const double block = (m.repCrdHt + m.pCharHt) * point;  // the picture and one "X"
  // The latest allowed block top is the margin plus the footer line less one block. At 300 dpi a
  // 617-pixel picture and a 46-pixel X make a 663-pixel block, about 159 points.
  const double lastStart = margin + (m.repFoot - block / point) * point;
  int seen = 0;
  // Page 0, the layout page, is skipped. Across the report pages the headings must run 1, 2, 3 and
  // so on without a gap.
  for (size_t page = 1; page < tops.size(); ++page) {
    for (size_t k = 0; k < tops[page].size(); ++k) {
      EXPECT_EQ(tops[page][k].first, ++seen);
      // No block starts within a picture's height of the footer line.
      EXPECT_LE(tops[page][k].second, lastStart + 3) << "position " << seen;
      // The first block on a page has no earlier block to measure from.
      if (k == 0) continue;
      // The texts are shorter than the picture: the next block starts one line below it.
      const double step = tops[page][k].second - tops[page][k - 1].second;
      EXPECT_GT(step, block) << "position " << seen;
      // Less than block plus 20 points: the gap is about one line, not several.
      EXPECT_LT(step, block + 20) << "position " << seen;
    }
  }
  // All six headings were found on the report pages.
  EXPECT_EQ(seen, 6);
}

TEST_F(PrintTest, CreditsMoveToANewPageWhenFewerThanSixLinesRemain) {
  // Report_End gets a y that leaves exactly `lines` and a half of small lines above repFoot. With
  // 5 the credits move to page 2; with 6 they stay on page 1.
  for (const int lines : {5, 6}) {
    SCOPED_TRACE(lines);
    const QString pdf = Pdf(QStringLiteral("credits%1.pdf").arg(lines));
    const std::unique_ptr<Printer> made = PdfPrinter(pdf);
    ASSERT_TRUE(made);
    Printer& printer = *made;
    // Passed by reference; Report_End counts up when it starts a new page.
    int page = 1;
    {
      // The job lives in its own block, so it has ended before the PDF is read back.
      PrintJob job(printer, draw, Sources(), messages, QStringLiteral("Print Report"));
      ASSERT_TRUE(job.Begin());
      // Fills job.metrics, whose repFoot sets the starting y below.
      job.Prtr_Sizes();
      // The font must be set before pTextHt measures a line of it.
      draw.FontSet(QStringLiteral("Times New Roman"), 8, false, false, false);
      const int ch = draw.pTextHt();
      // For example, with ch = 40 and lines = 5, y = repFoot - 200 - 20.
      int y = job.metrics.repFoot - lines * ch - ch / 2;  // room for `lines` and a half
      job.Report_End(QStringLiteral("Ann"), page, y);
      ASSERT_TRUE(job.EndDoc());
    }
    const QStringList pages = Pages(pdf);
    if (lines == 5) {
      ASSERT_EQ(pages.size(), 2);
      EXPECT_EQ(page, 2);
      EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1")));
      EXPECT_FALSE(pages[0].contains(QStringLiteral("All rights reserved.")));
      EXPECT_TRUE(pages[1].contains(QStringLiteral("All rights reserved.")));
    } else {
      ASSERT_EQ(pages.size(), 1);
      EXPECT_EQ(page, 1);
      EXPECT_TRUE(pages[0].contains(QStringLiteral("All rights reserved.")));
      EXPECT_TRUE(pages[0].contains(QStringLiteral("without written permission")));
    }
  }
}

// The colour of the rendered page at a point of the printable area (in printer pixels).
QColor PixelAt(const QImage& page, double scale, double margin, int x, int y) {
  // (margin + x) x scale maps a printable-area pixel onto the rendered image. At 300 dpi rendered
  // at 60, the margin is 75 and the scale 0.2, so x = 100 lands at (75 + 100) x 0.2 = 35.
  return page.pixelColor(static_cast<int>((margin + x) * scale), static_cast<int>((margin + y) * scale));
}

// Every word of a PDF as pdftotext -bbox gives it, in points, with its page's size.
struct PdfWord {
  // The box corners in points, as pdftotext reports them; page is the zero-based index of the page
  // the word is on.
  QString text;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int page = 0;
};
struct PdfWords {
  // pages holds each page's size and is indexed like PdfWord::page.
  std::vector<PdfWord> words;
  std::vector<QSizeF> pages;
};

PdfWords ReadWords(const QString& pdf) {
  bool ok = false;
  const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, ok);
  EXPECT_TRUE(ok);
  PdfWords result;
  // One pattern matches either a page tag (groups 1 and 2) or a word (groups 3 to 7); a non-empty
  // group 1 marks a page.
  const QRegularExpression item(QStringLiteral(
      "<page width=\"([^\"]*)\" height=\"([^\"]*)\">|<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" "
      "yMax=\"([^\"]*)\">([^<]*)</word>"));
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      result.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
      continue;
    }
    // Each word is given to the latest page seen, so a word before any page tag would get index
    // -1.
    result.words.push_back(PdfWord{m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                   m.captured(5).toDouble(), m.captured(6).toDouble(),
                                   static_cast<int>(result.pages.size()) - 1});
  }
  return result;
}

// Words of page `page` that overlap another word or leave the page, described for the failure.
QStringList CrowdedWords(const PdfWords& pdf, int page) {
  QStringList faults;
  std::vector<const PdfWord*> on;
  for (const PdfWord& w : pdf.words) {
    if (w.page == page) on.push_back(&w);
  }
  // at() throws std::out_of_range for a page index beyond those read.
  const QSizeF size = pdf.pages.at(static_cast<size_t>(page));
  // Two boxes count as overlapping only when they overlap by more than 0.3 points on both axes.
  constexpr double kSlack = 0.3;  // neighbouring words of one line may touch
  for (size_t a = 0; a < on.size(); ++a) {
    const PdfWord& w = *on[a];
    if (w.x0 < 0 || w.y0 < 0 || w.x1 > size.width() || w.y1 > size.height()) {
      faults << QStringLiteral("\"%1\" leaves the page").arg(w.text);
    }
    // Starting b after a compares each pair once.
    for (size_t b = a + 1; b < on.size(); ++b) {
      const PdfWord& v = *on[b];
      // The boxes intersect, by more than the slack, on both x and y.
      if (w.x0 + kSlack < v.x1 && v.x0 + kSlack < w.x1 && w.y0 + kSlack < v.y1 && v.y0 + kSlack < w.y1) {
        faults << QStringLiteral("\"%1\" overlaps \"%2\"").arg(w.text, v.text);
      }
    }
  }
  return faults;
}

QString LongQuestion() {
  QString question;
  // Forty numbered phrases followed by LASTWORD are far too long for the header, so the tests can
  // see where the question is cut.
  for (int k = 1; k <= 40; ++k) question += QStringLiteral("Shall the orchard by the river%1 bear fruit again ").arg(k);
  return question + QStringLiteral("LASTWORD?");
}

// The layout page of every header, on both papers: nothing overlaps or leaves the page, the
// spread and the date stand in the header, and a question too long for it ends in an ellipsis.
TEST_F(PrintTest, LayoutPageTextNeverOverlapsOrLeavesThePageOnA4AndLetter) {
  TenCards();
  reading.SpreadName = QStringLiteral("Celtic Cross");
  // A very long name pushes the header's title line to its limit.
  const QString name = QStringLiteral("Maximiliane Alexandra von Hohenberg-Wittelsbach zu Rothenfels und Obersteinach");
  const QDateTime when(QDate(2026, 12, 14), QTime(9, 30));
  // US English gives Letter paper and UK English gives A4, each checked against pdfinfo's page
  // size line.
  for (const auto& [locale, paper] : {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "letter"},
                                      std::pair{QLocale(QLocale::English, QLocale::UnitedKingdom), "A4"}}) {
    QLocale::setDefault(locale);
    // Both the layout print and the batch report print are checked; page 0 of each is inspected.
    for (const bool batch : {false, true}) {
      SCOPED_TRACE(std::string(paper) + (batch ? " batch" : " layout"));
      const QString pdf = Pdf(QStringLiteral("crowd-%1-%2.pdf").arg(QString::fromLatin1(paper)).arg(batch));
      const std::unique_ptr<Printer> made = PdfPrinter(pdf);
      ASSERT_TRUE(made);
      Printer& printer = *made;
      PrintSources sources = Sources();
      sources.when = when;
      ASSERT_TRUE(batch ? PrintBatchReport(printer, draw, sources, name, LongQuestion(), messages)
                        : PrintLayout(printer, draw, sources, name, LongQuestion(), messages));
      // pdfinfo names the paper in parentheses after the page size, as (letter) or (A4).
      EXPECT_TRUE(Info(pdf).contains(QStringLiteral("(%1)").arg(QString::fromLatin1(paper))));
      const PdfWords words = ReadWords(pdf);
      ASSERT_FALSE(words.pages.empty());
      EXPECT_EQ(CrowdedWords(words, 0), QStringList());

      const QString page = Pages(pdf).value(0);
      EXPECT_TRUE(page.contains(QStringLiteral("Celtic Cross"))) << page;
      // The date is checked by its parts, because the locale decides their order and format.
      EXPECT_TRUE(page.contains(QStringLiteral("December")) && page.contains(QStringLiteral("14")) &&
                  page.contains(QStringLiteral("2026")))
          << page;
      EXPECT_TRUE(page.contains(QStringLiteral("All rights reserved."))) << page;
      EXPECT_TRUE(page.contains(QStringLiteral("Card art"))) << page;
      // The question wraps over several lines and what does not fit ends in an ellipsis.
      EXPECT_TRUE(page.contains(QStringLiteral("river3 "))) << page;
      EXPECT_FALSE(page.contains(QStringLiteral("LASTWORD"))) << page;
      EXPECT_TRUE(page.contains(QStringLiteral("\u2026"))) << page;
    }
  }
}

// A crossing card is printed turned across the card beneath, and both labels stay readable.
TEST_F(PrintTest, ACrossingCardIsPrintedTurnedWithBothLabelsClear) {
  TenCards();
  // Position 2 is placed on position 1's cell and marked crossing.
  reading.Layout[2].Row = reading.Layout[1].Row;
  reading.Layout[2].Col = reading.Layout[1].Col;
  reading.Layout[2].Crossing = true;
  reading.Layout[1].posName = QStringLiteral("Covers You");
  reading.Layout[2].posName = QStringLiteral("Crosses You");
  const QString pdf = Pdf(QStringLiteral("cross.pdf"));
  const std::unique_ptr<Printer> made = PdfPrinter(pdf);
  ASSERT_TRUE(made);
  Printer& printer = *made;
  ASSERT_TRUE(PrintLayout(printer, draw, Sources(), QStringLiteral("Ann"), QStringLiteral("Why?"), messages));
  const PdfWords words = ReadWords(pdf);
  ASSERT_FALSE(words.pages.empty());
  EXPECT_EQ(CrowdedWords(words, 0), QStringList());
  const QString page = Pages(pdf).value(0);
  EXPECT_TRUE(page.contains(QStringLiteral("1 Covers You"))) << page;
  EXPECT_TRUE(page.contains(QStringLiteral("2 Crosses You"))) << page;

  // Ten pictures, one of them lying on its side.
  bool ok = false;
  // pdfimages -list prints one row per image with its width and height. A row wider than tall is a
  // picture drawn turned.
  const QStringList list = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, ok).split(u'\n');
  ASSERT_TRUE(ok);
  int upright = 0, turned = 0;
  // Skips the page and number columns and the image type, then captures the width and the height.
  const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)"));
  for (const QString& line : list) {
    const QRegularExpressionMatch m = row.match(line);
    if (!m.hasMatch()) continue;
    (m.captured(1).toInt() > m.captured(2).toInt() ? turned : upright) += 1;
  }
  // Only the crossing card is turned. The other nine stay upright in the file, reversed position 3
  // included, since a half turn keeps a picture taller than wide.
  EXPECT_EQ(turned, 1);
  EXPECT_EQ(upright, 9);
}

// A comment longer than the text column wraps inside it on the report pages.
TEST_F(PrintTest, LongCommentsWrapInsideTheTextColumn) {
  TenCards();
  QString comment;
  // Twelve repeats end in ENDMARK, far wider than the text column.
  for (int k = 1; k <= 12; ++k) comment += QStringLiteral("The comment goes on and on, word%1 after word ").arg(k);
  reading.Layout[1].Comment = comment + QStringLiteral("ENDMARK");
  const QString pdf = Pdf(QStringLiteral("comment.pdf"));
  const std::unique_ptr<Printer> made = PdfPrinter(pdf);
  ASSERT_TRUE(made);
  Printer& printer = *made;
  const PageMetrics m = MeasurePrinter(printer, draw, Sources(), messages);
  ASSERT_TRUE(PrintReport(printer, draw, Sources(), QStringLiteral("Ann"), QString(), messages));
  const double point = 72.0 / printer.Resolution();
  // The text column's right edge in points: the margin plus repTxtR, converted from printer
  // pixels.
  const double right = 18 + m.repTxtR * point;
  const PdfWords words = ReadWords(pdf);
  bool end = false;
  for (const PdfWord& w : words.words) {
    if (w.page == 0) continue;
    // Half a point is allowed beyond the edge.
    EXPECT_LE(w.x1, right + 0.5) << w.text;
    // ENDMARK on a report page shows the whole comment was printed and not cut.
    end = end || w.text == QStringLiteral("ENDMARK");
  }
  EXPECT_TRUE(end);
  // Every report page must be free of overlapping words, not only the page with the comment.
  for (int page = 1; page < static_cast<int>(words.pages.size()); ++page) EXPECT_EQ(CrowdedWords(words, page), QStringList());
}

TEST_F(PrintTest, AReversedCardIsTurnedOnTheLayoutPageOnly) {
  reading = Positions(2);
  reading.Layout[1].Card = 3;
  reading.Layout[2].Card = -3;
  // Column 2 keeps the two cards apart in row 0.
  reading.Layout[2].Col = 2;
  const QString pdf = Pdf(QStringLiteral("layout.pdf"));
  const std::unique_ptr<Printer> made = PdfPrinter(pdf);
  ASSERT_TRUE(made);
  Printer& printer = *made;
  const PageMetrics m = MeasurePrinter(printer, draw, Sources(), messages);
  ASSERT_TRUE(PrintLayout(printer, draw, Sources(), QStringLiteral("Ann"), QString(), messages));
  EXPECT_EQ(PageCount(pdf), 1);

  bool ok = false;
  // Renders the page at 60 dpi into PNG files; pdftoppm adds the page number to the prefix, hence
  // layout-1.png.
  RunTool(QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf, Pdf(QStringLiteral("layout"))}, ok);
  ASSERT_TRUE(ok) << "pdftoppm failed";
  const QImage page(Pdf(QStringLiteral("layout-1.png")));
  ASSERT_FALSE(page.isNull());
  // Image pixels per printer pixel.
  const double scale = 60.0 / printer.Resolution();
  // The quarter-inch unprintable edge in printer pixels.
  const double margin = 0.25 * printer.Resolution();
  // The test pictures are white in their top-left quarter-height half.
  for (int i = 1; i <= 2; ++i) {
    const PrinterCardBox box = CardPos_Prtr(m, reading.Layout[static_cast<size_t>(i)].Row,
                                            reading.Layout[static_cast<size_t>(i)].Col);
    // Sample points a quarter across and an eighth down, and three quarters across and seven
    // eighths down. An upright picture is light at the first point, a reversed one at the second.
    const QColor topLeft = PixelAt(page, scale, margin, box.x + m.PcardWd / 4, box.y + m.PcardHt / 8);
    const QColor bottomRight = PixelAt(page, scale, margin, box.x + 3 * m.PcardWd / 4, box.y + 7 * m.PcardHt / 8);
    const bool reversed = i == 2;
    // Lightness above 240 counts as white.
    EXPECT_EQ(topLeft.lightness() > 240, !reversed) << "position " << i;
    EXPECT_EQ(bottomRight.lightness() > 240, reversed) << "position " << i;
  }
  // The report pages show the card upright: the same upright picture for both positions.
  QString error;
  JobPictures pictures(deck.DeckPath);
  // mirrored(true, true) flips both axes, which is a half turn.
  EXPECT_EQ(pictures.Large(-3, error), pictures.Large(3, error).mirrored(true, true));
}

TEST_F(PrintTest, AMissingPictureIsReportedWithItsStepAndTheRestIsPrinted) {
  TenCards(QStringLiteral("1"));
  // Position 4 holds card 5; its picture file is removed from the deck.
  ASSERT_TRUE(QFile::remove(deck.DeckPath + Card_Flnm(5, 1)));
  const QString pdf = Pdf(QStringLiteral("missing.pdf"));
  // PrintReportToPdf makes its own PDF printer, unlike the tests that pass one in.
  ASSERT_TRUE(PrintReportToPdf(pdf, draw, Sources(), QStringLiteral("Ann"), QString(), messages));
  // Once on the layout page, naming the step and the file; once for the report pages.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral(" at Card_Load_Src_Lrg\r\n Loading: Major04-b.jpg")))
      << messages.shown()[0].text;
  EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("Major04-b.jpg")));
  const QStringList pages = Pages(pdf);
  ASSERT_GE(pages.size(), 2);
  // The label of the missing card's position still prints on the layout page, and so does the last
  // position's.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("4 P4")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("10 P10")));
  // Position 4's block still appears on the report pages.
  EXPECT_TRUE(pages[1].contains(QStringLiteral("4 P4:")));
}

TEST_F(PrintTest, APrinterThatFailsIsReportedAndTheTableIsTheSurfaceAgain) {
  TenCards();
  // A file inside folders that do not exist cannot be written, so printing fails from the start.
  const QString pdf = Pdf(QStringLiteral("no/such/folder/report.pdf"));
  const std::unique_ptr<Printer> made = PdfPrinter(pdf);
  ASSERT_TRUE(made);
  Printer& printer = *made;
  EXPECT_FALSE(PrintReport(printer, draw, Sources(), QStringLiteral("Ann"), QString(), messages));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(pdf)) << messages.shown()[0].text;
  EXPECT_EQ(draw.DrawPic, &table);
  EXPECT_EQ(draw.DrawTarget, 0);
  // No file is left behind.
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, WithoutThePrintPartNothingIsPrintedAndTheReasonIsShown) {
  TenCards();
  const QString pdf = Pdf(QStringLiteral("report.pdf"));
  TempApp noParts;
  // With the parts folder set to the empty noParts app, no print part is present.
  const PartsFolder folder(noParts.path());
  EXPECT_FALSE(PrintReportToPdf(pdf, draw, Sources(), QStringLiteral("Ann"), QString(), messages));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("Nothing can be printed: The program's print part")))
      << messages.shown()[0].text;
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(draw.DrawPic, &table);
}

TEST_F(PrintTest, APrinterThatFailsMidJobCancelsIt) {
  // The document starts, and its pages then find no room.
  TenCards();
  // /dev/full is a Linux device that can be opened but fails every write with no space left.
  const std::unique_ptr<Printer> made = PdfPrinter(QStringLiteral("/dev/full"));
  ASSERT_TRUE(made);
  Printer& printer = *made;
  EXPECT_FALSE(PrintReport(printer, draw, Sources(), QStringLiteral("Ann"), QString(), messages));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("/dev/full failed; the print job has been cancelled")))
      << messages.shown()[0].text;
  EXPECT_EQ(draw.DrawPic, &table);
  EXPECT_EQ(draw.DrawTarget, 0);
}

TEST_F(PrintTest, PdfPaperIsTheLocalesAndFinerPrintersGiveTheSamePage) {
  TenCards();
  for (const auto& [locale, paper] : {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "letter"},
                                      std::pair{QLocale(QLocale::German, QLocale::Germany), "A4"}}) {
    QLocale::setDefault(locale);
    const QString pdf = Pdf(QStringLiteral("paper-%1.pdf").arg(QString::fromLatin1(paper)));
    ASSERT_TRUE(PrintReportToPdf(pdf, draw, Sources(), QStringLiteral("Ann"), QString(), messages));
    EXPECT_TRUE(Info(pdf).contains(QStringLiteral("(%1)").arg(QString::fromLatin1(paper)))) << Info(pdf).toStdString();
  }

  // The same page at 300 and at 600 dpi, measured with the real font: twice the pixels.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Metrics at both resolutions, measured with the font on each printer.
  PageMetrics at[2];
  for (int k = 0; k < 2; ++k) {
    const std::unique_ptr<Printer> made = PdfPrinter(Pdf(QStringLiteral("unused.pdf")));
    ASSERT_TRUE(made);
    Printer& printer = *made;
    printer.SetResolution(k == 0 ? 300 : 600);
    at[k] = MeasurePrinter(printer, draw, Sources(), messages);
  }
  // Lets the 600 dpi value differ from twice the 300 dpi value by 2 plus one per cent of the
  // coarse value. A coarse 496 allows 992 +/- 6.
  const auto near = [](int fine, int coarse) { return std::abs(fine - 2 * coarse) <= 2 + coarse / 100; };
  // An X height above 30 shows that a real font was measured at 300 dpi.
  EXPECT_GT(at[0].pCharHt, 30);
  for (const auto& [fine, coarse] :
       {std::pair{at[1].pCharWd, at[0].pCharWd}, {at[1].pCharHt, at[0].pCharHt}, {at[1].pBorderY, at[0].pBorderY},
        {at[1].pCellWd, at[0].pCellWd}, {at[1].pCellHt, at[0].pCellHt}, {at[1].PcardWd, at[0].PcardWd},
        {at[1].PcardHt, at[0].PcardHt}, {at[1].repCrdWd, at[0].repCrdWd}, {at[1].repTxtR, at[0].repTxtR},
        {at[1].repFoot, at[0].repFoot}}) {
    EXPECT_TRUE(near(fine, coarse)) << fine << " at 600 dpi, " << coarse << " at 300 dpi";
  }
}

TEST_F(PrintTest, TestSheetIsOnePageWithEveryPart) {
  const QString pdf = Pdf(QStringLiteral("sheet.pdf"));
  const std::unique_ptr<Printer> made = PdfPrinter(pdf);
  ASSERT_TRUE(made);
  Printer& printer = *made;
  ASSERT_TRUE(PrintTestSheet(printer, draw, Sources(), messages));
  EXPECT_TRUE(messages.shown().empty());
  const QStringList pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 1);
  for (const char* part : {"Printer: ", "Print Area = ", "PcardWd& = ", "repCrdWd& = ", "pBorderX% = ",
                           "Same Size PcardWd& = ", "7 (", "Crd Sz", "3qrtr sz", "Test Pic_Put_Printer_Stretch"}) {
    EXPECT_TRUE(pages[0].contains(QString::fromLatin1(part))) << part;
  }
  // Two matches: the plain picture test and the Stretch test both contain the phrase.
  EXPECT_EQ(pages[0].count(QStringLiteral("Test Pic_Put_Printer")), 2);
}

// ---------------------------------------------------------------------------------------------
// The print commands, with the dialogs answered by a script.

class ScriptedChooser : public PrinterChooser {
 public:
  bool printers = false;
  QString pdfAnswer;  // empty: the file dialog is cancelled
  QString proposedPdf;
  int printDialogs = 0;
  bool HasPrinters() override { return printers; }
  bool AskPrinter(Printer&, const QString&) override {
    ++printDialogs;
    return false;
  }
  bool AskPdfFile(QString& path, const QString&) override {
    proposedPdf = path;
    if (pdfAnswer.isEmpty()) return false;
    path = pdfAnswer;
    return true;
  }
};

class PrintCommandTest : public PrintTest {
 protected:
  // printName and printQuestion are passed along so tests can read back what the reading panel
  // answered.
  PrintCommandParts Parts() { return PrintCommandParts{context, geometry, draw, printName, printQuestion}; }
  // Program folders under the test app, so Output files land in its folder.
  ProgramFolders folders = ProgramFolders::InAppPath(app.path());
  QString htmlPath, htmlDeckPath, printName, printQuestion;
  ReportContext context{folders, reading, question, deck, htmlPath, htmlDeckPath};
  ScriptedDialogs dialogs;
  ScriptedChooser chooser;
};

TEST_F(PrintCommandTest, WithoutPrintersTheLayoutIsOfferedAsAPdfFile) {
  TenCards();
  question.QuerentName = QStringLiteral("Ann");
  question.CurrentCategory = 2;
  chooser.pdfAnswer = Pdf(QStringLiteral("offered.pdf"));
  dialogs.question = QStringLiteral("Typed question");
  // Yes accepts the offer to write a PDF file instead of printing.
  messages.SetNextAnswer(MessageAnswer::Yes);
  Layout_Printer(Parts(), dialogs, chooser, messages);

  EXPECT_EQ(dialogs.askedTitle, QStringLiteral("Print Spread"));
  // The proposed question is built from the name of the current category, 2.
  EXPECT_EQ(dialogs.proposedQuestion, QStringLiteral("Question concerning Love"));
  EXPECT_EQ(printName, QStringLiteral("Ann"));
  EXPECT_EQ(printQuestion, QStringLiteral("Typed question"));
  ASSERT_EQ(messages.shown().size(), 1u);
  // The no-printer notice is the only message.
  EXPECT_EQ(messages.shown()[0].text, QString::fromLatin1(kNoPrinter));
  // The proposed file is Tarot.pdf in the app's Output folder.
  EXPECT_EQ(chooser.proposedPdf, app.path() + QStringLiteral("/Output/Tarot.pdf"));
  const QStringList pages = Pages(chooser.pdfAnswer);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Typed question")));
}

TEST_F(PrintCommandTest, NothingIsPrintedWhenADialogIsCancelled) {
  TenCards();
  // The reading panel cancelled: no printer is asked for.
  dialogs.answer = false;
  Report_Printer(Parts(), dialogs, chooser, messages);
  Layout_Printer(Parts(), dialogs, chooser, messages);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(chooser.printDialogs, 0);
  // No printer and the PDF file declined; then a cancelled print dialog.
  dialogs.answer = true;
  // No declines the PDF offer, so the chooser is never asked for a file.
  messages.SetNextAnswer(MessageAnswer::No);
  Report_Printer(Parts(), dialogs, chooser, messages);
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(chooser.proposedPdf.isEmpty());
  chooser.printers = true;
  // With printers present, the print dialog is asked once, and its cancel adds no message.
  Report_Printer(Parts(), dialogs, chooser, messages);
  EXPECT_EQ(chooser.printDialogs, 1);
  EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(PrintCommandTest, ReportToPdfFileWritesTheLayoutThenTheNumberedPages) {
  TenCards(QStringLiteral("1"));
  question.QuerentName = QStringLiteral("Ann");
  reading.SpreadName = QStringLiteral("Ten");
  context.when = QDateTime(QDate(2026, 12, 14), QTime(9, 30));
  // The file is named in the panel: proposed after the name, date and spread; no file dialog.
  dialogs.outputFile = QStringLiteral("Chosen");
  Report_PDF_File(Parts(), dialogs, chooser, messages);
  EXPECT_EQ(dialogs.askedTitle, QStringLiteral("Report to PDF File"));
  // The proposed name joins the querent's name, the reading's date and the spread name.
  EXPECT_EQ(dialogs.proposedOutput, app.path() + QStringLiteral("/Output/Ann 2026-12-14 Ten.pdf"));
  // The name typed in the panel is used, so the file dialog never opens.
  EXPECT_TRUE(chooser.proposedPdf.isEmpty());
  const QString written = app.path() + QStringLiteral("/Output/Chosen.pdf");
  // written() holds the file reported as written: the panel's name in the Output folder with .pdf
  // added.
  EXPECT_EQ(messages.written(), std::vector<QString>{written});
  const QStringList pages = Pages(written);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Tarot Reading for")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 1")));
}

TEST_F(PrintCommandTest, TestMenuPrinterChecksWorkWithoutAPrinter) {
  TenCards();
  // With no printer, the sizes come from a PDF printer and are shown in one message.
  Printer_Sizes(Parts(), chooser, messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("No printer is installed; these are the sizes of a PDF file.\r\n Print Area = ")))
      << messages.shown()[0].text;
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral(" repCrdWd& = ")));
  // Measuring hands drawing back to the table surface.
  EXPECT_EQ(draw.DrawPic, &table);

  // Clears the messages so the next count starts at zero.
  messages.Clear();
  messages.SetNextAnswer(MessageAnswer::Yes);
  chooser.pdfAnswer = Pdf(QStringLiteral("sheet-offered.pdf"));
  Printer_Test(Parts(), chooser, messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QString::fromLatin1(kNoPrinter));
  EXPECT_EQ(PageCount(chooser.pdfAnswer), 1);
}

}  // namespace

// A 10 MB text in a damaged database prints as the viewer shows it: its first 65,536
// characters and the mark, a few pages, not thousands.
TEST_F(PrintTest, AHugeDatabaseTextIsCutOnThePrintedPagesAsInTheViewer) {
  TenCards(QStringLiteral("1"));
  const int card = reading.Layout[1].Card;
  // 10 MiB of the letter w with every eighth character made a blank, so the text breaks into words
  // of seven letters.
  app.database->AddText(card, 1, QString(10 * 1024 * 1024, u'w').replace(QStringLiteral("wwwwwwww"), QStringLiteral("wwwwwww ")));
  // The texts come from the app's database through DatabaseInterpretations, not from the fake.
  DatabaseInterpretations stored(app.path(), deck.Cards, messages);
  const ReportParts storedParts{reading, question, deck.Cards, stored, false};
  const PrintSources sources{storedParts, deck.DeckPath, geometry};
  const QString pdf = Pdf(QStringLiteral("huge.pdf"));
  ASSERT_TRUE(PrintReportToPdf(pdf, draw, sources, QStringLiteral("Ann"), QString(), messages));
  const QString text = Pages(pdf).join(QString());
  // [Text shortened marks where the text was cut.
  EXPECT_TRUE(text.contains(QStringLiteral("[Text shortened"))) << text.left(400).toStdString();
  // The bound of 60 pages leaves room for all ten positions' blocks.
  EXPECT_LT(PageCount(pdf), 60);
}
