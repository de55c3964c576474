/*
 * Exercises SpreadDesigner without any window: it is driven through its Press, Move and Release
 * gestures, its detail-field editors and its file commands, and it is checked through its working
 * copy, the fields it shows, its drawn surface and the database. Each test starts from a database
 * of two spreads, the three-position Three Card and one with only the deck, and opens the designer
 * on spread 1 by loading it as a reading first. The two service lambdas answer category and spread
 * choices from categoriesAnswer and chosenSpread, and ScriptedMessages records each question and
 * returns queued answers. SnapToGrid is checked separately against a grid of round sizes.
 */
#include "components/Messages.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"
#include "spreads/SpreadDesigner.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A grid of round numbers: a column step of 100 pixels and a row step of 200.
DesignGrid RoundGrid(int columns) {
  // A box plus its gap gives steps of 100 and 200 pixels; Rows is three fewer than Columns, so 7
  // columns give 4 rows (last cell row 3, column 6) and 8 columns give 5 rows (last cell row 4,
  // column 7).
  DesignGrid grid;
  grid.CardBoxW = 90;
  grid.GapX = 10;
  grid.CardBoxH = 190;
  grid.GapY = 10;
  grid.Columns = columns;
  grid.Rows = columns - 3;
  return grid;
}

// One SnapToGrid call: the grid width in columns, the box's top-left corner, and the expected
// place as {row, column}.
struct SnapCase {
  int columns;
  QPoint corner;
  GridPlace expected;
};

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

}  // namespace

TEST_P(SnapTest, LandsOnTheNearestHalfCellInsideTheGrid) {
  const SnapCase& c = GetParam();
  EXPECT_EQ(SnapToGrid(RoundGrid(c.columns), c.corner), c.expected)
      << "corner " << c.corner.x() << "," << c.corner.y();
}

// Offsets are from (10, 10), one gap in from the surface corner, where the cases place row 0 and
// column 0. With 7 columns, corner (10 + 650, 10 + 700) is column 6.5 and row 3.5, both past the
// last cell, so it becomes {3, 6}; with 8 columns the same corner fits and stays at {3.5, 6.5}.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapTest,
    ::testing::Values(
        // 0.24, 0.25, 0.74 and 0.75 of a cell right of column 2 and below row 1.
        SnapCase{7, {10 + 224, 10 + 248}, {1.0f, 2.0f}}, SnapCase{7, {10 + 225, 10 + 250}, {1.5f, 2.5f}},
        SnapCase{7, {10 + 274, 10 + 348}, {1.5f, 2.5f}}, SnapCase{7, {10 + 275, 10 + 350}, {2.0f, 3.0f}},
        // A little left of or above the grid's origin still rounds to the first cell.
        SnapCase{7, {10 - 24, 10 - 48}, {0.0f, 0.0f}},
        // Dropped outside the grid: kept on its nearest half cell inside it.
        SnapCase{7, {-300, -500}, {0.0f, 0.0f}}, SnapCase{7, {10 + 800, 10 + 600}, {3.0f, 6.0f}},
        SnapCase{7, {10 + 650, 10 + 700}, {3.0f, 6.0f}}, SnapCase{8, {10 + 800, 10 + 900}, {4.0f, 7.0f}},
        SnapCase{8, {10 + 650, 10 + 700}, {3.5f, 6.5f}}));

namespace {

class SpreadDesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int k = 1; k <= kCategoryCount; ++k) names[k] = QStringLiteral("Category %1").arg(k);
    // Positions are given as spread, number, row, column, label, comment and categories; position
    // 0, at row 1 and column 8, is the deck and lies right of the 7-column grid.
    db.AddSpread(1, QStringLiteral("Three Card"), 3, 0, 0);
    db.AddPosition(1, 0, 1, 8, "Deck", " ", QVariant());
    db.AddPosition(1, 1, 1, 1, "Past", "What was.", "14");
    db.AddPosition(1, 2, 1, 3, "Present", " ", QVariant());
    db.AddPosition(1, 3, 1, 5, "Future", "What comes.", "16,2");
    // Spread 2 has no position besides the deck and opens with deck size 1 and the large 8-column
    // grid.
    db.AddSpread(2, QStringLiteral("Only the deck"), 0, 1, 1);
    db.AddPosition(2, 0, 0, 8, "Deck", " ", QVariant());
    OpenOn(1);
  }

  // Loads the spread as a table reading and opens the designer on it; calling it again replaces
  // the whole working copy, which lets a loop start each case fresh.
  void OpenOn(qint32 id) {
    ReadingLayout reading;
    DeckInPlay deck;
    TableGeometry geometry;
    ASSERT_TRUE(LoadSpread(reading, deck, geometry, app.path(), messages, id));
    if (reading.Layout.size() > 1) reading.Layout[1].Card = 12;  // dealt cards do not matter to the designer
    designer.Open(reading, deck.DeckSizeMode);
  }

  // Position p of the working copy; index 0 is the deck.
  const LayoutPos& Pos(int p) const { return designer.design.DesignLayout[static_cast<size_t>(p)]; }
  // Centre of the box last computed for p, as a surface point for Press and HitTest.
  QPoint Centre(int p) const { return QRect(QPoint(Pos(p).X1, Pos(p).Y1), QPoint(Pos(p).X2, Pos(p).Y2)).center(); }

  // Presses on position p and lets go where its box's top-left corner lies at `corner`.
  void DragTo(int p, QPoint corner) {
    // Offset from the box corner to its centre, so that pressing at the centre and releasing at
    // corner + grab puts the box's corner, the point that snapping works on, exactly at corner.
    const QPoint grab = Centre(p) - QPoint(Pos(p).X1, Pos(p).Y1);
    // A drag must start here, or the move and release below would check nothing.
    ASSERT_EQ(designer.Press(QStringLiteral("1000"), Centre(p)), SpreadDesigner::PressOutcome::Drag);
    designer.Move(corner + grab);
    designer.Release(corner + grab);
  }

  // Top-left pixel of the box at a grid place, which may be a half cell.
  QPoint CellCorner(float row, float col) const { return designer.grid().Box(row, col).topLeft(); }

  QString Stored(const QString& sql) { return db.Scalar(sql).toString(); }

  // Texts of the recorded messages, in the order they were shown.
  std::vector<QString> Questions() const {
    std::vector<QString> texts;
    for (const auto& shown : messages.shown()) texts.push_back(shown.text);
    return texts;
  }

  TempApp app;
  TestDatabase db{app.path()};
  ScriptedMessages messages;
  CategoryNameList names = {QStringLiteral("None")};
  QString categoriesAnswer;
  qint32 chosenSpread = 0;
  // The category callback changes the list only once a test has set categoriesAnswer, so a null
  // answer leaves the list as it was; the spread chooser returns chosenSpread.
  SpreadDesigner designer{SpreadDesigner::Services{app.path(), names,
                                                   [this](QString& list) {
                                                     if (!categoriesAnswer.isNull()) list = categoriesAnswer;
                                                   },
                                                   [this](qint32) { return chosenSpread; }},
                          messages};
};

}  // namespace

