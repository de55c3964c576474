#pragma once

#include <QString>
#include <QtGlobal>

// Named colours of the table top, 0x00BBGGRR.
inline constexpr quint32 kDefaultBackgroundColor = 0xC0FFFF;  // light yellow
inline constexpr quint32 kDefaultForegroundColor = 0x000000;
inline constexpr quint32 kDefaultMaximizeColor = 0x808080;

// The shipped tile the table starts with, relative to the program's folder.
inline constexpr char kDefaultTableTopFile[] = "Tiles/02.jpg";

// The table top: its picture and how it is laid, the table's background and text colours, and
// the colour of the panel round the table. Changed by the settings, the table-top dialog and
// the table-top reset. BackgroundFile is a full path (empty for none).
struct TableTop {
  QString BackgroundFile;
  int BackgroundStyle = 2;  // 0 none, 1 centre, 2 tile, 3 stretch
  quint32 BackgroundColor = kDefaultBackgroundColor;
  quint32 ForegroundColor = kDefaultForegroundColor;
  quint32 MaximizeColor = kDefaultMaximizeColor;

  bool operator==(const TableTop&) const = default;
};

// Restores the five table-top settings to their defaults; draws and writes nothing.
void ResetTableTop(TableTop& top, const QString& appPath);

// The picture as the settings file keeps it: inside the program's folder, the file's real name
// relative to that folder (so the folder can move); elsewhere its full path. A name that
// Windows-1252 cannot hold is kept as PathToCp1252Value writes it, never with "?".
QString TableTopFileToStore(const QString& file, const QString& appPath);
// The full path of a stored picture: a relative one lies in the program's folder.
QString TableTopFileFromStore(const QString& stored, const QString& appPath);

class QImage;

// The table-top picture, or a null picture and `fault` saying why it cannot be shown: missing,
// a folder, not a regular file (a FIFO is never opened) or not a picture that can be decoded.
QImage ReadTableTopPicture(const QString& file, QString& fault);
// The message for such a picture: it names the file and says that the setting stays.
QString TableTopPictureMessage(const QString& file, const QString& fault);

// The names of the shipped tiles "00.jpg" to "21.jpg", in order.
extern const char* const kTileNames[22];
