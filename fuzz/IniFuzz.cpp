// Feeds arbitrary bytes, read as a settings file is, to the INI reader: it must never crash,
// what it writes out must read back to the same text, a value it stores must read back as
// stored, and a read value never exceeds the profile limit nor upsets the number reader.
#include "components/Cp1252.h"
#include "components/Ini.h"
#include "components/NumberText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// The keys the program itself reads, plus one the input cannot know in advance.
const char* const kProbes[][2] = {
    {"Tarot Deck", "Deck Name"},       {"Tarot Deck", "Last Spread"}, {"Table Top", "Background File"},
    {"Tarot Window", "Width"},         {"EMail", "SMTP Server"},      {"Card Names", "01"},
};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = DecodeCp1252(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  IniFile ini = IniFile::FromText(text);

  const QString written = ini.ToText();
  const IniFile again = IniFile::FromText(written);
  Check(again.ToText() == written);
  for (const auto& probe : kProbes) {
    const QString section = QString::fromLatin1(probe[0]);
    const QString key = QString::fromLatin1(probe[1]);
    Check(ini.Value(section, key) == again.Value(section, key));
    const QString read = ini.ReadString(section, key);
    Check(read.size() <= 254);
    // Numbers and colours in settings are read leniently from the same text.
    const qint64 number = LenientNumber(read);
    Check(ClampToInt16(number) == std::clamp<qint64>(number, -32768, 32767));
  }

  // A value from the input's first line, stored under a fixed key, reads back after a round
  // trip through text (unless quoted: one pair of outer quotes is the reader's to remove).
  QString value = text.left(text.indexOf(u'\n')).left(300);
  value = value.left(value.indexOf(u'\r')).trimmed();
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
    return 0;
  }
  ini.WriteString(QStringLiteral("Tarot Deck"), QStringLiteral("Deck Name"), value);
  const IniFile stored = IniFile::FromText(ini.ToText());
  Check(stored.Value(QStringLiteral("Tarot Deck"), QStringLiteral("Deck Name")) == value);
  return 0;
}
