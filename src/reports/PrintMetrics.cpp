/*
 * Computes the printed page geometry in printer pixels from a PageInputs. Prtr_Sizes fits the
 * table's grid of cells into the printable area, puts the card area at most twelve text lines down
 * so a header fits above it, and sizes the layout card to a cell. It also maps the report page's
 * fixed Letter-page inch positions onto the same area through InchesAcross and InchesDown.
 * CardPos_Prtr and CrossingPrinterBox place cards from those metrics, TestSheetSizes derives the
 * test sheet's picture sizes, and SignedNumberText and PrinterSizesText format numbers and metrics
 * for the sizes box.
 */
#include "reports/PrintMetrics.h"

#include "components/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }
int Floor(double value) { return static_cast<int>(std::floor(value)); }

// A Letter page's size in inches: the report positions are given in inches of such a page and
// scaled to whatever printable area the printer has.
constexpr double kLetterWidth = 8.5;
constexpr double kLetterHeight = 11;

}  // namespace

// Example: a printable width of 4250 pixels and 1 inch give 4250 * 1 / 8.5 = 500.
int InchesAcross(double printableWidth, double inches) { return Rounded(printableWidth * inches / kLetterWidth); }
int InchesDown(double printableHeight, double inches) { return Rounded(printableHeight * inches / kLetterHeight); }

PageMetrics Prtr_Sizes(const PageInputs& in) {
  PageMetrics m;
  // A largeTable of 1 selects the 8 x 5 grid; any other value gives 7 x 4.
  const int columns = in.largeTable == 1 ? 8 : 7;
  const int rows = in.largeTable == 1 ? 5 : 4;
  m.pCharWd = in.charWd;
  m.pCharHt = in.charHt;
  m.pBorderX = 2 * m.pCharWd;
  m.pBorderY = 2 * m.pCharHt;
  const double w = in.width;
  const double h = in.height;
  m.pAreaWd = w - 2 * m.pBorderX;
  m.pAreaHt = h - 2 * m.pBorderX;  // the side border for the height as well

  // The width decides first: a cell is the area's width over the columns, and its height keeps the
  // screen cell's proportions, or is 0 when the screen cell width is not positive.
  m.pCellWd = Floor(m.pAreaWd / columns);
  m.pCellHt = in.cellW > 0 ? Rounded(static_cast<double>(m.pCellWd) * in.cellH / in.cellW) : 0;
  if (rows * m.pCellHt > m.pAreaHt) {
    // The page is too short for cells of the table's proportions: the height decides.
    m.pCellHt = Floor(m.pAreaHt / rows);
    // Here the width follows the table's card picture proportions, not the screen cell's.
    m.pCellWd = in.cardPicH > 0 ? Rounded(static_cast<double>(m.pCellHt) * in.cardPicW / in.cardPicH) : 0;
  }
  // From here pAreaHt is the height the rows actually use, and the room for the header is measured
  // from it.
  m.pAreaHt = rows * m.pCellHt;

  if (m.pCharHt > 0) {
    const int room = std::min(12, Rounded((h - m.pAreaHt - 3.0 * m.pCharHt) / m.pCharHt));
    m.pBorderY += (room - 2) * m.pCharHt;
  }
  m.pHdrLeft = m.pBorderX + 5 * m.pCharWd;
  m.pHdrRight = Rounded(w - 5.0 * m.pCharWd);
  m.pHdrTop = 2 * m.pCharHt;
  m.pHdrBottom = m.pBorderY - m.pCharHt;

  const int pw = in.picture.width();
  const int ph = in.picture.height();
  if (pw > 0 && ph > 0) {
    // The height must exceed the width by more than 3 pixels to count as upright, so a near-square
    // picture is fitted by width. Either way the card leaves one character plus an eighth of one
    // free in the cell, and its other side follows the picture's proportions. With no picture
    // size, PcardWd and PcardHt stay 0.
    if (ph - pw > 3) {  // an upright picture
      m.PcardHt = Rounded((m.pCellHt - m.pCharHt) - m.pCharHt / 8.0);
      m.PcardWd = Rounded(static_cast<double>(m.PcardHt) * pw / ph);
    } else {
      m.PcardWd = Rounded((m.pCellWd - m.pCharWd) - m.pCharWd / 8.0);
      m.PcardHt = Rounded(static_cast<double>(m.PcardWd) * ph / pw);
    }
  }

  m.repPicX = InchesAcross(w, 1);
  m.repTxtX = InchesAcross(w, 3);
  m.repTxtR = InchesAcross(w, 8);
  m.repTop = InchesDown(h, 0.75);
  m.repFoot = InchesDown(h, 10.75);
  m.repCrdWd = InchesAcross(w, 1.25);
  // The report card is 1.25 inches wide and as tall as the picture's proportions make it, or 0
  // without a picture width.
  m.repCrdHt = pw > 0 ? Rounded(static_cast<double>(m.repCrdWd) * ph / pw) : 0;
  return m;
}

