/*
 * Converts colours between names, packed 0x00BBGGRR integers, hexadecimal text and QColor. It
 * measures lightness two ways: an integer lightness on a 0..240 scale for picking black or white
 * text, and sRGB relative luminance for contrast ratios. Luminance goes from a packed colour or an
 * image pixel through a table of linearised channel values built once, then is weighted per
 * channel. PictureLuminance and NeedsLabelBacking share ForPixels to visit a tile's pixels.
 */
#include "draw/Colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct NamedColor {
  const char* name;
  int r, g, b;
};

// Searched in order after lower-casing, and the first match wins; "teal" and "darkcyan" hold the
// same value.
const NamedColor kNamedColors[] = {
    {"black", 0, 0, 0},          {"darkblue", 0, 0, 128},        {"darkgreen", 0, 128, 0},
    {"darkcyan", 0, 128, 128},   {"darkred", 128, 0, 0},         {"darkmagenta", 128, 0, 128},
    {"darkyellow", 128, 128, 0}, {"gray", 192, 192, 192},        {"darkgray", 128, 128, 128},
    {"lightblue", 0, 0, 255},    {"lightgreen", 0, 255, 0},      {"lightcyan", 0, 255, 255},
    {"lightred", 255, 0, 0},     {"lightmagenta", 255, 0, 255},  {"yellow", 255, 255, 0},
    {"white", 255, 255, 255},    {"teal", 0, 128, 128},          {"lightteal", 48, 176, 176},
    {"paleblue", 44, 105, 199},  {"ltpaleblue", 164, 200, 240},  {"paleyellow", 255, 255, 128},
    {"ppaleyellow", 255, 255, 192}, {"palegreen", 0, 255, 128},  {"turquoise", 147, 255, 222},
    {"palegraygreen", 192, 220, 192}, {"palepink", 255, 113, 96},
};

// Red goes in the low byte and blue in the third. Nothing is clamped, so a value above 255 spills
// into the next channel.
quint32 Rgb(int r, int g, int b) {
  return static_cast<quint32>(r) | (static_cast<quint32>(g) << 8) | (static_cast<quint32>(b) << 16);
}

}  // namespace

quint32 pColor(const QString& name) {
  // Matching is case-insensitive by lowering the name. An unknown name returns 0, the same value
  // as black.
  const QString key = name.toLower();
  for (const NamedColor& c : kNamedColors) {
    if (key == QLatin1String(c.name)) return Rgb(c.r, c.g, c.b);
  }
  return 0;
}

QString pColorHex(quint32 color) {
  // Pads with zeros and keeps the rightmost seven digits: 0xFF gives "&H00000FF". A value above
  // 0xFFFFFFF loses its top digit.
  return QStringLiteral("&H") + (QStringLiteral("00000000") + QString::number(color, 16).toUpper()).right(7);
}

void pColorRGB(quint32 color, int& red, int& green, int& blue) {
  red = static_cast<int>(color & 0xFF);
  green = static_cast<int>((color >> 8) & 0xFF);
  blue = static_cast<int>((color >> 16) & 0xFF);
}

int pColorLum(quint32 color) {
  int r, g, b;
  pColorRGB(color, r, g, b);
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  // Lightness is (max + min) / 2 scaled to 240, rounded half up. White gives (510*240+256)/512 =
  // 239.56, which rounds to 240. Black gives 0.5, which rounds to 1.
  const float quotient = static_cast<float>((high + low) * 240 + 256) / 512.0f;
  return static_cast<int>(std::floor(static_cast<double>(quotient) + 0.5));
}

// The threshold is half the scale. Mid grey 128,128,128 gives 120.5, which rounds to 121, so the
// text is black.
quint32 pColorText(quint32 background) { return pColorLum(background) >= 120 ? 0 : 0xFFFFFF; }

QColor ToQColor(quint32 color) {
  int r, g, b;
  pColorRGB(color, r, g, b);
  return QColor(r, g, b);
}

quint32 FromQColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

namespace {

// A table of the 256 values: a tile's every pixel is weighed, and pow() per channel made that
// a tenth of the program's start.
const std::array<double, 256>& LinearChannels() {
  // Filled once on first use; initialising a function-local static is thread-safe.
  static const std::array<double, 256> table = [] {
    std::array<double, 256> values{};
    for (int channel = 0; channel < 256; ++channel) {
      const double c = channel / 255.0;
      // sRGB decoding: linear below the 0.04045 knee, the 2.4 power curve above it.
      values[static_cast<size_t>(channel)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return values;
  }();
  return table;
}

// Masking with 0xFF keeps any int inside the 256-entry table.
double LinearChannel(int channel) { return LinearChannels()[static_cast<size_t>(channel & 0xFF)]; }

double RgbLuminance(int red, int green, int blue) {
  // Rec. 709 weights that sum to 1, so the result runs from 0 (black) to 1 (white).
  return 0.2126 * LinearChannel(red) + 0.7152 * LinearChannel(green) + 0.0722 * LinearChannel(blue);
}

}  // namespace

double RelativeLuminance(quint32 color) {
  int r, g, b;
  pColorRGB(color, r, g, b);
  return RgbLuminance(r, g, b);
}

namespace {

// Calls `each` with the luminance of every pixel of a tile; a large photograph is sampled so that
// it stays quick. Returns how many were visited.
template <typename Each>
qint64 ForPixels(const QImage& picture, Each each) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  // The step is the shorter side over 160, at least 1. A 1600x1200 picture uses step 7 and visits
  // 229 x 172 pixels.
  const int step = std::max(1, std::min(pixels.width(), pixels.height()) / 160);
  qint64 count = 0;
  for (int y = 0; y < pixels.height(); y += step) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    // count grows once per visited pixel, in the loop's increment.
    for (int x = 0; x < pixels.width(); x += step, ++count) each(RgbLuminance(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  return count;
}

}  // namespace

double PictureLuminance(const QImage& picture) {
  // A null picture counts as white (1.0), as does one with no visited pixels.
  if (picture.isNull()) return 1.0;
  double sum = 0;
  const qint64 count = ForPixels(picture, [&](double luminance) { sum += luminance; });
  return count == 0 ? 1.0 : sum / static_cast<double>(count);
}

bool NeedsLabelBacking(quint32 text, const QImage& picture, quint32 background) {
  const double ink = RelativeLuminance(text);
  if (picture.isNull()) return ContrastRatio(ink, RelativeLuminance(background)) < kReadableContrast;
  qint64 poor = 0;
  const qint64 count = ForPixels(picture, [&](double luminance) {
    if (ContrastRatio(ink, luminance) < kReadableContrast) ++poor;
  });
  // More than a tenth, in integers: with 1000 pixels visited, 101 poor ones are needed. No visited
  // pixels never needs a backing.
  return count > 0 && poor * 10 > count;
}

double ContrastRatio(double first, double second) {
  const double light = std::max(first, second), dark = std::min(first, second);
  // The 0.05 terms keep the ratio finite: white against black gives 1.05 / 0.05 = 21.
  return (light + 0.05) / (dark + 0.05);
}

quint32 ReadableTextColor(double backgroundLuminance) {
  // Ties go to black. At luminance 0.18, white gives 1.05/0.23 = 4.57 and black gives 0.23/0.05 =
  // 4.6, so the text is black.
  return ContrastRatio(backgroundLuminance, 1.0) > ContrastRatio(backgroundLuminance, 0.0) ? 0xFFFFFFu : 0u;
}
