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
  // No settings file comes near this size; a larger one would only slow the start.
  static constexpr qint64 kMaxBytes = 1024 * 1024;

  IniFile() = default;
  // Read as UTF-8 or Windows-1252 (see DecodeTextFile). A missing or unreadable file, or one
  // that is not a regular file, gives an empty document. So does a file larger than kMaxBytes,
  // which is not read at all; the document then refuses to be saved over it (see tooLarge()).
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
  // Written atomically in Windows-1252 (UTF-8 when that cannot hold the text); `error` receives
  // the reason for a failure. A document loaded from a file that was too large is never saved,
  // so the user's file stays as it is; nor is one loaded from a path that was not a readable
  // regular file (a pipe, a folder, a device, a file it may not read).
  bool Save(const QString& path, QString* error = nullptr) const;
  // Loaded from a file larger than kMaxBytes (and so empty).
  bool tooLarge() const { return tooLarge_; }
  // Why Load read nothing ("does not exist", "is a folder, not a file", ...); empty when read.
  const QString& unreadable() const { return unreadable_; }
  bool HasSection(const QString& name) const;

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
  bool tooLarge_ = false;
  QString unreadable_;
};

// The two primitives every INI file of the program is read and written with.
QString ReadIniString(const QString& section, const QString& key, const QString& path);
bool WriteIniString(const QString& section, const QString& key, const QString& value, const QString& path);
