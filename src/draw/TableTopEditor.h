#pragma once

#include "components/ScreenScale.h"
#include "draw/PicDraw.h"
#include "draw/Surface.h"
#include "draw/TableTop.h"

#include <QImage>
#include <QString>
#include <vector>

class Messages;

// One picture of the program's Tiles folder, as the table-top dialog lists it.
struct TileEntry {
  QString path;           // full path, real name
  QString caption;        // "02 Light Blue Marble", or the file name for other pictures
  QImage icon;            // small preview; null when the picture cannot be read
  quint32 foreground = 0; // the text colour that reads best on it
};

// What the table-top dialog does, without the window: it holds the pending choice (picture,
// style and the three colours), draws the preview, and gives the table top that OK commits.
// The settings themselves are not touched, so a cancelled dialog changes nothing.
class TableTopEditor {
 public:
  static constexpr QSize kPreviewSize{300, 220};
  static constexpr QSize kIconSize{40, 40};
  enum Swatch { Back = 0, Fore = 1, Maximize = 2 };

  // `cardBack` is the current deck's back, shown on the preview's card; without it a plain card.
  TableTopEditor(const TableTop& current, const QString& appPath, Messages& messages,
                 const QString& cardBack = QString());

  const std::vector<TileEntry>& tiles() const { return tiles_; }
  // The tile list's entry that is the pending picture; -1 for none.
  int tileRow() const { return tileRow_; }
  int style() const { return top_.BackgroundStyle; }
  quint32 color(Swatch which) const;
  // The pending picture; it shows and is kept only with a style other than None.
  const QString& pictureFile() const { return top_.BackgroundFile; }
  // The table as it will look: colours, picture in its style, a sample card and an empty place.
  const QImage& preview() const { return preview_.image(); }

  void SetStyle(int style);
  void SetColor(Swatch which, quint32 color);
  // A picture from the tile list or from anywhere: one that cannot be read is reported and
  // changes nothing (false). A tile also brings its text colour; with style None the picture
  // is tiled.
  bool ChooseTile(int row);
  bool ChoosePicture(const QString& path);

  // The table top that OK gives: no picture and style None when a newly chosen picture cannot
  // be opened; a stored picture that cannot be shown is kept until the user changes it.
  TableTop Result() const;

  // The text colour for a picture: black or white, whichever contrasts more with its average.
  static quint32 ReadableForeground(const QImage& picture);

  // How the text colour stands against the table as it will look (the picture in its style, or
  // the background colour), and the dialog's warning when it is below 3:1 ("" otherwise).
  double TextContrast() const;
  QString ContrastWarning() const;

 private:
  void ListTiles();
  bool TakePicture(const QString& path, QImage& picture);
  void FindTileRow();
  void Redraw();
  // After the background changed: a text colour below 3:1 becomes black or white, whichever
  // reads better; the user's own colour choice is left alone.
  void KeepTextReadable();
  double BackgroundLuminance() const;

  QString appPath_;
  Messages& messages_;
  TableTop top_;
  QImage picture_;  // the pending picture, loaded
  QString storedFile_;  // the picture the settings hold
  QImage sampleCard_;
  std::vector<TileEntry> tiles_;
  int tileRow_ = -1;
  ScreenScale scale_;
  PicDraw draw_{scale_};
  ImageSurface preview_;
};
