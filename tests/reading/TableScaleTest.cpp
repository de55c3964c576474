/*
 * Checks how the table panel scales to the window, how keyboard focus moves between the positions
 * of a spread, and how TableKeys turns key presses into frame, viewer and menu actions.
 * ScaleWindow gives a factor and a panel origin from a client size and the panel's design size.
 * Scaled, ScaledBox, ToWindow and FromWindow then map design coordinates with that result.
 * MoveFocus and TableKeys work on a ReadingLayout's places and CardCount, and TableKeys sees
 * changes made to the layout after it was built.
 */
#include "reading/ReadingLayout.h"
#include "reading/TableFocus.h"
#include "reading/TableGeometry.h"
#include "reading/TableKeys.h"
#include "reading/TableScale.h"

#include <gtest/gtest.h>

namespace {

// The panel's design size and two design rectangles inside it, used as the unscaled reference.
constexpr QSize kPanel(790, 571);
const QRect kTable(179, 11, 571, 549);
const QRect kFileButton(2, 269, 87, 21);

// The small-grid geometry for the same worked inputs as the geometry tests, so card boxes are 64
// by 112.
TableGeometry WorkedGeometry() {
  TableGeometry geometry;
  GeometryInputs in;
  in.letterWidth = 7;
  in.letterHeight = 13;
  in.table = kTable.size();
  in.picture = QSize(64, 112);
  ComputeTableGeometry(geometry, 0, in);
  return geometry;
}

// The crossing layout of a ten-card spread: two positions share a column, one lies across another.
ReadingLayout CrossLayout() {
  ReadingLayout reading;
  // Places are row then column, and focus positions count from 1, so position 1 is the first place
  // here (row 1.5, column 2). Position 2 at (2, 2.5) is the crossing card.
  const float places[][2] = {{1.5f, 2}, {2, 2.5f}, {0, 2}, {1.5f, 0.5f}, {3, 2}, {1.5f, 4}, {3, 5.5f}, {2, 5.5f}, {1, 5.5f}, {0, 5.5f}};
  for (const auto& place : places) {
    LayoutPos pos;
    pos.Row = place[0];
    pos.Col = place[1];
    reading.Layout.push_back(pos);
  }
  reading.CardCount = 10;
  return reading;
}

}  // namespace

// At 800 by 600 the factor is 1. The panel is centred with integer halves: ((800 - 790) / 2, (600
// - 571) / 2) = (5, 14).
TEST(TableScale, AtTheDesignSizeEverythingLiesWhereTheGeometrySays) {
  const TableScale scale = ScaleWindow(QSize(800, 600), kPanel);
  EXPECT_EQ(scale.factor, 1.0);
  EXPECT_EQ(scale.panelOrigin, QPoint(5, 14));
  EXPECT_EQ(scale.Scaled(kTable), kTable);
  EXPECT_EQ(scale.Scaled(kFileButton), kFileButton);
  const TableGeometry geometry = WorkedGeometry();
  for (float row : {0.0f, 1.5f, 3.0f}) {
    for (float col : {0.0f, 2.5f, 6.0f}) {
      const CardBox box = PositionBox(geometry, row, col);
      const CardBox scaled = ScaledBox(scale, box);
      EXPECT_EQ(QRect(QPoint(scaled.X1, scaled.Y1), QPoint(scaled.X2, scaled.Y2)),
                QRect(QPoint(box.X1, box.Y1), QPoint(box.X2, box.Y2)));
    }
  }
  EXPECT_EQ(scale.ToWindow(QPoint(300, 200)), QPoint(300, 200));
  EXPECT_EQ(scale.FromWindow(QPointF(300.5, 200)), QPointF(300.5, 200));
}

