#include "components/Ini.h"

#include "components/Cp1252.h"

#include <iterator>

namespace {

constexpr qsizetype kMaxValueChars = 254;  // the 255-character buffer of the profile API, less its terminator

QString StripQuotes(QString value) {
  if (value.size() >= 2) {
    const QChar first = value.front();
    if ((first == u'"' || first == u'\'') && value.back() == first) return value.mid(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniFile IniFile::Load(const QString& path) {
  bool tooLarge = false;
  QString why;
  const auto text = ReadSettingsTextFile(path, kMaxBytes, &tooLarge, &why);
  IniFile ini = text ? FromText(*text) : IniFile();
  ini.tooLarge_ = tooLarge;
  ini.unreadable_ = text ? QString() : why;
  return ini;
}

IniFile IniFile::FromText(const QString& text) {
  IniFile ini;
  ini.sections_.push_back(Section{});
  // CR LF, a lone CR and a lone LF each end a line; one pass, so a huge file stays linear.
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start));
  for (const QString& raw : lines) {
    const QString trimmed = raw.trimmed();
    if (trimmed.startsWith(u'[')) {
      const qsizetype close = trimmed.indexOf(u']');
      const QString name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
      ini.sections_.push_back(Section{name, raw, {}});
      continue;
    }
    Line line{raw, {}, {}};
    const qsizetype eq = raw.indexOf(u'=');
    if (eq > 0 && !trimmed.startsWith(u';')) {
      line.key = raw.left(eq).trimmed();
      line.value = StripQuotes(raw.mid(eq + 1).trimmed());
    }
    ini.sections_.back().lines.push_back(line);
  }
  return ini;
}

IniFile::Section* IniFile::FindSection(const QString& name) {
  for (size_t i = 1; i < sections_.size(); ++i) {
    if (sections_[i].name.compare(name, Qt::CaseInsensitive) == 0) return &sections_[i];
  }
  return nullptr;
}

const IniFile::Section* IniFile::FindSection(const QString& name) const {
  return const_cast<IniFile*>(this)->FindSection(name);
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
  const Section* found = FindSection(section);
  if (!found) return std::nullopt;
  for (const Line& line : found->lines) {
    if (!line.key.isEmpty() && line.key.compare(key, Qt::CaseInsensitive) == 0) return line.value;
  }
  return std::nullopt;
}

QString IniFile::ReadString(const QString& section, const QString& key) const {
  const QString value = Value(section, key).value_or(QString()).left(kMaxValueChars);
  if (value.isEmpty() || value.startsWith(QStringLiteral("Not Used"))) return {};
  return value;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  const QString cleanKey = key.trimmed();
  const QString cleanValue = value.trimmed();
  if (sections_.empty()) sections_.push_back(Section{});
  Section* target = FindSection(section);
  if (!target) {
    sections_.push_back(Section{section, QStringLiteral("[%1]").arg(section), {}});
    target = &sections_.back();
  }
  const QString text = cleanKey + u'=' + cleanValue;
  for (Line& line : target->lines) {
    if (!line.key.isEmpty() && line.key.compare(cleanKey, Qt::CaseInsensitive) == 0) {
      line = Line{text, cleanKey, cleanValue};
      return;
    }
  }
  // New keys go after the section's last key, before any trailing blank lines.
  auto insertAt = target->lines.end();
  while (insertAt != target->lines.begin() && std::prev(insertAt)->text.trimmed().isEmpty()) --insertAt;
  target->lines.insert(insertAt, Line{text, cleanKey, cleanValue});
}

QString IniFile::ToText() const {
  QString out;
  for (const Section& section : sections_) {
    if (!section.header.isEmpty()) out += section.header + QStringLiteral("\r\n");
    for (const Line& line : section.lines) out += line.text + QStringLiteral("\r\n");
  }
  return out;
}

bool IniFile::Save(const QString& path, QString* error) const {
  if (tooLarge_) {
    if (error) *error = QStringLiteral("The file is larger than %1 bytes and is left as it is.").arg(kMaxBytes);
    return false;
  }
  // A folder, pipe or device in the file's place is left alone, as is a file that could not
  // be read: saving would replace it with what little the program knows.
  if (!unreadable_.isEmpty() && unreadable_ != u"does not exist") {
    if (error) *error = QStringLiteral("The file %1 and is left as it is.").arg(unreadable_);
    return false;
  }
  // Windows-1252 as always where it holds every character and reads back as itself; otherwise
  // UTF-8, which is read back as such (Windows-1252 bytes such as "Ã«" would read as UTF-8).
  const QString text = ToText();
  const QByteArray windows = EncodeCp1252(text);
  if (FitsCp1252(text) && !IsUtf8Text(windows)) return WriteFileAtomic(path, windows, error);
  return WriteFileAtomic(path, text.toUtf8(), error);
}

bool IniFile::HasSection(const QString& name) const { return FindSection(name) != nullptr; }

QString ReadIniString(const QString& section, const QString& key, const QString& path) {
  return IniFile::Load(path).ReadString(section, key);
}

bool WriteIniString(const QString& section, const QString& key, const QString& value, const QString& path) {
  IniFile ini = IniFile::Load(path);
  ini.WriteString(section, key, value);
  return ini.Save(path);
}
