/*
 * Turns a stored spread into a small layout picture and the texts shown beside it.
 * ReadSpreadOutline loads the spread through the designer's loader with a silent message sink and
 * keeps only the counts, each position's column and row, and its crossing flag. LayOutPreview
 * sizes a grid from the table's cells, grown to hold any place beyond them. SpreadPreviewBoxes and
 * DrawSpreadPreview both derive from that grid, so grid lines and card boxes agree. Boxes are
 * drawn in position order, so later positions cover earlier ones.
 */
#include "spreads/SpreadPreview.h"

#include "components/Messages.h"
#include "reading/TableGeometry.h"
#include "spreads/SpreadStore.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Pixels left free on each side of the picture; the grid fills the rest.
constexpr int kMargin = 6;
// A card fills this much of its cell, as a 64 x 112 card fills a cell of the 571 x 549 table.
constexpr double kCardOfCellW = 0.79;
constexpr double kCardOfCellH = 0.82;

const QColor kGround(38, 84, 52);
const QColor kGridLine(62, 112, 76);
const QColor kCardFill(246, 240, 222);
const QColor kCardEdge(40, 30, 20);
const QColor kNumber(120, 30, 30);

}  // namespace

std::optional<SpreadOutline> ReadSpreadOutline(const QString& appPath, qint32 id) {
  ScriptedMessages quiet;  // the preview reports nothing; loading the spread does
  SpreadDesign design;
  // Set to 0 so the check below can tell whether LoadSpreadDesign filled the design in; it writes
  // DesignId only after the spread was found and its header passed.
  design.DesignId = 0;
  LoadSpreadDesign(appPath, quiet, id, design);
  if (design.DesignId != id) return std::nullopt;  // not read at all (a partly stored spread still is)
  SpreadOutline outline;
  outline.cardCount = design.DesignCardCount;
  outline.deckSize = design.DesignDeckSize;
  outline.largeTable = design.DesignLargeTable;
  // Index 0 is the deck's place and is left out, so places[0] is position 1; with a count of 3,
  // layout entries 1 to 3 are taken, and the size bound guards a layout shorter than the count.
  for (int i = 1; i <= design.DesignCardCount && i < static_cast<int>(design.DesignLayout.size()); ++i) {
    // QPointF takes x first, so the column becomes x and the row y.
    outline.places.emplace_back(design.DesignLayout[i].Col, design.DesignLayout[i].Row);
    outline.crossing.push_back(design.DesignLayout[i].Crossing);
  }
  return outline;
}

namespace {

// The preview's grid: the table's cells, more when a place lies outside them, scaled to fit.
struct PreviewGrid {
  // Defaults for the smaller table; LayOutPreview overwrites every field.
  int columns = 7;
  int rows = 4;
  double cellW = 0;
  double cellH = 0;
  double left = 0;
  double top = 0;
};

PreviewGrid LayOutPreview(const SpreadOutline& outline, QSize size) {
  // GridCells gets 1 only for the large table, so any other stored value is passed as 0.
  const QSize cells = GridCells(outline.largeTable == 1 ? 1 : 0);
  double columns = cells.width(), rows = cells.height();
  for (const QPointF& place : outline.places) {
    // Non-finite places do not widen the grid; SpreadPreviewBoxes puts them at column or row 0.
    if (!std::isfinite(place.x()) || !std::isfinite(place.y())) continue;
    // The grid must reach the card's far edge, not just its corner: a place at column 6.5 needs
    // ceil(6.5 + 0.79) = 8 columns.
    columns = std::max(columns, std::ceil(place.x() + kCardOfCellW));
    rows = std::max(rows, std::ceil(place.y() + kCardOfCellH));
  }
  PreviewGrid grid;
  // Capped at 64 so a place far outside the table cannot shrink the cells to nothing; such places
  // are clamped onto the grid's edge later.
  grid.columns = static_cast<int>(std::min(columns, 64.0));
  grid.rows = static_cast<int>(std::min(rows, 64.0));
  // For the 200 x 192 preview and a 7 x 4 grid this gives cells of 188 / 7 ≈ 26.9 by 180 / 4 = 45
  // pixels.
  grid.cellW = (size.width() - 2.0 * kMargin) / grid.columns;
  grid.cellH = (size.height() - 2.0 * kMargin) / grid.rows;
  grid.left = kMargin;
  grid.top = kMargin;
  return grid;
}

}  // namespace

