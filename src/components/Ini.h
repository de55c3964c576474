#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A Windows-style INI file held in memory: sections "[name]" with "key=value" lines.
// Sections and keys are matched without regard to case; the first of duplicates wins, as
// the Windows profile functions do. Lines that are not understood are kept as they are.
class IniFile {
 public:
  IniFile() = default;
  // A missing or unreadable file gives an empty document.
  static IniFile Load(const QString& path);
  static IniFile FromText(const QString& text);

  // The raw value, or nothing when the section or key is missing.
  std::optional<QString> Value(const QString& section, const QString& key) const;
  // The profile read rule: at most 254 characters are seen, and a missing key, an empty
  // value and a value beginning "Not Used" all read as the empty string.
  QString ReadString(const QString& section, const QString& key) const;
  // Creates the section or key as needed; the value is written without outer blanks.
  void WriteString(const QString& section, const QString& key, const QString& value);

  QString ToText() const;
  // Written atomically in Windows-1252.
  bool Save(const QString& path) const;

 private:
  struct Line {
    QString text;        // the line as it stands in the file
    QString key;         // the key of a "key=value" line, else empty
    QString value;       // its value, outer blanks and one pair of quotes removed
  };
  struct Section {
    QString name;        // empty for lines before the first section header
    QString header;      // the header line as written
    std::vector<Line> lines;
  };
  Section* FindSection(const QString& name);
  const Section* FindSection(const QString& name) const;

  std::vector<Section> sections_;
};

// The two primitives every INI file of the program is read and written with.
QString ReadIniString(const QString& section, const QString& key, const QString& path);
bool WriteIniString(const QString& section, const QString& key, const QString& value, const QString& path);
