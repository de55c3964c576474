/*
 * Turns presses, moves and releases on the table and on the deck box into card moves. A plain left
 * click on the table turns a face-down card or opens the viewer. A Shift-drag lifts a laid card
 * and drops it on a free slot or at the bottom of the deck. A deck press takes a card: a click
 * places it through the host, and a drag lays it where it is released. The public drag fields
 * carry state from press to release, and the release clears them; flags_.Busy makes deck events
 * wait while a card is placed or turned.
 */
#include "reading/CardPointer.h"

#include "components/BusyScope.h"
#include "components/NumberText.h"
#include "reading/DeckOps.h"
#include "reading/Reading.h"
#include "reading/TableView.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"

#include <cstdlib>

namespace {

int Round(double value) { return static_cast<int>(RoundHalfEven(value)); }

}  // namespace

// Example: a left press with Ctrl held gives "1010"; any button other than left, right or middle
// gives the digit 0.
QString PointerCode(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const QChar digit = button == Qt::LeftButton ? u'1' : button == Qt::RightButton ? u'2' : button == Qt::MiddleButton ? u'4' : u'0';
  auto flag = [&](Qt::KeyboardModifier m) { return modifiers.testFlag(m) ? u'1' : u'0'; };
  return QString(digit) + flag(Qt::ShiftModifier) + flag(Qt::ControlModifier) + flag(Qt::AltModifier);
}

CardPointer::CardPointer(const PointerParts& parts, TableView& view, TableHost& host)
    : reading_(parts.reading),
      geometry_(parts.geometry),
      deckInPlay_(parts.deckInPlay),
      random_(parts.random),
      flags_(parts.flags),
      view_(view),
      host_(host) {}

DropTarget CardPointer::FindDropTarget(double x, double y) const {
  DropTarget target;
  // True when position CardCount lies inside Layout and already holds a main card.
  const bool lastFilled = reading_.CardCount >= 1 && reading_.CardCount < static_cast<int>(reading_.Layout.size()) &&
                          reading_.Layout[reading_.CardCount].Card != 0;
  // The card's corners follow from the release point less the grab offset. They are tried
  // top-left, top-right, bottom-right, bottom-left; when none ends the loop, the bottom-left
  // corner's hit decides.
  const double px = x - GrabX, py = y - GrabY;
  const double right = px + geometry_.CardPicW - 1, bottom = py + geometry_.CardPicH - 1;
  const double corners[4][2] = {{px, py}, {right, py}, {right, bottom}, {px, bottom}};
  PositionHit hit;
  for (const auto& corner : corners) {
    hit = HitTestPosition(reading_, geometry_, static_cast<float>(corner[0]), static_cast<float>(corner[1]));
    // While the last position is still empty, an occupied position gives way to an empty one.
    if (hit.position >= 1 && (hit.card == 0 || lastFilled)) break;
  }
  if (hit.position < 1) return target;
  const LayoutPos& pos = reading_.Layout[hit.position];
  target.position = hit.position;
  // On an empty position the card becomes the main card in slot 0. On an occupied one it takes the
  // first free extra slot, and with all three extras taken the drop has no target.
  if (hit.card == 0) return target;
  for (int slot = 1; slot <= 3; ++slot) {
    if (pos.Slot(slot) == 0) {
      target.slot = slot;
      return target;
    }
  }
  return DropTarget{};
}

void CardPointer::LayCard(const DropTarget& target, int card, const QImage& picture, bool faceDown) {
  LayoutPos& pos = reading_.Layout[target.position];
  pos.Slot(target.slot) = static_cast<qint16>(card);
  pos.SetFaceDown(target.slot, faceDown);
  // Each slot is drawn one ExtraStep further from X1, Y1, so slot 2 sits two steps right and down
  // of the main card.
  view_.DrawCardAt(view_.AsLaid(pos, picture), pos.X1 + target.slot * geometry_.ExtraStepX, pos.Y1 + target.slot * geometry_.ExtraStepY);
}

void CardPointer::ReturnUnlessOnTop(int index, int card) {
  // The check keeps a card that is already the deck's first byte from being inserted a second
  // time.
  if (!deckInPlay_.DeckString.isEmpty() && static_cast<unsigned char>(deckInPlay_.DeckString[0]) == card) return;
  ReturnCardAt(deckInPlay_, index, card);
  view_.DrawDeckStack();
}

