/*
 * Checks the table geometry functions against one worked set of inputs: a 7 by 13 letter, a 571 by
 * 549 table and, in most tests, a 64 by 112 picture. ComputeTableGeometry fills the geometry held
 * in a ProgramState from those inputs and a large-table flag. PositionBox, LargeTableBox and
 * CrossingBox then turn grid places into pixel boxes from that filled geometry, so each box test
 * computes the geometry first. The deck-stack test sets the stack heights by hand and checks
 * StackHeightFor, StackIndexAt and StackOffsetOf against them.
 */
#include "reading/TableGeometry.h"
#include "shell/ProgramState.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Only the picture size and the big-pictures flag vary between tests; the letter and table sizes
// are the same in all.
GeometryInputs WorkedExample(QSize picture = QSize(64, 112), bool bigOnly = false) {
  GeometryInputs in;
  in.letterWidth = 7;
  in.letterHeight = 13;
  in.table = QSize(571, 549);
  in.picture = picture;
  in.bigPicturesOnly = bigOnly;
  return in;
}

}  // namespace

// The same inputs are run on the small grid (0) and the large grid (1). Cells, grid origin and
// large card size differ between the two, while margins, extra steps and picture size are expected
// to be equal on both.
TEST(TableGeometry, TheWorkedExampleOnBothGrids) {
  const struct {
    int large;
    int cellW, cellH, left, top, cardW, cardH;
  } cases[] = {{0, 80, 135, 5, 4, 69, 122}, {1, 70, 108, 5, 4, 54, 95}};
  for (const auto& c : cases) {
    ProgramState state;
    state.reading.LargeTable = c.large;
    ComputeTableGeometry(state.geometry, state.reading.LargeTable, WorkedExample());
    EXPECT_EQ(state.geometry.TableGridSize, c.large);
    EXPECT_EQ(state.geometry.CellW, c.cellW);
    EXPECT_EQ(state.geometry.CellH, c.cellH);
    EXPECT_EQ(state.geometry.GridLeft, c.left);
    EXPECT_EQ(state.geometry.GridTop, c.top);
    EXPECT_EQ(state.geometry.LargeCardW, c.cardW);
    EXPECT_EQ(state.geometry.LargeCardH, c.cardH);
    EXPECT_EQ(state.geometry.MarginX, 3);
    EXPECT_EQ(state.geometry.MarginY, 6);
    EXPECT_EQ(state.geometry.ExtraStepX, 7);
    EXPECT_EQ(state.geometry.ExtraStepY, 7);  // the width, not the height
    EXPECT_EQ(state.geometry.CardPicW, 64);
    EXPECT_EQ(state.geometry.CardPicH, 112);
  }
}

// With only big pictures, the 186 by 325 picture is fitted to the card height of 122, the same as
// the small-grid case above. The width follows the aspect ratio, and the card picture size becomes
// that card size rather than the picture's own.
TEST(TableGeometry, ADeckWithoutSmallPicturesDrawsAtTheLargeTableSize) {
  ProgramState state;
  ComputeTableGeometry(state.geometry, state.reading.LargeTable, WorkedExample(QSize(186, 325), true));
  EXPECT_TRUE(state.geometry.BigPicturesOnly);
  EXPECT_EQ(state.geometry.LargeCardH, 122);
  EXPECT_EQ(state.geometry.LargeCardW, 69);  // floor(122 * 186 / 325)
  EXPECT_EQ(state.geometry.CardPicW, 69);
  EXPECT_EQ(state.geometry.CardPicH, 122);
}

// On the large grid the width is capped at the cell width 70 less MarginX 3, giving 67. The height
// follows the picture's aspect: 67 * 112 / 200 = 37.52, floored to 37.
TEST(TableGeometry, APictureWiderThanACellFollowsItsAspect) {
  ProgramState state;
  state.reading.LargeTable = 1;
  ComputeTableGeometry(state.geometry, state.reading.LargeTable, WorkedExample(QSize(200, 112)));
  EXPECT_EQ(state.geometry.LargeCardW, 70 - 3);
  EXPECT_EQ(state.geometry.LargeCardH, 37);  // floor(67 * 112 / 200)
}

// An empty QSize means no picture is known, so the card picture size set beforehand must survive
// the computation.
TEST(TableGeometry, NoPictureKeepsTheCardSize) {
  ProgramState state;
  state.geometry.CardPicW = 64;
  state.geometry.CardPicH = 112;
  ComputeTableGeometry(state.geometry, state.reading.LargeTable, WorkedExample(QSize()));
  EXPECT_EQ(state.geometry.CardPicW, 64);
  EXPECT_EQ(state.geometry.CardPicH, 112);
  EXPECT_GT(state.geometry.LargeCardW, 0);
}

// The origin box is GridLeft 5 + 1 = 6 and GridTop 4 + 1 = 5. X2 and Y2 are inclusive, so a 64 by
// 112 picture ends 63 and 111 pixels further on.
TEST(TableGeometry, PositionBoxesSitOnePixelInsideTheirCells) {
  ProgramState state;
  ComputeTableGeometry(state.geometry, state.reading.LargeTable, WorkedExample());
  const CardBox origin = PositionBox(state.geometry, 0, 0);
  EXPECT_EQ(origin.X1, 6);
  EXPECT_EQ(origin.Y1, 5);
  EXPECT_EQ(origin.X2, 6 + 63);
  EXPECT_EQ(origin.Y2, 5 + 111);
  const CardBox one = PositionBox(state.geometry, 1, 2);
  const CardBox oneAndAHalf = PositionBox(state.geometry, 1.5f, 2);
  // Column 2 on the small grid starts 2 * CellW 80 = 160 past GridLeft, plus the one-pixel inset.
  EXPECT_EQ(one.X1, 5 + 160 + 1);
  EXPECT_EQ(oneAndAHalf.Y1 - one.Y1, 67);  // half of 135, floored
  CardBox large = one;
  // LargeTableBox resizes the box only when the large-table flag is set; with 0 it must leave the
  // box as it was.
  LargeTableBox(state.geometry, state.reading.LargeTable, large);
  EXPECT_EQ(large.X2, one.X2);  // not a large table
  state.reading.LargeTable = 1;
  LargeTableBox(state.geometry, state.reading.LargeTable, large);
  EXPECT_EQ(large.X2, large.X1 + state.geometry.LargeCardW - 1);
  EXPECT_EQ(large.Y2, large.Y1 + state.geometry.LargeCardH - 1);
}

