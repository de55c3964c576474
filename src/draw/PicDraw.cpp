/*
 * Sends text and drawing calls to the Surface that DrawTarget selects, so the same layout code
 * draws on a picture or the printer page. With no surface, drawing is skipped and measuring
 * returns 0. Text layout uses 1-based positions: pTextLines splits on CR LF, and pTextFit grows a
 * candidate one space-delimited word at a time until it is too wide. pTextWrap and pTextBox cut
 * lines into pieces with PieceLength; the first returns the pieces and the second prints them one
 * text height apart. Selecting a surface also updates the shared ScreenScale's twips per pixel.
 */
#include "draw/PicDraw.h"

#include "components/NumberText.h"
#include "draw/Surface.h"
#include "components/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

// Ties round to even through RoundHalfEven: 2.5 gives 2 and 3.5 gives 4.
int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }

// Only the space character is trimmed; tabs and other whitespace stay.
QString TrimTrailing(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return text.left(end);
}

QString TrimBlanks(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  return TrimTrailing(text.mid(start));
}

}  // namespace

QString PrinterFontName(const QString& name) {
  // Only exact, case-sensitive names are replaced.
  if (name == u"Ms Sans Serif") return QStringLiteral("Arial");
  if (name == u"Velquin") return QStringLiteral("VelquinTT");
  return name;
}

Surface* PicDraw::Current() const {
  // 0 selects the picture and -1 the printer. Any other value gives null, which each caller takes
  // as "do nothing".
  if (DrawTarget == 0) return DrawPic;
  if (DrawTarget == -1) return Printer;
  return nullptr;
}

void PicDraw::pSurface(int mode) {
  if (mode == 0) {
    DrawTarget = 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is used: 1440 / 96 = 15 twips per pixel.
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    scale_.TwipsPerPixelX = scale_.TwipsPerPixelY = static_cast<float>(1440.0 / dpi);
  } else if (mode == 1) {
    DrawTarget = -1;
    // With no Printer set, the target still becomes -1 but the scale keeps its values. Modes other
    // than 0 and 1 change nothing.
    if (Printer) {
      scale_.TwipsPerPixelX = static_cast<float>(Printer->TwipsPerPixelX());
      scale_.TwipsPerPixelY = static_cast<float>(Printer->TwipsPerPixelY());
    }
  }
}

void PicDraw::pSurfacePic(Surface* picture) {
  DrawPic = picture;
  pSurface(0);
}

// DrawTarget stays as it is, so with target 0 Current now returns null and drawing stops.
void PicDraw::pSurfaceOff() { DrawPic = nullptr; }

int PicDraw::pTextWd(const QString& text) {
  Surface* s = Current();
  return s ? Rounded(s->TextWidth(text)) : 0;
}

int PicDraw::pTextHt() {
  Surface* s = Current();
  return s ? Rounded(s->TextHeight(QStringLiteral("X"))) : 0;
}

void PicDraw::pCharSize(int& width, int& height) {
  Surface* s = Current();
  if (!s) return;
  width = Rounded(s->TextWidth(QStringLiteral("X")));
  height = Rounded(s->TextHeight(QStringLiteral("X")));
}

void PicDraw::pLineHt(int& pitch, int& height) {
  Surface* s = Current();
  if (!s) return;
  // Two lines measure height + lineSpacing, so half of that is rounded, then halved in integers,
  // to give the pitch.
  pitch = Rounded(s->TextHeight(QStringLiteral("Yy\r\nYy"))) / 2;
  height = Rounded(s->TextHeight(QStringLiteral("X")));
}

void PicDraw::pPrint(int x, int y, const QString& text) {
  Surface* s = Current();
  if (!s) return;
  s->currentX = x;
  s->currentY = y;
  s->Print(text);
}

// Right-aligned: x is where the text ends.
void PicDraw::prPrint(int x, int y, const QString& text) { pPrint(x - pTextWd(text), y, text); }

void PicDraw::pcxPrint(int x1, int x2, int y, const QString& text) {
  // Centred in the inclusive span: x1 0, x2 99 and text 40 wide start at 30.
  pPrint(x1 + ((x2 - x1 + 1) - pTextWd(text)) / 2, y, text);
}

void PicDraw::pcxyPrint(int x, int y, const QString& text) { pPrint(x - pTextWd(text) / 2, y - pTextHt() / 2, text); }

QStringList PicDraw::pTextLines(const QString& text) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  // A trailing CR LF leaves an empty last element, which is dropped: "a\r\nb\r\n" gives a, b. An
  // empty text still gives one empty line.
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

int PicDraw::pTextFit(int start, int width, const QString& text) {
  const int length = static_cast<int>(text.size());
  int scan = start;
  int fitting = 0;
  while (true) {
    // scan - 1 turns the 1-based scan into a 0-based index. For "ab cd" from 1, the first
    // candidate ends before the space ("ab"), and the next is the whole "ab cd".
    const qsizetype space = text.indexOf(u' ', scan - 1);
    const bool last = space < 0 || scan >= length;
    const int end = last ? length : static_cast<int>(space);  // 1-based position of the candidate's last character
    const QString candidate = text.mid(start - 1, end - start + 1);
    // The width is exclusive: a candidate exactly width wide does not fit. The result is the
    // previous candidate's length, 0 when even the first word is too wide.
    if (pTextWd(candidate) >= width) return fitting;
    fitting = static_cast<int>(candidate.size());
    if (last) return fitting;
    // The 0-based space index + 2 is the 1-based position just after that space.
    scan = static_cast<int>(space) + 2;
  }
}