void CardPointer::TablePress(const QString& code, double x, double y) {
  if (turning_) return;  // one click turns a card; the viewer waits for the next
  if (code == u"1000") {
    const PositionHit hit = HitTestPosition(reading_, geometry_, static_cast<float>(x), static_cast<float>(y));
    if (hit.position < 1) return;
    if (reading_.Layout[hit.position].IsFaceDown(hit.slot)) {
      TurnFaceUp(hit.position, hit.slot);
    } else if (openViewer) {
      openViewer(hit.position, hit.slot);
    }
  } else if (code == u"1100") {
    const PositionHit hit = HitTestPosition(reading_, geometry_, static_cast<float>(x), static_cast<float>(y));
    if (hit.position < 1 || hit.card == 0) return;
    LayoutPos& pos = reading_.Layout[hit.position];
    MovingCard = pos.Slot(hit.slot);
    MovingFaceDown = pos.IsFaceDown(hit.slot);
    // The card leaves its slot before the redraw, so the table shows the slot empty while the card
    // follows the pointer.
    pos.Slot(hit.slot) = 0;
    pos.SetFaceDown(hit.slot, false);
    view_.RedrawTable();
    TableDragActive = true;
    // The grab offset is the press point's distance from the position's corner, so the card keeps
    // its place under the pointer; a press at (130.6, 80) on a position at (100, 50) gives 31 and
    // 30.
    GrabX = Round(x - pos.X1);
    GrabY = Round(y - pos.Y1);
    DragX = pos.X1;
    DragY = pos.Y1;
    view_.ShowMovingCard(MovingFaceDown ? 0 : MovingCard, QPoint(DragX, DragY));
  } else if (code == u"2000") {
    const PositionHit hit = HitTestPosition(reading_, geometry_, static_cast<float>(x), static_cast<float>(y));
    if (hit.position >= 1 && showCardsMenu) showCardsMenu(hit.position);
  }
}

void CardPointer::TableMove(double x, double y) {
  if (!TableDragActive) return;
  DragX = Round(x - GrabX);
  DragY = Round(y - GrabY);
  view_.movingPos = QPoint(DragX, DragY);
  if (view_.onLayoutChanged) view_.onLayoutChanged();
}

void CardPointer::TableRelease(double x, double y) {
  // Nothing happens unless a Shift-drag holds a card and the view still shows it moving.
  if (!TableDragActive || MovingCard == 0 || !view_.movingVisible) return;
  const DropTarget target = FindDropTarget(x, y);
  if (target.position <= 0) {
    // Dropped off every position, the card is appended, which puts it at the bottom of the deck,
    // unless it is already the top card. The byte is the card's absolute value, so it goes back
    // upright.
    if (deckInPlay_.DeckString.isEmpty() || static_cast<unsigned char>(deckInPlay_.DeckString[0]) != MovingCard) {
      deckInPlay_.DeckString.append(static_cast<char>(std::abs(MovingCard)));
      view_.DrawDeckStack();
    }
  } else {
    LayCard(target, MovingCard, view_.CardPicture(MovingFaceDown ? 0 : MovingCard), MovingFaceDown);
  }
  MovingCard = 0;
  MovingFaceDown = false;
  view_.HideMovingCard();
  TableDragActive = false;
}

void CardPointer::FloatingCardClick() {
  // A click on the moving card ends the drag and hides the card; the release that follows then
  // finds no drag and does nothing.
  TableDragActive = false;
  view_.HideMovingCard();
}

QPoint CardPointer::DeckToWindow(double x, double y) const {
  // Rounds half to even and adds the deck box's origin.
  return QPoint(Round(x), Round(y)) + frames.deckOrigin;
}

