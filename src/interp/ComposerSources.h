#pragma once

#include <QString>

struct CurrentDeck;
struct QuestionState;

// What composing a card's captions and texts reads besides the reading itself: the program's
// folder (database and key files), the deck's names and pictures, the question's categories
// and names, and the "Astrological Keys" and "Reversed Meanings" options.
struct ComposerSources {
  const QString& appPath;
  const CurrentDeck& deck;
  const QuestionState& question;
  bool astroKeysOn = false;
  bool reversedMeaningsOn = false;
};
