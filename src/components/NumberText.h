#pragma once

#include <QString>
#include <QtGlobal>

// Numbers in settings, card-name files and lists are read leniently: leading blanks are
// skipped and the leading numeric part counts ("12abc" is 12, "abc" is 0). "&H" starts a
// hexadecimal number and "&O" an octal one, as colours are written. The result saturates
// at the 64-bit range; callers narrow it with ToInt16/ToInt32.
qint64 LenientNumber(QStringView text);

// Narrowing that keeps out-of-range values at the nearest end instead of wrapping.
qint16 ClampToInt16(qint64 value);
qint32 ClampToInt32(qint64 value);

// Real-to-integer conversion of the program: nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);
