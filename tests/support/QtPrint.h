/*
 * Gives GoogleTest PrintTo overloads for Qt types so failed expectations show values. Strings
 * print quoted, lists joined by bars, bytes as spaced hex, sizes as width x height, and rectangles
 * as their corner followed by their size.
 */
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt strings and geometry.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}
// Each byte prints as a hex pair separated by spaces, so "AB" prints as 41 42.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << bytes.toHex(' ').toStdString(); }
inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }
inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}
