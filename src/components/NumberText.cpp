/*
 * Reads the leading number out of text the lenient way, and narrows numbers without wrapping.
 * LenientNumber skips blanks, handles the &H and &O prefixes or a sign, and hands the digits to
 * Accumulate. Accumulate stops at the first character that is not a digit of the base and
 * saturates at the largest 64-bit value.
 */
#include "components/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int DigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  // 99 is above every base used here, so any other character ends the number.
  return 99;
}

qint64 Accumulate(QStringView digits, int base) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  qint64 value = 0;
  for (QChar c : digits) {
    const int d = DigitValue(c);
    if (d >= base) break;
    // Checked before multiplying so the value cannot overflow. Past the range it stays at kMax,
    // and a leading minus then gives -kMax.
    if (value > (kMax - d) / base) return kMax;
    value = value * base + d;
  }
  return value;
}

}  // namespace

qint64 LenientNumber(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  text = text.mid(i);
  if (text.size() >= 2 && text[0] == u'&') {
    const QChar kind = text[1].toUpper();
    if (kind == u'H') {
      // Hexadecimal colour notation: 8 digits are a 32-bit pattern, as the settings file writes it.
      const qint64 value = Accumulate(text.mid(2), 16);
      // Values above 0x7FFFFFFF that fit in 32 bits are read as signed: &HFFFFFFFF gives -1 and
      // &H80000000 gives -2147483648. Larger values stay positive.
      return value <= 0xFFFFFFFFLL && value > 0x7FFFFFFFLL ? static_cast<qint32>(static_cast<quint32>(value)) : value;
    }
    if (kind == u'O') return Accumulate(text.mid(2), 8);
    // Any other letter after "&" reads as zero.
    return 0;
  }
  bool negative = false;
  if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
    negative = text[0] == u'-';
    text = text.mid(1);
  }
  const qint64 value = Accumulate(text, 10);
  return negative ? -value : value;
}

qint16 ClampToInt16(qint64 value) {
  // For example, 40000 becomes 32767 and -40000 becomes -32768.
  return static_cast<qint16>(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(),
                                                 std::numeric_limits<qint16>::max()));
}

qint32 ClampToInt32(qint64 value) {
  return static_cast<qint32>(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                                 std::numeric_limits<qint32>::max()));
}

double RoundHalfEven(double value) {
  // 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(value);  // the default rounding mode rounds halves to even
}