std::vector<PreviewBox> SpreadPreviewBoxes(const SpreadOutline& outline, QSize size) {
  const PreviewGrid grid = LayOutPreview(outline, size);
  // Every upright box has the same size, at least 3 pixels each way; with the cells above,
  // lround(26.9 × 0.79) = 21 by lround(45 × 0.82) = 37.
  const int boxW = std::max(3, static_cast<int>(std::lround(grid.cellW * kCardOfCellW)));
  const int boxH = std::max(3, static_cast<int>(std::lround(grid.cellH * kCardOfCellH)));
  std::vector<PreviewBox> boxes;
  for (size_t i = 0; i < outline.places.size(); ++i) {
    const QPointF place = outline.places[i];
    // A non-finite coordinate becomes 0 and any other is clamped to 0..columns (or rows), so a far
    // place still starts on the grid.
    const double x = std::isfinite(place.x()) ? std::clamp(place.x(), 0.0, double(grid.columns)) : 0.0;
    const double y = std::isfinite(place.y()) ? std::clamp(place.y(), 0.0, double(grid.rows)) : 0.0;
    // One pixel inside the cell's corner, as a card lies in its cell on the table.
    const int x1 = static_cast<int>(std::floor(grid.left + x * grid.cellW)) + 1;
    const int y1 = static_cast<int>(std::floor(grid.top + y * grid.cellH)) + 1;
    QRect box(x1, y1, boxW, boxH);
    // A position beyond the end of crossing lies upright.
    if (i < outline.crossing.size() && outline.crossing[i]) {
      // Turned a quarter across its place, as the table lays it.
      box = QRect(QPoint(0, 0), box.size().transposed());
      box.moveCenter(QRect(x1, y1, boxW, boxH).center());
    }
    // Numbers run from 1, so box i + 1 belongs to places[i].
    boxes.push_back({static_cast<int>(i) + 1, box});
  }
  return boxes;
}

QImage DrawSpreadPreview(const SpreadOutline& outline, QSize size) {
  // Format_RGB32 has no alpha; the fill covers every pixel before anything is drawn.
  QImage image(size, QImage::Format_RGB32);
  image.fill(kGround);
  QPainter p(&image);

  // The grid's cells, faintly, as the spread designer lays them out.
  const PreviewGrid grid = LayOutPreview(outline, size);
  p.setPen(kGridLine);
  // right and bottom end the grid lines at the last cell's edge.
  const int right = static_cast<int>(std::lround(grid.left + grid.columns * grid.cellW));
  const int bottom = static_cast<int>(std::lround(grid.top + grid.rows * grid.cellH));
  for (int c = 0; c <= grid.columns; ++c) {
    const int x = static_cast<int>(std::lround(grid.left + c * grid.cellW));
    p.drawLine(x, static_cast<int>(grid.top), x, bottom);
  }
  for (int r = 0; r <= grid.rows; ++r) {
    const int y = static_cast<int>(std::lround(grid.top + r * grid.cellH));
    p.drawLine(static_cast<int>(grid.left), y, right, y);
  }

  const std::vector<PreviewBox> boxes = SpreadPreviewBoxes(outline, size);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  // The first box's height sets the number size for all: 37 / 3 = 12 pixels, kept between 7 and
  // 16; a crossing first box gives its turned height instead.
  if (!boxes.empty()) font.setPixelSize(std::clamp(boxes.front().box.height() / 3, 7, 16));
  p.setFont(font);
  for (const PreviewBox& box : boxes) {
    p.fillRect(box.box, kCardFill);
    p.setPen(kCardEdge);
    // QRect's right and bottom edges are inclusive, so the outline is shrunk by one to stay on the
    // filled area.
    p.drawRect(box.box.adjusted(0, 0, -1, -1));
    p.setPen(kNumber);
    p.drawText(box.box, Qt::AlignCenter, QString::number(box.number));
  }
  return image;
}

QString DeckSizeText(int deckSize) {
  // Any value other than 1 or 2, including 0, reads as the complete deck.
  switch (deckSize) {
    case 1: return QStringLiteral("Major Arcana (22 cards)");
    case 2: return QStringLiteral("Court Cards (16 cards)");
    default: return QStringLiteral("Complete Deck (78 cards)");
  }
}

QString TableSizeText(int largeTable) {
  // Only 1 means the large table, the same test LayOutPreview uses to choose the grid.
  return largeTable == 1 ? QStringLiteral("8 x 5, large cards") : QStringLiteral("7 x 4");
}
