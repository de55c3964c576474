#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>

// Spells out reading-file bytes by hand, for files the writer would never make.
class FileBytes {
 public:
  FileBytes& raw(const QByteArray& bytes) {
    bytes_ += bytes;
    return *this;
  }
  FileBytes& i16(qint16 value) {
    char b[2];
    qToLittleEndian(value, b);
    bytes_.append(b, 2);
    return *this;
  }
  FileBytes& i32(qint32 value) {
    char b[4];
    qToLittleEndian(value, b);
    bytes_.append(b, 4);
    return *this;
  }
  FileBytes& f32(float value) {
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    char b[4];
    qToLittleEndian(bits, b);
    bytes_.append(b, 4);
    return *this;
  }
  FileBytes& str(const QByteArray& text) { return i16(static_cast<qint16>(text.size())).raw(text); }
  // A position record: grid place, three texts, the box and four card fields.
  FileBytes& position(float row, float col, const QByteArray& name, qint16 card, qint16 extra1 = 0) {
    f32(row).f32(col).str(name).str("").str("");
    for (qint16 box : {10, 20, 73, 131}) i16(box);
    return i16(card).i16(extra1).i16(0).i16(0);
  }
  operator QByteArray() const { return bytes_; }
  QByteArray bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};
