#pragma once

#include <QSize>
#include <QString>
#include <array>

// What the printed page's geometry is computed from. Every length is in device pixels of the
// printer, so a finer printer gives the same page with more pixels.
struct PageInputs {
  int charWd = 0;            // "X" of Times New Roman 10 on the printer
  int charHt = 0;
  double width = 0;          // the printable area
  double height = 0;
  int largeTable = 0;        // the spread's table: 0 is 7 x 4 cells, 1 is 8 x 5
  int cellW = 0, cellH = 0;  // a table cell on screen, for its proportions
  int cardPicW = 64, cardPicH = 112;  // the table's card picture size
  QSize picture;             // the deck's large picture of card 1
};

// The printed layout page and the report pages, in printer pixels.
struct PageMetrics {
  int pCharWd = 0, pCharHt = 0;
  int pBorderX = 0, pBorderY = 0;  // pBorderY ends as the top of the card area
  double pAreaWd = 0, pAreaHt = 0;
  int pCellWd = 0, pCellHt = 0;
  int PcardWd = 0, PcardHt = 0;  // card size on the layout page
  int pHdrLeft = 0, pHdrTop = 0, pHdrRight = 0, pHdrBottom = 0;
  int repCrdWd = 0, repCrdHt = 0;  // card size on the report pages
  int repPicX = 0, repTxtX = 0, repTxtR = 0;
  int repTop = 0, repFoot = 0;
  friend bool operator==(const PageMetrics&, const PageMetrics&) = default;
};

// The page geometry: the table's grid scaled to the printable area below a header, and the
// report's Letter-page inches mapped onto the same area.
PageMetrics Prtr_Sizes(const PageInputs& in);

// A horizontal or vertical distance in inches of a Letter page, on the printable area.
int InchesAcross(double printableWidth, double inches);
int InchesDown(double printableHeight, double inches);

// Where a position's card lies on the layout page (x2, y2 inclusive).
struct PrinterCardBox {
  int x = 0, y = 0, x2 = 0, y2 = 0;
  friend bool operator==(const PrinterCardBox&, const PrinterCardBox&) = default;
};
PrinterCardBox CardPos_Prtr(const PageMetrics& m, float row, float col);
// A crossing card's box: the upright box turned a quarter about its centre.
PrinterCardBox CrossingPrinterBox(const PrinterCardBox& upright);

// The seven picture sizes the printer test sheet compares, from the layout card size (w0, h0),
// the report card size and the picture's own size.
struct SheetSize {
  QString label;
  int width = 0, height = 0;
};
std::array<SheetSize, 7> TestSheetSizes(int w0, int h0, const PageMetrics& m, QSize picture);

// A number as the "Printer Sizes" box writes it: a leading blank unless negative.
QString SignedNumberText(double value);
// The text of the "Printer Sizes" box.
QString PrinterSizesText(double width, double height, const PageMetrics& m);
