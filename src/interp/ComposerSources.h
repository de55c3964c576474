#pragma once

#include "components/ProgramFolders.h"

#include <QString>

struct CurrentDeck;
struct QuestionState;

// What composing a card's captions and texts reads besides the reading itself: the folders
// (the database and the shipped key files), the deck's names and pictures, the question's categories
// and names, and the "Astrological Keys" and "Reversed Meanings" options.
struct ComposerSources {
  const ProgramFolders& folders;
  const CurrentDeck& deck;
  const QuestionState& question;
  bool astroKeysOn = false;
  bool reversedMeaningsOn = false;
};
