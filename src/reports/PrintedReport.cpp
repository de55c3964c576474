/*
 * Prints a tarot reading through a PicDraw onto a Printer. Each free function builds a PrintJob
 * and calls Begin, then Prtr_Sizes, whose metrics every later step draws with. For the layout page
 * it then draws the header, the cards and the credits; reports add a new page and Report_Pages,
 * and every job ends with EndDoc. PrintJob puts its printer surface into the draw object on
 * construction and restores the previous surface in its destructor. Once any step fails, drawing
 * goes to a target that draws nothing, so the remaining steps print nothing. JobPictures caches
 * card pictures and read failures per card for the job, and each unreadable picture is printed as
 * a grey card named in one message at the end.
 */
#include "reports/PrintedReport.h"

#include "cards/CardCatalogue.h"
#include "cards/CardPictures.h"
#include "components/Pictures.h"
#include "components/Messages.h"
#include "components/NumberText.h"
#include "components/Paths.h"
#include "draw/PicDraw.h"
#include "draw/Printer.h"
#include "draw/Surface.h"
#include "interp/CategoryList.h"
#include "interp/Composer.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const QString kSerif = QStringLiteral("Times New Roman");
constexpr int kNowhere = 1;  // a drawing target that draws nothing

int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }

// Drawn where a card picture cannot be read: a grey card of the given size (200 x 350 when that
// size is empty). The card's name is centred and wrapped in a font an eighth of the card's width,
// never below 8 pixels.
QImage GreyCard(QSize size, const QString& name) {
  QImage card(size.isEmpty() ? QSize(200, 350) : size, QImage::Format_RGB32);
  card.fill(QColor(205, 205, 205));
  QPainter p(&card);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(std::max(8, card.width() / 8));
  p.setFont(font);
  p.setPen(QColor(60, 60, 60));
  p.drawText(card.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, name);
  return card;
}

// The longest start of `text` that fits `width` with an ellipsis after it, or the whole text
// when it fits as it is. `more` says that text follows, so the ellipsis is always added.
QString Fitted(PicDraw& draw, const QString& text, int width, bool more = false) {
  // Because the test is a strict <, text exactly as wide as width is shortened too.
  if (!more && draw.pTextWd(text) < width) return text;
  const QString ellipsis = QStringLiteral("\u2026");
  qsizetype low = 0, high = text.size();
  // Binary search on the prefix length. low is always a length known to fit, and 0 at worst, which
  // leaves the ellipsis alone. The middle rounds up so that low = middle always moves the search
  // on. Example: for 10 characters of which 6 fit, the middles 5, 8, 6 and 7 end at low 6.
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (draw.pTextWd(text.left(middle).trimmed() + ellipsis) < width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return text.left(low).trimmed() + ellipsis;
}

// A PDF job is named by its file, a printer job by its printer.
QString PrinterPlace(const Printer& printer) {
  return printer.OutputFileName().isEmpty() ? printer.PrinterName() : printer.OutputFileName();
}

}  // namespace

// Pictures are cached by signed card number, so a card and its reversed form are kept apart.
// Failures are kept by the card's absolute number, so a card that failed once is not read again in
// either orientation and returns the same error.
QImage JobPictures::Large(int card, QString& error) {
  if (const auto found = pictures_.find(card); found != pictures_.end()) return found->second;
  if (const auto failed = errors_.find(std::abs(card)); failed != errors_.end()) {
    error = failed->second;
    return {};
  }
  if (card < 0) {
    // A negative number is the reversed card: the upright picture mirrored both ways, which turns
    // it half a turn.
    const QImage upright = Large(-card, error);
    if (upright.isNull()) return {};
    return pictures_[card] = upright.mirrored(true, true);
  }
  QString failure;
  // The printer draws far finer than the screen: the sharp copy where the deck has one.
  QImage picture = ReadPicture(SharpestCardPicture(deckPath_, card, kLargePictureSize * 3), &failure);
  if (picture.isNull()) {
    error = errors_[card] = failure;
    return {};
  }
  return pictures_[card] = picture;
}

// The draw object's current picture, target and printer are kept here so the destructor can put
// them back.
PrintJob::PrintJob(Printer& printer, PicDraw& draw, const PrintSources& sources, Messages& messages,
                   const QString& title)
    : printer_(printer),
      draw_(draw),
      sources_(sources),
      messages_(messages),
      title_(title),
      surface_(std::make_unique<PrinterSurface>(printer)),
      previousPicture_(draw.DrawPic),
      previousTarget_(draw.DrawTarget),
      previousPrinter_(draw.Printer),
      pictures_(sources.deckPath) {
  // The screen surface is switched off before the printer surface is set and selected, so every
  // later drawing call of the job reaches the printer.
  draw_.pSurfaceOff();
  draw_.Printer = surface_.get();
  draw_.pSurface(1);
}

PrintJob::~PrintJob() {
  // A job that began but never reached EndDoc, such as one left by an early return, is aborted and
  // closed here so the printer is not left with an open document.
  if (surface_->IsActive() && !ended_) {
    printer_.Abort();
    surface_->EndDoc();
  }
  // The screen surface comes back whatever happened to the job.
  draw_.Printer = previousPrinter_;
  draw_.pSurfacePic(previousPicture_);
  draw_.DrawTarget = previousTarget_;
}

// When the surface cannot begin, the job is marked failed and drawing goes nowhere, so the
// caller's later steps print nothing. For a PDF file, the file is opened for writing to find the
// reason to name in the message.
bool PrintJob::Begin() {
  if (surface_->Begin()) return true;
  failed_ = true;
  draw_.DrawTarget = kNowhere;
  QString reason;
  if (printer_.IsPdf() && !printer_.OutputFileName().isEmpty()) {
    QFile probe(printer_.OutputFileName());
    if (!probe.open(QIODevice::WriteOnly)) reason = QStringLiteral(": ") + probe.errorString();
  }
  messages_.Show(QStringLiteral("The pages could not be printed on %1%2.").arg(PrinterPlace(printer_), reason), title_,
                 MessageButtons::Ok, MessageIcon::Critical);
  return false;
}

double PrintJob::PageWidth() const { return surface_->ScaleWidth(); }
double PrintJob::PageHeight() const { return surface_->ScaleHeight(); }

// Failure is latched: once the printer reports a failure the job stays failed, and each check
// points drawing at the empty target again.
bool PrintJob::Check() {
  if (!failed_ && printer_.Failed()) failed_ = true;
  if (failed_) draw_.DrawTarget = kNowhere;
  return !failed_;
}

bool PrintJob::NewPage() {
  // No new page is asked for after a failure.
  if (failed_) return false;
  if (!surface_->NewPage()) failed_ = true;
  return Check();
}

bool PrintJob::EndDoc() {
  // Only the first call ends the document and shows messages; later calls return the same result.
  if (ended_) return !failed_;
  ended_ = true;
  // Ending the document can itself fail, hence the second check.
  if (Check()) {
    surface_->EndDoc();
    Check();
  }
  // On failure the job is aborted and the surface closed before the user is told.
  if (failed_) {
    printer_.Abort();
    surface_->EndDoc();
    messages_.Show(QStringLiteral("The printer %1 failed; the print job has been cancelled.").arg(PrinterPlace(printer_)),
                   title_, MessageButtons::Ok, MessageIcon::Critical);
  }
  // The unreadable pictures are reported whether or not the job failed.
  if (!missing_.isEmpty()) {
    messages_.Show(QStringLiteral("These card pictures could not be read; grey cards were printed in their place:\n") +
                       missing_.join(u'\n'),
                   title_, MessageButtons::Ok, MessageIcon::Warning);
  }
  return !failed_;
}

void PrintJob::Pic_Put(const QImage& picture, int x, int y, int width, int height) {
  // A null picture is skipped, leaving only the frame drawn around it.
  if (!picture.isNull()) draw_.pPicPut(picture, x, y, width, height);
}

QImage PrintJob::ReportPicture(int card) {
  QString error;
  QImage picture = pictures_.Large(card, error);
  if (!picture.isNull()) return picture;
  // The entry names the resolved file and the reason; it is listed once however often the card is
  // drawn.
  const QString file = ResolvePath(sources_.deckPath + Card_Flnm(card, 1));
  const QString entry = QStringLiteral("%1: %2").arg(file, error);
  if (!missing_.contains(entry)) missing_ << entry;
  // The grey card takes the size Prtr_Sizes recorded for card one, so it matches the other cards.
  return GreyCard(cardOnePicture_, Card_Name(sources_.parts.cards, std::abs(card)));
}

// Must run before any header, layout or report step, since they all read metrics. The character
// size is measured in Times New Roman 10, the font the later steps return to.
void PrintJob::Prtr_Sizes() {
  draw_.FontSet(kSerif, 10, false, false, false);
  PageInputs in;
  draw_.pCharSize(in.charWd, in.charHt);
  in.width = PageWidth();
  in.height = PageHeight();
  in.largeTable = sources_.parts.reading.LargeTable;
  in.cellW = sources_.geometry.CellW;
  in.cellH = sources_.geometry.CellH;
  in.cardPicW = sources_.geometry.CardPicW;
  in.cardPicH = sources_.geometry.CardPicH;
  QString error;
  const QImage first = pictures_.Large(1, error);
  // A deck without its first picture is measured by the table's card proportions.
  in.picture = first.isNull() ? QSize(in.cardPicW, in.cardPicH) : first.size();
  cardOnePicture_ = in.picture;
  // The free Prtr_Sizes of PrintMetrics, not this member.
  metrics = ::Prtr_Sizes(in);
}

void PrintJob::Prtr_Header(const QString& name, const QString& question) { Header(name, question, false); }

void PrintJob::Batch_Header(const QString& name, const QString& question) { Header(name, question, true); }

// The box is drawn with a line width of 3, and the width pDrawWidth returns is put back
// afterwards.
void PrintJob::Header(const QString& name, const QString& question, bool centred) {
  const PageMetrics& m = metrics;
  const int width = draw_.pDrawWidth(3);
  draw_.pBox(m.pHdrLeft, m.pHdrTop, m.pHdrRight, m.pHdrBottom);
  draw_.pDrawWidth(width);
  const int left = m.pHdrLeft + 2 * m.pCharWd;
  const int right = m.pHdrRight - 2 * m.pCharWd;
  // column is the inner width, two characters in from each side of the box, and every header line
  // is fitted to it.
  const int column = right - left + 1;
  int y = m.pHdrTop + m.pCharHt;
  if (!name.isEmpty()) {
    draw_.FontSet(kSerif, 14, true, false, false);
    // The name line is centred on the whole box and shortened with an ellipsis when too long.
    draw_.pcxyPrint(Rounded(m.pHdrLeft + (m.pHdrRight - m.pHdrLeft) / 2.0), y,
                    Fitted(draw_, QStringLiteral("Tarot Reading for ") + name, column));
    y += m.pCharHt;
  }
  draw_.FontSet(kSerif, 10, false, true, false);
  draw_.pcxPrint(left, right, y, Fitted(draw_, PrintedReadingLine(sources_.parts.reading.SpreadName, sources_.when), column));
  y += draw_.pTextHt() + m.pCharHt / 4;

  draw_.FontSet(kSerif, 12, false, false, false);
  const int step = std::max(1, draw_.pTextHt());
  // The question gets as many lines as fit above the box's bottom less a quarter line, but no more
  // than 4 and no fewer than 1. Example: y 500, bottom 1200, pCharHt 100 and step 120 give (1200 -
  // 25 - 500) / 120 = 5, clamped to 4.
  const int room = (m.pHdrBottom - m.pCharHt / 4 - y) / step;
  const int most = std::clamp(room, 1, 4);
  QStringList lines = draw_.pTextWrap(left, right, question);
  // Lines past the limit are dropped, and the last kept line gets an ellipsis even when it fits,
  // to show that text follows.
  if (lines.size() > most) {
    lines.resize(most);
    lines.back() = Fitted(draw_, lines.back(), column, true);
  }
  for (const QString& line : lines) {
    // The batch header centres the question; the printed report starts it at the left margin.
    if (centred) {
      draw_.pcxPrint(left, right, y, line);
    } else {
      draw_.pPrint(left, y, line);
    }
    y += step;
  }
}

// The credits sit on the page's last text line. The program's notice starts at the header's left,
// and the pictures' notice ends one character short of the header's right.
void PrintJob::Prtr_Credits() {
  draw_.FontSet(kSerif, 8, false, false, false);
  int cw = 0, ch = 0;
  draw_.pCharSize(cw, ch);
  const int y = Rounded(PageHeight() - ch);
  const QString& program = CreditLines()[0];
  const QString& pictures = CreditLines()[3];
  const int end = metrics.pHdrRight - cw;
  draw_.prPrint(end, y, pictures);
  // Side by side only with two letters' room between them (narrow paper such as A4 has less):
  // else the program's notice takes the line above.
  const bool sideBySide = metrics.pHdrLeft + draw_.pTextWd(program) + 2 * cw <= end - draw_.pTextWd(pictures);
  draw_.pPrint(metrics.pHdrLeft, sideBySide ? y : y - ch, program);
  // Back to the 10-point font the rest of the job expects.
  draw_.FontSet(kSerif, 10, false, false, false);
}

void PrintJob::Prtr_Layout() {
  draw_.FontSet(QStringLiteral("Arial"), 9, false, false, false);
  const ReadingLayout& reading = sources_.parts.reading;
  // Layout is used from index 1, so the loop stops at whichever is smaller, CardCount or the last
  // index Layout holds.
  const int last = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    // A position with card 0 is empty and prints nothing.
    if (pos.Card == 0) continue;
    const QString label = QString::number(i) + u' ' + pos.posName;
    const PrinterCardBox upright = CardPos_Prtr(metrics, pos.Row, pos.Col);
    // A crossing card lies turned across the card beneath; its label goes one line under that
    // card's label.
    const PrinterCardBox box = pos.Crossing ? CrossingPrinterBox(upright) : upright;
    // The label is placed from the upright box even for a crossing card. pTextHt here is that of
    // the 9-point Arial set above.
    const int labelTop = upright.y2 + metrics.pCharHt / 4 + (pos.Crossing ? draw_.pTextHt() : 0);
    QString error;
    QImage picture = pictures_.Large(pos.Card, error);
    // A negative card already arrives mirrored from Large; a crossing card is then turned a
    // further quarter to lie across.
    if (pos.Crossing && !picture.isNull()) picture = picture.transformed(QTransform().rotate(90));
    if (picture.isNull()) {
      // Reported with the step's name; the frame and the label are still printed, and no
      // other card's picture takes the place.
      messages_.Show(error + QStringLiteral(" at Card_Load_Src_Lrg\r\n Loading: ") + Card_Flnm(pos.Card, 1), title_);
    }
    // The frame lies one pixel outside the picture's box on each side.
    draw_.pBox(box.x - 1, box.y - 1, box.x2 + 1, box.y2 + 1);
    Pic_Put(picture, box.x, box.y, box.x2 - box.x + 1, box.y2 - box.y + 1);
    draw_.pcxPrint(upright.x, upright.x2, labelTop, label);
  }
}

void PrintJob::PageBreak(const QString& name, int& page, int& y, bool last) {
  const QString number = QStringLiteral("Page ") + QString::number(page);
  // A long name stops short of the page number.
  const int room = metrics.repTxtR - draw_.pTextWd(number) - 2 * metrics.pCharWd - metrics.repPicX;
  draw_.pPrint(metrics.repPicX, metrics.repFoot, Fitted(draw_, name, room));
  draw_.prPrint(metrics.repTxtR, metrics.repFoot, number);
  // The document's end closes the last page, so no empty page follows it.
  if (!last) NewPage();
  // The next text starts at the report top of the new page, and the page number counts on for the
  // next footer.
  y = metrics.repTop;
  ++page;
}

