/*
 * Works out the table's pixel measures from the font's letter size, the table's inner size and a
 * card picture, then turns grid places into card boxes and deck-stack heights into card indices.
 * PositionBox and LargeTableBox read the cell, grid and card sizes that ComputeTableGeometry sets,
 * so it must run first. Boxes are inclusive pixel ranges clamped to 16 bits.
 */
#include "reading/TableGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A product computed in double precision and rounded to single precision before the floor.
qint32 FloorSingle(double value) { return static_cast<qint32>(std::floor(static_cast<float>(value))); }

// A coordinate as a 16-bit number, clamped first so that no conversion overflows.
qint16 Int16Coordinate(double value) {
  // NaN has no defined integer conversion, so it becomes 0.
  if (std::isnan(value)) return 0;
  return static_cast<qint16>(std::clamp(value, -32768.0, 32767.0));
}

}  // namespace

QSize GridCells(int gridSize) {
  if (gridSize == 0) return QSize(7, 4);
  if (gridSize == 1) return QSize(8, 5);
  return QSize(0, 0);
}

void LayOutGrid(TableGeometry& geometry, int letterWidth, int letterHeight, QSize table, QSize cells) {
  // For example, letters 8 x 16 on a 600 x 420 table with 7 x 4 cells give MarginX 4, CellW
  // floor(592 / 7) = 84, CellH floor(412 / 4) = 103, GridLeft 6 and GridTop 4.
  geometry.MarginX = letterWidth / 2;
  geometry.MarginY = letterHeight / 2;
  // The horizontal margin serves both directions.
  geometry.CellW = static_cast<qint32>(std::floor(static_cast<double>(table.width() - 2 * geometry.MarginX) / cells.width()));
  geometry.CellH = static_cast<qint32>(std::floor(static_cast<double>(table.height() - 2 * geometry.MarginX) / cells.height()));
  geometry.GridLeft = static_cast<int>(std::floor(static_cast<double>(table.width() - cells.width() * geometry.CellW) / 2));
  geometry.GridTop = static_cast<int>(std::floor(static_cast<double>(table.height() - cells.height() * geometry.CellH) / 2));
  // The large card is one letter height shorter than its cell, and its width keeps the picture's
  // proportion. Continuing the example, LargeCardH is 87 and a 64 x 112 picture gives LargeCardW
  // floor(49.7) = 49.
  geometry.LargeCardH = geometry.CellH - letterHeight;
  geometry.LargeCardW = FloorSingle(static_cast<double>(geometry.LargeCardH) * geometry.CardPicW / geometry.CardPicH);
}

void ComputeTableGeometry(TableGeometry& geometry, int largeTable, const GeometryInputs& in) {
  const int w = in.letterWidth;
  const int h = in.letterHeight;
  geometry.TableGridSize = largeTable;
  // Other grid sizes would leave no cells; they fall back to the normal grid.
  QSize cells = GridCells(geometry.TableGridSize);
  if (cells.isEmpty()) cells = GridCells(0);
  geometry.BigPicturesOnly = in.bigPicturesOnly;
  // An empty picture keeps the previous picture size, 64 x 112 at first.
  if (!in.picture.isEmpty()) {
    geometry.CardPicW = in.picture.width();
    geometry.CardPicH = in.picture.height();
  }
  geometry.ExtraStepX = w;
  geometry.ExtraStepY = w;
  LayOutGrid(geometry, w, h, in.table, cells);
  // A large card wider than its cell is narrowed to the cell width less one margin, and its height
  // then follows the picture's proportion.
  if (geometry.LargeCardW > geometry.CellW) {
    geometry.LargeCardW = geometry.CellW - geometry.MarginX;
    geometry.LargeCardH = FloorSingle(static_cast<double>(geometry.LargeCardW) * geometry.CardPicH / geometry.CardPicW);
  }
  // With big pictures only, the normal card size becomes the large one.
  if (geometry.BigPicturesOnly) {
    geometry.CardPicW = geometry.LargeCardW;
    geometry.CardPicH = geometry.LargeCardH;
  }
}

CardBox PositionBox(const TableGeometry& geometry, float row, float col) {
  CardBox box;
  // Half-cell rows and columns floor to whole pixels. For example, col 1.5 with CellW 84 and
  // GridLeft 6 gives X1 = 6 + 126 + 1 = 133.
  box.X1 = Int16Coordinate(geometry.GridLeft + std::floor(static_cast<double>(col) * geometry.CellW) + 1);
  box.Y1 = Int16Coordinate(geometry.GridTop + std::floor(static_cast<double>(row) * geometry.CellH) + 1);
  box.X2 = Int16Coordinate(static_cast<double>(box.X1) + geometry.CardPicW - 1);
  box.Y2 = Int16Coordinate(static_cast<double>(box.Y1) + geometry.CardPicH - 1);
  return box;
}

CardBox CrossingBox(const CardBox& upright) {
  const int width = upright.X2 - upright.X1 + 1;
  const int height = upright.Y2 - upright.Y1 + 1;
  CardBox box;
  // For example, a 64 x 112 box at (10, 20) becomes (-14, 44) to (97, 107): 112 x 64 about the
  // same centre, 41.5 across. An odd difference floors.
  box.X1 = Int16Coordinate(upright.X1 + std::floor((width - height) / 2.0));
  box.Y1 = Int16Coordinate(upright.Y1 + std::floor((height - width) / 2.0));
  box.X2 = Int16Coordinate(static_cast<double>(box.X1) + height - 1);
  box.Y2 = Int16Coordinate(static_cast<double>(box.Y1) + width - 1);
  return box;
}

float GridPlaceOnTable(double value, double last) {
  // Clamping before the float conversion keeps the value in range.
  if (std::isnan(value)) return 0;
  return static_cast<float>(std::clamp(value, 0.0, last));
}

void LargeTableBox(const TableGeometry& geometry, int largeTable, CardBox& box) {
  if (largeTable == 0) return;
  box.X2 = Int16Coordinate(static_cast<double>(box.X1) + geometry.LargeCardW - 1);
  box.Y2 = Int16Coordinate(static_cast<double>(box.Y1) + geometry.LargeCardH - 1);
}

int StackHeightFor(int cards, int topHeight, int middleHeight, int bottomHeight) {
  if (cards <= 0) return 0;
  // For example, 3 cards with pieces of 20, 3 and 10 give 20 + 3 + 10 = 33.
  if (cards == 1) return topHeight;
  return topHeight + (cards - 2) * middleHeight + bottomHeight;
}

int StackIndexAt(const TableGeometry& geometry, double y) {
  // For example, with StackTopH 20 and StackMidH 3, y 20 is card 1 and y 29 is card floor(9 / 3) +
  // 2 = 5.
  if (y < 0 || y > geometry.StackHeight) return 0;
  if (y <= geometry.StackTopH) return 1;
  // A zero middle height would divide by zero, so any point below the top piece reads as card 1.
  if (geometry.StackMidH <= 0) return 1;
  return static_cast<int>(std::floor((y - geometry.StackTopH) / geometry.StackMidH)) + 2;
}

int StackOffsetOf(const TableGeometry& geometry, int k) {
  if (k <= 0) return 0;
  if (k == 1) return geometry.StackTopH;
  return geometry.StackTopH + (k - 2) * geometry.StackMidH;
}