void CardPointer::DeckPress(const QString& code, double x, double y) {
  if (flags_.Busy || code != u"1000") return;
  // The pressed height gives a deck index from 1; zero or less means the press missed the stack
  // and nothing is picked.
  DeckPickIndex = StackIndexAt(geometry_, y);
  if (DeckPickIndex <= 0) {
    DeckPickIndex = 0;
    return;
  }
  const QPoint window = DeckToWindow(x, y);
  // The box as it was pressed, before the card leaves it: a stack that grew since the window
  // was last resized takes clicks all over, and the release of a click lands inside.
  frames.deckRect = QRect(frames.deckOrigin, view_.deckBox.size());
  // TakeCardAt may clamp DeckPickIndex to the deck's length, so a later return goes back to the
  // index really taken.
  PickedCard = TakeCardAt(deckInPlay_, random_, DeckPickIndex);
  view_.DrawDeckStack();
  // An empty deck gives card 0, which cancels the pick.
  if (PickedCard == 0) {
    DeckPickIndex = 0;
    return;
  }
  // The card hangs left of the pointer: its top-right corner sits at the pointer.
  GrabX = geometry_.CardPicW;
  GrabY = 0;
  PickedFaceDown = deckInPlay_.DealFaceDownOn;
  view_.ShowDraggedCard(PickedFaceDown ? 0 : PickedCard, QPoint(window.x() - geometry_.CardPicW, window.y()));
}

// The first move of a held pick outside the deck box sets DeckPickState to 1, turning the click
// into a drag. Outside the box, only a pick already in state 1 moves on; inside it, any held pick
// follows the pointer.
void CardPointer::DeckMove(double x, double y) {
  if (flags_.Busy) return;
  const QPoint window = DeckToWindow(x, y);
  if (!frames.InDeck(window)) {
    if (DeckPickIndex != 0 && DeckPickState == 0) {
      DeckPickState = 1;
    } else if (!(DeckPickIndex != 0 && DeckPickState == 1)) {
      return;
    }
  }
  if (DeckPickIndex == 0) return;
  DragX = window.x() - GrabX;
  DragY = window.y() - GrabY;
  view_.MoveDraggedCard(QPoint(DragX, DragY));
}

void CardPointer::DeckRelease(double x, double y) {
  if (flags_.Busy) return;
  const QPoint window = DeckToWindow(x, y);
  const bool overTable = frames.InTable(window);
  // Tests the card's top-left corner, which during a drag can be over the table while the pointer
  // is not.
  const bool cardOverTable = DeckPickState != 0 && frames.InTable(QPoint(window.x() - GrabX, window.y() - GrabY));
  if (!overTable && !cardOverTable) {
    // Released inside the box, a pick still in state 0 is a click and is placed through the host,
    // going back to its index if placing fails. A dragged card released there goes back to its
    // index. Released anywhere else, it returns unless it is already on top.
    if (frames.InDeck(window)) {
      if (DeckPickIndex != 0 && DeckPickState == 0) {
        // Busy holds off the other deck events while PlacePickedCard runs.
        flags_.Busy = true;
        view_.HideDraggedCard();
        if (!PlacePickedCard(reading_, host_, DeckPickIndex, PickedCard, PickedFaceDown)) {
          ReturnCardAt(deckInPlay_, DeckPickIndex, PickedCard);
          view_.DrawDeckStack();
        }
        flags_.Busy = false;
      } else if (DeckPickIndex != 0 && DeckPickState == 1 && PickedCard != 0) {
        ReturnCardAt(deckInPlay_, DeckPickIndex, PickedCard);
        view_.DrawDeckStack();
      }
    } else if (PickedCard != 0) {
      ReturnUnlessOnTop(DeckPickIndex, PickedCard);
    }
  } else if (DeckPickIndex != 0 && DeckPickState == 1) {
    view_.MoveDraggedCard(QPoint(window.x() - geometry_.CardPicW, window.y()));
    const QPoint table = window - frames.tableOrigin;
    const DropTarget target = FindDropTarget(table.x(), table.y());
    if (target.position <= 0) {
      ReturnUnlessOnTop(DeckPickIndex, PickedCard);
    } else {
      LayCard(target, PickedCard, view_.dragged.image(), PickedFaceDown);
    }
  }
  // Every release ends the pick and hides the dragged card, whichever branch ran.
  DeckPickIndex = 0;
  DeckPickState = 0;
  PickedCard = 0;
  PickedFaceDown = false;
  TableDragActive = false;
  view_.HideDraggedCard();
}

void CardPointer::TurnFaceUp(int position, int slot) {
  // The program turns the card: commands and the deck wait until it lies face up.
  BusyScope busy(flags_.Busy);
  // turning_ makes TablePress ignore clicks that arrive while TurnCardOver runs.
  turning_ = true;
  reading_.Layout[position].SetFaceDown(slot, false);
  view_.TurnCardOver(position, slot);
  turning_ = false;
}