void PrintJob::Report_Pages(const QString& name, int& page) {
  const PageMetrics& m = metrics;
  const ReportParts& parts = sources_.parts;
  const ReadingLayout& reading = parts.reading;
  const int last = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  // b is a picture block's height, the card plus one character line. d is the lowest y the current
  // block must reach, so the next block's picture never overlaps this one's text.
  const int b = m.repCrdHt + m.pCharHt;
  int y = m.repTop;
  int d = m.repTop;
  int p = 0, height = 0;
  // p is the current font's line height; advance moves by it, so it is measured again after each
  // font change.
  const auto measure = [&] { draw_.pLineHt(p, height); };
  const auto advance = [&] {
    y += p;
    // A break comes as soon as another line of height p would pass the footer line. After a break,
    // d goes back to the top so that a picture left on the previous page does not push the new
    // page's text down.
    if (y > m.repFoot - p) {
      PageBreak(name, page, y, false);
      d = m.repTop;
    }
  };
  // The text goes through EndTextLine and is then wrapped between repTxtX and repTxtR; an empty
  // text still takes one blank line.
  const auto printText = [&](QString text) {
    EndTextLine(text);
    QStringList lines = draw_.pTextWrap(m.repTxtX, m.repTxtR, text);
    if (lines.isEmpty()) lines << QString();
    for (const QString& line : lines) {
      draw_.pPrint(m.repTxtX, y, line);
      advance();
    }
  };
  QString error;
  // Positions stop at the first failure, since drawing then goes nowhere.
  for (int i = 1; i <= last && !failed_; ++i) {
    const LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    const int card = std::abs(pos.Card);
    // A negative card is printed as reversed only when reversed meanings are on; its picture is
    // always the upright one, taken from the card's absolute number.
    const bool reversed = parts.reversedMeanings && pos.Card < 0;
    Pic_Put(ReportPicture(card), m.repPicX, y, m.repCrdWd, m.repCrdHt);
    d = y + b;

    draw_.FontSet(kSerif, 12, true, false, true);
    measure();
    // The number, the position name, eight blanks and the card's name, with " (Reversed)" added
    // when reversed.
    draw_.pPrint(m.repTxtX, y,
                 QString::number(i) + u' ' + pos.posName + QStringLiteral(": ") + QString(8, u' ') +
                     Card_Name(parts.cards, card) + (reversed ? QStringLiteral(" (Reversed)") : QString()));
    advance();
    draw_.FontSet(kSerif, 10, false, true, false);
    measure();
    // A designer's comment can be longer than the column: it wraps like the texts.
    const QStringList comment = draw_.pTextWrap(m.repTxtX, m.repTxtR, pos.Comment);
    for (const QString& line : comment) {
      draw_.pPrint(m.repTxtX, y, line);
      advance();
    }
    // Even an empty comment leaves one line.
    if (comment.isEmpty()) advance();
    draw_.FontSet(kSerif, 10, false, false, false);
    measure();
    const std::vector<int> categories = PositionCategories(reading, parts.question.QuestionCategories, i);
    if (reversed) {
      draw_.FontSet(kSerif, 10, true, false, false);
      draw_.pPrint(m.repTxtX, y, QStringLiteral("Reversed"));
      advance();
      draw_.FontSet(kSerif, 10, false, false, false);
      // The reversed text comes before the category texts, and a missing text prints as a blank
      // line.
      printText(ReversedMeaningText(parts.texts.ReversedText(card, error).value_or(QString()), !categories.empty()));
    }
    for (const int n : categories) {
      draw_.FontSet(kSerif, 10, true, false, false);
      draw_.pPrint(m.repTxtX, y, parts.question.CategoryNames[static_cast<size_t>(n)]);
      advance();
      draw_.FontSet(kSerif, 10, false, false, false);
      // An empty position has no texts; a database that cannot be read has been reported.
      printText(card == kCardBack ? QString() : parts.texts.Text(card, n, error).value_or(QString()));
    }
    // The block is at least as tall as its picture and one "X", followed by one line.
    y += p;
    // Example: repCrdHt 900 and pCharHt 100 make b 1000. A block begun at y 450 has d 1450, so
    // text ending at 1100 with p 120 gives 1220, which is above d and becomes 1570.
    if (y < d) y = d + p;
    // A new page is started when a whole picture block would no longer fit above the footer.
    if (y > m.repFoot - b) {
      PageBreak(name, page, y, false);
      d = m.repTop;
    }
  }
  // A failed job ends here, without credits or a last footer.
  if (failed_) return;
  Report_End(name, page, y);
  // The last footer closes the last page without starting another.
  PageBreak(name, page, y, true);
}

