#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A real, tiny JPEG file whose header claims `width` x `height` pixels: the data that follows
// describes only a few, so any reader that trusts the header sizes its picture by the claim.
inline QByteArray JpegClaiming(int width, int height) {
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPG");
  // The baseline frame header: FF C0, length (2 bytes), precision (1), height (2), width (2).
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  if (frame < 0) return {};
  bytes[frame + 5] = static_cast<char>(height >> 8);
  bytes[frame + 6] = static_cast<char>(height & 0xFF);
  bytes[frame + 7] = static_cast<char>(width >> 8);
  bytes[frame + 8] = static_cast<char>(width & 0xFF);
  return bytes;
}
