#pragma once

#include <QString>
#include <QStringList>

class ImageSurface;
class QImage;
class Surface;
struct ScreenScale;

// The drawing helpers every picture of the program goes through. Each works on the selected
// surface (a picture or the printer page), so the same code draws on screen and on paper.
// With no surface selected, drawing does nothing and measuring gives 0.
class PicDraw {
 public:
  // Selecting a surface sets the scale to that surface's twips per pixel.
  explicit PicDraw(ScreenScale& scale) : scale_(scale) {}

  // 0: the picture DrawPic; -1: the printer page; anything else: nowhere.
  int DrawTarget = 0;
  Surface* DrawPic = nullptr;
  // The page of the running print job, if any.
  Surface* Printer = nullptr;

  void pSurface(int mode);
  void pSurfacePic(Surface* picture);
  void pSurfaceOff();

  int pTextWd(const QString& text);
  int pTextHt();
  void pCharSize(int& width, int& height);
  void pLineHt(int& pitch, int& height);

  void pPrint(int x, int y, const QString& text);
  void prPrint(int x, int y, const QString& text);
  void pcxPrint(int x1, int x2, int y, const QString& text);
  void pcxyPrint(int x, int y, const QString& text);
  // Word-wraps the text from (left, top) down; stops at bottom, which then receives the first
  // free y below the text. An empty text leaves bottom as it was.
  void pTextBox(int left, int top, int right, int& bottom, const QString& text);
  // The wrapped lines for a column from left to right, without drawing.
  QStringList pTextWrap(int left, int right, const QString& text);
  // How many characters from `start` (1-based) fit on one line narrower than `width`.
  int pTextFit(int start, int width, const QString& text);
  static QStringList pTextLines(const QString& text);

  void FontSet(const QString& name, double size, bool bold, bool italic, bool underline);
  int pDrawWidth(int width);
  quint32 pForeColor(quint32 color);
  void pLine(int x1, int y1, int x2, int y2);
  void pBox(int x1, int y1, int x2, int y2);
  void pBoxFill(int x1, int y1, int x2, int y2, quint32 color);
  void pLineStyle(int x1, int y1, int x2, int y2, int style);
  // The picture scaled smoothly to width x height with its top-left corner at (x, y).
  void pPicPut(const QImage& picture, double x, double y, double width, double height);

  // Picture to picture, whatever surface is selected: a copy, and a copy turned by 180 degrees.
  static void pPicCopy(const ImageSurface& source, ImageSurface& destination, double x, double y);
  static void pPicRotate(const ImageSurface& source, ImageSurface& destination, double x, double y);

 private:
  Surface* Current() const;
  // A piece of a line is at least one character long, so an over-wide word still advances.
  int PieceLength(int start, int width, const QString& line);

  ScreenScale& scale_;
};

// The font substitutions the printer needs (exact, case-sensitive names).
QString PrinterFontName(const QString& name);
