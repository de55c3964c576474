#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class TableHost;
class TableView;
class TarotRandom;
struct DeckInPlay;
struct ReadingLayout;
struct RunFlags;
struct TableGeometry;

// The parts of the program state that cards in the hand change or measure.
struct PointerParts {
  ReadingLayout& reading;
  const TableGeometry& geometry;
  DeckInPlay& deckInPlay;
  TarotRandom& random;
  RunFlags& flags;
};

// The four-character code of a press: the button's digit ("1" left, "2" right, "4" middle),
// then "1" or "0" for Shift, Ctrl and Alt.
QString PointerCode(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

// Where the deck box and the table lie in the window, in pixels. The origins follow the boxes
// as they move (the deck box shrinks from its top as cards leave it) and convert points between
// frames. The rectangles decide whether the pointer is over the deck or the table: the window
// keeps them when it is resized, and a pick takes the deck's again as the press finds it, so
// that the box shrinking under the pointer does not turn a click into a release beside it.
struct PointerFrames {
  QPoint deckOrigin;
  QPoint tableOrigin;
  QRect deckRect;
  QRect tableRect;

  bool InDeck(QPoint window) const { return deckRect.contains(window); }
  bool InTable(QPoint window) const { return tableRect.contains(window); }
};

struct DropTarget {
  int position = -1;
  int slot = 0;
};

// The cards in the user's hand: picking from the deck by click or drag, Shift-dragging dealt
// cards, right clicks for the Cards menu and clicks that open the card viewer (or turn a card
// that lies face down).
class CardPointer {
 public:
  CardPointer(const PointerParts& parts, TableView& view, TableHost& host);

  int DragX = 0;
  int DragY = 0;
  int GrabX = 0;
  int GrabY = 0;
  int MovingCard = 0;
  bool TableDragActive = false;
  int DeckPickIndex = 0;
  int DeckPickState = 0;
  int PickedCard = 0;
  bool MovingFaceDown = false;  // the card taken by a Shift-drag lay face down
  bool PickedFaceDown = false;  // the card taken from the deck will land face down
  PointerFrames frames;

  std::function<void(int position, int slot)> openViewer;
  std::function<void(int position)> showCardsMenu;

  void TablePress(const QString& code, double x, double y);
  void TableMove(double x, double y);
  void TableRelease(double x, double y);
  void FloatingCardClick();
  void DeckPress(const QString& code, double x, double y);
  void DeckMove(double x, double y);
  void DeckRelease(double x, double y);
  // A face-down card turns face up in its place (with its flip); the next click opens the viewer.
  void TurnFaceUp(int position, int slot);

  // Where a card dragged with the current grab offset and released at (x, y) would land.
  DropTarget FindDropTarget(double x, double y) const;

 private:
  QPoint DeckToWindow(double x, double y) const;
  // Lays a card on a slot of a position and draws it there.
  void LayCard(const DropTarget& target, int card, const class QImage& picture, bool faceDown = false);
  // Puts a card back at `index`, unless the deck's first card is that very card.
  void ReturnUnlessOnTop(int index, int card);

  ReadingLayout& reading_;
  const TableGeometry& geometry_;
  DeckInPlay& deckInPlay_;
  TarotRandom& random_;
  RunFlags& flags_;
  TableView& view_;
  TableHost& host_;
  bool turning_ = false;
};