TEST_F(SpreadDesignerTest, OpensOnTheReadingsSpreadWithPositionOneInTheDetails) {
  EXPECT_EQ(designer.design.DesignId, 1);
  EXPECT_EQ(designer.design.DesignCardCount, 3);
  EXPECT_FALSE(designer.DesignDirty);
  EXPECT_EQ(designer.fields.name, QStringLiteral("Three Card"));
  EXPECT_EQ(designer.fields.deckSize, 0);
  EXPECT_FALSE(designer.fields.large);
  EXPECT_EQ(designer.fields.number, 1);
  EXPECT_EQ(designer.fields.label, QStringLiteral("Past"));
  EXPECT_EQ(designer.fields.comment, QStringLiteral("What was."));
  EXPECT_EQ(designer.fields.categories, QStringLiteral("Category 14"));
  // The frame sits one pixel up and to the left of position 1's box.
  EXPECT_TRUE(designer.fields.frameShown);
  EXPECT_EQ(designer.fields.frameAt, QPoint(Pos(1).X1 - 1, Pos(1).Y1 - 1));

  const DesignGrid& grid = designer.grid();
  EXPECT_EQ(grid.Columns, 7);
  EXPECT_EQ(designer.surface().size(), grid.SurfaceSize());
  // The deck's box is the grid box at row 1, column 8.
  EXPECT_EQ(QRect(QPoint(Pos(0).X1, Pos(0).Y1), QPoint(Pos(0).X2, Pos(0).Y2)), grid.Box(1, 8));
  // Position 2, at column 3, starts three column steps plus one gap from the left, and its box is
  // CardBoxH pixels tall counting both edges.
  EXPECT_EQ(Pos(2).X1, 3 * grid.ColStep() + grid.GapX);
  EXPECT_EQ(Pos(2).Y2 - Pos(2).Y1 + 1, grid.CardBoxH);
  // The deck's box is drawn in teal on the dark green surface.
  EXPECT_EQ(designer.surface().image().pixelColor(Pos(0).X1 + 2, Pos(0).Y1 + 2), QColor(0, 128, 128));
  EXPECT_EQ(designer.surface().image().pixelColor(grid.SurfaceSize().width() - 2, 2), QColor(0, 128, 0));

  // Spread 2 has only the deck, so there is no position to show, the details are empty and no
  // frame is drawn; its large layout gives 8 columns.
  OpenOn(2);
  EXPECT_EQ(designer.fields.number, 0);
  EXPECT_EQ(designer.fields.label, QString());
  EXPECT_FALSE(designer.fields.frameShown);
  EXPECT_EQ(designer.fields.deckSize, 1);
  EXPECT_TRUE(designer.fields.large);
  EXPECT_EQ(designer.grid().Columns, 8);
}

