#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// One position of the reading. The spread fills Row to Categories; the table drawing fills
// the box; the reading puts cards on it. Card numbers are negative for a reversed card.
struct LayoutPos {
  float Row = 0;
  float Col = 0;
  QString posName;
  QString Comment;
  QString Categories;
  // The card lies across the one at its place, turned a quarter (the Celtic Cross's "Crosses
  // You"); its label goes under the label of the card beneath. A property of the spread.
  bool Crossing = false;
  qint16 X1 = 0;
  qint16 Y1 = 0;
  qint16 X2 = 0;
  qint16 Y2 = 0;
  qint16 Card = 0;
  qint16 Extra1 = 0;
  qint16 Extra2 = 0;
  qint16 Extra3 = 0;
  // Which slots show their back on the table ("Deal Face Down"). A state of the table only:
  // reading files, reports and the spread store never see it.
  std::array<bool, 4> FaceDown{};

  // Slot 0 is the main card, slots 1 to 3 the extras laid on it.
  qint16& Slot(int slot) {
    switch (slot) {
      case 1: return Extra1;
      case 2: return Extra2;
      case 3: return Extra3;
      default: return Card;
    }
  }
  qint16 Slot(int slot) const { return const_cast<LayoutPos*>(this)->Slot(slot); }
  bool IsFaceDown(int slot) const { return slot >= 0 && slot <= 3 && FaceDown[slot] && Slot(slot) != 0; }
  void SetFaceDown(int slot, bool down) {
    if (slot >= 0 && slot <= 3) FaceDown[slot] = down;
  }

  friend bool operator==(const LayoutPos&, const LayoutPos&) = default;
};
