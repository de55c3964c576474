#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class Messages;

// What the spread selection shows of a stored spread besides its name: where its positions lie
// on the table's grid, how many there are, which cards the deck holds and which table it uses.
struct SpreadOutline {
  int cardCount = 0;
  int deckSize = 0;    // 0 complete deck, 1 Major Arcana, 2 court cards
  int largeTable = 0;  // 1: the 8 x 5 grid with large cards; anything else the 7 x 4 grid
  std::vector<QPointF> places;  // positions 1..cardCount: x the column, y the row
  std::vector<bool> crossing;   // the same positions: lying across the card at their place
};

// The stored spread's outline, read without a word to the user: a spread that cannot be read
// (missing, damaged, the database held) gives nothing, and loading it reports the fault.
std::optional<SpreadOutline> ReadSpreadOutline(const QString& appPath, qint32 id);

struct PreviewBox {
  int number = 0;  // the position's number, 1 upwards
  QRect box;       // corners inclusive
};

// Where each position's box lies in a preview picture of the given size: the grid scaled to fit,
// widened when a position lies outside it, each box at its place as a card lies in its cell.
std::vector<PreviewBox> SpreadPreviewBoxes(const SpreadOutline& outline, QSize size);

// The preview picture: the grid on a table-green ground, every position a card-shaped box with
// its number, later positions drawn over earlier ones as on the table.
QImage DrawSpreadPreview(const SpreadOutline& outline, QSize size);

// "Complete Deck (78 cards)", "Major Arcana (22 cards)", "Court Cards (16 cards)".
QString DeckSizeText(int deckSize);
// "7 x 4" or "8 x 5, large cards".
QString TableSizeText(int largeTable);
