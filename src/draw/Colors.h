#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

// Colour values are 0x00BBGGRR: red in the lowest byte.
quint32 pColor(const QString& name);  // a named colour; 0 for an unknown name
QString pColorHex(quint32 color);      // "&H" and seven upper-case hexadecimal digits
void pColorRGB(quint32 color, int& red, int& green, int& blue);
int pColorLum(quint32 color);          // lightness 0..240
quint32 pColorText(quint32 background);  // black on light backgrounds, white on dark ones

QColor ToQColor(quint32 color);
quint32 FromQColor(const QColor& color);
