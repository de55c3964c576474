#pragma once

#include "reading/LayoutPos.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// The reading on the table: its spread, the positions 0 (the spread's deck place) to CardCount
// with the cards dealt on them, and the name and question printed with it.
struct ReadingLayout {
  std::vector<LayoutPos> Layout = std::vector<LayoutPos>(1);
  int CardCount = 0;
  qint32 SpreadId = 0;
  QString SpreadName;
  int LargeTable = 0;  // 0: 7 x 4 table, 1: 8 x 5 table with large cards
  qint32 LastSpreadId = 1;
  QString PrintName;
  QString PrintQuestion;
  // Counts the readings laid on the table (new, rebuilt or loaded), so that what belongs to
  // one reading (its journal notes) can tell when another has taken its place.
  quint32 ReadingSerial = 0;
};

// Whether the program is in the middle of something that other commands must not interleave
// with: a deal (with its flying cards), or the program itself filling controls, moving a window
// or placing a card (handlers then stand still).
struct RunFlags {
  bool DealInProgress = false;
  bool Busy = false;
};