// At factor 2 the panel is 1580 by 1142, so the origin is ((1600 - 1580) / 2, (1200 - 1142) / 2) =
// (10, 29). Every design rectangle doubles in place and size.
TEST(TableScale, TwiceTheDesignSizeDoublesEverything) {
  const TableScale scale = ScaleWindow(QSize(1600, 1200), kPanel);
  EXPECT_EQ(scale.factor, 2.0);
  EXPECT_EQ(scale.panelOrigin, QPoint(10, 29));
  EXPECT_EQ(scale.Scaled(kTable), QRect(358, 22, 1142, 1098));
  EXPECT_EQ(scale.Scaled(kFileButton), QRect(4, 538, 174, 42));
  const TableGeometry geometry = WorkedGeometry();
  const CardBox box = PositionBox(geometry, 1.5f, 2.5f);
  const CardBox scaled = ScaledBox(scale, box);
  EXPECT_EQ(scaled.X1, 2 * box.X1);
  EXPECT_EQ(scaled.Y1, 2 * box.Y1);
  // The inclusive box size doubles too, not only the corners.
  EXPECT_EQ(scaled.X2 - scaled.X1 + 1, 2 * geometry.CardPicW);
  EXPECT_EQ(scaled.Y2 - scaled.Y1 + 1, 2 * geometry.CardPicH);
  // A design point of the window frame and back.
  const QPoint design(10 + 179 + 40, 29 + 11 + 60);
  // The expected value treats the design point as an offset from panelOrigin, doubles that offset
  // and adds the origin back. FromWindow must undo it exactly.
  EXPECT_EQ(scale.ToWindow(design), QPoint(10 + 2 * (179 + 40), 29 + 2 * (11 + 60)));
  EXPECT_EQ(scale.FromWindow(QPointF(scale.ToWindow(design))), QPointF(design));
}

// A window smaller than the panel shows the whole panel smaller, with the option on or off: at the
// smallest window (786 x 440) nothing of the table or the deck is cut off.
TEST(TableScale, TheSideWithLessRoomSetsTheFactorAndAPanelLargerThanTheWindowShrinksToFit) {
  const struct {
    QSize client;
    double factor;
  } cases[] = {{{800, 600}, 1.0},         {{790, 571}, 1.0},         {{786, 440}, 440.0 / 571},
               {{2000, 1200}, 2.0},       {{1600, 1500}, 2.0},       {{1200, 900}, 1.5},
               {{799, 2000}, 1.0},        {{700, 2000}, 700.0 / 790}};
  for (const auto& c : cases) {
    const TableScale scale = ScaleWindow(c.client, kPanel);
    if (c.factor < 1) {
      // When the window is smaller than the panel, the third argument set to false must give the
      // same factor. The scaled panel, placed at its origin, must then lie wholly inside the
      // client area.
      EXPECT_DOUBLE_EQ(ScaleWindow(c.client, kPanel, false).factor, c.factor);
      const QRect panel(scale.panelOrigin, scale.Scaled(QRect(QPoint(0, 0), kPanel)).size());
      EXPECT_TRUE(QRect(QPoint(0, 0), c.client).contains(panel)) << c.client.width() << "x" << c.client.height();
    }
    EXPECT_DOUBLE_EQ(scale.factor, c.factor) << c.client.width() << "x" << c.client.height();
    // The panel stays centred.
    const QSize panel = scale.Scaled(QRect(QPoint(0, 0), kPanel)).size();
    EXPECT_EQ(scale.panelOrigin, QPoint((c.client.width() - panel.width()) / 2, (c.client.height() - panel.height()) / 2));
  }
  // At a fractional factor neighbouring rectangles still meet.
  const TableScale scale = ScaleWindow(QSize(1100, 825), kPanel);
  // At 1100 by 825 the scaled right edge of one rectangle plus one must equal the scaled left of
  // the rectangle that starts where it ends. Rounding must leave no gap or overlap.
  EXPECT_EQ(scale.Scaled(QRect(0, 0, 87, 21)).right() + 1, scale.Scaled(QRect(87, 0, 87, 21)).left());
}

