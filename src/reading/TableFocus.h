#pragma once

struct ReadingLayout;

// Keys that move the keyboard's focus frame over the table's positions.
enum class FocusStep { Left, Right, Up, Down, Next, Previous, First, Last };

// The position the focus frame moves to from `current` (1 to CardCount; anything else is no
// focus yet, and any step then lands on position 1). The arrows go to the nearest position in
// their direction by the grid places, preferring ones straight ahead, and stay put when there
// is none; Next and Previous go by number and wrap round, so every position can be reached even
// where two lie on the same place. 0 when the spread has no positions.
int MoveFocus(const ReadingLayout& reading, int current, FocusStep step);
