/*
 * Supplies the card pictures that reports carry. Each lookup tries the deck's small file, then its
 * large file scaled down, and finally draws a grey card with the card's name while adding the
 * failure to the caller's missing list. For RTF, an upright card's JPEG or PNG bytes go in
 * unchanged, and anything else is encoded as PNG. RtfCardPictures caches each finished picture
 * group by signed card number, so a report builds each group at most once.
 */
#include "reports/ReportPictures.h"

#include "cards/CardCatalogue.h"
#include "components/Cp1252.h"
#include "components/Paths.h"
#include "components/Pictures.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// 64 by 112 pixels is the box a large picture is scaled into and the size a grey card is drawn at.
constexpr QSize kSmallCard(64, 112);
// RTF gives a picture's shown size in twips; at 15 per pixel, a 64-pixel-wide picture asks for 960
// twips.
constexpr int kTwipsPerPixel = 15;
// Larger files are not what a deck's small picture is; they are drawn and stored anew.
constexpr qint64 kMaxSmallFileBytes = 4 << 20;

}  // namespace

// Light grey fill with a darker one-pixel frame; the name is centred and wrapped inside a
// rectangle shrunk by inset on every side, so inset 4 on a 64-wide card leaves 56 pixels for the
// text.
QImage GreyNamedCard(QSize size, const QString& name, int fontPixels, int inset) {
  QImage card(size, QImage::Format_RGB32);
  card.fill(QColor(205, 205, 205));
  QPainter p(&card);
  p.setPen(QColor(120, 120, 120));
  p.drawRect(0, 0, card.width() - 1, card.height() - 1);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(fontPixels);
  p.setFont(font);
  p.setPen(QColor(60, 60, 60));
  p.drawText(card.rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextWordWrap, name);
  return card;
}

QByteArray Png(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

QImage ReportSmallPicture(const QString& deckPath, const CardNameTables& cards, int card, QStringList& missing) {
  // The sign only marks a reversed card; file names and the name lookup use the absolute number.
  card = std::abs(card);
  const QString smallPath = ResolvePath(deckPath + Card_Flnm(card, 0));
  QString error;
  QImage picture = ReadPicture(smallPath, &error);
  if (!picture.isNull()) return picture;
  QImage large = ReadPicture(deckPath + Card_Flnm(card, 1));
  // KeepAspectRatio fits the picture inside 64 by 112 without distortion: 200 by 400 becomes 56 by
  // 112, since 112/400 is the smaller factor.
  if (!large.isNull()) return large.scaled(kSmallCard, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Only the small file's path and its read error are recorded, although the large file was tried
  // as well.
  missing << QStringLiteral("%1: %2").arg(smallPath, error);
  return GreyNamedCard(kSmallCard, Card_Name(cards, card), 10, 4);
}

QImage ReportSmallPictureAsLaid(const QString& deckPath, const CardNameTables& cards, int card,
                                QStringList& missing) {
  QImage picture = ReportSmallPicture(deckPath, cards, card, missing);
  // Flipping both axes is the same as a half turn.
  if (card < 0) picture = picture.mirrored(true, true);  // half a turn
  return picture;
}

QByteArray PictureFormatOf(const QByteArray& data) {
  // Recognised by the JPEG and PNG file signatures; only these two formats are embedded unchanged.
  if (data.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (data.startsWith("\x89PNG\r\n\x1A\n")) return "png";
  return {};
}

EncodedPicture SmallPictureForRtf(const QString& deckPath, const CardNameTables& cards, int card,
                                  QStringList& missing) {
  // A reversed card has to be turned, which needs decoding, so it always takes the drawn path
  // below.
  if (card >= 0) {
    // An upright card's own file goes in as it is: no decoding, no loss.
    // Read once: its header gives the size.
    if (const auto data = ReadBinaryFile(deckPath + Card_Flnm(card, 0), kMaxSmallFileBytes)) {
      const QByteArray format = PictureFormatOf(*data);
      const QSize size = format.isEmpty() ? QSize() : ClaimedPictureDataSize(*data, format);
      // Used only when the format is known and a valid size was read from the data; otherwise the
      // card falls through to decoding, which may also record it as missing.
      if (size.isValid()) return EncodedPicture{*data, format, size};
    }
  }
  const QImage image = ReportSmallPictureAsLaid(deckPath, cards, card, missing);
  return EncodedPicture{Png(image), "png", image.size()};
}

QString RtfPictureGroup(const EncodedPicture& picture) {
  // A 64 by 112 PNG gives {\pict\pngblip\picw64\pich112\picwgoal960\pichgoal1680 followed by CR
  // LF.
  QString group = QStringLiteral("{\\pict\\%1blip\\picw%2\\pich%3\\picwgoal%4\\pichgoal%5\r\n")
                      .arg(QString::fromLatin1(picture.format))
                      .arg(picture.size.width())
                      .arg(picture.size.height())
                      .arg(picture.size.width() * kTwipsPerPixel)
                      .arg(picture.size.height() * kTwipsPerPixel);
  const QByteArray hex = picture.data.toHex();
  // Room for the hex text, a CR LF for every 128 hex digits (two characters per 64), and the
  // closing brace.
  group.reserve(group.size() + hex.size() + hex.size() / 64 + 2);
  // Each line carries 128 hex digits, which is 64 bytes of the picture; the last line may be
  // shorter.
  for (qsizetype i = 0; i < hex.size(); i += 128) {
    group += QLatin1String(hex.constData() + i, std::min<qsizetype>(128, hex.size() - i));
    group += QStringLiteral("\r\n");
  }
  return group + u'}';
}

const QString& RtfCardPictures::Group(int card) {
  // Keyed by the signed number, so a card's upright and reversed pictures are separate entries,
  // and a missing picture is listed once per key, when its group is first built.
  auto found = groups_.find(card);
  if (found == groups_.end()) {
    found = groups_.insert(card, RtfPictureGroup(SmallPictureForRtf(deckPath_, cards_, card, missing_)));
  }
  return *found;
}

QString MissingPicturesMessage(const QStringList& missing) {
  return QStringLiteral("These card pictures could not be read; the report shows grey cards in their place:\n") +
         missing.join(u'\n');
}