// Rows grow downward. Right from 1 goes to the crossing card 2, half a column further; Up from 1
// reaches 3 at row 0. A step with no position in that direction keeps the focus. Next and Previous
// wrap between 1 and 10. A focus of 0, or past CardCount, counts as none, so any arrow gives
// position 1. An empty layout gives 0.
TEST(TableFocus, ArrowsGoToTheNearestPositionAheadAndNumbersWrap) {
  const ReadingLayout reading = CrossLayout();
  const struct {
    int from;
    FocusStep step;
    int to;
  } cases[] = {
      {0, FocusStep::Right, 1},     {7, FocusStep::First, 1},
      {1, FocusStep::Right, 2},     // the crossing card lies half a place to the right
      {2, FocusStep::Right, 6},     {6, FocusStep::Right, 8},
      {1, FocusStep::Left, 4},      {4, FocusStep::Left, 4},  // nothing further left: stays
      {1, FocusStep::Up, 3},        {3, FocusStep::Up, 3},
      {1, FocusStep::Down, 2},      {2, FocusStep::Down, 5},
      {8, FocusStep::Up, 9},        {9, FocusStep::Up, 10},   {7, FocusStep::Down, 7},
      {10, FocusStep::Next, 1},     {1, FocusStep::Previous, 10}, {4, FocusStep::Next, 5},
      {3, FocusStep::Last, 10},     {11, FocusStep::Left, 1},  // beyond the spread: no focus yet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MoveFocus(reading, c.from, c.step), c.to) << c.from << " step " << static_cast<int>(c.step);
  }
  EXPECT_EQ(MoveFocus(ReadingLayout{}, 0, FocusStep::Right), 0);
}

// Enter with no frame yet is still taken (true) but opens nothing. The first arrow shows the frame
// on 1 without moving it; the next two Downs go 1 to 2 to 5.
TEST(TableKeys, TheFirstKeyShowsTheFrameAndEnterOpensTheFramedPosition) {
  const ReadingLayout reading = CrossLayout();
  TableKeys keys(reading);
  std::vector<int> opened, menus;
  keys.openViewer = [&](int position) { opened.push_back(position); };
  keys.showCardsMenu = [&](int position) { menus.push_back(position); };

  EXPECT_TRUE(keys.Key(Qt::Key_Return, Qt::NoModifier));  // no frame yet: nothing opens
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(keys.Key(Qt::Key_Down, Qt::NoModifier));
  EXPECT_TRUE(keys.frameShown());
  EXPECT_EQ(keys.focused(), 1);  // shown, not yet moved
  keys.Key(Qt::Key_Down, Qt::NoModifier);
  keys.Key(Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(keys.focused(), 5);
  // Keypad Enter opens the viewer, while Shift+F10 and the Menu key both show the cards menu, all
  // on the framed position 5.
  keys.Key(Qt::Key_Enter, Qt::KeypadModifier);
  keys.Key(Qt::Key_F10, Qt::ShiftModifier);
  keys.Key(Qt::Key_Menu, Qt::NoModifier);
  EXPECT_EQ(opened, std::vector<int>{5});
  EXPECT_EQ(menus, (std::vector<int>{5, 5}));
  // Keys with Ctrl or Alt, and keys the table does not use, are the window's.
  EXPECT_FALSE(keys.Key(Qt::Key_Right, Qt::ControlModifier));
  EXPECT_FALSE(keys.Key(Qt::Key_Return, Qt::AltModifier));
  EXPECT_FALSE(keys.Key(Qt::Key_A, Qt::NoModifier));
  EXPECT_EQ(keys.focused(), 5);
}

// TabbedIn shows the frame on 1 and End moves it to 10. Cutting CardCount to 3 afterwards must
// drop the focus to 0 and hide the frame, because TableKeys reads the layout it was given. The
// next arrow starts again from position 1.
TEST(TableKeys, AFramedPositionThatLeavesTheSpreadLosesTheFrame) {
  ReadingLayout reading = CrossLayout();
  TableKeys keys(reading);
  keys.TabbedIn();
  EXPECT_EQ(keys.focused(), 1);
  keys.Key(Qt::Key_End, Qt::NoModifier);
  EXPECT_EQ(keys.focused(), 10);
  reading.CardCount = 3;  // a smaller spread was chosen
  EXPECT_EQ(keys.focused(), 0);
  EXPECT_FALSE(keys.frameShown());
  keys.Key(Qt::Key_Left, Qt::NoModifier);
  EXPECT_EQ(keys.focused(), 1);
}
