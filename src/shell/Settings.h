#pragma once

#include "components/WindowPlacement.h"

#include <QString>
#include <optional>

class Messages;
class QWidget;
struct ProgramState;

// "HTML Path" when the settings name none: empty, the HTML report copies its pictures beside it.
inline constexpr char kDefaultHTMLPath[] = "";
// The placeholder address earlier versions stored as the default; it reads as the default.
inline constexpr char kOldDefaultHTMLPath[] = "https://www.keswintarot.example/tarot/decks/";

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
  std::optional<qint64> ScaleTable;
  std::optional<qint64> KeepEveryReading;
  std::optional<qint64> AskKeepInJournal;
};

// Reads the "Tarot Deck" and "Table Top" sections of Tarot.ini into the state, with the
// defaults for what is missing, and restores the main window's placement when it is in
// its normal state (mainWindow may be null: batch mode and tests). The file is read once.
// A file too large to be a settings file is not read: every default is used and
// state.SettingsLeftAlone is set, so that nothing of this run is written over it.
void LoadSettings(ProgramState& state, QWidget* mainWindow);
// Start-up's report of a settings file that was too large to read.
void ReportSettingsLeftAlone(const ProgramState& state, Messages& messages);
// Writes the main window's placement (when normal) and both sections, in one atomic write.
// `error` receives the reason for a failure.
bool SaveSettings(ProgramState& state, QWidget* mainWindow, QString* error = nullptr);
// The save at exit: nothing is written over a file left alone at start; a save that fails is
// reported once, naming the file and the reason.
void SaveSettingsAtExit(ProgramState& state, QWidget* mainWindow, Messages& messages);

// Colours in settings: "&H" and exactly 7 upper-case hexadecimal digits.
QString ColorText(quint32 color);