TEST_F(SpreadDesignerTest, APressOnTheDeckDragsOutANewPosition) {
  // A press on the deck adds position 4 at once and drags it, so the count, the dirty flag and
  // dragged() change before any release; the moving box starts on the deck's corner.
  ASSERT_EQ(designer.Press(QStringLiteral("1000"), Centre(0)), SpreadDesigner::PressOutcome::Drag);
  EXPECT_EQ(designer.design.DesignCardCount, 4);
  EXPECT_EQ(designer.dragged(), 4);
  EXPECT_TRUE(designer.DesignDirty);
  EXPECT_EQ(designer.movingAt(), QPoint(Pos(0).X1, Pos(0).Y1));
  EXPECT_EQ(Pos(3).posName, QStringLiteral("Future"));  // the others keep their contents

  // Let go at once: the deck lies beside the grid, so the new position lands on the nearest
  // cell inside it, in the deck's row.
  designer.Release(Centre(0));
  EXPECT_FALSE(designer.dragging());
  // Column 8 is past the 7-column grid's last column, 6, so the drop is clamped to column 6 and
  // keeps row 1.
  EXPECT_EQ(Pos(4).Row, 1.0f);
  EXPECT_EQ(Pos(4).Col, 6.0f);
  EXPECT_EQ(Pos(4).posName, QString());
  EXPECT_EQ(designer.fields.number, 4);
  EXPECT_EQ(designer.fields.label, QString());
  EXPECT_TRUE(designer.fields.frameShown);
  // HitTest finds the new position at its box, so its box was computed on the drop and drawn in
  // teal like the deck.
  EXPECT_EQ(designer.HitTest(Centre(4)), 4);
  EXPECT_EQ(designer.surface().image().pixelColor(Pos(4).X1 + 2, Pos(4).Y1 + 2), QColor(0, 128, 128));
  // The details of position 1 were taken over before position 4 was shown.
  EXPECT_EQ(Pos(1).posName, QStringLiteral("Past"));
}

// None of these codes and targets changes the design: no drag, no new position, nothing dirty.
// Only "1100" and "2000" on a stored position open the pop-up, and popUpTarget records that
// position.
TEST_F(SpreadDesignerTest, GestureCodesDecideWhatAPressDoes) {
  struct Case {
    const char* code;
    int on;  // position, or -1 for empty grid
    SpreadDesigner::PressOutcome outcome;
  };
  using O = SpreadDesigner::PressOutcome;
  const Case cases[] = {
      {"1100", 2, O::PopUp},    {"2000", 2, O::PopUp},    {"1010", 2, O::Nothing}, {"1001", 2, O::Nothing},
      {"2100", 2, O::Nothing},  {"2010", 2, O::Nothing},  {"2001", 2, O::Nothing}, {"2111", 2, O::Nothing},
      {"4000", 2, O::Nothing},  {"1100", 0, O::Nothing},  {"2000", 0, O::Nothing}, {"2000", -1, O::Nothing},
      {"1000", -1, O::Nothing},
  };
  // Row 3, column 0 is free in Three Card, whose positions all lie in row 1.
  const QPoint emptyGrid = designer.grid().Box(3, 0).center();
  ASSERT_EQ(designer.HitTest(emptyGrid), -1);
  for (const Case& c : cases) {
    const QPoint at = c.on < 0 ? emptyGrid : Centre(c.on);
    EXPECT_EQ(designer.Press(QString::fromLatin1(c.code), at), c.outcome) << c.code << " on " << c.on;
    EXPECT_FALSE(designer.dragging());
    if (c.outcome == O::PopUp) {
      EXPECT_EQ(designer.popUpTarget(), c.on);
    }
  }
  EXPECT_EQ(designer.design.DesignCardCount, 3);
  EXPECT_FALSE(designer.DesignDirty);
}

TEST_F(SpreadDesignerTest, MovingAPositionIsAChangeButClickingOneOnlyShowsIt) {
  // Pressing and releasing in place shows position 3 but is not a change; the frame is hidden
  // while the drag lasts.
  ASSERT_EQ(designer.Press(QStringLiteral("1000"), Centre(3)), SpreadDesigner::PressOutcome::Drag);
  EXPECT_FALSE(designer.fields.frameShown);
  designer.Release(Centre(3));
  EXPECT_FALSE(designer.DesignDirty);
  EXPECT_EQ(designer.fields.number, 3);
  EXPECT_EQ(designer.fields.comment, QStringLiteral("What comes."));

  // A few pixels off the corner of the half-row place (2.5, 4) still snaps exactly onto it, and
  // the frame follows to one pixel outside the box.
  const QPoint corner = CellCorner(2.5f, 4.0f) + QPoint(3, -4);
  DragTo(3, corner);
  EXPECT_TRUE(designer.DesignDirty);
  EXPECT_EQ(Pos(3).Row, 2.5f);
  EXPECT_EQ(Pos(3).Col, 4.0f);
  EXPECT_EQ(QPoint(Pos(3).X1, Pos(3).Y1), CellCorner(2.5f, 4.0f));
  EXPECT_EQ(designer.fields.frameAt, CellCorner(2.5f, 4.0f) - QPoint(1, 1));

  // Far off the grid to the bottom right: kept on the grid's last cell.
  DragTo(2, QPoint(designer.surface().size().width(), designer.surface().size().height()));
  // The surface's bottom-right corner is past every cell, so row and column are clamped to the
  // last cell, 3 and 6.
  EXPECT_EQ(Pos(2).Row, 3.0f);
  EXPECT_EQ(Pos(2).Col, 6.0f);
}

TEST_F(SpreadDesignerTest, AClickOnTheMovingBoxPutsTheDraggedPositionBack) {
  ASSERT_EQ(designer.Press(QStringLiteral("1000"), Centre(2)), SpreadDesigner::PressOutcome::Drag);
  designer.Move(Centre(2) + QPoint(80, 80));
  // ClickMoving ends the drag without a drop: position 2 goes back to column 3, is still hit at
  // its old box, and nothing is marked changed.
  designer.ClickMoving();
  EXPECT_FALSE(designer.dragging());
  EXPECT_EQ(Pos(2).Col, 3.0f);
  EXPECT_EQ(designer.HitTest(Centre(2)), 2);
  EXPECT_FALSE(designer.DesignDirty);
}

TEST_F(SpreadDesignerTest, DeletingFollowsTheShownPosition) {
  struct Case {
    const char* what;
    int shown;
    int deleted;
    int shownAfter;
    QString labelAfter;
  };
  const Case cases[] = {
      {"the shown one", 3, 3, 2, QStringLiteral("Present")},
      {"the shown first", 1, 1, 1, QStringLiteral("Present")},
      {"one before the shown", 3, 1, 2, QStringLiteral("Future")},
      {"one after the shown", 1, 2, 1, QStringLiteral("Past")},
  };
  // Each case reopens spread 1, shows one position and deletes one; later positions move down by
  // one. Showing 3 and deleting 1 leaves Future shown as 2; deleting the shown 3 shows the new
  // last, 2, Present; deleting the shown 1 shows Present, which moved into 1.
  for (const Case& c : cases) {
    OpenOn(1);
    designer.ShowPosition(c.shown);
    designer.DeletePosition(c.deleted);
    EXPECT_EQ(designer.design.DesignCardCount, 2) << c.what;
    EXPECT_EQ(designer.DesignCurrent, c.shownAfter) << c.what;
    EXPECT_EQ(designer.fields.number, c.shownAfter) << c.what;
    EXPECT_EQ(designer.fields.label, c.labelAfter) << c.what;
    EXPECT_TRUE(designer.DesignDirty) << c.what;
    // The boxes are rebuilt after the shift, so HitTest at position 2's box finds 2.
    EXPECT_EQ(designer.HitTest(Centre(2)), 2) << c.what;
  }

  // Unsaved edits in the details survive the deletion of another position...
  OpenOn(1);
  designer.ShowPosition(3);
  designer.EditLabel(QStringLiteral("Future, edited"));
  // Deleting 1 moves Future into place 2, and its unsaved label goes with it.
  designer.DeletePosition(1);
  EXPECT_EQ(designer.fields.number, 2);
  EXPECT_EQ(designer.fields.label, QStringLiteral("Future, edited"));
  EXPECT_EQ(Pos(2).posName, QStringLiteral("Future, edited"));
  // ...and go with the position they belong to.
  designer.EditLabel(QStringLiteral("Gone"));
  // The edited label goes with its deleted position; Present, now number 1, keeps its own.
  designer.DeletePosition(2);
  EXPECT_EQ(Pos(1).posName, QStringLiteral("Present"));

  // Deleting the only position leaves the deck and empty details.
  designer.DeletePosition(1);
  EXPECT_EQ(designer.design.DesignCardCount, 0);
  EXPECT_EQ(designer.design.DesignLayout.size(), 1u);
  EXPECT_EQ(designer.fields.number, 0);
  EXPECT_EQ(designer.fields.label, QString());
  EXPECT_FALSE(designer.fields.frameShown);
  // Asking to delete position 0 keeps the deck.
  designer.DeletePosition(0);
  EXPECT_EQ(designer.design.DesignLayout.size(), 1u);
}

TEST_F(SpreadDesignerTest, ChangingTheDealOrderKeepsTheDetailsWithTheirRecord) {
  const float placeOfOne = Pos(1).Col;
  designer.EditLabel(QStringLiteral("Past, edited"));
  ASSERT_EQ(designer.Press(QStringLiteral("2000"), Centre(1)), SpreadDesigner::PressOutcome::PopUp);
  // DealOrder(3) swaps the records at deal numbers 1 and 3, each keeping its grid place; the shown
  // details go with Past's record to 3.
  designer.DealOrder(3);
  EXPECT_TRUE(designer.DesignDirty);
  EXPECT_EQ(designer.fields.number, 3);
  EXPECT_EQ(designer.DesignCurrent, 3);
  EXPECT_EQ(Pos(3).Col, placeOfOne);  // the record dealt third now lies where the first lay
  EXPECT_EQ(Pos(1).posName, QStringLiteral("Future"));
  EXPECT_EQ(designer.HitTest(Centre(3)), 3);

  // Previous and Next stop at the ends instead of wrapping: from 3, two Previous reach 1 and a
  // third stays there; three Next from 1 end at 3.
  designer.Previous();
  EXPECT_EQ(designer.fields.label, QStringLiteral("Present"));
  designer.Previous();
  EXPECT_EQ(designer.fields.label, QStringLiteral("Future"));
  EXPECT_EQ(designer.fields.comment, QStringLiteral("What comes."));
  designer.Previous();
  EXPECT_EQ(designer.fields.number, 1);
  designer.Next();
  designer.Next();
  designer.Next();
  EXPECT_EQ(designer.fields.number, 3);
  // The unsaved label edit moved with its record to 3 and comes back when that record is shown
  // again.
  EXPECT_EQ(designer.fields.label, QStringLiteral("Past, edited"));
  EXPECT_EQ(designer.fields.comment, QStringLiteral("What was."));
  EXPECT_EQ(designer.fields.categories, QStringLiteral("Category 14"));

  // Swapping two positions that are not shown leaves the details alone.
  designer.Press(QStringLiteral("1100"), Centre(1));
  designer.DealOrder(2);
  EXPECT_EQ(designer.fields.number, 3);
  EXPECT_EQ(Pos(2).posName, QStringLiteral("Future"));
  designer.Press(QStringLiteral("1100"), Centre(2));
  designer.DealOrder(2);  // a position with itself: nothing
  EXPECT_EQ(Pos(2).posName, QStringLiteral("Future"));
}

TEST_F(SpreadDesignerTest, LabelsAndCommentsStopAt255Characters) {
  struct Case {
    bool comment;
    QString typed;
    QString kept;
    const char* title;
  };
  const QString limit(255, u'a');
  // Each case hands EditLabel or EditComment a whole new text; 255 characters are kept without a
  // word, and anything longer is cut to 255 with one message naming the field.
  const Case cases[] = {
      {false, limit, limit, nullptr},
      {false, limit + u'b', limit, "Label Too Long"},
      {false, QString(300, u'x'), QString(255, u'x'), "Label Too Long"},
      {true, limit, limit, nullptr},
      {true, limit + u'b', limit, "Comments Too Long"},
      // A line break is two characters; it is never cut in half.
      {true, QString(254, u'c') + QStringLiteral("\r\nd"), QString(254, u'c'), "Comments Too Long"},
  };
  for (const Case& c : cases) {
    messages.Clear();
    // The editors return the text they kept, which is also what the fields now hold.
    const QString kept = c.comment ? designer.EditComment(c.typed) : designer.EditLabel(c.typed);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(c.comment ? designer.fields.comment : designer.fields.label, c.kept);
    if (c.title) {
      ASSERT_EQ(messages.shown().size(), 1u);
      EXPECT_EQ(messages.shown()[0].title, QString::fromLatin1(c.title));
      EXPECT_EQ(messages.shown()[0].text, c.comment ? QStringLiteral("Comments are limited to a maximum of 255 characters.")
                                                    : QStringLiteral("Labels are limited to a maximum of 255 characters."));
    } else {
      EXPECT_TRUE(messages.shown().empty());
    }
  }
  // Any edit marks the design changed, even one that was cut.
  EXPECT_TRUE(designer.DesignDirty);
  // The fields reach the working copy when another position is shown.
  EXPECT_EQ(Pos(1).posName, QStringLiteral("Past"));
  // Next copies the shown fields into position 1: the last label and comment given, as they were
  // kept, the comment without its \r\n.
  designer.Next();
  EXPECT_EQ(Pos(1).posName, QString(255, u'x'));
  EXPECT_EQ(Pos(1).Comment, QString(254, u'c'));
}

TEST_F(SpreadDesignerTest, LargeLayoutSwitchesTheGridAndKeepsEveryPlace) {
  // Column 7.5 is set directly, past the small grid's last column, 6, to show that switching
  // layouts moves no position.
  designer.design.DesignLayout[2].Col = 7.5f;
  designer.ToggleLarge();
  EXPECT_TRUE(designer.fields.large);
  EXPECT_TRUE(designer.DesignDirty);
  // The large layout has 8 columns and 5 rows, the small one 7 and 4, and the surface is resized
  // to match each time.
  EXPECT_EQ(designer.grid().Columns, 8);
  EXPECT_EQ(designer.grid().Rows, 5);
  EXPECT_EQ(designer.surface().size(), designer.grid().SurfaceSize());
  designer.ToggleLarge();
  EXPECT_EQ(designer.design.DesignLargeTable, 0);
  EXPECT_EQ(designer.grid().Columns, 7);
  EXPECT_EQ(designer.grid().Rows, 4);
  EXPECT_EQ(Pos(2).Col, 7.5f);
  // Back on the small grid, position 2 is still hit at its unclamped place.
  EXPECT_EQ(designer.HitTest(designer.grid().Box(1, 7.5f).center()), 2);
}

TEST_F(SpreadDesignerTest, CategoriesOfTheShownPosition) {
  categoriesAnswer = QStringLiteral("3,5");
  designer.ShowPosition(2);
  // The category callback replaces the shown position's list with "3,5"; the working copy stores
  // the numbers and the details show their names joined by a comma and a space.
  designer.ChooseCategories();
  EXPECT_EQ(Pos(2).Categories, QStringLiteral("3,5"));
  EXPECT_EQ(designer.fields.categories, QStringLiteral("Category 3, Category 5"));
  EXPECT_TRUE(designer.DesignDirty);
}

// The file commands against a database of the test's own.

