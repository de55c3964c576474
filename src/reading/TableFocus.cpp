/*
 * Moves the keyboard focus between positions. The numbered steps use plain arithmetic with
 * wrap-round; the arrow steps score every position by its Col/Row offset from the current one.
 */
#include "reading/TableFocus.h"

#include "reading/ReadingLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

int MoveFocus(const ReadingLayout& reading, int current, FocusStep step) {
  const int count = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  if (count < 1) return 0;
  if (current < 1 || current > count) return 1;
  switch (step) {
    case FocusStep::First: return 1;
    case FocusStep::Last: return count;
    // For example, with count 5, Next from 5 gives 1 and Previous from 1 gives (1 + 3) % 5 + 1 =
    // 5.
    case FocusStep::Next: return current % count + 1;
    case FocusStep::Previous: return (current + count - 2) % count + 1;
    default: break;
  }
  // Direction in (column, row) terms.
  const double dx = step == FocusStep::Right ? 1 : step == FocusStep::Left ? -1 : 0;
  const double dy = step == FocusStep::Down ? 1 : step == FocusStep::Up ? -1 : 0;
  const LayoutPos& from = reading.Layout[current];
  int best = current;
  double bestScore = std::numeric_limits<double>::infinity();
  for (int i = 1; i <= count; ++i) {
    const LayoutPos& to = reading.Layout[i];
    const double col = to.Col - from.Col, row = to.Row - from.Row;
    const double ahead = col * dx + row * dy;
    // Positions level with or behind the current one are skipped, and so are ones on the same
    // place; when none remain, best stays current.
    if (ahead <= 0) continue;
    const double aside = std::abs(col * dy - row * dx);
    // A position off to the side counts twice its offset, so the row or column straight ahead wins.
    const double score = ahead + 2 * aside;
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}
