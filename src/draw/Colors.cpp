#include "draw/Colors.h"

#include <cmath>

namespace {

struct NamedColor {
  const char* name;
  int r, g, b;
};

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

quint32 Rgb(int r, int g, int b) {
  return static_cast<quint32>(r) | (static_cast<quint32>(g) << 8) | (static_cast<quint32>(b) << 16);
}

}  // namespace

quint32 pColor(const QString& name) {
  const QString key = name.toLower();
  for (const NamedColor& c : kNamedColors) {
    if (key == QLatin1String(c.name)) return Rgb(c.r, c.g, c.b);
  }
  return 0;
}

QString pColorHex(quint32 color) {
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
  const float quotient = static_cast<float>((high + low) * 240 + 256) / 512.0f;
  return static_cast<int>(std::floor(static_cast<double>(quotient) + 0.5));
}

quint32 pColorText(quint32 background) { return pColorLum(background) >= 120 ? 0 : 0xFFFFFF; }

QColor ToQColor(quint32 color) {
  int r, g, b;
  pColorRGB(color, r, g, b);
  return QColor(r, g, b);
}

quint32 FromQColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }
