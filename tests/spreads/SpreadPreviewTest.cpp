#include "components/Messages.h"
#include "spreads/SpreadF.h"
#include "spreads/SpreadPreview.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

SpreadOutline Outline(std::vector<QPointF> places, int largeTable = 0) {
  SpreadOutline outline;
  outline.cardCount = static_cast<int>(places.size());
  outline.largeTable = largeTable;
  outline.places = std::move(places);
  return outline;
}

// The pixels of a colour inside a rectangle.
int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == colour;
  }
  return count;
}

}  // namespace

TEST(SpreadPreview, BoxesFollowTheGridHalfCellsAndTheTableSize) {
  const QSize size(206, 198);  // a 7 x 4 grid of 27.7 x 46.5 pixel cells inside a 6 pixel margin
  const auto boxes = SpreadPreviewBoxes(Outline({{0, 0}, {2.5, 1}, {6, 3}}), size);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].number, 1);
  EXPECT_EQ(boxes[0].box, QRect(7, 7, 22, 38));
  EXPECT_EQ(boxes[1].box.topLeft(), QPoint(6 + 69 + 1, 6 + 46 + 1));
  EXPECT_EQ(boxes[2].box.topLeft(), QPoint(6 + 166 + 1, 6 + 139 + 1));
  EXPECT_EQ(boxes[2].number, 3);

  // The large table's 8 x 5 grid makes smaller cells.
  const auto large = SpreadPreviewBoxes(Outline({{7, 4}}, 1), size);
  EXPECT_EQ(large[0].box.topLeft(), QPoint(6 + 169 + 1, 6 + 148 + 1));
  // A place beyond the grid (a large layout on the small table) widens the grid to hold it.
  const auto beyond = SpreadPreviewBoxes(Outline({{7.5, 4}}, 0), size);
  EXPECT_LE(beyond[0].box.right(), size.width() - 6);
  EXPECT_LE(beyond[0].box.bottom(), size.height() - 6);
}

TEST(SpreadPreview, DrawsEveryPositionWithItsNumber) {
  // The Celtic Cross: the second card lies across the first.
  const SpreadOutline cross = Outline({{2, 1.5}, {2.5, 2}, {2, 0}, {0.5, 1.5}, {2, 3}, {4, 1.5}, {5.5, 3}, {5.5, 2},
                                       {5.5, 1}, {5.5, 0}});
  const QSize size = SpreadF::kPreviewSize;
  const QImage image = DrawSpreadPreview(cross, size);
  ASSERT_EQ(image.size(), size);
  const QColor edge(40, 30, 20), number(120, 30, 30), ground(38, 84, 52);
  const auto boxes = SpreadPreviewBoxes(cross, size);
  ASSERT_EQ(boxes.size(), 10u);
  for (const PreviewBox& box : boxes) {
    const QRect r = box.box;
    // Position 1 lies under position 2: only its uncovered top edge is checked.
    EXPECT_EQ(image.pixelColor(r.left() + 1, r.top()), edge) << box.number;
    if (box.number == 1) continue;
    EXPECT_EQ(image.pixelColor(r.right(), r.bottom()), edge) << box.number;
    EXPECT_GT(CountColour(image, r.adjusted(1, 1, -1, -1), number), 3) << box.number;
  }
  EXPECT_EQ(image.pixelColor(1, 1), ground);
  // Nothing but the ground where no position lies.
  EXPECT_EQ(CountColour(DrawSpreadPreview(Outline({}), size), QRect(QPoint(0, 0), size), edge), 0);
}

TEST(SpreadPreview, DetailsNameTheDeckAndTheTable) {
  EXPECT_EQ(DeckSizeText(0), QStringLiteral("Complete Deck (78 cards)"));
  EXPECT_EQ(DeckSizeText(1), QStringLiteral("Major Arcana (22 cards)"));
  EXPECT_EQ(DeckSizeText(2), QStringLiteral("Court Cards (16 cards)"));
  EXPECT_EQ(DeckSizeText(9), QStringLiteral("Complete Deck (78 cards)"));  // a fresh deck is then complete
  EXPECT_EQ(TableSizeText(1), QStringLiteral("8 x 5, large cards"));
  EXPECT_EQ(TableSizeText(2), QStringLiteral("7 x 4"));
}

TEST(SpreadPreview, TheSelectionDialogShowsTheChosenSpreadBesideTheList) {
  TestApp app;
  ScriptedMessages messages;
  app.database->Exec(QStringLiteral("UPDATE \"Layouts\" SET \"Card_Count\" = 99999 WHERE \"ID\" = 3"));  // damaged
  const std::vector<SpreadListEntry> spreads = ListSpreads(app.path(), messages);
  ASSERT_EQ(spreads.size(), 3u);
  SpreadF dialog(spreads, 1, nullptr, [&](qint32 id) { return ReadSpreadOutline(app.path(), id); });
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.details()->text(), QStringLiteral("Positions: 10\nDeck: Complete Deck (78 cards)\nTable: 7 x 4"));
  const QImage ten = dialog.preview()->pixmap().toImage();

  dialog.list()->setFocus();
  QTest::keyClick(dialog.list(), Qt::Key_Down);
  EXPECT_EQ(dialog.Chosen(), 2);
  EXPECT_EQ(dialog.details()->text(), QStringLiteral("Positions: 3\nDeck: Major Arcana (22 cards)\nTable: 7 x 4"));
  const QImage three = dialog.preview()->pixmap().toImage();
  EXPECT_EQ(three.convertToFormat(QImage::Format_RGB32),
            DrawSpreadPreview(Outline({{1, 1}, {3, 1}, {5, 1}}), SpreadF::kPreviewSize));
  EXPECT_NE(three, ten);

  // A spread that cannot be read says so quietly; loading it reports the fault.
  QTest::keyClick(dialog.list(), Qt::Key_Down);
  EXPECT_EQ(dialog.Chosen(), 3);
  EXPECT_EQ(dialog.details()->text(), QStringLiteral("This spread cannot be read."));
  EXPECT_TRUE(dialog.preview()->pixmap().isNull());
  EXPECT_TRUE(messages.shown().empty());
}
