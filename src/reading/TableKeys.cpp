/*
 * Turns table key presses into focus moves and commands on the framed position, and keeps the
 * framed position and whether its frame shows. Key returns true for every key it consumes, so the
 * caller passes only the others on.
 */
#include "reading/TableKeys.h"

#include "reading/ReadingLayout.h"
#include "reading/TableFocus.h"

#include <optional>

namespace {

std::optional<FocusStep> StepOf(int key) {
  switch (key) {
    case Qt::Key_Left: return FocusStep::Left;
    case Qt::Key_Right: return FocusStep::Right;
    case Qt::Key_Up: return FocusStep::Up;
    case Qt::Key_Down: return FocusStep::Down;
    case Qt::Key_PageDown: return FocusStep::Next;
    case Qt::Key_PageUp: return FocusStep::Previous;
    case Qt::Key_Home: return FocusStep::First;
    case Qt::Key_End: return FocusStep::Last;
    default: return std::nullopt;
  }
}

}  // namespace

// A stored focus past a smaller spread reads as none without being cleared, so it comes back if
// the spread grows again.
int TableKeys::focused() const { return focused_ >= 1 && focused_ <= reading_.CardCount ? focused_ : 0; }

void TableKeys::TabbedIn() {
  shown_ = true;
  if (focused() == 0) focused_ = MoveFocus(reading_, 0, FocusStep::First);
}

bool TableKeys::Key(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad flag is dropped, so keypad arrows and Enter act like the main ones.
  const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
  if (held == Qt::NoModifier) {
    if (const auto step = StepOf(key)) {
      // While the frame is hidden a key only shows it, where it was last or on position 1.
      if (frameShown()) {
        focused_ = MoveFocus(reading_, focused(), *step);
      } else if (focused() == 0) {
        focused_ = MoveFocus(reading_, 0, FocusStep::First);
      }
      // An empty spread leaves the focus at 0, so the frame stays hidden, yet the key is still
      // consumed.
      shown_ = focused() > 0;
      return true;
    }
  }
  const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && held == Qt::NoModifier;
  const bool menu = (key == Qt::Key_Menu && held == Qt::NoModifier) || (key == Qt::Key_F10 && held == Qt::ShiftModifier);
  // P is the table's key only while a placeCard handler is set; otherwise it is left to the
  // window.
  const bool place = key == Qt::Key_P && held == Qt::NoModifier && placeCard;
  if (!enter && !menu && !place) return false;
  // With the frame hidden, command keys are swallowed without acting.
  if (!frameShown()) return true;
  if (enter && openViewer) openViewer(focused());
  if (menu && showCardsMenu) showCardsMenu(focused());
  if (place) placeCard(focused());
  return true;
}