void PrintJob::Report_End(const QString& name, int& page, int& y) {
  draw_.FontSet(kSerif, 8, false, false, false);
  const int ch = draw_.pTextHt();
  // With fewer than six 8-point lines left above the footer, the credits go to a new page.
  if (ch > 0 && std::floor(static_cast<double>(metrics.repFoot - y) / ch) < 6) PageBreak(name, page, y, false);
  y += 2 * ch;
  // The credits are centred between 0.75 and 8 inches of the Letter page, not on the text column.
  const int left = InchesAcross(PageWidth(), 0.75);
  const int right = InchesAcross(PageWidth(), 8);
  for (const QString& line : CreditLines()) {
    draw_.pcxPrint(left, right, y, line);
    y += ch;
  }
  draw_.FontSet(kSerif, 10, false, false, false);
}

// Lays out on one page every size the pictures can be printed at. It sets up its own metrics, so
// it needs only Begin before it and EndDoc after it.
void PrintJob::Printer_Test() {
  Prtr_Sizes();
  int cw = 0, ch = 0;
  draw_.pCharSize(cw, ch);
  const int w0 = metrics.PcardWd;
  const int h0 = metrics.PcardHt;
  const int width = static_cast<int>(PageWidth());
  const int height = static_cast<int>(PageHeight());
  // Two frames, one on the printable area's edge and one 10 pixels inside it.
  draw_.pBox(0, 0, width - 1, height - 1);
  draw_.pBox(10, 10, width - 11, height - 11);

  int x = 20, y = 20;
  const QString device = PrinterPlace(printer_);
  const QString driver = printer_.IsPdf() ? QStringLiteral("PDF file") : printer_.MakeAndModel();
  const auto number = [](double value) { return QString::number(value, 'g', 15); };
  for (const QString& line : {
           QStringLiteral("Printer: ") + device + QStringLiteral(" Driver: ") + driver,
           QStringLiteral("Print Area = ") + number(PageWidth()) + QStringLiteral(", ") + number(PageHeight()),
           QStringLiteral("PcardWd& = %1 PcardHt& = %2").arg(metrics.PcardWd).arg(metrics.PcardHt),
           QStringLiteral("repCrdWd& = %1 repCrdHt& = %2").arg(metrics.repCrdWd).arg(metrics.repCrdHt),
           QStringLiteral("pBorderX% = %1 pBorderY% = %2").arg(metrics.pBorderX).arg(metrics.pBorderY),
       }) {
    draw_.pPrint(x, y, line);
    y += ch;
  }
  y += ch;
  draw_.pPrint(x, y, QStringLiteral("Same Size PcardWd& = %1 PcardHt& = %2").arg(w0).arg(h0));
  y += ch;

  // Cards 1 to 7 at the layout size, each framed and labelled with its number and the point its
  // picture starts at; x moves on by a card and a character.
  for (int k = 1; k <= 7; ++k) {
    const QImage picture = ReportPicture(k);
    draw_.pPrint(x, y, QStringLiteral("%1 (%2,%3)").arg(k).arg(x).arg(y + ch));
    draw_.pBox(x, y + ch, x + w0, y + ch + h0);
    Pic_Put(picture, x, y + ch, metrics.PcardWd, metrics.PcardHt);
    x += w0 + cw;
  }

  x = 20;
  y += h0 + 2 * ch;
  const QImage second = ReportPicture(2);
  // Card 2 at each of the seven sizes, painted by Pic_Put, which leaves the scaling to the draw
  // object.
  const std::array<SheetSize, 7> sizes = TestSheetSizes(w0, h0, metrics, second.size());
  draw_.pPrint(x, y, QStringLiteral("Test Pic_Put_Printer "));
  y += ch;
  for (const SheetSize& size : sizes) {
    draw_.pPrint(x, y, size.label);
    Pic_Put(second, x, y + ch, size.width, size.height);
    x += size.width + cw;
  }

  x = 20;
  // The next row starts the report card height plus two lines further down.
  y += metrics.repCrdHt + 2 * ch;
  draw_.pPrint(x, y, QStringLiteral("Test Pic_Put_Printer_Stretch "));
  y += ch;
  for (const SheetSize& size : sizes) {
    draw_.pPrint(x, y, size.label);
    draw_.pBox(x - 1, y + ch - 1, x + size.width, y + ch + size.height);
    // Stretched in memory first, then painted at its own size.
    if (size.width > 0 && size.height > 0) {
      const QImage stretched = second.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      Pic_Put(stretched, x, y + ch, size.width, size.height);
    }
    x += size.width + cw;
  }
}