int PicDraw::PieceLength(int start, int width, const QString& line) {
  return std::max(1, pTextFit(start, width, line));
}

QStringList PicDraw::pTextWrap(int left, int right, const QString& text) {
  QStringList pieces;
  // Only leading and trailing spaces of the whole text are trimmed. Blank text gives no pieces,
  // while an empty line inside gives an empty piece.
  const QString trimmed = TrimBlanks(text);
  if (trimmed.isEmpty()) return pieces;
  // Columns are inclusive: left 0 and right 99 give width 100.
  const int width = right - left + 1;
  for (const QString& line : pTextLines(trimmed)) {
    if (line.isEmpty()) {
      pieces.append(QString());
      continue;
    }
    int position = 1;
    while (position <= line.size()) {
      const int length = PieceLength(position, width, line);
      // Each piece is trimmed, so the space at a break is dropped.
      pieces.append(TrimBlanks(line.mid(position - 1, length)));
      position += length;
    }
  }
  return pieces;
}

void PicDraw::pTextBox(int left, int top, int right, int& bottom, const QString& text) {
  const QString trimmed = TrimBlanks(text);
  if (trimmed.isEmpty()) return;
  const int width = right - left + 1;
  const int step = pTextHt();
  int y = top;
  for (const QString& line : pTextLines(trimmed)) {
    // No new line starts at or below bottom; a line already started stops once y reaches bottom.
    if (y >= bottom) break;
    int position = 1;
    // do-while, so an empty line still takes one text height.
    do {
      const int length = PieceLength(position, width, line);
      pPrint(left, y, line.mid(position - 1, length));
      position += length;
      y += step;
    } while (position <= line.size() && y < bottom);
  }
  // bottom becomes the y below the last printed piece, which may be bottom itself when the box
  // filled.
  bottom = y;
}

void PicDraw::FontSet(const QString& name, double size, bool bold, bool italic, bool underline) {
  Surface* s = Current();
  if (!s) return;
  QString family = TrimTrailing(name);
  if (DrawTarget == -1) family = PrinterFontName(family);
  QFont font(family);
  // A size of zero or less falls back to 8.25 points.
  font.setPointSizeF(size > 0 ? size : 8.25);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  s->font = font;
}

int PicDraw::pDrawWidth(int width) {
  Surface* s = Current();
  if (!s) return 0;
  // The previous width is returned so the caller can restore it; 0 without a surface.
  const int previous = s->drawWidth;
  s->drawWidth = width;
  return previous;
}

quint32 PicDraw::pForeColor(quint32 color) {
  Surface* s = Current();
  if (!s) return 0;
  const quint32 previous = s->foreColor;
  // The colour is tried as given first.
  if (s->AcceptsColor(color)) {
    s->foreColor = color;
    return previous;
  }
  // Rebuilt from the pairs at hexadecimal digits 3-4, 5-6 and 7-8 as red, green and blue.
  const QString hex = QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0'));
  // 0x00112233 gives the hexadecimal "00112233", then red 0x11, green 0x22 and blue 0x33, that is
  // 0x00332211.
  const quint32 rebuilt = hex.mid(2, 2).toUInt(nullptr, 16) | (hex.mid(4, 2).toUInt(nullptr, 16) << 8) |
                          (hex.mid(6, 2).toUInt(nullptr, 16) << 16);
  // When the rebuilt colour is refused too, the colour stays as it was and 0 is returned.
  if (!s->AcceptsColor(rebuilt)) return 0;
  s->foreColor = rebuilt;
  return previous;
}

void PicDraw::pLine(int x1, int y1, int x2, int y2) {
  if (Surface* s = Current()) s->Line(x1, y1, x2, y2);
}

void PicDraw::pBox(int x1, int y1, int x2, int y2) {
  if (Surface* s = Current()) s->Box(x1, y1, x2, y2);
}

void PicDraw::pBoxFill(int x1, int y1, int x2, int y2, quint32 color) {
  if (Surface* s = Current()) s->BoxFill(x1, y1, x2, y2, color);
}

void PicDraw::pLineStyle(int x1, int y1, int x2, int y2, int style) {
  Surface* s = Current();
  if (!s) return;
  const int width = s->drawWidth;
  const int previousStyle = s->drawStyle;
  // The line is always 1 wide in the given style; width and style are put back afterwards, so the
  // surface's settings do not change.
  s->drawWidth = 1;
  s->drawStyle = style;
  s->Line(x1, y1, x2, y2);
  s->drawWidth = width;
  s->drawStyle = previousStyle;
}

void PicDraw::pPicPut(const QImage& picture, double x, double y, double width, double height) {
  if (Surface* s = Current()) s->PaintPicture(QRectF(x, y, width, height), picture);
}

void PicDraw::pPicCopy(const ImageSurface& source, ImageSurface& destination, double x, double y) {
  const QImage picture = source.image();
  // Goes through the destination's Paint, so nothing is drawn when the destination has no image.
  destination.PaintImage([&](QPainter& p) { p.drawImage(QPointF(x, y), picture); });
}

void PicDraw::pPicRotate(const ImageSurface& source, ImageSurface& destination, double x, double y) {
  // Mirroring both ways is the same as a half turn.
  const QImage turned = source.image().mirrored(true, true);
  destination.PaintImage([&](QPainter& p) { p.drawImage(QPointF(x, y), turned); });
}