TEST_F(SpreadDesignerTest, TheSaveChangesPromptAnswersYesNoAndCancel) {
  struct Case {
    MessageAnswer answer;
    bool closes;
    const char* stored;
  };
  const Case cases[] = {
      {MessageAnswer::Cancel, false, "Past"},
      {MessageAnswer::No, true, "Past"},
      {MessageAnswer::Yes, true, "Past, edited"},
  };
  // Each case reopens spread 1 and makes one unsaved label edit. Cancel keeps the designer open
  // and dirty, No closes without storing, and Yes stores and then closes; the question names the
  // spread and offers three buttons.
  for (const Case& c : cases) {
    OpenOn(1);
    messages.Clear();
    designer.EditLabel(QStringLiteral("Past, edited"));
    messages.SetNextAnswer(c.answer);
    EXPECT_EQ(designer.Exit(), c.closes);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save changes to Three Card?"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Save Changes"));
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(designer.DesignDirty, !c.closes);
    EXPECT_EQ(Stored("SELECT posName FROM Cards WHERE ID = 1 AND Card_Nmbr = 1"), QString::fromLatin1(c.stored));
  }
  // No case adds a spread.
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts").toInt(), 2);
  messages.Clear();
  EXPECT_TRUE(designer.Exit());  // nothing changed since: no question
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SpreadDesignerTest, MovingRenamingAndDeckSizeAreChangesTheExitAsksAbout) {
  const std::function<void()> edits[] = {
      [&] { DragTo(2, CellCorner(3, 3)); },
      [&] { designer.EditName(QStringLiteral("Three Card, renamed")); },
      [&] { designer.EditDeckSize(2); },
  };
  // Each kind of edit on its own makes Exit ask once; Yes stores it, so all three edits are in the
  // database at the end.
  for (const auto& edit : edits) {
    OpenOn(1);
    edit();
    messages.Clear();
    messages.SetNextAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(designer.Exit());
    EXPECT_EQ(messages.shown().size(), 1u);
  }
  // Row 3.0 comes from dragging position 2 onto cell (3, 3).
  EXPECT_EQ(db.Scalar("SELECT Row FROM Cards WHERE ID = 1 AND Card_Nmbr = 2").toDouble(), 3.0);
  EXPECT_EQ(Stored("SELECT Name FROM Layouts WHERE ID = 1"), QStringLiteral("Three Card, renamed"));
  EXPECT_EQ(db.Scalar("SELECT DeckSize FROM Layouts WHERE ID = 1").toInt(), 2);
}

TEST_F(SpreadDesignerTest, SaveReplacesTheStoredSpreadUnderItsId) {
  designer.EditName(QStringLiteral("Three Paths"));
  designer.EditLabel(QStringLiteral("Yesterday"));
  designer.EditDeckSize(1);
  messages.SetNextAnswer(MessageAnswer::No);
  // Save(false) on a stored spread asks to replace the stored name with the edited one, the two
  // joined by \r\n; No stores nothing and leaves the work dirty.
  EXPECT_FALSE(designer.Save(false));
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Replace Three Card with \r\nThree Paths?")});
  EXPECT_EQ(Stored("SELECT Name FROM Layouts WHERE ID = 1"), QStringLiteral("Three Card"));
  EXPECT_TRUE(designer.DesignDirty);

  messages.Clear();
  // When the save goes through, every edit is written under ID 1 and no spread is added.
  EXPECT_TRUE(designer.Save(false));
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Replace Three Card with \r\nThree Paths?")});
  EXPECT_EQ(designer.design.DesignId, 1);
  EXPECT_FALSE(designer.DesignDirty);
  EXPECT_EQ(Stored("SELECT Name FROM Layouts WHERE ID = 1"), QStringLiteral("Three Paths"));
  EXPECT_EQ(db.Scalar("SELECT DeckSize FROM Layouts WHERE ID = 1").toInt(), 1);
  EXPECT_EQ(Stored("SELECT posName FROM Cards WHERE ID = 1 AND Card_Nmbr = 1"), QStringLiteral("Yesterday"));
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts").toInt(), 2);
}

TEST_F(SpreadDesignerTest, SaveAsNewStoresASecondSpreadAndEditsThatOne) {
  designer.EditName(QStringLiteral("Three More"));
  messages.SetNextAnswer(MessageAnswer::No);
  // Save(true) asks under the new name; No keeps ID 1.
  EXPECT_FALSE(designer.Save(true));
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Save changes to the spread Three More?")});
  EXPECT_EQ(designer.design.DesignId, 1);

  messages.Clear();
  // Yes writes a new spread with a fresh ID above the two stored ones and four Cards rows (the
  // deck and three positions), leaves spread 1 alone and switches the designer to the new ID.
  EXPECT_TRUE(designer.Save(true));
  const qint32 id = designer.design.DesignId;
  EXPECT_GT(id, 2);
  EXPECT_EQ(Stored(QStringLiteral("SELECT Name FROM Layouts WHERE ID = %1").arg(id)), QStringLiteral("Three More"));
  EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Cards WHERE ID = %1").arg(id)).toInt(), 4);
  EXPECT_EQ(Stored("SELECT Name FROM Layouts WHERE ID = 1"), QStringLiteral("Three Card"));

  messages.Clear();
  // With the new ID in use, a plain Save replaces that spread.
  EXPECT_TRUE(designer.Save(false));
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Replace Three More with \r\nThree More?")});
  EXPECT_EQ(designer.design.DesignId, id);
}

