#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QtGlobal>

// Colour values are 0x00BBGGRR: red in the lowest byte.
quint32 pColor(const QString& name);  // a named colour; 0 for an unknown name
QString pColorHex(quint32 color);      // "&H" and seven upper-case hexadecimal digits
void pColorRGB(quint32 color, int& red, int& green, int& blue);
int pColorLum(quint32 color);          // lightness 0..240
quint32 pColorText(quint32 background);  // black on light backgrounds, white on dark ones

// Relative luminance (0 black to 1 white) of a colour, and of a picture's average pixel.
double RelativeLuminance(quint32 color);
double PictureLuminance(const QImage& picture);
// The contrast ratio of two luminances, 1 to 21; 3 is the least that small text reads at.
double ContrastRatio(double first, double second);
inline constexpr double kReadableContrast = 3.0;
// Black or white, whichever contrasts more with a background of this luminance.
quint32 ReadableTextColor(double backgroundLuminance);
// Whether labels in `text` need a soft backing on a table top: below 3:1 against the plain
// colour (no picture), or against more than a tenth of the picture's pixels. A busy tile (colour
// squares, dark grain on light wood) can read badly in places whatever its average says.
bool NeedsLabelBacking(quint32 text, const QImage& picture, quint32 background);

QColor ToQColor(quint32 color);
quint32 FromQColor(const QColor& color);
