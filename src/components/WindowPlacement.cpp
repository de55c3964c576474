/*
 * Converts window placements between the pixels windows use and the twips kept in an ini file. On
 * restore, the four stored keys are read, ChoosePlacement judges them against the screen, and the
 * window is moved and given an outer size. Saving writes position and outer size back, section by
 * section. Outer sizes need the window manager's frame, which may not exist yet. In that case a
 * FrameWatch child object waits for the frame and subtracts it once. The shared `busy` flag is
 * raised while a restore moves the window.
 */
#include "components/WindowPlacement.h"

#include "components/Ini.h"
#include "components/BusyScope.h"
#include "components/NumberText.h"
#include "components/ScreenScale.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

constexpr int kDefaultWidthPx = 800;
constexpr int kDefaultHeightPx = 600;

// With no screen, an 800 x 600 pixel screen is assumed; at 15 twips a pixel a 1920 x 1080 screen
// is 28800 x 16200 twips.
QSize ScreenSizeTwips(const ScreenScale& scale, const QWidget& window) {
  const QScreen* screen = window.screen();
  const QSize px = screen ? screen->geometry().size() : QSize(kDefaultWidthPx, kDefaultHeightPx);
  return QSize(static_cast<int>(std::lround(px.width() * scale.TwipsPerPixelX)),
               static_cast<int>(std::lround(px.height() * scale.TwipsPerPixelY)));
}

// Zero by zero until the window manager has framed the window, which is the test ResizeOuter and
// Fit rely on.
QSize FrameSize(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

// The object name is how Of finds a window's existing watch, so repeated ResizeOuter calls share
// one watch.
const QString kFrameWatchName = QStringLiteral("keswinFrameWatch");

// Fits the inside of a window to its wanted outer size when the frame first becomes known.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kFrameWatchName);
    window.installEventFilter(this);
  }

  // Looks only among direct children; a new watch is parented to the window and dies with it.
  static FrameWatch& Of(QWidget& window) {
    QObject* found = window.findChild<QObject*>(kFrameWatchName, Qt::FindDirectChildrenOnly);
    if (auto* watch = dynamic_cast<FrameWatch*>(found)) return *watch;
    return *new FrameWatch(window);
  }

  // The wanted outer size; each ResizeOuter before the frame is known overwrites it, so the last
  // one wins.
  QSize outer;

 protected:
  // Always returns false, so the window still receives every event it watches.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) Fit();
    return false;
  }

 private:
  // Acts only once the window is shown, normal and framed. With outer 800 x 600 and a frame of 2 x
  // 30, the inside becomes 798 x 570. The name is cleared before deleteLater so a ResizeOuter
  // arriving before deletion makes a fresh watch instead of finding this dying one.
  void Fit() {
    if (!window_.isVisible() || !IsNormalWindow(window_)) return;
    const QSize frame = FrameSize(window_);
    if (frame.isNull()) return;
    // Done: from here on the user's own sizing is left alone.
    window_.removeEventFilter(this);
    setObjectName(QString());
    deleteLater();
    window_.resize(outer - frame);
  }

  QWidget& window_;
};

}  // namespace

QSize OuterSize(const QWidget& window) { return window.frameGeometry().size(); }

// Before the frame is known, frame is zero and the inside takes the whole outer size until Fit
// corrects it.
void ResizeOuter(QWidget& window, QSize outer) {
  const QSize frame = FrameSize(window);
  window.resize(outer - frame);
  // Without a frame yet (not shown, or not yet framed), watch for it; a desktop without a
  // window manager never frames the window, and the watch then simply stays idle.
  if (frame.isNull()) FrameWatch::Of(window).outer = outer;
}

// Keys are read in order and the first empty one gives nothing; numbers are read leniently and
// clamped into int range.
std::optional<StoredPlacement> ReadPlacement(const IniFile& ini, const QString& section) {
  StoredPlacement placement;
  int* fields[] = {&placement.Left, &placement.Top, &placement.Width, &placement.Height};
  const char* keys[] = {"Left", "Top", "Width", "Height"};
  for (int i = 0; i < 4; ++i) {
    const QString text = ini.ReadString(section, QString::fromLatin1(keys[i]));
    if (text.isEmpty()) return std::nullopt;
    *fields[i] = ClampToInt32(LenientNumber(text));
  }
  return placement;
}

