#pragma once

#include "components/WindowPlacement.h"

#include <QString>
#include <optional>

class QWidget;
struct ProgramState;

// The maker's web location of deck pictures, used by HTML reports when the settings name none.
inline constexpr char kDefaultHTMLPath[] = "https://www.keswintarot.example/tarot/decks/";

// The numbers the settings file held for the menu options (nothing where the key reads
// as empty). An option the user left alone is written back with its number, so a value other
// than 0 or 1 survives a save.
struct StoredOptionNumbers {
  std::optional<qint64> ReversedCards;
  std::optional<qint64> AstroKeys;
  std::optional<qint64> AutoQuestion;
  std::optional<qint64> Sounds;
  std::optional<qint64> ReversedMeanings;
  std::optional<qint64> DealFaceDown;
};

// Reads the "Tarot Deck" and "Table Top" sections of Tarot.ini into the state, with the
// defaults for what is missing, and restores the main window's placement when it is in
// its normal state (mainWindow may be null: batch mode and tests).
void LoadSettings(ProgramState& state, QWidget* mainWindow);
// Writes the main window's placement (when normal) and both sections, in one atomic write.
// A file that cannot be written is not reported.
bool SaveSettings(ProgramState& state, QWidget* mainWindow);

// Colours in settings: "&H" and exactly 7 upper-case hexadecimal digits.
QString ColorText(quint32 color);
