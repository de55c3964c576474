#include "draw/TableTopEditor.h"

#include "components/Messages.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "draw/TablePaint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace {

const QStringList kPictureSuffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("bmp"), QStringLiteral("gif")};

// The real, full name of a file, so that two spellings of the same file compare equal.
QString SameFileKey(const QString& path) {
  if (path.isEmpty()) return {};
  const QFileInfo info(ResolvePath(path));
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool CanOpen(const QString& path) {
  if (path.isEmpty()) return false;
  QFile file(ResolvePath(path));
  return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

QString ReadFailure(const QString& path, const QString& error) {
  return QStringLiteral("The picture %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), error);
}

// A square preview of a picture, cut from its middle.
QImage Icon(const QImage& picture, QSize size) {
  const QImage scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                     size.height());
}

// A card for a program folder without its sample picture.
QImage PlainCard() {
  QImage card(64, 112, QImage::Format_RGB32);
  card.fill(QColor(236, 226, 200));
  QPainter p(&card);
  p.setPen(QColor(120, 96, 60));
  p.drawRect(3, 3, 57, 105);
  return card;
}

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

TableTopEditor::TableTopEditor(const TableTop& current, const QString& appPath, Messages& messages)
    : appPath_(appPath), messages_(messages), top_(current), preview_(kPreviewSize, current.BackgroundColor) {
  preview_.font = TableFont();
  sampleCard_ = ReadPicture(appPath_ + QStringLiteral("/art/SampleCard.jpg"));
  if (sampleCard_.isNull()) sampleCard_ = PlainCard();
  ListTiles();

  // A picture that is gone shows nothing, as on the table. One that cannot be read is reported
  // and the dialog starts from the defaults; should the default fail as well, from no picture.
  if (top_.BackgroundStyle == 0) top_.BackgroundFile.clear();
  if (!top_.BackgroundFile.isEmpty() && !QFileInfo(ResolvePath(top_.BackgroundFile)).isFile()) {
    top_.BackgroundFile.clear();
    top_.BackgroundStyle = 0;
  }
  if (!top_.BackgroundFile.isEmpty()) {
    const QString failure = LoadPicture();
    if (!failure.isEmpty()) {
      messages_.Show(failure + QStringLiteral(" in Table_Formset\r\nResetting values..."));
      ResetTableTop(top_, appPath_);
      if (!LoadPicture().isEmpty()) {
        top_.BackgroundFile.clear();
        top_.BackgroundStyle = 0;
      }
    }
  }
  FindTileRow();
  Redraw();
}

void TableTopEditor::ListTiles() {
  const QDir folder(ResolvePath(appPath_ + QStringLiteral("/Tiles")));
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
  return 0;
}

void TableTopEditor::SetColor(Swatch which, quint32 color) {
  switch (which) {
    case Back: top_.BackgroundColor = color; break;
    case Fore: top_.ForegroundColor = color; break;
    case Maximize: top_.MaximizeColor = color; break;
  }
  Redraw();
}

void TableTopEditor::SetStyle(int style) {
  top_.BackgroundStyle = style;
  Redraw();
}

bool TableTopEditor::TakePicture(const QString& path, QImage& picture) {
  QString error;
  picture = ReadPicture(path, &error);
  if (picture.isNull()) {
    messages_.Show(ReadFailure(path, error), {}, MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  return true;
}

bool TableTopEditor::ChooseTile(int row) {
  if (row < 0 || row >= static_cast<int>(tiles_.size())) return false;
  const TileEntry& tile = tiles_[static_cast<size_t>(row)];
  QImage picture;
  if (!TakePicture(tile.path, picture)) return false;
  picture_ = picture;
  top_.BackgroundFile = tile.path;
  top_.ForegroundColor = tile.foreground;
  if (top_.BackgroundStyle == 0) top_.BackgroundStyle = 2;
  tileRow_ = row;
  Redraw();
  return true;
}

bool TableTopEditor::ChoosePicture(const QString& path) {
  QImage picture;
  if (path.isEmpty() || !TakePicture(path, picture)) return false;
  picture_ = picture;
  top_.BackgroundFile = QFileInfo(ResolvePath(path)).absoluteFilePath();
  if (top_.BackgroundStyle == 0) top_.BackgroundStyle = 2;
  FindTileRow();
  Redraw();
  return true;
}

QString TableTopEditor::LoadPicture() {
  QString error;
  picture_ = ReadPicture(top_.BackgroundFile, &error);
  return picture_.isNull() ? ReadFailure(top_.BackgroundFile, error) : QString();
}

void TableTopEditor::FindTileRow() {
  tileRow_ = -1;
  const QString key = SameFileKey(top_.BackgroundFile);
  if (key.isEmpty()) return;
  for (size_t i = 0; i < tiles_.size(); ++i) {
    if (SameFileKey(tiles_[i].path) == key) {
      tileRow_ = static_cast<int>(i);
      return;
    }
  }
}

TableTop TableTopEditor::Result() const {
  TableTop result = top_;
  if (!CanOpen(result.BackgroundFile)) {
    result.BackgroundFile.clear();
    result.BackgroundStyle = 0;
  } else if (result.BackgroundStyle == 0) {
    result.BackgroundFile.clear();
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
  const double luminance = pixels.isNull() ? 1.0 : sum / (static_cast<double>(pixels.width()) * pixels.height());
  // Contrast ratios of black and of white text against the picture's average luminance.
  const double onBlack = (luminance + 0.05) / 0.05;
  const double onWhite = 1.05 / (luminance + 0.05);
  return onWhite > onBlack ? 0xFFFFFFu : 0u;
}

void TableTopEditor::Redraw() {
  preview_.SetBackColor(top_.BackgroundColor);
  preview_.Cls();
  const QSize size = preview_.size();
  if (!top_.BackgroundFile.isEmpty() && !picture_.isNull()) {
    preview_.PaintImage([&](QPainter& p) {
      switch (top_.BackgroundStyle) {
        case 1:
          p.drawImage((size.width() - picture_.width()) / 2, (size.height() - picture_.height()) / 2, picture_);
          break;
        case 2:
          for (int y = 0; y < size.height(); y += picture_.height()) {
            for (int x = 0; x < size.width(); x += picture_.width()) p.drawImage(x, y, picture_);
          }
          break;
        case 3: p.drawImage(QRect(QPoint(0, 0), size), picture_); break;
        default: break;
      }
    });
  }

  // A card lying on its place and an empty place beside it, drawn as the table draws them.
  const int w = sampleCard_.width(), h = sampleCard_.height();
  const int gap = 56;
  const int left = (size.width() - 2 * w - gap) / 2;
  const int top = (size.height() - h - 14) / 2;
  draw_.pSurfacePic(&preview_);
  DrawEmptyPlace(draw_, preview_, left, top, left + w - 1, top + h - 1, 1, QStringLiteral("Covers You"),
                 top_.ForegroundColor, top_.BackgroundColor);
  preview_.PaintImage([&](QPainter& p) {
    p.drawImage(left, top, sampleCard_);
    p.setPen(Qt::black);
    p.drawRect(left - 1, top - 1, w + 1, h + 1);
  });
  const int right = left + w + gap;
  DrawEmptyPlace(draw_, preview_, right, top, right + w - 1, top + h - 1, 2, QStringLiteral("Crosses You"),
                 top_.ForegroundColor, top_.BackgroundColor);
}