// A position can be marked as lying across the card at its place: it is drawn turned, counts as
// a change and is stored with the spread.
TEST_F(SpreadDesignerTest, APositionMarkedAsCrossingIsDrawnTurnedAndStored) {
  designer.ShowPosition(2);
  EXPECT_FALSE(designer.fields.crossing);
  // Box size before the change, to compare with the turned box.
  const int width = Pos(2).X2 - Pos(2).X1, height = Pos(2).Y2 - Pos(2).Y1;
  designer.EditCrossing(true);
  EXPECT_TRUE(designer.DesignDirty);
  EXPECT_TRUE(designer.fields.crossing);
  // Crossing swaps the box's width and height.
  EXPECT_EQ(Pos(2).X2 - Pos(2).X1, height);
  EXPECT_EQ(Pos(2).Y2 - Pos(2).Y1, width);
  // The flag belongs to position 2: position 1 shows it off, and going back to 2 shows it on.
  designer.ShowPosition(1);
  EXPECT_FALSE(designer.fields.crossing);
  designer.ShowPosition(2);
  EXPECT_TRUE(designer.fields.crossing);
  EXPECT_TRUE(designer.Save(false));
  // Save stores 1 for the crossing position and 0 for the others.
  EXPECT_EQ(db.Scalar("SELECT Crossing FROM Cards WHERE ID = 1 AND Card_Nmbr = 2").toInt(), 1);
  EXPECT_EQ(db.Scalar("SELECT Crossing FROM Cards WHERE ID = 1 AND Card_Nmbr = 1").toInt(), 0);
}

TEST_F(SpreadDesignerTest, NewStartsFromTheDeckAlone) {
  designer.EditLabel(QStringLiteral("Changed"));
  messages.SetNextAnswer(MessageAnswer::No);
  // New first asks about the unsaved edit; No drops it and starts an unstored spread (ID 0)
  // holding only the deck at column 8, named New Layout, with nothing shown and nothing changed.
  designer.New();
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Save changes to Three Card?")});
  EXPECT_EQ(designer.design.DesignId, 0);
  EXPECT_EQ(designer.design.DesignCardCount, 0);
  EXPECT_EQ(Pos(0).Col, 8.0f);
  EXPECT_EQ(Pos(0).posName, QStringLiteral("Deck"));
  EXPECT_EQ(designer.fields.name, QStringLiteral("New Layout"));
  EXPECT_EQ(designer.fields.number, 0);
  EXPECT_FALSE(designer.fields.frameShown);
  EXPECT_FALSE(designer.DesignDirty);

  messages.Clear();
  // Saving an unstored spread asks the save-as-new question, not the replace one, and writes the
  // deck as position 0.
  EXPECT_TRUE(designer.Save(false));
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Save changes to the spread New Layout?")});
  EXPECT_EQ(Stored(QStringLiteral("SELECT posName FROM Cards WHERE ID = %1 AND Card_Nmbr = 0").arg(designer.design.DesignId)),
            QStringLiteral("Deck"));

  // Cancel keeps the work and the spread being edited.
  OpenOn(1);
  designer.EditLabel(QStringLiteral("Kept"));
  messages.SetNextAnswer(MessageAnswer::Cancel);
  designer.New();
  EXPECT_EQ(designer.design.DesignId, 1);
  EXPECT_EQ(designer.fields.label, QStringLiteral("Kept"));
}

TEST_F(SpreadDesignerTest, CopyAsNewThenExitStoresNothing) {
  // CopyAsNew clears the ID and appends (Copy) to the name without marking a change, so Exit asks
  // nothing and stores nothing.
  designer.CopyAsNew();
  EXPECT_EQ(designer.design.DesignId, 0);
  EXPECT_EQ(designer.fields.name, QStringLiteral("Three Card (Copy)"));
  EXPECT_TRUE(designer.Exit());
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts").toInt(), 2);

  // An explicit Save writes the copy as a third spread.
  EXPECT_TRUE(designer.Save(false));
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Save changes to the spread Three Card (Copy)?")});
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts").toInt(), 3);
}

TEST_F(SpreadDesignerTest, LoadOpensTheChosenSpread) {
  designer.EditLabel(QStringLiteral("Changed"));
  messages.SetNextAnswer(MessageAnswer::No);
  chosenSpread = 0;
  designer.Load();  // nothing chosen: the working copy stays
  EXPECT_EQ(designer.design.DesignId, 1);
  EXPECT_EQ(designer.fields.label, QStringLiteral("Changed"));

  chosenSpread = 2;
  // A chosen ID opens that spread: name, deck size, large layout and empty details come from
  // spread 2, the design is clean, and the unsaved edit to spread 1 never reaches the database.
  designer.Load();
  EXPECT_EQ(designer.design.DesignId, 2);
  EXPECT_EQ(designer.fields.name, QStringLiteral("Only the deck"));
  EXPECT_EQ(designer.fields.deckSize, 1);
  EXPECT_TRUE(designer.fields.large);
  EXPECT_EQ(designer.fields.number, 0);
  EXPECT_EQ(designer.fields.label, QString());
  EXPECT_FALSE(designer.DesignDirty);
  EXPECT_EQ(Stored("SELECT posName FROM Cards WHERE ID = 1 AND Card_Nmbr = 1"), QStringLiteral("Past"));
}

