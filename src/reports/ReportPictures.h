#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

struct CardNameTables;

// The card pictures the reports carry: the small picture in the RTF documents, the big one in
// the HTML page. A picture that cannot be read becomes a grey card with the card's name and is
// listed in `missing` ("file: reason").

// The small picture of |card| (a deck with large pictures only gives its large one at the small
// size), upright.
QImage ReportSmallPicture(const QString& deckPath, const CardNameTables& cards, int card, QStringList& missing);
// The same, turned half a turn when `card` is negative (a reversed card).
QImage ReportSmallPictureAsLaid(const QString& deckPath, const CardNameTables& cards, int card, QStringList& missing);

// A picture as bytes of a file format a word processor shows.
struct EncodedPicture {
  QByteArray data;
  QByteArray format;  // "jpeg" or "png"
  QSize size;         // pixels
};

// The grey card with a name that stands in for a picture that cannot be read.
QImage GreyNamedCard(QSize size, const QString& name, int fontPixels, int inset);
// A picture as the bytes of a PNG file.
QByteArray Png(const QImage& image);

// "jpeg" or "png" after the file's first bytes; empty for any other format.
QByteArray PictureFormatOf(const QByteArray& data);

// The small picture of a card as laid (`card` negative: reversed) for an RTF document: an
// upright card's JPEG or PNG file as it is, anything else (a reversed card, another format, a
// grey card) drawn and stored as PNG.
EncodedPicture SmallPictureForRtf(const QString& deckPath, const CardNameTables& cards, int card, QStringList& missing);

// "{\pict\jpegblip ...}" (or \pngblip) with the picture's size and its shown size in twips
// (15 per pixel), the data in hexadecimal lines.
QString RtfPictureGroup(const EncodedPicture& picture);

// The RTF picture groups of one report, each card's made once.
class RtfCardPictures {
 public:
  RtfCardPictures(const QString& deckPath, const CardNameTables& cards) : deckPath_(deckPath), cards_(cards) {}
  const QString& Group(int card);
  const QStringList& missing() const { return missing_; }

 private:
  QString deckPath_;
  const CardNameTables& cards_;
  QHash<int, QString> groups_;
  QStringList missing_;
};

// The message for pictures that could not be read.
QString MissingPicturesMessage(const QStringList& missing);