PrinterCardBox CardPos_Prtr(const PageMetrics& m, float row, float col) {
  PrinterCardBox box;
  // Fractional row and col values place a card between grid lines. The card is inset one character
  // from the cell's left and half a character from its top.
  box.x = Rounded(m.pBorderX + std::floor(static_cast<double>(col) * m.pCellWd) + m.pCharWd);
  box.y = Rounded(m.pBorderY + std::floor(static_cast<double>(row) * m.pCellHt) + m.pCharHt / 2);
  box.x2 = box.x + m.PcardWd - 1;
  box.y2 = box.y + m.PcardHt - 1;
  return box;
}

// Example: an upright box 100 wide and 170 tall at (0, 0) gives x = floor(-35) = -35, y = 35 and
// x2 = y2 = 134, a box 170 wide and 100 tall with the same centre.
PrinterCardBox CrossingPrinterBox(const PrinterCardBox& upright) {
  const int width = upright.x2 - upright.x + 1;
  const int height = upright.y2 - upright.y + 1;
  PrinterCardBox box;
  box.x = upright.x + static_cast<int>(std::floor((width - height) / 2.0));
  box.y = upright.y + static_cast<int>(std::floor((height - width) / 2.0));
  box.x2 = box.x + height - 1;
  box.y2 = box.y + width - 1;
  return box;
}

// The middle three sizes step from the layout card size toward the report card size by a quarter,
// a half and three quarters. Example: w0 400 and repCrdWd 600 give widths 450, 500 and 550; "8
// Round" cuts w0 down to a multiple of 8, which leaves 400.
std::array<SheetSize, 7> TestSheetSizes(int w0, int h0, const PageMetrics& m, QSize picture) {
  const double dw = m.repCrdWd - w0;
  const double dh = m.repCrdHt - h0;
  return {{
      {QStringLiteral("Src Sz"), picture.width(), picture.height()},
      {QStringLiteral("Crd Sz"), w0, h0},
      {QStringLiteral("8 Round"), w0 / 8 * 8, h0 / 8 * 8},
      {QStringLiteral("Qrtr sz"), Rounded(w0 + dw / 4), Rounded(h0 + dh / 4)},
      {QStringLiteral("midsz"), Rounded(w0 + dw / 2), Rounded(h0 + dh / 2)},
      {QStringLiteral("3qrtr sz"), Rounded(w0 + dw / 2 + dw / 4), Rounded(h0 + dh / 2 + dh / 4)},
      {QStringLiteral("repCrdWd&"), m.repCrdWd, m.repCrdHt},
  }};
}

// Up to 15 significant digits. Zero and positive values get a blank where a minus sign would
// stand, so 12 gives " 12" and -3 gives "-3".
QString SignedNumberText(double value) {
  const QString digits = QString::number(value, 'g', 15);
  return value < 0 ? digits : u' ' + digits;
}

// Three lines, each ended by CR LF: the printable area, the layout card size and the report card
// size.
QString PrinterSizesText(double width, double height, const PageMetrics& m) {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral(" Print Area = ") + SignedNumberText(width) + QStringLiteral(", ") + SignedNumberText(height) +
         crlf + QStringLiteral(" PcardWd& = ") + SignedNumberText(m.PcardWd) + QStringLiteral(" PcardHt& = ") +
         SignedNumberText(m.PcardHt) + crlf + QStringLiteral(" repCrdWd& = ") + SignedNumberText(m.repCrdWd) +
         QStringLiteral(" repCrdHt& = ") + SignedNumberText(m.repCrdHt) + crlf;
}
