#pragma once

#include <Qt>
#include <functional>

struct ReadingLayout;

// The keyboard on the table: the arrows, Page Up / Page Down and Home / End move a focus frame
// between the positions, Enter opens the card viewer on the framed position, and the menu key
// (or Shift+F10) opens its Cards menu and P places a card on it by name. The frame shows from the first such key on.
class TableKeys {
 public:
  explicit TableKeys(const ReadingLayout& reading) : reading_(reading) {}

  // The framed position, 0 for none; kept within the spread's positions.
  int focused() const;
  bool frameShown() const { return shown_ && focused() > 0; }
  // Tab has brought the focus to the table: the frame shows (on position 1 the first time).
  void TabbedIn();
  // The mouse is in use: the frame hides until a key moves it again (from where it was).
  void MousePressed() { shown_ = false; }

  std::function<void(int position)> openViewer;
  std::function<void(int position)> showCardsMenu;
  // "P": choose the card that lies on the framed position.
  std::function<void(int position)> placeCard;

  // True when the key was the table's; a key the table does not use is left to the window.
  bool Key(int key, Qt::KeyboardModifiers modifiers);

 private:
  const ReadingLayout& reading_;
  int focused_ = 0;
  bool shown_ = false;
};
