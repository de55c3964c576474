/*
 * Holds the table-top dialog's working copy of the settings and everything it decides. That covers
 * the shipped tile list with icons and suggested text colours, and choosing a tile, another
 * picture, a style or a colour. Each change updates top_, may correct the text colour through
 * KeepTextReadable, then calls Redraw to rebuild the preview with a sample card and two empty
 * places. The file stored in the settings is remembered at construction, so Result can tell a
 * newly chosen picture from that one.
 */
#include "draw/TableTopEditor.h"

#include "components/Messages.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "draw/Colors.h"
#include "draw/TablePaint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace {

// Suffixes are compared in lower case, so "02.JPG" is listed too.
const QStringList kPictureSuffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("bmp"), QStringLiteral("gif")};

// The real, full name of a file, so that two spellings of the same file compare equal.
QString SameFileKey(const QString& path) {
  if (path.isEmpty()) return {};
  const QFileInfo info(ResolvePath(path));
  const QString canonical = info.canonicalFilePath();
  // A missing file has no canonical path, so its absolute path serves as the key instead.
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool CanOpen(const QString& path) {
  if (path.isEmpty()) return false;
  QFile file(ResolvePath(path));
  // The regular-file check comes first, so a folder or FIFO is never opened.
  return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

// A square preview of a picture, cut from its middle.
QImage Icon(const QImage& picture, QSize size) {
  // Expanding scaling makes the shorter side fit and the longer side overflow, then the middle is
  // cut out. For example, a 200×100 picture for a 48-pixel square scales to 96×48 and is cut from
  // x = 24.
  const QImage scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                     size.height());
}

// A card for a program folder without its sample picture.
QImage PlainCard() {
  // This is the same card size that a deck back is scaled to; the rectangle is inset three pixels
  // on every side.
  QImage card(64, 112, QImage::Format_RGB32);
  card.fill(QColor(236, 226, 200));
  QPainter p(&card);
  p.setPen(QColor(120, 96, 60));
  p.drawRect(3, 3, 57, 105);
  return card;
}

double Linear(int channel) {
  const double c = channel / 255.0;
  // Converts an sRGB channel to linear light. For example, 128 gives 0.502, which is above
  // 0.04045, so the result is ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

TableTopEditor::TableTopEditor(const TableTop& current, const QString& appPath, Messages& messages,
                               const QString& cardBack)
    : appPath_(appPath), messages_(messages), top_(current), preview_(kPreviewSize, current.BackgroundColor) {
  preview_.font = TableFont();
  // The card on the preview is the deck's own back, at the table's card size.
  QString fault;
  // The card falls back in turn from the deck's back, scaled to 64×112 whatever its shape, to the
  // program's sample card, then to a drawn plain card.
  if (!cardBack.isEmpty()) sampleCard_ = ReadTableTopPicture(cardBack, fault);
  if (!sampleCard_.isNull()) sampleCard_ = sampleCard_.scaled(64, 112, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (sampleCard_.isNull()) sampleCard_ = ReadPicture(appPath_ + QStringLiteral("/art/SampleCard.jpg"));
  if (sampleCard_.isNull()) sampleCard_ = PlainCard();
  // Tiles must be listed before FindTileRow searches them.
  ListTiles();

  // A stored picture that cannot be shown (gone, a folder or FIFO, not a picture) is said once
  // and kept: the preview shows the plain colour and OK leaves the setting as it was unless the
  // user chooses another picture or style.
  if (top_.BackgroundStyle == 0) top_.BackgroundFile.clear();
  // storedFile_ is taken after a style-0 file has been cleared, so Result compares against the
  // setting as it will be kept.
  storedFile_ = top_.BackgroundFile;
  if (!top_.BackgroundFile.isEmpty()) {
    QString fault;
    // A failed read leaves picture_ null but keeps BackgroundFile, so Redraw shows only the colour
    // and Result keeps the file.
    picture_ = ReadTableTopPicture(top_.BackgroundFile, fault);
    if (picture_.isNull()) {
      messages_.Show(TableTopPictureMessage(top_.BackgroundFile, fault), {}, MessageButtons::Ok, MessageIcon::Warning);
    }
  }
  FindTileRow();
  Redraw();
}

void TableTopEditor::ListTiles() {
  const QDir folder(ResolvePath(appPath_ + QStringLiteral("/Tiles")));
  // Only two-digit names below 22 take their caption from kTileNames; other pictures keep their
  // base name, so "beach.png" is listed as "beach".
  static const QRegularExpression shipped(QStringLiteral("^(\\d\\d)\\.jpg$"), QRegularExpression::CaseInsensitiveOption);
  const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& file : files) {
    if (!kPictureSuffixes.contains(file.suffix().toLower())) continue;
    TileEntry entry;
    entry.path = file.absoluteFilePath();
    entry.caption = file.completeBaseName();
    const QRegularExpressionMatch match = shipped.match(file.fileName());
    if (match.hasMatch() && match.captured(1).toInt() < 22) {
      entry.caption = QString::fromLatin1(kTileNames[match.captured(1).toInt()]).trimmed();
    }
    // A picture that cannot be read is still listed, without an icon, and its foreground keeps
    // TileEntry's default.
    const QImage picture = ReadPicture(entry.path);
    if (!picture.isNull()) {
      entry.icon = Icon(picture, kIconSize);
      entry.foreground = ReadableForeground(picture);
    }
    tiles_.push_back(entry);
  }
}

quint32 TableTopEditor::color(Swatch which) const {
  switch (which) {
    case Back: return top_.BackgroundColor;
    case Fore: return top_.ForegroundColor;
    case Maximize: return top_.MaximizeColor;
  }
  // This is reached only for a value outside the three swatches.
  return 0;
}

void TableTopEditor::SetColor(Swatch which, quint32 color) {
  switch (which) {
    case Back: top_.BackgroundColor = color; break;
    case Fore: top_.ForegroundColor = color; break;
    case Maximize: top_.MaximizeColor = color; break;
  }
  // A new back colour may correct the text colour; a fore colour the user picks is kept and only
  // warned about.
  if (which == Back) KeepTextReadable();
  Redraw();
}

void TableTopEditor::SetStyle(int style) {
  top_.BackgroundStyle = style;
  // Switching a picture on or off changes the background luminance that the text colour is checked
  // against.
  KeepTextReadable();
  Redraw();
}

bool TableTopEditor::TakePicture(const QString& path, QImage& picture) {
  QString fault;
  picture = ReadTableTopPicture(path, fault);
  if (picture.isNull()) {
    messages_.Show(QStringLiteral("The picture %1 %2.").arg(QDir::toNativeSeparators(path), fault), {},
                   MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  return true;
}

bool TableTopEditor::ChooseTile(int row) {
  if (row < 0 || row >= static_cast<int>(tiles_.size())) return false;
  const TileEntry& tile = tiles_[static_cast<size_t>(row)];
  QImage picture;
  // A picture that fails to load is reported and leaves every setting, the row and the preview as
  // they were.
  if (!TakePicture(tile.path, picture)) return false;
  picture_ = picture;
  top_.BackgroundFile = tile.path;
  // The tile's suggested text colour replaces the current one, and KeepTextReadable below may
  // still replace it.
  top_.ForegroundColor = tile.foreground;
  // Style 0 would hide the new picture, so the style becomes tile.
  if (top_.BackgroundStyle == 0) top_.BackgroundStyle = 2;
  tileRow_ = row;
  KeepTextReadable();
  Redraw();
  return true;
}

bool TableTopEditor::ChoosePicture(const QString& path) {
  QImage picture;
  if (path.isEmpty() || !TakePicture(path, picture)) return false;
  picture_ = picture;
  // The absolute path is stored so that FindTileRow and Result work with full names.
  top_.BackgroundFile = QFileInfo(ResolvePath(path)).absoluteFilePath();
  if (top_.BackgroundStyle == 0) top_.BackgroundStyle = 2;
  // A browsed file that is one of the shipped tiles selects its row; any other file leaves the row
  // at -1.
  FindTileRow();
  KeepTextReadable();
  Redraw();
  return true;
}

void TableTopEditor::FindTileRow() {
  tileRow_ = -1;
  const QString key = SameFileKey(top_.BackgroundFile);
  if (key.isEmpty()) return;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    // The first match wins. Keys are real full names, so another spelling of a tile's path still
    // finds its row.
    if (SameFileKey(tiles_[i].path) == key) {
      tileRow_ = static_cast<int>(i);
      return;
    }
  }
}

// Only a picture chosen in this dialog is checked with CanOpen; the stored picture stays even when
// it cannot be read.
TableTop TableTopEditor::Result() const {
  TableTop result = top_;
  // Style 0 and an empty file are made consistent: either one gives no file and style 0.
  if (result.BackgroundStyle == 0 || result.BackgroundFile.isEmpty()) {
    result.BackgroundFile.clear();
    result.BackgroundStyle = 0;
  } else if (result.BackgroundFile != storedFile_ && !CanOpen(result.BackgroundFile)) {
    // A newly chosen picture gone before OK; the stored one is kept as the user left it.
    result.BackgroundFile.clear();
    result.BackgroundStyle = 0;
  }
  return result;
}

quint32 TableTopEditor::ReadableForeground(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      sum += 0.2126 * Linear(qRed(line[x])) + 0.7152 * Linear(qGreen(line[x])) + 0.0722 * Linear(qBlue(line[x]));
    }
  }
  // A null picture counts as luminance 1.0, which gives black text.
  const double luminance = pixels.isNull() ? 1.0 : sum / (static_cast<double>(pixels.width()) * pixels.height());
  // Contrast ratios of black and of white text against the picture's average luminance.
  const double onBlack = (luminance + 0.05) / 0.05;
  const double onWhite = 1.05 / (luminance + 0.05);
  // For example, an average luminance of 0.2 gives 5.0 against black and 4.2 against white, so the
  // text is black; white wins only below about 0.179.
  return onWhite > onBlack ? 0xFFFFFFu : 0u;
}

double TableTopEditor::BackgroundLuminance() const {
  const bool picture = top_.BackgroundStyle >= 1 && top_.BackgroundStyle <= 3 && !top_.BackgroundFile.isEmpty() &&
                       !picture_.isNull();
  return picture ? PictureLuminance(picture_) : RelativeLuminance(top_.BackgroundColor);
}

double TableTopEditor::TextContrast() const {
  return ContrastRatio(RelativeLuminance(top_.ForegroundColor), BackgroundLuminance());
}

QString TableTopEditor::ContrastWarning() const {
  const double contrast = TextContrast();
  if (contrast >= kReadableContrast) return {};
  // The contrast is shown with one decimal, so 2.36 appears as "2.4".
  return QStringLiteral("The text colour stands out poorly on this table (contrast %1:1; 3:1 or more reads well).")
      .arg(contrast, 0, 'f', 1);
}

void TableTopEditor::KeepTextReadable() {
  // Below the readable contrast, the text colour is replaced by ReadableTextColor for the current
  // background.
  if (TextContrast() < kReadableContrast) top_.ForegroundColor = ReadableTextColor(BackgroundLuminance());
}

void TableTopEditor::Redraw() {
  preview_.SetBackColor(top_.BackgroundColor);
  // Cls fills the preview with the new back colour, which shows around a centred picture and
  // wherever no picture is laid.
  preview_.Cls();
  const QSize size = preview_.size();
  if (!top_.BackgroundFile.isEmpty() && !picture_.isNull()) {
    preview_.PaintImage([&](QPainter& p) {
      switch (top_.BackgroundStyle) {
        case 1:
          // Integer halves are used here; a picture larger than the preview gets negative offsets
          // and shows its middle.
          p.drawImage((size.width() - picture_.width()) / 2, (size.height() - picture_.height()) / 2, picture_);
          break;
        case 2:
          // Tiles start at the top-left corner, and the last row and column are cut off at the
          // picture's edge.
          for (int y = 0; y < size.height(); y += picture_.height()) {
            for (int x = 0; x < size.width(); x += picture_.width()) p.drawImage(x, y, picture_);
          }
          break;
        // Stretch ignores the picture's proportions.
        case 3: p.drawImage(QRect(QPoint(0, 0), size), picture_); break;
        default: break;
      }
    });
  }

  // A card lying on its place and an empty place beside it, drawn as the table draws them.
  const bool shown = top_.BackgroundStyle >= 1 && top_.BackgroundStyle <= 3 && !top_.BackgroundFile.isEmpty();
  // With no picture shown an empty image is passed, so only the back colour is weighed.
  const bool backing = NeedsLabelBacking(top_.ForegroundColor, shown ? picture_ : QImage(), top_.BackgroundColor);
  const int w = sampleCard_.width(), h = sampleCard_.height();
  const int gap = 56;
  // The two cards and the gap are centred together. With a 64-pixel card in a 320-pixel preview,
  // left is (320 − 128 − 56) / 2 = 68.
  const int left = (size.width() - 2 * w - gap) / 2;
  // Fourteen pixels below the card are kept for the label when centring vertically.
  const int top = (size.height() - h - 14) / 2;
  // EmptyPlaceStyle reads its colours through draw_ from the selected surface, so preview_ must be
  // selected first.
  draw_.pSurfacePic(&preview_);
  DrawEmptyPlace(draw_, preview_, left, top, left + w - 1, top + h - 1, 1, QStringLiteral("Covers You"),
                 top_.ForegroundColor, top_.BackgroundColor, backing);
  // The card is painted over the first empty place, whose label below stays visible, and it is
  // framed one pixel outside on every side.
  preview_.PaintImage([&](QPainter& p) {
    p.drawImage(left, top, sampleCard_);
    p.setPen(Qt::black);
    p.drawRect(left - 1, top - 1, w + 1, h + 1);
  });
  // The second place starts one gap's width to the right of the first card.
  const int right = left + w + gap;
  DrawEmptyPlace(draw_, preview_, right, top, right + w - 1, top + h - 1, 2, QStringLiteral("Crosses You"),
                 top_.ForegroundColor, top_.BackgroundColor, backing);
}
