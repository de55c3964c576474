#pragma once

#include "reading/ReadingLayout.h"

#include <QString>

// The spread the benchmarks time: 78 positions on the larger table, 16 to a row, every card of
// the deck dealt and every other one reversed; each place has a label, a comment and all the
// question categories, so reports compose every text.
inline ReadingLayout EveryCardSpread() {
  ReadingLayout reading;
  reading.CardCount = 78;
  reading.LargeTable = 1;
  reading.Layout.assign(79, LayoutPos{});
  for (int i = 1; i <= 78; ++i) {
    LayoutPos& pos = reading.Layout[static_cast<size_t>(i)];
    pos.posName = QStringLiteral("Position %1").arg(i);
    pos.Comment = QStringLiteral("What this place of the spread stands for.");
    pos.Categories = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
    pos.Card = static_cast<qint16>(i % 2 ? i : -i);
    pos.Row = static_cast<float>((i - 1) / 16) * 0.9F;
    pos.Col = static_cast<float>((i - 1) % 16) * 0.45F;
  }
  return reading;
}
