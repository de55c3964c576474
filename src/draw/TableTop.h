#pragma once

#include <QString>
#include <QtGlobal>

// Named colours of the table top, 0x00BBGGRR.
inline constexpr quint32 kDefaultBackgroundColor = 0xC0FFFF;  // light yellow
inline constexpr quint32 kDefaultForegroundColor = 0x000000;
inline constexpr quint32 kDefaultMaximizeColor = 0x808080;

// The table top: its picture and how it is laid, the table's background and text colours, and
// the colour of the panel round the table. Changed by the settings and the table-top reset.
struct TableTop {
  QString BackgroundFile;
  int BackgroundStyle = 2;  // 0 none, 1 centre, 2 tile, 3 stretch
  quint32 BackgroundColor = kDefaultBackgroundColor;
  quint32 ForegroundColor = kDefaultForegroundColor;
  quint32 MaximizeColor = kDefaultMaximizeColor;
};

// Restores the five table-top settings to their defaults; draws and writes nothing.
void ResetTableTop(TableTop& top, const QString& appPath);
