#pragma once

#include "draw/Surface.h"
#include "reading/CardPictureCache.h"
#include "reading/SoundPlayer.h"
#include "reading/TableGeometry.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>

class Messages;
class PicDraw;
struct CurrentDeck;
struct DeckInPlay;
struct LayoutPos;
struct ReadingLayout;
struct TableTop;

// The parts of the program state the table shows; the view keeps references to them.
struct TableParts {
  const QString& appPath;
  const CurrentDeck& deck;
  TableGeometry& geometry;
  ReadingLayout& reading;
  DeckInPlay& deckInPlay;  // the shuffle animation lays the deck out card by card
  TableTop& top;
  const bool& soundsOn;
};

// Everything the user sees of a reading: the table with its table top, empty places and
// cards, the deck stack beside it, the card that flies from the deck, and the sounds.
// Pictures live in memory; the window shows them and is told when they move or change.
class TableView {
 public:
  static constexpr QPoint kTablePos{179, 11};
  static constexpr QSize kTableSize{571, 549};
  static constexpr int kDeckBoxLeft = 760;

  TableView(const TableParts& parts, PicDraw& draw, Messages& messages);

  ImageSurface table;    // the table, kept between redraws
  ImageSurface deckBox;  // the deck stack
  ImageSurface moving;   // the card in flight
  QPoint movingPos;      // in table pixels
  bool movingVisible = false;
  QPoint deckBoxPos{kDeckBoxLeft, 10};  // on the background panel
  bool deckBoxVisible = true;
  ImageSurface dragged;  // a card taken from the deck, carried over the window
  QPoint draggedPos;     // in window pixels
  bool draggedVisible = false;

  // The window's part: repaint after the deck box or the flying card moved.
  std::function<void()> onLayoutChanged;
  // The window's part: the colour of the panel round the table, set with the table top.
  std::function<void(quint32)> onOuterColor;
  // Animations run only while the window shows.
  std::function<bool()> isWindowVisible = [] { return true; };
  // 1 for real time; tests make the waits shorter.
  double timeScale = 1.0;

  // Screen pixels per design pixel on the table and the deck box: the window's scale times the
  // screen's own pixel ratio. The table keeps what it shows, stretched, until it is redrawn.
  void SetPixelRatio(double ratio);
  double pixelRatio() const { return pixelRatio_; }

  void LoadStackPieces();
  void ComputeTableGeometry();
  // The Test menu's grid check, on the current TableGridSize.
  void DrawGridCheck();

  void PaintTableTop();
  void DrawPositions();
  // Where DrawPositions writes position p's label ("3 Past") under its box, in table pixels;
  // empty for no such position.
  QRect LabelRect(int position) const;
  void DrawDealtCards();
  void RedrawTable();
  void DrawDeckStack();
  // Tiles the table with a picture; the failure's description, or nothing.
  QString TileTable(const QString& file);

  // The current deck's back picture file, as the table draws it.
  QString CardBackFile() const;
  // The card's picture at card size, turned when the card is reversed; held at the pixel ratio.
  QImage CardPicture(int card);
  // The same at the size it is drawn on the table: on a large table the large-table size.
  QImage DrawnPicture(int card);
  const CardPictureCache& pictures() const { return pictures_; }
  // Draws a picture at (X1, Y1) with its black frame; on a large table scaled to the large size.
  void DrawCardAt(const QImage& picture, int x1, int y1);
  // The flying card: show it for `card` at `from`, move it towards `to` in 8 steps.
  void ShowMovingCard(int card, QPoint from);
  void AnimateCardMove(QPoint from, QPoint to);
  void HideMovingCard();
  // The card taken from the deck while the user carries it.
  void ShowDraggedCard(int card, QPoint windowPos);
  void MoveDraggedCard(QPoint windowPos);
  void HideDraggedCard();
  // The flying card lands on a position's main place: scaled, sound, drawn, hidden.
  void LandMovingCard(int position);
  // What a slot shows at its drawn size: the card, or its back while it lies face down.
  QImage SlotPicture(const LayoutPos& pos, int slot);
  // A picture as it lies on the position: turned a quarter on a crossing position.
  QImage AsLaid(const LayoutPos& pos, const QImage& picture) const;
  // A card just turned face up flips over in its place: the back narrows to an edge and the
  // face widens from it, with the card sound.
  void TurnCardOver(int position, int slot);

  void Pause(double seconds);
  void PlayShuffleAnimation();
  void PlayCutAnimation();
  void PlaySound(const QString& relativePath);
  const SoundPlayer& sounds() const { return sounds_; }

  // Where the deck box's top-left corner and card k's edge lie in table pixels.
  QPoint DeckToTable(QPoint deckPoint) const { return deckPoint + deckBoxPos - kTablePos; }

 private:
  void TileWith(const QImage& tile);
  void WaitUntil(qint64 deadlineMs, const class QElapsedTimer& clock);
  void DrawStackPicture(int height, bool twoTops);
  void LayoutChanged();
  void DrawTurningCard(const QImage& picture, int x, int y, double width);

  // The card being turned over: drawn at a fraction of its width, its back or its face.
  struct Turning {
    int position = 0;
    int slot = 0;
    double width = 1;
    bool face = false;
  };
  std::optional<Turning> turning_;

  const QString& appPath_;
  const CurrentDeck& deck_;
  TableGeometry& geometry_;
  ReadingLayout& reading_;
  DeckInPlay& deckInPlay_;
  TableTop& top_;
  const bool& soundsOn_;
  PicDraw& draw_;
  Messages& messages_;
  SoundPlayer sounds_;
  CardPictureCache pictures_;
  QImage stackTop_, stackMid_, stackBottom_;
  QFont tableFont_;
  double pixelRatio_ = 1.0;
  QString reportedPicture_;  // the table-top picture already reported as unusable
  bool labelBacking_ = false;  // the table top as painted leaves the labels hard to read
};
