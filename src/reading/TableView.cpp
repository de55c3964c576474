/*
 * Draws a reading into images held in memory: the table surface with its table top, its empty
 * places with labels and the dealt cards, plus the deck stack in its own box and the flying and
 * dragged cards. Moves of the deck box, the flying card and the dragged card are passed to the
 * window through onLayoutChanged. RedrawTable repaints the table from scratch in a set order.
 * DrawPositions stores each place's box in the shared ReadingLayout, and the dealt cards, the
 * labels and the landing card are then placed by those boxes. Card pictures are decoded once per
 * deck and pixel size through the picture cache, and carry the current pixel ratio. The animations
 * redraw frame by frame and wait in a nested event loop, so the reading may change between frames.
 */
#include "reading/TableView.h"

#include "cards/CardCatalogue.h"
#include "cards/CardPictures.h"
#include "components/Messages.h"
#include "components/NumberText.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "draw/Colors.h"
#include "draw/PicDraw.h"
#include "draw/TablePaint.h"
#include "draw/TableTop.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "cards/CurrentDeck.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QCoreApplication>
#include <QTimer>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QImage LoadPicture(const QString& path) { return ReadPicture(path); }

// Plain stack pieces, for a window whose pictures are missing.
QImage PlainPiece(int height, bool top) {
  // Every piece is 21 pixels wide with a line along its bottom row, so stacked middle pieces show
  // one card edge each; only the top piece gets the filled, framed back.
  QImage piece(21, height, QImage::Format_RGB32);
  piece.fill(QColor(245, 240, 225));
  QPainter p(&piece);
  p.setPen(QColor(90, 80, 70));
  if (top) {
    p.fillRect(1, 1, 19, height - 3, QColor(60, 40, 110));
    p.drawRect(0, 0, 20, height - 2);
  }
  p.drawLine(0, height - 1, 20, height - 1);
  return piece;
}

// A card whose picture is missing: grey, framed, with its name.
QImage PlaceholderCard(QSize size, const QString& name) {
  QImage card(size, QImage::Format_RGB32);
  card.fill(QColor(200, 200, 200));
  QPainter p(&card);
  p.setPen(QColor(90, 90, 90));
  p.drawRect(0, 0, size.width() - 1, size.height() - 1);
  QFont font(QStringLiteral("Liberation Sans"));
  // The name is word-wrapped and centred inside a 2-pixel margin, at a pixel size of one seventh
  // of the width but never under 8: a card 71 wide gets 10.
  font.setPixelSize(std::max(8, size.width() / 7));
  p.setFont(font);
  p.drawText(QRect(2, 2, size.width() - 4, size.height() - 4), Qt::AlignCenter | Qt::TextWordWrap, name);
  return card;
}

int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }

// A picture resized to `size` design pixels, held at `ratio` screen pixels per design pixel.
QImage AtDesignSize(const QImage& picture, QSize size, double ratio) {
  // The picture is resized to the pixel count PixelSize gives for the design size, then tagged
  // with the ratio so painters draw it back at the design size.
  QImage resized = picture.scaled(PixelSize(size, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  resized.setDevicePixelRatio(ratio);
  return resized;
}

// A crossing card's picture: turned a quarter clockwise, at the same pixel ratio.
QImage Turned(const QImage& picture) {
  // The ratio is set on the turned copy so it is drawn at the same scale as the upright picture.
  QImage turned = picture.transformed(QTransform().rotate(90));
  turned.setDevicePixelRatio(picture.devicePixelRatio());
  return turned;
}

}  // namespace

// The table surface is made at its fixed design size and filled white; the font is kept in
// tableFont_ because PaintTableTop puts it back on the table at every redraw.
TableView::TableView(const TableParts& parts, PicDraw& draw, Messages& messages)
    : table(kTableSize, 0xFFFFFF),
      appPath_(parts.appPath),
      deck_(parts.deck),
      geometry_(parts.geometry),
      reading_(parts.reading),
      deckInPlay_(parts.deckInPlay),
      top_(parts.top),
      soundsOn_(parts.soundsOn),
      draw_(draw),
      messages_(messages) {
  tableFont_ = TableFont();
  table.font = tableFont_;
}

void TableView::SetPixelRatio(double ratio) {
  // A ratio of zero or below is ignored and an unchanged one does nothing. Only the table and the
  // deck box take the ratio here; card pictures take it when they are next fetched.
  if (ratio <= 0 || ratio == pixelRatio_) return;
  pixelRatio_ = ratio;
  table.SetPixelRatio(ratio);
  deckBox.SetPixelRatio(ratio);
}

void TableView::LayoutChanged() {
  if (onLayoutChanged) onLayoutChanged();
}

void TableView::LoadStackPieces() {
  const QString art = appPath_ + QStringLiteral("/art/");
  stackTop_ = LoadPicture(art + QStringLiteral("StackTop.png"));
  stackMid_ = LoadPicture(art + QStringLiteral("StackMid.png"));
  stackBottom_ = LoadPicture(art + QStringLiteral("StackBottom.png"));
  // A missing piece file is replaced by a plain piece, so the stack always has pieces of non-zero
  // height to measure and draw.
  if (stackTop_.isNull()) stackTop_ = PlainPiece(26, true);
  if (stackMid_.isNull()) stackMid_ = PlainPiece(7, false);
  if (stackBottom_.isNull()) stackBottom_ = PlainPiece(11, false);
}

void TableView::ComputeTableGeometry() {
  // The drawing helper is pointed at the table before its letter size is read.
  draw_.pSurfacePic(&table);
  GeometryInputs inputs;
  draw_.pCharSize(inputs.letterWidth, inputs.letterHeight);
  inputs.table = table.size();
  // Card files are named as the catalogue names them: a name in another case is still found,
  // but only by reading the whole folder.
  constexpr int kMeasuredCard = 2;  // Major01
  const QString small = deck_.DeckPath + Card_Flnm(kMeasuredCard, 0);
  // When the small picture of the measured card is missing, the deck is taken to have large
  // pictures only, and the large file is measured instead.
  inputs.bigPicturesOnly = !PathExists(small);
  const QString measured = inputs.bigPicturesOnly ? deck_.DeckPath + Card_Flnm(kMeasuredCard, 1) : small;
  inputs.picture = ClaimedPictureSize(measured);
  if (!inputs.picture.isValid()) {
    // Keep the card size the table had; a size of 0 would make every card vanish, and an absurd
    // one would make every card (and every placeholder) that large.
    inputs.picture = QSize();
    inputs.bigPicturesOnly = false;
  }
  ::ComputeTableGeometry(geometry_, reading_.LargeTable, inputs);
}

void TableView::DrawGridCheck() {
  draw_.pSurfacePic(&table);
  int w = 0, h = 0;
  draw_.pCharSize(w, h);
  const QSize cells = GridCells(geometry_.TableGridSize);
  // An empty grid size gives no cells, and nothing is drawn.
  if (cells.isEmpty()) return;
  // The check lays out a grid of its own: the reading keeps its geometry, so the next redraw
  // shows the reading as it was and the check is gone.
  TableGeometry grid = geometry_;
  LayOutGrid(grid, w, h, table.size(), cells);

  const quint32 previous = draw_.pForeColor(pColor(QStringLiteral("lightblue")));
  const int right = grid.GridLeft + cells.width() * grid.CellW;
  const int bottom = grid.GridTop + cells.height() * grid.CellH;
  // The outer frame is drawn in light blue, then the cell lines and the lines through each cell's
  // centre in dark blue; the colour in use before is put back afterwards.
  draw_.pBox(grid.GridLeft, grid.GridTop, right, bottom);
  draw_.pForeColor(pColor(QStringLiteral("darkblue")));
  // Vertical lines start at i = 1 because the frame already draws the left edge; horizontal ones
  // start at 0.
  for (int i = 1; i <= cells.width(); ++i) {
    const int x = grid.GridLeft + i * grid.CellW;
    draw_.pLine(x, grid.GridTop, x, bottom);
  }
  for (int i = 0; i <= cells.height(); ++i) {
    const int y = grid.GridTop + i * grid.CellH;
    draw_.pLine(grid.GridLeft, y, right, y);
  }
  // The style 2 lines run through the middle of each cell, half a cell from its edges.
  for (int i = 0; i < cells.width(); ++i) {
    const int x = grid.GridLeft + grid.CellW / 2 + i * grid.CellW;
    draw_.pLineStyle(x, grid.GridTop, x, bottom, 2);
  }
  for (int i = 0; i < cells.height(); ++i) {
    const int y = grid.GridTop + grid.CellH / 2 + i * grid.CellH;
    draw_.pLineStyle(grid.GridLeft, y, right, y, 2);
  }
  draw_.pForeColor(previous);

  // Cells are filled row by row with cards 1, 2, 3 and so on, so a grid 3 cells wide and 2 high
  // shows cards 1 to 6.
  int k = 0;
  for (int row = 0; row < cells.height(); ++row) {
    for (int col = 0; col < cells.width(); ++col) {
      QImage picture = CardPicture(++k);
      CardBox box = PositionBox(grid, static_cast<float>(row), static_cast<float>(col));
      // With a grid size of 1 the single card is shown at the large-card size. Each box is then
      // sized to its picture's design size, and its frame is drawn one pixel outside it.
      if (grid.TableGridSize == 1) picture = AtDesignSize(picture, QSize(grid.LargeCardW, grid.LargeCardH), pixelRatio_);
      const QSize size = DesignSize(picture);
      box.X2 = static_cast<qint16>(box.X1 + size.width() - 1);
      box.Y2 = static_cast<qint16>(box.Y1 + size.height() - 1);
      table.PaintImage([&](QPainter& p) { p.drawImage(QRect(QPoint(box.X1, box.Y1), size), picture); });
      draw_.pBox(box.X1 - 1, box.Y1 - 1, box.X2 + 1, box.Y2 + 1);
    }
  }
}

void TableView::PaintTableTop() {
  // Colours and font are set before Cls clears the table.
  table.SetBackColor(top_.BackgroundColor);
  table.foreColor = top_.ForegroundColor;
  if (onOuterColor) onOuterColor(top_.MaximizeColor);
  table.font = tableFont_;
  // Style 0 means no picture, and the file name is dropped from the shared table top itself, not
  // just ignored for this redraw.
  if (top_.BackgroundStyle == 0) top_.BackgroundFile.clear();
  table.Cls();
  // The label backing is first judged against the plain colour, so each early return below leaves
  // a value that fits the table as painted.
  labelBacking_ = NeedsLabelBacking(top_.ForegroundColor, QImage(), top_.BackgroundColor);
  // Only styles 1 to 3 draw a picture.
  if (top_.BackgroundFile.isEmpty() || top_.BackgroundStyle < 1 || top_.BackgroundStyle > 3) return;
  QString fault;
  const QImage picture = ReadTableTopPicture(top_.BackgroundFile, fault);
  if (picture.isNull()) {
    // Said once for each picture; the table shows its plain colour and the settings keep the
    // user's choice, so a picture on a drive that comes back later shows again.
    if (reportedPicture_ != top_.BackgroundFile) {
      reportedPicture_ = top_.BackgroundFile;
      messages_.Show(TableTopPictureMessage(top_.BackgroundFile, fault), {}, MessageButtons::Ok, MessageIcon::Warning);
    }
    return;
  }
  // A picture that loads clears the report, so a later failure of the same file is reported again.
  reportedPicture_.clear();
  labelBacking_ = NeedsLabelBacking(top_.ForegroundColor, picture, top_.BackgroundColor);
  const QSize size = table.size();
  switch (top_.BackgroundStyle) {
    case 1:
      table.PaintImage([&](QPainter& p) {
        // Style 1 centres the picture. One larger than the table gets negative offsets and is cut
        // equally on both sides: a picture 771 wide on the 571-wide table starts at x = -100.
        p.drawImage((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2, picture);
      });
      break;
    // Style 2 repeats the picture across the table.
    case 2: TileWith(picture); break;
    // Style 3 stretches the picture over the whole table without keeping its aspect ratio.
    case 3: table.PaintImage([&](QPainter& p) { p.drawImage(QRect(QPoint(0, 0), size), picture); }); break;
    default: break;
  }
}

// Returns the error text for the caller to show; an empty string means the table was tiled.
QString TableView::TileTable(const QString& file) {
  QString error;
  const QImage tile = ReadPicture(file, &error);
  if (tile.isNull()) return QStringLiteral("The picture %1 could not be loaded: %2").arg(file, error);
  TileWith(tile);
  return {};
}

void TableView::TileWith(const QImage& tile) {
  const QSize size = table.size();
  // Counts are rounded to the nearest whole tile and the loops run one past them, so the tiles
  // always reach the far edges: a table 549 high with tiles 250 high gives 2 rows, drawn as 3
  // covering 750 pixels.
  const int rows = static_cast<int>(RoundHalfEven(static_cast<double>(size.height()) / tile.height()));
  const int columns = static_cast<int>(RoundHalfEven(static_cast<double>(size.width()) / tile.width()));
  table.PaintImage([&](QPainter& p) {
    for (int i = 0; i <= rows; ++i) {
      for (int j = 0; j <= columns; ++j) p.drawImage(j * tile.width(), i * tile.height(), tile);
    }
  });
}

void TableView::DrawPositions() {
  // Every place is drawn with one painter and the fonts are measured once: a painter and a
  // measuring for each line and label took most of a redraw's time.
  draw_.pSurfacePic(&table);
  // Where the text colour does not stand out on the table top, labels get a soft backing.
  const EmptyPlaceStyle style(draw_, table, top_.ForegroundColor, top_.BackgroundColor, labelBacking_);
  // The label height is measured once and used to push a crossing card's label down one line.
  const int labelHeight = Rounded(style.labelMetrics.height());
  table.PaintImage([&](QPainter& p) {
    // Drawing starts at position 1, so Layout's first entry is never drawn, and it stops at
    // CardCount or the end of Layout, whichever comes first.
    for (int i = 1; i <= reading_.CardCount && i < static_cast<int>(reading_.Layout.size()); ++i) {
      LayoutPos& pos = reading_.Layout[i];
      CardBox box = PositionBox(geometry_, pos.Row, pos.Col);
      LargeTableBox(geometry_, reading_.LargeTable, box);
      // A crossing card's label goes one line under the label of the card beneath it.
      const int labelTop = box.Y2 + 1 + (pos.Crossing ? labelHeight : 0);
      const CardBox upright = box;
      if (pos.Crossing) box = CrossingBox(upright);
      // The box as drawn is stored in the layout. LabelRect, DrawDealtCards and LandMovingCard
      // place things by it, so DrawPositions must run before them.
      pos.X1 = box.X1;
      pos.Y1 = box.Y1;
      pos.X2 = box.X2;
      pos.Y2 = box.Y2;
      PaintEmptyPlace(p, style, QRect(QPoint(box.X1, box.Y1), QPoint(box.X2, box.Y2)), upright.X1, upright.X2,
                      labelTop, i, pos.posName);
    }
  });
}

QRect TableView::LabelRect(int position) const {
  if (position < 1 || position > reading_.CardCount || position >= static_cast<int>(reading_.Layout.size())) return {};
  const LayoutPos& pos = reading_.Layout[static_cast<size_t>(position)];
  const QFontMetricsF metrics(table.font, &table.image());
  // The label text is the number, a space and the place name; a name may hold CRLF line breaks,
  // and its widest line sets the width.
  const QStringList lines = (QString::number(position) + u' ' + pos.posName).split(QStringLiteral("\r\n"));
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int width = Rounded(widest);
  // The label is centred on the box DrawPositions last stored: a box 71 wide and a label 51 wide
  // start 10 pixels in. The height is one line's height, rounded up.
  const int x = pos.X1 + ((pos.X2 - pos.X1 + 1) - width) / 2;
  return QRect(x, pos.Y2 + 1, width, static_cast<int>(std::ceil(metrics.height())));
}

QString TableView::CardBackFile() const {
  // Card 0 is the back. The small back file is used unless the deck has big pictures only or the
  // small path does not resolve to a file.
  const QString large = deck_.DeckPath + Card_Flnm(0, 1);
  return geometry_.BigPicturesOnly || !QFileInfo(ResolvePath(deck_.DeckPath + Card_Flnm(0, 0))).isFile()
             ? large
             : deck_.DeckPath + Card_Flnm(0, 0);
}

QImage TableView::CardPicture(int card) {
  const QSize size(geometry_.CardPicW, geometry_.CardPicH);
  const QSize pixels = PixelSize(size, pixelRatio_);
  // Decoding the picture files is most of a redraw's work: each is read once per deck and size.
  QImage picture = pictures_.Get(deck_.DeckPath, card, pixels, [&] {
    // A negative card number is the card reversed: its picture is found by the absolute number and
    // turned half a turn by the mirroring in both directions below.
    const int c = std::abs(card);
    bool big = geometry_.BigPicturesOnly;
    QImage picture = LoadPicture(big ? SharpestCardPicture(deck_.DeckPath, c, pixels) : deck_.DeckPath + Card_Flnm(c, 0));
    // A small picture that would be enlarged (a grown window, a dense screen) gives way to the
    // large one, scaled down.
    if (!big && !picture.isNull() && pixels != size && (picture.width() < pixels.width() || picture.height() < pixels.height())) {
      const QImage large = LoadPicture(SharpestCardPicture(deck_.DeckPath, c, pixels));
      if (!large.isNull()) {
        picture = large;
        big = true;
      }
    }
    if (picture.isNull()) {
      picture = PlaceholderCard(pixels, Card_Name(deck_.Cards, c));
    } else if ((big || pixels != size) && picture.size() != pixels) {
      picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (card < 0) picture = picture.mirrored(true, true);
    // Each cached picture is converted to one format and tagged with the ratio.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio_);
    return picture;
  });
  // Get is given the pixel size, not the ratio, so a picture it returns may carry another ratio;
  // it is given the current one.
  if (picture.devicePixelRatio() != pixelRatio_) picture.setDevicePixelRatio(pixelRatio_);
  return picture;
}

QImage TableView::DrawnPicture(int card) {
  const QSize large(geometry_.LargeCardW, geometry_.LargeCardH);
  // With no large table, or a large size equal to the card size, the card-size picture is the one
  // drawn.
  if (reading_.LargeTable == 0 || large == QSize(geometry_.CardPicW, geometry_.CardPicH)) return CardPicture(card);
  // The large version is cached under its own pixel size and is made by scaling the card-size
  // picture, which is already reversed when the number is negative.
  QImage picture = pictures_.Get(deck_.DeckPath, card, PixelSize(large, pixelRatio_),
                                 [&] { return AtDesignSize(CardPicture(card), large, pixelRatio_); });
  if (picture.devicePixelRatio() != pixelRatio_) picture.setDevicePixelRatio(pixelRatio_);
  return picture;
}

void TableView::DrawCardAt(const QImage& picture, int x1, int y1) {
  QImage shown = picture;
  // On a large table the picture is scaled to the large size, with width and height swapped when
  // it is wider than tall.
  if (reading_.LargeTable != 0) {
    QSize large(geometry_.LargeCardW, geometry_.LargeCardH);
    if (picture.width() > picture.height()) large.transpose();  // a crossing card lies turned
    shown = AtDesignSize(picture, large, pixelRatio_);
  }
  // The frame is placed from the picture's design size, not its pixel size, one pixel outside it
  // on every side.
  const QSize size = DesignSize(shown);
  const int x2 = x1 + size.width() - 1;
  const int y2 = y1 + size.height() - 1;
  table.PaintImage([&](QPainter& p) {
    p.drawImage(QRect(QPoint(x1, y1), size), shown);
    FillOutline(p, x1 - 1, y1 - 1, x2 + 1, y2 + 1, Qt::black);
  });
}

QImage TableView::SlotPicture(const LayoutPos& pos, int slot) {
  // Card 0, the back, is shown while the slot lies face down.
  return AsLaid(pos, DrawnPicture(pos.IsFaceDown(slot) ? 0 : pos.Slot(slot)));
}

QImage TableView::AsLaid(const LayoutPos& pos, const QImage& picture) const {
  return pos.Crossing ? Turned(picture) : picture;
}

void TableView::DrawDealtCards() {
  for (int i = 1; i <= reading_.CardCount && i < static_cast<int>(reading_.Layout.size()); ++i) {
    const LayoutPos& pos = reading_.Layout[i];
    // A place holds up to four cards in slots 0 to 3. A slot holding 0 is empty, and each further
    // slot is shifted by one ExtraStep in x and y.
    for (int slot = 0; slot <= 3; ++slot) {
      const int card = pos.Slot(slot);
      if (card == 0) continue;
      const int x = pos.X1 + slot * geometry_.ExtraStepX, y = pos.Y1 + slot * geometry_.ExtraStepY;
      // The slot being turned over is drawn narrowed: its back in the first half of the turn, its
      // face in the second.
      if (turning_ && turning_->position == i && turning_->slot == slot) {
        DrawTurningCard(AsLaid(pos, DrawnPicture(turning_->face ? card : 0)), x, y, turning_->width);
      } else {
        DrawCardAt(SlotPicture(pos, slot), x, y);
      }
    }
  }
}

void TableView::DrawTurningCard(const QImage& picture, int x, int y, double width) {
  const int full = picture.width();
  // The narrowed width is never under 1 pixel and is centred on the card: a card 71 wide at 0.4 is
  // drawn 28 wide, 21 pixels in from x.
  const int narrow = std::max(1, Rounded(full * width));
  const int left = x + (full - narrow) / 2;
  const QImage shown = picture.scaled(narrow, picture.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  table.PaintImage([&](QPainter& p) {
    p.drawImage(left, y, shown);
    FillOutline(p, left - 1, y - 1, left + narrow, y + picture.height(), Qt::black);
  });
}

void TableView::TurnCardOver(int position, int slot) {
  // Five steps narrow the back and five widen the face: widths 0.8, 0.6, 0.4, 0.2 and 0, then 0.2
  // up to 1.
  constexpr int kHalfSteps = 5;
  constexpr int kStepMs = 20;
  PlaySound(QStringLiteral("/sound/cardDrop.WAV"));
  QElapsedTimer clock;
  clock.start();
  qint64 deadline = 0;
  for (int step = 1; step <= 2 * kHalfSteps; ++step) {
    // The reading may be replaced while the program waits between frames.
    if (position < 1 || position > reading_.CardCount || position >= static_cast<int>(reading_.Layout.size())) break;
    const bool face = step > kHalfSteps;
    const double width = face ? double(step - kHalfSteps) / kHalfSteps : 1.0 - double(step) / kHalfSteps;
    turning_ = Turning{position, slot, width, face};
    RedrawTable();
    // Deadlines add up from the start, 20 ms per step scaled by timeScale, so a slow redraw
    // shortens the next wait instead of stretching the whole turn.
    deadline += static_cast<qint64>(kStepMs * timeScale);
    WaitUntil(deadline, clock);
  }
  // The turning state is cleared and the table redrawn in full, also when the loop stopped early.
  turning_.reset();
  RedrawTable();
}

void TableView::RedrawTable() {
  // The order matters: the table top clears the table, and the positions store the boxes that the
  // cards are then drawn at.
  PaintTableTop();
  DrawPositions();
  DrawDealtCards();
}

void TableView::DrawStackPicture(int height, bool twoTops) {
  // The box is as wide as the top piece and as high as asked. Its top is set so that its bottom
  // edge stays 10 pixels below the table's bottom edge whatever the height.
  deckBox.Resize(QSize(stackTop_.width(), height));
  deckBoxPos = QPoint(kDeckBoxLeft, kTablePos.y() + kTableSize.height() + 10 - height);
  deckBox.PaintImage([&](QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), deckBox.size()), Qt::black);
    p.drawImage(0, 0, stackTop_);
    // With two tops, the second top piece is drawn halfway down, so a box two tops high shows one
    // top piece above the other.
    if (twoTops) {
      p.drawImage(0, height / 2, stackTop_);
      return;
    }
    const int cards = static_cast<int>(deckInPlay_.DeckString.size());
    int y = stackTop_.height();
    // A stack of n cards is the top piece, n - 2 middle pieces and the bottom piece; one card
    // gives the top and bottom pieces only.
    for (int i = 0; i < cards - 2; ++i, y += stackMid_.height()) p.drawImage(0, y, stackMid_);
    p.drawImage(0, y, stackBottom_);
  });
  deckBoxVisible = true;
  LayoutChanged();
}

void TableView::DrawDeckStack() {
  const int cards = static_cast<int>(deckInPlay_.DeckString.size());
  // An empty deck hides the box instead of drawing it.
  if (cards == 0) {
    deckBoxVisible = false;
    LayoutChanged();
    return;
  }
  // The piece heights go into the shared geometry before the stack height is worked out from them.
  geometry_.StackTopH = stackTop_.height();
  geometry_.StackMidH = stackMid_.height();
  geometry_.StackBotH = stackBottom_.height();
  geometry_.StackHeight = StackHeightFor(cards, geometry_.StackTopH, geometry_.StackMidH, geometry_.StackBotH);
  DrawStackPicture(geometry_.StackHeight, false);
}

void TableView::ShowMovingCard(int card, QPoint from) {
  // The flying card uses the card-size picture; LandMovingCard turns and scales it as it lands.
  moving.SetPicture(CardPicture(card));
  movingPos = from;
  movingVisible = true;
  LayoutChanged();
}

void TableView::AnimateCardMove(QPoint from, QPoint to) {
  // The move is cut into eighths, rounded to whole pixels. The card is shown at the start and
  // after each of seven steps, so it stops one step short of `to`: from x 0 to x 80 it shows at 0,
  // 10 and so on up to 70.
  const int dx = static_cast<int>(RoundHalfEven((to.x() - from.x()) / 8.0));
  const int dy = static_cast<int>(RoundHalfEven((to.y() - from.y()) / 8.0));
  QPoint at = from;
  QElapsedTimer clock;
  clock.start();
  for (int step = 0; step < 8; ++step) {
    const qint64 started = clock.elapsed();
    movingPos = at;
    LayoutChanged();
    at += QPoint(dx, dy);
    // Each step waits 30 ms, scaled, counted from that step's own start.
    WaitUntil(started + static_cast<qint64>(30 * timeScale), clock);
  }
}

void TableView::HideMovingCard() {
  movingVisible = false;
  LayoutChanged();
}

void TableView::ShowDraggedCard(int card, QPoint windowPos) {
  dragged.SetPicture(CardPicture(card));
  draggedPos = windowPos;
  draggedVisible = true;
  LayoutChanged();
}

void TableView::MoveDraggedCard(QPoint windowPos) {
  draggedPos = windowPos;
  LayoutChanged();
}

void TableView::HideDraggedCard() {
  // Nothing is repainted when the card was not shown.
  if (!draggedVisible) return;
  draggedVisible = false;
  LayoutChanged();
}

void TableView::LandMovingCard(int position) {
  // A position outside Layout only hides the flying card, with no sound and no drawing.
  if (position < 1 || position >= static_cast<int>(reading_.Layout.size())) {
    HideMovingCard();
    return;
  }
  const LayoutPos& pos = reading_.Layout[position];
  PlaySound(QStringLiteral("/sound/cardDrop.WAV"));
  // The card is drawn at the stored box's corner, so DrawPositions must already have laid this
  // position out.
  DrawCardAt(AsLaid(pos, moving.image()), pos.X1, pos.Y1);
  HideMovingCard();
}

void TableView::WaitUntil(qint64 deadlineMs, const QElapsedTimer& clock) {
  const qint64 remaining = deadlineMs - clock.elapsed();
  // When the deadline has already passed, pending events still run once, so the window repaints
  // after each frame.
  if (remaining <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  // The window stays responsive while the program waits.
  QEventLoop loop;
  // The nested loop runs events, repaints and user input among them, until the timer quits it; the
  // reading can change meanwhile.
  QTimer::singleShot(static_cast<int>(remaining), &loop, &QEventLoop::quit);
  loop.exec();
}

void TableView::Pause(double seconds) {
  QElapsedTimer clock;
  clock.start();
  // The deadline is counted from a fresh clock, so Pause waits the full time scaled by timeScale.
  WaitUntil(static_cast<qint64>(seconds * 1000 * timeScale), clock);
}

void TableView::PlayShuffleAnimation() {
  if (!isWindowVisible()) return;
  // The deck is copied here and put back at the end, whatever the frames showed.
  const QByteArray copy = deckInPlay_.DeckString;
  const int n = static_cast<int>(copy.size());
  PlaySound(QStringLiteral("/sound/SHUFFLE.WAV"));
  QElapsedTimer clock;
  clock.start();
  const qint64 shrinkEnd = static_cast<qint64>(250 * timeScale);
  // The stack shrinks card by card down to one until 250 ms (scaled) have passed; on a slow
  // machine the remaining frames are skipped.
  for (int length = n; length >= 1; --length) {
    deckInPlay_.DeckString = copy.left(length);
    DrawDeckStack();
    if (clock.elapsed() > shrinkEnd) break;
  }
  // It then waits out what is left, empties the deck and rebuilds it card by card within the next
  // 125 ms.
  WaitUntil(shrinkEnd, clock);
  deckInPlay_.DeckString.clear();
  const qint64 growEnd = clock.elapsed() + static_cast<qint64>(125 * timeScale);
  for (int i = 0; i < n; ++i) {
    deckInPlay_.DeckString.append(copy[i]);
    DrawDeckStack();
    if (clock.elapsed() > growEnd) break;
  }
  WaitUntil(growEnd, clock);
  // The full deck is put back and drawn, also when the growing stopped early; an empty deck leaves
  // both loops idle and the box hidden.
  deckInPlay_.DeckString = copy;
  DrawDeckStack();
}

void TableView::PlayCutAnimation() {
  if (!isWindowVisible()) return;
  const QByteArray copy = deckInPlay_.DeckString;
  const int n = static_cast<int>(copy.size());
  PlaySound(QStringLiteral("/sound/Shuffle03.wav"));
  QElapsedTimer clock;
  clock.start();
  // The cut shrinks the stack within 25 ms (scaled), shows two top pieces for 125 ms, then a
  // single top piece for 125 ms, then the full deck again.
  const qint64 shrinkEnd = static_cast<qint64>(25 * timeScale);
  for (int length = n; length >= 1; --length) {
    deckInPlay_.DeckString = copy.left(length);
    DrawDeckStack();
    if (clock.elapsed() > shrinkEnd) break;
  }
  WaitUntil(shrinkEnd, clock);
  const qint64 t1 = clock.elapsed();
  PlaySound(QStringLiteral("/sound/Typekey2.wav"));
  DrawStackPicture(2 * stackTop_.height(), true);
  WaitUntil(t1 + static_cast<qint64>(125 * timeScale), clock);
  const qint64 t2 = clock.elapsed();
  DrawStackPicture(stackTop_.height(), false);
  WaitUntil(t2 + static_cast<qint64>(125 * timeScale), clock);
  deckInPlay_.DeckString = copy;
  DrawDeckStack();
}

// The sound file is found under the program folder, and the player is given the sounds setting
// with each sound.
void TableView::PlaySound(const QString& relativePath) { sounds_.Play(appPath_ + relativePath, soundsOn_); }
