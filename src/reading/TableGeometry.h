#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

// The table's measures in pixels: the grid, the card sizes and the deck stack's pieces. Computed
// for the reading's table size when the window is laid out or a spread or deck changes.
struct TableGeometry {
  int TableGridSize = 0;  // 0: 7 x 4 grid, 1: 8 x 5
  qint32 CardPicW = 64;
  qint32 CardPicH = 112;
  bool BigPicturesOnly = false;
  int MarginX = 0;
  int MarginY = 0;
  qint32 CellW = 0;
  qint32 CellH = 0;
  int GridLeft = 0;
  int GridTop = 0;
  qint32 LargeCardW = 0;
  qint32 LargeCardH = 0;
  int ExtraStepX = 0;
  int ExtraStepY = 0;

  // Deck stack picture.
  int StackTopH = 0;
  int StackMidH = 0;
  int StackBotH = 0;
  int StackHeight = 0;

  bool operator==(const TableGeometry&) const = default;
};

// What the geometry is computed from: the letter "X" of the table's font, the table's inner
// size and the deck's measuring picture.
struct GeometryInputs {
  int letterWidth = 0;
  int letterHeight = 0;
  QSize table;
  QSize picture;           // the small picture of card 2, or the large one when there is none
  bool bigPicturesOnly = false;
};

// Sets the grid, margins, cell and card sizes and the extra-card steps.
void ComputeTableGeometry(TableGeometry& geometry, int largeTable, const GeometryInputs& inputs);

// Margins, cells, grid offset and the large-table card size (before it is fitted to a cell)
// for a table of the given size divided into `cells` columns and rows.
void LayOutGrid(TableGeometry& geometry, int letterWidth, int letterHeight, QSize table, QSize cells);

// Grid columns and rows for a grid size (0: 7 x 4, 1: 8 x 5, anything else: none).
QSize GridCells(int gridSize);

struct CardBox {
  qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// The box of a grid place on a normal table: one pixel inside its cell, at card size. A place
// far off the table gives a box at the edge of the 16-bit range, never an overflow.
CardBox PositionBox(const TableGeometry& geometry, float row, float col);

// The box of a crossing card: the upright box turned a quarter about its centre.
CardBox CrossingBox(const CardBox& upright);

// The furthest grid place on any table: the last row of the larger grid and the deck's column.
inline constexpr double kLastGridRow = 4;
inline constexpr double kLastGridColumn = 8;
// The most positions (besides the deck's place 0) a spread or reading can have: one on every
// half-cell place of the larger grid (15 columns by 9 rows of half cells). The designer places
// no more, and anything larger is damaged data that would only slow every report down.
inline constexpr int kMaxSpreadPositions = (2 * 7 + 1) * (2 * 4 + 1);
// A stored row or column brought onto the table: below 0 is 0, past the last is the last, and
// what is not a number (NaN) is 0.
float GridPlaceOnTable(double value, double last);
// On a large table (largeTable not 0) the box takes the large-table card size.
void LargeTableBox(const TableGeometry& geometry, int largeTable, CardBox& box);

// The deck stack: top piece, one middle piece per card between, bottom piece.
int StackHeightFor(int cards, int topHeight, int middleHeight, int bottomHeight);
// Which card (1 = top) has its edge at height y of the stack; 0 outside.
int StackIndexAt(const TableGeometry& geometry, double y);
// Where card k's edge begins.
int StackOffsetOf(const TableGeometry& geometry, int k);
