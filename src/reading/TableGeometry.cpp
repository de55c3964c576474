#include "reading/TableGeometry.h"

#include "shell/ProgramState.h"

#include <cmath>

namespace {

// A product computed in double precision and rounded to single precision before the floor.
qint32 FloorSingle(double value) { return static_cast<qint32>(std::floor(static_cast<float>(value))); }

}  // namespace

QSize GridCells(int gridSize) {
  if (gridSize == 0) return QSize(7, 4);
  if (gridSize == 1) return QSize(8, 5);
  return QSize(0, 0);
}

void LayOutGrid(ProgramState& state, int letterWidth, int letterHeight, QSize table, QSize cells) {
  state.MarginX = letterWidth / 2;
  state.MarginY = letterHeight / 2;
  // The horizontal margin serves both directions.
  state.CellW = static_cast<qint32>(std::floor(static_cast<double>(table.width() - 2 * state.MarginX) / cells.width()));
  state.CellH = static_cast<qint32>(std::floor(static_cast<double>(table.height() - 2 * state.MarginX) / cells.height()));
  state.GridLeft = static_cast<int>(std::floor(static_cast<double>(table.width() - cells.width() * state.CellW) / 2));
  state.GridTop = static_cast<int>(std::floor(static_cast<double>(table.height() - cells.height() * state.CellH) / 2));
  state.LargeCardH = state.CellH - letterHeight;
  state.LargeCardW = FloorSingle(static_cast<double>(state.LargeCardH) * state.CardPicW / state.CardPicH);
}

void ComputeTableGeometry(ProgramState& state, const GeometryInputs& in) {
  const int w = in.letterWidth;
  const int h = in.letterHeight;
  state.TableGridSize = state.LargeTable;
  // Other grid sizes would leave no cells; they fall back to the normal grid.
  QSize cells = GridCells(state.TableGridSize);
  if (cells.isEmpty()) cells = GridCells(0);
  state.BigPicturesOnly = in.bigPicturesOnly;
  if (!in.picture.isEmpty()) {
    state.CardPicW = in.picture.width();
    state.CardPicH = in.picture.height();
  }
  state.ExtraStepX = w;
  state.ExtraStepY = w;
  LayOutGrid(state, w, h, in.table, cells);
  if (state.LargeCardW > state.CellW) {
    state.LargeCardW = state.CellW - state.MarginX;
    state.LargeCardH = FloorSingle(static_cast<double>(state.LargeCardW) * state.CardPicH / state.CardPicW);
  }
  if (state.BigPicturesOnly) {
    state.CardPicW = state.LargeCardW;
    state.CardPicH = state.LargeCardH;
  }
}

CardBox PositionBox(const ProgramState& state, float row, float col) {
  CardBox box;
  box.X1 = static_cast<qint16>(state.GridLeft + std::floor(static_cast<double>(col) * state.CellW) + 1);
  box.Y1 = static_cast<qint16>(state.GridTop + std::floor(static_cast<double>(row) * state.CellH) + 1);
  box.X2 = static_cast<qint16>(box.X1 + state.CardPicW - 1);
  box.Y2 = static_cast<qint16>(box.Y1 + state.CardPicH - 1);
  return box;
}

void LargeTableBox(const ProgramState& state, CardBox& box) {
  if (state.LargeTable == 0) return;
  box.X2 = static_cast<qint16>(box.X1 + state.LargeCardW - 1);
  box.Y2 = static_cast<qint16>(box.Y1 + state.LargeCardH - 1);
}

int StackHeightFor(int cards, int topHeight, int middleHeight, int bottomHeight) {
  if (cards <= 0) return 0;
  if (cards == 1) return topHeight;
  return topHeight + (cards - 2) * middleHeight + bottomHeight;
}

int StackIndexAt(const ProgramState& state, double y) {
  if (y < 0 || y > state.StackHeight) return 0;
  if (y <= state.StackTopH) return 1;
  if (state.StackMidH <= 0) return 1;
  return static_cast<int>(std::floor((y - state.StackTopH) / state.StackMidH)) + 2;
}

int StackOffsetOf(const ProgramState& state, int k) {
  if (k <= 0) return 0;
  if (k == 1) return state.StackTopH;
  return state.StackTopH + (k - 2) * state.StackMidH;
}
