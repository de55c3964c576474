#pragma once

#include <QSize>
#include <QString>
#include <optional>

class IniFile;
class QWidget;
struct ScreenScale;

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

// Where placements are kept and how they are scaled. `busy` is raised while a window is moved,
// so that its move and resize handlers stand still.
struct PlacementStore {
  const ScreenScale& scale;
  QString settingsPath;
  bool& busy;
};

void RestoreWindowPlacement(const PlacementStore& store, QWidget& window, const QString& section, bool isMainWindow);
// The same from settings already read.
void RestoreWindowPlacement(const PlacementStore& store, const IniFile& ini, QWidget& window, const QString& section,
                            bool isMainWindow);
// Returns a maximized or minimized window to normal first; the size written is the outer one.
void SaveWindowPlacement(const ScreenScale& scale, QWidget& window, const QString& section, IniFile& ini);
bool SaveWindowPlacement(const PlacementStore& store, QWidget& window, const QString& section);

// Neither maximized nor minimized.
bool IsNormalWindow(const QWidget& window);

// Placements and the built-in window sizes mean the outer window, frame included, so that the
// window manager's frame does not shrink a window each time its placement is restored.
QSize OuterSize(const QWidget& window);
// Gives a top-level window the outer size `outer`. The frame is known only once the window
// manager has framed the shown window: until then the inside takes the whole size, and the
// frame is taken off once, as soon as it is known.
void ResizeOuter(QWidget& window, QSize outer);
