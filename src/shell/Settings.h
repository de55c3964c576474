#pragma once

#include <QSize>
#include <QString>
#include <optional>

class IniFile;
class QWidget;
struct ProgramState;

// The maker's web location of deck pictures, used by HTML reports when the settings name none.
inline constexpr char kDefaultHTMLPath[] = "https://www.keswintarot.example/tarot/decks/";

// Reads the "Tarot Deck" and "Table Top" sections of Tarot.ini into the state, with the
// defaults for what is missing, and restores the main window's placement when it is in
// its normal state (mainWindow may be null: batch mode and tests).
void LoadSettings(ProgramState& state, QWidget* mainWindow);
// Writes the main window's placement (when normal) and both sections, in one atomic write.
// A file that cannot be written is not reported.
bool SaveSettings(ProgramState& state, QWidget* mainWindow);

// A window placement as stored, in twips.
struct StoredPlacement {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const StoredPlacement&, const StoredPlacement&) = default;
};

// Nothing when any of the four keys reads as empty.
std::optional<StoredPlacement> ReadPlacement(const IniFile& ini, const QString& section);

enum class PlacementChoice {
  Keep,     // a key is missing: the window stays where it is
  Default,  // unusable: top-left corner of the screen, 800 x 600 pixels
  Stored,   // move and size the window to the stored values
};
// The usability rule for a stored placement on a screen of the given size in twips.
PlacementChoice ChoosePlacement(const std::optional<StoredPlacement>& stored, QSize screenTwips,
                                bool isMainWindow, float twipsPerPixelX, float twipsPerPixelY);

void RestoreWindowPlacement(ProgramState& state, QWidget& window, const QString& section, bool isMainWindow);
// Returns a maximized or minimized window to normal first.
void SaveWindowPlacement(const ProgramState& state, QWidget& window, const QString& section, IniFile& ini);
bool SaveWindowPlacement(const ProgramState& state, QWidget& window, const QString& section);

// Colours in settings: "&H" and exactly 7 upper-case hexadecimal digits.
QString ColorText(quint32 color);