TEST_F(SpreadDesignerTest, DeleteRemovesTheStoredSpreadAndStartsANewOne) {
  designer.New();
  // A new spread has no stored ID, so there is nothing to delete.
  designer.Delete();  // not stored: nothing to ask
  EXPECT_TRUE(messages.shown().empty());

  OpenOn(1);
  designer.TableSpreadId = 2;  // the table shows another spread
  messages.SetNextAnswer(MessageAnswer::No);
  designer.Delete();
  EXPECT_EQ(Questions(), std::vector<QString>{QStringLiteral("Delete Three Card from Spread Database?")});
  // No deletes nothing.
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts WHERE ID = 1").toInt(), 1);

  messages.Clear();
  // The next Delete removes the layout and all its Cards rows and starts a New Layout;
  // TableSpreadDeleted stays false because the table shows spread 2.
  designer.Delete();
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts WHERE ID = 1").toInt(), 0);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Cards WHERE ID = 1").toInt(), 0);
  EXPECT_EQ(designer.fields.name, QStringLiteral("New Layout"));
  EXPECT_EQ(designer.design.DesignId, 0);
  EXPECT_FALSE(designer.TableSpreadDeleted);
}

TEST_F(SpreadDesignerTest, DeletingTheSpreadOnTheTableWarnsAndNamesTheOneThatReplacesIt) {
  // Opened on the table's spread: the question warns, and No is its default.
  designer.Delete();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text,
            QStringLiteral("Delete Three Card from Spread Database?\r\n\r\nThree Card is the spread on the table. Its "
                           "reading will be cleared and the table will show the first stored spread."));
  EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::YesNoDefaultNo);
  EXPECT_FALSE(designer.TableSpreadDeleted);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts WHERE ID = 1").toInt(), 1);

  messages.Clear();
  messages.SetNextAnswer(MessageAnswer::Yes);
  designer.Delete();
  // Deleting the table's own spread sets TableSpreadDeleted.
  EXPECT_TRUE(designer.TableSpreadDeleted);
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Layouts WHERE ID = 1").toInt(), 0);

  // Spread 1 is gone: the first stored one takes its place, and the user is told.
  messages.Clear();
  // SpreadReplacingDeleted picks the stored spread with the lowest ID, not the first one added:
  // once spread 1 is added back after 2 it returns 1, and with no spreads left it returns 0 and
  // says so.
  EXPECT_EQ(SpreadReplacingDeleted(app.path(), messages), 2);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("The spread on the table was deleted. The table now shows \"Only the deck\"."));
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Spread Deleted"));

  db.AddSpread(1, QStringLiteral("Again One"), 0, 0, 0);
  EXPECT_EQ(SpreadReplacingDeleted(app.path(), messages), 1);
  db.Exec("DELETE FROM Layouts");
  messages.Clear();
  EXPECT_EQ(SpreadReplacingDeleted(app.path(), messages), 0);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("The spread on the table was deleted, and no other spread is stored."));
}

TEST_F(SpreadDesignerTest, ADatabaseHeldByAnotherProgramLosesNoWork) {
  designer.EditLabel(QStringLiteral("Past, edited"));
  {
    // A second connection under its own name opens the same file and holds an exclusive
    // transaction, so every write the designer tries fails.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
    other.setDatabaseName(db.path());
    ASSERT_TRUE(other.open());
    QSqlQuery hold(other);
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    // Save reports the database once and asks nothing.
    EXPECT_FALSE(designer.Save(false));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Can't Open Database"));
    EXPECT_TRUE(designer.DesignDirty);

    // Save As New asks, then reports; the working copy keeps its ID.
    messages.Clear();
    EXPECT_FALSE(designer.Save(true));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("Can't Open Database"));
    EXPECT_EQ(designer.design.DesignId, 1);

    // Yes to the prompt with the save failing keeps the designer open and the changes marked.
    messages.Clear();
    messages.SetNextAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(designer.Exit());
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("Can't Open Database"));
    EXPECT_TRUE(designer.DesignDirty);

    // Delete reports and deletes nothing; the designer keeps the spread.
    messages.Clear();
    designer.Delete();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(designer.design.DesignId, 1);
    EXPECT_EQ(designer.fields.label, QStringLiteral("Past, edited"));

    // The lock is released and the query and connection are closed inside this block, so nothing
    // still uses the connection when removeDatabase runs.
    hold.exec(QStringLiteral("ROLLBACK"));
    hold.finish();
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other-program"));

  messages.Clear();
  messages.SetNextAnswer(MessageAnswer::Yes);
  // With the lock gone, the edit kept all along is stored on Exit.
  EXPECT_TRUE(designer.Exit());
  EXPECT_EQ(Stored("SELECT posName FROM Cards WHERE ID = 1 AND Card_Nmbr = 1"), QStringLiteral("Past, edited"));
}

TEST_F(SpreadDesignerTest, ASpreadTakesNoMorePositionsThanTheTableHasPlaces) {
  while (designer.design.DesignCardCount < kMaxSpreadPositions) designer.AddPositionOnGrid();
  EXPECT_TRUE(messages.shown().empty());
  // Past the limit, adding on the grid and pressing the deck each report once, the first titled
  // Spread Full; neither adds a position or starts a drag.
  designer.AddPositionOnGrid();
  EXPECT_EQ(designer.Press(QStringLiteral("1000"), Centre(0)), SpreadDesigner::PressOutcome::Nothing);
  EXPECT_EQ(designer.design.DesignCardCount, kMaxSpreadPositions);
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Spread Full"));
  EXPECT_FALSE(designer.dragging());
}