// StackHeightFor takes a card count and the top, middle and bottom heights. With 78 cards it gives
// 26 + 76 * 7 + 11 = 569, with 2 cards top plus bottom = 37, with 1 card only the top 26, and with
// 0 cards 0.
TEST(DeckStack, HeightsIndexesAndOffsets) {
  EXPECT_EQ(StackHeightFor(78, 26, 7, 11), 569);
  EXPECT_EQ(StackHeightFor(2, 26, 7, 11), 37);
  EXPECT_EQ(StackHeightFor(1, 26, 7, 11), 26);
  EXPECT_EQ(StackHeightFor(0, 26, 7, 11), 0);

  ProgramState state;
  state.geometry.StackTopH = 26;
  state.geometry.StackMidH = 7;
  state.geometry.StackBotH = 11;
  state.geometry.StackHeight = 569;
  const struct {
    double y;
    int index;
  } cases[] = {{-1, 0}, {0, 1}, {26, 1}, {26.5, 2}, {32.9, 2}, {33, 3}, {54, 6}, {569, 79}, {569.5, 0}};
  for (const auto& c : cases) EXPECT_EQ(StackIndexAt(state.geometry, c.y), c.index) << c.y;
  // Cards 1 and 2 both start at the top height 26; card n from 2 on starts 26 + (n - 2) * 7, so
  // card 5 is at 47.
  EXPECT_EQ(StackOffsetOf(state.geometry, 0), 0);
  EXPECT_EQ(StackOffsetOf(state.geometry, 1), 26);
  EXPECT_EQ(StackOffsetOf(state.geometry, 2), 26);
  EXPECT_EQ(StackOffsetOf(state.geometry, 5), 26 + 21);
}

// Huge, infinite and NaN places must still give boxes, with coordinates saturating at the qint16
// limits. Column drives X and row drives Y: a NaN row with column 0 gives Y1 0 and the usual X1 6.
TEST(TableGeometry, APlaceFarOffTheTableGivesABoxAtTheEdgeOfTheRange) {
  ProgramState state;
  ComputeTableGeometry(state.geometry, 0, WorkedExample());
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float row, col;
    qint16 x1, y1;
  } cases[] = {
      {1e30f, 1e30f, 32767, 32767},
      {-1e30f, -1e30f, -32768, -32768},
      {inf, -inf, -32768, 32767},
      {std::nanf(""), 0, 6, 0},
  };
  for (const auto& c : cases) {
    state.reading.LargeTable = 0;
    CardBox box = PositionBox(state.geometry, c.row, c.col);
    EXPECT_EQ(box.X1, c.x1) << c.row << " " << c.col;
    EXPECT_EQ(box.Y1, c.y1) << c.row << " " << c.col;
    // X2 is X1 + 63 held to the qint16 range, so a saturated X1 of 32767 keeps X2 at 32767.
    EXPECT_EQ(box.X2, std::clamp(c.x1 + 63, -32768, 32767));
    LargeTableBox(state.geometry, 1, box);
    // Even on a saturated box, the large-table resize must not put X2 left of X1.
    EXPECT_LE(box.X1, box.X2);
  }
  // Stored places are brought onto the table.
  EXPECT_EQ(GridPlaceOnTable(1e30, kLastGridRow), 4.0f);
  EXPECT_EQ(GridPlaceOnTable(-7, kLastGridColumn), 0.0f);
  EXPECT_EQ(GridPlaceOnTable(std::nan(""), kLastGridColumn), 0.0f);
  EXPECT_EQ(GridPlaceOnTable(2.5, kLastGridColumn), 2.5f);
}

// A crossing card's box is the upright box turned a quarter about its centre: as wide as the card
// is tall, as tall as it is wide, centred on the card beneath.
TEST(TableGeometry, ACrossingBoxIsTheCardTurnedAboutItsCentre) {
  // In the first case the 63 by 111 differences swap to 111 by 63 about the centre (192.5, 258.5).
  // A square box comes back unchanged.
  const struct {
    CardBox upright, turned;
  } cases[] = {
      {{161, 203, 224, 314}, {137, 227, 248, 290}},  // 64 x 112: the Celtic Cross's card 1
      {{1, 1, 54, 95}, {-20, 21, 74, 74}},           // 54 x 95 on a large table
      {{10, 10, 19, 19}, {10, 10, 19, 19}},          // a square turns into itself
  };
  for (const auto& c : cases) {
    const CardBox box = CrossingBox(c.upright);
    EXPECT_EQ(box.X1, c.turned.X1);
    EXPECT_EQ(box.Y1, c.turned.Y1);
    EXPECT_EQ(box.X2, c.turned.X2);
    EXPECT_EQ(box.Y2, c.turned.Y2);
    // The inclusive differences swap, so the turned box's width is the upright height and its
    // height the upright width.
    EXPECT_EQ(box.X2 - box.X1, c.upright.Y2 - c.upright.Y1);
    EXPECT_EQ(box.Y2 - box.Y1, c.upright.X2 - c.upright.X1);
  }
}