// A placement must fit wholly on the screen. On a 28800-twip-wide screen, Left 20000 with Width
// 12000 fails, since 20000 > 16800, and gives Default. A main window must also be at least 800 x
// 600 pixels; at 15 twips a pixel that is 12000 x 9000 twips.
PlacementChoice ChoosePlacement(const std::optional<StoredPlacement>& stored, QSize screenTwips,
                                bool isMainWindow, float twipsPerPixelX, float twipsPerPixelY) {
  if (!stored) return PlacementChoice::Keep;
  const StoredPlacement& p = *stored;
  const bool unusable = p.Width <= 0 || p.Width > screenTwips.width() || p.Height <= 0 ||
                        p.Height > screenTwips.height() || p.Left < 0 ||
                        p.Left > screenTwips.width() - p.Width || p.Top < 0 ||
                        p.Top > screenTwips.height() - p.Height ||
                        (isMainWindow && (p.Width / twipsPerPixelX < kDefaultWidthPx ||
                                          p.Height / twipsPerPixelY < kDefaultHeightPx));
  return unusable ? PlacementChoice::Default : PlacementChoice::Stored;
}

// Loads the settings file anew on each call.
void RestoreWindowPlacement(const PlacementStore& store, QWidget& window, const QString& section, bool isMainWindow) {
  RestoreWindowPlacement(store, IniFile::Load(store.settingsPath), window, section, isMainWindow);
}

void RestoreWindowPlacement(const PlacementStore& store, const IniFile& ini, QWidget& window, const QString& section,
                            bool isMainWindow) {
  const ScreenScale& scale = store.scale;
  const auto stored = ReadPlacement(ini, section);
  const PlacementChoice choice = ChoosePlacement(stored, ScreenSizeTwips(scale, window), isMainWindow,
                                                 scale.TwipsPerPixelX, scale.TwipsPerPixelY);
  if (choice == PlacementChoice::Keep) return;
  // Taken only after the Keep case, so a window that stays put never raises `busy`.
  BusyScope moving(store.busy);
  if (choice == PlacementChoice::Default) {
    window.move(0, 0);
    ResizeOuter(window, QSize(kDefaultWidthPx, kDefaultHeightPx));
    return;
  }
  // Twips are divided back into pixels and rounded: Left 1500 at 15 twips a pixel moves the window
  // to x 100.
  window.move(static_cast<int>(std::lround(stored->Left / scale.TwipsPerPixelX)),
              static_cast<int>(std::lround(stored->Top / scale.TwipsPerPixelY)));
  ResizeOuter(window, QSize(static_cast<int>(std::lround(stored->Width / scale.TwipsPerPixelX)),
                            static_cast<int>(std::lround(stored->Height / scale.TwipsPerPixelY))));
}

void SaveWindowPlacement(const ScreenScale& scale, QWidget& window, const QString& section, IniFile& ini) {
  // The maximized or minimized geometry is not what should be stored, so the normal one is
  // restored before reading it.
  if (!IsNormalWindow(window)) window.showNormal();
  // Pixels times scale, rounded: 100 pixels at 15 twips a pixel writes "1500".
  auto twips = [](int px, float perPixel) { return QString::number(std::lround(px * perPixel)); };
  ini.WriteString(section, QStringLiteral("Left"), twips(window.x(), scale.TwipsPerPixelX));
  ini.WriteString(section, QStringLiteral("Top"), twips(window.y(), scale.TwipsPerPixelY));
  // The outer size is written, matching what ResizeOuter restores, so a save and restore round
  // trip keeps the window's size.
  const QSize outer = OuterSize(window);
  ini.WriteString(section, QStringLiteral("Width"), twips(outer.width(), scale.TwipsPerPixelX));
  ini.WriteString(section, QStringLiteral("Height"), twips(outer.height(), scale.TwipsPerPixelY));
}

// Only this section's four keys change; other sections in the file are kept, and the result of
// writing the file is returned.
bool SaveWindowPlacement(const PlacementStore& store, QWidget& window, const QString& section) {
  IniFile ini = IniFile::Load(store.settingsPath);
  SaveWindowPlacement(store.scale, window, section, ini);
  return ini.Save(store.settingsPath);
}

bool IsNormalWindow(const QWidget& window) { return !window.isMaximized() && !window.isMinimized(); }