// The layout page alone: the header, the cards and the credits on one page.
bool PrintLayout(Printer& printer, PicDraw& draw, const PrintSources& sources, const QString& name,
                 const QString& question, Messages& messages) {
  PrintJob job(printer, draw, sources, messages, QStringLiteral("Print Reading Layout"));
  if (!job.Begin()) return false;
  job.Prtr_Sizes();
  job.Prtr_Header(name, question);
  job.Prtr_Layout();
  job.Prtr_Credits();
  return job.EndDoc();
}

bool PrintReport(Printer& printer, PicDraw& draw, const PrintSources& sources, const QString& name,
                 const QString& question, Messages& messages) {
  PrintJob job(printer, draw, sources, messages, QStringLiteral("Print Report"));
  if (!job.Begin()) return false;
  job.Prtr_Sizes();
  job.Prtr_Header(name, question);
  job.Prtr_Credits();
  job.Prtr_Layout();
  // The report pages follow only when a new page could be started; EndDoc still runs to close the
  // job and report failures.
  if (job.NewPage()) {
    int page = 1;
    job.Report_Pages(name, page);
  }
  return job.EndDoc();
}

bool PrintBatchReport(Printer& printer, PicDraw& draw, const PrintSources& sources, const QString& name,
                      const QString& question, Messages& messages) {
  // As PrintReport, but with the centred header and its own title for messages.
  PrintJob job(printer, draw, sources, messages, QStringLiteral("Tarot"));
  if (!job.Begin()) return false;
  job.Prtr_Sizes();
  job.Batch_Header(name, question);
  job.Prtr_Credits();
  job.Prtr_Layout();
  if (job.NewPage()) {
    int page = 1;
    job.Report_Pages(name, page);
  }
  return job.EndDoc();
}

bool PrintReportToPdf(const QString& file, PicDraw& draw, const PrintSources& sources, const QString& name,
                      const QString& question, Messages& messages) {
  // Without a printer, the message has already been shown and nothing is written.
  const std::unique_ptr<Printer> printer = PrinterOrMessage(messages, QStringLiteral("Print Report"));
  if (!printer) return false;
  SetUpPdfPrinter(*printer, file);
  return PrintReport(*printer, draw, sources, name, question, messages);
}

bool PrintTestSheet(Printer& printer, PicDraw& draw, const PrintSources& sources, Messages& messages) {
  PrintJob job(printer, draw, sources, messages, QStringLiteral("Printer Test Sheet"));
  if (!job.Begin()) return false;
  job.Printer_Test();
  return job.EndDoc();
}

// Measures without Begin, so no document is started; the metrics are copied out before the job's
// destructor restores the draw object.
PageMetrics MeasurePrinter(Printer& printer, PicDraw& draw, const PrintSources& sources, Messages& messages) {
  PrintJob job(printer, draw, sources, messages, QStringLiteral("Printer Sizes"));
  job.Prtr_Sizes();
  return job.metrics;
}

// The date in the locale's long format and the time in its short one. A blank spread name leaves
// the date alone; otherwise an en dash joins the name and the date.
QString PrintedReadingLine(const QString& spreadName, const QDateTime& when, const QLocale& locale) {
  const QString date = locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ") +
                       locale.toString(when.time(), QLocale::ShortFormat);
  const QString spread = spreadName.trimmed();
  return spread.isEmpty() ? date : spread + QStringLiteral(" \u2013 ") + date;
}

QPageSize::PageSizeId LocalePaper(const QLocale& locale) {
  // Only the US system gives Letter; every other system, the UK's imperial one included, gives A4.
  return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

std::unique_ptr<Printer> PrinterOrMessage(Messages& messages, const QString& title) {
  QString error;
  std::unique_ptr<Printer> printer = MakePrinter(&error);
  if (!printer) messages.Show(QStringLiteral("Nothing can be printed: %1").arg(error), title, MessageButtons::Ok, MessageIcon::Critical);
  return printer;
}

void SetUpPdfPrinter(Printer& printer, const QString& file) {
  printer.SetPdfOutput(file);
  // 600 dots per inch and the current locale's paper in portrait, with 18-point margins, a quarter
  // inch, on each side.
  printer.SetResolution(600);
  const QPageSize paper(LocalePaper(QLocale()));
  printer.Device().setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point));
}
